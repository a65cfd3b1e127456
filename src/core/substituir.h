#pragma once
// Replace-all on text, shared by the writer, the HTML conversions and publishing.

#include <string>
#include <string_view>

namespace tormid {

/// Replaces every occurrence of `de` in `s` by `a`, left to right; a replacement is not
/// scanned again. An empty `de` changes nothing.
void substituirtodo(std::string &s, std::string_view de, std::string_view a);

}  // namespace tormid
