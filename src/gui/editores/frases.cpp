// The editors of the sentence, gap filling and ordering activities: sentences (8), gap filling
// (18), ordering (34), sentences with images (48) and letters (50).
//
// The rows of core/familias/controis_frases.cpp show and store every field and wire the picture
// and sound slots; this unit only builds the tabs' widgets under the rows' names.

#include <QByteArray>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "core/familias/controis.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/preguntas.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

/// A name like "frases2tx" followed by a row number.
QByteArray nomen(const char *base, int n) { return QByteArray(base) + QByteArray::number(n); }

/// A sound slot in a row: its green name box, play and remove buttons (the play button stays
/// disabled until the slot holds a sound).
QLineEdit *slotson(QWidget *pai, const QByteArray &nome, const QByteArray &play, const QByteArray &sacar,
                   int x, int y, int ancho) {
  // The play button sits 4 pixels right of the name box and the remove button 30 pixels right of
  // it; for a box 240 wide at x 330 they land at 574 and 600.
  auto *son = caixanome(pai, nome.constData(), x, y, ancho);
  son->setStyleSheet("QLineEdit { background: #b4f0b4; }");
  boton(pai, play.constData(), QStyle::SP_MediaPlay, x + ancho + 4, y, false)->setEnabled(false);
  quitar(pai, sacar.constData(), x + ancho + 30, y, false);
  return son;
}

/// A mode button.
QRadioButton *opcion(QWidget *pai, const char *nome, const QString &texto, int x, int y, int ancho) {
  // Mode buttons with the same parent are grouped, so each group box below holds an exclusive set;
  // the height is fixed at 22.
  auto *b = novo<QRadioButton>(pai, nome, x, y, ancho, 22);
  b->setText(texto);
  return b;
}

// ---- type 8, sentences ----

void construirfrases(TForm1 &form, QWidget *t) {
  // The three arrays are indexed by group (i - 1). Rows find their controls by name, so these
  // names must match the rows in controis_frases.cpp.
  static constexpr const char *kFrase[] = {"Edit5", "Edit6", "Edit9"};
  static constexpr const char *kVisible[] = {"Edit1", "Edit3", "Edit8"};
  static constexpr const char *kRotuloVisible[] = {"Label17", "Label23", "Label24"};
  for (int i = 1; i <= 3; ++i) {
    const auto k = static_cast<size_t>(i - 1);
    // Groups are 102 high and stacked 112 apart, so group 3 starts at y 232.
    auto *g = novo<QGroupBox>(t, nomen("grfrase", i).constData(), 8, 8 + 112 * (i - 1), 640, 102);
    g->setTitle(form.texto(85));
    linha(g, kFrase[k], 12, 26, 616);
    auto *visible = linha(g, kVisible[k], 12, 72, 300);
    rotulo(g, kRotuloVisible[k], form.texto(100), 12, 52, 300, visible);
    // The play and remove names are offset from the group number: group 1 gets plson2 and
    // SpeedButton25, and group 3 gets plson4 and SpeedButton27.
    auto *son =
        slotson(g, nomen("txtfrson", i), nomen("plson", i + 1), nomen("SpeedButton", 24 + i), 330, 72, 240);
    rotulo(g, nullptr, form.texto(30), 330, 52, 240, son);
  }
}

// ---- type 18, gap filling ----

void construirrellena(TForm1 &form, QWidget *t) {
  // This caption is fixed text, while the other captions come from form.texto.
  rotulo(t, nullptr, "Palabra para completar", 236, 8, 170);
  for (int i = 1; i <= 6; ++i) {
    // The six rows are 32 apart starting at y 32, so row 6 is at y 192.
    const int y = 32 + 32 * (i - 1);
    auto *antes = linha(t, nomen("completan", i).constData(), 28, y, 200);
    rotulo(t, nullptr, QString::number(i), 8, y + 1, 18, antes);
    auto *palabra = linha(t, nomen("completa", i).constData(), 236, y, 170);
    // The yellow box is the word to complete. It sits between the text before it (completan) and
    // the text after it (completap).
    palabra->setStyleSheet("QLineEdit { background: #ffffc0; }");
    linha(t, nomen("completap", i).constData(), 414, y, 200);
  }
  // The mode group starts at y 236, below the last row of boxes.
  auto *modos = novo<QGroupBox>(t, "grmodorel", 28, 236, 586, 52);
  opcion(modos, "modorel1", form.texto(105), 12, 22, 180);
  opcion(modos, "modorel2", form.texto(106), 200, 22, 200);
  opcion(modos, "modorel3", form.texto(107), 410, 22, 160);
}

// ---- type 34, ordering ----

void construirordea(TForm1 &form, QWidget *t) {
  auto *palabra = linha(t, "txpalabra", 8, 30, 480);
  rotulo(t, nullptr, form.texto(47), 8, 10, 300, palabra);
  auto *modos = novo<QGroupBox>(t, "grordea", 8, 64, 480, 82);
  rotulo(modos, "labelordea", form.texto(107), 12, 22, 110);
  // The first two modes are captioned with the plain digits; only the third takes a translated
  // caption.
  opcion(modos, "chordea0", "1", 128, 20, 80);
  opcion(modos, "chordea1", "2", 216, 20, 80);
  opcion(modos, "chordea2", form.texto(158), 12, 50, 200);
  // The check box sits on the tab itself, below the mode group, which ends at y 146.
  marca(t, "modoordea", 8, 156, 200)->setText(form.texto(155));

  // The picture slot is in a separate column at x 510. Its name box and remove button sit under
  // the picture.
  cadroimaxe(t, "Image61", 510, 10, 180, 135);
  auto *nome = caixanome(t, "LabeledEdit8", 510, 170);
  rotulo(t, nullptr, form.texto(126), 510, 150, 150, nome);
  quitar(t, "SpeedButton198", 666, 170, false);
}

// ---- type 48, sentences with images ----

void construirfrases2(TForm1 &form, QWidget *t) {
  rotulo(t, nullptr, form.texto(85), 28, 8, 250);
  rotulo(t, nullptr, form.texto(126), 286, 8, 200);
  rotulo(t, nullptr, form.texto(30), 500, 8, 160);
  for (int i = 1; i <= 5; ++i) {
    // Each row is 62 high. The text, name boxes and sound slot are placed 16 lower than the
    // 54-high picture so they line up with its middle. Row 5 is at y 278, so the check box lands
    // at y 340.
    const int y = 30 + 62 * (i - 1);
    auto *frase = linha(t, nomen("frases2tx", i).constData(), 28, y + 16, 250);
    rotulo(t, nullptr, QString::number(i), 8, y + 17, 18, frase);
    cadroimaxe(t, nomen("frases2imx", i).constData(), 286, y, 64, 54);
    caixanome(t, nomen("frases2imxtx", i).constData(), 356, y + 16, 110);
    quitar(t, nomen("frases2noimxbt", i).constData(), 470, y + 16, false);
    slotson(t, nomen("frases2sontx", i), nomen("frases2sonbt", i), nomen("frases2nosonbt", i), 500, y + 16,
            110);
  }
  marca(t, "chfrases2", 28, 30 + 62 * 5, 200)->setText(form.texto(158));
}

// ---- type 50, letters ----

void construirletras(TForm1 &form, QWidget *t) {
  for (int i = 1; i <= 3; ++i) {
    // The three columns are 208 wide and 216 apart, at x 8, 224 and 440.
    auto *g = novo<QGroupBox>(t, nomen("grletras", i).constData(), 8 + 216 * (i - 1), 8, 208, 300);
    g->setTitle(QString::number(i));
    linha(g, nomen("letrastx", i).constData(), 10, 24, 188);
    cadroimaxe(g, nomen("letrasuimx", i).constData(), 10, 54, 188, 130);
    auto *imx = caixanome(g, nomen("letrasimxtx", i).constData(), 10, 208, 158);
    rotulo(g, nullptr, form.texto(126), 10, 188, 150, imx);
    quitar(g, nomen("letrasimxbt", i).constData(), 172, 208, false);
    auto *son = slotson(g, nomen("letrasusontx", i), nomen("letrasusonar", i), nomen("letrasusonbt", i), 10,
                        258, 132);
    rotulo(g, nullptr, form.texto(30), 10, 238, 150, son);
  }
}

// No entry gives show or commit steps. These types are shown and stored by their rows alone, and
// this unit only builds their widgets.
constexpr TipoEditor kTipos[] = {
    {8, construirfrases},   {18, construirrellena}, {34, construirordea},
    {48, construirfrases2}, {50, construirletras},
};

}  // namespace

// Registration pairs each type here with its rows from controisfrases.
void rexistrarfrases() { rexistrartipos(familias::controisfrases(), kTipos); }

}  // namespace tormid::gui
