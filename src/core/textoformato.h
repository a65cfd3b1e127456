#pragma once
// Formatted text as the visual text editor holds it, without any widget: characters with
// their face, size, colour and style, lines with their paragraph alignment.
//
// The conversions to and from player HTML (htmlrico.h) work on this model. The editor window
// keeps its text in a toolkit document; a small adapter copies between the two:
//
//   document -> model:  TextoFormato t(editor's default format);   // Verdana 14 in the editor
//                       for each paragraph p (0, 1, ...):
//                         if p > 0: t.engadir("\n", format of the break that ends p - 1);
//                         for each run of characters with one format: t.engadir(text, format);
//                         t.poneralineacion(p, alignment of p);
//   model -> document:  for each line n < t.numlineas():
//                         if n > 0: new paragraph (its break in t.formatosalto(n - 1));
//                         for each run in t.tramos(n): insert run.texto with run.formato;
//                         set the paragraph's alignment to t.alineacion(n);
//
// The default format matters when loading player HTML: text before the first tag, and every
// attribute no tag has set yet, keep it (see `htmlarico`).
//
// Indices are character indices (Unicode code points, not bytes and not UTF-16 units: a
// character outside the basic plane counts one here), 0-based, over the whole text, where
// each line break counts as one character (the "\n" that ends its line).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tormid {

/// An RGB colour. Stored as text in the book (see `corahex` and `hexacor`).
struct Cor {
  std::uint8_t r = 0, g = 0, b = 0;

  /// The colour as 0xRRGGBB.
  constexpr std::uint32_t rgb() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }
  /// The colour of 0xRRGGBB; bits above the lowest 24 are ignored.
  static constexpr Cor dergb(std::uint32_t v) {
    return Cor{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
               static_cast<std::uint8_t>(v)};
  }
  bool operator==(const Cor &) const = default;
};

/// Paragraph alignment.
enum class Alineacion { esquerda, centro, dereita };

/// Character format: everything but the paragraph alignment. The defaults are those the
/// conversions start from: Arial, 12 points, black, no style.
struct FormatoCaracter {
  std::string face = "Arial";  ///< font family name
  std::int32_t size = 12;      ///< size in points
  Cor color{};                 ///< text colour
  bool bold = false, italic = false, underline = false;
  bool operator==(const FormatoCaracter &) const = default;
};

/// Bits of `TTextAttr::explicitos`: which attributes have been set explicitly.
namespace atributo {
constexpr unsigned face = 1u << 0;
constexpr unsigned size = 1u << 1;
constexpr unsigned color = 1u << 2;
constexpr unsigned bold = 1u << 3;
constexpr unsigned italic = 1u << 4;
constexpr unsigned underline = 1u << 5;
constexpr unsigned alignment = 1u << 6;
constexpr unsigned todos = (1u << 7) - 1;
}  // namespace atributo

/// The attribute set of a character: its format, the alignment of its paragraph, and which of
/// them have been set explicitly. Applying a TTextAttr changes only the explicit attributes.
struct TTextAttr : FormatoCaracter {
  Alineacion alignment = Alineacion::esquerda;
  unsigned explicitos = 0;  ///< bits of `atributo`
  bool operator==(const TTextAttr &) const = default;
};

/// The formatted text: a sequence of characters, each with its format, split into lines by
/// "\n" characters; every line has an alignment. There is always at least one line.
class TextoFormato {
 public:
  /// `base` is the format of text added without a format of its own (the editor's default).
  explicit TextoFormato(FormatoCaracter base = {});

  const FormatoCaracter &base() const { return base_; }

  /// Empties the text: one empty line, aligned left.
  void baleirar();

  /// Appends UTF-8 text at the end, in the base format or in `f`. Each "\n" ends the current
  /// line and starts a new one (left-aligned). Bytes that are not valid UTF-8 are kept, one
  /// character each.
  void engadir(std::string_view texto);
  void engadir(std::string_view texto, const FormatoCaracter &f);

  /// Number of characters, each line break counting one.
  std::size_t lonxitude() const { return car_.size(); }
  bool baleiro() const { return car_.empty(); }
  /// The whole plain text, lines separated by "\n".
  std::string texto() const;
  /// The UTF-8 bytes of character k ("\n" for a line break). k must be below lonxitude().
  const std::string &caracter(std::size_t k) const { return car_[k].c; }

  std::size_t numlineas() const { return inicios_.size(); }
  /// Text of line n without its line break.
  std::string linea(std::size_t n) const;
  /// The line that holds character k (a line break belongs to the line it ends).
  std::size_t lineade(std::size_t k) const;
  Alineacion alineacion(std::size_t n) const { return alin_[n]; }
  void poneralineacion(std::size_t n, Alineacion a) { alin_[n] = a; }

  /// Attributes of character k (all marked explicit). Past the end: those of the last
  /// character, or the base format when the text is empty.
  TTextAttr atributos(std::size_t k) const;
  /// Format of character k (same rule past the end as `atributos`).
  FormatoCaracter formato(std::size_t k) const;

  /// Applies the explicit attributes of `a` to the characters [inicio, inicio + lonx). An
  /// explicit alignment goes to every line that holds one of those characters. The range is
  /// clipped to the text; an empty range changes nothing.
  void aplicar(const TTextAttr &a, std::size_t inicio, std::size_t lonx);

  /// A run of consecutive characters of one line with the same format.
  struct Tramo {
    std::string texto;
    FormatoCaracter formato;
    bool operator==(const Tramo &) const = default;
  };
  /// The runs of line n, without its line break.
  std::vector<Tramo> tramos(std::size_t n) const;
  /// Format of the line break that ends line n (n below numlineas() - 1).
  const FormatoCaracter &formatosalto(std::size_t n) const { return car_[inicios_[n + 1] - 1].f; }

 private:
  struct Caracter {
    std::string c;  ///< the character's UTF-8 bytes
    FormatoCaracter f;
  };
  std::size_t finlinea(std::size_t n) const;  ///< index past the last non-break character

  FormatoCaracter base_;
  std::vector<Caracter> car_;
  std::vector<std::size_t> inicios_;  ///< index of the first character of each line
  std::vector<Alineacion> alin_;
};

/// Splits UTF-8 text into characters: a lead byte with its continuation bytes; any byte that
/// does not start a well-formed sequence is a character of its own.
std::vector<std::string_view> caracteresutf8(std::string_view s);

}  // namespace tormid
