// Editor controls of the link, menu, external activity and gallery pages and the page fields
// they show and store.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// A position of a link button: any number is kept; an empty field or one that is not a number
// shows `defecto`.
constexpr int kCalquerPosicion = -1000000;
constexpr ControlCampo posicion(const char *panel, Kind kind, int campo, const char *defecto) {
  return xeometria(panel, kind, campo, defecto, kCalquerPosicion);
}

// Type 9, links: three buttons dragged on the page image, their targets, the page text and the
// button picture. A picture dropped on a link's text box puts its file name in the box.
constexpr ControlCampo kLigas[] = {
    texto("txtliga1", 2),
    texto("txtliga2", 3),
    texto("txtliga4", 4),
    texto("txtenla1", 5),
    texto("txtenla2", 6),
    texto("txtenla4", 7),
    posicion("Panel42", Kind::Esquerda, 9, "50"),
    posicion("Panel43", Kind::Esquerda, 10, "225"),
    posicion("Panel44", Kind::Esquerda, 11, "400"),
    posicion("Panel42", Kind::Arriba, 19, "300"),
    posicion("Panel43", Kind::Arriba, 20, "300"),
    posicion("Panel44", Kind::Arriba, 21, "300"),
    memo("rtliga"),
    imaxe("Image35", 14, "txtimliga", "SpeedButton154"),
    imaxe("Image25", 8, nullptr, "SpeedButton155"),
};

// Type 28, links-2: ten rows of a text (fields 20 to 29) and a target (fields 3 to 12).
constexpr ControlCampo kLigas2[] = {
    texto("Edit4", 20),  texto("Edit2", 3),   texto("Edit7", 21),
    texto("Edit10", 4),  texto("Edit11", 22), texto("Edit12", 5),
    texto("Edit13", 23), texto("Edit14", 6),  texto("Edit15", 24),
    texto("Edit16", 7),  texto("Edit32", 25), texto("Edit28", 8),
    texto("Edit31", 26), texto("Edit27", 9),  texto("Edit30", 27),
    texto("Edit26", 10), texto("Edit29", 28), texto("Edit25", 11),
    texto("Edit17", 29), texto("Edit24", 12), imaxe("imxboton", 14, "nomimxboton", "SpeedButton172"),
};

// Type 15, menu. The selected option's text (`htmlmenu`), its picture (`imxmenu`) and the HTML
// flag are shown by the editor itself; the swatches keep their colour for an empty field, which
// the show then fills from them.
constexpr ControlCampo kMenu[] = {
    texto("txtmenu1", 7),
    texto("txtmenu2", 8),
    texto("txtmenu3", 9),
    texto("txtmenu4", 10),
    texto("txtmenu5", 11),
    texto("txtmenu6", 12),
    {.control = "cboton", .kind = Kind::Cor, .campo = 18, .defecto = "FDD284", .opcions = kConserva},
    {.control = "cbtexto", .kind = Kind::Cor, .campo = 19, .defecto = "0000FF", .opcions = kConserva},
    {.control = "mhtml", .kind = Kind::Marca, .campo = 21, .opcions = kNonMostrar},
};

// Type 16, external activity. The activity itself (field 1) is kept by the drop and typing
// handlers of `txtext`.
constexpr ControlCampo kExterna[] = {
    texto("Edit53", 2),       texto("Edit54", 3),      texto("altimxexterna", 33),
    texto("dimxexterna", 18), texto("dimyexterna", 6),
};

// Type 12, image gallery: six items of a picture, a large picture (its name box takes the drop;
// the picture goes to the hidden `temimx`), a caption and a numbered sound slot.
constexpr ControlCampo kGaleriaImaxes[] = {
    imaxe("gimax1", 1, nullptr, "SpeedButton29"),
    imaxe("gimax2", 2, nullptr, "SpeedButton31"),
    imaxe("gimax3", 3, nullptr, "SpeedButton33"),
    imaxe("gimax4", 4, nullptr, "SpeedButton57"),
    imaxe("gimax5", 5, nullptr, "SpeedButton55"),
    imaxe("gimax6", 6, nullptr, "SpeedButton53"),
    imaxe("temimx", 7, "txtimaxg1", "SpeedButton28"),
    imaxe("temimx", 8, "txtimaxg2", "SpeedButton30"),
    imaxe("temimx", 9, "txtimaxg3", "SpeedButton32"),
    imaxe("temimx", 10, "txtimaxg4", "SpeedButton56"),
    imaxe("temimx", 11, "txtimaxg5", "SpeedButton54"),
    imaxe("temimx", 12, "txtimaxg6", "SpeedButton52"),
    texto("txtgimax1", 19),
    texto("txtgimax2", 20),
    texto("txtgimax3", 21),
    texto("txtgimax4", 22),
    texto("txtgimax5", 23),
    texto("txtgimax6", 24),
    son("imxgaleriatx13", 13, "imxgaleriabp13", "imxgaleriabc13"),
    son("imxgaleriatx14", 14, "imxgaleriabp14", "imxgaleriabc14"),
    son("imxgaleriatx15", 15, "imxgaleriabp15", "imxgaleriabc15"),
    son("imxgaleriatx16", 16, "imxgaleriabp16", "imxgaleriabc16"),
    son("imxgaleriatx17", 17, "imxgaleriabp17", "imxgaleriabc17"),
    son("imxgaleriatx18", 18, "imxgaleriabp18", "imxgaleriabc18"),
    // Checked unless the field is "0": shown by the editor.
    {.control = "chvercimaxe", .kind = Kind::Marca, .campo = 29, .opcions = kNonMostrar},
};

// Type 21, sound gallery: six items of a picture, a caption and a sound.
constexpr ControlCampo kGaleriaSons[] = {
    imaxe("sonimx1", 1, nullptr, "SpeedButton58"),
    imaxe("sonimx2", 2, nullptr, "SpeedButton59"),
    imaxe("sonimx3", 3, nullptr, "SpeedButton60"),
    imaxe("sonimx4", 4, nullptr, "SpeedButton61"),
    imaxe("sonimx5", 5, nullptr, "SpeedButton62"),
    imaxe("sonimx6", 6, nullptr, "SpeedButton63"),
    texto("txtsonimx1", 19),
    texto("txtsonimx2", 20),
    texto("txtsonimx3", 21),
    texto("txtsonimx4", 22),
    texto("txtsonimx5", 23),
    texto("txtsonimx6", 24),
    son("txtson1", 13, "SpeedButton35", "SpeedButton34"),
    son("txtson2", 14, "SpeedButton37", "SpeedButton36"),
    son("txtson3", 15, "SpeedButton39", "SpeedButton38"),
    son("txtson4", 16, "SpeedButton45", "SpeedButton44"),
    son("txtson5", 17, "SpeedButton43", "SpeedButton42"),
    son("txtson6", 18, "SpeedButton41", "SpeedButton40"),
    {.control = "chvercsons", .kind = Kind::Marca, .campo = 29, .opcions = kNonMostrar},
};

constexpr std::array<ControisTipo, 6> kTaboa = {{
    {9, kLigas},
    {12, kGaleriaImaxes},
    {15, kMenu},
    {16, kExterna},
    {21, kGaleriaSons},
    {28, kLigas2},
}};

}  // namespace

std::span<const ControisTipo> controisligas() { return kTaboa; }

}  // namespace tormid::familias
