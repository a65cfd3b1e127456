// Navigation, page commands, the page-type chooser, the reorder tab, New book and Tpanelboton.
#include <gtest/gtest.h>

#include <QCollator>
#include <QComboBox>
#include <QEnterEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <set>

#include "core/catalogo.h"
#include "listaorde.h"
#include "panelboton.h"
#include "tormidf.h"

namespace {

// A bare form in language 0, whose texts these tests expect in Spanish. Confirmation prompts are
// recorded in preguntas and answered with resposta, and the save prompt always discards.
class Navegacion : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->aplicaidioma(0);
    form->preguntar = [this](const QString &t) {
      preguntas << t;
      return resposta;
    };
    form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
    // The yes/no prompt shares the same recorder and answer.
    form->preguntarsn = form->preguntar;
  }

  /// Pages of the given types (as written into field 0), headers "P1".."Pn"; page 1 current.
  void libro(std::initializer_list<const char *> tipos) {
    int i = 0;
    for (const char *t : tipos) {
      ++i;
      // paxinanova(1) inserts after the current page and actual() then refers to the new one, so
      // pages are appended in order.
      form->libro.paxinanova(1);
      form->libro.actual().campos[0] = t;
      form->libro.actual().campos[35] = "P" + std::to_string(i);
    }
    // Back to page 1, then the page list is rebuilt and page 1 opened.
    form->libro.paxinaactual = 1;
    form->encherlistapaxinas();
    form->abrirpaxina(false);
  }

  // The tab index as used here: 1 is the chooser, 2 the neutral tab, 3 reorder, 4 properties, and
  // type + 6 an editor.
  int pestana() const { return form->tipaxinas->currentIndex(); }
  // The texts of the page-number combo, in order.
  QStringList listapaxinas() const {
    QStringList l;
    for (int i = 0; i < form->numpaxinap->count(); ++i) l << form->numpaxinap->itemText(i);
    return l;
  }

  std::unique_ptr<TForm1> form;
  QStringList preguntas;
  bool resposta = true;
};

// The nine navigation buttons sit in navega from left to right at 33×29 or 31×29, with Spanish
// tooltips or none.
TEST_F(Navegacion, NavigationBarButtons) {
  const struct {
    QToolButton *boton;
    int ancho;
    const char *axuda;
  } casos[] = {{form->SpeedButton13, 33, "GuardarXML"},
               {form->SpeedButton167, 33, "Páginas"},
               {form->btclona, 31, ""},
               {form->SpeedButton11, 33, "Nueva página"},
               {form->SpeedButton8, 33, ""},
               {form->SpeedButton9, 33, "Retroceder"},
               {form->SpeedButton10, 33, "Avanzar"},
               {form->SpeedButton12, 33, ""},
               {form->SpeedButton7, 31, "Borrar página actual"}};
  form->aplicaidioma(0);
  form->show();
  form->panelsonavega->show();
  // Lets the show settle before sizes and positions are read.
  QCoreApplication::processEvents();
  // Starts at -1 so that a first button at x 0 still passes the left-to-right check.
  int x = -1;
  for (const auto &c : casos) {
    EXPECT_EQ(c.boton->size(), QSize(c.ancho, 29)) << c.boton->objectName().toStdString();
    EXPECT_EQ(c.boton->toolTip(), QString::fromUtf8(c.axuda)) << c.boton->objectName().toStdString();
    EXPECT_EQ(c.boton->parentWidget(), form->navega);
    EXPECT_GT(c.boton->x(), x) << "left to right";
    x = c.boton->x();
  }
}

// Navigation keeps the page within 1..count. Previous on page 1 and next on the last page do
// nothing. The list index follows as page − 1, so page 2 gives index 1.
TEST_F(Navegacion, NextPreviousFirstLastAndTheList) {
  libro({"2", "3", "4"});
  EXPECT_EQ(listapaxinas(), QStringList({"1", "2", "3"}));
  EXPECT_EQ(pestana(), 2 + 6);

  form->anterior();  // on page 1: nothing
  EXPECT_EQ(form->libro.paxinaactual, 1);
  form->seguinte();
  EXPECT_EQ(form->libro.paxinaactual, 2);
  EXPECT_EQ(pestana(), 3 + 6);
  EXPECT_EQ(form->numpaxinap->currentIndex(), 1);
  form->ultima();
  EXPECT_EQ(form->libro.paxinaactual, 3);
  EXPECT_EQ(pestana(), 4 + 6);
  form->seguinte();  // on the last page: nothing
  EXPECT_EQ(form->libro.paxinaactual, 3);
  form->primeira();
  EXPECT_EQ(form->libro.paxinaactual, 1);
  EXPECT_EQ(form->numpaxinap->currentIndex(), 0);

  // The page list: the current page does nothing; another jumps.
  QList<int> cambios;
  // The second argument is the tab being shown, so a jump records the neutral tab and then the
  // editor tab.
  form->aocambiarpestana = [&](int, int n) { cambios << n; };
  form->saltaapaxina(1);
  EXPECT_TRUE(cambios.isEmpty());
  form->saltaapaxina(3);
  EXPECT_EQ(form->libro.paxinaactual, 3);
  EXPECT_EQ(cambios, QList<int>({2, 4 + 6})) << "every page change goes through the neutral tab";
  form->saltaapaxina(40);  // beyond the count: the last page
  EXPECT_EQ(form->libro.paxinaactual, 3);
}

TEST_F(Navegacion, PagesOfEmptyOrUnknownTypeShowNoEditor) {
  // Checked form: empty stays on the neutral tab, above 51 becomes 51. Direct form: no editor for
  // an empty or unknown type.
  libro({"2", "", "77", "xx"});
  // Page 2's empty type leaves the neutral tab shown.
  form->seguinte();
  EXPECT_EQ(form->libro.paxinaactual, 2);
  EXPECT_EQ(pestana(), 2);
  form->seguinte();
  EXPECT_EQ(form->libro.paxina(3).campos[0], "51");
  EXPECT_EQ(pestana(), 51 + 6);
  // A non-numeric type "xx" also ends on the neutral tab.
  form->seguinte();
  EXPECT_EQ(form->libro.paxinaactual, 4);
  EXPECT_EQ(pestana(), 2);
  // Restoring "77" so that the backward move meets the raw value again.
  form->libro.paxina(3).campos[0] = "77";
  form->anterior();
  EXPECT_EQ(form->libro.paxinaactual, 3);
  EXPECT_EQ(pestana(), 2);
  EXPECT_EQ(form->libro.paxina(3).campos[0], "77") << "the direct form leaves the field alone";
}

// The question carries the page number. A "no" keeps the count. A "yes" removes page 3 and shows
// page 2's editor, whose type is 3. In language 5 the question text is English.
TEST_F(Navegacion, DeleteAsksWithThePageNumber) {
  libro({"2", "3", "4"});
  form->ultima();
  resposta = false;
  form->borrarpaxina();
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas[0], "¿Borrar página 3?");
  EXPECT_EQ(form->libro.numpaxinas, 3);

  resposta = true;
  form->borrarpaxina();
  EXPECT_EQ(form->libro.numpaxinas, 2);
  EXPECT_EQ(form->libro.paxinaactual, 2);
  EXPECT_EQ(pestana(), 3 + 6);
  EXPECT_EQ(listapaxinas(), QStringList({"1", "2"}));

  form->aplicaidioma(5);
  EXPECT_EQ(form->preguntaborrar(7), "Delete page 7?");
}

// The hook counts a commit when an editor is current (tipoactual not 0) and the tab left is an
// editor tab (7 or more). Deleting must cause none, so the old page 2, now page 1, keeps "P2".
TEST_F(Navegacion, DeletingDoesNotStoreTheHiddenEditorOverTheNextPage) {
  libro({"2", "3"});
  QList<int> commits;
  form->aocambiarpestana = [&](int anterior, int) {
    if (form->tipoactual != 0 && anterior >= 7) commits << form->libro.paxinaactual;
  };
  // Forces an editor to be current, so the hook would see a commit unless delete clears it first.
  form->tipoactual = 2;
  form->borrarpaxina();
  EXPECT_TRUE(commits.isEmpty());
  EXPECT_EQ(form->libro.paxina(1).campos[35], "P2");
}

// Removing the last page leaves an empty book at page 0, the chooser (tab 1) shown and the page
// list empty.
TEST_F(Navegacion, DeletingTheOnlyPageOpensTheChooser) {
  libro({"5"});
  form->borrarpaxina();
  EXPECT_EQ(form->libro.numpaxinas, 0);
  EXPECT_EQ(form->libro.paxinaactual, 0);
  EXPECT_EQ(pestana(), 1);
  EXPECT_EQ(form->numpaxinap->count(), 0);
}

// The clone goes after the current page and is shown. It is a separate record, so editing page 3's
// header leaves page 2's "P2".
TEST_F(Navegacion, CloneCopiesThePageAndShowsIt) {
  libro({"2", "3"});
  form->ultima();
  form->libro.actual().camposw[1] = "<P>texto</P>";
  form->clonar();
  EXPECT_EQ(form->libro.numpaxinas, 3);
  EXPECT_EQ(form->libro.paxinaactual, 3);
  EXPECT_EQ(form->libro.paxina(3), form->libro.paxina(2));
  EXPECT_EQ(pestana(), 3 + 6);
  form->libro.paxina(3).campos[35] = "outro";
  EXPECT_EQ(form->libro.paxina(2).campos[35], "P2");
}

// At 99 pages novapaxina stays on the editor tab and clonar adds nothing.
TEST_F(Navegacion, NinetyNinePagesRefuseNewAndClone) {
  for (int i = 0; i < 99; ++i) {
    form->libro.paxinanova(1);
    form->libro.actual().campos[0] = "2";
  }
  form->encherlistapaxinas();
  form->mostrarpestana(2 + 6);
  form->novapaxina();
  EXPECT_EQ(pestana(), 2 + 6);
  form->clonar();
  EXPECT_EQ(form->libro.numpaxinas, 99);
  // A type chosen with 99 pages inserts nothing and leaves the current page's type alone.
  form->libro.actual().campos[0] = "";
  // iniciatipo takes a button index, as 11 giving type "12" shows further down.
  form->iniciatipo(9);
  EXPECT_EQ(form->libro.numpaxinas, 99);
  EXPECT_EQ(form->libro.actual().campos[0], "");
}

// reordenar opens tab 3 titled "Páginas" and hides the sound-navigation panel. It lists each page
// as a two-digit number, ">" and header, with an icon. Moves change only the list until Apply
// (SpeedButton168 or aplicarorde) permutes the records, keeps the current position and rebuilds
// the list.
TEST_F(Navegacion, ReorderListAndApply) {
  libro({"1", "2", "3"});
  ASSERT_FALSE(form->panelsonavega->isHidden());
  form->reordenar();
  EXPECT_EQ(pestana(), 3);
  EXPECT_EQ(form->titular->text(), "Páginas");
  EXPECT_TRUE(form->panelsonavega->isHidden());
  ASSERT_EQ(form->ListBox1->count(), 3);
  EXPECT_EQ(form->ListBox1->item(0)->text(), "01 >P1");
  EXPECT_FALSE(form->ListBox1->item(0)->icon().isNull());

  auto *lista = static_cast<TListaOrde *>(form->ListBox1);
  // The list becomes P3, P1, P2, and Apply stores that as pages 1, 2 and 3, so page 1 now has type
  // "3".
  lista->moveritem(2, 0);  // the third page onto the first one's place
  EXPECT_EQ(form->ListBox1->item(0)->text(), "03 >P3");
  EXPECT_EQ(form->libro.paxina(1).campos[35], "P1") << "nothing changes before Apply";
  form->SpeedButton168->click();
  EXPECT_EQ(form->libro.paxina(1).campos[35], "P3");
  EXPECT_EQ(form->libro.paxina(2).campos[35], "P1");
  EXPECT_EQ(form->libro.paxina(3).campos[35], "P2");
  EXPECT_EQ(form->libro.paxina(1).campos[0], "3");
  EXPECT_EQ(form->libro.paxinaactual, 1) << "the current position stays";
  EXPECT_EQ(form->ListBox1->item(0)->text(), "01 >P3") << "the list is rebuilt";

  // After the rebuild item 0 reads "01 >P3"; an index past the end moves it last, so Apply makes
  // P3 page 3 again.
  lista->moveritem(0, 99);  // below the last item: to the end
  EXPECT_EQ(form->ListBox1->item(2)->text(), "01 >P3");
  form->aplicarorde();
  EXPECT_EQ(form->libro.paxina(3).campos[35], "P3");
}

// paxinas() leaves the properties tab, shows Panel1 and returns to the current page's editor, or
// to the chooser when the page has no type.
TEST_F(Navegacion, PagesReturnsToEditing) {
  libro({"2", ""});
  form->mostrarpestana(4);
  form->paxinas();
  EXPECT_FALSE(form->Panel1->isHidden());
  EXPECT_EQ(pestana(), 2 + 6);
  form->seguinte();  // page 2 has no type
  form->mostrarpestana(4);
  form->paxinas();
  EXPECT_EQ(pestana(), 1);
}

// A "no" to New keeps the pages and runs no aoreiniciar hook. A "yes" empties pages, properties
// and saved name, runs each hook once and opens the properties tab. It also shows Panel1, hides
// navigation and enables the file buttons.
TEST_F(Navegacion, NewBookAsksResetsAndShowsTheProperties) {
  libro({"2", "3"});
  form->nomegardado = "/tmp/x.zuke";
  form->libro.prop.txttitulo = "Vello";
  // Stored as its editor stores it, then saved: unchanged, so New asks its own question.
  form->pasar(form->tipoactual);
  form->libro.marcargardado();
  int pasos = 0;
  // Counts how many times the reset hook runs.
  form->aoreiniciar.push_back([&] { ++pasos; });

  resposta = false;
  form->novolibro();
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas[0], "Esto borrará todas las páginas, ¿está de acuerdo?");
  EXPECT_EQ(form->libro.numpaxinas, 2);
  EXPECT_EQ(pasos, 0);

  resposta = true;
  // An editor is current during the reset.
  form->tipoactual = 2;
  form->novolibro();
  EXPECT_EQ(form->libro.numpaxinas, 0);
  EXPECT_EQ(form->libro.paxinaactual, 0);
  EXPECT_TRUE(form->libro.paxina(1).baleira());
  EXPECT_TRUE(form->libro.prop.txttitulo.empty());
  EXPECT_TRUE(form->nomegardado.isEmpty());
  EXPECT_EQ(form->numpaxinap->count(), 0);
  EXPECT_EQ(pasos, 1);
  EXPECT_EQ(pestana(), 4);
  EXPECT_TRUE(form->panelsonavega->isHidden());
  EXPECT_FALSE(form->Panel1->isHidden());
  for (QToolButton *b :
       {form->bgardar, form->bgardarnome, form->btinserir, form->bgardarcomo, form->bconf, form->bpaxinas})
    EXPECT_TRUE(b->isEnabled());
}

// novolibro sets the pupils' language from the interface language and leaves the new book marked
// unchanged; aplicaidioma on its own never touches it.
TEST_F(Navegacion, PupilsLanguageIsTheBooksNotTheInterfaces) {
  // A new book speaks to its pupils as the interface does when it is made…
  form->aplicaidioma(6);  // French
  resposta = true;
  form->novolibro();
  EXPECT_EQ(form->libro.prop.idiomaxogador, 8);
  EXPECT_FALSE(form->libro.cambiado());
  // …and keeps that language when the interface changes, or when the author picks another.
  form->aplicaidioma(0);
  EXPECT_EQ(form->libro.prop.idiomaxogador, 8);
  form->aplicaidioma(9);
  EXPECT_EQ(form->libro.prop.idiomaxogador, 8);
  form->novolibro();
  EXPECT_EQ(form->libro.prop.idiomaxogador, 10);  // German, the interface's by now
}

// ---- the chooser ----

QStringList columna(const TForm1 &f, int c) {
  // Captions of the 17 buttons of column c, btipo(17c) to btipo(17c + 16); column 2 holds buttons
  // 34 to 50.
  QStringList l;
  for (int j = 17 * c; j < 17 * (c + 1); ++j)
    l << f.findChild<Tpanelboton *>(QStringLiteral("btipo%1").arg(j))->text();
  return l;
}

/// The sort keys of the type buttons in chooser order: caption, "=", button index.
QStringList entradas(const TForm1 &f) {
  // Reads all 51 buttons, btipo0 to btipo50.
  QStringList l;
  for (int j = 0; j < 51; ++j) {
    auto *b = f.findChild<Tpanelboton *>(QStringLiteral("btipo%1").arg(j));
    l << b->text() + "=" + QString::number(b->tag);
  }
  return l;
}

// numbotonstipo is 50, the last index of the 51 buttons. Columns of 17 sit at x 107, 312 and 518,
// stepping 32 down from y 4, so buttons 16 and 50 sit at 16 × 32 + 4 = 516. botonstipo[b] has tag
// b and the caption of type b + 1. The six category buttons stack 30 apart from y 5.
TEST_F(Navegacion, ChooserLayoutInSpanish) {
  ASSERT_EQ(form->numbotonstipo, 50);
  const QStringList primeira = columna(*form, 0);
  ASSERT_GE(primeira.size(), 3);
  EXPECT_EQ(primeira[0], "Actividad externa");
  EXPECT_EQ(primeira[1], "Arrastrar imágenes");
  EXPECT_EQ(primeira[2], "Arrastrar textos");

  const struct {
    int j, x, y;
  } sitios[] = {{0, 107, 4},  {16, 107, 16 * 32 + 4}, {17, 312, 4}, {33, 312, 16 * 32 + 4},
                {34, 518, 4}, {50, 518, 516}};
  for (const auto &s : sitios) {
    auto *b = form->findChild<Tpanelboton *>(QStringLiteral("btipo%1").arg(s.j));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->geometry(), QRect(s.x, s.y, 200, 26)) << s.j;
  }
  std::set<int> tags;
  for (int b = 0; b < 51; ++b) {
    Tpanelboton *p = form->botonstipo[static_cast<size_t>(b)];
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tag, b);
    EXPECT_EQ(p->text(), form->texto(tormid::tipopaxina(b + 1)->textoescoller));
    tags.insert(p->tag);
  }
  EXPECT_EQ(tags.size(), 51u);
  const char *categorias[] = {"Información", "Palabras", "Imágenes", "Números", "Juegos", "Todas"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(form->botonscategoria[static_cast<size_t>(i)]->text(), QString::fromUtf8(categorias[i]));
    EXPECT_EQ(form->botonscategoria[static_cast<size_t>(i)]->geometry(), QRect(1, 30 * i + 5, 96, 24));
  }
}

// A language change rebuilds the chooser with English captions and clears earlier marks. The
// "caption=tag" entries come in case-insensitive collation order for the default locale.
TEST_F(Navegacion, ChooserFollowsTheLanguage) {
  form->marcarcategoria(4);
  form->aplicaidioma(5);
  const QStringList nomes = columna(*form, 0) + columna(*form, 1) + columna(*form, 2);
  EXPECT_TRUE(nomes.contains("Word search"));
  EXPECT_FALSE(nomes.contains("Sopa de letras"));
  const QStringList todos = entradas(*form);
  QCollator orde{QLocale()};
  orde.setCaseSensitivity(Qt::CaseInsensitive);
  for (int j = 1; j < todos.size(); ++j)
    EXPECT_LE(orde.compare(todos[j - 1], todos[j]), 0)
        << todos[j - 1].toStdString() << " / " << todos[j].toStdString();
  for (Tpanelboton *b : form->botonstipo) EXPECT_FALSE(b->activo()) << "a rebuild clears the marks";
}

// Type numbers (index + 1) of the marked buttons.
std::set<int> marcados(const TForm1 &f) {
  std::set<int> s;
  for (int b = 0; b < 51; ++b)
    if (f.botonstipo[static_cast<size_t>(b)]->activo()) s.insert(b + 1);
  return s;
}

// A category click marks its types and replaces earlier marks, and "Todas" clears them all. Button
// 2 (type 3, in Juegos) paints the marked colour; button 0 paints another.
TEST_F(Navegacion, CategoryMarks) {
  form->show();
  form->mostrarpestana(1);
  QTest::mouseClick(form->botonscategoria[3], Qt::LeftButton);  // Números
  EXPECT_EQ(marcados(*form), (std::set<int>{25, 26, 31, 33, 40, 41, 49, 51}));
  QTest::mouseClick(form->botonscategoria[4], Qt::LeftButton);  // Juegos
  EXPECT_EQ(marcados(*form), (std::set<int>{3, 4, 17, 19, 36, 39, 51}));
  EXPECT_EQ(form->botonstipo[2]->colorpintado(), QColor(222, 191, 160));
  EXPECT_EQ(form->botonstipo[0]->colorpintado(), QColor(129, 225, 254));
  QTest::mouseClick(form->botonscategoria[5], Qt::LeftButton);  // Todas
  EXPECT_TRUE(marcados(*form).empty());
}

TEST_F(Navegacion, ChoosingATypeInAnEmptyBookCreatesPageOne) {
  form->show();
  // F8 opens the chooser with an empty title.
  QTest::keyClick(form.get(), Qt::Key_F8);
  ASSERT_EQ(pestana(), 1);
  EXPECT_TRUE(form->titular->text().isEmpty());
  Tpanelboton *b = nullptr;
  for (Tpanelboton *p : form->botonstipo)
    if (p->text() == "Parejas-2 ") b = p;
  ASSERT_NE(b, nullptr);
  // In an empty book this creates page 1 of type 39, with field 26 starting at "1", shows its
  // editor and enables navega.
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(form->libro.numpaxinas, 1);
  EXPECT_EQ(form->libro.paxinaactual, 1);
  EXPECT_EQ(form->libro.paxina(1).campos[0], "39");
  EXPECT_EQ(form->libro.paxina(1).campos[26], "1");
  EXPECT_EQ(pestana(), 39 + 6);
  EXPECT_EQ(listapaxinas(), QStringList({"1"}));
  EXPECT_TRUE(form->navega->isEnabled());

  // Any other type: every field empty but the type.
  form->novapaxina();
  // Button 11 gives type "12" on page 2, with every other field as in a default Paxina.
  form->iniciatipo(11);
  EXPECT_EQ(form->libro.paxinaactual, 2);
  tormid::Paxina esperada;
  esperada.campos[0] = "12";
  EXPECT_EQ(form->libro.paxina(2), esperada);
  EXPECT_EQ(pestana(), 12 + 6);
}

// ---- Tpanelboton ----

class Panelboton : public ::testing::Test {
 protected:
  // Distinct colours for idle, hover and marked, so each painted colour names its state.
  void SetUp() override {
    p.setColornormal(Qt::red);
    p.setColoractivo(Qt::green);
    p.setColorseleccionado(Qt::blue);
  }
  // Synthetic enter and leave events drive hover without a real mouse.
  void entrar() {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&p, &e);
  }
  void sair() {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&p, &e);
  }
  Tpanelboton p;
};

// A new button is all black and unmarked, with a pointing-hand cursor.
TEST(PanelbotonNovo, StartsBlackAndUnmarked) {
  Tpanelboton p;
  EXPECT_EQ(p.colornormal(), QColor(Qt::black));
  EXPECT_EQ(p.coloractivo(), QColor(Qt::black));
  EXPECT_EQ(p.colorseleccionado(), QColor(Qt::black));
  EXPECT_EQ(p.coloractual(), QColor(Qt::black));
  EXPECT_FALSE(p.activo());
  EXPECT_EQ(p.cursor().shape(), Qt::PointingHandCursor);
}

// Hover paints the active colour without changing coloractual; leaving paints coloractual again.
TEST_F(Panelboton, HoverShowsTheActiveColourAndLeavingTheCurrentOne) {
  entrar();
  EXPECT_EQ(p.colorpintado(), QColor(Qt::green));
  EXPECT_EQ(p.coloractual(), QColor(Qt::red));
  sair();
  EXPECT_EQ(p.colorpintado(), QColor(Qt::red));
}

// A mark set while hovered paints the marked colour, and it survives leaving; unmarking goes back
// to the idle colour.
TEST_F(Panelboton, MarkingWhileHoveredPaintsTheMarkedColourAndKeepsIt) {
  entrar();
  p.setActivo(true);
  EXPECT_EQ(p.colorpintado(), QColor(Qt::blue));
  sair();
  EXPECT_EQ(p.colorpintado(), QColor(Qt::blue));
  p.setActivo(false);
  EXPECT_EQ(p.colorpintado(), QColor(Qt::red));
}

// A new idle colour set while marked becomes the painted colour at once and stays through enter
// and leave, with the mark kept.
TEST_F(Panelboton, IdleColourWhileMarkedBecomesTheCurrentColour) {
  p.setActivo(true);
  p.setColornormal(Qt::yellow);
  EXPECT_EQ(p.colorpintado(), QColor(Qt::yellow));
  entrar();
  sair();
  EXPECT_EQ(p.colorpintado(), QColor(Qt::yellow));
  EXPECT_TRUE(p.activo());
}

// New hover or marked colours do not repaint: magenta stays painted after switching to gray.
TEST_F(Panelboton, HoverAndMarkedColoursDoNotRepaint) {
  p.setColoractivo(Qt::cyan);
  p.setColorseleccionado(Qt::magenta);
  EXPECT_EQ(p.colorpintado(), QColor(Qt::red));
  p.setActivo(true);
  EXPECT_EQ(p.colorpintado(), QColor(Qt::magenta));
  p.setColorseleccionado(Qt::gray);
  EXPECT_EQ(p.colorpintado(), QColor(Qt::magenta));
}

// clicado carries the button itself. The size keeps the click at (10, 10) inside, and the handler
// reads tag 7.
TEST_F(Panelboton, ClickReportsTheButton) {
  p.resize(50, 20);
  p.tag = 7;
  int visto = -1;
  QObject::connect(&p, &Tpanelboton::clicado, [&](Tpanelboton *b) { visto = b->tag; });
  QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(visto, 7);
}

}  // namespace
