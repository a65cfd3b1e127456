// Editor controls of the number pages (clock, operations, fractions) and the page fields they
// show and store.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

constexpr unsigned kAMan = kNonMostrar | kNonGardar;

constexpr ControlCampo amostrar(ControlCampo c) {
  c.opcions |= kNonMostrar;
  return c;
}
constexpr ControlCampo aman(ControlCampo c) {
  c.opcions |= kAMan;
  return c;
}
// A mode button read as a number, 0 when the field is empty or not a number.
constexpr ControlCampo modo(const char *control, const char *valor) {
  ControlCampo c = radionumero(control, 26, valor);
  c.defecto = "0";
  return c;
}
// An operand box shown by the editor (only its panel's boxes are filled) and stored only while
// field 8 holds its panel's operation.
constexpr ControlCampo operando(const char *control, int campo, const char *operacion) {
  return {.control = control,
          .kind = Kind::Texto,
          .campo = campo,
          .opcions = kNonMostrar,
          .secampo = 8,
          .sevalor = operacion};
}
// The sign box of the fractions: the editor selects the entry equal to field 8.
constexpr ControlCampo signo(const char *control) {
  return {.control = control, .kind = Kind::Combo, .campo = 8, .defecto = "+", .opcions = kAMan};
}

// Type 25, clock. The face radios are shown by the editor (an unknown face leaves them as they
// were); the mode radios and "Aleatorio" share field 26, so the editor shows and stores them.
constexpr ControlCampo kReloxo[] = {
    amostrar(radio("chhora1", 8, "1")),
    amostrar(radio("chhora2", 8, "2")),
    amostrar(radio("chhora3", 8, "3")),
    amostrar(radio("chhora4", 8, "4")),
    amostrar(radio("chhora5", 8, "6")),
    amostrar(radio("chhora6", 8, "5")),
    aman(radio("chhoram1", 26, "0")),
    aman(radio("chhoram2", 26, "1")),
    aman(radio("chhoram3", 26, "2")),
    amostrar(marca("chkhalea", 4)),
    texto("txthora1", 3),
    texto("txthora2", 2),
    memo("Memo3"),
};

// Type 26, operations: the checked panel's radio stores the operation, then its boxes store
// the operands; the editor shows both.
constexpr ControlCampo kOpera[] = {
    amostrar(radio("chopera1", 8, "+")),
    amostrar(radio("chopera2", 8, "-")),
    amostrar(radio("chopera3", 8, "x")),
    amostrar(radio("chopera4", 8, "/")),
    amostrar(radio("chopera5", 8, "d")),
    operando("txtsuma1", 2, "+"),
    operando("txtsuma2", 3, "+"),
    operando("txtsuma3", 4, "+"),
    operando("txtsuma4", 5, "+"),
    operando("txtresta1", 2, "-"),
    operando("txtresta2", 3, "-"),
    operando("txtmulti1", 2, "x"),
    operando("txtmulti2", 3, "x"),
    operando("txtdivi1", 2, "/"),
    operando("txtdivi2", 3, "/"),
    operando("txtdivd1", 2, "d"),
    operando("txtdivd2", 3, "d"),
    modo("chnumero1", "0"),
    modo("chnumero2", "1"),
    modo("chnumero3", "2"),
};

// Type 33, operations 2. Multiplication is stored as "6"; the editor also checks it for "2".
constexpr ControlCampo kOperaAlea[] = {
    texto("txalea1", 2),       texto("txalea2", 3),       modo("chalea2", "0"),     modo("chalea1", "1"),
    modo("chalea23", "2"),     radio("chalea7", 8, "0"),  radio("chalea8", 8, "1"), radio("chalea5", 8, "6"),
    radio("chalea6", 8, "3"),  radio("chalea3", 8, "4"),  radio("chalea4", 8, "5"), radio("chalea9", 8, "7"),
    radio("chalea10", 8, "8"), radio("chalea11", 8, "9"),
};

// Type 40, fractions: a/b op c/d = e/f and the page's main image.
constexpr ControlCampo kFraccion[] = {
    texto("editfrac1", 2), texto("editfrac2", 3),
    signo("modofrac1"),    texto("editfrac3", 4),
    texto("editfrac4", 5), texto("editfrac5", 6),
    texto("editfrac6", 7), modo("chkfrac1", "0"),
    modo("chkfrac2", "1"), imaxe("fracimaxe", 14, "fractexto", "fracquita"),
};

// Type 41, fractions 2: the digits of the fractions the player makes up.
constexpr ControlCampo kAleaFrac[] = {
    texto("editafrac1", 2),        texto("editafrac2", 3),  signo("modoafrac"),
    marca("chkafracigualden", 18), modo("chkalfrac1", "0"), modo("chkalfrac2", "1"),
};

constexpr std::array<ControisTipo, 5> kTaboa = {{
    {25, kReloxo},
    {26, kOpera},
    {33, kOperaAlea},
    {40, kFraccion},
    {41, kAleaFrac},
}};

}  // namespace

std::span<const ControisTipo> controiscontas() { return kTaboa; }

}  // namespace tormid::familias
