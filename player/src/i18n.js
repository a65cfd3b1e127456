// The player's own interface texts, in the eight player languages chosen by the book's `idioma`:
// 0 es, 1 gl, 2 ca, 3 eu, 4 pt, 5 en, 6 ast, 7 ca-valencia. Book texts are never translated.
// "{x}" in a text is replaced by the value of x given to t().

export const TEXTS = {
  first: ['Primera página', 'Primeira páxina', 'Primera pàgina', 'Lehen orria', 'Primeira página', 'First page', 'Primer páxina', 'Primera pàgina'],
  previous: ['Anterior', 'Anterior', 'Anterior', 'Aurrekoa', 'Anterior', 'Previous', 'Anterior', 'Anterior'],
  next: ['Siguiente', 'Seguinte', 'Següent', 'Hurrengoa', 'Seguinte', 'Next', 'Siguiente', 'Següent'],
  last: ['Última página', 'Última páxina', 'Darrera pàgina', 'Azken orria', 'Última página', 'Last page', 'Última páxina', 'Última pàgina'],
  pageOf: ['Página {n} de {m}', 'Páxina {n} de {m}', 'Pàgina {n} de {m}', '{n}. orria, guztira {m}', 'Página {n} de {m}', 'Page {n} of {m}', 'Páxina {n} de {m}', 'Pàgina {n} de {m}'],
  finish: ['Terminar', 'Rematar', 'Acaba', 'Amaitu', 'Terminar', 'Finish', 'Acabar', 'Acaba'],
  navigation: ['Navegación', 'Navegación', 'Navegació', 'Nabigazioa', 'Navegação', 'Navigation', 'Navegación', 'Navegació'],
  check: ['Comprobar', 'Comprobar', 'Comprova', 'Egiaztatu', 'Verificar', 'Check', 'Comprobar', 'Comprova'],
  tryAgain: ['Intentar de nuevo', 'Tentar de novo', 'Torna-ho a provar', 'Saiatu berriro', 'Tentar de novo', 'Try again', 'Intentalo de nuevu', 'Torna-ho a provar'],
  right: ['Correcto', 'Correcto', 'Correcte', 'Zuzena', 'Correto', 'Right', 'Correutu', 'Correcte'],
  wrong: ['Incorrecto', 'Incorrecto', 'Incorrecte', 'Okerra', 'Errado', 'Wrong', 'Incorreutu', 'Incorrecte'],
  answerAll: ['Responde a todo antes de comprobar', 'Responde a todo antes de comprobar', 'Respon-ho tot abans de comprovar', 'Erantzun guztiak egiaztatu aurretik', 'Responde a tudo antes de verificar', 'Answer every item first', 'Respuendi a too enantes de comprobar', 'Respon-ho tot abans de comprovar'],
  locked: ['Resuelve esta página para continuar', 'Resolve esta páxina para continuar', 'Resol aquesta pàgina per continuar', 'Ebatzi orri hau jarraitzeko', 'Resolve esta página para continuar', 'Solve this page to go on', 'Resuelvi esta páxina pa siguir', 'Resol esta pàgina per a continuar'],
  menu: ['Menú', 'Menú', 'Menú', 'Menua', 'Menu', 'Menu', 'Menú', 'Menú'],
  help: ['Ayuda', 'Axuda', 'Ajuda', 'Laguntza', 'Ajuda', 'Help', 'Ayuda', 'Ajuda'],
  helpText: [
    'Pasa de página con los botones de la barra o con las teclas Re Pág y Av Pág. En las actividades, responde y pulsa «Comprobar» (o Ctrl+Intro).',
    'Pasa de páxina cos botóns da barra ou coas teclas Re Páx e Av Páx. Nas actividades, responde e preme «Comprobar» (ou Ctrl+Intro).',
    'Canvia de pàgina amb els botons de la barra o amb les tecles Re Pàg i Av Pàg. A les activitats, respon i prem «Comprova» (o Ctrl+Retorn).',
    'Orriz aldatzeko, erabili barrako botoiak edo Orr Gora eta Orr Behera teklak. Jardueretan, erantzun eta sakatu «Egiaztatu» (edo Ktrl+Sartu).',
    'Muda de página com os botões da barra ou com as teclas Page Up e Page Down. Nas atividades, responde e carrega em «Verificar» (ou Ctrl+Enter).',
    'Turn the pages with the buttons of the bar or with the Page Up and Page Down keys. In an activity, answer and press "Check" (or Ctrl+Enter).',
    'Pasa de páxina colos botones de la barra o coles tecles Re Páx y Av Páx. Nes actividaes, respuendi y primi «Comprobar» (o Ctrl+Intro).',
    'Canvia de pàgina amb els botons de la barra o amb les tecles Re Pàg i Av Pàg. En les activitats, respon i prem «Comprova» (o Ctrl+Retorn).',
  ],
  report: ['Informe', 'Informe', 'Informe', 'Txostena', 'Relatório', 'Report', 'Informe', 'Informe'],
  pupil: ['Alumno/a', 'Alumno/a', 'Alumne/a', 'Ikaslea', 'Aluno/a', 'Pupil', 'Alumnu/a', 'Alumne/a'],
  page: ['Página', 'Páxina', 'Pàgina', 'Orria', 'Página', 'Page', 'Páxina', 'Pàgina'],
  state: ['Estado', 'Estado', 'Estat', 'Egoera', 'Estado', 'State', 'Estáu', 'Estat'],
  tries: ['Intentos', 'Intentos', 'Intents', 'Saiakerak', 'Tentativas', 'Tries', 'Intentos', 'Intents'],
  notDone: ['Sin hacer', 'Sen facer', 'Per fer', 'Egin gabe', 'Por fazer', 'Not done', 'Ensin facer', 'Per fer'],
  total: ['Total', 'Total', 'Total', 'Guztira', 'Total', 'Total', 'Total', 'Total'],
  score: ['{ok} de {n} correctas', '{ok} de {n} correctas', '{ok} de {n} correctes', '{n}tik {ok} zuzen', '{ok} de {n} corretas', '{ok} of {n} right', '{ok} de {n} correutes', '{ok} de {n} correctes'],
  print: ['Imprimir', 'Imprimir', 'Imprimeix', 'Inprimatu', 'Imprimir', 'Print', 'Imprentar', 'Imprimix'],
  sound: ['Sonido', 'Son', 'So', 'Soinua', 'Som', 'Sound', 'Soníu', 'So'],
  playSound: ['Escuchar', 'Escoitar', 'Escolta', 'Entzun', 'Ouvir', 'Play sound', 'Escuchar', 'Escolta'],
  stop: ['Parar', 'Parar', 'Atura', 'Gelditu', 'Parar', 'Stop', 'Parar', 'Para'],
  fullscreen: ['Pantalla completa', 'Pantalla completa', 'Pantalla completa', 'Pantaila osoa', 'Ecrã inteiro', 'Full screen', 'Pantalla completa', 'Pantalla completa'],
  about: ['Acerca del libro', 'Acerca do libro', 'Quant al llibre', 'Liburuari buruz', 'Sobre o livro', 'About this book', 'Tocante al llibru', 'Quant al llibre'],
  author: ['Autor', 'Autor', 'Autor', 'Egilea', 'Autor', 'Author', 'Autor', 'Autor'],
  identification: ['Identificación', 'Identificación', 'Identificació', 'Identifikazioa', 'Identificação', 'Identification', 'Identificación', 'Identificació'],
  licence: ['Licencia', 'Licenza', 'Llicència', 'Lizentzia', 'Licença', 'Licence', 'Llicencia', 'Llicència'],
  attachments: ['Archivos adjuntos', 'Ficheiros anexos', 'Fitxers adjunts', 'Erantsitako fitxategiak', 'Ficheiros anexos', 'Attachments', 'Ficheros axuntos', 'Fitxers adjunts'],
  close: ['Cerrar', 'Pechar', 'Tanca', 'Itxi', 'Fechar', 'Close', 'Zarrar', 'Tanca'],
  start: ['Empezar', 'Comezar', 'Comença', 'Hasi', 'Começar', 'Start', 'Entamar', 'Comença'],
  notYet: ['La página de tipo {n} aún no se puede mostrar', 'A páxina de tipo {n} aínda non se pode amosar', 'La pàgina de tipus {n} encara no es pot mostrar', '{n} motako orria ezin da oraindik erakutsi', 'A página de tipo {n} ainda não pode ser mostrada', 'Page type {n} cannot be shown yet', 'La páxina de tipu {n} entá nun se pue amosar', 'La pàgina de tipus {n} encara no es pot mostrar'],
  missing: ['No se encuentra el archivo {name}', 'Non se atopa o ficheiro {name}', 'No es troba el fitxer {name}', 'Ez da {name} fitxategia aurkitu', 'Não se encontra o ficheiro {name}', 'File not found: {name}', "Nun s'alcuentra'l ficheru {name}", 'No es troba el fitxer {name}'],
  flash: ['El contenido Flash no se puede mostrar', 'O contido Flash non se pode amosar', 'El contingut Flash no es pot mostrar', 'Flash edukia ezin da erakutsi', 'O conteúdo Flash não pode ser mostrado', 'Flash content cannot be shown', 'El conteníu Flash nun se pue amosar', 'El contingut Flash no es pot mostrar'],
  loadError: ['No se pudo leer el libro', 'Non se puido ler o libro', "No s'ha pogut llegir el llibre", 'Ezin izan da liburua irakurri', 'Não foi possível ler o livro', 'The book could not be read', 'Nun se pudo lleer el llibru', "No s'ha pogut llegir el llibre"],
  noPages: ['Este libro no tiene páginas', 'Este libro non ten páxinas', 'Aquest llibre no té pàgines', 'Liburu honek ez du orririk', 'Este livro não tem páginas', 'This book has no pages', 'Esti llibru nun tien páxines', 'Este llibre no té pàgines'],
  picture: ['Imagen {n}', 'Imaxe {n}', 'Imatge {n}', '{n}. irudia', 'Imagem {n}', 'Picture {n}', 'Imaxe {n}', 'Imatge {n}'],
  time: ['Tiempo', 'Tempo', 'Temps', 'Denbora', 'Tempo', 'Time', 'Tiempu', 'Temps'],
  keypad: ['Teclado', 'Teclado', 'Teclat', 'Teklatua', 'Teclado', 'Keyboard', 'Tecláu', 'Teclat'],
  backspace: ['Borrar', 'Borrar', 'Esborra', 'Ezabatu', 'Apagar', 'Delete', 'Borrar', 'Esborra'],
  dragHint: ['Elige un elemento y después su lugar', 'Escolle un elemento e despois o seu lugar', 'Tria un element i després el seu lloc', 'Aukeratu elementu bat eta gero bere lekua', 'Escolhe um elemento e depois o seu lugar', 'Pick an item, then its place', 'Escueyi un elementu y dempués el so llugar', 'Tria un element i després el seu lloc'],
  picked: ['Elegido: {x}', 'Escollido: {x}', 'Triat: {x}', 'Aukeratua: {x}', 'Escolhido: {x}', 'Picked: {x}', 'Escoyíu: {x}', 'Triat: {x}'],
  placed: ['Colocado: {x}', 'Colocado: {x}', 'Col·locat: {x}', 'Kokatua: {x}', 'Colocado: {x}', 'Placed: {x}', 'Colocáu: {x}', 'Col·locat: {x}'],
  cancelled: ['Cancelado', 'Cancelado', 'Cancel·lat', 'Bertan behera utzia', 'Cancelado', 'Cancelled', 'Encaboxáu', 'Cancel·lat'],
  bank: ['Por colocar', 'Por colocar', 'Per col·locar', 'Kokatzeko', 'Por colocar', 'To place', 'Por asitiar', 'Per col·locar'],
  box: ['Caja {n}', 'Caixa {n}', 'Caixa {n}', '{n}. kutxa', 'Caixa {n}', 'Box {n}', 'Caxa {n}', 'Caixa {n}'],
  soundN: ['Sonido {n}', 'Son {n}', 'So {n}', '{n}. soinua', 'Som {n}', 'Sound {n}', 'Soníu {n}', 'So {n}'],
  placeAll: ['Coloca todos los elementos antes de comprobar', 'Coloca todos os elementos antes de comprobar', 'Col·loca tots els elements abans de comprovar', 'Kokatu elementu guztiak egiaztatu aurretik', 'Coloca todos os elementos antes de verificar', 'Place every item first', 'Asitia tolos elementos enantes de comprobar', 'Col·loca tots els elements abans de comprovar'],
  chooseOne: ['Elige al menos una tarjeta', 'Escolle polo menos unha tarxeta', 'Tria almenys una targeta', 'Aukeratu txartel bat gutxienez', 'Escolhe pelo menos um cartão', 'Choose at least one card', 'Escueyi polo menos una tarxeta', 'Tria almenys una targeta'],
  notPlaced: ['No se puede colocar ahí: {x}', 'Non se pode colocar aí: {x}', 'No es pot col·locar aquí: {x}', 'Ezin da hor kokatu: {x}', 'Não se pode colocar aí: {x}', 'Cannot go there: {x}', 'Nun se pue colocar ehí: {x}', 'No es pot col·locar ací: {x}'],
};

/** A text in language `lang` (0–7; anything else gives 0) with its "{x}" slots filled from `vars`. */
export function text(lang, key, vars) {
  const row = TEXTS[key];
  let s = row ? row[lang >= 0 && lang < 8 ? lang : 0] : key;
  if (vars) s = s.replace(/\{(\w+)\}/g, (m, k) => (k in vars ? String(vars[k]) : m));
  return s;
}

/** t(key, vars) bound to one language. */
export function translator(lang) {
  return (key, vars) => text(lang, key, vars);
}
