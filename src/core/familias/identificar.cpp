// Book file lines of the identification and choice activities: identify images (11), identify
// sounds (22), choose (24) and identify images 2 (44).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// The items of types 22 and 44: the set pictures among the first `ultimo` slots, each with its
// name and its sound. A sound without its picture is left out.
void cousascomson(const std::array<std::string, kCampos> &c, int ultimo, Escritura &out) {
  for (int k = 1; k <= ultimo; ++k)
    if (!c[z(k)].empty())
      out.linha(kSangria, "<cousa nome=\"" + c[z(k + 5)] + "\" son=\"" + out.ref(c[z(k + 17)]) + "\">" +
                              out.ref(c[z(k)]) + "</cousa>");
}

// Type 11, identify images: the answering mode, always, then the set pictures with their names.
void idenimaxes(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  out.linha(kSangria, "<modo>" + c[26] + "</modo>");
  for (int k = 1; k <= 5; ++k)
    if (!c[z(k)].empty())
      out.linha(kSangria, "<cousa nome=\"" + c[z(k + 5)] + "\">" + out.ref(c[z(k)]) + "</cousa>");
}

// Type 22, identify sounds: the mode, always, then the five items.
void idensons(const Paxina &e, const Paxina &, Escritura &out) {
  out.linha(kSangria, "<modo>" + e.campos[26] + "</modo>");
  cousascomson(e.campos, 5, out);
}

// Type 24, choose: all six cards, also the empty ones, then the cards' colour when set.
void escoller(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int k = 1; k <= 6; ++k)
    out.linha(kSangria, "<etiqueta imaxe=\"" + out.ref(c[z(k + 18)]) + "\" texto=\"" + c[z(k + 6)] + "\">" +
                            c[z(k)] + "</etiqueta>");
  if (!c[18].empty()) out.linha(kSangria, "<cfondo>" + c[18] + "</cfondo>");
}

// Type 44, identify images 2: three items and no mode.
void idenimaxes2(const Paxina &e, const Paxina &, Escritura &out) { cousascomson(e.campos, 3, out); }

constexpr std::array<RexistroTipo, 4> kTipos = {{
    {11, idenimaxes},
    {22, idensons},
    {24, escoller},
    {44, idenimaxes2},
}};

}  // namespace

std::span<const RexistroTipo> identificar() { return kTipos; }

}  // namespace tormid::familias
