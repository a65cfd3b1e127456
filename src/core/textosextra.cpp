/*
 * Holds interface texts as a fixed table of keys, each with one translation per language. It
 * answers lookups by key and language index with a linear scan. Unknown keys give an empty string,
 * and `haitextoextra` tells whether a key exists at all. Placeholders such as %1 and %2 are
 * returned as written, so the caller fills them in.
 */
#include "textosextra.h"

#include <array>

#include "textosui.h"

namespace tormid {
namespace {

// Index of English in each row, matching the order listed in `TextoExtra`. Fifth from zero is the
// sixth text, and each row's sixth text is the English one.
constexpr int kIngles = 5;

// One row of the table: a key and its translations, indexed by the language index that
// `textoextra` receives.
struct TextoExtra {
  // The lookup key. Both lookup functions skip the row with an empty key, so it is never returned.
  const char *clave;
  // Spanish, Galician, Catalan, Basque, Portuguese, English, French, Italian, Asturian, German,
  // Brazilian Portuguese, Valencian: the order of the language list (see idiomas()).
  std::array<const char *, kNumIdiomas> textos;
};

// One row per text. Keep the rows of one subject together under its heading.
constexpr TextoExtra ktextos[] = {
    // --- unsaved work and recovery
    {"gardarcambios",
     {"¿Guardar los cambios del libro?", "Gardar os cambios do libro?",
      "Voleu guardar els canvis del llibre?", "Liburuaren aldaketak gorde?",
      "Guardar as alterações do livro?", "Save the changes to the book?",
      "Enregistrer les modifications du livre ?", "Salvare le modifiche al libro?",
      "¿Guardar los cambeos del llibru?", "Änderungen am Buch speichern?", "Salvar as alterações do livro?",
      "Voleu guardar els canvis del llibre?"}},
    // %1 is the book's file (or the "librosennome" text), %2 the date and time of the copy.
    {"recuperarcopia",
     {"Tormid no se cerró correctamente. Hay una copia de recuperación del libro %1 hecha el %2. "
      "¿Recuperarla?",
      "Tormid non se pechou correctamente. Hai unha copia de recuperación do libro %1 feita o %2. "
      "Recuperala?",
      "Tormid no es va tancar correctament. Hi ha una còpia de recuperació del llibre %1 feta el %2. "
      "Voleu recuperar-la?",
      "Tormid ez zen behar bezala itxi. %1 liburuaren berreskuratze-kopia bat dago (%2). Berreskuratu?",
      "O Tormid não foi fechado corretamente. Existe uma cópia de recuperação do livro %1 feita em %2. "
      "Recuperá-la?",
      "Tormid did not close properly. There is a recovery copy of the book %1 made on %2. Restore it?",
      "Tormid ne s'est pas fermé correctement. Il existe une copie de récupération du livre %1 faite le "
      "%2. La restaurer ?",
      "Tormid non è stato chiuso correttamente. Esiste una copia di ripristino del libro %1 fatta il %2. "
      "Ripristinarla?",
      "Tormid nun se zarró correutamente. Hai una copia de recuperación del llibru %1 fecha el %2. "
      "¿Recuperala?",
      "Tormid wurde nicht ordnungsgemäß beendet. Es gibt eine Wiederherstellungskopie des Buches %1 vom "
      "%2. Wiederherstellen?",
      "O Tormid não foi fechado corretamente. Há uma cópia de recuperação do livro %1 feita em %2. "
      "Recuperá-la?",
      "Tormid no es va tancar correctament. Hi ha una còpia de recuperació del llibre %1 feta el %2. "
      "Voleu recuperar-la?"}},
    {"librosennome",
     {"(nuevo, sin guardar)", "(novo, sen gardar)", "(nou, sense guardar)", "(berria, gorde gabe)",
      "(novo, não guardado)", "(new, never saved)", "(nouveau, jamais enregistré)", "(nuovo, mai salvato)",
      "(nuevu, ensin guardar)", "(neu, nie gespeichert)", "(novo, nunca salvo)", "(nou, sense guardar)"}},

    // --- reasons of failures and missing resources
    // The system's reasons, shown after the failure's own text and before the file's name.
    {"razon.sencartafol",
     {"no existe la carpeta", "non existe o cartafol", "no existeix la carpeta", "karpeta ez da existitzen",
      "a pasta não existe", "no such folder", "dossier inexistant", "la cartella non esiste",
      "nun esiste la carpeta", "Ordner nicht vorhanden", "a pasta não existe", "no existix la carpeta"}},
    {"razon.senarquivo",
     {"no existe el archivo", "non existe o ficheiro", "no existeix el fitxer", "fitxategia ez da existitzen",
      "o ficheiro não existe", "no such file", "fichier inexistant", "il file non esiste",
      "nun esiste'l ficheru", "Datei nicht vorhanden", "o arquivo não existe", "no existix el fitxer"}},
    {"razon.permiso",
     {"permiso denegado", "permiso denegado", "permís denegat", "baimena ukatuta", "permissão negada",
      "permission denied", "permission refusée", "permesso negato", "permisu negáu", "Zugriff verweigert",
      "permissão negada", "permís denegat"}},
    {"razon.sololectura",
     {"disco de solo lectura", "disco só de lectura", "disc només de lectura",
      "irakurtzeko soilik den diskoa", "disco só de leitura", "read-only disk", "disque en lecture seule",
      "disco di sola lettura", "discu namái de llectura", "schreibgeschützter Datenträger",
      "disco somente leitura", "disc només de lectura"}},
    {"razon.discocheo",
     {"disco lleno", "disco cheo", "disc ple", "diskoa beteta", "disco cheio", "disk full", "disque plein",
      "disco pieno", "discu llenu", "Datenträger voll", "disco cheio", "disc ple"}},
    {"razon.grande",
     {"archivo demasiado grande", "ficheiro demasiado grande", "fitxer massa gran", "fitxategia handiegia",
      "ficheiro demasiado grande", "file too large", "fichier trop volumineux", "file troppo grande",
      "ficheru demasiáu grande", "Datei zu groß", "arquivo grande demais", "fitxer massa gran"}},
    {"razon.cartafol",
     {"es una carpeta", "é un cartafol", "és una carpeta", "karpeta bat da", "é uma pasta", "is a folder",
      "est un dossier", "è una cartella", "ye una carpeta", "ist ein Ordner", "é uma pasta",
      "és una carpeta"}},
    {"razon.nonregular",
     {"no es un archivo normal", "non é un ficheiro normal", "no és un fitxer normal",
      "ez da fitxategi arrunta", "não é um ficheiro normal", "not a regular file",
      "n'est pas un fichier ordinaire", "non è un file normale", "nun ye un ficheru normal",
      "keine normale Datei", "não é um arquivo comum", "no és un fitxer normal"}},
    // Picture editor: a save that failed (the reason and the file follow).
    {"gardarimaxe",
     {"No se pudo guardar la imagen", "Non se puido gardar a imaxe", "No s'ha pogut guardar la imatge",
      "Ezin izan da irudia gorde", "Não foi possível guardar a imagem", "The picture could not be saved",
      "Impossible d'enregistrer l'image", "Impossibile salvare l'immagine", "Nun se pudo guardar la imaxe",
      "Das Bild konnte nicht gespeichert werden", "Não foi possível salvar a imagem",
      "No s'ha pogut guardar la imatge"}},
    // Publish tab: the resources of the book whose files are missing; %1 is the page number, %2
    // the file (the book's own resources, such as the logo, have no page).
    {"recursosfaltan",
     {"Recursos que faltan:", "Recursos que faltan:", "Recursos que falten:", "Falta diren baliabideak:",
      "Recursos em falta:", "Missing resources:", "Ressources manquantes :", "Risorse mancanti:",
      "Recursos que falten:", "Fehlende Ressourcen:", "Recursos ausentes:", "Recursos que falten:"}},
    {"falta.paxina",
     {"página %1: %2", "páxina %1: %2", "pàgina %1: %2", "%1. orria: %2", "página %1: %2", "page %1: %2",
      "page %1 : %2", "pagina %1: %2", "páxina %1: %2", "Seite %1: %2", "página %1: %2", "pàgina %1: %2"}},
    {"falta.libro",
     {"libro: %1", "libro: %1", "llibre: %1", "liburua: %1", "livro: %1", "book: %1", "livre : %1",
      "libro: %1", "llibru: %1", "Buch: %1", "livro: %1", "llibre: %1"}},

    // --- captions and tool tips
    // Multiple choice: the answer boxes and the text shown with each answer.
    {"axuda.resposta",
     {"Respuesta", "Resposta", "Resposta", "Erantzuna", "Resposta", "Answer", "Réponse", "Risposta",
      "Rempuesta", "Antwort", "Resposta", "Resposta"}},
    {"axuda.textoresposta",
     {"Texto que se muestra con esta respuesta", "Texto que se amosa con esta resposta",
      "Text que es mostra amb aquesta resposta", "Erantzun honekin erakusten den testua",
      "Texto mostrado com esta resposta", "Text shown with this answer", "Texte affiché avec cette réponse",
      "Testo mostrato con questa risposta", "Testu que s'amuesa con esta rempuesta",
      "Text, der mit dieser Antwort erscheint", "Texto exibido com esta resposta",
      "Text que es mostra amb esta resposta"}},
    {"axuda.correcta",
     {"Respuesta correcta", "Resposta correcta", "Resposta correcta", "Erantzun zuzena", "Resposta correta",
      "Correct answer", "Bonne réponse", "Risposta corretta", "Rempuesta correuta", "Richtige Antwort",
      "Resposta correta", "Resposta correcta"}},
    // Word search: the clue of each word.
    {"axuda.pista",
     {"Pista de esta palabra", "Pista desta palabra", "Pista d'aquesta paraula", "Hitz honen pista",
      "Pista desta palavra", "Clue for this word", "Indice pour ce mot", "Indizio per questa parola",
      "Pista d'esta pallabra", "Hinweis zu diesem Wort", "Dica desta palavra", "Pista d'esta paraula"}},
    // Properties: the pupils' language, in which the player speaks to them.
    {"rotulo.idiomalibro",
     {"Idioma del alumnado", "Lingua do alumnado", "Llengua de l'alumnat", "Ikasleen hizkuntza",
      "Língua dos alunos", "Pupils' language", "Langue des élèves", "Lingua degli alunni",
      "Llingua del alumnáu", "Sprache der Schüler", "Idioma dos alunos", "Llengua de l'alumnat"}},
    {"axuda.idiomalibro",
     {"Idioma de los botones y mensajes que el alumnado ve al usar el libro",
      "Lingua dos botóns e mensaxes que o alumnado ve ao usar o libro",
      "Llengua dels botons i missatges que l'alumnat veu en fer servir el llibre",
      "Liburua erabiltzean ikasleek ikusten dituzten botoi eta mezuen hizkuntza",
      "Língua dos botões e mensagens que os alunos veem ao usar o livro",
      "Language of the buttons and messages pupils see when using the book",
      "Langue des boutons et des messages que les élèves voient en utilisant le livre",
      "Lingua dei pulsanti e dei messaggi che gli alunni vedono usando il libro",
      "Llingua de los botones y mensaxes que l'alumnáu ve al usar el llibru",
      "Sprache der Schaltflächen und Meldungen, die die Schüler im Buch sehen",
      "Idioma dos botões e mensagens que os alunos veem ao usar o livro",
      "Llengua dels botons i missatges que l'alumnat veu en usar el llibre"}},
    // Import: the first and the last page of the range.
    {"rotulo.desde",
     {"Desde", "Desde", "Des de", "Nondik", "De", "From", "De", "Da", "Dende", "Von", "De", "Des de"}},
    {"rotulo.ata",
     {"Hasta", "Ata", "Fins a", "Nora", "Até", "To", "À", "A", "Fasta", "Bis", "Até", "Fins a"}},
    // Text page: the size of the text.
    {"axuda.tamanotexto",
     {"Tamaño del texto", "Tamaño do texto", "Mida del text", "Testuaren tamaina", "Tamanho do texto",
      "Text size", "Taille du texte", "Dimensione del testo", "Tamañu del testu", "Textgröße",
      "Tamanho do texto", "Grandària del text"}},
    // Resource panel buttons.
    {"axuda.refrescar",
     {"Actualizar las listas", "Actualizar as listas", "Actualitza les llistes", "Zerrendak eguneratu",
      "Atualizar as listas", "Refresh the lists", "Actualiser les listes", "Aggiorna gli elenchi",
      "Anovar les llistes", "Listen aktualisieren", "Atualizar as listas", "Actualitza les llistes"}},
    {"axuda.traer",
     {"Traer un archivo a la carpeta de recursos", "Traer un ficheiro ao cartafol de recursos",
      "Porta un fitxer a la carpeta de recursos", "Ekarri fitxategi bat baliabideen karpetara",
      "Trazer um ficheiro para a pasta de recursos", "Bring a file into the resource folder",
      "Apporter un fichier dans le dossier des ressources", "Porta un file nella cartella delle risorse",
      "Traer un ficheru a la carpeta de recursos", "Eine Datei in den Ressourcenordner holen",
      "Trazer um arquivo para a pasta de recursos", "Porta un fitxer a la carpeta de recursos"}},
    {"axuda.editarimaxe",
     {"Editar la imagen", "Editar a imaxe", "Edita la imatge", "Irudia editatu", "Editar a imagem",
      "Edit the picture", "Modifier l'image", "Modifica l'immagine", "Editar la imaxe", "Bild bearbeiten",
      "Editar a imagem", "Edita la imatge"}},
    {"axuda.borrarrecurso",
     {"Borrar el recurso seleccionado", "Borrar o recurso seleccionado", "Esborra el recurs seleccionat",
      "Hautatutako baliabidea ezabatu", "Apagar o recurso selecionado", "Delete the selected resource",
      "Supprimer la ressource sélectionnée", "Elimina la risorsa selezionata", "Borrar el recursu escoyíu",
      "Ausgewählte Ressource löschen", "Excluir o recurso selecionado", "Esborra el recurs seleccionat"}},
    // The text editor windows.
    {"axuda.negra",
     {"Negrita", "Negra", "Negreta", "Lodia", "Negrito", "Bold", "Gras", "Grassetto", "Negrina", "Fett",
      "Negrito", "Negreta"}},
    {"axuda.cursiva",
     {"Cursiva", "Cursiva", "Cursiva", "Etzana", "Itálico", "Italic", "Italique", "Corsivo", "Cursiva",
      "Kursiv", "Itálico", "Cursiva"}},
    {"axuda.sublinado",
     {"Subrayado", "Subliñado", "Subratllat", "Azpimarratua", "Sublinhado", "Underline", "Souligné",
      "Sottolineato", "Solliñáu", "Unterstrichen", "Sublinhado", "Subratllat"}},
    {"axuda.esquerda",
     {"Alinear a la izquierda", "Aliñar á esquerda", "Alinea a l'esquerra", "Ezkerrean lerrokatu",
      "Alinhar à esquerda", "Align left", "Aligner à gauche", "Allinea a sinistra", "Alliñar a la esquierda",
      "Linksbündig", "Alinhar à esquerda", "Alinea a l'esquerra"}},
    {"axuda.centro",
     {"Centrar", "Centrar", "Centra", "Erdian lerrokatu", "Centrar", "Centre", "Centrer", "Centra", "Centrar",
      "Zentriert", "Centralizar", "Centra"}},
    {"axuda.dereita",
     {"Alinear a la derecha", "Aliñar á dereita", "Alinea a la dreta", "Eskuinean lerrokatu",
      "Alinhar à direita", "Align right", "Aligner à droite", "Allinea a destra", "Alliñar a la drecha",
      "Rechtsbündig", "Alinhar à direita", "Alinea a la dreta"}},
    {"axuda.cortexto",
     {"Color del texto", "Cor do texto", "Color del text", "Testuaren kolorea", "Cor do texto", "Text colour",
      "Couleur du texte", "Colore del testo", "Color del testu", "Textfarbe", "Cor do texto",
      "Color del text"}},
    {"axuda.fonte",
     {"Fuente y tamaño", "Fonte e tamaño", "Tipus de lletra i mida", "Letra-tipoa eta tamaina",
      "Tipo de letra e tamanho", "Font and size", "Police et taille", "Carattere e dimensione",
      "Fonte y tamañu", "Schriftart und -größe", "Fonte e tamanho", "Tipus de lletra i grandària"}},
    {"axuda.aplicartexto",
     {"Aplicar el texto a la página", "Aplicar o texto á páxina", "Aplica el text a la pàgina",
      "Testua orrian aplikatu", "Aplicar o texto à página", "Apply the text to the page",
      "Appliquer le texte à la page", "Applica il testo alla pagina", "Aplicar el testu a la páxina",
      "Text auf die Seite übernehmen", "Aplicar o texto à página", "Aplica el text a la pàgina"}},
    {"axuda.pechar",
     {"Cerrar", "Pechar", "Tanca", "Itxi", "Fechar", "Close", "Fermer", "Chiudi", "Zarrar", "Schließen",
      "Fechar", "Tanca"}},
    {"axuda.fondoeditor",
     {"Fondo del editor (no se guarda)", "Fondo do editor (non se garda)", "Fons de l'editor (no es guarda)",
      "Editorearen atzealdea (ez da gordetzen)", "Fundo do editor (não é guardado)",
      "Editor background (not saved)", "Fond de l'éditeur (non enregistré)",
      "Sfondo dell'editor (non salvato)", "Fondu del editor (nun se guarda)",
      "Hintergrund des Editors (wird nicht gespeichert)", "Fundo do editor (não é salvo)",
      "Fons de l'editor (no es guarda)"}},
    {"", {"", "", "", "", "", "", "", "", "", "", "", ""}},
};

}  // namespace

// Returns the text of the first row whose key equals `clave`, in language `n`. For example
// ("axuda.pechar", 1) gives "Pechar", and ("axuda.pechar", 40) gives "Close" through the English
// fallback.
std::string textoextra(std::string_view clave, int n) {
  for (const TextoExtra &t : ktextos) {
    // An empty key matches nothing, so the row with the empty key never answers a lookup.
    if (clave != t.clave || clave.empty()) continue;
    // A language index below 0 or at least kNumIdiomas falls back to English rather than indexing
    // past the array.
    const int i = (n >= 0 && n < kNumIdiomas) ? n : kIngles;
    return t.textos[static_cast<std::size_t>(i)];
  }
  // Returned for an unknown or empty key. Every other row holds non-empty texts, so an empty
  // result means the key was not found.
  return {};
}

// Reports whether `clave` names a row, independently of any language. Unlike `textoextra`, it
// distinguishes an absent key from a present one.
bool haitextoextra(std::string_view clave) {
  // Rules out the empty key first, because the table's last row has an empty key and would
  // otherwise match.
  if (clave.empty()) return false;
  // The scan stops at the first row with an equal key.
  for (const TextoExtra &t : ktextos)
    if (clave == t.clave) return true;
  return false;
}

}  // namespace tormid
