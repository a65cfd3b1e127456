/*
 * Holds the fixed table of the 51 page types, one row per type in type order, and answers lookups
 * on it: the row of a type, the members of a chooser category, the caption text of a category, the
 * title of a type and the type stored in a page's type field. `membroscategoria` tests the
 * category bits in each row, and the text numbers are handed to the caller's lookup rather than
 * resolved here.
 */
#include "core/catalogo.h"

#include <charconv>

namespace tormid {
namespace {

// Short aliases keep each row on one line; a row's categories are these bits joined with |, and 0
// puts a type in no category, as for type 11.
constexpr unsigned I = kInformacion, P = kPalabras, M = kImaxes, N = kNumeros, X = kXogos;
using F = Familia;

// Row i holds type i + 1, which `tipopaxina` relies on to index without searching; a row inserted
// out of order would give every later type the wrong row.
constexpr std::array<TipoPaxina, kNumTipos> kTipos = {{
    {1, "TabSheet10", "multiple", 12, P, F::Preguntas},
    {2, "TabSheet6", "imaxetext", 7, I, F::Informacion},
    {3, "sotexto", "puzle", 8, M | X, F::Puzles},
    {4, "TabSheet4", "sopa", 9, P | M | X, F::Preguntas},
    {5, "TabSheet20", "raios", 22, I | M, F::Informacion},
    {6, "TabSheet18", "txtclasifica", 20, P, F::Relacionar},
    {7, "TabSheet19", "imgclasifica", 21, M, F::Arranxos},
    {8, "TabSheet12", "frases", 13, P, F::Frases},
    {9, "TabSheet8", "liga", 149, I, F::Ligas},
    {10, "TabSheet9", "pregunta", 11, P, F::Preguntas},
    {11, "TabSheet14", "idenimax", 16, 0, F::Identificar},
    {12, "TabSheet11", "Galeriaimax", 14, I | M, F::Ligas},
    {13, "TabSheet16", "txtarrastra", 18, P, F::Relacionar},
    {14, "TabSheet17", "imgarrastra", 19, M, F::Arranxos},
    {15, "TabSheet7", "menu", 24, I, F::Ligas},
    {16, "TabSheet21", "externa", 23, I | M, F::Ligas},
    {17, "TabSheet23", "caras", 10, M | X, F::Puzles},
    {18, "TabSheet27", "rellena", 27, P, F::Frases},
    {19, "segreda", "segreda", 28, P | X, F::Preguntas},
    {20, "etiquetas", "etiquetas", 25, I | P | M, F::Arranxos},
    {21, "TabSheet13", "galeriasons", 15, I | M, F::Ligas},
    {22, "TabSheet15", "idensons", 17, P | M, F::Identificar},
    {23, "moveimx", "moveimx", 26, M, F::Arranxos},
    {24, "escoller", "escoller", 154, P | M, F::Identificar},
    {25, "reloxo", "reloxo", 152, N, F::Contas},
    {26, "TabSheet25", "opera", 151, N, F::Contas},
    {27, "TabSheet24", "paneld", 153, I | M, F::Paneis},
    {28, "TabSheet26", "ligas2", 163, I, F::Ligas},
    {29, "textos", "textos", 47, P, F::Informacion},
    {30, "TabSheet29", "etiquetas2", 164, I | P | M, F::Arranxos},
    {31, "TabSheet32", "contar", 165, N, F::Paneis},
    {32, "TabSheet33", "series_imx", 166, M, F::Arranxos},
    {33, "TabSheet31", "opera_alea", 202, N, F::Contas},
    {34, "TabSheet34", "ordea_tx", 171, P, F::Frases},
    {35, "TabSheet35", "ordea_imx", 203, M, F::Arranxos},
    {36, "TabSheet36", "cadros", 185, X, F::Cadros},
    {37, "TabSheet37", "piramide", 174, P, F::Paneis},
    {38, "TabSheet39", "plantilla", 189, I | P | M, F::Informacion},
    {39, "TabSheet38", "parellas2", 204, M | X, F::Puzles},
    {40, "TabSheet40", "fraccion", 191, N, F::Contas},
    {41, "TabSheet41", "aleafrac", 192, N, F::Contas},
    {42, "TabSheet42", "esquema", 194, I | P, F::Informacion},
    {43, "tabortograf", "tabortograf", 197, P, F::Preguntas},
    {44, "tabidentif2", "tabidentif2", 198, P | M, F::Identificar},
    {45, "tabdictado", "tabdictado", 199, P, F::Preguntas},
    {46, "relaciona", "relaciona", 205, P, F::Relacionar},
    {47, "clasifica2", "clasifica2", 206, P, F::Relacionar},
    {48, "frases2", "frases2", 207, I | P, F::Frases},
    {49, "formula", "formula", 208, P | N, F::Cadros},
    {50, "letras", "letras", 173, P | M, F::Frases},
    {51, "cadros2", "cadros2", 217, M | N | X, F::Cadros},
}};

// One text per chooser category, indexed like the bits of `Categoria`, plus a sixth at index 5 for
// the category that lists all types.
constexpr int kTextosCategoria[6] = {209, 70, 33, 210, 211, 212};

}  // namespace

const TipoPaxina *tipopaxina(int t) {
  // Types outside 1 to 51, including the 0 that `tipodecampo` gives for an unreadable field, have
  // no row.
  if (t < 1 || t > kNumTipos) return nullptr;
  return &kTipos[static_cast<size_t>(t - 1)];
}

const std::array<TipoPaxina, kNumTipos> &tipospaxina() { return kTipos; }

std::vector<int> membroscategoria(int k) {
  std::vector<int> membros;
  if (k < 0 || k > 4) return membros;
  // Category k is bit 1 << k; for k = 3 the scan yields 25, 26, 31, 33, 40, 41, 49 and 51, in type
  // order.
  for (const auto &t : kTipos)
    if (t.categorias & (1u << k)) membros.push_back(t.tipo);
  return membros;
}

int textocategoria(int k) { return (k >= 0 && k < 6) ? kTextosCategoria[k] : -1; }

std::string titulotipo(int t, const std::function<std::string(int)> &texto) {
  // Six types take a title built from other texts instead of their chooser name, e.g. type 33
  // gives text 151 followed by " 2"; a type with no row gives an empty title.
  switch (t) {
    case 8:
      return texto(85);
    case 9:
      return texto(29);
    case 33:
      return texto(151) + " 2";
    case 35:
      return texto(171) + " " + texto(33);
    case 36:
      return texto(175);
    case 39:
      return texto(10) + "2";
    default:
      break;
  }
  const TipoPaxina *row = tipopaxina(t);
  return row ? texto(row->textoescoller) : std::string();
}

int tipodecampo(const std::string &campo0) {
  int v = 0;
  const char *b = campo0.data(), *e = b + campo0.size();
  if (b == e) return 0;
  // from_chars accepts no plus sign, so one is skipped here: "+12" gives 12, while "12a", "", "
  // 12" or a value beyond int give 0.
  if (*b == '+') ++b;
  auto [ptr, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || ptr != e) return 0;
  return v;
}

}  // namespace tormid
