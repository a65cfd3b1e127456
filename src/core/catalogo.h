#pragma once
// The catalogue of the 51 page types: the one list of types in the program.

#include <array>
#include <functional>
#include <string>

namespace tormid {

constexpr int kNumTipos = 51;

/// Chooser categories, in the order of their buttons.
enum Categoria : unsigned {
  kInformacion = 1u << 0,
  kPalabras = 1u << 1,
  kImaxes = 1u << 2,
  kNumeros = 1u << 3,
  kXogos = 1u << 4,
};

/// Family of page types: each family has one core unit and one editor unit.
enum class Familia {
  Informacion,  // image and text, text, template, outline, X-ray
  Ligas,        // link, menu, external activity, galleries
  Preguntas,    // questions, word games, dictation
  Frases,       // sentences, gap filling, ordering
  Relacionar,   // matching and classifying
  Puzles,       // puzzles and pairs
  Identificar,  // identification and choice
  Arranxos,     // arrangement and labels
  Contas,       // clock, operations, fractions
  Cadros,       // squares, memory, formulas
  Paneis,       // panel, measures, pyramid
};

struct TipoPaxina {
  int tipo;             ///< 1 to 51, stored as decimal text in field 0
  const char *pestana;  ///< object name of the editor tab (tab index tipo + 6)
  const char *nome;     ///< internal name: the caption of the editor tab
  int textoescoller;    ///< interface text of the chooser name
  unsigned categorias;  ///< Categoria bits
  Familia familia;
};

/// The row of type t (1 to 51), or nullptr.
const TipoPaxina *tipopaxina(int t);
/// All 51 rows in type order.
const std::array<TipoPaxina, kNumTipos> &tipospaxina();

/// Members of chooser category k (0 to 4) as type numbers; k = 5 (all) has none.
std::vector<int> membroscategoria(int k);
/// Interface text of the caption of chooser category k (0 to 5).
int textocategoria(int k);

/// The title bar text of type t, given the interface text lookup of the current language.
std::string titulotipo(int t, const std::function<std::string(int)> &texto);

/// The page type of a type field: its decimal value, or 0 when it is not a decimal integer.
int tipodecampo(const std::string &campo0);

}  // namespace tormid
