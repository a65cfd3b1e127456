// Book file lines of the puzzle and pairs activities: puzzle (3), pairs (17) and the second
// pairs game (39).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// The colours and the time of both pairs games, each only when set.
void corestempo(const std::array<std::string, kCampos> &c, Escritura &out) {
  if (!c[18].empty()) out.linha(kSangria, "<cfondo>" + c[18] + "</cfondo>");
  if (!c[29].empty()) out.linha(kSangria, "<ctapa>" + c[29] + "</ctapa>");
  if (!c[28].empty()) out.linha(kSangria, "<tempo>" + c[28] + "</tempo>");
}

// Type 3, puzzle: the picture is the page's own image line; then the background picture with
// its opacity, the grid and the piece shape.
void puzle(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  if (!c[6].empty()) {
    std::string l = "<imfondo ";
    if (!c[3].empty()) l += " trans=\"" + c[3] + "\"";
    out.linha(kSangria, l + ">" + out.ref(c[6]) + "</imfondo>");
  }
  out.linha(kSangria, "<filas>" + c[9] + "</filas>");
  out.linha(kSangria, "<columnas>" + c[10] + "</columnas>");
  out.linha(kSangria, "<reixa>" + c[4] + "</reixa>");
  out.linha(12, c[8] == "1" ? "<forma>1</forma>" : "<forma>0</forma>");
}

// Type 17, pairs: the set card pictures, in slot order.
void parellas(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int k = 1; k <= 6; ++k)
    if (!c[z(k)].empty()) out.linha(kSangria, "<parellas>" + out.ref(c[z(k)]) + "</parellas>");
  corestempo(c, out);
}

// Type 39, second pairs game: pairs of sounds (field 26 "2") or of two pictures and a text.
// A pair is written when its first member is set.
void parellas2(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  const bool sons = c[26] == "2";
  out.linha(kSangria, sons ? "<modo>2</modo>" : "<modo>1</modo>");
  for (int k = 1; k <= 6; ++k) {
    if (c[z(k)].empty()) continue;
    if (sons)
      out.linha(kSangria,
                "<parellas son=\"" + out.ref(c[z(k + 6)]) + "\">" + out.ref(c[z(k)]) + "</parellas>");
    else
      out.linha(k == 1 ? 12 : kSangria, "<parellas imaxe=\"" + out.ref(c[z(k + 6)]) + "\" texto=\"" +
                                            c[z(18 + k)] + "\">" + out.ref(c[z(k)]) + "</parellas>");
  }
  corestempo(c, out);
}

constexpr std::array<RexistroTipo, 3> kTipos = {{
    {3, puzle},
    {17, parellas},
    {39, parellas2},
}};

}  // namespace

std::span<const RexistroTipo> puzles() { return kTipos; }

}  // namespace tormid::familias
