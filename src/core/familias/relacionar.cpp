// Book file lines of the matching and classifying activities: classifying into two boxes (6),
// dragging texts (13), relating three columns (46) and classifying into named boxes (47).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// The words to classify (fields desde..ata), each with the box it goes into (field 16 + i).
void nomes(const std::array<std::string, kCampos> &c, int desde, int ata, Escritura &out) {
  for (int i = desde; i <= ata; ++i)
    if (!c[z(i)].empty()) out.linha(kSangria, "<nome caixa=\"" + c[z(16 + i)] + "\">" + c[z(i)] + "</nome>");
}

// Type 6, classifying into two boxes: each box's background picture with its opacity, the six
// texts, the box names and, unless "Ver destino" is checked ("0" or nothing), the mode.
void clasifica(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  fondoscaixas(c, out);
  nomes(c, 3, 8, out);
  if (!c[1].empty()) out.linha(kSangria, "<caixa1>" + c[1] + "</caixa1>");
  if (!c[2].empty()) out.linha(kSangria, "<caixa2>" + c[2] + "</caixa2>");
  // An empty field means the same as "0": a page read back from a file without the line keeps
  // its field empty, and writing it again must not add a line that was not there.
  if (c[26] != "0" && !c[26].empty()) out.linha(kSangria, "<modo>" + c[26] + "</modo>");
}

// Type 13, dragging texts: each dragged text with the fixed text it belongs to.
void arrastra(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int i = 1; i <= 5; ++i)
    if (!c[z(i)].empty()) out.linha(kSangria, "<unir texto=\"" + c[z(5 + i)] + "\">" + c[z(i)] + "</unir>");
}

// Type 46, relating three columns. A row with only its second column still reaches the file,
// its first column written as "-".
void relaciona(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int i = 1; i <= 6; ++i) {
    std::string primeira = c[z(i)];
    if (primeira.empty() && !c[z(6 + i)].empty()) primeira = "-";
    if (primeira.empty()) continue;
    out.linha(kSangria, "<etiqueta texto=\"" + c[z(6 + i)] + "\"  posy=\"" + c[z(18 + i)] + "\">" + primeira +
                            "</etiqueta>");
  }
}

// Type 47, classifying into named boxes: the box names joined with "," in field 1, then the words.
void clasifica2(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  if (!c[1].empty()) out.linha(kSangria, "<caixa1>" + c[1] + "</caixa1>");
  nomes(c, 3, 9, out);
}

constexpr std::array<RexistroTipo, 4> kTipos = {{
    {6, clasifica},
    {13, arrastra},
    {46, relaciona},
    {47, clasifica2},
}};

}  // namespace

std::span<const RexistroTipo> relacionar() { return kTipos; }

void fondoscaixas(const std::array<std::string, kCampos> &c, Escritura &out) {
  for (int k = 1; k <= 2; ++k) {
    const std::string fondo = "fondocaixa" + std::to_string(k);
    const std::string &imaxe = c[z(8 + k)], &trans = c[z(26 + k)];
    if (imaxe.empty()) continue;
    out.linha(kSangria, "<" + fondo + (trans.empty() ? "" : " trans=\"" + trans + "\"") + ">" +
                            out.ref(imaxe) + "</" + fondo + ">");
  }
}

}  // namespace tormid::familias
