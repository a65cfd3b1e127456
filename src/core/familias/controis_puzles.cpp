// Editor controls of the puzzle and pairs pages and the page fields they show and store.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// A box of the puzzle's grid: shows "1" for an empty field and stores "1" when left empty.
constexpr ControlCampo grella(const char *control, int campo) {
  return {
      .control = control, .kind = Kind::Texto, .campo = campo, .defecto = "1", .opcions = kDefectoAoGardar};
}

// A colour panel of the pairs games: the editor fills an empty field before showing it.
constexpr ControlCampo panelcor(const char *control, int campo) {
  return {.control = control, .kind = Kind::Cor, .campo = campo, .opcions = kNonMostrar};
}

// Shown and stored by the editor: the piece shape is "1" for the second button and "0" for
// anything else.
constexpr ControlCampo forma(const char *control, const char *valor) {
  return {.control = control,
          .kind = Kind::Radio,
          .campo = 8,
          .valor = valor,
          .opcions = kNonMostrar | kNonGardar};
}

// Type 3, puzzle: the background picture with its opacity, the grid and the shape. The puzzle
// picture itself (`Image1`, field 14) is wired by the editor, which redraws the grid preview
// over it after each drop.
constexpr ControlCampo kPuzle[] = {
    grella("filas", 9),
    grella("colum", 10),
    marca("reixa", 4),
    forma("chpuzzle1", "0"),
    forma("chpuzzle2", "1"),
    imaxe("Image15", 6, "impfondo", "SpeedButton97"),
    texto("tranpfondo", 3, "100"),
};

// Type 17, pairs: six card pictures, the two colours and the time.
constexpr ControlCampo kParellas[] = {
    imaxe("caraim1", 1, "cara1", "SpeedButton1"),
    imaxe("caraim2", 2, "cara2", "SpeedButton16"),
    imaxe("caraim3", 3, "cara3", "SpeedButton20"),
    imaxe("caraim4", 4, "cara4", "SpeedButton99"),
    imaxe("caraim5", 5, "cara5", "SpeedButton100"),
    imaxe("caraim6", 6, "cara6", "SpeedButton101"),
    panelcor("caracol", 18),
    panelcor("caratapa", 29),
    texto("caratempo", 28),
};

// Type 39, second pairs game. Pictures and sounds share fields 1 to 12, so the editor shows
// only the slots of the page's mode; the texts of the pairs are refilled in picture mode only.
constexpr ControlCampo par2imx(const char *control, int campo, const char *nome, const char *quitar) {
  ControlCampo c = imaxe(control, campo, nome, quitar);
  c.opcions = kNonMostrar;
  return c;
}
constexpr ControlCampo parson(const char *control, int campo, const char *boton, const char *quitar) {
  ControlCampo c = son(control, campo, boton, quitar);
  c.opcions = kNonMostrar;
  return c;
}
constexpr ControlCampo par2tx(const char *control, int campo) {
  ControlCampo c = texto(control, campo);
  c.opcions = kNonMostrar;
  return c;
}

constexpr ControlCampo kParellas2[] = {
    marca("chparson", 26, "2", "1"),
    par2imx("par2imx1", 1, "par2label1", "par2bot1"),
    par2imx("par2imx2", 2, "par2label2", "par2bot2"),
    par2imx("par2imx3", 3, "par2label3", "par2bot3"),
    par2imx("par2imx4", 4, "par2label4", "par2bot4"),
    par2imx("par2imx5", 5, "par2label5", "par2bot5"),
    par2imx("par2imx6", 6, "par2label6", "par2bot6"),
    par2imx("par2imx7", 7, "par2label7", "par2bot7"),
    par2imx("par2imx8", 8, "par2label8", "par2bot8"),
    par2imx("par2imx9", 9, "par2label9", "par2bot9"),
    par2imx("par2imx10", 10, "par2label10", "par2bot10"),
    par2imx("par2imx11", 11, "par2label11", "par2bot11"),
    par2imx("par2imx12", 12, "par2label12", "par2bot12"),
    par2tx("par2tx1", 19),
    par2tx("par2tx2", 20),
    par2tx("par2tx3", 21),
    par2tx("par2tx4", 22),
    par2tx("par2tx5", 23),
    par2tx("par2tx6", 24),
    parson("parsontx1", 1, "parsonbp1", "parsonbr1"),
    parson("parsontx2", 2, "parsonbp2", "parsonbr2"),
    parson("parsontx3", 3, "parsonbp3", "parsonbr3"),
    parson("parsontx4", 4, "parsonbp4", "parsonbr4"),
    parson("parsontx5", 5, "parsonbp5", "parsonbr5"),
    parson("parsontx6", 6, "parsonbp6", "parsonbr6"),
    parson("parsontx7", 7, "parsonbp7", "parsonbr7"),
    parson("parsontx8", 8, "parsonbp8", "parsonbr8"),
    parson("parsontx9", 9, "parsonbp9", "parsonbr9"),
    parson("parsontx10", 10, "parsonbp10", "parsonbr10"),
    parson("parsontx11", 11, "parsonbp11", "parsonbr11"),
    parson("parsontx12", 12, "parsonbp12", "parsonbr12"),
    panelcor("fondopar2", 18),
    panelcor("carapar2", 29),
    texto("tempopar2", 28),
};

constexpr std::array<ControisTipo, 3> kTaboa = {{
    {3, kPuzle},
    {17, kParellas},
    {39, kParellas2},
}};

}  // namespace

std::span<const ControisTipo> controispuzles() { return kTaboa; }

}  // namespace tormid::familias
