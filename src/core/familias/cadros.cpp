// Book file lines of the squares, memory and formulas pages: squares (36), formulas (49) and
// memory (51).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// Type 36, squares: the kind of task, the colours option and, unless the pattern is random
// (field 26 not "1"), the painted rows that are not empty.
void cadros(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  if (!c[8].empty()) out.linha(kSangria, "<forma>" + c[8] + "</forma>");
  if (c[18] == "1") out.linha(kSangria, "<valor>1</valor>");
  if (c[26] != "1") return;
  out.linha(kSangria, "<modo>1</modo>");
  for (int r = 1; r <= 7; ++r)
    if (!c[z(r)].empty()) out.linha(kSangria, "<etiqueta>" + c[z(r)] + "</etiqueta>");
}

// Type 49, formulas: per row the flags as the element's text, the letters and the marks as
// attributes.
void formula(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  if (c[26] == "1") out.linha(kSangria, "<modo>1</modo>");
  for (int r = 1; r <= 6; ++r)
    if (!c[z(r)].empty())
      out.linha(kSangria, "<etiqueta texto=\"" + c[z(r + 6)] + "\"  posy=\"" + c[z(r + 18)] + "\">" +
                              c[z(r)] + "</etiqueta>");
}

// Type 51, memory: the number of squares (6 when none is given), the pieces whose slot was
// used (even if its picture was removed later) and the three options.
void cadros2(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  out.linha(kSangria, "<valor>" + (c[18].empty() ? std::string("6") : c[18]) + "</valor>");
  if (!c[1].empty()) out.linha(kSangria, "<peza imaxe=\"" + out.ref(c[4]) + "\">1</peza>");
  if (!c[2].empty()) out.linha(kSangria, "<peza imaxe=\"" + out.ref(c[5]) + "\">2</peza>");
  if (c[8] == "1") out.linha(kSangria, "<forma>1</forma>");
  if (c[26] == "1") out.linha(kSangria, "<modo>1</modo>");
  if (c[11] == "1") out.linha(kSangria, "<cadro>1</cadro>");
}

constexpr std::array<RexistroTipo, 3> kTipos = {{
    {36, cadros},
    {49, formula},
    {51, cadros2},
}};

}  // namespace

std::span<const RexistroTipo> cadros() { return kTipos; }

}  // namespace tormid::familias
