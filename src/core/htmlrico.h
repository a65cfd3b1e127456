#pragma once
// Player HTML: the small subset of HTML in which the formatted texts of a page are stored,
// and its conversions to and from formatted text (textoformato.h) and plain text.
//
// Tags written:  <p align="left|center|right"> </p>
//                <font face="F" size="S" color="#RRGGBB"> </font>   (S in points)
//                <b> <i> <u> and their closings, <br>
//                <font size="12"> ... </font>                       (plain text wrapper)
//                <a href="ADDRESS"  >text</a>                       (two spaces before >)
//                <img src="FILE"   >                                (three spaces before >)
//
// All strings are 8-bit strings holding UTF-8 text.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/textoformato.h"

namespace tormid {

/// A text that should hold a number or a colour does not.
class EConversion : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The player HTML of the whole formatted text. A final line break is left out; "<" and ">"
/// typed in the text are written as "&lt;" and "&gt;" so that they read back as text.
std::string ricoahtml(const TextoFormato &t);

/// Replaces the whole content of `t` with the text and formatting of `html`. Text before the
/// first tag keeps t's base format; after a tag only the attributes set so far are applied.
/// Throws EConversion at a font size that is not a whole number or a colour that is not "#"
/// and six hexadecimal digits; the text read before that tag stays in `t`, formatted.
void htmlarico(std::string_view html, TextoFormato &t);

/// Link and image markers of the visual editor: "[[" `<a href="`, "]]" `</a>`,
/// "][" `"  >`, "{{" `<img src="`, "}}" `"   >`.
std::string marcasahtml(std::string_view texto);
std::string htmlamarcas(std::string_view html);

/// Plain text to player HTML: wrapped in `<font size="12">` unless it holds "size"
/// anywhere; every line feed becomes `<br>`.
std::string textoahtml(std::string_view texto);
/// Every `<br>` becomes a line feed.
std::string brasaltos(std::string_view html);

/// Colour text: six upper-case hexadecimal digits RRGGBB.
std::string corahex(Cor c);
/// Reads a colour text: one leading "#" is dropped, the rest is a hexadecimal number (1 to 8
/// digits, any case) whose lowest 24 bits are red, green, blue. Throws EConversion otherwise.
Cor hexacor(std::string_view texto);

/// The segments of `texto` between occurrences of `sep` (an empty text gives one empty
/// segment; "a,,b" gives "a", "", "b").
std::vector<std::string> dividetexto(char sep, std::string_view texto);

/// The font families offered by the visual editor.
struct ListaFontes {
  std::vector<std::string> fontes;
  bool ok = true;    ///< false when the font lister could not be run: `fontes` is a default list
  std::string erro;  ///< why it could not be run, when !ok
};
/// Runs `orde` (normally "fc-list", without arguments) and lists the family of every line of
/// its output, plus "Sans" at the end. When the program cannot be run, returns a short list
/// of common families with ok = false.
ListaFontes listafontes(const std::string &orde = "fc-list");
/// The families of an output of fc-list: for each line, the part before the first ":", then
/// before the first ","; the first "\" deleted. A leading font file path ("/path/file.ttf: ")
/// is skipped first. "Sans" is added at the end. Duplicates and order are kept.
std::vector<std::string> fontesdesaida(std::string_view saida);

}  // namespace tormid
