#pragma once
// UTF-8 checks and repairs for texts that come from files of unknown origin.

#include <string>
#include <string_view>

namespace tormid {

/// Whether `texto` is valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool utf8valido(std::string_view texto);
/// `texto` with every byte that does not belong to a valid UTF-8 sequence replaced by U+FFFD.
std::string repararutf8(std::string_view texto);
/// A text for XML element content or an attribute value: UTF-8 repaired, the control characters
/// that XML cannot hold removed (tab, line feed and carriage return stay), then escaped.
std::string textoxml(std::string_view texto);

}  // namespace tormid
