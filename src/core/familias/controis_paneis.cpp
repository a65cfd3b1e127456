// Editor controls of the panel, measures and pyramid pages and the page fields they show and
// store. The picture slots are written when a picture is dropped or removed.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// Type 27, panel: the background picture (the page's main image) and eight picture slots.
constexpr ControlCampo kPanel[] = {
    imaxe("Image71", 14, "imxfondopalneltx", "SpeedButton95"),
    imaxe("Image36", 1, "impanel1", "SpeedButton128"),
    imaxe("Image37", 2, "impanel2", "SpeedButton143"),
    imaxe("Image38", 3, "impanel3", "SpeedButton145"),
    imaxe("Image39", 4, "impanel4", "SpeedButton146"),
    imaxe("Image40", 5, "impanel5", "SpeedButton148"),
    imaxe("Image41", 6, "impanel6", "SpeedButton149"),
    imaxe("Image43", 7, "impanel7", "SpeedButton151"),
    imaxe("Image47", 8, "impanel8", "SpeedButton152"),
};

// Type 31, measures: the main picture with its text and total value, and four items of a
// picture (fields 19 to 22), a text (7 to 10) and a value (1 to 4).
constexpr ControlCampo kMedidas[] = {
    imaxe("Image59", 14, "immedirtx", "SpeedButton181"),     texto("medirtx", 6),     texto("medirtotal", 18),
    imaxe("immedir1", 19, "immedir1nome", "SpeedButton177"), texto("immedir1tx", 7),  texto("immedir1val", 1),
    imaxe("immedir2", 20, "immedir2nome", "SpeedButton178"), texto("immedir2tx", 8),  texto("immedir2val", 2),
    imaxe("immedir3", 21, "immedir3nome", "SpeedButton180"), texto("immedir3tx", 9),  texto("immedir3val", 3),
    imaxe("immedir4", 22, "immedir4nome", "SpeedButton179"), texto("immedir4tx", 10), texto("immedir4val", 4),
};

// Type 37, pyramid: six lines and the page text (plain, lines separated by line breaks).
constexpr ControlCampo kPiramide[] = {
    texto("txpira1", 1), texto("txpira2", 2), texto("txpira3", 3), texto("txpira4", 4),
    texto("txpira5", 5), texto("txpira6", 6), memo("textopir"),
};

constexpr std::array<ControisTipo, 3> kTaboa = {{
    {27, kPanel},
    {31, kMedidas},
    {37, kPiramide},
}};

}  // namespace

std::span<const ControisTipo> controispaneis() { return kTaboa; }

}  // namespace tormid::familias
