// Editor controls of the information pages and the page fields they show and store.
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// Type 2, image and text: a picture frame and a text frame placed on the stage.
constexpr ControlCampo kImaxeTexto[] = {
    html("htmltexto"),
    xeometria("basetext", Kind::Esquerda, 8, "50"),
    xeometria("basetext", Kind::Arriba, 9, "50"),
    xeometria("basetext", Kind::Alto, 10, "60", 30),
    xeometria("basetext", Kind::Ancho, 11, "60", 30),
    xeometria("bimax", Kind::Esquerda, 28, "0"),
    xeometria("bimax", Kind::Arriba, 29, "0"),
    imaxe("Image3", 14, "txtimtxt", "SpeedButton22"),
    marca("autoimx", 15),
    texto("altimtx", 33),
    corfondo("ctfondo", "snfd"),
    marca("snfd", 30),
    cortexto("cttexto"),
    // Always checked and disabled: every commit stores "1".
    {.control = "shtml", .kind = Kind::Marca, .campo = 21, .opcions = kNonMostrar},
};

// Type 5, X-ray.
constexpr ControlCampo kRaios[] = {
    imaxe("Image18", 14, "raitxt", "SpeedButton18"),
    imaxe("Image17", 6, "raitxtf", "SpeedButton80"),
    xeometria("Image17", Kind::Esquerda, 8, "0"),
    xeometria("Image17", Kind::Arriba, 9, "0"),
    // The swatch's handler stores the cover colour; showing a page with field 29 empty first
    // stores the swatch's present colour into it.
    {.control = "raicol", .kind = Kind::Cor, .campo = 29, .opcions = kNonGardar | kConserva},
    texto("rairesp", 2),
    {.control = "raibur", .kind = Kind::Texto, .campo = 4, .defecto = "50", .opcions = kConserva},
    memo("raitext"),
};

// Type 29, text.
constexpr ControlCampo kTextos[] = {
    memo("txdicta"),
    radionumero("moddicta1", 26, "0"),
    radionumero("moddicta2", 26, "1"),
    radionumero("moddicta3", 26, "2"),
    {.control = "tamtextos", .kind = Kind::Texto, .campo = 8, .defecto = "16", .opcions = kDefectoAoGardar},
    corfondo("Panel48", "sfdicta"),
    marca("sfdicta", 30),
    cortexto("Panel56"),
};

// Type 38, template.
constexpr ControlCampo kPlantilla[] = {
    html("htmlplantilla"),
    radio("opplan1", 8, "0"),
    radio("opplan2", 8, "1"),
    radio("opplan3", 8, "2"),
    radio("opplan4", 8, "3"),
    texto("resplan", 2),
    imaxe("planimx", 14, "txplanimx", "btplanimx"),
    texto("altimxplantilla", 33),
    texto("botonplantillatx", 20),
    texto("botonplantillair", 3),
    corfondo("corfondoplan", "scorfondoplan"),
    marca("scorfondoplan", 30),
    cortexto("cortexplan"),
};

// Type 42, outline: run `mostraresquema` on the page before showing `textoesq`.
constexpr ControlCampo kEsquema[] = {
    memo("textoesq"),
    radionumero("rbesq1", 8, "0"),
    radionumero("rbesq2", 8, "1"),
    radionumero("rbesq3", 8, "2"),
};

constexpr std::array<ControisTipo, 5> kTaboa = {{
    {2, kImaxeTexto},
    {5, kRaios},
    {29, kTextos},
    {38, kPlantilla},
    {42, kEsquema},
}};

}  // namespace

std::span<const ControisTipo> controisinformacion() { return kTaboa; }

void mostraresquema(Paxina &p) {
  if (p.campos[10] == "1") return;
  for (char &c : p.camposw[1])
    if (c == '|') c = '\n';
  p.campos[10] = "1";
}

}  // namespace tormid::familias
