#pragma once
// The resource store: the folder of a book's pictures, sounds, animations and texts, the
// selection made in its lists, and the rules by which editor slots take that selection.

#include <string>

#include "core/libro.h"
#include "core/tiporecurso.h"

namespace tormid {

/// Selection state of the resource lists. The folder itself is `Libro::dirrecursos`.
struct Almacen {
  std::string dirlibro;       ///< base folder of a folder name typed without "/" (ends in "/")
  int listaactiva = kNingun;  ///< list the selection belongs to: 0 none, 1 to 4 as TipoRecurso
  std::string recursoactual;  ///< full path of the selected file; empty when none

  /// Selects item `nome` of list `lista` in folder `dirrecursos`.
  void seleccionar(int lista, const std::string &dirrecursos, const std::string &nome);
  /// No list and no selection.
  void limpar();
};

/// The folder that `ponrecursos` applies for the typed text: the text itself when it holds
/// a "/", else `dirlibro` followed by it; always ending in "/". Empty text gives empty.
std::string rutarecursos(const std::string &texto, const std::string &dirlibro);

/// Kinds of drop target, each with its own acceptance rule.
enum class Destino {
  Imaxe,     ///< picture slots and their name edits
  Son,       ///< sound name edits
  Memo,      ///< text memos of the dictation and orthography editors
  Axuda,     ///< help file edit of the book properties
  Adxuntos,  ///< attachment list of the publish tab
  Raios,     ///< the X-ray text memo: always (the drop checks the selection)
};

/// Whether a target of kind `destino` accepts the current selection while it is dragged.
bool aceptaarrastre(Destino destino, const Almacen &almacen);

/// Whether a drop on an image slot places the selection (`ponerim`): images and animations.
bool podeponerim(const Almacen &almacen);
/// Whether a drop on a sound slot places the selection (`ponerson`): a sound of the sound list.
bool podeponerson(const Almacen &almacen);
/// Whether a drop on a text memo loads the selected file.
bool podecargartexto(const Almacen &almacen);

/// Places the selection into `destino` (a page field or a book property) when `pode` holds.
bool ponerruta(bool pode, const Almacen &almacen, std::string &destino);

/// The field side of `ponerim`: when the selection can be placed, field k := its full path.
/// Returns whether it was placed. k out of 1..41 writes nothing.
bool ponerimcampo(const Almacen &almacen, Paxina &paxina, int k);
/// The field side of `ponerson`, as `ponerimcampo`.
bool ponersoncampo(const Almacen &almacen, Paxina &paxina, int k);
/// The field side of `quitarim` and `quitarson` in mode 0: field k := empty (k = 0 is kept).
void quitarcampo(Paxina &paxina, int k);

/// The field number that ends a slot control's name (`ponparson`, `borrarparson`): two digits
/// when the character before the last is a digit, else one; -1 when the name ends in no digit.
int camposlot(const std::string &nome);
/// The field number played by a numbered play button (`playparson`): the last two characters
/// when they read as a number other than 99, else the last character; -1 when neither does.
int campoplay(const std::string &nome);

}  // namespace tormid
