// Book file lines of the number pages: clock (25), operations (26), operations 2 (33),
// fractions (40) and fractions 2 (41).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// The clock and the operations stand two spaces deeper than the fractions.
constexpr int kSangriaFraccions = 12;

using Campos = std::array<std::string, kCampos>;

// The mode and the kind of task of every type: the mode line even when it is empty.
void modoeforma(const Campos &c, int sangria, Escritura &out) {
  out.linha(sangria, "<modo>" + c[26] + "</modo>");
  if (!c[8].empty()) out.linha(sangria, "<forma>" + c[8] + "</forma>");
}

// The operands from field `desde` to `ata` that are not empty; the reader puts them back one
// after another from field 2, so an empty operand moves the later ones up.
void numeros(const Campos &c, int desde, int ata, int sangria, Escritura &out) {
  for (int j = desde; j <= ata; ++j)
    if (!c[z(j)].empty()) out.linha(sangria, "<numero>" + c[z(j)] + "</numero>");
}

// Type 25, clock: the mode, the face, the page text and the time with its words.
void reloxo(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  modoeforma(c, kSangria, out);
  if (!p.camposw[1].empty()) out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  if (!c[3].empty()) out.linha(kSangria, "<reloxo hora=\"" + c[3] + "\">" + c[2] + "</reloxo>");
}

// Type 26, operations: up to four operands (only addition uses the last two).
void opera(const Paxina &e, const Paxina &, Escritura &out) {
  modoeforma(e.campos, kSangria, out);
  numeros(e.campos, 2, 5, kSangria, out);
}

// Type 33, operations 2: the digits of the two numbers the player makes up.
void operaalea(const Paxina &e, const Paxina &, Escritura &out) {
  modoeforma(e.campos, kSangria, out);
  numeros(e.campos, 2, 3, kSangria, out);
}

// Type 40, fractions: a/b op c/d = e/f.
void fraccion(const Paxina &e, const Paxina &, Escritura &out) {
  modoeforma(e.campos, kSangriaFraccions, out);
  numeros(e.campos, 2, 7, kSangriaFraccions, out);
}

// Type 41, fractions 2: the same-denominator option and the digits of numerators and
// denominators.
void aleafrac(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  modoeforma(c, kSangriaFraccions, out);
  if (c[18] == "1") out.linha(kSangriaFraccions, "<valor>1</valor>");
  numeros(c, 2, 3, kSangriaFraccions, out);
}

constexpr std::array<RexistroTipo, 5> kTipos = {{
    {25, reloxo},
    {26, opera},
    {33, operaalea},
    {40, fraccion},
    {41, aleafrac},
}};

}  // namespace

std::span<const RexistroTipo> contas() { return kTipos; }

}  // namespace tormid::familias
