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
