// The editor control tables of every family, row by row: what each kind of row needs, what no
// two rows may share, and which types have a table. The values of particular rows (a control's
// field, its default, its buttons) are checked in each family's own tests.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "core/catalogo.h"
#include "core/familias/controis.h"
#include "core/familias/familias.h"
#include "filas.h"

using namespace tormid;
using tormid::probas::cadea;

namespace {

/// What a family promises of its rows beyond what every table keeps.
struct Regras {
  std::set<int> semfilas = {};                    ///< types whose editor keeps all its fields by hand
  bool nomeimaxes = false;                        ///< every picture slot has its name box
  bool textounico = false;                        ///< text rows show wide field 1 and no other
  std::optional<std::set<int>> imaxepaxina = {};  ///< the types with the page picture slot (field 14)
};

bool coordenada(Kind k) {
  return k == Kind::Esquerda || k == Kind::Arriba || k == Kind::Alto || k == Kind::Ancho;
}

bool eradio(Kind k) { return k == Kind::Radio || k == Kind::RadioNumero; }

/// The faults of `taboa`, each naming the family, the type and the row it is in.
std::vector<std::string> faltas(const std::string &familia, std::span<const ControisTipo> taboa,
                                const Regras &regras) {
  std::vector<std::string> v;
  std::set<int> tipos, conimaxe;
  for (const ControisTipo &ct : taboa) {
    const std::string t = familia + " type " + std::to_string(ct.tipo);
    if (!tipos.insert(ct.tipo).second) v.push_back(t + ": the type has two tables");
    if (ct.controis.empty() != regras.semfilas.contains(ct.tipo))
      v.push_back(t + (ct.controis.empty() ? ": no rows" : ": rows for a type kept by hand"));
    // A control has one row; a picture that serves several name boxes has one row per box, and
    // a movable or resizable frame one row per coordinate besides.
    std::map<std::pair<std::string, std::string>, size_t> controis;
    std::map<std::pair<std::string, Kind>, size_t> marcos;
    // Two rows store one field only as the buttons of one choice (each its own value) or under
    // different conditions.
    std::map<std::tuple<Kind, int, std::string, int, std::string>, size_t> campos;
    for (size_t i = 0; i < ct.controis.size(); ++i) {
      const ControlCampo &c = ct.controis[i];
      const std::string f = t + " row " + std::to_string(i) + " " + cadea(c.control) + ": ";
      auto outra = [&](const char *que, size_t j) { v.push_back(f + que + " as row " + std::to_string(j)); };
      if (cadea(c.control).empty()) v.push_back(f + "no control name");
      if (coordenada(c.kind)) {
        if (auto [it, novo] = marcos.try_emplace({cadea(c.control), c.kind}, i); !novo)
          outra("the same coordinate", it->second);
      } else if (auto [it, novo] = controis.try_emplace({cadea(c.control), cadea(c.nome)}, i); !novo) {
        outra("the same control", it->second);
      }
      if (auto [it, novo] =
              campos.try_emplace({c.kind, c.campo, cadea(c.valor), c.secampo, cadea(c.sevalor)}, i);
          !novo)
        outra("the same field", it->second);

      const bool wide = c.kind == Kind::Memo || c.kind == Kind::Html;
      if (c.campo < 1 || c.campo >= (wide ? kCamposW + 1 : kCampos))
        v.push_back(f + "field " + std::to_string(c.campo) + " out of range");
      if (regras.textounico && wide && c.campo != 1) v.push_back(f + "a text row not of wide field 1");
      if (eradio(c.kind) != (c.valor != nullptr))
        v.push_back(f +
                    (c.valor ? "a value on a row that is no radio button" : "a radio button without value"));
      const bool slot = c.kind == Kind::Imaxe || c.kind == Kind::Son;
      if (slot && !c.quitar) v.push_back(f + "a slot without its remove button");
      if (!slot && c.quitar) v.push_back(f + "a remove button on a row that is no slot");
      if (c.kind == Kind::Son && !c.boton) v.push_back(f + "a sound slot without its play button");
      if (c.kind != Kind::Son && c.boton) v.push_back(f + "a play button on a row that is no sound slot");
      if (c.kind == Kind::CorFondo && !c.nome) v.push_back(f + "a background swatch without its check box");
      if (c.kind == Kind::Imaxe && regras.nomeimaxes && !c.nome)
        v.push_back(f + "a picture slot without its name box");
      if (!slot && c.kind != Kind::CorFondo && c.nome) v.push_back(f + "a name box on a row that is no slot");
      if (c.kind == Kind::Marca && cadea(c.si) == cadea(c.non))
        v.push_back(f + "a check box that stores the same when checked and unchecked");
      if ((c.secampo >= 0) != (c.sevalor != nullptr))
        v.push_back(f + "a condition without its field or value");
      if (c.secampo == 0 || c.secampo >= kCampos) v.push_back(f + "a condition on a field out of range");
      if (c.kind == Kind::Imaxe && c.campo == 14) conimaxe.insert(ct.tipo);
    }
  }
  if (regras.imaxepaxina && conimaxe != *regras.imaxepaxina) {
    std::string s;
    for (int t : conimaxe) s += " " + std::to_string(t);
    v.push_back(familia + ": the page picture slot is in types" + s);
  }
  // The lookup by type finds each table's own rows, and nothing for the other types.
  for (int t = 0; t <= kNumTipos + 1; ++t) {
    const ControisTipo *ct = controistipo(taboa, t);
    if (ct ? ct->tipo != t : tipos.contains(t))
      v.push_back(familia + " type " + std::to_string(t) + ": the lookup by type misses");
  }
  return v;
}

struct TaboaFamilia {
  const char *nome;
  std::span<const ControisTipo> (*controis)();
  std::span<const RexistroTipo> (*rexistro)();
  Regras regras;
};

// Only the question pages hold their text in wide field 1 alone: their writers read no other.
// The word search (4) names no control for the page picture, every other question page has it;
// every relating page has it. The formulas' grid (49) is kept by its handlers alone. Only in the
// pairs and identification games has every picture slot its name box: elsewhere a picture may
// stand on its own (a link button, a classifying box's background, a word search picture).
const TaboaFamilia kFamilias[] = {
    {"informacion", familias::controisinformacion, familias::informacion, {}},
    {"preguntas",
     familias::controispreguntas,
     familias::preguntas,
     {.textounico = true, .imaxepaxina = std::set<int>{1, 10, 19, 43, 45}}},
    {"ligas", familias::controisligas, familias::ligas, {}},
    {"frases", familias::controisfrases, familias::frases, {}},
    {"relacionar",
     familias::controisrelacionar,
     familias::relacionar,
     {.imaxepaxina = std::set<int>{6, 13, 46, 47}}},
    {"puzles", familias::controispuzles, familias::puzles, {.nomeimaxes = true}},
    {"identificar", familias::controisidentificar, familias::identificar, {.nomeimaxes = true}},
    {"arranxos", familias::controisarranxos, familias::arranxos, {}},
    {"contas", familias::controiscontas, familias::contas, {}},
    {"cadros", familias::controiscadros, familias::cadros, {.semfilas = {49}}},
    {"paneis", familias::controispaneis, familias::paneis, {}},
};

class ControisFamilia : public testing::TestWithParam<TaboaFamilia> {};

TEST_P(ControisFamilia, RowsAreWellFormed) {
  const TaboaFamilia &f = GetParam();
  for (const std::string &m : faltas(f.nome, f.controis(), f.regras)) ADD_FAILURE() << m;
}

TEST_P(ControisFamilia, EveryTypeOfTheFamilyHasATable) {
  const TaboaFamilia &f = GetParam();
  std::set<int> rexistro, controis;
  for (const RexistroTipo &r : f.rexistro()) rexistro.insert(r.tipo);
  for (const ControisTipo &c : f.controis()) controis.insert(c.tipo);
  EXPECT_FALSE(rexistro.empty());
  EXPECT_EQ(controis, rexistro) << f.nome;
}

INSTANTIATE_TEST_SUITE_P(Familias, ControisFamilia, testing::ValuesIn(kFamilias),
                         [](const testing::TestParamInfo<TaboaFamilia> &i) {
                           return std::string(i.param.nome);
                         });

// ---- the checks themselves, on small tables with one fault each ----

using namespace tormid::fila;

constexpr ControlCampo kBoas[] = {
    texto("nome", 2, "x"),
    memo("texto"),
    marca("marca", 3, "2", "1"),
    radio("modo1", 26, "1"),
    radio("modo2", 26, "2"),
    imaxe("imaxe", 14, "imaxenome", "imaxequita"),
    son("son", 5, "sontoca", "sonquita"),
    corfondo("fondo", "fondopropio"),
    cortexto("cortexto"),
    // A frame: its own row and one row per coordinate.
    imaxe("marco", 4, "marconome", "marcoquita"),
    xeometria("marco", Kind::Esquerda, 8, "50"),
    xeometria("marco", Kind::Arriba, 9, "50"),
    // One picture serving two name boxes.
    imaxe("oculta", 6, "nome6", "quita6"),
    imaxe("oculta", 7, "nome7", "quita7"),
    // One field stored by the box of the chosen operation.
    {.control = "suma", .kind = Kind::Texto, .campo = 10, .secampo = 8, .sevalor = "+"},
    {.control = "resta", .kind = Kind::Texto, .campo = 10, .secampo = 8, .sevalor = "-"},
};
constexpr ControlCampo kNomeDobre[] = {texto("nome", 2), texto("nome", 3)};
constexpr ControlCampo kCoordenadaDobre[] = {xeometria("marco", Kind::Esquerda, 8, "0"),
                                             xeometria("marco", Kind::Esquerda, 9, "0")};
constexpr ControlCampo kCampoDobre[] = {texto("a", 2), texto("b", 2)};
constexpr ControlCampo kValorDobre[] = {radio("a", 26, "1"), radio("b", 26, "1")};
constexpr ControlCampo kCampoCero[] = {texto("a", 0)};
constexpr ControlCampo kCampoAlto[] = {texto("a", kCampos)};
constexpr ControlCampo kTextoAlto[] = {memo("a", kCamposW + 1)};
constexpr ControlCampo kTexto2[] = {memo("a", 2)};
constexpr ControlCampo kRadioSenValor[] = {{.control = "a", .kind = Kind::Radio, .campo = 26}};
constexpr ControlCampo kValorEnTexto[] = {{.control = "a", .kind = Kind::Texto, .campo = 2, .valor = "1"}};
constexpr ControlCampo kImaxeSenQuitar[] = {{.control = "a", .kind = Kind::Imaxe, .campo = 1, .nome = "n"}};
constexpr ControlCampo kQuitarEnTexto[] = {{.control = "a", .kind = Kind::Texto, .campo = 1, .quitar = "q"}};
constexpr ControlCampo kSonSenBoton[] = {{.control = "a", .kind = Kind::Son, .campo = 1, .quitar = "q"}};
constexpr ControlCampo kBotonEnImaxe[] = {
    {.control = "a", .kind = Kind::Imaxe, .campo = 1, .nome = "n", .boton = "b", .quitar = "q"}};
constexpr ControlCampo kFondoSenMarca[] = {{.control = "a", .kind = Kind::CorFondo, .campo = 18}};
constexpr ControlCampo kImaxeSenNome[] = {imaxe("a", 1, nullptr, "q")};
constexpr ControlCampo kNomeEnMarca[] = {{.control = "a", .kind = Kind::Marca, .campo = 1, .nome = "n"}};
constexpr ControlCampo kMarcaIgual[] = {marca("a", 1, "1", "1")};
constexpr ControlCampo kSenValorCondicion[] = {
    {.control = "a", .kind = Kind::Texto, .campo = 1, .secampo = 8}};
constexpr ControlCampo kCondicionCero[] = {
    {.control = "a", .kind = Kind::Texto, .campo = 1, .secampo = 0, .sevalor = "1"}};
constexpr ControlCampo kSenNome[] = {{.control = "", .kind = Kind::Texto, .campo = 1}};
constexpr ControlCampo kImaxe14[] = {imaxe("a", 14, "n", "q")};

TEST(Controis, AWellFormedTableHasNoFaults) {
  const ControisTipo taboa[] = {{7, kBoas}, {9, {}}};
  const Regras regras{
      .semfilas = {9}, .nomeimaxes = true, .textounico = true, .imaxepaxina = std::set<int>{7}};
  EXPECT_EQ(faltas("f", taboa, regras), std::vector<std::string>{});
}

TEST(Controis, EachFaultIsFoundAndPlaced) {
  struct Caso {
    std::vector<ControisTipo> taboa;
    Regras regras;
    std::string falta;  // the one fault expected, as it is reported
  };
  const std::vector<Caso> casos = {
      {{{7, kNomeDobre}}, {}, "f type 7 row 1 nome: the same control as row 0"},
      {{{7, kCoordenadaDobre}}, {}, "f type 7 row 1 marco: the same coordinate as row 0"},
      {{{7, kCampoDobre}}, {}, "f type 7 row 1 b: the same field as row 0"},
      {{{7, kValorDobre}}, {}, "f type 7 row 1 b: the same field as row 0"},
      {{{7, kCampoCero}}, {}, "f type 7 row 0 a: field 0 out of range"},
      {{{7, kCampoAlto}}, {}, "f type 7 row 0 a: field 42 out of range"},
      {{{7, kTextoAlto}}, {}, "f type 7 row 0 a: field 7 out of range"},
      {{{7, kTexto2}}, {.textounico = true}, "f type 7 row 0 a: a text row not of wide field 1"},
      {{{7, kRadioSenValor}}, {}, "f type 7 row 0 a: a radio button without value"},
      {{{7, kValorEnTexto}}, {}, "f type 7 row 0 a: a value on a row that is no radio button"},
      {{{7, kImaxeSenQuitar}}, {}, "f type 7 row 0 a: a slot without its remove button"},
      {{{7, kQuitarEnTexto}}, {}, "f type 7 row 0 a: a remove button on a row that is no slot"},
      {{{7, kSonSenBoton}}, {}, "f type 7 row 0 a: a sound slot without its play button"},
      {{{7, kBotonEnImaxe}}, {}, "f type 7 row 0 a: a play button on a row that is no sound slot"},
      {{{7, kFondoSenMarca}}, {}, "f type 7 row 0 a: a background swatch without its check box"},
      {{{7, kImaxeSenNome}}, {.nomeimaxes = true}, "f type 7 row 0 a: a picture slot without its name box"},
      {{{7, kNomeEnMarca}}, {}, "f type 7 row 0 a: a name box on a row that is no slot"},
      {{{7, kMarcaIgual}},
       {},
       "f type 7 row 0 a: a check box that stores the same when checked and unchecked"},
      {{{7, kSenValorCondicion}}, {}, "f type 7 row 0 a: a condition without its field or value"},
      {{{7, kCondicionCero}}, {}, "f type 7 row 0 a: a condition on a field out of range"},
      {{{7, kSenNome}}, {}, "f type 7 row 0 : no control name"},
      {{{7, {}}}, {}, "f type 7: no rows"},
      {{{7, kTexto2}}, {.semfilas = {7}}, "f type 7: rows for a type kept by hand"},
      {{{7, kImaxe14}, {8, kTexto2}},
       {.imaxepaxina = std::set<int>{7, 8}},
       "f: the page picture slot is in types 7"},
  };
  for (const Caso &c : casos) {
    EXPECT_EQ(faltas("f", c.taboa, c.regras), std::vector<std::string>{c.falta});
  }
  // A type listed twice is reported, and the lookup finds only the first table.
  const ControisTipo dobre[] = {{7, kTexto2}, {7, kTexto2}};
  EXPECT_EQ(faltas("f", dobre, {}), std::vector<std::string>{"f type 7: the type has two tables"});
}

}  // namespace
