#pragma once
// The book being edited: the page table and the book-wide properties.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tormid {

constexpr int kCampos = 42;      ///< text fields of a page record, 0 to 41
constexpr int kCamposW = 6;      ///< wide text fields of a page record, 1 to 6
constexpr int kPosicions = 105;  ///< page table positions 1 to 105
constexpr int kMaxPaxinas = 99;  ///< a book never has more pages than this
constexpr int kFilasMenu = 14;   ///< rows of the book's menu

/// One page: 42 text fields and 6 wide text fields, all UTF-8 text. Field 0 is the page type.
struct Paxina {
  std::array<std::string, kCampos> campos;
  std::array<std::string, kCamposW + 1> camposw;  ///< index 0 unused
  void baleirar();
  bool baleira() const;
  bool operator==(const Paxina &) const = default;
};

/// The book-wide properties, each under the name of the control that edits it.
/// Stored paths of resource-valued properties are full paths; the display names shown
/// beside them are derived from the paths (`nomearquivo`), except the help text `axuda`.
struct Propiedades {
  std::string txttitulo, txtsub, txtautor, txtiden, txcaracter, txtag, tipolibro, txtenlacefinal;
  bool desordenpax = false, binfor = false, bson = false, bmaxi = false;
  bool pel = false;  ///< kept across New; only an opened book sets it
  std::string corfondo = "ffffff", corbanda = "ffffff", cornavega = "ffffff";
  std::string cortexto = "000000", cormensaxes = "000000";
  bool chbanda = false, chbarra = false;
  std::string logo, saltologo;              ///< logo path and its link
  std::string imaxefondo, trpf = "100";     ///< background picture path, opacity
  std::string fondox = "0", fondoy = "0";   ///< background picture position, as typed
  std::string imbarra;                      ///< bar picture path
  std::string skin1, skin2;                 ///< skin paths
  bool chskin1 = false, chskin2 = false;    ///< kept across New
  std::string axuda, axudaruta;             ///< help box text and help stored path
  std::string soncontinuo, sonvol = "100";  ///< background music path, volume
  bool chkrepiteson = false;
  bool chkben = true, chkmal = true;
  std::string txtben, txtmal, benson, malson;  ///< messages and the two sound paths
  int idiomaxogador = 0;  ///< the pupils' language: player language number (see codigolingua)
  std::array<std::string, kFilasMenu> txmenu, txliga;
  bool chhorizontal = false, chdereita = false;
  std::string txtlicencia;            ///< kept across New
  std::vector<std::string> adxuntos;  ///< attached files, full paths
  std::string txtlibro;               ///< book name, not written to the file
  std::string txtdirrec;              ///< resource folder as typed

  /// Back to the values of a new book; the licence, the skin check boxes and the mask stay.
  void reiniciar();
  bool operator==(const Propiedades &) const = default;
};

/// The single book: page table, page count, current page, properties and resource folder.
class Libro {
 public:
  Libro();

  std::array<Paxina, kPosicions + 1> paxinas;  ///< positions 1 to 105; 0 unused
  int numpaxinas = 0;                          ///< 0 to 99
  int paxinaactual = 0;                        ///< 0 when no page is current
  Propiedades prop;
  std::string dirrecursos;  ///< the resource folder (ends in "/" once applied)
  std::string nalmacen;     ///< resource subfolder name of the published book

  Paxina &actual() { return paxinas[static_cast<size_t>(paxinaactual)]; }
  Paxina &paxina(int n) { return paxinas[static_cast<size_t>(n)]; }
  const Paxina &paxina(int n) const { return paxinas[static_cast<size_t>(n)]; }

  /// Inserts k empty pages after the current one and makes the first current.
  /// Does nothing (returns false) when the count would reach 100.
  bool paxinanova(int k = 1);
  /// Removes the current page; the one before it becomes current (page 1 stays 1).
  bool borraractual();
  /// Inserts a copy of the current page after it and makes the copy current.
  bool clonaractual();
  /// Rewrites positions 1..numpaxinas: position i gets the old page orde[i-1].
  /// Entries outside 1..numpaxinas are taken as page 1.
  void aplicarorde(const std::vector<int> &orde);
  /// `inicializar` and `inizrtf`: an empty book with new-book properties.
  void inicializar();

  /// True when the invariants of the page table hold.
  bool valido() const;

  /// Takes the book as it is now as its saved state (after New, Open and a successful save).
  void marcargardado();
  /// True when the pages, the page count, the properties or the resource folder differ from the
  /// saved state. Moving between pages is not a change.
  bool cambiado() const;
  /// Counts the book as changed until the next `marcargardado` (a restored recovery copy).
  void marcarcambiado();

 private:
  struct Gardado;
  std::shared_ptr<const Gardado> gardado_;
};

/// The items of the reorder list: "07 >Los planetas".
std::vector<std::string> itensorde(const Libro &libro);
/// The page numbers read back from reorder items (first two characters; 1 when not a number).
std::vector<int> ordedeitens(const std::vector<std::string> &itens);

/// The file name part of a path (after the last "/" or "\").
std::string nomearquivo(const std::string &ruta);
/// The folder part of a path, up to and including the last "/" (empty when there is none).
std::string cartafol(const std::string &ruta);

}  // namespace tormid
