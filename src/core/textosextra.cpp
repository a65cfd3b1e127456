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
