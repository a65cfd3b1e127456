// The player's own interface texts, in the twelve player languages chosen by the book's `idioma`:
// 0 es, 1 gl, 2 ca, 3 eu, 4 pt, 5 en, 6 ast, 7 ca-valencia, 8 fr, 9 it, 10 de, 11 pt-BR. Book texts
// are never translated.
// "{x}" in a text is replaced by the value of x given to t().
//
// One line a key below: the key, "=", then its twelve texts in that order split by "|". An empty
// slot means "the same text as the related language": Galician, Catalan and Asturian take the
// Spanish text, Portuguese the Galician one, Valencian the Catalan one, Brazilian Portuguese the
// European Portuguese one. French, Italian and German have no related language.
// The build of a one-language player reads this file too (player/one-language.py): keep one
// row a line, and no backslash, backquote or "${" in a text.
export const ROWS = `
first=Primera página|Primeira páxina|Primera pàgina|Lehen orria|Primeira página|First page|Primer páxina||Première page|Prima pagina|Erste Seite|
previous=Anterior|||Aurrekoa||Previous|||Précédente|Precedente|Zurück|
next=Siguiente|Seguinte|Següent|Hurrengoa||Next|||Suivante|Successiva|Weiter|Próxima
last=Última página|Última páxina|Darrera pàgina|Azken orria|Última página|Last page|Última páxina|Última pàgina|Dernière page|Ultima pagina|Letzte Seite|
pageOf=Página {n} de {m}|Páxina {n} de {m}|Pàgina {n} de {m}|{n}. orria, guztira {m}|Página {n} de {m}|Page {n} of {m}|Páxina {n} de {m}||Page {n} sur {m}|Pagina {n} di {m}|Seite {n} von {m}|
finish=Terminar|Rematar|Acaba|Amaitu|Terminar|Finish|Acabar||Terminer|Termina|Beenden|
navigation=Navegación||Navegació|Nabigazioa|Navegação|Navigation|||Navigation|Navigazione|Navigation|
check=Comprobar||Comprova|Egiaztatu|Verificar|Check|||Vérifier|Verifica|Prüfen|
tryAgain=Intentar de nuevo|Tentar de novo|Torna-ho a provar|Saiatu berriro||Try again|Intentalo de nuevu||Réessayer|Riprova|Noch einmal versuchen|
right=Correcto||Correcte|Zuzena|Correto|Right|Correutu||Correct|Corretto|Richtig|
wrong=Incorrecto||Incorrecte|Okerra|Errado|Wrong|Incorreutu||Incorrect|Sbagliato|Falsch|
answerAll=Responde a todo antes de comprobar||Respon-ho tot abans de comprovar|Erantzun guztiak egiaztatu aurretik|Responde a tudo antes de verificar|Answer every item first|Respuendi a too enantes de comprobar||Réponds à tout avant de vérifier|Rispondi a tutto prima di verificare|Beantworte erst alles, bevor du prüfst|Responda a tudo antes de verificar
locked=Resuelve esta página para continuar|Resolve esta páxina para continuar|Resol aquesta pàgina per continuar|Ebatzi orri hau jarraitzeko|Resolve esta página para continuar|Solve this page to go on|Resuelvi esta páxina pa siguir|Resol esta pàgina per a continuar|Résous cette page pour continuer|Risolvi questa pagina per continuare|Löse diese Seite, um weiterzumachen|Resolva esta página para continuar
menu=Menú|||Menua|Menu|Menu|||Menu|Menu|Menü|
help=Ayuda|Axuda|Ajuda|Laguntza|Ajuda|Help|||Aide|Aiuto|Hilfe|
helpText=Pasa de página con los botones de la barra o con las teclas Re Pág y Av Pág. En las actividades, responde y pulsa «Comprobar» (o Ctrl+Intro).|Pasa de páxina cos botóns da barra ou coas teclas Re Páx e Av Páx. Nas actividades, responde e preme «Comprobar» (ou Ctrl+Intro).|Canvia de pàgina amb els botons de la barra o amb les tecles Re Pàg i Av Pàg. A les activitats, respon i prem «Comprova» (o Ctrl+Retorn).|Orriz aldatzeko, erabili barrako botoiak edo Orr Gora eta Orr Behera teklak. Jardueretan, erantzun eta sakatu «Egiaztatu» (edo Ktrl+Sartu).|Muda de página com os botões da barra ou com as teclas Page Up e Page Down. Nas atividades, responde e carrega em «Verificar» (ou Ctrl+Enter).|Turn the pages with the buttons of the bar or with the Page Up and Page Down keys. In an activity, answer and press "Check" (or Ctrl+Enter).|Pasa de páxina colos botones de la barra o coles tecles Re Páx y Av Páx. Nes actividaes, respuendi y primi «Comprobar» (o Ctrl+Intro).|Canvia de pàgina amb els botons de la barra o amb les tecles Re Pàg i Av Pàg. En les activitats, respon i prem «Comprova» (o Ctrl+Retorn).|Tourne les pages avec les boutons de la barre ou avec les touches Pg préc. et Pg suiv. Dans une activité, réponds et appuie sur « Vérifier » (ou Ctrl+Entrée).|Sfoglia le pagine con i pulsanti della barra o con i tasti Pag su e Pag giù. Nelle attività, rispondi e premi «Verifica» (o Ctrl+Invio).|Blättere mit den Schaltflächen der Leiste oder mit den Tasten Bild auf und Bild ab um. Antworte in einer Übung und drücke „Prüfen“ (oder Strg+Eingabe).|Mude de página com os botões da barra ou com as teclas Page Up e Page Down. Nas atividades, responda e clique em “Verificar” (ou Ctrl+Enter).
report=Informe|||Txostena|Relatório|Report|||Bilan|Resoconto|Auswertung|
pupil=Alumno/a||Alumne/a|Ikaslea|Aluno/a|Pupil|Alumnu/a||Élève|Alunno/a|Schüler/in|
page=Página|Páxina|Pàgina|Orria|Página|Page|Páxina||Page|Pagina|Seite|
state=Estado||Estat|Egoera||State|Estáu||État|Stato|Status|
tries=Intentos||Intents|Saiakerak|Tentativas|Tries|||Essais|Tentativi|Versuche|
notDone=Sin hacer|Sen facer|Per fer|Egin gabe|Por fazer|Not done|Ensin facer||Non fait|Da fare|Nicht erledigt|A fazer
total=Total|||Guztira||Total|||Total|Totale|Gesamt|
score={ok} de {n} correctas||{ok} de {n} correctes|{ok} zuzen, guztira {n}|{ok} de {n} corretas|{ok} of {n} right|{ok} de {n} correutes||{ok} sur {n} justes|{ok} su {n} giuste|{ok} von {n} richtig|
print=Imprimir||Imprimeix|Inprimatu||Print|Imprentar|Imprimix|Imprimer|Stampa|Drucken|
sound=Sonido|Son|So|Soinua|Som|Sound|Soníu||Son|Suono|Ton|
playSound=Escuchar|Escoitar|Escolta|Entzun|Ouvir|Play sound|||Écouter|Ascolta|Anhören|
stop=Parar||Atura|Gelditu||Stop||Para|Arrêter|Ferma|Stopp|
fullscreen=Pantalla completa|||Pantaila osoa|Ecrã inteiro|Full screen|||Plein écran|Schermo intero|Vollbild|Tela cheia
about=Acerca del libro|Acerca do libro|Quant al llibre|Liburuari buruz|Sobre o livro|About this book|Tocante al llibru||À propos du livre|Informazioni sul libro|Über das Buch|
author=Autor|||Egilea||Author|||Auteur|Autore|Autor|
identification=Identificación||Identificació|Identifikazioa|Identificação|Identification|||Identification|Identificazione|Kennung|
licence=Licencia|Licenza|Llicència|Lizentzia|Licença|Licence|Llicencia||Licence|Licenza|Lizenz|
attachments=Archivos adjuntos|Ficheiros anexos|Fitxers adjunts|Erantsitako fitxategiak||Attachments|Ficheros axuntos||Pièces jointes|Allegati|Anhänge|Arquivos anexos
close=Cerrar|Pechar|Tanca|Itxi|Fechar|Close|Pechar||Fermer|Chiudi|Schließen|
start=Empezar|Comezar|Comença|Hasi|Começar|Start|Entamar||Commencer|Inizia|Starten|
notYet=La página de tipo {n} aún no se puede mostrar|A páxina de tipo {n} aínda non se pode amosar|La pàgina de tipus {n} encara no es pot mostrar|{n} motako orria ezin da oraindik erakutsi|A página de tipo {n} ainda não pode ser mostrada|Page type {n} cannot be shown yet|La páxina de tipu {n} entá nun se pue amosar||La page de type {n} ne peut pas encore être affichée|La pagina di tipo {n} non si può ancora mostrare|Seiten vom Typ {n} können noch nicht angezeigt werden|A página do tipo {n} ainda não pode ser exibida
missing=No se encuentra el archivo {name}|Non se atopa o ficheiro {name}|No es troba el fitxer {name}|Ez da {name} fitxategia aurkitu|Não se encontra o ficheiro {name}|File not found: {name}|Nun s'alcuentra'l ficheru {name}||Fichier introuvable : {name}|File non trovato: {name}|Datei nicht gefunden: {name}|Arquivo não encontrado: {name}
flash=El contenido Flash no se puede mostrar|O contido Flash non se pode amosar|El contingut Flash no es pot mostrar|Flash edukia ezin da erakutsi|O conteúdo Flash não pode ser mostrado|Flash content cannot be shown|El conteníu Flash nun se pue amosar||Le contenu Flash ne peut pas être affiché|Il contenuto Flash non può essere mostrato|Flash-Inhalte können nicht angezeigt werden|O conteúdo Flash não pode ser exibido
loadError=No se pudo leer el libro|Non se puido ler o libro|No s'ha pogut llegir el llibre|Ezin izan da liburua irakurri|Não foi possível ler o livro|The book could not be read|Nun se pudo lleer el llibru||Impossible de lire le livre|Impossibile leggere il libro|Das Buch konnte nicht gelesen werden|
noPages=Este libro no tiene páginas|Este libro non ten páxinas|Aquest llibre no té pàgines|Liburu honek ez du orririk|Este livro não tem páginas|This book has no pages|Esti llibru nun tien páxines|Este llibre no té pàgines|Ce livre n'a aucune page|Questo libro non ha pagine|Dieses Buch hat keine Seiten|
picture=Imagen {n}|Imaxe {n}|Imatge {n}|{n}. irudia|Imagem {n}|Picture {n}|Imaxe {n}||Image {n}|Immagine {n}|Bild {n}|
time=Tiempo|Tempo|Temps|Denbora||Time|Tiempu||Temps|Tempo|Zeit|
keypad=Teclado||Teclat|Teklatua||Keyboard|Tecláu||Clavier|Tastiera|Tastatur|
backspace=Borrar||Esborra|Ezabatu|Apagar|Delete|||Effacer|Cancella|Löschen|
dragHint=Elige un elemento y después su lugar|Escolle un elemento e despois o seu lugar|Tria un element i després el seu lloc|Aukeratu elementu bat eta gero dagokion lekua|Escolhe um elemento e depois o seu lugar|Pick an item, then its place|Escueyi un elementu y dempués el so llugar||Choisis un élément, puis sa place|Scegli un elemento, poi il suo posto|Wähle ein Element, dann seinen Platz|Escolha um elemento e depois o lugar dele
picked=Elegido: {x}|Escollido: {x}|Triat: {x}|Aukeratua: {x}|Escolhido: {x}|Picked: {x}|Escoyíu: {x}||Choisi : {x}|Scelto: {x}|Gewählt: {x}|
placed=Colocado: {x}||Col·locat: {x}|Kokatua: {x}||Placed: {x}|Colocáu: {x}||Placé : {x}|Collocato: {x}|Platziert: {x}|
cancelled=Cancelado||Cancel·lat|Bertan behera utzia||Cancelled|Encaboxáu||Annulé|Annullato|Abgebrochen|` +
// Questions, word games, sentences and ordering.
`
answers=Respuestas|Respostas|Respostes|Erantzunak||Answers|Rempuestes||Réponses|Risposte|Antworten|
hintChooseOne=Elige una respuesta.|Escolle unha resposta.|Tria una resposta.|Aukeratu erantzun bat.|Escolhe uma resposta.|Choose an answer first.|Escueyi una rempuesta.||Choisis une réponse.|Scegli una risposta.|Wähle eine Antwort.|Escolha uma resposta.
hintChooseSome=Elige las respuestas correctas.|Escolle as respostas correctas.|Tria les respostes correctes.|Aukeratu erantzun zuzenak.|Escolhe as respostas corretas.|Choose the right answers first.|Escueyi les rempuestes correutes.||Choisis les bonnes réponses.|Scegli le risposte giuste.|Wähle die richtigen Antworten.|Escolha as respostas corretas.
hintAnswerAll=Responde a todas las preguntas.|Responde a todas as preguntas.|Respon totes les preguntes.|Erantzun galdera guztiei.|Responde a todas as perguntas.|Answer every question first.|Respuendi a toles entrugues.||Réponds à toutes les questions.|Rispondi a tutte le domande.|Beantworte alle Fragen.|Responda a todas as perguntas.
secretWord=Palabra secreta||Paraula secreta|Hitz sekretua|Palavra secreta|Secret word|Pallabra secreta||Mot secret|Parola segreta|Geheimwort|
triesLeft=Letras falladas: {wrong}. Intentos restantes: {left}.||Lletres errades: {wrong}. Intents restants: {left}.|Letra okerrak: {wrong}. Geratzen diren saiakerak: {left}.|Letras erradas: {wrong}. Tentativas restantes: {left}.|Wrong letters: {wrong}. Tries left: {left}.|Lletres falláes: {wrong}. Intentos que queden: {left}.||Lettres fausses : {wrong}. Essais restants : {left}.|Lettere sbagliate: {wrong}. Tentativi rimasti: {left}.|Falsche Buchstaben: {wrong}. Verbleibende Versuche: {left}.|
hintSecret=Descubre las letras de la palabra.|Descobre as letras da palabra.|Descobreix les lletres de la paraula.|Aurkitu hitzaren letrak.|Descobre as letras da palavra.|Find the letters of the word.|Descubri les lletres de la pallabra.|Descobrix les lletres de la paraula.|Trouve les lettres du mot.|Scopri le lettere della parola.|Finde die Buchstaben des Wortes.|Descubra as letras da palavra.
wordSearch=Sopa de letras||Sopa de lletres|Letra-zopa||Word search|Sopa de lletres||Mots mêlés|Crucipuzzle|Buchstabensalat|Caça-palavras
wordsToFind=Palabras que buscar||Paraules per trobar|Bilatu beharreko hitzak|Palavras a procurar|Words to find|Pallabres que buscar|Paraules per a trobar|Mots à trouver|Parole da trovare|Gesuchte Wörter|Palavras para encontrar
notAWord=No es ninguna de las palabras.|Non é ningunha das palabras.|No és cap de les paraules.|Ez da hitzetako bat.|Não é nenhuma das palavras.|Not one of the words.|Nun ye denguna de les pallabres.||Ce n'est aucun des mots.|Non è nessuna delle parole.|Das ist keines der Wörter.|
wordFound=Encontrada|Atopada|Trobada|Aurkitua|Encontrada|Found|Alcontrada||Trouvé|Trovata|Gefunden|
hintWordSearch=Encuentra todas las palabras.|Atopa todas as palabras.|Troba totes les paraules.|Aurkitu hitz guztiak.|Encontra todas as palavras.|Find every word in the grid.|Alcuentra toles pallabres.||Trouve tous les mots.|Trova tutte le parole.|Finde alle Wörter.|Encontre todas as palavras.
gapN=Hueco {n}|Oco {n}|Buit {n}|{n}. hutsunea|Espaço {n}|Gap {n}|Buecu {n}||Trou {n}|Spazio {n}|Lücke {n}|Lacuna {n}
yourAnswer=Tu respuesta|A túa resposta|La teva resposta|Zure erantzuna|A tua resposta|Your answer|La to rempuesta|La teua resposta|Ta réponse|La tua risposta|Deine Antwort|Sua resposta
hintWrite=Escribe tu respuesta.|Escribe a túa resposta.|Escriu la teva resposta.|Idatzi zure erantzuna.|Escreve a tua resposta.|Write your answer first.|Escribi la to rempuesta.|Escriu la teua resposta.|Écris ta réponse.|Scrivi la tua risposta.|Schreib deine Antwort.|Escreva sua resposta.
hintFillGaps=Completa todos los huecos.|Completa todos os ocos.|Omple tots els buits.|Bete hutsune guztiak.|Preenche todos os espaços.|Fill in every gap first.|Completa tolos buecos.|Ompli tots els buits.|Complète tous les trous.|Completa tutti gli spazi.|Fülle alle Lücken aus.|Preencha todas as lacunas.
showText=Ver el texto|Ver o texto|Mostra el text|Ikusi testua||Show the text|Ver el testu||Voir le texte|Mostra il testo|Text anzeigen|
writeDictation=Escribe lo que oyes|Escribe o que escoitas|Escriu el que sents|Idatzi entzuten duzuna|Escreve o que ouves|Write what you hear|Escribi lo que oyes||Écris ce que tu entends|Scrivi quello che senti|Schreib, was du hörst|Escreva o que você ouve
corrections=Correcciones|Correccións|Correccions|Zuzenketak|Correções|Corrections|Correiciones||Corrections|Correzioni|Korrekturen|
tileBank=Piezas para colocar|Pezas para colocar|Peces per col·locar|Kokatzeko piezak|Peças para colocar|Tiles to place|Pieces pa colocar|Peces per a col·locar|Pièces à placer|Tessere da collocare|Teile zum Einsetzen|
placeN=Lugar {n}||Lloc {n}|{n}. lekua||Place {n}|Llugar {n}||Place {n}|Posto {n}|Platz {n}|
sentenceN=Frase {n}|||{n}. esaldia||Sentence {n}|||Phrase {n}|Frase {n}|Satz {n}|
hintWriteAll=Escribe todas las frases.|Escribe todas as frases.|Escriu totes les frases.|Idatzi esaldi guztiak.|Escreve todas as frases.|Write every sentence first.|Escribi toles frases.||Écris toutes les phrases.|Scrivi tutte le frasi.|Schreib alle Sätze.|Escreva todas as frases.
hintPlaceAll=Coloca todas las piezas en su lugar.|Coloca todas as pezas no seu lugar.|Col·loca totes les peces al seu lloc.|Jarri pieza guztiak dagokien lekuan.|Coloca todas as peças no seu lugar.|Put every word in its place first.|Coloca toles pieces nel so llugar.|Col·loca totes les peces en el seu lloc.|Mets chaque pièce à sa place.|Metti ogni tessera al suo posto.|Setze jedes Teil an seinen Platz.|Coloque todas as peças no lugar.
letterOf=Letra {k} de {m}||Lletra {k} de {m}|{k}. letra, guztira {m}||Letter {k} of {m}|Lletra {k} de {m}||Lettre {k} sur {m}|Lettera {k} di {m}|Buchstabe {k} von {m}|
partsToOrder=Partes que ordenar||Parts per ordenar|Ordenatzeko zatiak|Partes a ordenar|Parts to put in order|Partes qu'ordenar|Parts per a ordenar|Parties à ordonner|Parti da ordinare|Zu ordnende Teile|Partes para ordenar
wordN=Palabra {n}||Paraula {n}|{n}. hitza|Palavra {n}|Word {n}|Pallabra {n}||Mot {n}|Parola {n}|Wort {n}|
hintLetters=Coloca todas las letras.|Coloca todas as letras.|Col·loca totes les lletres.|Jarri letra guztiak.||Put every letter in its place first.|Coloca toles lletres.||Place toutes les lettres.|Metti a posto tutte le lettere.|Setze alle Buchstaben ein.|Coloque todas as letras.
bank=Por colocar||Per col·locar|Kokatzeko||To place|Por asitiar||À placer|Da collocare|Noch einzusetzen|A colocar
box=Caja {n}|Caixa {n}|Caixa {n}|{n}. kutxa||Box {n}|Caxa {n}||Boîte {n}|Scatola {n}|Kasten {n}|
soundN=Sonido {n}|Son {n}|So {n}|{n}. soinua|Som {n}|Sound {n}|Soníu {n}||Son {n}|Suono {n}|Ton {n}|
placeAll=Coloca todos los elementos antes de comprobar|Coloca todos os elementos antes de comprobar|Col·loca tots els elements abans de comprovar|Kokatu elementu guztiak egiaztatu aurretik|Coloca todos os elementos antes de verificar|Place every item first|Asitia tolos elementos enantes de comprobar||Place tous les éléments avant de vérifier|Colloca tutti gli elementi prima di verificare|Setze alle Elemente ein, bevor du prüfst|Coloque todos os elementos antes de verificar
chooseOne=Elige al menos una tarjeta|Escolle polo menos unha tarxeta|Tria almenys una targeta|Aukeratu txartel bat gutxienez|Escolhe pelo menos um cartão|Choose at least one card|Escueyi polo menos una tarxeta||Choisis au moins une carte|Scegli almeno una carta|Wähle mindestens eine Karte|Escolha pelo menos um cartão
notPlaced=No se puede colocar ahí: {x}|Non se pode colocar aí: {x}|No es pot col·locar aquí: {x}|Ezin da hor kokatu: {x}|Não se pode colocar aí: {x}|Cannot go there: {x}|Nun se pue colocar ehí: {x}|No es pot col·locar ací: {x}|Impossible de placer ici : {x}|Non si può mettere qui: {x}|Kann hier nicht abgelegt werden: {x}|Não é possível colocar aí: {x}
gap=Hueco {n}|Oco {n}|Buit {n}|{n}. hutsunea|Espaço {n}|Gap {n}|Buecu {n}||Trou {n}|Spazio {n}|Lücke {n}|Lacuna {n}
answer=Respuesta|Resposta|Resposta|Erantzuna||Answer|Rempuesta||Réponse|Risposta|Antwort|
text=Texto||Text|Testua||Text|Testu||Texte|Testo|Text|
words=Palabras||Paraules|Hitzak|Palavras|Words|Pallabres||Mots|Parole|Wörter|
lens=Imagen con lupa: mueve la lupa con el puntero o con las flechas|Imaxe con lupa: move a lupa co punteiro ou coas frechas|Imatge amb lupa: mou la lupa amb el punter o amb les fletxes|Lupa duen irudia: mugitu lupa erakuslearekin edo geziekin|Imagem com lupa: move a lupa com o ponteiro ou com as setas|Picture with a lens: move the lens with the pointer or the arrow keys|Imaxe con lupa: movi la lupa col punteru o coles fleches||Image avec loupe : déplace la loupe avec le pointeur ou avec les flèches|Immagine con lente: muovi la lente con il puntatore o con le frecce|Bild mit Lupe: Bewege die Lupe mit dem Zeiger oder mit den Pfeiltasten|Imagem com lupa: mova a lupa com o ponteiro ou com as setas
openActivity=Abrir la actividad|Abrir a actividade|Obre l'activitat|Ireki jarduera|Abrir a atividade|Open the activity|Abrir l'actividá|Obri l'activitat|Ouvrir l'activité|Apri l'attività|Übung öffnen|
cell=Fila {r}, columna {c}|||{r}. errenkada, {c}. zutabea|Linha {r}, coluna {c}|Row {r}, column {c}|Filera {r}, columna {c}||Ligne {r}, colonne {c}|Riga {r}, colonna {c}|Zeile {r}, Spalte {c}|
piece=Pieza {n}|Peza {n}|Peça {n}|{n}. pieza|Peça {n}|Piece {n}|||Pièce {n}|Tessera {n}|Teil {n}|
board=Tablero|Taboleiro|Tauler|Taula|Tabuleiro|Board|Tableru||Plateau|Tabellone|Spielbrett|
card=Carta {n}|||{n}. txartela||Card {n}|||Carte {n}|Carta {n}|Karte {n}|
cards=Cartas||Cartes|Txartelak||Cards|Cartes||Cartes|Carte|Karten|
whereIs=¿Dónde está {x}?|Onde está {x}?|On és {x}?|Non dago {x}?||Where is {x}?|¿Ónde ta {x}?|On està {x}?|Où est {x} ?|Dov'è {x}?|Wo ist {x}?|
place=Lugar {n}||Lloc {n}|{n}. lekua||Place {n}|Llugar {n}||Place {n}|Posto {n}|Platz {n}|
label=Etiqueta {n}|||{n}. etiketa||Label {n}|||Étiquette {n}|Etichetta {n}|Beschriftung {n}|` +
// Clock, operations, fractions, squares, formulas, memory, panel, measures and pyramid.
`
clock=Reloj|Reloxo|Rellotge|Erlojua|Relógio|Clock|Reló||Horloge|Orologio|Uhr|
hourHand=Aguja de las horas|Agulla das horas|Agulla de les hores|Orduen orratza|Ponteiro das horas|Hour hand|Aguya de les hores||Petite aiguille|Lancetta delle ore|Stundenzeiger|
minuteHand=Aguja de los minutos|Agulla dos minutos|Agulla dels minuts|Minutuen orratza|Ponteiro dos minutos|Minute hand|Aguya de los minutos||Grande aiguille|Lancetta dei minuti|Minutenzeiger|
setClock=Pon el reloj en: {x}|Pon o reloxo en: {x}|Posa el rellotge a: {x}|Jarri erlojua ordu honetan: {x}|Acerta o relógio para: {x}|Set the clock to {x}|Pon el reló en: {x}||Règle l'horloge sur : {x}|Metti l'orologio sulle: {x}|Stelle die Uhr auf {x}|Acerte o relógio para: {x}
typeTime=Hora (hh:mm)|||Ordua (hh:mm)||Time (hh:mm)|||Heure (hh:mm)|Ora (hh:mm)|Uhrzeit (hh:mm)|
newExercise=Nuevo ejercicio|Novo exercicio|Exercici nou|Ariketa berria|Novo exercício|New exercise|Exerciciu nuevu||Nouvel exercice|Nuovo esercizio|Neue Aufgabe|
column={x}, columna {n}|||{x}, {n}. zutabea|{x}, coluna {n}|{x}, column {n}|||{x}, colonne {n}|{x}, colonna {n}|{x}, Spalte {n}|
carry=Llevadas|Levadas|Portades|Eramanak|Transporte|Carry|Llevaes||Retenues|Riporti|Überträge|
borrow=Llevadas|Levadas|Portades|Eramanak|Empréstimo|Borrow|Llevaes||Retenues|Prestiti|Überträge|
result=Resultado||Resultat|Emaitza||Result|Resultáu||Résultat|Risultato|Ergebnis|
partial=Producto parcial {n}|Produto parcial {n}|Producte parcial {n}|{n}. biderkadura partziala||Partial product {n}|Productu parcial {n}||Produit partiel {n}|Prodotto parziale {n}|Teilprodukt {n}|
quotient=Cociente||Quocient|Zatidura|Quociente|Quotient|||Quotient|Quoziente|Quotient|
remainder=Resto||Residu|Hondarra||Remainder|Restu||Reste|Resto|Rest|
numerator=Numerador|||Zenbakitzailea||Numerator|Numberador||Numérateur|Numeratore|Zähler|
denominator=Denominador|||Izendatzailea||Denominator|||Dénominateur|Denominatore|Nenner|
taskCopy=Copia el dibujo|Copia o debuxo|Copia el dibuix|Kopiatu marrazkia|Copia o desenho|Copy the pattern|Copia el dibuxu||Copie le dessin|Copia il disegno|Zeichne das Muster ab|Copie o desenho
taskFlip=Pinta el dibujo al revés, de arriba abajo|Pinta o debuxo do revés, de arriba abaixo|Pinta el dibuix de cap per avall|Margotu marrazkia buruz behera|Pinta o desenho de cabeça para baixo|Paint the pattern upside down|Pinta el dibuxu al aviesu, de riba abaxo||Peins le dessin à l'envers, de haut en bas|Colora il disegno capovolto, dall'alto in basso|Male das Muster auf dem Kopf stehend|Pinte o desenho de cabeça para baixo
taskMirror=Pinta el dibujo como en un espejo|Pinta o debuxo coma nun espello|Pinta el dibuix com en un mirall|Margotu marrazkia ispiluan bezala|Pinta o desenho como num espelho|Paint the mirror image of the pattern|Pinta el dibuxu como nun espeyu|Pinta el dibuix com en un espill|Peins le dessin comme dans un miroir|Colora il disegno come in uno specchio|Male das Muster spiegelverkehrt|Pinte o desenho como em um espelho
taskShift=Pinta el dibujo movido un cuadro a la derecha|Pinta o debuxo movido un cadro á dereita|Pinta el dibuix mogut un quadre a la dreta|Margotu marrazkia karratu bat eskuinera mugituta|Pinta o desenho deslocado um quadrado para a direita|Paint the pattern moved one square to the right|Pinta el dibuxu movíu un cuadru a la derecha||Peins le dessin décalé d'une case vers la droite|Colora il disegno spostato di un quadretto a destra|Male das Muster um ein Kästchen nach rechts verschoben|Pinte o desenho deslocado um quadrado para a direita
pattern=Modelo||Model|Eredua||Pattern|Modelu||Modèle|Modello|Vorlage|
yourSquares=Tus cuadros|Os teus cadros|Els teus quadres|Zure karratuak|Os teus quadrados|Your squares|Los tos cuadros||Tes cases|I tuoi quadretti|Deine Kästchen|Seus quadrados
colours=Colores|Cores|Colors|Koloreak||Colours|||Couleurs|Colori|Farben|
colour=Color {n}|Cor {n}||{n}. kolorea||Colour {n}|||Couleur {n}|Colore {n}|Farbe {n}|
formula=Fórmula {n}|||{n}. formula||Formula {n}|||Formule {n}|Formula {n}|Formel {n}|
square=Cuadro {n}|Cadro {n}|Quadre {n}|{n}. karratua|Quadrado {n}|Square {n}|Cuadru {n}||Case {n}|Quadretto {n}|Kästchen {n}|
memoryPick=Elige los cuadros que tenían esta imagen:|Escolle os cadros que tiñan esta imaxe:|Tria els quadres que tenien aquesta imatge:|Aukeratu irudi hau zuten karratuak:|Escolhe os quadrados que tinham esta imagem:|Choose the squares that showed this picture:|Escueyi los cuadros que teníen esta imaxe:|Tria els quadres que tenien esta imatge:|Choisis les cases qui avaient cette image :|Scegli i quadretti che avevano questa immagine:|Wähle die Kästchen, die dieses Bild zeigten:|Escolha os quadrados que tinham esta imagem:
memoryOrder=Elige los cuadros en orden, desde el 1|Escolle os cadros en orde, desde o 1|Tria els quadres en ordre, des de l'1|Aukeratu karratuak hurrenez hurren, 1etik hasita|Escolhe os quadrados por ordem, a partir do 1|Choose the squares in order, from 1 up|Escueyi los cuadros n'orde, dende'l 1|Tria els quadres en orde, des de l'1|Choisis les cases dans l'ordre, à partir de 1|Scegli i quadretti in ordine, a partire da 1|Wähle die Kästchen der Reihe nach, ab 1|Escolha os quadrados em ordem, a partir do 1
pictures=Imágenes|Imaxes|Imatges|Irudiak|Imagens|Pictures|Imáxenes||Images|Immagini|Bilder|
dropHere=Ponlas aquí|Ponas aquí|Posa-les aquí|Jarri hemen|Coloca-as aqui|Put them here|Ponles equí|Posa-les ací|Mets-les ici|Mettile qui|Leg sie hier ab|Coloque-as aqui
line=Línea {n}|Liña {n}|Línia {n}|{n}. lerroa|Linha {n}|Line {n}|Llinia {n}||Ligne {n}|Riga {n}|Zeile {n}|
showAgain=Mostrar otra vez|Amosar outra vez|Torna-ho a mostrar|Erakutsi berriro|Mostrar outra vez|Show again|Amosar otra vegada||Montrer encore|Mostra di nuovo|Noch einmal zeigen|Mostrar de novo
letter=Línea {r}, letra {n}|Liña {r}, letra {n}|Línia {r}, lletra {n}|{r}. lerroa, {n}. letra|Linha {r}, letra {n}|Line {r}, letter {n}|Llinia {r}, lletra {n}||Ligne {r}, lettre {n}|Riga {r}, lettera {n}|Zeile {r}, Buchstabe {n}|
scormDone=Completado con {n} sobre {m}||Completat amb {n} sobre {m}|Osatuta: {n} puntu, guztira {m}|Concluído com {n} em {m}|Completed with {n} out of {m}|Completáu con {n} sobre {m}||Terminé avec {n} sur {m}|Completato con {n} su {m}|Abgeschlossen mit {n} von {m}|Concluído com {n} de {m}
scormNotDone=No completado|Non completado|No completat|Osatu gabe|Não concluído|Not completed|Non completáu||Non terminé|Non completato|Nicht abgeschlossen|
`;

// Which language an empty slot copies, by language (-1: none, the slot may not be empty).
export const SAME_AS = [-1, 0, 0, -1, 1, -1, 0, 2, -1, -1, -1, 4];
