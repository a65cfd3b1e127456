// Editor controls of the matching and classifying activities and the page fields they show and
// store: classifying into two boxes (6), dragging texts (13), relating three columns (46) and
// classifying into named boxes (47).
#include <array>

#include "core/familias/controis.h"

namespace tormid::familias {
namespace {

using namespace fila;

// Type 6, classifying into two boxes. Each text's box is a pair of radio buttons; a pair with
// neither button checked stores "2", and "Ver destino" unchecked stores "1" (the editor adds both).
constexpr ControlCampo kClasifica[] = {
    texto("nomcaixa1", 1),
    texto("nomcaixa2", 2),
    imaxe("caixaimx1", 9, nullptr, "SpeedButton88"),
    imaxe("caixaimx2", 10, nullptr, "SpeedButton89"),
    texto("trp1", 27, "100"),
    texto("trp2", 28, "100"),
    texto("Edit45", 3),
    texto("edit46", 4),
    texto("edit47", 5),
    texto("edit48", 6),
    texto("edit49", 7),
    texto("edit50", 8),
    radio("checkbox5", 19, "1"),
    radio("checkbox6", 19, "2"),
    radio("checkbox7", 20, "1"),
    radio("checkbox8", 20, "2"),
    radio("checkbox9", 21, "1"),
    radio("checkbox10", 21, "2"),
    radio("checkbox11", 22, "1"),
    radio("checkbox12", 22, "2"),
    radio("checkbox13", 23, "1"),
    radio("checkbox14", 23, "2"),
    radio("checkbox15", 24, "1"),
    radio("checkbox16", 24, "2"),
    {.control = "chtxtcla", .kind = Kind::Marca, .campo = 26, .si = "0", .non = "1", .opcions = kNonMostrar},
    imaxe("imxtxtclasifica", 14, "tximxtxtclasifica", "btimxtxtclasifica"),
};

// Type 13, dragging texts: the dragged texts and, beside each, the fixed text it belongs to.
constexpr ControlCampo kArrastra[] = {
    texto("Edit35", 1),
    texto("Edit37", 2),
    texto("Edit39", 3),
    texto("Edit42", 4),
    texto("Edit44", 5),
    texto("Edit38", 6),
    texto("Edit36", 7),
    texto("Edit40", 8),
    texto("Edit41", 9),
    texto("Edit43", 10),
    imaxe("imxtxtarrastra", 14, "tximxtxtarrastra", "btimxtxtarrastra"),
};

// Type 46, relating three columns.
constexpr ControlCampo kRelaciona[] = {
    texto("relacionatx1", 1),
    texto("relacionatx2", 2),
    texto("relacionatx3", 3),
    texto("relacionatx4", 4),
    texto("relacionatx5", 5),
    texto("relacionatx6", 6),
    texto("relaciona2tx1", 7),
    texto("relaciona2tx2", 8),
    texto("relaciona2tx3", 9),
    texto("relaciona2tx4", 10),
    texto("relaciona2tx5", 11),
    texto("relaciona2tx6", 12),
    texto("relaciona3tx1", 19),
    texto("relaciona3tx2", 20),
    texto("relaciona3tx3", 21),
    texto("relaciona3tx4", 22),
    texto("relaciona3tx5", 23),
    texto("relaciona3tx6", 24),
    imaxe("imxrelaciona", 14, "tximxrelaciona", "btimxrelaciona"),
};

// Type 47, classifying into named boxes. The four box names share field 1 (joined with ","),
// which the editor shows and stores by hand.
constexpr ControlCampo kClasifica2[] = {
    texto("clasifica2paltx1", 3),
    texto("clasifica2paltx2", 4),
    texto("clasifica2paltx3", 5),
    texto("clasifica2paltx4", 6),
    texto("clasifica2paltx5", 7),
    texto("clasifica2paltx6", 8),
    texto("clasifica2detx1", 19),
    texto("clasifica2detx2", 20),
    texto("clasifica2detx3", 21),
    texto("clasifica2detx4", 22),
    texto("clasifica2detx5", 23),
    texto("clasifica2detx6", 24),
    imaxe("imxclasifica2", 14, "tximxclasifica2", "btimxclasifica2"),
};

constexpr std::array<ControisTipo, 4> kTaboa = {{
    {6, kClasifica},
    {13, kArrastra},
    {46, kRelaciona},
    {47, kClasifica2},
}};

}  // namespace

std::span<const ControisTipo> controisrelacionar() { return kTaboa; }

}  // namespace tormid::familias
