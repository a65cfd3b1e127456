// Book file lines of the information pages: image and text (2), X-ray (5), text (29),
// template (38) and outline (42).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// ` nome="valor"` when the value is not empty.
void atributo(std::string &l, const char *nome, const std::string &valor) {
  if (!valor.empty()) l += std::string(" ") + nome + "=\"" + valor + "\"";
}

// The page's own colours (types 2, 29 and 38): background only with the own-background flag.
void cores(const Paxina &e, Escritura &out) {
  const auto &c = e.campos;
  if (!c[18].empty() && c[30] == "1") out.linha(kSangria, "<cfondo>" + c[18] + "</cfondo>");
  if (!c[19].empty()) out.linha(kSangria, "<ctexto>" + c[19] + "</ctexto>");
}

// Type 2, image and text: nothing at all when the text is empty.
void imaxetexto(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (p.camposw[1].empty()) return;
  std::string l = "<texto";
  atributo(l, "posx", c[8]);
  atributo(l, "posy", c[9]);
  // Each size attribute is guarded by the other size field, as the player's files always were.
  if (!c[10].empty()) l += " ancho=\"" + c[11] + "\"";
  if (!c[11].empty()) l += " largo=\"" + c[10] + "\"";
  out.linha(kSangria, l + ">" + cdata(p.camposw[1]) + "</texto>");
  cores(e, out);
  if (c[21] == "1") out.linha(kSangria, "<chtml>1</chtml>");
}

// Type 5, X-ray.
void raios(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (!p.camposw[1].empty()) out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  if (!c[6].empty()) {
    std::string l = "<imfondo ";
    atributo(l, "posx", c[8]);
    atributo(l, "posy", c[9]);
    out.linha(kSangria, l + ">" + out.ref(c[6]) + "</imfondo>");
  }
  if (!c[29].empty()) out.linha(kSangria, "<ctapa>" + c[29] + "</ctapa>");
  if (!c[2].empty()) out.linha(kSangria, "<resp>" + c[2] + "</resp>");
  if (!c[4].empty()) out.linha(kSangria, "<rdim>" + c[4] + "</rdim>");
}

// Type 29, text: `modo` and `forma` are always written.
void textos(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (!p.camposw[1].empty()) out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  cores(e, out);
  out.linha(kSangria, "<modo>" + c[26] + "</modo>");
  out.linha(kSangria, "<forma>" + c[8] + "</forma>");
}

// Type 38, template.
void plantilla(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  out.linha(kSangria, "<forma>" + c[8] + "</forma>");
  if (!p.camposw[1].empty()) out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  if (!c[2].empty()) out.linha(kSangria, "<resp>" + c[2] + "</resp>");
  cores(e, out);
  if (!c[3].empty()) out.linha(kSangria, "<boton texto=\"" + c[20] + "\">" + c[3] + "</boton>");
}

// Type 42, outline: the lines of the text travel separated by "|".
void esquema(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  const std::string &w = p.camposw[1];
  if (!c[8].empty()) out.linha(12, "<forma>" + c[8] + "</forma>");
  if (w.find("[o]") != std::string::npos) out.linha(12, "<modo>1</modo>");
  if (!w.empty()) {
    std::string t = w;
    for (char &ch : t)
      if (ch == '\n') ch = '|';
    out.linha(kSangria, "<texto>" + cdata(t) + "</texto>");
  }
}

constexpr std::array<RexistroTipo, 5> kTipos = {{
    {2, imaxetexto},
    {5, raios},
    {29, textos},
    {38, plantilla},
    {42, esquema},
}};

}  // namespace

std::span<const RexistroTipo> informacion() { return kTipos; }

}  // namespace tormid::familias
