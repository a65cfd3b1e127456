// Book file lines of the sentence, gap filling and ordering activities: sentences (8), gap
// filling (18), ordering (34), sentences with images (48) and letters (50).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// Type 8, sentences: three sentences, each with its visible text and its sound. A sentence
// left empty takes its text and sound with it.
void frasesson(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int i = 1; i <= 3; ++i)
    if (!c[z(i)].empty())
      out.linha(kSangria, "<frase texto=\"" + c[z(3 + i)] + "\" son=\"" + out.ref(c[z(6 + i)]) + "\">" +
                              c[z(i)] + "</frase>");
}

// Type 18, gap filling: the mode always, then each word with the texts around its gap.
void rellena(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  out.linha(kSangria, "<modo>" + c[26] + "</modo>");
  for (int i = 1; i <= 6; ++i)
    if (!c[z(i)].empty())
      out.linha(kSangria, "<completa ant=\"" + c[z(6 + i)] + "\" post=\"" + c[z(18 + i)] + "\">" + c[z(i)] +
                              "</completa>");
}

// Type 34, ordering: free order, the way of answering and the text.
void ordea(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  if (!c[8].empty()) out.linha(kSangria, "<forma>" + c[8] + "</forma>");
  if (!c[26].empty()) out.linha(kSangria, "<modo>" + c[26] + "</modo>");
  if (!c[1].empty()) out.linha(kSangria, "<completa>" + c[1] + "</completa>");
}

// Type 48, sentences with images: five sentences with a picture and a sound each, then the
// writing mode when it is on.
void frases2(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int i = 1; i <= 5; ++i)
    if (!c[z(i)].empty())
      out.linha(kSangria, "<frase imaxe=\"" + out.ref(c[z(18 + i)]) + "\"  son=\"" + out.ref(c[z(6 + i)]) +
                              "\">" + c[z(i)] + "</frase>");
  if (c[26] == "1") out.linha(kSangria, "<modo>1</modo>");
}

// Type 50, letters: three words with a picture and a sound each.
void letras(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  for (int i = 1; i <= 3; ++i)
    if (!c[z(i)].empty())
      out.linha(kSangria, "<peza imaxe=\"" + out.ref(c[z(3 + i)]) + "\"  son=\"" + out.ref(c[z(9 + i)]) +
                              "\">" + c[z(i)] + "</peza>");
}

constexpr std::array<RexistroTipo, 5> kTipos = {{
    {8, frasesson},
    {18, rellena},
    {34, ordea},
    {48, frases2},
    {50, letras},
}};

}  // namespace

std::span<const RexistroTipo> frases() { return kTipos; }

}  // namespace tormid::familias
