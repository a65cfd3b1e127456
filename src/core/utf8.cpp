#include "core/utf8.h"

#include <cstdint>
#include <cstring>

namespace tormid {
namespace {

/// The length of the run of ASCII bytes that starts at `i`, read eight bytes at a time.
size_t ascii(std::string_view s, size_t i) {
  const size_t a = i;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t v;
    std::memcpy(&v, s.data() + i, 8);
    if (v & 0x8080808080808080ULL) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i - a;
}

/// The length of the valid UTF-8 sequence at `i`, or 0 when the byte there starts none.
size_t secuencia(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned c = b(i);
  if (c < 0x80) return 1;
  size_t n;
  unsigned min, v;
  if ((c & 0xE0) == 0xC0) {
    n = 2, min = 0x80, v = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, min = 0x800, v = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, min = 0x10000, v = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    v = (v << 6) | (b(i + k) & 0x3F);
  }
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

bool utf8valido(std::string_view texto) {
  for (size_t i = 0; i < texto.size();) {
    i += ascii(texto, i);
    if (i == texto.size()) break;
    const size_t n = secuencia(texto, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string repararutf8(std::string_view texto) {
  std::string out;
  out.reserve(texto.size());
  for (size_t i = 0; i < texto.size();) {
    const size_t n = secuencia(texto, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(texto.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace tormid
