// Editor controls of the squares, memory and formulas pages and the page fields they show and
// store. The two grids (the squares' pattern, fields 1 to 7, and the formulas' cells, fields 1
// to 24) and the memory's picture slots are kept by their editors' own handlers.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// Type 36, squares. The four kinds of task store field 8; the editor shows them (a value other
// than "0" to "3" leaves them as they were) and "Aleatorio" (checked unless field 26 is "1").
constexpr ControlCampo kCadros[] = {
    {.control = "chcadro1", .kind = Kind::Radio, .campo = 8, .valor = "0", .opcions = kNonMostrar},
    {.control = "chcadro2", .kind = Kind::Radio, .campo = 8, .valor = "1", .opcions = kNonMostrar},
    {.control = "chcadro3", .kind = Kind::Radio, .campo = 8, .valor = "2", .opcions = kNonMostrar},
    {.control = "chcadro4", .kind = Kind::Radio, .campo = 8, .valor = "3", .opcions = kNonMostrar},
    {.control = "chcadroalea",
     .kind = Kind::Marca,
     .campo = 26,
     .si = "0",
     .non = "1",
     .opcions = kNonMostrar},
    marca("chcadroaleacor", 18),
};

// Type 51, memory. The picture slots `cadros2imx1` and `cadros2imx2` (fields 4 and 5) are wired
// by the editor: a drop there also marks field 1 or 2.
constexpr ControlCampo kCadros2[] = {
    texto("cadros2txnumero", 18),
    marca("chcadros2alea", 26),
    marca("chcadros2numeros", 8),
    marca("cdr_visible", 11),
};

constexpr std::array<ControisTipo, 3> kTaboa = {{
    {36, kCadros},
    {49, {}},
    {51, kCadros2},
}};

}  // namespace

std::span<const ControisTipo> controiscadros() { return kTaboa; }

}  // namespace tormid::familias
