// Book file lines of the arrangement and label activities: classify images (7), drag images
// (14), labels (20), move images (23), labels 2 (30), series (32) and order images (35).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

void elemento(Escritura &out, const std::string &nome, const std::string &valor) {
  out.linha(kSangria, "<" + nome + ">" + valor + "</" + nome + ">");
}

// Items placed on the page picture: field k with its left (k + 6) and top (k + 18). The item is
// a picture (written as a resource reference) or a label text (written as it stands).
void etiquetas(const Paxina &e, Escritura &out, bool recurso) {
  const auto &c = e.campos;
  for (int k = 1; k <= 6; ++k) {
    const std::string &v = c[z(k)];
    if (v.empty()) continue;
    out.linha(kSangria, "<etiqueta posx=\"" + c[z(k + 6)] + "\" posy=\"" + c[z(k + 18)] + "\">" +
                            (recurso ? out.ref(v) : v) + "</etiqueta>");
  }
}

// Type 7, classify images: the two box backgrounds with their opacities, the box names, the six
// pictures with their boxes, the background colour, the frames flag and the mode.
void clasifica(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  fondoscaixas(c, out);
  if (!c[1].empty()) elemento(out, "caixa1", c[1]);
  if (!c[2].empty()) elemento(out, "caixa2", c[2]);
  for (int k = 3; k <= 8; ++k)
    if (!c[z(k)].empty())
      out.linha(kSangria, "<mini caixa=\"" + c[z(k + 16)] + "\">" + out.ref(c[z(k)]) + "</mini>");
  if (!c[18].empty()) elemento(out, "cfondo", c[18]);
  // An empty frames flag or mode means the same as "0" (the editor shows both boxes that way),
  // and a page read back from a file without the line keeps its field empty: writing it again
  // must not add a line that was not there.
  if (c[11] != "0" && !c[11].empty()) elemento(out, "cadro", c[11]);
  if (c[26] != "0" && !c[26].empty()) elemento(out, "modo", c[26]);
}

// Type 14, drag images: each dragged picture with the fixed picture it goes onto, its text and
// its sound; a pair without a dragged picture is left out.
void arrastra(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int k = 1; k <= 3; ++k)
    if (!c[z(k)].empty())
      out.linha(kSangria, "<peza imaxe=\"" + out.ref(c[z(k + 3)]) + "\" texto=\"" + c[z(k + 6)] +
                              "\" son=\"" + out.ref(c[z(k + 9)]) + "\">" + out.ref(c[z(k)]) + "</peza>");
  if (!c[18].empty()) elemento(out, "cfondo", c[18]);
}

// Type 20, labels: the mode and the six label texts at their markers.
void etiquetas1(const Paxina &e, const Paxina &, Escritura &out) {
  elemento(out, "modo", e.campos[26]);
  etiquetas(e, out, false);
}

// Type 23, move images: the mode when one is chosen, then the six pictures at their places.
void moveimaxes(const Paxina &e, const Paxina &, Escritura &out) {
  const std::string &modo = e.campos[26];
  if (modo == "1" || modo == "2" || modo == "3") elemento(out, "modo", modo);
  etiquetas(e, out, true);
}

// Type 30, labels 2: the mode, the size value and the six labels at their panels. The picture
// and its place go into the page's picture line.
void etiquetas2(const Paxina &e, const Paxina &, Escritura &out) {
  elemento(out, "modo", e.campos[26]);
  if (!e.campos[18].empty()) elemento(out, "valor", e.campos[18]);
  etiquetas(e, out, false);
}

// Type 32, series: the mode, always, then the four pictures.
void series(const Paxina &e, const Paxina &, Escritura &out) {
  elemento(out, "modo", e.campos[26]);
  for (int k = 1; k <= 4; ++k)
    if (!e.campos[z(k)].empty()) elemento(out, "etiqueta", out.ref(e.campos[z(k)]));
}

// Type 35, order images: the free mode flag, then the five pictures in their right order.
void ordena(const Paxina &e, const Paxina &, Escritura &out) {
  if (!e.campos[8].empty()) elemento(out, "forma", e.campos[8]);
  for (int k = 1; k <= 5; ++k)
    if (!e.campos[z(k)].empty()) elemento(out, "completa", out.ref(e.campos[z(k)]));
}

constexpr std::array<RexistroTipo, 7> kTipos = {{
    {7, clasifica},
    {14, arrastra},
    {20, etiquetas1},
    {23, moveimaxes},
    {30, etiquetas2},
    {32, series},
    {35, ordena},
}};

}  // namespace

std::span<const RexistroTipo> arranxos() { return kTipos; }

}  // namespace tormid::familias
