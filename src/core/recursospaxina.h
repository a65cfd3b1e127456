#pragma once
// Which fields of a page and which book properties name resource files, for publishing.

#include <string>
#include <vector>

#include "core/libro.h"

namespace tormid {

/// The fields of page `p` (beyond the page picture 14 and the page sound 36, which every page
/// has) that hold resource paths, by the page's type and its own settings.
std::vector<int> camposrecurso(const Paxina &p);

/// The fields of a page that publishing collects, in collection order: 14, 36, then the fields of
/// its type (`camposrecurso`). Empty for a page whose type field is empty.
std::vector<int> campospublicar(const Paxina &p);

/// The resource paths named by the book properties, in collection order: logo, background
/// picture, bar picture, the two skins, the help file (only when the help box is not empty),
/// the correct- and wrong-answer sounds, the background music and the attachments.
/// Empty values are included; the caller skips them.
std::vector<std::string> recursoslibro(const Propiedades &p);

}  // namespace tormid
