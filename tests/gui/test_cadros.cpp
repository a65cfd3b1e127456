// The editors of the squares, memory and formulas pages (types 36, 49, 51) in the real main
// window: pages shown and committed, the handlers of their grids, colour panels and picture
// slots, and their lines in the book file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/escritor.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;

namespace {

class EditorCadros : public FormFamilia {
 protected:
  void SetUp() override {
    FormFamilia::SetUp();
    form->show();
  }

  /// A click on cell (fila, columna), counted from 0, of a grid.
  void clicar(QTableWidget *t, int fila, int columna) {
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->visualRect(t->model()->index(fila, columna)).center());
  }
  /// A double click on cell (fila, columna), as the grid reports it.
  void dobreclic(QTableWidget *t, int fila, int columna) { emit t->cellDoubleClicked(fila, columna); }
  /// A key press carrying the character `x` (QTest spells ASCII keys only).
  void teclear(QWidget *alvo, const QString &x) {
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, x);
    QCoreApplication::sendEvent(alvo, &e);
  }
  QColor fondo(QTableWidget *t, int fila, int columna) {
    return t->item(fila, columna)->background().color();
  }
};

// ---- type 36, squares ----

TEST_F(EditorCadros, SquaresPaintedPatternStoredAndWritten) {
  novapaxina(36);
  auto *grella = w<QTableWidget>("pncadros");
  ASSERT_NE(grella, nullptr);
  EXPECT_EQ(grella->geometry(), QRect(44, 52, 325, 285));
  EXPECT_TRUE(w<QCheckBox>("chcadroalea")->isChecked());  // a new page is random
  EXPECT_TRUE(w<QRadioButton>("chcadro1")->isChecked());
  EXPECT_EQ(w<QRadioButton>("chcadro4")->text(), form->texto(186));
  EXPECT_EQ(w<QCheckBox>("chcadroalea")->text(), form->texto(167));
  QTest::mouseClick(w("corpanel3"), Qt::LeftButton);
  EXPECT_EQ(w("marcapnc")->geometry(), QRect(48 + 40 * 3, 414, 33, 9));
  clicar(grella, 0, 0);
  EXPECT_FALSE(w<QCheckBox>("chcadroalea")->isChecked());  // painting ends the random pattern
  EXPECT_EQ(fondo(grella, 0, 0), QColor(0xFF, 0x80, 0x00));
  w<QRadioButton>("chcadro3")->setChecked(true);
  w<QCheckBox>("chcadroaleacor")->setChecked(true);
  commit();
  EXPECT_EQ(campo(1), "40000000");
  for (int r = 2; r <= 7; ++r) EXPECT_EQ(campo(r), "00000000") << r;
  EXPECT_EQ(campo(26), "1");
  EXPECT_EQ(campo(8), "2");
  EXPECT_EQ(campo(18), "1");
  std::string filas = l14("<etiqueta>40000000</etiqueta>");
  for (int r = 2; r <= 7; ++r) filas += l14("<etiqueta>00000000</etiqueta>");
  EXPECT_EQ(linhas(), l14("<tipo>36</tipo>") + l14("<forma>2</forma>") + l14("<valor>1</valor>") +
                          l14("<modo>1</modo>") + filas);
}

TEST_F(EditorCadros, SquaresClickEmptiesAPaintedSquareWhateverTheColour) {
  Paxina &p = paxinagardada(36);
  p.campos[26] = "1";
  p.campos[2] = "00500000";
  reabrir();
  auto *grella = w<QTableWidget>("pncadros");
  EXPECT_EQ(fondo(grella, 1, 2), QColor(0xFF, 0xFF, 0x00));
  EXPECT_EQ(fondo(grella, 1, 1), QColor(Qt::white));
  QTest::mouseClick(w("corpanel7"), Qt::LeftButton);
  clicar(grella, 1, 2);
  EXPECT_EQ(fondo(grella, 1, 2), QColor(Qt::white));
  clicar(grella, 6, 7);
  EXPECT_EQ(fondo(grella, 6, 7), QColor(Qt::black));
  commit();
  EXPECT_EQ(campo(2), "00000000");
  EXPECT_EQ(campo(7), "00000008");
}

TEST_F(EditorCadros, SquaresRandomKeepsTheRowsAndShowsAgainAsRandom) {
  Paxina &p = paxinagardada(36);
  p.campos[1] = "12345678";
  p.campos[3] = "9x";  // made elsewhere: kept as it is
  p.campos[26] = "0";
  reabrir();
  auto *grella = w<QTableWidget>("pncadros");
  EXPECT_TRUE(w<QCheckBox>("chcadroalea")->isChecked());
  EXPECT_EQ(fondo(grella, 0, 1), QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(fondo(grella, 0, 6), QColor(Qt::white));
  commit();
  EXPECT_EQ(campo(1), "12345678");
  EXPECT_EQ(campo(3), "9x");
  EXPECT_EQ(campo(26), "0");
  EXPECT_EQ(linhas(), l14("<tipo>36</tipo>") + l14("<forma>0</forma>"));
  // Unchecking "Aleatorio" stores the grid as shown (the unknown square kept).
  reabrir();
  w<QCheckBox>("chcadroalea")->setChecked(false);
  commit();
  EXPECT_EQ(campo(3), "9x000000");
  EXPECT_EQ(campo(26), "1");
}

TEST_F(EditorCadros, SquaresKindOfTaskShownByField) {
  struct Caso {
    const char *forma;
    const char *marcado;
  };
  paxinagardada(36);
  w<QRadioButton>("chcadro2")->setChecked(true);
  // "7" and "" leave the previous choice.
  for (const Caso &c : std::vector<Caso>{
           {"3", "chcadro4"}, {"0", "chcadro1"}, {"7", "chcadro1"}, {"2", "chcadro3"}, {"", "chcadro3"}}) {
    form->libro.actual().campos[8] = c.forma;
    reabrir();
    EXPECT_TRUE(w<QRadioButton>(c.marcado)->isChecked()) << c.forma;
    commit();
  }
  EXPECT_EQ(campo(8), "2");  // the empty field took the checked button
}

TEST_F(EditorCadros, SquaresColourChoiceSurvivesPages) {
  novapaxina(36);
  QTest::mouseClick(w("corpanel5"), Qt::LeftButton);
  novapaxina(36);
  EXPECT_EQ(w("marcapnc")->x(), 48 + 40 * 5);
  clicar(w<QTableWidget>("pncadros"), 0, 0);
  commit();
  EXPECT_EQ(campo(1), "60000000");
}

// ---- type 51, memory ----

TEST_F(EditorCadros, MemoryShownAndCommitted) {
  Paxina &p = paxinagardada(51);
  p.campos[18] = "12";
  p.campos[8] = "1";
  p.campos[26] = "1";
  p.campos[11] = "0";
  reabrir();
  EXPECT_EQ(w<QLineEdit>("cadros2txnumero")->text(), "12");
  EXPECT_EQ(w<QLineEdit>("cadros2txnumero")->maxLength(), 2);
  EXPECT_EQ(w<QLabel>("cadros2txlabel")->text(), form->texto(175));
  EXPECT_EQ(w<QLabel>("labelcadros2")->text(), form->texto(126) + "  1");
  EXPECT_EQ(w<QLabel>("labelcadros2c")->text(), form->texto(126) + "  2");
  EXPECT_TRUE(w<QCheckBox>("chcadros2numeros")->isChecked());
  EXPECT_TRUE(w<QCheckBox>("chcadros2alea")->isChecked());
  EXPECT_FALSE(w<QCheckBox>("cdr_visible")->isChecked());
  w<QLineEdit>("cadros2txnumero")->clear();
  QTest::keyClicks(w<QLineEdit>("cadros2txnumero"), "345");
  w<QCheckBox>("cdr_visible")->setChecked(true);
  w<QCheckBox>("chcadros2alea")->setChecked(false);
  commit();
  EXPECT_EQ(campo(18), "34");
  EXPECT_EQ(campo(11), "1");
  EXPECT_EQ(campo(26), "0");
  EXPECT_EQ(campo(8), "1");
  // An empty box writes the default number, the field stays empty.
  reabrir();
  w<QLineEdit>("cadros2txnumero")->clear();
  commit();
  EXPECT_EQ(campo(18), "");
  EXPECT_EQ(linhas(), l14("<tipo>51</tipo>") + l14("<valor>6</valor>") + l14("<forma>1</forma>") +
                          l14("<cadro>1</cadro>"));
}

TEST_F(EditorCadros, MemoryPictureDropMarksThePieceAndRemoveKeepsTheMark) {
  const std::string can = imaxe("can.png"), gato = imaxe("gato.png");
  novapaxina(51);
  seleccionar(kImaxe, gato);
  ASSERT_TRUE(soltar(w("cadros2imxtx2")));
  EXPECT_EQ(campo(5), gato);
  EXPECT_EQ(campo(2), "2");
  EXPECT_EQ(campo(1), "");
  EXPECT_EQ(w<QLineEdit>("cadros2imxtx2")->text(), "gato.png");
  EXPECT_FALSE(w<QLabel>("cadros2imx2")->pixmap().isNull());
  seleccionar(kImaxe, can);
  ASSERT_TRUE(soltar(w("cadros2imx1")));
  EXPECT_EQ(campo(4), can);
  EXPECT_EQ(campo(1), "1");
  w<QAbstractButton>("cadros2imxbt1")->click();
  EXPECT_EQ(campo(4), "");
  EXPECT_EQ(campo(1), "1");
  EXPECT_TRUE(w<QLabel>("cadros2imx1")->pixmap().isNull());
  commit();
  EXPECT_EQ(linhas(), l14("<tipo>51</tipo>") + l14("<valor>6</valor>") + l14("<peza imaxe=\"\">1</peza>") +
                          l14("<peza imaxe=\"" + gato + "\">2</peza>"));
  // Shown again, the slots show the fields.
  reabrir();
  EXPECT_EQ(w<QLineEdit>("cadros2imxtx2")->text(), "gato.png");
  EXPECT_EQ(w<QLineEdit>("cadros2imxtx1")->text(), "");
  // A refused drop marks nothing.
  paxinagardada(51);
  seleccionar(kSon, dir.filePath("son.mp3").toStdString());
  EXPECT_FALSE(soltar(w("cadros2imx1")));
  EXPECT_EQ(campo(1), "");
}

// ---- type 49, formulas ----

TEST_F(EditorCadros, FormulasNewPageIsPaddedWhenShown) {
  novapaxina(49);
  auto *grella = w<QTableWidget>("datosformula");
  ASSERT_NE(grella, nullptr);
  EXPECT_EQ(grella->rowCount(), 6);
  EXPECT_EQ(grella->columnCount(), 16);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 16; ++c) {
      EXPECT_EQ(grella->item(r, c)->text(), " ");
      EXPECT_EQ(fondo(grella, r, c), QColor(Qt::white));
    }
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(campo(r), std::string(17, '1'));
    EXPECT_EQ(campo(r + 6), std::string(17, ' '));
    EXPECT_EQ(campo(r + 18), std::string(17, '0'));
  }
  EXPECT_EQ(w<QLabel>("Label129")->text(), "1");
  EXPECT_EQ(w<QLabel>("Label120")->text(), "6");
  commit();
  EXPECT_EQ(campo(26), "0");
  std::string filas;
  for (int r = 1; r <= 6; ++r)
    filas += l14("<etiqueta texto=\"" + std::string(17, ' ') + "\"  posy=\"" + std::string(17, '0') + "\">" +
                 std::string(17, '1') + "</etiqueta>");
  EXPECT_EQ(linhas(), l14("<tipo>49</tipo>") + filas);
}

TEST_F(EditorCadros, FormulasTypingMarksAndFlags) {
  novapaxina(49);
  auto *grella = w<QTableWidget>("datosformula");
  auto tecla = [&](int columna, const QString &x) {
    grella->setCurrentCell(0, columna);
    QTest::keyClicks(grella, x);
  };
  tecla(0, "H");
  tecla(1, "i");
  tecla(1, "2");
  tecla(2, "O");
  EXPECT_EQ(grella->item(0, 0)->text(), "H");
  EXPECT_EQ(grella->item(0, 1)->text(), "i2");
  EXPECT_EQ(grella->item(0, 2)->text(), "O");
  EXPECT_EQ(campo(7), "H2O" + std::string(14, ' '));
  EXPECT_EQ(campo(19), "0i0" + std::string(14, '0'));
  dobreclic(grella, 0, 2);
  EXPECT_EQ(fondo(grella, 0, 2), QColor(255, 255, 128));
  EXPECT_EQ(campo(1), "110" + std::string(14, '1'));
  // Typing over a marked cell clears its mark.
  tecla(1, "x");
  EXPECT_EQ(grella->item(0, 1)->text(), "x");
  EXPECT_EQ(campo(19), std::string(17, '0'));
  commit();
  EXPECT_EQ(campo(26), "1");
  // Shown again: the cells and the flag come from the fields; a second double click unflags.
  campo(19)[1] = 's';
  reabrir();
  EXPECT_EQ(grella->item(0, 1)->text(), "sx");
  dobreclic(grella, 0, 2);
  EXPECT_EQ(fondo(grella, 0, 2), QColor(Qt::white));
  commit();
  EXPECT_EQ(campo(26), "0");
}

TEST_F(EditorCadros, FormulasBackspaceAndAccentedLetters) {
  novapaxina(49);
  auto *grella = w<QTableWidget>("datosformula");
  grella->setCurrentCell(1, 3);
  teclear(grella, "ñ");
  EXPECT_EQ(campo(8), "   ñ" + std::string(13, ' '));
  // Backspace on a plain cell: a blank letter, no mark.
  QTest::keyClick(grella, Qt::Key_Backspace);
  EXPECT_EQ(grella->item(1, 3)->text(), " ");
  EXPECT_EQ(campo(8), std::string(17, ' '));
  // On a lone "s": the mark stays and the cell shows a blank.
  QTest::keyClicks(grella, "s");
  QTest::keyClick(grella, Qt::Key_Backspace);
  EXPECT_EQ(grella->item(1, 3)->text(), " ");
  EXPECT_EQ(campo(20), "000s" + std::string(13, '0'));
  EXPECT_EQ(campo(8), std::string(17, ' '));
  // Keys that are not characters do not type.
  QTest::keyClick(grella, Qt::Key_Escape);
  EXPECT_EQ(campo(20), "000s" + std::string(13, '0'));
  // A longer field stays as it was when shown; a letter after position 16 is kept.
  commit();
  campo(9) = "ááááááááááááááááááá";
  reabrir();
  EXPECT_EQ(campo(9), "ááááááááááááááááááá");
  EXPECT_EQ(grella->item(2, 15)->text(), "á");
}

}  // namespace
