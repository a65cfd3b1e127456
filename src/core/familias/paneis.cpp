// Book file lines of the last number activities: panel (27), measures (31) and pyramid (37).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// Type 27, panel: the pictures of the eight slots, empty slots left out. The background
// picture is the page's main image.
void panel(const Paxina &e, const Paxina &, Escritura &out) {
  for (int j = 1; j <= 8; ++j)
    if (!e.campos[z(j)].empty()) out.linha(kSangria, "<etiqueta>" + out.ref(e.campos[z(j)]) + "</etiqueta>");
}

// Type 31, measures: the text and total of the main picture, always; then each item that has
// a value, with its picture and text.
void medidas(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  out.linha(kSangria, "<valor texto=\"" + c[6] + "\">" + c[18] + "</valor>");
  for (int i = 1; i <= 4; ++i)
    if (!c[z(i)].empty())
      out.linha(kSangria, "<etiqueta imaxe=\"" + out.ref(c[z(18 + i)]) + "\" texto=\"" + c[z(6 + i)] + "\">" +
                              c[z(i)] + "</etiqueta>");
}

// Type 37, pyramid: the page text, then the lines that are filled.
void piramide(const Paxina &e, const Paxina &p, Escritura &out) {
  if (!p.camposw[1].empty()) out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  for (int j = 1; j <= 6; ++j)
    if (!e.campos[z(j)].empty()) out.linha(kSangria, "<completa>" + e.campos[z(j)] + "</completa>");
}

constexpr std::array<RexistroTipo, 3> kTipos = {{
    {27, panel},
    {31, medidas},
    {37, piramide},
}};

}  // namespace

std::span<const RexistroTipo> paneis() { return kTipos; }

}  // namespace tormid::familias
