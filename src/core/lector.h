#pragma once
// Opening a book file: reading, settling the encoding, parsing, and mapping the document onto
// the book properties and the page table (`LoadItem`). The same mapping serves the append
// operation (engadir.h) in its second mode.

#include <string>
#include <string_view>

#include "core/fallos.h"
#include "core/libro.h"
#include "core/xmlparser.h"

namespace tormid {

enum class ModoLectura { Abrir, Engadir };

/// The reader's state between calls.
struct EstadoLectura {
  ModoLectura modo = ModoLectura::Abrir;
  int primeira = 1;            ///< first page ordinal to load
  int ultima = kMaxPaxinas;    ///< last page ordinal to load
  int ordinal = 0;             ///< `paxina` elements met so far
  int posicion = 0;            ///< page being filled; increased before each loaded page
  int c = 0;                   ///< per page counter of repeated elements
  int d = 0;                   ///< per page counter of `boton` elements
  int indicemenu = 0;          ///< next menu row filled by a `liga` of `config`
  std::string cartafollibro;   ///< folder of the opened file, ending in "/"
  std::string prefixo;         ///< put before resource references read from the file
  std::string arquivoengadir;  ///< the file being imported (append mode)
};

/// What opening a file gave.
struct ResultadoLectura {
  bool ok = false;       ///< the file was read and parsed without error
  bool libro = false;    ///< its first top-level node is `zuk`, and it was loaded
  std::string mensaxe;   ///< the reader's own message, naming the file, when it was not opened
  std::string dirlibro;  ///< the folder of the file, ending in "/"
  /// Why it was not opened, for the author: the system's reason, or the reader's message.
  Fallo fallo;
  /// Why the book was not opened: the reader's message, "not a book", or empty.
  std::string motivo() const {
    return !ok ? mensaxe : !libro ? (mensaxe.empty() ? std::string("not a book") : mensaxe) : std::string();
  }
};

/// The message shown when a file cannot be opened or imported.
std::string mensaxeerroarquivo(const std::string &ruta);
/// The failure of a read of `ruta` that ended with the message `mensaxe`: the system failure the
/// read noted (see fallos.h), else the message itself.
Fallo falloda(const std::string &ruta, const std::string &mensaxe);

/// The folder part of a path made absolute (against the working directory), ending in "/".
std::string cartafolabsoluto(const std::string &ruta);

/// Reads a whole file. On failure returns false and sets `erro`.
bool lerarquivo(const std::string &ruta, std::string &texto, std::string &erro);

/// The whole text of a file, for reading once, read into memory that is made ready in one step.
/// A NUL always follows the text.
class ContidoArquivo {
 public:
  ContidoArquivo() = default;
  ~ContidoArquivo();
  ContidoArquivo(const ContidoArquivo &) = delete;
  ContidoArquivo &operator=(const ContidoArquivo &) = delete;
  /// As `lerarquivo`, with the same failures and messages.
  bool ler(const std::string &ruta, std::string &erro);
  /// Valid while the object lives.
  std::string_view texto() const;

 private:
  void *mapa_ = nullptr;  ///< the memory the text was read into, when it was
  size_t reservado_ = 0;  ///< its size
  size_t tamano_ = 0;     ///< the text's length
  std::string lido_;
};

/// ISO-8859-1 bytes to UTF-8.
std::string latin1autf8(std::string_view texto);

/// Parses `texto` into `doc`; when the declared encoding is not "utf-8" (any letter case; no
/// declaration counts as not), converts the text from ISO-8859-1 and parses it again.
/// A NUL must follow the text (as after a std::string's). Throws EXMLException.
void analizarlibro(TXMLDoc &doc, std::string_view texto);

/// The text of an element: the raw text of its first child when that is a text node
/// (trimmed, references not decoded), otherwise empty.
const std::string &textoelemento(const TXMLNode &n);
/// The content of an element for a wide text: the CDATA sections it starts with, joined,
/// or else its text.
std::string contidoelemento(const TXMLNode &n);

/// `cargar`: opens a book file (mode open, pages 1 to 99). Resets the book first; any error
/// resets it again. On success the resource folder is applied as `ponrecursos` does.
ResultadoLectura cargar(Libro &libro, const std::string &ruta);
/// As `cargar`, with the text of the file already in memory.
ResultadoLectura cargartexto(Libro &libro, const std::string &texto, const std::string &ruta);

/// `LoadItem`: maps the root element of a book document onto the book, in the mode and
/// range of `estado`, then runs the final pass.
void LoadItem(Libro &libro, const TXMLNode &raiz, EstadoLectura &estado);

/// The integer of a text box: an optional sign and decimal digits; `porfalta` otherwise.
int enteirode(std::string_view texto, int porfalta);

}  // namespace tormid
