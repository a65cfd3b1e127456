#pragma once
// The book file writer: the local form (saving, preview) and the published form.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/libro.h"

namespace tormid {

enum class Forma { Local, Publicada };

/// `depuranome`: cleans a file name for the published book (accents, blanks).
std::string depuranome(std::string_view nome);
/// The five replace-all passes that escape a page field ("&" first).
std::string escapar(std::string_view texto);
/// The reverse passes, "&amp;" last, as the reader decodes page fields.
std::string desescapar(std::string_view texto);
/// `desescapar` in place.
void desescaparen(std::string &texto);
/// A CDATA section holding `texto`; a "]]>" inside is split over two sections.
std::string cdata(std::string_view texto);

/// The names under which a publication copies its resources when they differ from the cleaned
/// file name (two resources whose names clean alike): stored path -> published name.
using NomesPublicados = std::map<std::string, std::string>;

/// What a page type's writer receives: the form, the escaped fields, the output lines.
class Escritura {
 public:
  Escritura(Forma forma, std::vector<std::string> &linhas, const NomesPublicados *nomes = nullptr)
      : forma_(forma), linhas_(linhas), nomes_(nomes) {}
  Forma forma() const { return forma_; }
  /// A resource reference: the value in the local form, the published name in the published one
  /// (the cleaned file name, unless the publication gave the file another name).
  std::string ref(const std::string &valor) const;
  /// Adds one line: `sangria` spaces, then `texto`.
  void linha(int sangria, std::string_view texto);

 private:
  Forma forma_;
  std::vector<std::string> &linhas_;
  const NomesPublicados *nomes_;
};

/// Writes the type-specific lines of one page. `e` holds the escaped copy of the text fields;
/// `p` is the page as stored (its wide fields go into CDATA sections unescaped).
using EscribirTipo = void (*)(const Paxina &e, const Paxina &p, Escritura &out);

/// One row of the type registry: the writer of a page type.
struct RexistroTipo {
  int tipo;
  EscribirTipo escribir;
};

/// The registry row of type t, or nullptr when the type writes no lines of its own.
const RexistroTipo *rexistrotipo(int t);

/// Applies what the writer sets before building the lines: in the published form, the help path
/// taken from the help box when it is empty.
void prepararescritura(Libro &libro, Forma forma);
/// The whole book file as text (run `prepararescritura` first). In the published form `nomes`
/// gives the resources that a publication renamed.
std::string xerarlibro(const Libro &libro, Forma forma, const NomesPublicados *nomes = nullptr);

/// Writes `texto` to `ruta` as a file that takes its name only once complete (`ArquivoNovo`): a
/// failure leaves any earlier file as it was. A link at `ruta` is replaced. On failure returns
/// false and sets `erro` to a description.
bool escribirarquivo(const std::string &ruta, std::string_view texto, std::string *erro = nullptr);

/// `gardalocal`: writes the local form of the book to `ruta`. An existing book keeps its
/// permissions; when `ruta` is a symbolic link, the file it points to is written.
bool gardalocal(Libro &libro, const std::string &ruta, std::string *erro = nullptr);
/// `gardaxml`: writes the published form of the book to `ruta`.
bool gardaxml(Libro &libro, const std::string &ruta, std::string *erro = nullptr);

}  // namespace tormid
