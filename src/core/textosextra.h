#pragma once
// Interface texts that the window needs beyond the 221 rows of the language tables (questions about
// unsaved work, reasons of failures, captions and tool tips of boxes that the tables leave
// unlabelled), each given in the twelve interface languages.

#include <string>
#include <string_view>

namespace tormid {

/// The text named `clave` in interface language n (0 to 11, in the order of the language list);
/// the English text for any other n, and "" for an unknown key.
std::string textoextra(std::string_view clave, int n);

/// True when a text named `clave` exists.
bool haitextoextra(std::string_view clave);

}  // namespace tormid
