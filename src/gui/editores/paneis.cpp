// The editors of the panel, measures and pyramid pages: panel (27), measures (31) and pyramid
// (37).
//
// The rows of core/familias/controis_paneis.cpp show and store every control and wire the
// picture slots (a drop or a removal writes its field at once); this unit only builds the tabs.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <array>

#include "core/familias/controis.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/preguntas.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

/// A numbered group box of a tab.
QGroupBox *grupo(QWidget *t, const char *nome, const char *titulo, int x, int y, int ancho, int alto) {
  // The title comes from a narrow C string, read as Latin-1 so that each byte becomes one
  // character.
  auto *g = novo<QGroupBox>(t, nome, x, y, ancho, alto);
  g->setTitle(QString::fromLatin1(titulo));
  return g;
}

// ---- type 27, panel ----

struct SlotPanel {
  // The object names of one picture slot: its group box and title, the picture, the name box and
  // the remove button.
  const char *grupo, *titulo, *imaxe, *nome, *quitar;
};

// Slots 1 to 8 in reading order; construirpanel derives each slot's place from its index, so the
// order of these rows decides where each slot appears.
constexpr std::array<SlotPanel, 8> kSlotsPanel = {{
    {"GroupBox72", "1 ", "Image36", "impanel1", "SpeedButton128"},
    {"GroupBox73", "2 ", "Image37", "impanel2", "SpeedButton143"},
    {"GroupBox74", "3 ", "Image38", "impanel3", "SpeedButton145"},
    {"GroupBox75", "4 ", "Image39", "impanel4", "SpeedButton146"},
    {"GroupBox76", "5 ", "Image40", "impanel5", "SpeedButton148"},
    {"GroupBox77", "6  ", "Image41", "impanel6", "SpeedButton149"},
    {"GroupBox78", "7 ", "Image43", "impanel7", "SpeedButton151"},
    {"GroupBox79", "8 ", "Image47", "impanel8", "SpeedButton152"},
}};

// Builds the panel tab: the background picture slot at the top, then the eight picture slots in
// two rows of four; the form is not used.
void construirpanel(TForm1 &, QWidget *t) {
  rotulo(t, "labelimxfondo", QString(), 8, 8, 205);
  cadroimaxe(t, "Image71", 8, 30, 205, 125);
  caixanome(t, "imxfondopalneltx", 222, 133, 200);
  quitar(t, "SpeedButton95", 426, 133, false);

  rotulo(t, "Label8", QString(), 8, 166, 200);
  for (size_t i = 0; i < kSlotsPanel.size(); ++i) {
    const SlotPanel &s = kSlotsPanel[i];
    // Four slots per row, 162 apart, and rows 152 apart: index 5 gives column 1 and row 1, so x =
    // 170 and y = 340.
    const int x = 8 + 162 * static_cast<int>(i % 4), y = 188 + 152 * static_cast<int>(i / 4);
    auto *g = grupo(t, s.grupo, s.titulo, x, y, 154, 150);
    cadroimaxe(g, s.imaxe, 8, 20, 138, 96);
    caixanome(g, s.nome, 8, 122, 110);
    quitar(g, s.quitar, 122, 122, false);
  }
}

// ---- type 31, measures ----

struct ItemMedida {
  // The object names of one measure item: group box, picture, name box, remove button, caption box
  // and value box.
  const char *grupo, *imaxe, *nome, *quitar, *texto, *valor;
};

// Items 1 to 4 from left to right (their group boxes are numbered out of order).
constexpr std::array<ItemMedida, 4> kItensMedida = {{
    {"GroupBox83", "immedir1", "immedir1nome", "SpeedButton177", "immedir1tx", "immedir1val"},
    {"GroupBox84", "immedir2", "immedir2nome", "SpeedButton178", "immedir2tx", "immedir2val"},
    {"GroupBox86", "immedir3", "immedir3nome", "SpeedButton180", "immedir3tx", "immedir3val"},
    {"GroupBox85", "immedir4", "immedir4nome", "SpeedButton179", "immedir4tx", "immedir4val"},
}};

// The main picture spans the top, the text and total boxes lie under it, and the four items stand
// side by side 159 apart below them.
void construirmedidas(TForm1 &, QWidget *t) {
  auto *principal = novo<QGroupBox>(t, "GroupBox87", 8, 4, 627, 248);
  cadroimaxe(principal, "Image59", 8, 20, 611, 189);
  caixanome(principal, "immedirtx", 8, 216, 300);
  quitar(principal, "SpeedButton181", 312, 216, false);

  auto *texto = linha(t, "medirtx", 60, 260, 380);
  rotulo(t, nullptr, QString(), 8, 261, 50, texto);
  auto *total = linha(t, "medirtotal", 555, 260, 80);
  rotulo(t, nullptr, QString(), 455, 261, 96, total);

  for (size_t i = 0; i < kItensMedida.size(); ++i) {
    const ItemMedida &m = kItensMedida[i];
    // The title is the item's number and a space: index 2 gives "3 ".
    const QByteArray titulo = QByteArray::number(static_cast<int>(i) + 1) + " ";
    auto *g = grupo(t, m.grupo, titulo.constData(), 8 + 159 * static_cast<int>(i), 286, 153, 204);
    cadroimaxe(g, m.imaxe, 4, 20, 145, 90);
    caixanome(g, m.nome, 4, 116, 115);
    quitar(g, m.quitar, 123, 116, false);
    auto *tx = linha(g, m.texto, 46, 146, 103);
    rotulo(g, nullptr, QString(), 4, 147, 40, tx);
    auto *valor = linha(g, m.valor, 46, 174, 60);
    rotulo(g, nullptr, QString(), 4, 175, 40, valor);
  }
}

// ---- type 37, pyramid ----

void construirpiramide(TForm1 &, QWidget *t) {
  // Six boxes, txpira1 to txpira6, 32 apart from y 30, each with its number as a caption one pixel
  // lower: box 6 lies at y 190.
  for (int j = 1; j <= 6; ++j) {
    const QByteArray nome = "txpira" + QByteArray::number(j);
    const int y = 30 + 32 * (j - 1);
    auto *e = linha(t, nome.constData(), 36, y, 150);
    rotulo(t, nullptr, QString::number(j), 16, y + 1, 16, e);
  }
  rotulo(t, "Label59", QString(), 220, 8, 200);
  memo(t, "textopir", 220, 30, 410, 300);
}

// Each row pairs a page type with its tab builder; the members left out are value-initialized, so
// these types add no show or save step.
constexpr TipoEditor kTipos[] = {
    {27, construirpanel},
    {31, construirmedidas},
    {37, construirpiramide},
};

}  // namespace

// The rows of controispaneis find the controls these builders create by the names used above.
void rexistrarpaneis() { rexistrartipos(familias::controispaneis(), kTipos); }

}  // namespace tormid::gui
