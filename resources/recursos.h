#pragma once
#include <string_view>

/// The bytes of a resource carried inside the program ("zukswf", "zukplayer0"…"zukplayer11" for the
/// web player of each player language,
/// "zukscorm", "zukxml"); empty when no resource has that name.
std::string_view tormid_recurso(const char *nome);
