#include "textosextra.h"

#include <array>

#include "textosui.h"

namespace tormid {
namespace {

constexpr int kIngles = 5;

struct TextoExtra {
  const char *clave;
  // Spanish, Galician, Catalan, Basque, Portuguese, English, French, Italian, Asturian, German,
  // Brazilian Portuguese, Valencian: the order of the language list (see idiomas()).
  std::array<const char *, kNumIdiomas> textos;
};

// One row per text. Keep the rows of one subject together under its heading.
constexpr TextoExtra ktextos[] = {
    // --- unsaved work and recovery
    {"gardarcambios",
     {"¿Guardar los cambios del libro?", "Gardar os cambios do libro?", "Voleu desar els canvis del llibre?",
      "Liburuaren aldaketak gorde?", "Guardar as alterações do livro?", "Save the changes to the book?",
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
     {"(nuevo, sin guardar)", "(novo, sen gardar)", "(nou, sense desar)", "(berria, gorde gabe)",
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
     {"No se pudo guardar la imagen", "Non se puido gardar a imaxe", "No s'ha pogut desar la imatge",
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
    {"", {"", "", "", "", "", "", "", "", "", "", "", ""}},
};

}  // namespace

std::string textoextra(std::string_view clave, int n) {
  for (const TextoExtra &t : ktextos) {
    if (clave != t.clave || clave.empty()) continue;
    const int i = (n >= 0 && n < kNumIdiomas) ? n : kIngles;
    return t.textos[static_cast<std::size_t>(i)];
  }
  return {};
}

bool haitextoextra(std::string_view clave) {
  if (clave.empty()) return false;
  for (const TextoExtra &t : ktextos)
    if (clave == t.clave) return true;
  return false;
}

}  // namespace tormid
