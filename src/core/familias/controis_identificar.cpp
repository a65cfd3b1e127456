// Editor controls of the identification and choice pages and the page fields they show and
// store.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// A mode button: the editor checks one of its group on show and stores the group's value on
// commit, so that a mode it does not know still shows (and stores) one of the group.
constexpr ControlCampo modo(const char *control, const char *valor) {
  return {.control = control,
          .kind = Kind::Radio,
          .campo = 26,
          .valor = valor,
          .opcions = kNonMostrar | kNonGardar};
}

// Type 11, identify images: five pictures, each with its name, and the answering mode.
constexpr ControlCampo kIdenImaxes[] = {
    imaxe("Image16", 1, "txtidimx1", "SpeedButton46"),
    imaxe("Image5", 2, "txtidimx2", "SpeedButton14"),
    imaxe("Image6", 3, "txtidimx3", "SpeedButton15"),
    imaxe("Image9", 4, "txtidimx4", "SpeedButton47"),
    imaxe("Image8", 5, "txtidimx5", "SpeedButton17"),
    texto("txtridimx1", 6),
    texto("txtridimx2", 7),
    texto("txtridimx3", 8),
    texto("txtridimx4", 9),
    texto("txtridimx5", 10),
    modo("op1imaxeid", "1"),
    modo("op2imaxeid", "3"),
};

// Type 22, identify sounds: five items of a picture, a sound and a name, and the mode.
constexpr ControlCampo kIdenSons[] = {
    imaxe("Image22", 1, "txtidsonimx1", "SpeedButton66"),
    imaxe("Image10", 2, "txtidsonimx2", "SpeedButton50"),
    imaxe("Image11", 3, "txtidsonimx3", "SpeedButton68"),
    imaxe("Image14", 4, "txtidsonimx4", "SpeedButton77"),
    imaxe("Image13", 5, "txtidsonimx5", "SpeedButton74"),
    son("txtidson1", 18, "SpeedButton65", "SpeedButton64"),
    son("txtidson2", 19, "SpeedButton49", "SpeedButton48"),
    son("txtidson3", 20, "SpeedButton67", "SpeedButton51"),
    son("txtidson4", 21, "SpeedButton76", "SpeedButton75"),
    son("txtidson5", 22, "SpeedButton73", "SpeedButton72"),
    texto("txtidrson1", 6),
    texto("txtidrson2", 7),
    texto("txtidrson3", 8),
    texto("txtidrson4", 9),
    texto("txtidrson5", 10),
    modo("op1sonid", "2"),
    modo("op2sonid", "4"),
    modo("op3sonid", "5"),
};

// Type 24, choose: six cards of a right-choice mark, a text and a picture, and the cards'
// colour. The editor fills an empty colour field from the panel before showing it.
constexpr ControlCampo kEscoller[] = {
    marca("chescolle1", 1),
    marca("chescolle2", 2),
    marca("chescolle3", 3),
    marca("chescolle4", 4),
    marca("chescolle5", 5),
    marca("chescolle6", 6),
    texto("txtescolle1", 7),
    texto("txtescolle2", 8),
    texto("txtescolle3", 9),
    texto("txtescolle4", 10),
    texto("txtescolle5", 11),
    texto("txtescolle6", 12),
    imaxe("Image2", 19, "imescolle1", "SpeedButton106"),
    imaxe("Image19", 20, "imescolle2", "SpeedButton126"),
    imaxe("Image20", 21, "imescolle3", "SpeedButton144"),
    imaxe("Image21", 22, "imescolle4", "SpeedButton147"),
    imaxe("Image23", 23, "imescolle5", "SpeedButton150"),
    imaxe("Image24", 24, "imescolle6", "SpeedButton153"),
    {.control = "bcescolle", .kind = Kind::Cor, .campo = 18, .opcions = kNonMostrar},
};

// Type 44, identify images 2: three pictures, each with a text of several lines (a plain text
// box on a page field, line breaks kept) and a sound.
constexpr ControlCampo kIdenImaxes2[] = {
    imaxe("imx1_arrastra2", 1, "tximx1_arrastra2", "noimx1"),
    imaxe("imx2_arrastra2", 2, "tximx2_arrastra2", "noimx2"),
    imaxe("imx3_arrastra2", 3, "tximx3_arrastra2", "noimx3"),
    texto("texto1_arrastra2", 6),
    texto("texto2_arrastra2", 7),
    texto("texto3_arrastra2", 8),
    son("txarr2son1", 18, "iden2sonar1", "iden2sonbt1"),
    son("txarr2son2", 19, "iden2sonar2", "iden2sonbt2"),
    son("txarr2son3", 20, "iden2sonar3", "iden2sonbt3"),
};

constexpr std::array<ControisTipo, 4> kTaboa = {{
    {11, kIdenImaxes},
    {22, kIdenSons},
    {24, kEscoller},
    {44, kIdenImaxes2},
}};

}  // namespace

std::span<const ControisTipo> controisidentificar() { return kTaboa; }

}  // namespace tormid::familias
