#pragma once
// The resources of a book whose files are missing, so that the author can mend them before
// publishing (the publish tab, `tormid-cli check --resources`).
#include <string>
#include <vector>

#include "core/libro.h"

namespace tormid {

struct RecursoFalta {
  int paxina = 0;    ///< the page that names it; 0 for the book's own (logo, sounds, attachments)
  std::string ruta;  ///< the path as the book holds it
};

/// The resources that publishing would collect whose file is not found: the book's own first,
/// then page by page in the order of their fields, each once per page. Web addresses and bare
/// words (no "/" and no ".") are not files and are not listed.
std::vector<RecursoFalta> recursosfaltan(const Libro &libro);

/// One line per missing resource in interface language `idioma`: "page N: file", or "book: file".
std::vector<std::string> linhasfaltan(const std::vector<RecursoFalta> &faltan, int idioma);

}  // namespace tormid
