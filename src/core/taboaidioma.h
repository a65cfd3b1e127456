#pragma once
// Reading one language's table of interface texts from its data file (src/core/idiomas/*.txt).
//
// The file is plain UTF-8, one row per line: the row's index, one blank, then its text between double
// quotes. The text is everything between the first and the last double quote of the line, taken
// whole: blanks at either end count and quotes inside need no escape. Blank lines and lines that begin
// with '#' are comments. Every index from 0 to 220 appears exactly once.
//
// A text may name other rows of the same table as {k}: such a row is composed when the table is
// filled, {k} standing for text k (so "{149}-2" reads "Enlaces-2" in Spanish). A composed row may
// only name rows that are not composed themselves.
//
// This reader runs twice: at build time, where the generator that embeds the tables stops the build
// on the first file with errors, and in the tests.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tormid::textosui {

constexpr int kFilasTaboa = 221;

struct ErroTaboa {
  int linha;  ///< 1-based line of the file the error is reported at
  std::string mensaxe;
};

struct TaboaLida {
  std::array<std::string, kFilasTaboa> textos;  ///< texts as written, references unresolved
  std::vector<ErroTaboa> erros;                 ///< empty when the file is well formed
};

/// Parses the contents of a data file. Every fault is reported: a malformed line, an index out of
/// range, an index given twice, an index missing, a text that is not UTF-8, a reference to a row out
/// of range or to a composed row.
TaboaLida lertaboaidioma(std::string_view contido);

/// The references {k} of a text, in order.
std::vector<int> referencias(std::string_view texto);

/// A text with each reference {k} replaced by textos[k].
std::string compon(std::string_view texto, const std::array<std::string, kFilasTaboa> &textos);

}  // namespace tormid::textosui
