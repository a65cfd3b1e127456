/*
 * Keeps formatted text as a flat vector of characters, each holding its UTF-8 bytes and format,
 * alongside one start index and one alignment per line. The two line vectors always have equal
 * length and at least one entry. Appending splits text into characters and opens a new line after
 * each "\n". `lineade`, `linea` and `tramos` locate lines through the start indices, and `aplicar`
 * edits formats in place.
 */
#include "core/textoformato.h"

#include <algorithm>
#include <utility>

namespace tormid {

std::vector<std::string_view> caracteresutf8(std::string_view s) {
  std::vector<std::string_view> r;
  r.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    // Bytes 0x80–0xC1 and 0xF5–0xFF never start a sequence, so they stay one-byte characters.
    if (c >= 0xC2 && c <= 0xDF)
      n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
      n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
      n = 4;
    if (n > 1) {
      bool bo = i + n <= s.size();
      // All continuation bytes must exist and have the form 10xxxxxx.
      for (std::size_t j = 1; bo && j < n; ++j) bo = (static_cast<unsigned char>(s[i + j]) & 0xC0) == 0x80;
      if (bo) {
        // Reject overlong forms, surrogates and code points above U+10FFFF.
        const auto c1 = static_cast<unsigned char>(s[i + 1]);
        // Only the second byte can mark these cases. For example "\xE0\x80\x80" is an overlong
        // form and becomes three one-byte characters.
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) ||
            (c == 0xF4 && c1 >= 0x90))
          bo = false;
      }
      // On failure only the lead byte is taken; each following byte gets its own turn.
      if (!bo) n = 1;
    }
    r.push_back(s.substr(i, n));
    i += n;
  }
  return r;
}

// `baleirar` sets up the single empty line the other methods rely on.
TextoFormato::TextoFormato(FormatoCaracter base) : base_(std::move(base)) { baleirar(); }

void TextoFormato::baleirar() {
  car_.clear();
  inicios_.assign(1, 0);
  alin_.assign(1, Alineacion::esquerda);
}

void TextoFormato::engadir(std::string_view texto) { engadir(texto, base_); }

void TextoFormato::engadir(std::string_view texto, const FormatoCaracter &f) {
  for (std::string_view c : caracteresutf8(texto)) {
    car_.push_back(Caracter{std::string(c), f});
    if (c == "\n") {
      // The new line starts at the index just after the "\n" pushed above.
      inicios_.push_back(car_.size());
      alin_.push_back(Alineacion::esquerda);
    }
  }
}

std::string TextoFormato::texto() const {
  std::string r;
  for (const Caracter &c : car_) r += c.c;
  return r;
}

std::size_t TextoFormato::finlinea(std::size_t n) const {
  return n + 1 < inicios_.size() ? inicios_[n + 1] - 1 : car_.size();
}

std::string TextoFormato::linea(std::size_t n) const {
  std::string r;
  for (std::size_t k = inicios_[n]; k < finlinea(n); ++k) r += car_[k].c;
  return r;
}

std::size_t TextoFormato::lineade(std::size_t k) const {
  // The last line whose first character is at or before k.
  auto it = std::upper_bound(inicios_.begin(), inicios_.end(), k);
  // Since the first start is always 0, `upper_bound` never returns `begin` and the subtraction
  // cannot wrap.
  return static_cast<std::size_t>(it - inicios_.begin()) - 1;
}

FormatoCaracter TextoFormato::formato(std::size_t k) const {
  if (car_.empty()) return base_;
  // Indices past the end clamp to the last character.
  return car_[std::min(k, car_.size() - 1)].f;
}

TTextAttr TextoFormato::atributos(std::size_t k) const {
  TTextAttr a;
  static_cast<FormatoCaracter &>(a) = formato(k);
  a.alignment = alin_[lineade(car_.empty() ? 0 : std::min(k, car_.size() - 1))];
  a.explicitos = atributo::todos;
  return a;
}

void TextoFormato::aplicar(const TTextAttr &a, std::size_t inicio, std::size_t lonx) {
  if (inicio >= car_.size()) return;
  // Clips the range without computing inicio + lonx first. With 5 characters, inicio 3 and lonx
  // 10, fin is 5.
  const std::size_t fin = inicio + std::min(lonx, car_.size() - inicio);
  if (fin == inicio) return;
  const unsigned e = a.explicitos;
  for (std::size_t k = inicio; k < fin; ++k) {
    FormatoCaracter &f = car_[k].f;
    if (e & atributo::face) f.face = a.face;
    if (e & atributo::size) f.size = a.size;
    if (e & atributo::color) f.color = a.color;
    if (e & atributo::bold) f.bold = a.bold;
    if (e & atributo::italic) f.italic = a.italic;
    if (e & atributo::underline) f.underline = a.underline;
  }
  if (e & atributo::alignment)
    for (std::size_t n = lineade(inicio); n <= lineade(fin - 1); ++n) alin_[n] = a.alignment;
}

std::vector<TextoFormato::Tramo> TextoFormato::tramos(std::size_t n) const {
  std::vector<Tramo> r;
  for (std::size_t k = inicios_[n]; k < finlinea(n); ++k) {
    // Consecutive characters join the current run while their format is equal. Line breaks are
    // excluded because the loop stops at `finlinea`.
    if (r.empty() || !(r.back().formato == car_[k].f))
      r.push_back(Tramo{car_[k].c, car_[k].f});
    else
      r.back().texto += car_[k].c;
  }
  return r;
}

}  // namespace tormid
