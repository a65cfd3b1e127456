// Book file lines of the text activities: multiple choice (1), word search (4), questions (10),
// secret word (19), spelling (43) and dictation (45).
#include <array>
#include <string>

#include "core/familias/familias.h"

namespace tormid::familias {
namespace {

// Type 1, multiple choice. The question goes into a CDATA section, so that whatever the
// author typed in it ("<", "&", "]]>") leaves the file readable.
void multiple(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (!p.camposw[1].empty()) out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  for (int i = 1; i <= 4; ++i)
    if (!c[z(1 + i)].empty())
      out.linha(kSangria, "<resp texto=\"" + c[z(5 + i)] + "\" valor=\"" + c[z(18 + i)] + "\">" +
                              c[z(1 + i)] + "</resp>");
}

// Type 4, word search: the clues are pictures (field 26 "2") or texts.
void sopa(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  const bool imaxes = c[26] == "2";
  out.linha(kSangria, imaxes ? "<modo>2</modo>" : "<modo>1</modo>");
  for (int i = 1; i <= 8; ++i) {
    if (c[z(i)].empty()) continue;
    const std::string &pista = c[z(17 + i)];
    out.linha(kSangria, "<sopa enun=\"" + (imaxes ? out.ref(pista) : pista) + "\">" + c[z(i)] + "</sopa>");
  }
  if (!c[9].empty()) out.linha(kSangria, "<enunciado>" + c[9] + "</enunciado>");
  if (!c[10].empty()) out.linha(kSangria, "<colorea>" + c[10] + "</colorea>");
  if (!c[11].empty()) out.linha(kSangria, "<cadro>" + c[11] + "</cadro>");
  if (!c[28].empty()) out.linha(kSangria, "<fondo>" + c[28] + "</fondo>");
}

// Type 10, questions: `modo` only when "Sen orde" was left unchecked.
void pregunta(const Paxina &e, const Paxina &, Escritura &out) {
  const auto &c = e.campos;
  if (c[26] == "1") out.linha(kSangria, "<modo>1</modo>");
  for (int i = 1; i <= 4; ++i)
    if (!c[z(i)].empty())
      out.linha(kSangria, "<pregunta res=\"" + c[z(4 + i)] + "\">" + c[z(i)] + "</pregunta>");
}

// Type 19, secret word: nothing at all without the word.
void segreda(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (c[2].empty()) return;
  out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  out.linha(kSangria, "<resp texto=\"" + c[6] + "\">" + c[2] + "</resp>");
  if (!c[26].empty()) out.linha(kSangria, "<modo>" + c[26] + "</modo>");
  if (!c[8].empty()) out.linha(kSangria, "<forma>" + c[8] + "</forma>");
}

// Type 43, spelling. The text goes into a CDATA section, like the question of type 1.
void ortografia(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (!p.camposw[1].empty()) out.linha(kSangria, "<texto>" + cdata(p.camposw[1]) + "</texto>");
  if (!c[1].empty()) out.linha(kSangria, "<completa post=\"" + c[19] + "\">" + c[1] + "</completa>");
}

// Type 45, dictation: the sound travels with the text, so no text means no sound either.
void dictado(const Paxina &e, const Paxina &p, Escritura &out) {
  const auto &c = e.campos;
  if (!c[8].empty()) out.linha(12, "<forma>" + c[8] + "</forma>");
  if (!c[26].empty()) out.linha(12, "<modo>" + c[26] + "</modo>");
  if (!p.camposw[1].empty())
    out.linha(kSangria, "<texto son=\"" + out.ref(c[9]) + "\">" + cdata(p.camposw[1]) + "</texto>");
}

constexpr std::array<RexistroTipo, 6> kTipos = {{
    {1, multiple},
    {4, sopa},
    {10, pregunta},
    {19, segreda},
    {43, ortografia},
    {45, dictado},
}};

}  // namespace

std::span<const RexistroTipo> preguntas() { return kTipos; }

}  // namespace tormid::familias
