// Editor controls of the sentence, gap filling and ordering activities and the page fields
// they show and store.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// Type 8, sentences: three sentences, the visible text of each and its sound.
constexpr ControlCampo kFrases[] = {
    texto("Edit5", 1),
    texto("Edit6", 2),
    texto("Edit9", 3),
    texto("Edit1", 4),
    texto("Edit3", 5),
    texto("Edit8", 6),
    son("txtfrson1", 7, "plson2", "SpeedButton25"),
    son("txtfrson2", 8, "plson3", "SpeedButton26"),
    son("txtfrson3", 9, "plson4", "SpeedButton27"),
};

// Type 18, gap filling: six words with the texts before and after their gaps, and the mode.
// With no mode button selected the commit leaves field 26 as it was.
constexpr ControlCampo kRellena[] = {
    texto("completan1", 7),     texto("completa1", 1),      texto("completap1", 19),
    texto("completan2", 8),     texto("completa2", 2),      texto("completap2", 20),
    texto("completan3", 9),     texto("completa3", 3),      texto("completap3", 21),
    texto("completan4", 10),    texto("completa4", 4),      texto("completap4", 22),
    texto("completan5", 11),    texto("completa5", 5),      texto("completap5", 23),
    texto("completan6", 12),    texto("completa6", 6),      texto("completap6", 24),
    radio("modorel1", 26, "1"), radio("modorel2", 26, "2"), radio("modorel3", 26, "3"),
};

// Type 34, ordering: the text, the way of answering, free order and the page image.
constexpr ControlCampo kOrdea[] = {
    texto("txpalabra", 1),      radio("chordea0", 26, "0"),
    radio("chordea1", 26, "1"), radio("chordea2", 26, "2"),
    marca("modoordea", 8),      imaxe("Image61", 14, "LabeledEdit8", "SpeedButton198"),
};

// Type 48, sentences with images: five sentences, each with a picture and a sound.
constexpr ControlCampo kFrases2[] = {
    texto("frases2tx1", 1),
    texto("frases2tx2", 2),
    texto("frases2tx3", 3),
    texto("frases2tx4", 4),
    texto("frases2tx5", 5),
    imaxe("frases2imx1", 19, "frases2imxtx1", "frases2noimxbt1"),
    imaxe("frases2imx2", 20, "frases2imxtx2", "frases2noimxbt2"),
    imaxe("frases2imx3", 21, "frases2imxtx3", "frases2noimxbt3"),
    imaxe("frases2imx4", 22, "frases2imxtx4", "frases2noimxbt4"),
    imaxe("frases2imx5", 23, "frases2imxtx5", "frases2noimxbt5"),
    son("frases2sontx1", 7, "frases2sonbt1", "frases2nosonbt1"),
    son("frases2sontx2", 8, "frases2sonbt2", "frases2nosonbt2"),
    son("frases2sontx3", 9, "frases2sonbt3", "frases2nosonbt3"),
    son("frases2sontx4", 10, "frases2sonbt4", "frases2nosonbt4"),
    son("frases2sontx5", 11, "frases2sonbt5", "frases2nosonbt5"),
    marca("chfrases2", 26),
};

// Type 50, letters: three words, each with a picture and a sound.
constexpr ControlCampo kLetras[] = {
    texto("letrastx1", 1),
    texto("letrastx2", 2),
    texto("letrastx3", 3),
    imaxe("letrasuimx1", 4, "letrasimxtx1", "letrasimxbt1"),
    imaxe("letrasuimx2", 5, "letrasimxtx2", "letrasimxbt2"),
    imaxe("letrasuimx3", 6, "letrasimxtx3", "letrasimxbt3"),
    son("letrasusontx1", 10, "letrasusonar1", "letrasusonbt1"),
    son("letrasusontx2", 11, "letrasusonar2", "letrasusonbt2"),
    son("letrasusontx3", 12, "letrasusonar3", "letrasusonbt3"),
};

constexpr std::array<ControisTipo, 5> kTaboa = {{
    {8, kFrases},
    {18, kRellena},
    {34, kOrdea},
    {48, kFrases2},
    {50, kLetras},
}};

}  // namespace

std::span<const ControisTipo> controisfrases() { return kTaboa; }

}  // namespace tormid::familias
