#pragma once
// Classification of resource files by the extension of their name.

#include <string>
#include <string_view>

namespace tormid {

/// Kinds of resource, also the numbers of the four resource lists (0: none).
enum TipoRecurso : int { kNingun = 0, kImaxe = 1, kSon = 2, kAnima = 3, kTexto = 4 };

/// The file masks of the four lists, separated by ";".
inline constexpr std::string_view kMascarasImaxe = "*.jpg;*.jpeg;*.gif;*.png";
inline constexpr std::string_view kMascarasSon = "*.mp3;*.acc;*.ogg";
inline constexpr std::string_view kMascarasAnima = "*.swf;*.flv;*.mp4;*.f4v;*.webm";
inline constexpr std::string_view kMascarasTexto = "*.txt;*.htm;*.html";

/// The masks text of list `tipo` (1 to 4); empty for any other number.
std::string_view mascaras(int tipo);

/// `tiporecurso`: the kind of a file by its extension (from the last "." of the last path
/// component, lower-cased). The extension is looked up as a plain substring of each masks text
/// in list order, so partial extensions such as ".jp" or ".f" match too. No extension, or a
/// bare ".", gives 0.
int tiporecurso(std::string_view nome);

}  // namespace tormid
