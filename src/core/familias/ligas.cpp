// Book file lines of the link, menu, external activity and gallery pages: links (9), image
// gallery (12), menu (15), external activity (16), sound gallery (21) and links-2 (28).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

bool comezahttp(const std::string &s) { return s.compare(0, 4, "http") == 0; }

// Type 9, links: the button picture, the page text and up to three links, each with the
// position of its button and its target.
void ligas(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (!c[8].empty()) out.linha(kSangria, "<forma>" + out.ref(c[8]) + "</forma>");
  if (!p.camposw[1].empty()) out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  for (int i = 2; i <= 4; ++i)
    if (!c[z(i)].empty())
      out.linha(kSangria, "<liga posx=\"" + c[z(i + 7)] + "\" posy=\"" + c[z(i + 17)] + "\" ir=\"" +
                              c[z(i + 3)] + "\">" + c[z(i)] + "</liga>");
}

// Type 12, image gallery: each item with a small picture, its large picture, sound and caption.
void galeriaimaxes(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  out.linha(kSangria, "<modo>1</modo>");
  if (c[29] == "0") out.linha(kSangria, "<ctapa>0</ctapa>");
  for (int k = 1; k <= 6; ++k)
    if (!c[z(k)].empty())
      out.linha(kSangria, "<galeria grande=\"" + out.ref(c[z(6 + k)]) + "\" son=\"" + out.ref(c[z(12 + k)]) +
                              "\" texto=\"" + c[z(18 + k)] + "\">" + out.ref(c[z(k)]) + "</galeria>");
}

// Type 15, menu: the button colours and the options that have both a name and a text.
void menu(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (!c[18].empty()) out.linha(kSangria, "<cfondo>" + c[18] + "</cfondo>");
  if (!c[19].empty()) out.linha(kSangria, "<ctexto>" + c[19] + "</ctexto>");
  for (int k = 1; k <= 6; ++k) {
    const std::string &texto = p.camposw[z(k)];
    if (c[z(6 + k)].empty() || texto.empty()) continue;
    std::string l = "<menu boton=\"" + c[z(6 + k)] + "\"";
    if (!c[z(21 + k)].empty()) l += " imaxe=\"" + out.ref(c[z(21 + k)]) + "\"";
    out.linha(kSangria, l + ">" + cdata(texto) + "</menu>");
  }
  if (c[21] == "1") out.linha(kSangria, "<chtml>1</chtml>");
}

// Type 16, external activity: nothing at all without the activity. A web address is written
// as typed; a file by its resource reference.
void externa(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (c[1].empty()) return;
  std::string l = "<externa";
  if (!c[18].empty()) l += " dimx=\"" + c[18] + "\"";
  if (!c[6].empty()) l += " dimy=\"" + c[6] + "\"";
  if (!c[33].empty()) l += " alt=\"" + c[33] + "\"";
  l += ">" + (comezahttp(p.campos[1]) ? c[1] : out.ref(c[1])) + "</externa>";
  out.linha(kSangria, l);
  if (!c[2].empty()) out.linha(kSangria, "<estado>" + c[2] + "</estado>");
  if (!c[3].empty()) out.linha(kSangria, "<intentos>" + c[3] + "</intentos>");
}

// Type 21, sound gallery: its mode line starts at the beginning of the line.
void galeriasons(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  out.linha(0, "<modo>2</modo>");
  if (c[29] == "0") out.linha(kSangria, "<ctapa>0</ctapa>");
  for (int k = 1; k <= 6; ++k)
    if (!c[z(k)].empty())
      out.linha(kSangria, "<galeria son=\"" + out.ref(c[z(12 + k)]) + "\" texto=\"" + c[z(18 + k)] + "\">" +
                              out.ref(c[z(k)]) + "</galeria>");
}

// Type 28, links-2: ten buttons, each a target with its text.
void ligas2(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int i = 3; i <= 12; ++i)
    if (!c[z(i)].empty())
      out.linha(kSangria, "<boton texto=\"" + c[z(i + 17)] + "\">" + c[z(i)] + "</boton>");
}

constexpr std::array<RexistroTipo, 6> kTipos = {{
    {9, ligas},
    {12, galeriaimaxes},
    {15, menu},
    {16, externa},
    {21, galeriasons},
    {28, ligas2},
}};

}  // namespace

std::span<const RexistroTipo> ligas() { return kTipos; }

}  // namespace tormid::familias
