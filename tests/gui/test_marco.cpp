// The show/commit cycle of the page editors and the common page lines.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "core/catalogo.h"
#include "editores/editor.h"
#include "test_marco_fixture.h"

using Marco = FormMarco;

// Each page keeps its lock fields 31 and 32 empty until the first commit through the neutral tab
// (2) writes them. A ticked chpasa or chpasam stores "0", so a lock is kept inverted. Field 0
// holds the page type as text.
TEST_F(Marco, ANewPageShowsEmptyLinesAndItsFirstHideStoresFreeLocks) {
  novapaxina(2);
  EXPECT_EQ(form->tipoactual, 2);
  EXPECT_EQ(form->txtcabe->text(), "");
  EXPECT_EQ(form->txtpe->text(), "");
  EXPECT_EQ(form->proppaxltxt->text(), "");
  EXPECT_EQ(form->benpax->text(), "");
  EXPECT_TRUE(form->chpasa->isChecked());
  EXPECT_TRUE(form->chpasam->isChecked());
  EXPECT_EQ(form->txtson->text(), "");
  EXPECT_FALSE(form->plson->isEnabled());
  EXPECT_FALSE(form->pcab->isHidden());
  EXPECT_FALSE(form->grson->isHidden());
  EXPECT_EQ(paxina(1).campos[0], "2");
  EXPECT_EQ(paxina(1).campos[31], "");
  // Showing tab 2 commits the shown editor into the current page, filling fields 31, 32 and 37.
  form->mostrarpestana(2);
  EXPECT_EQ(paxina(1).campos[31], "0");
  EXPECT_EQ(paxina(1).campos[32], "0");
  EXPECT_EQ(paxina(1).campos[37], "0");
}

// Each page has its own lock fields. Unticking chpasa on page 1 stores "1" in field 31 when
// irapaxina leaves through tab 2. Returning to page 1 reads that "1" back as an unticked box.
TEST_F(Marco, LocksAreStoredInvertedAndShownBack) {
  novapaxina(2);
  novapaxina(10);
  irapaxina(1);
  form->chpasa->setChecked(false);
  irapaxina(2);
  EXPECT_EQ(paxina(1).campos[31], "1");
  EXPECT_EQ(paxina(1).campos[32], "0");
  EXPECT_TRUE(form->chpasa->isChecked());  // page 2 has its own locks
  irapaxina(1);
  EXPECT_FALSE(form->chpasa->isChecked());
  EXPECT_TRUE(form->chpasam->isChecked());
}

// The header, footer, link and feedback lines are shared by every editor. Moving to page 2 commits
// them into page 1's fields 35, 34, 38, 39, 40 and 41, then refills them from page 2. Going back
// reads page 1's fields again.
TEST_F(Marco, CommonTextsStayWithTheirPage) {
  novapaxina(2);
  novapaxina(2);
  irapaxina(1);
  form->txtcabe->setText("Os planetas");
  form->txtpe->setText("pé");
  form->proppaxltxt->setText("Ir");
  form->proppaxld->setText("http://x");
  form->benpax->setText("Ben!");
  form->malpax->setText("Mal");
  irapaxina(2);
  EXPECT_EQ(form->txtcabe->text(), "");
  // A reference into page 1's record, read after the commit that irapaxina(2) made.
  const auto &c = paxina(1).campos;
  EXPECT_EQ(c[35], "Os planetas");
  EXPECT_EQ(c[34], "pé");
  EXPECT_EQ(c[38], "Ir");
  EXPECT_EQ(c[39], "http://x");
  EXPECT_EQ(c[40], "Ben!");
  EXPECT_EQ(c[41], "Mal");
  irapaxina(1);
  EXPECT_EQ(form->txtcabe->text(), "Os planetas");
  EXPECT_EQ(form->malpax->text(), "Mal");
}

// After borraractual shifts the records down, page 1 holds what was page 2. The unsaved "cambiada
// sen gardar" must not be written over that successor.
TEST_F(Marco, DeletingTheShownPageDoesNotStoreItsEditorIntoItsSuccessor) {
  novapaxina(2);
  form->txtcabe->setText("primeira");
  novapaxina(2);
  form->txtcabe->setText("segunda");
  irapaxina(1);
  form->txtcabe->setText("cambiada sen gardar");
  // What delete does: records move down, tipoactual := 0, then the neutral tab is shown.
  form->libro.borraractual();
  // With tipoactual 0 no editor counts as shown, so the neutral tab commits nothing.
  form->tipoactual = 0;
  form->mostrarpestana(2);
  EXPECT_EQ(paxina(1).campos[35], "segunda");
  // Reopening type 2's editor loads the header from the moved record.
  form->mostrarpestana(2 + 6);
  EXPECT_EQ(form->txtcabe->text(), "segunda");
}

// Showing the properties tab (4) hides the header, footer, sound-navigation panel and sound group.
// It also clears txtson and sets the title to text 4. With no editor current, the page record
// stays as it was.
TEST_F(Marco, ThePropertiesTabLeavesThePageAsStoredAndHidesTheCommonLines) {
  novapaxina(2);
  form->txtcabe->setText("gardado");
  form->mostrarpestana(2);
  form->mostrarpestana(8);
  // A copy taken after a committed header, compared whole with operator== below.
  const tormid::Paxina antes = paxina(1);
  form->txtcabe->setText("sen gardar");
  // Skip the commit (tipoactual 0) to see that showing the properties tab stores nothing itself.
  form->tipoactual = 0;
  form->mostrarpestana(4);
  EXPECT_EQ(paxina(1), antes);
  EXPECT_EQ(form->tipoactual, 0);
  EXPECT_TRUE(form->pcab->isHidden());
  EXPECT_TRUE(form->ptxtpe->isHidden());
  EXPECT_TRUE(form->panelsonavega->isHidden());
  EXPECT_TRUE(form->grson->isHidden());
  EXPECT_EQ(form->txtson->text(), "");
  EXPECT_EQ(form->titular->text(), form->texto(4));
}

// novapaxina leaves tipoactual at type 2, so showing tab 4 commits the unsaved header into field
// 35 before hiding the lines.
TEST_F(Marco, ShowingThePropertiesTabFromAnEditorCommitsItFirst) {
  novapaxina(2);
  form->txtcabe->setText("visto");
  form->mostrarpestana(4);
  EXPECT_EQ(paxina(1).campos[35], "visto");
  EXPECT_TRUE(form->pcab->isHidden());
}

// Field 37 is emptied first so that any write by the commit would show up. For type 4 only a click
// on autoson writes it: "1" when ticked and "0" when unticked.
TEST_F(Marco, PageSoundAutoplayAndTypeFour) {
  novapaxina(4);
  paxina(1).campos[37] = "";
  form->autoson->setChecked(true);  // not a click: nothing written yet
  form->mostrarpestana(2);
  EXPECT_EQ(paxina(1).campos[37], "");  // type 4 does not store the autoplay flag on commit
  // Reopening the editor reads the empty field 37 as unticked, undoing the setChecked above.
  form->mostrarpestana(4 + 6);
  EXPECT_FALSE(form->autoson->isChecked());
  form->autoson->click();
  EXPECT_EQ(paxina(1).campos[37], "1");
  form->autoson->click();
  EXPECT_EQ(paxina(1).campos[37], "0");
}

// btproppax toggles the proppax panel. vercomunes(false) hides it together with the common lines,
// and vercomunes(true) brings back pcab only.
TEST_F(Marco, ThePopUpPanelIsToggledByItsButtonAndHiddenWithTheLines) {
  novapaxina(2);
  EXPECT_TRUE(form->proppax->isHidden());
  form->btproppax->click();
  EXPECT_FALSE(form->proppax->isHidden());
  form->btproppax->click();
  EXPECT_TRUE(form->proppax->isHidden());
  // Opens the panel again so the next step can check that hiding the lines also hides it.
  form->btproppax->click();
  form->vercomunes(false);
  EXPECT_TRUE(form->proppax->isHidden());
  form->vercomunes(true);
  EXPECT_TRUE(form->proppax->isHidden());  // showing the lines leaves the panel hidden
  EXPECT_FALSE(form->pcab->isHidden());
}

// On a new page both locks start ticked, so one left press on each arrow image leaves it unticked.
// Image68 drives chpasa and Image64 drives chpasam.
TEST_F(Marco, ClickingAnArrowIconTogglesItsLock) {
  novapaxina(2);
  // One event object is sent twice; sendEvent delivers it synchronously and the caller keeps
  // ownership.
  QMouseEvent preme(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(form->Image68, &preme);
  EXPECT_FALSE(form->chpasa->isChecked());
  QCoreApplication::sendEvent(form->Image64, &preme);
  EXPECT_FALSE(form->chpasam->isChecked());
}

// The expected title comes from tormid::titulotipo, using the form's texto as its lookup. So it
// follows the interface language and must match titular exactly.
TEST_F(Marco, TheTitleBarNamesTheType) {
  novapaxina(2);
  const QString titulo =
      QString::fromStdString(tormid::titulotipo(2, [this](int i) { return form->texto(i).toStdString(); }));
  EXPECT_FALSE(titulo.isEmpty());
  EXPECT_EQ(form->titular->text(), titulo);
}

// ---- the generic binding of a family's rows ----

namespace {

using namespace tormid;

// The rows of a fake page type; each binds a control name to a field with a default and options.
// They cover text, check, a check with "S"/"N" values, a radio pair sharing field 4, a combo, and
// a memo kept in camposw[2]. They also cover kConserva, kDefectoAoGardar and kNonGardar rows, and
// a row stored only while field 2 is "1". Finally there are two geometry rows on one widget and
// image and sound slot rows with their helper controls.
constexpr ControlCampo kFilas[] = {
    fila::texto("prtexto", 1, "defecto"),
    fila::marca("prmarca", 2),
    fila::marca("prmarcasn", 3, "S", "N"),
    fila::radio("prradio1", 4, "a"),
    fila::radio("prradio2", 4, "b"),
    {.control = "prcombo", .kind = Kind::Combo, .campo = 5, .defecto = "2"},
    fila::memo("prmemo", 2),
    {.control = "prconserva", .kind = Kind::Texto, .campo = 6, .defecto = "", .opcions = kConserva},
    {.control = "prgarda", .kind = Kind::Texto, .campo = 7, .defecto = "9", .opcions = kDefectoAoGardar},
    {.control = "prso", .kind = Kind::Texto, .campo = 8, .opcions = kNonGardar},
    {.control = "prcond", .kind = Kind::Texto, .campo = 9, .secampo = 2, .sevalor = "1"},
    fila::xeometria("prcadro", Kind::Esquerda, 10, "40", 0),
    fila::xeometria("prcadro", Kind::Arriba, 11, "50", 0),
    fila::imaxe("primx", 14, "primxnome", "primxquitar"),
    fila::son("prsontx", 15, "prsonbp", "prsonbc"),
};

// Counts builder calls, to show that a type's tab is built only once.
int construcions = 0;
// Counts calls of the test editor's gardar hook.
int extras = 0;

// Builds the fake type's tab: one child of p per control name in kFilas, since the rows find their
// widgets by object name. The combo's items "0" to "3" make a stored value equal its index.
// prcadro gets a geometry for the geometry rows to move.
void construirproba(TForm1 &, QWidget *p) {
  ++construcions;
  // Returns the widget so the setup call can be chained.
  auto nome = [](QWidget *w, const char *n) {
    w->setObjectName(n);
    return w;
  };
  nome(new QLineEdit(p), "prtexto");
  nome(new QCheckBox(p), "prmarca");
  nome(new QCheckBox(p), "prmarcasn");
  nome(new QRadioButton(p), "prradio1");
  nome(new QRadioButton(p), "prradio2");
  auto *c = static_cast<QComboBox *>(nome(new QComboBox(p), "prcombo"));
  c->addItems({"0", "1", "2", "3"});
  nome(new QPlainTextEdit(p), "prmemo");
  nome(new QLineEdit(p), "prconserva");
  nome(new QLineEdit(p), "prgarda");
  nome(new QLineEdit(p), "prso");
  nome(new QLineEdit(p), "prcond");
  nome(new QWidget(p), "prcadro")->setGeometry(1, 1, 20, 20);
  nome(new QLabel(p), "primx")->resize(60, 40);
  nome(new QLineEdit(p), "primxnome");
  nome(new QToolButton(p), "primxquitar");
  nome(new QLineEdit(p), "prsontx");
  nome(new QToolButton(p), "prsonbp");
  nome(new QToolButton(p), "prsonbc");
}

// Registers the fake editor for type 13 on SetUp and puts the former registration back on
// TearDown, so later tests see type 13's own editor.
class Ligazon : public FormMarco {
 protected:
  void SetUp() override {
    FormMarco::SetUp();
    // The counters are globals, so each test resets them.
    construcions = extras = 0;
    // The type's own editor comes back after the test.
    if (const gui::Editor *a = gui::editor(kTipo)) anterior = *a;
    // When no editor was registered, anterior is a default Editor carrying only this type, and
    // TearDown registers that.
    anterior.tipo = kTipo;
    gui::Editor e;
    e.tipo = kTipo;
    e.controis = kFilas;
    e.construir = construirproba;
    // The gardar hook writes field 12, showing that a commit runs it.
    e.gardar = [](TForm1 &, QWidget *, Paxina &p) {
      ++extras;
      p.campos[12] = "extra";
    };
    gui::rexistrareditor(e);
  }
  void TearDown() override {
    gui::rexistrareditor(anterior);
    FormMarco::TearDown();
  }
  gui::Editor anterior;
  // Finds a control by object name anywhere under the form; nullptr when it is absent.
  template <class T>
  T *w(const char *nome) {
    return form->findChild<T *>(nome);
  }
  static constexpr int kTipo = 13;
};

}  // namespace

// Empty fields show the row defaults. prtexto shows "defecto", the combo shows index 2 from "2",
// and prcadro sits at (40, 50) from the two geometry defaults. A second page of the same type
// reuses the tab.
TEST_F(Ligazon, EmptyFieldsShowTheDefaultsAndTheTabIsBuiltOnce) {
  EXPECT_EQ(w<QLineEdit>("prtexto"), nullptr);  // not built before its first show
  novapaxina(kTipo);
  EXPECT_EQ(construcions, 1);
  EXPECT_EQ(w<QLineEdit>("prtexto")->text(), "defecto");
  EXPECT_FALSE(w<QCheckBox>("prmarca")->isChecked());
  EXPECT_EQ(w<QComboBox>("prcombo")->currentIndex(), 2);
  EXPECT_EQ(w<QWidget>("prcadro")->pos(), QPoint(40, 50));
  novapaxina(kTipo);
  EXPECT_EQ(construcions, 1);
}

TEST_F(Ligazon, RoundTripOfTheRows) {
  novapaxina(kTipo);
  // Leave through the neutral tab before writing fields directly, so the reopened editor reads
  // them.
  form->mostrarpestana(2);
  auto &c = paxina(1).campos;
  c[1] = "ola";
  c[2] = "1";
  c[3] = "S";
  c[4] = "b";
  c[5] = "3";
  paxina(1).camposw[2] = "liña 1\nliña 2";
  c[6] = "";
  c[7] = "";
  c[8] = "so amosar";
  c[9] = "condicional";
  c[10] = "7";
  c[11] = "-5";
  c[14] = "/r/peli.swf";
  c[15] = "/r/son.mp3";
  // Field 6 is empty, yet kConserva keeps this text on show, and the commit stores it.
  w<QLineEdit>("prconserva")->setText("quedase");
  form->mostrarpestana(kTipo + 6);
  EXPECT_EQ(w<QLineEdit>("prtexto")->text(), "ola");
  EXPECT_TRUE(w<QCheckBox>("prmarca")->isChecked());
  EXPECT_TRUE(w<QCheckBox>("prmarcasn")->isChecked());
  EXPECT_FALSE(w<QRadioButton>("prradio1")->isChecked());
  EXPECT_TRUE(w<QRadioButton>("prradio2")->isChecked());
  EXPECT_EQ(w<QComboBox>("prcombo")->currentIndex(), 3);
  EXPECT_EQ(w<QPlainTextEdit>("prmemo")->toPlainText(), "liña 1\nliña 2");
  EXPECT_EQ(w<QLineEdit>("prconserva")->text(), "quedase");  // an empty field keeps the control
  EXPECT_EQ(w<QLineEdit>("prso")->text(), "so amosar");
  EXPECT_EQ(w<QWidget>("prcadro")->pos(), QPoint(7, 50));
  // A slot row shows only the file name of the stored path, so "/r/peli.swf" gives "peli.swf".
  EXPECT_EQ(w<QLineEdit>("primxnome")->text(), "peli.swf");
  EXPECT_FALSE(w<QLabel>("primx")->pixmap().isNull());  // the animation placeholder
  EXPECT_EQ(w<QLineEdit>("prsontx")->text(), "son.mp3");
  // The play button is enabled because field 15 holds a path.
  EXPECT_TRUE(w<QToolButton>("prsonbp")->isEnabled());

  w<QLineEdit>("prtexto")->setText("adeus");
  w<QCheckBox>("prmarca")->setChecked(false);
  w<QCheckBox>("prmarcasn")->setChecked(false);
  w<QRadioButton>("prradio1")->setChecked(true);
  w<QComboBox>("prcombo")->setCurrentIndex(1);
  w<QPlainTextEdit>("prmemo")->setPlainText("outro");
  w<QLineEdit>("prgarda")->clear();
  w<QLineEdit>("prso")->setText("non se garda");
  w<QLineEdit>("prcond")->setText("xa non");
  w<QWidget>("prcadro")->move(30, 31);
  // Reset so the count covers only the commit below.
  extras = 0;
  form->mostrarpestana(2);
  EXPECT_EQ(c[1], "adeus");
  EXPECT_EQ(c[2], "0");
  // The unticked "S"/"N" check stores its off value "N".
  EXPECT_EQ(c[3], "N");
  // The radio pair writes the value of the ticked button into their shared field 4.
  EXPECT_EQ(c[4], "a");
  EXPECT_EQ(c[5], "1");
  EXPECT_EQ(paxina(1).camposw[2], "outro");
  EXPECT_EQ(c[6], "quedase");
  EXPECT_EQ(c[7], "9");  // an empty control stores the default
  EXPECT_EQ(c[8], "so amosar");
  EXPECT_EQ(c[9], "condicional");  // field 2 is no longer "1": the row is not stored
  // Both geometry rows read the same widget's moved position (30, 31).
  EXPECT_EQ(c[10], "30");
  EXPECT_EQ(c[11], "31");
  EXPECT_EQ(c[12], "extra");
  EXPECT_EQ(extras, 1);
  EXPECT_EQ(c[14], "/r/peli.swf");  // slots are not written by the commit
  EXPECT_EQ(c[15], "/r/son.mp3");
}

// The slot buttons are wired when the tab is built. Play sends the stored path to the fake sound
// output. Clear empties field 15 and the name box and disables play. The image's remove button
// empties field 14.
TEST_F(Ligazon, SlotRowsAreWiredWhenTheTabIsBuilt) {
  novapaxina(kTipo);
  // Written while the editor is shown, so a commit and reopen are needed before the row shows it.
  paxina(1).campos[15] = "/r/son.mp3";
  form->mostrarpestana(2);
  form->mostrarpestana(kTipo + 6);
  w<QToolButton>("prsonbp")->click();
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0], "/r/son.mp3");
  w<QToolButton>("prsonbc")->click();
  EXPECT_EQ(paxina(1).campos[15], "");
  EXPECT_EQ(w<QLineEdit>("prsontx")->text(), "");
  EXPECT_FALSE(w<QToolButton>("prsonbp")->isEnabled());
  paxina(1).campos[14] = "/r/a.png";
  w<QToolButton>("primxquitar")->click();
  EXPECT_EQ(paxina(1).campos[14], "");
}

// For each listed type, the registered editor built in a shown window has at least one visible row
// control on tab t + 6. A control that controlde does not find counts as not visible.
TEST_F(Marco, EditorsBuiltOnScreenShowTheirControls) {
  // The window is shown so that isVisible reflects the real layout; under a hidden window it would
  // be false.
  form->resize(1000, 740);
  form->show();
  for (int t : {1, 2, 4, 5, 10, 19, 29, 38, 42, 43, 45}) {
    tormid::gui::Editor *e = tormid::gui::editor(t);
    ASSERT_NE(e, nullptr) << t;
    novapaxina(t);
    QWidget *pestana = form->pestana(t + 6);
    int visibles = 0;
    for (const tormid::ControlCampo &c : e->controis)
      if (QWidget *w = tormid::gui::controlde(*form, pestana, c.control); w && w->isVisible()) ++visibles;
    EXPECT_GT(visibles, 0) << "type " << t;
  }
}
