#pragma once
// Importing a range of pages of another book file after the current page.

#include <string>

#include "core/fallos.h"
#include "core/libro.h"

namespace tormid {

/// What counting the pages of a file to import gave (`paraengadir`).
struct ContaEngadir {
  bool ok = false;
  int paxinas = 0;      ///< children of the page section: what `engadeata` shows
  std::string mensaxe;  ///< the reader's own message, naming the file, when !ok
  Fallo fallo;          ///< why, for the author, when !ok
};

/// `paraengadir`: parses the file (no encoding conversion) and counts the children of the
/// second child of its root element. On success the import tab shows "1" and the count.
ContaEngadir paraengadir(const std::string &ruta);

/// What an import did.
struct ResultadoEngadir {
  bool feito = false;    ///< false when no file was named: nothing happened at all
  bool ok = false;       ///< the file was read and parsed
  bool libro = false;    ///< its first top-level node is `zuk`, and its pages were read
  int primeira = 1;      ///< first ordinal of the range
  int ultima = 1;        ///< last ordinal of the range, after the cut to the room left
  bool cortado = false;  ///< the range was cut: `engadeata` shows `ultima`
  int inseridas = 0;     ///< empty pages inserted after the current page
  int lidas = 0;         ///< inserted pages that were filled from the file
  std::string mensaxe;   ///< the reader's own message, naming the file, when it was not read
  Fallo fallo;           ///< why, for the author, when it was not read
  /// Why nothing was read: the reader's message, "not a book", or empty.
  std::string motivo() const {
    return !ok ? mensaxe : !libro ? (mensaxe.empty() ? std::string("not a book") : mensaxe) : std::string();
  }
};

/// `engadir`: inserts room for pages `engadedesde` to `engadeata` (texts of the import tab;
/// each counts as 1 when it is not an integer) of `arquivoengadir` after the current page,
/// cut to the 99 pages a book may have, and fills them from the file in append mode. The book
/// name becomes the imported file's name. When the file cannot be read, the inserted pages
/// stay empty and the first of them stays current.
ResultadoEngadir engadir(Libro &libro, const std::string &arquivoengadir, const std::string &engadedesde,
                         const std::string &engadeata);

}  // namespace tormid
