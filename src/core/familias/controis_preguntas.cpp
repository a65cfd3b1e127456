// Editor controls of the text activities and the page fields they show and store.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// Type 1, multiple choice.
constexpr ControlCampo kMultiple[] = {
    memo("memult"),        texto("txtmult1", 2),    texto("txtmult2", 3),
    texto("txtmult3", 4),  texto("txtmult4", 5),    texto("txtmulta1", 6),
    texto("txtmulta2", 7), texto("txtmulta3", 8),   texto("txtmulta4", 9),
    marca("chktest1", 19), marca("chktest2", 20),   marca("chktest3", 21),
    marca("chktest4", 22), texto("altimxtest", 33), imaxe("Image4", 14, "txtresp", "SpeedButton24"),
};

// Type 4, word search. Fields 18 to 25 hold text clues in text mode (field 26 "1") and
// picture clues in picture mode ("2"); switching `CheckBox1` empties the eight picture slots.
constexpr ControlCampo kSopa[] = {
    texto("sopa1", 1),
    texto("sopa2", 2),
    texto("sopa3", 3),
    texto("sopa4", 4),
    texto("sopa5", 5),
    texto("sopa6", 6),
    texto("sopa7", 7),
    texto("sopa8", 8),
    marca("CheckBox1", 26, "2", "1"),
    {.control = "sopae1", .kind = Kind::Texto, .campo = 18, .secampo = 26, .sevalor = "1"},
    {.control = "sopae2", .kind = Kind::Texto, .campo = 19, .secampo = 26, .sevalor = "1"},
    {.control = "sopae3", .kind = Kind::Texto, .campo = 20, .secampo = 26, .sevalor = "1"},
    {.control = "sopae4", .kind = Kind::Texto, .campo = 21, .secampo = 26, .sevalor = "1"},
    {.control = "sopae5", .kind = Kind::Texto, .campo = 22, .secampo = 26, .sevalor = "1"},
    {.control = "sopae6", .kind = Kind::Texto, .campo = 23, .secampo = 26, .sevalor = "1"},
    {.control = "sopae7", .kind = Kind::Texto, .campo = 24, .secampo = 26, .sevalor = "1"},
    {.control = "sopae8", .kind = Kind::Texto, .campo = 25, .secampo = 26, .sevalor = "1"},
    imaxe("Image31", 18, nullptr, "SpeedButton139"),
    imaxe("Image32", 19, nullptr, "SpeedButton140"),
    imaxe("Image33", 20, nullptr, "SpeedButton141"),
    imaxe("Image34", 21, nullptr, "SpeedButton142"),
    imaxe("Image27", 22, nullptr, "SpeedButton132"),
    imaxe("Image28", 23, nullptr, "SpeedButton134"),
    imaxe("Image29", 24, nullptr, "SpeedButton136"),
    imaxe("Image30", 25, nullptr, "SpeedButton138"),
    marca("enuncia", 9),
    marca("colorea", 10),
    marca("cadro", 11),
    {.control = "fondosopa", .kind = Kind::Cor, .campo = 28},
};

// Type 10, questions. "Sen orde" checked stores an empty field, unchecked stores "1".
constexpr ControlCampo kPregunta[] = {
    texto("txtpreg1", 1),         texto("txtpreg2", 2),
    texto("txtpreg3", 3),         texto("txtpreg4", 4),
    texto("txtresp1", 5),         texto("txtresp2", 6),
    texto("txtresp3", 7),         texto("txtresp4", 8),
    marca("pregch", 26, "", "1"), imaxe("Image12", 14, "txtpregim", "SpeedButton70"),
};

// Type 19, secret word.
constexpr ControlCampo kSegreda[] = {
    texto("segpal", 2),
    memo("segtext"),
    texto("tecladosegreda", 6),
    marca("chsegreda1", 26),
    marca("chsegreda2", 8),
    texto("altimsegreda", 33),
    imaxe("segimax", 14, "segnomimax", "SpeedButton23"),
};

// Type 43, spelling.
constexpr ControlCampo kOrtografia[] = {
    memo("texto_ortograf"),
    texto("palabra_ortograf", 1),
    texto("otras_ortograf", 19),
    imaxe("imxortograf", 14, "tximxortograf", "SpeedButton201"),
};

// Type 45, dictation.
constexpr ControlCampo kDictado[] = {
    memo("texto_dictado"),
    son("son_dictado", 9, "playson_dictado", "noson_dictado"),
    marca("chktexto_dictado", 8),
    marca("chkerros_dictado", 26),
    imaxe("imxdicta", 14, "tximxdicta", "btimxdicta"),
};

// Each row pairs a page type with the controls shown and stored for pages of that type: multiple
// choice (1), word search (4), questions (10), secret word (19), spelling (43) and dictation (45).
// Rows run in rising type order, as in the other families' tables. In the word search list, fields
// 18 to 25 are claimed twice: by the clue boxes, which store only while field 26 is "1", and by
// the picture slots.
constexpr std::array<ControisTipo, 6> kTaboa = {{
    {1, kMultiple},
    {4, kSopa},
    {10, kPregunta},
    {19, kSegreda},
    {43, kOrtografia},
    {45, kDictado},
}};

}  // namespace

// Returns a read-only view of the table above. The array lives at namespace scope with static
// storage, so the span stays valid for the whole run and the caller never copies or frees it.
std::span<const ControisTipo> controispreguntas() { return kTaboa; }

}  // namespace tormid::familias
