// Editor controls of the arrangement and label activities and the page fields they show and
// store: classify images (7), drag images (14), labels (20), move images (23), labels 2 (30),
// series (32) and order images (35).
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// A position on the picture area: any integer is kept; an empty field or one that is not an
// integer shows `defecto`.
constexpr int kCalquerPosicion = -1000000;
constexpr ControlCampo posicion(const char *control, Kind kind, int campo, const char *defecto,
                                unsigned opcions = 0) {
  ControlCampo c = xeometria(control, kind, campo, defecto, kCalquerPosicion);
  c.opcions = opcions;
  return c;
}

// Type 14, drag images: three dragged pictures (fields 1 to 3), the fixed pictures they go onto
// (4 to 6), a text and a sound per pair, and the background colour, which keeps its colour for
// an empty field (the editor then fills the field from it).
constexpr ControlCampo kArrastra[] = {
    imaxe("arrimx4", 1, "imarrtxt4", "SpeedButton82"),
    imaxe("arrimx5", 2, "imarrtxt5", "SpeedButton86"),
    imaxe("arrimx6", 3, "imarrtxt6", "SpeedButton87"),
    imaxe("arrimx1", 4, "imarrtxt1", "SpeedButton102"),
    imaxe("arrimx2", 5, "imarrtxt2", "SpeedButton85"),
    imaxe("arrimx3", 6, "imarrtxt3", "SpeedButton84"),
    texto("txtarrastra1", 7),
    texto("txtarrastra2", 8),
    texto("txtarrastra3", 9),
    son("txtarson1", 10, "SpeedButton156", "SpeedButton157"),
    son("txtarson2", 11, "SpeedButton158", "SpeedButton159"),
    son("txtarson3", 12, "SpeedButton160", "SpeedButton161"),
    {.control = "bcarrastra", .kind = Kind::Cor, .campo = 18, .defecto = "84E1FD", .opcions = kConserva},
};

// Type 7, classify images. The background colour (the book's when the field is empty), the box
// of each picture (a pair with its second button unchecked is box 1) and "Ver destino" (stored
// inverted) are shown by the editor itself.
constexpr ControlCampo kClasifica[] = {
    texto("nomcaixaim1", 1),
    texto("nomcaixaim2", 2),
    imaxe("caimclimx1", 9, nullptr, "SpeedButton90"),
    imaxe("caimclimx2", 10, nullptr, "SpeedButton91"),
    texto("trp3", 27, "100"),
    texto("trp4", 28, "100"),
    imaxe("climx1", 3, nullptr, "SpeedButton92"),
    imaxe("climx2", 4, nullptr, "SpeedButton93"),
    imaxe("climx3", 5, nullptr, "SpeedButton94"),
    imaxe("climx4", 6, nullptr, "SpeedButton78"),
    imaxe("climx5", 7, nullptr, "SpeedButton105"),
    imaxe("climx6", 8, nullptr, "SpeedButton109"),
    radio("checkbox17", 19, "1"),
    radio("checkbox18", 19, "2"),
    radio("checkbox20", 20, "1"),
    radio("checkbox19", 20, "2"),
    radio("checkbox22", 21, "1"),
    radio("checkbox21", 21, "2"),
    radio("checkbox24", 22, "1"),
    radio("checkbox23", 22, "2"),
    radio("checkbox26", 23, "1"),
    radio("checkbox25", 23, "2"),
    radio("checkbox28", 24, "1"),
    radio("checkbox27", 24, "2"),
    marca("chimxclac", 11),
    {.control = "chimxcla", .kind = Kind::Marca, .campo = 26, .si = "0", .non = "1", .opcions = kNonMostrar},
    {.control = "imcorfondo", .kind = Kind::Cor, .campo = 18, .opcions = kNonMostrar},
};

// Type 35, order images: the five pictures in their right order and the free mode.
constexpr ControlCampo kOrdena[] = {
    imaxe("imxordea1", 1, "txordeaimx1", "SpeedButton197"),
    imaxe("imxordea2", 2, "txordeaimx2", "SpeedButton193"),
    imaxe("imxordea3", 3, "txordeaimx3", "SpeedButton194"),
    imaxe("imxordea4", 4, "txordeaimx4", "SpeedButton195"),
    imaxe("imxordea5", 5, "txordeaimx5", "SpeedButton196"),
    marca("modoordeaimx", 8),
};

// Type 32, series: four pictures and the random order, stored as "1" or nothing.
constexpr ControlCampo kSeries[] = {
    imaxe("imserie1", 1, "imserie1tx", "SpeedButton182"),
    imaxe("imserie2", 2, "imserie2tx", "SpeedButton183"),
    imaxe("imserie3", 3, "imserie3tx", "SpeedButton184"),
    imaxe("imserie4", 4, "imserie4tx", "SpeedButton185"),
    marca("chserie", 26, "1", ""),
};

// Type 23, move images: the page picture and the places of the six small pictures. The small
// pictures themselves (fields 1 to 6) are slots of the editor, which also resets the place of
// an empty one; the options share field 26 and are stored by the editor ("0" when none).
constexpr ControlCampo kMove[] = {
    imaxe("imxmov", 14, "imxmovnom", "SpeedButton81"),
    posicion("imxmov1", Kind::Esquerda, 7, "400"),
    posicion("imxmov2", Kind::Esquerda, 8, "400"),
    posicion("imxmov3", Kind::Esquerda, 9, "400"),
    posicion("imxmov4", Kind::Esquerda, 10, "400"),
    posicion("imxmov5", Kind::Esquerda, 11, "400"),
    posicion("imxmov6", Kind::Esquerda, 12, "400"),
    posicion("imxmov1", Kind::Arriba, 19, "50"),
    posicion("imxmov2", Kind::Arriba, 20, "100"),
    posicion("imxmov3", Kind::Arriba, 21, "150"),
    posicion("imxmov4", Kind::Arriba, 22, "200"),
    posicion("imxmov5", Kind::Arriba, 23, "250"),
    posicion("imxmov6", Kind::Arriba, 24, "300"),
    {.control = "movimxver", .kind = Kind::Radio, .campo = 26, .valor = "1", .opcions = kNonGardar},
    {.control = "senorde", .kind = Kind::Radio, .campo = 26, .valor = "2", .opcions = kNonGardar},
    {.control = "libre", .kind = Kind::Radio, .campo = 26, .valor = "3", .opcions = kNonGardar},
};

// Type 20, labels: the picture, six labels and their markers. The editor writes the default of
// an empty marker position into its field and checks the first mode for an empty field.
constexpr ControlCampo kEtiquetas[] = {
    imaxe("Imxetiq", 14, "nomimxetiq", "borraimxetiq"),
    texto("etiq1", 1),
    texto("etiq2", 2),
    texto("etiq3", 3),
    texto("etiq4", 4),
    texto("etiq5", 5),
    texto("etiq6", 6),
    posicion("punto1", Kind::Esquerda, 7, "400"),
    posicion("punto2", Kind::Esquerda, 8, "400"),
    posicion("punto3", Kind::Esquerda, 9, "400"),
    posicion("punto4", Kind::Esquerda, 10, "400"),
    posicion("punto5", Kind::Esquerda, 11, "400"),
    posicion("punto6", Kind::Esquerda, 12, "400"),
    posicion("punto1", Kind::Arriba, 19, "10"),
    posicion("punto2", Kind::Arriba, 20, "40"),
    posicion("punto3", Kind::Arriba, 21, "90"),
    posicion("punto4", Kind::Arriba, 22, "130"),
    posicion("punto5", Kind::Arriba, 23, "170"),
    posicion("punto6", Kind::Arriba, 24, "210"),
    {.control = "modoetiq1", .kind = Kind::Radio, .campo = 26, .valor = "1", .opcions = kNonMostrar},
    {.control = "modoetiq2", .kind = Kind::Radio, .campo = 26, .valor = "2", .opcions = kNonMostrar},
    {.control = "modoetiq3", .kind = Kind::Radio, .campo = 26, .valor = "3", .opcions = kNonMostrar},
    {.control = "modoetiq4", .kind = Kind::Radio, .campo = 26, .valor = "4", .opcions = kNonMostrar},
    {.control = "modoetiq5", .kind = Kind::Radio, .campo = 26, .valor = "5", .opcions = kNonMostrar},
    {.control = "modoetiq6", .kind = Kind::Radio, .campo = 26, .valor = "6", .opcions = kNonMostrar},
    {.control = "modoetiq7", .kind = Kind::Radio, .campo = 26, .valor = "7", .opcions = kNonMostrar},
    {.control = "modoetiq8", .kind = Kind::Radio, .campo = 26, .valor = "8", .opcions = kNonMostrar},
    {.control = "modoetiq9", .kind = Kind::Radio, .campo = 26, .valor = "9", .opcions = kNonMostrar},
};

// Type 30, labels 2: the picture's place (its slot and its drag are the editor's), six labels
// on movable panels, the size value and the mode.
constexpr ControlCampo kEtiquetas2[] = {
    texto("imxetiq2x", 28, "0"),
    texto("imxetiq2y", 29, "0"),
    texto("etq2tam", 18),
    texto("Edit18", 1),
    texto("Edit19", 2),
    texto("Edit20", 3),
    texto("Edit21", 4),
    texto("Edit22", 5),
    texto("Edit23", 6),
    posicion("Panel49", Kind::Esquerda, 7, "470"),
    posicion("Panel50", Kind::Esquerda, 8, "470"),
    posicion("Panel51", Kind::Esquerda, 9, "470"),
    posicion("Panel52", Kind::Esquerda, 10, "470"),
    posicion("Panel53", Kind::Esquerda, 11, "470"),
    posicion("Panel54", Kind::Esquerda, 12, "470"),
    posicion("Panel49", Kind::Arriba, 19, "50"),
    posicion("Panel50", Kind::Arriba, 20, "90"),
    posicion("Panel51", Kind::Arriba, 21, "130"),
    posicion("Panel52", Kind::Arriba, 22, "170"),
    posicion("Panel53", Kind::Arriba, 23, "210"),
    posicion("Panel54", Kind::Arriba, 24, "250"),
    radionumero("chetiq21", 26, "0"),
    radionumero("chetiq23", 26, "1"),
    radionumero("chetiq22", 26, "2"),
};

constexpr std::array<ControisTipo, 7> kTaboa = {{
    {7, kClasifica},
    {14, kArrastra},
    {20, kEtiquetas},
    {23, kMove},
    {30, kEtiquetas2},
    {32, kSeries},
    {35, kOrdena},
}};

}  // namespace

std::span<const ControisTipo> controisarranxos() { return kTaboa; }

}  // namespace tormid::familias
