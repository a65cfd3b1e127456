// The player's own interface texts, in the eight player languages chosen by the book's `idioma`:
// 0 es, 1 gl, 2 ca, 3 eu, 4 pt, 5 en, 6 ast, 7 ca-valencia. Book texts are never translated.
// "{x}" in a text is replaced by the value of x given to t().
//
// One line a key below: the key, "=", then its eight texts in that order split by "|". An empty
// slot means "the same text as the related language": Galician, Catalan and Asturian take the
// Spanish text, Portuguese the Galician one, Valencian the Catalan one.
// The build of a one-language player reads this file too (player/one-language.py): keep one
// row a line, and no backslash, backquote or "${" in a text.
export const ROWS = `
first=Primera página|Primeira páxina|Primera pàgina|Lehen orria|Primeira página|First page|Primer páxina|
previous=Anterior|||Aurrekoa||Previous||
next=Siguiente|Seguinte|Següent|Hurrengoa||Next||
last=Última página|Última páxina|Darrera pàgina|Azken orria|Última página|Last page|Última páxina|Última pàgina
pageOf=Página {n} de {m}|Páxina {n} de {m}|Pàgina {n} de {m}|{n}. orria, guztira {m}|Página {n} de {m}|Page {n} of {m}|Páxina {n} de {m}|
finish=Terminar|Rematar|Acaba|Amaitu|Terminar|Finish|Acabar|
navigation=Navegación||Navegació|Nabigazioa|Navegação|Navigation||
check=Comprobar||Comprova|Egiaztatu|Verificar|Check||
tryAgain=Intentar de nuevo|Tentar de novo|Torna-ho a provar|Saiatu berriro||Try again|Intentalo de nuevu|
right=Correcto||Correcte|Zuzena|Correto|Right|Correutu|
wrong=Incorrecto||Incorrecte|Okerra|Errado|Wrong|Incorreutu|
answerAll=Responde a todo antes de comprobar||Respon-ho tot abans de comprovar|Erantzun guztiak egiaztatu aurretik|Responde a tudo antes de verificar|Answer every item first|Respuendi a too enantes de comprobar|
locked=Resuelve esta página para continuar|Resolve esta páxina para continuar|Resol aquesta pàgina per continuar|Ebatzi orri hau jarraitzeko|Resolve esta página para continuar|Solve this page to go on|Resuelvi esta páxina pa siguir|Resol esta pàgina per a continuar
menu=Menú|||Menua|Menu|Menu||
help=Ayuda|Axuda|Ajuda|Laguntza|Ajuda|Help||
helpText=Pasa de página con los botones de la barra o con las teclas Re Pág y Av Pág. En las actividades, responde y pulsa «Comprobar» (o Ctrl+Intro).|Pasa de páxina cos botóns da barra ou coas teclas Re Páx e Av Páx. Nas actividades, responde e preme «Comprobar» (ou Ctrl+Intro).|Canvia de pàgina amb els botons de la barra o amb les tecles Re Pàg i Av Pàg. A les activitats, respon i prem «Comprova» (o Ctrl+Retorn).|Orriz aldatzeko, erabili barrako botoiak edo Orr Gora eta Orr Behera teklak. Jardueretan, erantzun eta sakatu «Egiaztatu» (edo Ktrl+Sartu).|Muda de página com os botões da barra ou com as teclas Page Up e Page Down. Nas atividades, responde e carrega em «Verificar» (ou Ctrl+Enter).|Turn the pages with the buttons of the bar or with the Page Up and Page Down keys. In an activity, answer and press "Check" (or Ctrl+Enter).|Pasa de páxina colos botones de la barra o coles tecles Re Páx y Av Páx. Nes actividaes, respuendi y primi «Comprobar» (o Ctrl+Intro).|Canvia de pàgina amb els botons de la barra o amb les tecles Re Pàg i Av Pàg. En les activitats, respon i prem «Comprova» (o Ctrl+Retorn).
report=Informe|||Txostena|Relatório|Report||
pupil=Alumno/a||Alumne/a|Ikaslea|Aluno/a|Pupil|Alumnu/a|
page=Página|Páxina|Pàgina|Orria|Página|Page|Páxina|
state=Estado||Estat|Egoera||State|Estáu|
tries=Intentos||Intents|Saiakerak|Tentativas|Tries||
notDone=Sin hacer|Sen facer|Per fer|Egin gabe|Por fazer|Not done|Ensin facer|
total=Total|||Guztira||Total||
score={ok} de {n} correctas||{ok} de {n} correctes|{n}tik {ok} zuzen|{ok} de {n} corretas|{ok} of {n} right|{ok} de {n} correutes|
print=Imprimir||Imprimeix|Inprimatu||Print|Imprentar|Imprimix
sound=Sonido|Son|So|Soinua|Som|Sound|Soníu|
playSound=Escuchar|Escoitar|Escolta|Entzun|Ouvir|Play sound||
stop=Parar||Atura|Gelditu||Stop||Para
fullscreen=Pantalla completa|||Pantaila osoa|Ecrã inteiro|Full screen||
about=Acerca del libro|Acerca do libro|Quant al llibre|Liburuari buruz|Sobre o livro|About this book|Tocante al llibru|
author=Autor|||Egilea||Author||
identification=Identificación||Identificació|Identifikazioa|Identificação|Identification||
licence=Licencia|Licenza|Llicència|Lizentzia|Licença|Licence|Llicencia|
attachments=Archivos adjuntos|Ficheiros anexos|Fitxers adjunts|Erantsitako fitxategiak||Attachments|Ficheros axuntos|
close=Cerrar|Pechar|Tanca|Itxi|Fechar|Close|Pechar|
start=Empezar|Comezar|Comença|Hasi|Começar|Start|Entamar|
notYet=La página de tipo {n} aún no se puede mostrar|A páxina de tipo {n} aínda non se pode amosar|La pàgina de tipus {n} encara no es pot mostrar|{n} motako orria ezin da oraindik erakutsi|A página de tipo {n} ainda não pode ser mostrada|Page type {n} cannot be shown yet|La páxina de tipu {n} entá nun se pue amosar|
missing=No se encuentra el archivo {name}|Non se atopa o ficheiro {name}|No es troba el fitxer {name}|Ez da {name} fitxategia aurkitu|Não se encontra o ficheiro {name}|File not found: {name}|Nun s'alcuentra'l ficheru {name}|
flash=El contenido Flash no se puede mostrar|O contido Flash non se pode amosar|El contingut Flash no es pot mostrar|Flash edukia ezin da erakutsi|O conteúdo Flash não pode ser mostrado|Flash content cannot be shown|El conteníu Flash nun se pue amosar|
loadError=No se pudo leer el libro|Non se puido ler o libro|No s'ha pogut llegir el llibre|Ezin izan da liburua irakurri|Não foi possível ler o livro|The book could not be read|Nun se pudo lleer el llibru|
noPages=Este libro no tiene páginas|Este libro non ten páxinas|Aquest llibre no té pàgines|Liburu honek ez du orririk|Este livro não tem páginas|This book has no pages|Esti llibru nun tien páxines|Este llibre no té pàgines
picture=Imagen {n}|Imaxe {n}|Imatge {n}|{n}. irudia|Imagem {n}|Picture {n}|Imaxe {n}|
time=Tiempo|Tempo|Temps|Denbora||Time|Tiempu|
keypad=Teclado||Teclat|Teklatua||Keyboard|Tecláu|
backspace=Borrar||Esborra|Ezabatu|Apagar|Delete||
dragHint=Elige un elemento y después su lugar|Escolle un elemento e despois o seu lugar|Tria un element i després el seu lloc|Aukeratu elementu bat eta gero dagokion lekua|Escolhe um elemento e depois o seu lugar|Pick an item, then its place|Escueyi un elementu y dempués el so llugar|
picked=Elegido: {x}|Escollido: {x}|Triat: {x}|Aukeratua: {x}|Escolhido: {x}|Picked: {x}|Escoyíu: {x}|
placed=Colocado: {x}||Col·locat: {x}|Kokatua: {x}||Placed: {x}|Colocáu: {x}|
cancelled=Cancelado||Cancel·lat|Bertan behera utzia||Cancelled|Encaboxáu|` +
// Questions, word games, sentences and ordering.
`
answers=Respuestas|Respostas|Respostes|Erantzunak||Answers|Rempuestes|
hintChooseOne=Elige una respuesta.|Escolle unha resposta.|Tria una resposta.|Aukeratu erantzun bat.|Escolhe uma resposta.|Choose an answer first.|Escueyi una rempuesta.|
hintChooseSome=Elige las respuestas correctas.|Escolle as respostas correctas.|Tria les respostes correctes.|Aukeratu erantzun zuzenak.|Escolhe as respostas corretas.|Choose the right answers first.|Escueyi les rempuestes correutes.|
hintAnswerAll=Responde a todas las preguntas.|Responde a todas as preguntas.|Respon totes les preguntes.|Erantzun galdera guztiei.|Responde a todas as perguntas.|Answer every question first.|Respuendi a toles entrugues.|
secretWord=Palabra secreta||Paraula secreta|Hitz sekretua|Palavra secreta|Secret word|Pallabra secreta|
triesLeft=Letras falladas: {wrong}. Intentos restantes: {left}.||Lletres errades: {wrong}. Intents restants: {left}.|Letra okerrak: {wrong}. Geratzen diren saiakerak: {left}.|Letras erradas: {wrong}. Tentativas restantes: {left}.|Wrong letters: {wrong}. Tries left: {left}.|Lletres falláes: {wrong}. Intentos que queden: {left}.|
hintSecret=Descubre las letras de la palabra.|Descobre as letras da palabra.|Descobreix les lletres de la paraula.|Aurkitu hitzaren letrak.|Descobre as letras da palavra.|Find the letters of the word.|Descubri les lletres de la pallabra.|Descobrix les lletres de la paraula.
wordSearch=Sopa de letras||Sopa de lletres|Letra-zopa||Word search|Sopa de lletres|
wordsToFind=Palabras que buscar||Paraules per trobar|Bilatu beharreko hitzak|Palavras a procurar|Words to find|Pallabres que buscar|Paraules per a trobar
notAWord=No es ninguna de las palabras.|Non é ningunha das palabras.|No és cap de les paraules.|Ez da hitzetako bat.|Não é nenhuma das palavras.|Not one of the words.|Nun ye denguna de les pallabres.|
wordFound=Encontrada|Atopada|Trobada|Aurkitua|Encontrada|Found|Alcontrada|
hintWordSearch=Encuentra todas las palabras.|Atopa todas as palabras.|Troba totes les paraules.|Aurkitu hitz guztiak.|Encontra todas as palavras.|Find every word in the grid.|Alcuentra toles pallabres.|
gapN=Hueco {n}|Oco {n}|Buit {n}|{n}. hutsunea|Espaço {n}|Gap {n}|Buecu {n}|
yourAnswer=Tu respuesta|A túa resposta|La teva resposta|Zure erantzuna|A tua resposta|Your answer|La to rempuesta|La teua resposta
hintWrite=Escribe tu respuesta.|Escribe a túa resposta.|Escriu la teva resposta.|Idatzi zure erantzuna.|Escreve a tua resposta.|Write your answer first.|Escribi la to rempuesta.|Escriu la teua resposta.
hintFillGaps=Completa todos los huecos.|Completa todos os ocos.|Omple tots els buits.|Bete hutsune guztiak.|Preenche todos os espaços.|Fill in every gap first.|Completa tolos buecos.|Ompli tots els buits.
showText=Ver el texto|Ver o texto|Mostra el text|Ikusi testua||Show the text|Ver el testu|
writeDictation=Escribe lo que oyes|Escribe o que escoitas|Escriu el que sents|Idatzi entzuten duzuna|Escreve o que ouves|Write what you hear|Escribi lo que oyes|
corrections=Correcciones|Correccións|Correccions|Zuzenketak|Correções|Corrections|Correiciones|
tileBank=Piezas para colocar|Pezas para colocar|Peces per col·locar|Kokatzeko piezak|Peças para colocar|Tiles to place|Pieces pa colocar|Peces per a col·locar
placeN=Lugar {n}||Lloc {n}|{n}. lekua||Place {n}|Llugar {n}|
sentenceN=Frase {n}|||{n}. esaldia||Sentence {n}||
hintWriteAll=Escribe todas las frases.|Escribe todas as frases.|Escriu totes les frases.|Idatzi esaldi guztiak.|Escreve todas as frases.|Write every sentence first.|Escribi toles frases.|
hintPlaceAll=Coloca todas las piezas en su lugar.|Coloca todas as pezas no seu lugar.|Col·loca totes les peces al seu lloc.|Jarri pieza guztiak dagokien lekuan.|Coloca todas as peças no seu lugar.|Put every word in its place first.|Coloca toles pieces nel so llugar.|Col·loca totes les peces en el seu lloc.
letterOf=Letra {k} de {m}||Lletra {k} de {m}|{m}tik {k}. letra||Letter {k} of {m}|Lletra {k} de {m}|
partsToOrder=Partes que ordenar||Parts per ordenar|Ordenatzeko zatiak|Partes a ordenar|Parts to put in order|Partes qu'ordenar|Parts per a ordenar
wordN=Palabra {n}||Paraula {n}|{n}. hitza|Palavra {n}|Word {n}|Pallabra {n}|
hintLetters=Coloca todas las letras.|Coloca todas as letras.|Col·loca totes les lletres.|Jarri letra guztiak.||Put every letter in its place first.|Coloca toles lletres.|
bank=Por colocar||Per col·locar|Kokatzeko||To place|Por asitiar|
box=Caja {n}|Caixa {n}|Caixa {n}|{n}. kutxa||Box {n}|Caxa {n}|
soundN=Sonido {n}|Son {n}|So {n}|{n}. soinua|Som {n}|Sound {n}|Soníu {n}|
placeAll=Coloca todos los elementos antes de comprobar|Coloca todos os elementos antes de comprobar|Col·loca tots els elements abans de comprovar|Kokatu elementu guztiak egiaztatu aurretik|Coloca todos os elementos antes de verificar|Place every item first|Asitia tolos elementos enantes de comprobar|
chooseOne=Elige al menos una tarjeta|Escolle polo menos unha tarxeta|Tria almenys una targeta|Aukeratu txartel bat gutxienez|Escolhe pelo menos um cartão|Choose at least one card|Escueyi polo menos una tarxeta|
notPlaced=No se puede colocar ahí: {x}|Non se pode colocar aí: {x}|No es pot col·locar aquí: {x}|Ezin da hor kokatu: {x}|Não se pode colocar aí: {x}|Cannot go there: {x}|Nun se pue colocar ehí: {x}|No es pot col·locar ací: {x}
gap=Hueco {n}|Oco {n}|Buit {n}|{n}. hutsunea|Espaço {n}|Gap {n}|Buecu {n}|
answer=Respuesta|Resposta|Resposta|Erantzuna||Answer|Rempuesta|
text=Texto||Text|Testua||Text|Testu|
words=Palabras||Paraules|Hitzak|Palavras|Words|Pallabres|
lens=Imagen con lupa: mueve la lupa con el puntero o con las flechas|Imaxe con lupa: move a lupa co punteiro ou coas frechas|Imatge amb lupa: mou la lupa amb el punter o amb les fletxes|Lupa duen irudia: mugitu lupa erakuslearekin edo geziekin|Imagem com lupa: move a lupa com o ponteiro ou com as setas|Picture with a lens: move the lens with the pointer or the arrow keys|Imaxe con lupa: movi la lupa col punteru o coles fleches|
openActivity=Abrir la actividad|Abrir a actividade|Obre l'activitat|Ireki jarduera|Abrir a atividade|Open the activity|Abrir l'actividá|Obri l'activitat
cell=Fila {r}, columna {c}|||{r}. errenkada, {c}. zutabea|Linha {r}, coluna {c}|Row {r}, column {c}|Filera {r}, columna {c}|
piece=Pieza {n}|Peza {n}|Peça {n}|{n}. pieza|Peça {n}|Piece {n}||
board=Tablero|Taboleiro|Tauler|Taula|Tabuleiro|Board|Tableru|
card=Carta {n}|||{n}. txartela||Card {n}||
cards=Cartas||Cartes|Txartelak||Cards|Cartes|
whereIs=¿Dónde está {x}?|Onde está {x}?|On és {x}?|Non dago {x}?||Where is {x}?|¿Ónde ta {x}?|On està {x}?
place=Lugar {n}||Lloc {n}|{n}. lekua||Place {n}|Llugar {n}|
label=Etiqueta {n}|||{n}. etiketa||Label {n}||` +
// Clock, operations, fractions, squares, formulas, memory, panel, measures and pyramid.
`
clock=Reloj|Reloxo|Rellotge|Erlojua|Relógio|Clock|Reló|
hourHand=Aguja de las horas|Agulla das horas|Agulla de les hores|Orduen orratza|Ponteiro das horas|Hour hand|Aguya de les hores|
minuteHand=Aguja de los minutos|Agulla dos minutos|Agulla dels minuts|Minutuen orratza|Ponteiro dos minutos|Minute hand|Aguya de los minutos|
setClock=Pon el reloj en: {x}|Pon o reloxo en: {x}|Posa el rellotge a: {x}|Jarri erlojua ordu honetan: {x}|Acerta o relógio para: {x}|Set the clock to {x}|Pon el reló en: {x}|
typeTime=Hora (hh:mm)|||Ordua (hh:mm)||Time (hh:mm)||
newExercise=Nuevo ejercicio|Novo exercicio|Exercici nou|Ariketa berria|Novo exercício|New exercise|Exerciciu nuevu|
column={x}, columna {n}|||{x}, {n}. zutabea|{x}, coluna {n}|{x}, column {n}||
carry=Llevadas|Levadas|Portades|Eramanak|Transporte|Carry|Llevaes|
borrow=Llevadas|Levadas|Portades|Eramanak|Empréstimo|Borrow|Llevaes|
result=Resultado||Resultat|Emaitza||Result|Resultáu|
partial=Producto parcial {n}|Produto parcial {n}|Producte parcial {n}|{n}. biderkadura partziala||Partial product {n}|Productu parcial {n}|
quotient=Cociente||Quocient|Zatidura|Quociente|Quotient||
remainder=Resto||Residu|Hondarra||Remainder|Restu|
numerator=Numerador|||Zenbakitzailea||Numerator|Numberador|
denominator=Denominador|||Izendatzailea||Denominator||
taskCopy=Copia el dibujo|Copia o debuxo|Copia el dibuix|Kopiatu marrazkia|Copia o desenho|Copy the pattern|Copia el dibuxu|
taskFlip=Pinta el dibujo al revés, de arriba abajo|Pinta o debuxo do revés, de arriba abaixo|Pinta el dibuix de cap per avall|Margotu marrazkia buruz behera|Pinta o desenho de cabeça para baixo|Paint the pattern upside down|Pinta el dibuxu al aviesu, de riba abaxo|
taskMirror=Pinta el dibujo como en un espejo|Pinta o debuxo coma nun espello|Pinta el dibuix com en un mirall|Margotu marrazkia ispiluan bezala|Pinta o desenho como num espelho|Paint the mirror image of the pattern|Pinta el dibuxu como nun espeyu|Pinta el dibuix com en un espill
taskShift=Pinta el dibujo movido un cuadro a la derecha|Pinta o debuxo movido un cadro á dereita|Pinta el dibuix mogut un quadre a la dreta|Margotu marrazkia karratu bat eskuinera mugituta|Pinta o desenho deslocado um quadrado para a direita|Paint the pattern moved one square to the right|Pinta el dibuxu movíu un cuadru a la derecha|
pattern=Modelo||Model|Eredua||Pattern|Modelu|
yourSquares=Tus cuadros|Os teus cadros|Els teus quadres|Zure karratuak|Os teus quadrados|Your squares|Los tos cuadros|
colours=Colores|Cores|Colors|Koloreak||Colours||
colour=Color {n}|Cor {n}||{n}. kolorea||Colour {n}||
formula=Fórmula {n}|||{n}. formula||Formula {n}||
square=Cuadro {n}|Cadro {n}|Quadre {n}|{n}. karratua|Quadrado {n}|Square {n}|Cuadru {n}|
memoryPick=Elige los cuadros que tenían esta imagen:|Escolle os cadros que tiñan esta imaxe:|Tria els quadres que tenien aquesta imatge:|Aukeratu irudi hau zuten karratuak:|Escolhe os quadrados que tinham esta imagem:|Choose the squares that showed this picture:|Escueyi los cuadros que teníen esta imaxe:|Tria els quadres que tenien esta imatge:
memoryOrder=Elige los cuadros en orden, desde el 1|Escolle os cadros en orde, desde o 1|Tria els quadres en ordre, des de l'1|Aukeratu karratuak hurrenez hurren, 1etik hasita|Escolhe os quadrados por ordem, a partir do 1|Choose the squares in order, from 1 up|Escueyi los cuadros n'orde, dende'l 1|Tria els quadres en orde, des de l'1
pictures=Imágenes|Imaxes|Imatges|Irudiak|Imagens|Pictures|Imáxenes|
dropHere=Ponlas aquí|Ponas aquí|Posa-les aquí|Jarri hemen|Coloca-as aqui|Put them here|Ponles equí|Posa-les ací
line=Línea {n}|Liña {n}|Línia {n}|{n}. lerroa|Linha {n}|Line {n}|Llinia {n}|
showAgain=Mostrar otra vez|Amosar outra vez|Torna-ho a mostrar|Erakutsi berriro|Mostrar outra vez|Show again|Amosar otra vegada|
letter=Línea {r}, letra {n}|Liña {r}, letra {n}|Línia {r}, lletra {n}|{r}. lerroa, {n}. letra|Linha {r}, letra {n}|Line {r}, letter {n}|Llinia {r}, lletra {n}|
scormDone=Completado con {n} sobre {m}||Completat amb {n} sobre {m}|Osatuta, {n} puntu {m}tik|Concluído com {n} em {m}|Completed with {n} out of {m}|Completáu con {n} sobre {m}|
scormNotDone=No completado|Non completado|No completat|Osatu gabe|Não concluído|Not completed|Non completáu|
`;

// Which language an empty slot copies, by language (-1: none, the slot may not be empty).
export const SAME_AS = [-1, 0, 0, -1, 1, -1, 0, 2];
