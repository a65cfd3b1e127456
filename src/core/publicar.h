#pragma once
// Publishing a book into a folder a web browser opens: the published book file, the HTML page,
// the player movie, the resources under cleaned names, and on request a zip or SCORM package.
// The editor gathers the values of its publish tab into `OpcionsPublicar`, answers the folder
// questions through `ChamadasPublicar` and shows the interface text that the run returns.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fallos.h"
#include "core/libro.h"
#include "core/substituir.h"
#include "core/zip.h"

namespace tormid {

/// Interface texts a publication asks, reports or ends with.
enum TextoPublicar : int {
  kTextoExportar = 3,         ///< "Exportar": status line while the publish tab is shown
  kTextoCrearDestino = 119,   ///< the destination folder is missing: create it?
  kTextoSenDestino = 120,     ///< the destination folder could not be created
  kTextoCrearRecursos = 121,  ///< the resource folder is missing: create it?
  kTextoSenRecursos = 122,    ///< the resource folder could not be created
  kTextoErroLibro = 123,      ///< "ERROR: NO FUE POSIBLE CREAR EL LIBRO"
  kTextoFinalizado = 124,     ///< "OPERACIÓN FINALIZADA"
  kTextoSenNome = 125,        ///< a book name is needed
};

/// The values of the publish tab's controls, under the controls' names.
struct OpcionsPublicar {
  std::string donde;            ///< destination folder
  std::string nalmacen;         ///< resource subfolder inside the destination (may be empty)
  std::string nlibro;           ///< file name of the published book file
  bool sihtml = true;           ///< write the HTML page and the player movie
  std::string txthtml;          ///< file name of the HTML page
  std::string txplant;          ///< HTML template file; empty = the built-in page
  std::string txdimx = "100%";  ///< width of the player in the page
  std::string txdimy = "100%";  ///< height of the player in the page
  bool empa = false;            ///< also write a zip archive
  std::string txtempa;          ///< file name of the zip archive
  bool chscorm = false;         ///< make the archive a SCORM package, the page loads the script
  int versionscorm = 12;        ///< the package kind: 12 (SCORM 1.2) or 2004 (SCORM 2004 4th Edition)
  std::string edlomes;          ///< metadata file for the SCORM manifest (may be empty)
  /// The folder of the opened book: the report lists the published files from outside it and
  /// outside the resource folder (nothing when empty, as for a new book).
  std::string dirlibro;
  /// "Web player": the page loads the web player and the book as a script (`NAME.zuk.js`) in
  /// place of the movie; unchecked, the publication writes the Flash form.
  bool chweb = true;
};

// Field rules of the publish tab.

/// The extension of a file name: from the last "." of its last component, the dot included.
std::string extension(const std::string &nome);
/// The name without its extension.
std::string senextension(const std::string &nome);
/// Leaving `nlibro`: a non-empty name becomes the book name when that is empty, and gets ".zuk"
/// when it has no extension.
void sairnlibro(std::string &nlibro, Propiedades &prop);
/// Every change of `nlibro`: the page name that follows it (empty for an empty book name).
std::string htmldelibro(const std::string &nlibro);
/// Leaving `txthtml`: ".html" appended to a non-empty name without extension.
void sairtxthtml(std::string &txthtml);
/// Leaving `txtempa` (or the metadata edit): the extension of a non-empty name becomes ".zip".
void sairtxtempa(std::string &txtempa);
/// `empa` checked: the archive name that follows the book name (empty for an empty book name).
std::string zipdelibro(const std::string &nlibro);
/// Showing the publish tab: default book name, resource subfolder of an opened book, default
/// destination (`dirlibro`, or the working directory).
void mostrarpublicar(OpcionsPublicar &o, const Propiedades &prop, const std::string &nalmacenaberto,
                     const std::string &dirlibro);
/// Steps of the Publish button before the run: the leave rules of the names, the working
/// directory as destination when none is given, the names cleaned with `depuranome`.
/// Returns false when there is no book name (interface text 125 is then due, nothing else).
bool prepararpublicar(OpcionsPublicar &o, Propiedades &prop);

/// What the run needs of the editor. Without `preguntar` a missing folder is not created.
struct ChamadasPublicar {
  /// A folder is missing; `texto` is 119 (destination) or 121 (resource folder). True creates it.
  std::function<bool(int texto)> preguntar;
  /// A folder could not be created; `texto` is 120 or 122.
  std::function<void(int texto)> avisar;
  /// Progress, 0 to 100.
  std::function<void(int)> progreso;
};

struct ResultadoPublicar {
  /// The status line at the end: 0 when the run stopped at a missing folder (nothing written),
  /// otherwise 124 (published; `faltan` may still list resources left out) or 123 (something
  /// could not be written: nothing was published).
  int estado = 0;
  bool htmlpublicado = false;              ///< the page and the player were written
  std::string titulo;                      ///< the title of the page (empty when no page is built)
  std::vector<std::string> listarecursos;  ///< the collected resources, sorted
  std::vector<std::string> erros;          ///< what could not be written or copied, by name
  std::vector<Fallo> fallos;               ///< the same failures, with the system's reasons
  std::vector<std::string> omitidos;       ///< resources not published, each with the reason
  /// Resources left out because their files are missing or cannot be read, each with the
  /// system's reason and the file: the book is published without them.
  std::vector<Fallo> faltan;
  std::vector<std::string> defora;  ///< published files from outside the book's folders
};

/// `exportarlibro`: the publication. `o` is left as the run changes it (lower-case names,
/// destination with "/", check boxes cleared for empty names), as the tab shows it afterwards.
ResultadoPublicar exportarlibro(Libro &libro, OpcionsPublicar &o, Zip &zip, const ChamadasPublicar &c = {});

/// `prepararpublicar` and then `exportarlibro`; a missing name gives estado 125.
ResultadoPublicar publicar(Libro &libro, OpcionsPublicar &o, Zip &zip, const ChamadasPublicar &c = {});

/// Whether a name typed for a published file or for the resource subfolder stays inside the
/// destination: no "/", no backslash, and neither "." nor "..".
bool nomeseguro(std::string_view nome);

/// Whether the resource file `ruta` may go out with a publication: a regular file, not hidden
/// and in no hidden folder, outside the system's folders, and, when its path climbs with "..",
/// still inside `dirlibro` or `dirrecursos`. Each is judged by where the path really leads
/// (links followed, the two folders resolved too). Otherwise false, with the reason in `motivo`.
/// `rutareal` gets the real path, the file a publication copies.
bool recursopublicable(const std::string &ruta, const std::string &dirlibro, const std::string &dirrecursos,
                       std::string &motivo, std::string *rutareal = nullptr);

/// The resources a publication collects from the book, sorted, each once.
std::vector<std::string> recursospublicar(const Libro &libro);

/// The title of the page: the book title, else the book name, else `nlibro` without extension.
std::string titulopublicar(const Propiedades &prop, const std::string &nlibro);
/// The lines of the built-in page.
std::vector<std::string> paxinaintegrada(const Propiedades &prop, const OpcionsPublicar &o,
                                         const std::string &titulo);
/// The lines of a page made from the template text `plantilla`, placeholders replaced. With a
/// non-empty `marca` (the web player's markup, `marcaweb`) "[[player]]" is replaced by it; a
/// template without that placeholder gets the two scripts of `marca` before its last "</body>"
/// (at its end when it has none).
std::vector<std::string> paxinaplantilla(std::string_view plantilla, const Propiedades &prop,
                                         const std::string &nlibro, const std::string &titulo,
                                         std::string_view marca = {});

// The web player.

/// The file name of the player script in a published folder.
inline constexpr std::string_view kXogadorWeb = "tormid-player.js";
/// The player script for a book whose player language is `idioma`. Each of the twelve player
/// languages has a script of its own that carries that language's texts alone; a number outside
/// them gives the first language's, as the player itself reads such a book.
std::string_view xogadorweb(int idioma);
/// A JavaScript string literal (in double quotes) holding the UTF-8 text `texto`, ASCII only:
/// every character outside printable ASCII, the quotes, the backslash and "<" (so that the
/// literal can never close a script element) as `\uXXXX` escapes (surrogate pairs above
/// U+FFFF); a byte that is not valid UTF-8 becomes U+FFFD.
std::string cadeajs(std::string_view texto);
/// `NAME.zuk.js`: the book file text `texto` as a script that registers it under `nlibro` in
/// `window.zukLibros`, so that the player reads it from a page opened from disk.
std::string scriptlibro(const std::string &nlibro, std::string_view texto);
/// The name of the book's script: `nlibro` + ".js".
std::string nomescriptlibro(const std::string &nlibro);
/// The two script elements that load the book `nlibro` and the player.
std::string scriptsweb(const std::string &nlibro);
/// The player's element and its scripts: a div "objzuk" naming the book, sized `ancho` x `alto`
/// (a bare number as pixels), with the further attributes `atributos` (each preceded by a blank),
/// then `scriptsweb`.
std::string marcaweb(const std::string &nlibro, const std::string &ancho, const std::string &alto,
                     const std::string &atributos = {});

// Text helpers shared by the page writers.

/// The lines of a text (line ends LF, CR LF or CR; no empty last line for a final line end).
std::vector<std::string> lerlinhas(std::string_view texto);
/// The lines joined with a line feed after each.
std::string unirlinhas(const std::vector<std::string> &linhas);

/// The opening `html` tag of a page, in the language of player language `idioma` (see codigolingua).
std::string etiquetahtml(int idioma);

/// The fixed fragments of the HTML pages (publication and preview).
namespace fragmento {
inline constexpr std::string_view F1 = "";
inline constexpr std::string_view F3 = "<head>";
inline constexpr std::string_view F4 =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /> ";
inline constexpr std::string_view F5 = "<meta name=\"Author\" content=\"";
inline constexpr std::string_view F6 = "<meta name=\"Keywords\" content=\"";
inline constexpr std::string_view F7 = "</title>";
inline constexpr std::string_view F8 = "</head> ";
inline constexpr std::string_view F9 = "<body >";
inline constexpr std::string_view F10 = "<body  style=\"height:100%;width:100%;margin:0;\" >";
inline constexpr std::string_view F11 = "<div align=\"center\"> ";
inline constexpr std::string_view F12 =
    "<object type=\"application/x-shockwave-flash\" id=\"objzuk\" data=\"";
inline constexpr std::string_view F13 = "\" width=\"";
inline constexpr std::string_view F14 = "\" height=\"";
inline constexpr std::string_view F15 = "\" align=\"top\" >";
inline constexpr std::string_view F16 = "<param name=\"allowScriptAccess\" value=\"always\" />";
inline constexpr std::string_view F17 = "<param name=\"movie\" value=\"";
inline constexpr std::string_view F18 = "<param name=\"quality\" value=\"high\" /> ";
inline constexpr std::string_view F19 = "<param name=\"FlashVars\" value=\"libro=";
inline constexpr std::string_view F20 = "<param name=\"allowFullScreen\" value=\"true\" />";
inline constexpr std::string_view F21 = "<param name=\"src\" value=\"";
inline constexpr std::string_view F22 = "</object>";
inline constexpr std::string_view F23 = "</div>";
inline constexpr std::string_view F24 = "</body>";
inline constexpr std::string_view F25 = "</html>";
inline constexpr std::string_view F26 = "<script type=\"text/javascript\" src=\"scormzuk.js\"></script>";
inline constexpr std::string_view F27 = "\"/>";
}  // namespace fragmento

}  // namespace tormid
