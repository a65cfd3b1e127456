// The editors of the number pages (types 25, 26, 33, 40, 41) in the real main window: pages
// shown and committed, the handlers of their own controls, and their lines in the book file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "core/escritor.h"
#include "core/lector.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;

namespace {

// Fixture for the number-page editors, built on FormFamilia. The tests reach stored page fields
// through campo(k) and window controls by object name through w<T>(name). They compare a page's
// lines in the book file against linha(...) strings.
class EditorContas : public FormFamilia {
 protected:
  // The window is shown before each test so that activation and keyboard focus, which the
  // panel-selection test relies on, reach the line edits.
  void SetUp() override {
    FormFamilia::SetUp();
    form->show();
  }

  /// Saves the book, opens the text again into the window and shows page 1.
  void gardareabrir() {
    // The steps run in a fixed order on form->libro: commit the shown page, then prepararescritura
    // and xerarlibro with Forma::Local, then load the text back into the same book. The reopened
    // page therefore comes only from what the file holds.
    commit();
    prepararescritura(form->libro, Forma::Local);
    const std::string t = xerarlibro(form->libro, Forma::Local);
    // The text is read back as if from "libro.zuke" in the temporary folder. A failed read stops
    // the test and prints r.motivo().
    const ResultadoLectura r = cargartexto(form->libro, t, dir.filePath("libro.zuke").toStdString());
    ASSERT_TRUE(r.ok) << r.motivo();
    // The current page is set to 1 and opened again, so the controls are refilled from the freshly
    // loaded fields.
    form->libro.paxinaactual = 1;
    form->abrirpaxina(false);
  }
};

// ---- type 25, clock ----

TEST_F(EditorContas, ClockNewPageShowsFirstFaceAndModeAndStoresThem) {
  // A new clock page shows the first face and the first mode, with random off.
  novapaxina(25);
  EXPECT_TRUE(marcado("chhora1"));
  EXPECT_TRUE(marcado("chhoram1"));
  EXPECT_FALSE(marcado("chkhalea"));
  // Both captions come from the window's numbered texts, 167 and 156, not from fixed strings.
  EXPECT_EQ(w<QCheckBox>("chkhalea")->text(), form->texto(167));
  EXPECT_EQ(w<QRadioButton>("chhoram2")->text(), form->texto(156));
  // Committing stores the face in field 8, the mode code in field 26 and the random flag in field
  // 4.
  commit();
  EXPECT_EQ(campo(8), "1");
  EXPECT_EQ(campo(26), "0");
  EXPECT_EQ(campo(4), "0");
  EXPECT_EQ(linhas(),
            linha(14, "<tipo>25</tipo>") + linha(14, "<modo>0</modo>") + linha(14, "<forma>1</forma>"));
}

// Each case maps a mode radio plus the random box to the code stored in field 26. The random codes
// do not follow the radio order: chhoram1 gives 4, chhoram2 gives 5, and chhoram3 gives 3.
TEST_F(EditorContas, ClockModeCodeFromRadioAndRandom) {
  struct Caso {
    const char *radio;
    bool aleatorio;
    std::string codigo;
  };
  const std::vector<Caso> casos = {
      {"chhoram1", false, "0"}, {"chhoram2", false, "1"}, {"chhoram3", false, "2"},
      {"chhoram1", true, "4"},  {"chhoram2", true, "5"},  {"chhoram3", true, "3"},
  };
  novapaxina(25);
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.codigo);
    w<QRadioButton>(c.radio)->setChecked(true);
    w<QCheckBox>("chkhalea")->setChecked(c.aleatorio);
    commit();
    EXPECT_EQ(campo(26), c.codigo);
    EXPECT_EQ(campo(4), c.aleatorio ? "1" : "0");
    // Shown again from the code alone.
    campo(4) = "0";
    form->abrirpaxina(false);
    EXPECT_TRUE(marcado(c.radio));
    EXPECT_EQ(marcado("chkhalea"), c.aleatorio);
  }
}

TEST_F(EditorContas, ClockFacesShownByCode) {
  struct Caso {
    std::string forma;
    const char *radio;
  };
  // 5 and 6 are the last two faces in reverse; an unknown number leaves the faces as they were;
  // what is not a number shows the first face.
  const std::vector<Caso> casos = {{"2", "chhora2"}, {"4", "chhora4"}, {"5", "chhora6"}, {"6", "chhora5"},
                                   {"9", "chhora5"}, {"x", "chhora1"}, {"3", "chhora3"}, {"", "chhora1"}};
  // Each case commits, overwrites field 8 and reopens the page. Because "9" leaves the faces as
  // they were, its expected chhora5 is the one set by the "6" case before it, so the order of the
  // cases matters.
  novapaxina(25);
  for (const Caso &c : casos) {
    SCOPED_TRACE("[" + c.forma + "]");
    commit();
    campo(8) = c.forma;
    form->abrirpaxina(false);
    EXPECT_TRUE(marcado(c.radio));
  }
  // Storing runs the face mapping in reverse: the fifth radio is saved as "6".
  w<QRadioButton>("chhora5")->setChecked(true);
  commit();
  EXPECT_EQ(campo(8), "6");
}

// Texts map as follows: txthora1 goes to field 3, txthora2 to field 2, and Memo3 to camposw[1]. In
// the file they become a CDATA texto line and a reloxo line with the hour as its attribute.
TEST_F(EditorContas, ClockTextsStoredAndRandomModeSurvivesTheFile) {
  novapaxina(25);
  w<QRadioButton>("chhoram2")->setChecked(true);
  w<QCheckBox>("chkhalea")->setChecked(true);
  w<QRadioButton>("chhora4")->setChecked(true);
  w<QLineEdit>("txthora1")->setText("10:30");
  w<QLineEdit>("txthora2")->setText("Dez e media");
  w<QPlainTextEdit>("Memo3")->setPlainText("Que hora é?");
  commit();
  EXPECT_EQ(campo(26), "5");
  EXPECT_EQ(campo(3), "10:30");
  EXPECT_EQ(campo(2), "Dez e media");
  EXPECT_EQ(form->libro.actual().camposw[1], "Que hora é?");
  EXPECT_EQ(linhas(), linha(14, "<tipo>25</tipo>") + linha(14, "<modo>5</modo>") +
                          linha(14, "<forma>4</forma>") +
                          linha(14, "<texto><![CDATA[Que hora é?]]></texto>") +
                          linha(14, "<reloxo hora=\"10:30\">Dez e media</reloxo>"));
  // Another page's editor state must not leak into the reopened one.
  w<QCheckBox>("chkhalea")->setChecked(false);
  // These control changes are made after the commit, just before the save and reload.
  w<QRadioButton>("chhoram1")->setChecked(true);
  gardareabrir();
  // After the reload field 4 is empty, yet mode 5 alone shows chhoram2 with random checked. The
  // next commit writes 5 and 1 back.
  EXPECT_EQ(campo(4), "");
  EXPECT_TRUE(marcado("chhoram2"));
  EXPECT_TRUE(marcado("chkhalea"));
  EXPECT_TRUE(marcado("chhora4"));
  EXPECT_EQ(w<QLineEdit>("txthora1")->text(), "10:30");
  commit();
  EXPECT_EQ(campo(26), "5");
  EXPECT_EQ(campo(4), "1");
}

// ---- type 26, operations ----

TEST_F(EditorContas, OperationsShowOnlyTheChosenPanel) {
  // Field 8 holds the operation sign and fields 2 to 5 hold the numbers. "-" selects the
  // subtraction panel and fills only its two boxes from fields 2 and 3. The stale "vello" in an
  // addition box is cleared.
  novapaxina(26);
  commit();
  campo(8) = "-";
  campo(2) = "9";
  campo(3) = "4";
  campo(4) = "8";
  campo(5) = "7";
  w<QLineEdit>("txtsuma1")->setText("vello");
  form->abrirpaxina(false);
  EXPECT_TRUE(marcado("chopera2"));
  EXPECT_EQ(w<QLineEdit>("txtresta1")->text(), "9");
  EXPECT_EQ(w<QLineEdit>("txtresta2")->text(), "4");
  for (const char *n : {"txtsuma1", "txtsuma2", "txtsuma3", "txtsuma4", "txtmulti1", "txtmulti2", "txtdivi1",
                        "txtdivi2", "txtdivd1", "txtdivd2"})
    EXPECT_EQ(w<QLineEdit>(n)->text(), "") << n;
  // An unknown operation clears the boxes and leaves the radios.
  commit();
  // A sign that matches no operation clears every box but leaves the radio that was checked
  // before.
  campo(8) = "?";
  form->abrirpaxina(false);
  EXPECT_TRUE(marcado("chopera2"));
  EXPECT_EQ(w<QLineEdit>("txtresta1")->text(), "");
}

// Addition uses four boxes, which map in order to fields 2 to 5. The count radio chnumero3 is
// stored as mode code "2".
TEST_F(EditorContas, OperationsSwitchFromAdditionKeepsTheLastAddends) {
  novapaxina(26);
  w<QRadioButton>("chopera1")->setChecked(true);
  const char *sumas[] = {"txtsuma1", "txtsuma2", "txtsuma3", "txtsuma4"};
  const char *valores[] = {"125", "37", "8", "1000"};
  for (int i = 0; i < 4; ++i) w<QLineEdit>(sumas[i])->setText(valores[i]);
  w<QRadioButton>("chnumero3")->setChecked(true);
  recargar();
  EXPECT_EQ(campo(8), "+");
  EXPECT_EQ(campo(26), "2");
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(campo(k), valores[k - 2]) << k;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w<QLineEdit>(sumas[i])->text(), valores[i]);

  // Switching to subtraction writes only fields 2 and 3. Fields 4 and 5 keep 8 and 1000 from the
  // addition, and the file still lists all four numbers.
  w<QRadioButton>("chopera2")->setChecked(true);
  w<QLineEdit>("txtresta1")->setText("9");
  w<QLineEdit>("txtresta2")->setText("4");
  commit();
  EXPECT_EQ(campo(8), "-");
  EXPECT_EQ(campo(2), "9");
  EXPECT_EQ(campo(3), "4");
  EXPECT_EQ(campo(4), "8");
  EXPECT_EQ(campo(5), "1000");
  EXPECT_EQ(linhas(), linha(14, "<tipo>26</tipo>") + linha(14, "<modo>2</modo>") +
                          linha(14, "<forma>-</forma>") + linha(14, "<numero>9</numero>") +
                          linha(14, "<numero>4</numero>") + linha(14, "<numero>8</numero>") +
                          linha(14, "<numero>1000</numero>"));
}

// Each pair is a box and the operation radio that entering it must check. The FocusIn event is
// sent directly, so the test does not depend on the window system delivering focus.
TEST_F(EditorContas, OperationsEnteringABoxSelectsItsPanel) {
  novapaxina(26);
  const std::vector<std::pair<const char *, const char *>> casos = {{"txtdivd2", "chopera5"},
                                                                    {"txtmulti1", "chopera3"},
                                                                    {"txtsuma4", "chopera1"},
                                                                    {"txtdivi1", "chopera4"},
                                                                    {"txtresta2", "chopera2"}};
  for (const auto &[caixa, radio] : casos) {
    form->activateWindow();
    w<QLineEdit>(caixa)->setFocus(Qt::OtherFocusReason);
    QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w(caixa), &foco);
    EXPECT_TRUE(marcado(radio)) << caixa;
  }
  // The last box entered was txtresta2, so the commit stores subtraction, with that box's value in
  // field 3.
  w<QLineEdit>("txtresta2")->setText("3");
  commit();
  EXPECT_EQ(campo(8), "-");
  EXPECT_EQ(campo(3), "3");
}

// Only the second and fourth addends are filled. After the file round trip they are shown moved up
// into boxes 1 and 2, with the third box empty and chnumero1 checked.
TEST_F(EditorContas, OperationsAdditionWithGapsReopensMovedUp) {
  novapaxina(26);
  w<QRadioButton>("chopera1")->setChecked(true);
  w<QLineEdit>("txtsuma2")->setText("40");
  w<QLineEdit>("txtsuma4")->setText("2");
  gardareabrir();
  EXPECT_EQ(w<QLineEdit>("txtsuma1")->text(), "40");
  EXPECT_EQ(w<QLineEdit>("txtsuma2")->text(), "2");
  EXPECT_EQ(w<QLineEdit>("txtsuma3")->text(), "");
  EXPECT_TRUE(marcado("chnumero1"));
}

// ---- type 33, operations 2 ----

TEST_F(EditorContas, OperationsTwoShownAndStored) {
  // Each case gives the face code in field 8, the radio it shows and the code stored back. "2" and
  // "6" both show chalea5 and both store "6", so "2" does not survive a round trip.
  struct Caso {
    std::string forma;
    const char *radio;
    std::string gardado;
  };
  const std::vector<Caso> casos = {{"0", "chalea7", "0"}, {"1", "chalea8", "1"}, {"2", "chalea5", "6"},
                                   {"6", "chalea5", "6"}, {"3", "chalea6", "3"}, {"4", "chalea3", "4"},
                                   {"5", "chalea4", "5"}, {"7", "chalea9", "7"}, {"8", "chalea10", "8"},
                                   {"9", "chalea11", "9"}};
  novapaxina(33);
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.forma);
    commit();
    campo(8) = c.forma;
    form->abrirpaxina(false);
    EXPECT_TRUE(marcado(c.radio));
    commit();
    EXPECT_EQ(campo(8), c.gardado);
  }
  // Mode codes in field 26: "1" shows chalea1 and "2" shows chalea23. Any other value, including
  // "0", an empty string and "x", shows chalea2.
  const std::vector<std::pair<std::string, const char *>> modos = {
      {"1", "chalea1"}, {"2", "chalea23"}, {"0", "chalea2"}, {"", "chalea2"}, {"x", "chalea2"}};
  for (const auto &[modo, radio] : modos) {
    commit();
    campo(26) = modo;
    form->abrirpaxina(false);
    EXPECT_TRUE(marcado(radio)) << modo;
  }
  // The two boxes become the two numero lines. chalea23 gives modo 2 and chalea7 gives forma 0.
  w<QLineEdit>("txalea1")->setText("3");
  w<QLineEdit>("txalea2")->setText("2");
  w<QRadioButton>("chalea23")->setChecked(true);
  w<QRadioButton>("chalea7")->setChecked(true);
  commit();
  EXPECT_EQ(linhas(), linha(14, "<tipo>33</tipo>") + linha(14, "<modo>2</modo>") +
                          linha(14, "<forma>0</forma>") + linha(14, "<numero>3</numero>") +
                          linha(14, "<numero>2</numero>"));
  // This caption joins texts 177 and 182 with one space.
  EXPECT_EQ(w<QRadioButton>("chalea7")->text(), form->texto(177) + " " + form->texto(182));
}

// ---- type 40, fractions ----

TEST_F(EditorContas, FractionsGetAPlusWhenShownAndStoreTheBoxes) {
  // Field 8 already holds "+" straight after the page is created, and the sign box shows it.
  novapaxina(40);
  EXPECT_EQ(campo(8), "+");  // before any commit
  auto *signo = w<QComboBox>("modofrac1");
  EXPECT_EQ(signo->currentText(), "+");
  const char *caixas[] = {"editfrac1", "editfrac2", "editfrac3", "editfrac4", "editfrac5", "editfrac6"};
  for (int i = 0; i < 6; ++i) w<QLineEdit>(caixas[i])->setText(QString::number(i + 1));
  signo->setCurrentIndex(signo->findText("x"));
  w<QRadioButton>("chkfrac2")->setChecked(true);
  recargar();
  // The six boxes map in order to fields 2 to 7, the sign to field 8, and chkfrac2 to mode "1". In
  // the file only the tipo line uses linha(14, ...); the rest use linha(12, ...).
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(campo(k), std::to_string(k - 1)) << k;
  EXPECT_EQ(campo(8), "x");
  EXPECT_EQ(campo(26), "1");
  EXPECT_EQ(signo->currentText(), "x");
  EXPECT_TRUE(marcado("chkfrac2"));
  std::string numeros;
  for (int k = 1; k <= 6; ++k) numeros += linha(12, "<numero>" + std::to_string(k) + "</numero>");
  EXPECT_EQ(linhas(), linha(14, "<tipo>40</tipo>") + linha(12, "<modo>1</modo>") +
                          linha(12, "<forma>x</forma>") + numeros);
}

// A sign that is not in the list leaves the combo with no selection (index -1). Committing then
// keeps "%" in field 8 instead of overwriting it.
TEST_F(EditorContas, FractionsUnknownSignSelectsNothingAndIsKept) {
  novapaxina(40);
  commit();
  campo(8) = "%";
  form->abrirpaxina(false);
  EXPECT_EQ(w<QComboBox>("modofrac1")->currentIndex(), -1);
  commit();
  EXPECT_EQ(campo(8), "%");
}

TEST_F(EditorContas, FractionsPictureSlot) {
  novapaxina(40);
  // A real 30 × 20 PNG is written in the temporary folder so the drop has a readable picture.
  QImage im(30, 20, QImage::Format_RGB32);
  im.fill(Qt::blue);
  const QString ruta = dir.filePath("pizza.png");
  ASSERT_TRUE(im.save(ruta));
  // A dropped file stores its full path in field 14 but shows only the file name. The fracquita
  // button empties both.
  ASSERT_TRUE(soltar(w("fracimaxe"), 1, ruta.toStdString()));
  EXPECT_EQ(campo(14), ruta.toStdString());
  EXPECT_EQ(w<QLineEdit>("fractexto")->text(), "pizza.png");
  w<QAbstractButton>("fracquita")->click();
  EXPECT_EQ(campo(14), "");
  EXPECT_EQ(w<QLineEdit>("fractexto")->text(), "");
}

// ---- type 41, fractions 2 ----

TEST_F(EditorContas, FractionsTwoShownAndStored) {
  // A new page starts with "+" and chkalfrac1 checked. chkalfrac2 stores mode "1", and field 18
  // holds the chkafracigualden box as "0" or "1".
  novapaxina(41);
  EXPECT_EQ(campo(8), "+");
  EXPECT_TRUE(marcado("chkalfrac1"));
  w<QLineEdit>("editafrac1")->setText("1");
  w<QLineEdit>("editafrac2")->setText("2");
  w<QComboBox>("modoafrac")->setCurrentIndex(w<QComboBox>("modoafrac")->findText("-"));
  w<QRadioButton>("chkalfrac2")->setChecked(true);
  commit();
  EXPECT_EQ(campo(18), "0");
  EXPECT_EQ(campo(26), "1");
  EXPECT_EQ(linhas(), linha(14, "<tipo>41</tipo>") + linha(12, "<modo>1</modo>") +
                          linha(12, "<forma>-</forma>") + linha(12, "<numero>1</numero>") +
                          linha(12, "<numero>2</numero>"));
  // The page is reopened, the box is checked, and the book is saved and reloaded. Field 18 is "1"
  // afterwards, and the radio, sign and boxes all come back.
  form->abrirpaxina(false);
  w<QCheckBox>("chkafracigualden")->setChecked(true);
  gardareabrir();
  EXPECT_TRUE(marcado("chkafracigualden"));
  EXPECT_TRUE(marcado("chkalfrac2"));
  EXPECT_EQ(w<QComboBox>("modoafrac")->currentText(), "-");
  EXPECT_EQ(w<QLineEdit>("editafrac2")->text(), "2");
  EXPECT_EQ(campo(18), "1");
}

}  // namespace
