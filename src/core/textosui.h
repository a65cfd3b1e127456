#pragma once
// Interface texts: the 221 texts of the main window in each of the twelve languages, the language
// list, the start-up language choice and the relabelling map used by the window.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tormid {

constexpr int kNumTextosui = 221;
constexpr int kNumIdiomas = 12;
/// Languages of the player, numbered as a book's `idioma`: 0 es, 1 gl, 2 ca, 3 eu, 4 pt, 5 en,
/// 6 ast, 7 ca-valencia, 8 fr, 9 it, 10 de, 11 pt-BR. The player reads any other number as 0.
constexpr int kNumLinguasXogador = 12;
/// Language number that applies no built-in table: the texts already held (read from a language
/// file) are kept and only brought to UTF-8.
constexpr int kIdiomaFicheiro = 30;
/// Last interface text that a language file can give.
constexpr int kUltimoTextoLingua = 218;
/// Interface text that holds the base name of the manual.
constexpr int kTextoManual = 220;

/// The maker's web address offered by help when no manual is found (interface text 159 names it).
inline constexpr const char *kwebtormid = "https://tormid.example.org";

/// Settings file and language file names, appended to the user's data folder.
inline constexpr const char *kficheiroconfig = "tormid.cfg";
inline constexpr const char *kficheirolingua = "lingua.lng";

using Textosui = std::array<std::string, kNumTextosui>;

/// One interface language.
struct Idioma {
  int indice;             ///< 0 to 11: the number given to aplicaidioma
  const char *codigo;     ///< three-letter code kept in the settings file
  const char *nome;       ///< item of `comboidiomas`
  const char *menu;       ///< object name of the item of `popm`
  const char *menutexto;  ///< caption of that item
  int numxogador;         ///< its player language number (the pupils' language of a new book)
  const char *manual;     ///< interface text 220: base name of the manual
};

/// The twelve languages in index order.
const std::array<Idioma, kNumIdiomas> &idiomas();
/// Language n (0 to 11), or nullptr.
const Idioma *idioma(int n);
/// Index of the language with exactly this code, or -1.
int idiomadecodigo(std::string_view codigo);

/// The lang code of player language `xogador` ("es", "pt-BR"…), that of 0 for an unknown number.
const char *codigolingua(int xogador);
/// The player language of interface language n: the pupils' language of a book made new while the
/// interface speaks n; 0 (Spanish) for any other n (kIdiomaFicheiro).
int xogadordeidioma(int n);
/// Index of the interface language whose player language is `xogador`, or -1.
int idiomadexogador(int xogador);

/// Built-in table n (0 to 11) with its composed rows; all texts empty for any other n.
Textosui textosidioma(int n);

/// Applies language n to the texts and the player language number, as the window does before it
/// relabels itself: for n from 0 to 11 the texts become built-in table n and the player language
/// number that of language n; for any other n (kIdiomaFicheiro) both are left as they are. Then every
/// text is brought to UTF-8 (see autf8). Returns true when a built-in table was applied.
bool aplicaidioma(int n, Textosui &textos, int &idiomaxogador);

/// A text as UTF-8: valid UTF-8 is returned unchanged, anything else is taken as ISO-8859-1.
std::string autf8(std::string_view texto);

// ---- settings file and language file ----

/// Splits file contents into lines ended by a line feed, a carriage return or both; a final line end
/// does not start another line, so "" has no line and "A\n" one.
std::vector<std::string> linhas(std::string_view contido);

/// Language index named by settings file contents: the code of the single line, compared exactly;
/// 0 (Spanish) for no line, more than one line or an unknown code.
int idiomadeconfig(std::string_view contido);

/// Settings file contents for language n: its code and a line feed; empty for an unknown n.
std::string contidoconfig(int n);

/// Sets texts 0 to 218 from language file contents: line k + 2 gives text k; the first line and the
/// lines after the 220th are ignored; texts that the file does not give are left untouched.
void lerlingua(std::string_view contido, Textosui &textos);

/// Start-up language choice on the contents of the settings file and of the language file (nullopt
/// when the file is absent): the settings file when present, else the language file (player language
/// number 0, then kIdiomaFicheiro), else Spanish. Applies the choice with aplicaidioma and returns the
/// number applied, for the window to select in its language list and relabel.
int leridioma(const std::optional<std::string> &config, const std::optional<std::string> &lingua,
              Textosui &textos, int &idiomaxogador);

/// Whole contents of a file, or nullopt when it does not exist or cannot be read.
std::optional<std::string> lerficheiro(const std::string &ruta);

/// The user's settings folder, with a trailing "/": "$XDG_CONFIG_HOME/tormid/", or
/// "$HOME/.config/tormid/" when that variable is unset, empty or not absolute. Empty when neither
/// gives an absolute folder.
std::string cartafolconfig();

/// leridioma on the two files in the data folder `dirdatos` (which ends with a separator). When
/// `dirvello` is given (the folder where earlier versions kept them), a file missing from `dirdatos`
/// is looked for there: the settings file in either folder comes before a language file in either,
/// and `dirdatos` before `dirvello`.
int leridiomaen(const std::string &dirdatos, Textosui &textos, int &idiomaxogador,
                const std::string &dirvello = {});

/// A language choice of the author: rewrites the settings file in `dirdatos` (made when missing)
/// with the code of n (any failure is ignored), then applies n. Returns whether the file was
/// written.
bool gardaidioma(const std::string &dirdatos, int n, Textosui &textos, int &idiomaxogador);

// ---- relabelling map ----

/// What a row of the relabelling map sets.
enum class Uso {
  Texto,         ///< caption or text of the control
  Etiqueta,      ///< caption of the label that belongs to a labelled edit
  Axuda,         ///< tool tip (hint) of the control
  NomeTipo,      ///< name of page type `numero` in the chooser and in the title bar
  NomeEscoller,  ///< name of page type `numero` in the chooser only
  TituloTipo,    ///< title-bar text of page type `numero` only
  Categoria,     ///< caption of chooser category `numero`
};

/// One use of an interface text: control `control` (object name) shows
/// antes + text `texto` + despois + text `texto2`, leaving out a text whose index is -1.
struct Rotulo {
  const char *control;  ///< object name; nullptr for the page type and category uses
  Uso uso;
  int numero;  ///< page type or category number of those uses; 0 otherwise
  int texto;
  const char *antes;
  const char *despois;
  int texto2;
};

/// Every use of the interface texts by the main window, in text order.
std::span<const Rotulo> rotulos();

/// The string that row `r` shows under the texts `textos`.
std::string textorotulo(const Rotulo &r, const Textosui &textos);

}  // namespace tormid
