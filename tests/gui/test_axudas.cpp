// What the window tells a first-time author without being asked: what each tool bar button does,
// how the gaps of a text are written, what each column of the relating page holds, and the
// interface language within reach while a book is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "core/catalogo.h"
#include "core/textosextra.h"
#include "core/textosui.h"
#include "panelboton.h"
#include "test_familia_fixture.h"
#include "tormidapp.h"
#include "tormidf.h"

namespace {

constexpr int kEspanol = 0, kIngles = 5;

class Axudas : public FormFamilia {
 protected:
  void SetUp() override {
    crearsenmarco();
    form->dirdatos = config.path() + "/";  // the language choice is written here
  }
  void TearDown() override {
    FormFamilia::TearDown();
    tormid::traducirkit(0);
  }
  QTemporaryDir config;
};

TEST_F(Axudas, EveryToolBarButtonSaysWhatItDoesInTheInterfaceLanguage) {
  // The buttons with their text in the table of extra texts; the icon-only help and close first.
  const struct {
    const char *boton, *clave;
  } casos[] = {
      {"SpeedButton133", "barra.axuda"}, {"SpeedButton169", "barra.pechar"}, {"SpeedButton135", "barra.novo"},
      {"SpeedButton137", "barra.abrir"}, {"bconf", "barra.propiedades"},     {"bgardar", "barra.gardar"},
      {"bgardarcomo", "barra.publicar"}, {"bpaxinas", "barra.paxinas"},      {"btinserir", "barra.importar"},
      {"bidioma", "barra.idioma"},
  };
  for (int n : {kEspanol, kIngles}) {
    form->aplicaidioma(n);
    for (const auto &c : casos) {
      auto *b = form->ToolBar2->findChild<QToolButton *>(c.boton);
      ASSERT_NE(b, nullptr) << c.boton;
      EXPECT_EQ(b->toolTip(), QString::fromStdString(tormid::textoextra(c.clave, n))) << c.boton << " " << n;
    }
    // No button of the bar is left without one.
    for (QToolButton *b : form->ToolBar2->findChildren<QToolButton *>()) {
      if (!b->isVisibleTo(form.get())) continue;
      EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }
  }
  // The two languages say it differently.
  for (const auto &c : casos)
    EXPECT_NE(tormid::textoextra(c.clave, kEspanol), tormid::textoextra(c.clave, kIngles)) << c.clave;
}

TEST_F(Axudas, TheTextPageSaysHowGapsAreWritten) {
  for (int n : {kEspanol, kIngles}) {
    form->aplicaidioma(n);
    QWidget *tab = nova(29);
    auto *pista = tab->findChild<QLabel *>("pistaocos");
    ASSERT_NE(pista, nullptr);
    EXPECT_TRUE(pista->isVisible());
    EXPECT_EQ(pista->text(), QString::fromStdString(tormid::textoextra("pista.ocos", n)));
    EXPECT_TRUE(pista->text().contains(n == kIngles ? "[word]" : "[palabra]")) << pista->text().toStdString();
    // Under the box where the text is typed, not over it.
    auto *caixa = tab->findChild<QPlainTextEdit *>("txdicta");
    ASSERT_NE(caixa, nullptr);
    EXPECT_GE(pista->y(), caixa->geometry().bottom());
  }
  // Every language writes the gap in brackets.
  for (int n = 0; n < tormid::kNumIdiomas; ++n) {
    const QString t = QString::fromStdString(tormid::textoextra("pista.ocos", n));
    EXPECT_TRUE(t.contains(QRegularExpression("\\[\\w+\\]"))) << n << " " << t.toStdString();
  }
}

TEST_F(Axudas, TheRelatingPageLabelsItsThreeColumns) {
  for (int n : {kEspanol, kIngles}) {
    form->aplicaidioma(n);
    QWidget *tab = nova(46);
    // Each caption over its column, in the column's own words.
    const struct {
      const char *rotulo, *columna;
      int texto;
    } casos[] = {{"relacionacol1", "relacionatx1", 89},
                 {"relacionacol2", "relaciona2tx1", 90},
                 {"relacionadocon", "relaciona3tx1", 215}};
    for (const auto &c : casos) {
      auto *l = tab->findChild<QLabel *>(c.rotulo);
      auto *e = tab->findChild<QLineEdit *>(c.columna);
      ASSERT_TRUE(l && e) << c.rotulo;
      EXPECT_EQ(l->text(), form->texto(c.texto)) << c.rotulo;
      EXPECT_FALSE(l->text().isEmpty()) << c.rotulo;
      EXPECT_EQ(l->x(), e->x()) << c.rotulo;
      EXPECT_LT(l->y(), e->y()) << c.rotulo;
    }
    // The third column says that it may stay empty, and what it holds.
    for (int i = 1; i <= 6; ++i) {
      auto *e = tab->findChild<QLineEdit *>(QString("relaciona3tx%1").arg(i));
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->placeholderText(), QString::fromStdString(tormid::textoextra("relaciona.opcional", n)));
      EXPECT_EQ(e->toolTip(), QString::fromStdString(tormid::textoextra("axuda.relacionadocon", n)));
    }
  }
}

TEST_F(Axudas, TheLanguageChangesFromTheToolBarWithABookOpenAndKeepsTheBook) {
  form->aplicaidioma(kEspanol);
  nova(29);
  auto *caixa = form->pestana(29 + 6)->findChild<QPlainTextEdit *>("txdicta");
  ASSERT_NE(caixa, nullptr);
  caixa->setPlainText("O [gato] come.");
  nova(46);
  auto *fila = form->pestana(46 + 6)->findChild<QLineEdit *>("relacionatx1");
  ASSERT_NE(fila, nullptr);
  fila->setText("Madrid");
  const int paxinas = form->libro.numpaxinas, actual = form->libro.paxinaactual;
  EXPECT_EQ(form->bidioma->text(), QString::fromUtf8(tormid::idioma(kEspanol)->nome));

  // The tool bar's list, as the author picks English in it.
  QMenu *menu = form->bidioma->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), tormid::kNumIdiomas);
  menu->actions().at(kIngles)->trigger();

  EXPECT_EQ(form->idiomaactual, kIngles);
  EXPECT_EQ(form->bidioma->text(), QString::fromUtf8(tormid::idioma(kIngles)->nome));
  EXPECT_EQ(form->comboidiomas->currentIndex(), kIngles);
  // Relabelled: the tool bar, the title, the editor on show, an editor built before.
  EXPECT_EQ(form->SpeedButton137->text(), form->texto(0));
  EXPECT_EQ(form->SpeedButton137->text(), "Open");
  EXPECT_EQ(form->titular->text(), form->texto(205));
  EXPECT_EQ(form->findChild<QLabel *>("relacionadocon")->text(), "Related to:");
  EXPECT_EQ(form->findChild<QLabel *>("pistaocos")->text(),
            QString::fromStdString(tormid::textoextra("pista.ocos", kIngles)));
  EXPECT_EQ(form->SpeedButton169->toolTip(), "Quit Tormid");
  // The book as it was: its pages, the page on show and what was typed in it.
  EXPECT_EQ(form->libro.numpaxinas, paxinas);
  EXPECT_EQ(form->libro.paxinaactual, actual);
  EXPECT_EQ(form->tipoactual, 46);
  EXPECT_EQ(fila->text(), "Madrid");
  form->mostrarpestana(2);  // commits the editor on show
  EXPECT_EQ(form->libro.actual().campos[1], "Madrid");
  EXPECT_EQ(form->libro.paxina(actual - 1).camposw[1], "O [gato] come.");
  // And the choice is kept for the next start.
  int xogador = 0;
  EXPECT_EQ(tormid::leridiomaen(form->dirdatos.toStdString(), form->textosui, xogador, ""), kIngles);
}

TEST_F(Axudas, EachButtonOfTheChooserSaysWhatItsTypeIs) {
  for (int n : {kEspanol, kIngles}) {
    form->aplicaidioma(n);
    form->mostrarpestana(1);
    for (int b = 0; b < tormid::kNumTipos; ++b) {
      Tpanelboton *boton = form->botonstipo[static_cast<size_t>(b)];
      ASSERT_NE(boton, nullptr) << b;
      ASSERT_EQ(boton->tag, b);
      EXPECT_EQ(boton->toolTip(),
                QString::fromStdString(tormid::textoextra("tipo." + std::to_string(b + 1), n)))
          << "type " << b + 1;
    }
  }
  // The gap text names its gaps; the chooser button of type 29 says so in English.
  EXPECT_TRUE(form->botonstipo[28]->toolTip().contains("square brackets"));
}

}  // namespace
