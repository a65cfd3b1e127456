// The editors of the link, menu, external activity and gallery pages (types 9, 12, 15, 16, 21,
// 28) in the real main window: pages shown and committed, the handlers of their own controls
// and their lines in the book file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/escritor.h"
#include "editores/editor.h"
#include "editores/informacion.h"
#include "editores/ligas.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;
using tormid::gui::dialogosinformacion;

namespace {

// Fixture for these tests: after the family setup it calls finxircor and finxirvisores, then sets
// pechelinhas so that the expected book lines close with eight spaces.
class EditorLigas : public FormFamilia {
 protected:
  void SetUp() override {
    FormFamilia::SetUp();
    finxircor();
    finxirvisores();
    pechelinhas = Peche::Etiqueta;  // the expected texts end with the closing line's indentation
  }
};

TEST_F(EditorLigas, TitlesOfTheSixTypes) {
  // Each pair is a page type and the number of the text its title shows; for example, type 28's
  // title is text 163.
  const std::pair<int, int> casos[] = {{9, 29}, {28, 163}, {15, 24}, {16, 23}, {12, 14}, {21, 15}};
  for (const auto &[tipo, texto] : casos) {
    novapaxina(tipo);
    EXPECT_EQ(form->tipoactual, tipo);
    EXPECT_EQ(form->titular->text(), form->texto(texto)) << tipo;
  }
}

// ---- type 9, links ----

TEST_F(EditorLigas, NewLinksPagePlacesItsButtons) {
  // A new page of type 9 places its three link buttons at x 50, 225 and 400, all at y 300, inside
  // Panel36. Its text panel Panel45 starts collapsed at height 20.
  novapaxina(9);
  EXPECT_EQ(w("Panel42")->pos(), QPoint(50, 300));
  EXPECT_EQ(w("Panel43")->pos(), QPoint(225, 300));
  EXPECT_EQ(w("Panel44")->pos(), QPoint(400, 300));
  EXPECT_EQ(w("Panel42")->parentWidget(), w("Panel36"));
  EXPECT_EQ(w("Panel36")->size(), QSize(604, 360));
  EXPECT_EQ(w("Panel45")->height(), 20);
  commit();
  // The commit writes each button's x into fields 9 to 11 and its y into fields 19 to 21; for
  // example, Panel43 gives field 10 = "225" and field 20 = "300".
  const std::pair<int, const char *> esperados[] = {{9, "50"},   {10, "225"}, {11, "400"},
                                                    {19, "300"}, {20, "300"}, {21, "300"}};
  for (const auto &[k, v] : esperados) EXPECT_EQ(campo(k), v) << "field " << k;
}

TEST_F(EditorLigas, LinksShownCommittedAndWritten) {
  const std::string boton = imaxe("boton.png"), fondo = imaxe("fondo mapa.png");
  // Type 9 field layout used here: 2 to 4 are the link texts, 5 to 7 their targets, 8 the button
  // picture, 9 to 11 the x places, 19 to 21 the y places, 14 the background and camposw[1] the
  // page text.
  Paxina &p = paxinagardada(9);
  p.campos[2] = "Un";
  p.campos[3] = "Dous";
  p.campos[4] = "Tres";
  p.campos[5] = "2";
  p.campos[6] = "http://a.b";
  p.campos[7] = "9";
  p.campos[9] = "10";
  p.campos[10] = "x";  // not a number: the default place
  p.campos[11] = "";
  p.campos[19] = "20";
  p.campos[20] = "30";
  p.campos[21] = "40";
  p.campos[8] = boton;
  p.campos[14] = fondo;
  p.camposw[1] = "Texto\nda páxina";
  reabrir();
  EXPECT_EQ(texto("txtliga1"), "Un");
  EXPECT_EQ(texto("txtliga4"), "Tres");
  EXPECT_EQ(texto("txtenla2"), "http://a.b");
  EXPECT_EQ(texto("txtenla4"), "9");
  // Panel42 takes (10, 20) from fields 9 and 19. Panel43 gets the default x 225 because field 10
  // is "x", with y 30 from field 20. Panel44's empty x also gives the default 400.
  EXPECT_EQ(w("Panel42")->pos(), QPoint(10, 20));
  EXPECT_EQ(w("Panel43")->pos(), QPoint(225, 30));
  EXPECT_EQ(w("Panel44")->pos(), QPoint(400, 40));
  EXPECT_EQ(w<QPlainTextEdit>("rtliga")->toPlainText(), "Texto\nda páxina");
  // A page with text opens the text panel to 260 instead of the collapsed 20.
  EXPECT_EQ(w("Panel45")->height(), 260);
  // The background box shows only the file name, while field 14 keeps the whole path.
  EXPECT_EQ(texto("txtimliga"), "fondo mapa.png");
  EXPECT_FALSE(w<QLabel>("Image35")->pixmap().isNull());
  EXPECT_FALSE(w<QLabel>("Image25")->pixmap().isNull());

  // The ampersand and angle brackets check the escaping in the written line.
  w<QLineEdit>("txtliga2")->setText("Dous & <máis>");
  w<QLineEdit>("txtenla1")->setText("5");
  w<QPlainTextEdit>("rtliga")->setPlainText("Outro");
  commit();
  EXPECT_EQ(campo(3), "Dous & <máis>");
  EXPECT_EQ(campo(5), "5");
  // The default place 225 that was shown is written back over the "x" in field 10.
  EXPECT_EQ(campo(10), "225");
  EXPECT_EQ(campow(1), "Outro");
  // Expected line order: tipo, imaxe, forma, the page text in CDATA, then one liga element per
  // link with posx, posy and ir. In the link text, & < > become entities, while the CDATA text is
  // left raw.
  EXPECT_EQ(linhas(1),
            l14("<tipo>9</tipo>") + l14("<imaxe>" + fondo + "</imaxe>") +
                l14("<forma>" + boton + "</forma>") + l14("<texto><![CDATA[Outro]]></texto>") +
                l14("<liga posx=\"10\" posy=\"20\" ir=\"5\">Un</liga>") +
                l14("<liga posx=\"225\" posy=\"30\" ir=\"http://a.b\">Dous &amp; &lt;máis&gt;</liga>") +
                l14("<liga posx=\"400\" posy=\"40\" ir=\"9\">Tres</liga>") + "        ");
}

TEST_F(EditorLigas, DraggingALinkButtonKeepsItOnTheStage) {
  novapaxina(9);
  QWidget *panel = w("Panel43");
  // Each move shifts the button by the pointer's offset from the press point.
  rato(panel, QEvent::MouseButtonPress, {5, 5});
  // Pressed at (5, 5) and moved to (35, -15), the offset is (30, -20), so the button goes from
  // (225, 300) to (255, 280).
  rato(panel, QEvent::MouseMove, {35, -15});
  EXPECT_EQ(panel->pos(), QPoint(255, 280));
  // An offset of (-305, -405) would put the button at a negative place, so it is clamped to (0,
  // 0).
  rato(panel, QEvent::MouseMove, {-300, -400});
  EXPECT_EQ(panel->pos(), QPoint(0, 0));
  rato(panel, QEvent::MouseButtonRelease, {0, 0});
  // Releasing the button clears the drag flag arrastreimaxe.
  EXPECT_FALSE(form->arrastreimaxe);
  // After the release the pointer no longer moves it.
  rato(panel, QEvent::MouseMove, {50, 50});
  EXPECT_EQ(panel->pos(), QPoint(0, 0));
  commit();
  // The dragged place goes into fields 10 and 20 at the commit; the untouched Panel42 keeps x 50
  // in field 9.
  EXPECT_EQ(campo(10), "0");
  EXPECT_EQ(campo(20), "0");
  EXPECT_EQ(campo(9), "50");
}

TEST_F(EditorLigas, TextPanelToggle) {
  novapaxina(9);
  // SpeedButton163, labelled with text 63, switches Panel45 between height 260 and height 20 on
  // each click.
  auto *sb = w<QAbstractButton>("SpeedButton163");
  EXPECT_EQ(sb->text(), form->texto(63));
  sb->click();
  EXPECT_EQ(w("Panel45")->height(), 260);
  sb->click();
  EXPECT_EQ(w("Panel45")->height(), 20);
}

TEST_F(EditorLigas, PictureDroppedOnALinkTextKeepsOnlyItsFileName) {
  const std::string foto = imaxe("porta azul.png");
  novapaxina(9);
  seleccionar(kImaxe, foto);
  // The link box shows the file name at once, but field 4 holds the whole path until the commit
  // cuts it down to the name.
  ASSERT_TRUE(soltar(w("txtliga4")));
  EXPECT_EQ(texto("txtliga4"), "porta azul.png");
  EXPECT_EQ(campo(4), foto);
  commit();
  EXPECT_EQ(campo(4), "porta azul.png");
  // A sound is refused.
  reabrir();
  seleccionar(kSon, ruta("son.mp3"));
  // soltar reports false when the drop is refused, and the box stays empty.
  EXPECT_FALSE(soltar(w("txtliga1")));
  EXPECT_EQ(texto("txtliga1"), "");
}

TEST_F(EditorLigas, LinksPictureSlots) {
  const std::string fondo = imaxe("fondo.png"), boton = imaxe("boton.png");
  novapaxina(9);
  seleccionar(kImaxe, fondo);
  // Image35 takes the background (field 14, named in txtimliga), and Image25 takes the button
  // picture (field 8).
  ASSERT_TRUE(soltar(w("Image35")));
  EXPECT_EQ(campo(14), fondo);
  EXPECT_EQ(texto("txtimliga"), "fondo.png");
  seleccionar(kImaxe, boton);
  ASSERT_TRUE(soltar(w("Image25")));
  EXPECT_EQ(campo(8), boton);
  // SpeedButton155 empties only the button picture: field 8 and its pixmap. The background
  // survives the commit.
  w<QAbstractButton>("SpeedButton155")->click();
  EXPECT_EQ(campo(8), "");
  EXPECT_TRUE(w<QLabel>("Image25")->pixmap().isNull());
  commit();
  EXPECT_EQ(campo(14), fondo);
}

// ---- type 28, links-2 ----

TEST_F(EditorLigas, LinksTwoShownAndCommitted) {
  // Each type 28 box paired with its field. The boxes alternate between fields 20 to 29 and fields
  // 3 to 12.
  const std::pair<const char *, int> caixas[] = {
      {"Edit4", 20},  {"Edit2", 3},   {"Edit7", 21},  {"Edit10", 4},  {"Edit11", 22},
      {"Edit12", 5},  {"Edit13", 23}, {"Edit14", 6},  {"Edit15", 24}, {"Edit16", 7},
      {"Edit32", 25}, {"Edit28", 8},  {"Edit31", 26}, {"Edit27", 9},  {"Edit30", 27},
      {"Edit26", 10}, {"Edit29", 28}, {"Edit25", 11}, {"Edit17", 29}, {"Edit24", 12},
  };
  paxinagardada(28);
  // Each field gets its own number, so a box bound to the wrong field shows the wrong value and
  // the test fails.
  for (const auto &[nome, k] : caixas) campo(k) = "v" + std::to_string(k);
  reabrir();
  for (const auto &[nome, k] : caixas) EXPECT_EQ(texto(nome).toStdString(), "v" + std::to_string(k)) << nome;
  EXPECT_EQ(w<QLabel>("Label46")->text(), form->texto(36));
  EXPECT_EQ(w<QLabel>("Label47")->text(), form->texto(29));
  for (const auto &[nome, k] : caixas) w<QLineEdit>(nome)->setText(QString("n%1").arg(k));
  const std::string boton = imaxe("b.png");
  seleccionar(kImaxe, boton);
  // The button picture goes into field 14, and nomimxboton shows only its file name.
  ASSERT_TRUE(soltar(w("imxboton")));
  EXPECT_EQ(texto("nomimxboton"), "b.png");
  commit();
  for (const auto &[nome, k] : caixas) EXPECT_EQ(campo(k), "n" + std::to_string(k)) << nome;
  EXPECT_EQ(campo(14), boton);
  reabrir();
  // SpeedButton172 empties field 14 without a commit.
  w<QAbstractButton>("SpeedButton172")->click();
  EXPECT_EQ(campo(14), "");
}

// ---- type 15, menu ----

TEST_F(EditorLigas, MenuShownTheFirstTime) {
  novapaxina(15);
  // The swatches' present colours go into the fields; option 1's text is the one shown.
  EXPECT_EQ(campo(18), "FDD284");
  EXPECT_EQ(campo(19), "0000FF");
  // Option k uses picture field 21 + k, so option 1 uses field 22.
  EXPECT_EQ(gui::opcionmenu(*form), 1);
  EXPECT_EQ(gui::campoimxmenu(*form), 22);
  // The marker marcamenu frames the selected option; for option 1 it sits at y 134.
  EXPECT_EQ(w("marcamenu")->y(), 134);
  EXPECT_EQ(w("marcamenu")->size(), QSize(188, 33));
  // The mhtml box starts checked and cannot be changed.
  EXPECT_TRUE(w<QCheckBox>("mhtml")->isChecked());
  EXPECT_FALSE(w<QCheckBox>("mhtml")->isEnabled());
  auto *caixa = w<QLineEdit>("txtmenu3");
  // Every name box is painted with the swatches' colours: the background from the button swatch
  // and the text from the text swatch.
  EXPECT_EQ(hexde(caixa->palette().color(QPalette::Base)), "FDD284");
  EXPECT_EQ(hexde(caixa->palette().color(QPalette::Text)), "0000FF");
  TVisorHtml *h = gui::htmlmenu(*form);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->geometry(), QRect(255, 152, 410, 260));
  EXPECT_EQ(h->corFondo(), QColor(Qt::white));
  commit();
  // The commit writes the mhtml state into field 21 as "1" or "0".
  EXPECT_EQ(campo(21), "1");

  // A page with its own colours and texts.
  paxinagardada(15);
  // Fields 18 and 19 hold the colours, and camposw[k] holds option k's text. Field 6 + k holds its
  // button name, so field 7 is shown in txtmenu1. A field 21 of "0" leaves mhtml unchecked.
  campo(18) = "112233";
  campo(19) = "445566";
  campow(1) = "<b>Primeira</b>";
  campow(2) = "Segunda";
  campo(7) = "Un";
  campo(21) = "0";
  reabrir();
  EXPECT_EQ(gui::htmlmenu(*form)->html(), "<b>Primeira</b>");
  EXPECT_EQ(texto("txtmenu1"), "Un");
  EXPECT_EQ(gui::corde(w("cboton")), "112233");
  EXPECT_EQ(gui::corde(w("cbtexto")), "445566");
  EXPECT_EQ(hexde(w<QLineEdit>("txtmenu6")->palette().color(QPalette::Base)), "112233");
  EXPECT_FALSE(w<QCheckBox>("mhtml")->isChecked());
  commit();
  EXPECT_EQ(campo(21), "0");
  EXPECT_EQ(campo(18), "112233");
}

TEST_F(EditorLigas, MenuOptionEditedAndCommittedWithoutSelectingAnother) {
  Paxina &p = paxinagardada(15);
  p.camposw[1] = "Un";
  p.camposw[3] = "Tres";
  reabrir();
  // Option 3's text is edited, and its name goes into field 9, without selecting another option
  // before the commit.
  w<QAbstractButton>("boton3")->click();
  EXPECT_EQ(gui::opcionmenu(*form), 3);
  EXPECT_EQ(gui::htmlmenu(*form)->html(), "Tres");
  gui::htmlmenu(*form)->setHtml("<i>Tres editado</i>");
  w<QLineEdit>("txtmenu3")->setText("Terceira");
  commit();
  // The commit saves the option being shown into camposw[3] and leaves option 1's text as it was.
  EXPECT_EQ(campow(3), "<i>Tres editado</i>");
  EXPECT_EQ(campow(1), "Un");
  EXPECT_EQ(campo(9), "Terceira");
  // Only option 3 has a button name, and only it gets a menu element; option 1 has text but no
  // name and gets none.
  EXPECT_EQ(linhas(1), l14("<tipo>15</tipo>") + l14("<cfondo>FDD284</cfondo>") +
                           l14("<ctexto>0000FF</ctexto>") +
                           l14("<menu boton=\"Terceira\"><![CDATA[<i>Tres editado</i>]]></menu>") +
                           l14("<chtml>1</chtml>") + "        ");
  // The next show starts again at option 1.
  reabrir();
  EXPECT_EQ(gui::opcionmenu(*form), 1);
  EXPECT_EQ(gui::htmlmenu(*form)->html(), "Un");
}

TEST_F(EditorLigas, MenuSelectingOptionsKeepsEachText) {
  form->show();
  novapaxina(15);
  gui::htmlmenu(*form)->setHtml("texto 1");
  // Option k by its button or by a click in its name box.
  for (int k = 2; k <= 6; ++k) {
    // Even options are chosen by their button, odd ones by a mouse click in their name box.
    if (k % 2 == 0)
      w<QAbstractButton>(QString("boton%1").arg(k))->click();
    else
      QTest::mouseClick(w(QString("txtmenu%1").arg(k)), Qt::LeftButton);
    EXPECT_EQ(gui::opcionmenu(*form), k);
    // For example, option 4 uses picture field 25.
    EXPECT_EQ(gui::campoimxmenu(*form), 21 + k);
    // Marker heights by option: 134, 181, 228, 275, 322 for options 1 to 5, each 47 apart, then
    // 370 for option 6.
    EXPECT_EQ(w("marcamenu")->y(),
              (std::array<int, 7>{0, 134, 181, 228, 275, 322, 370}[static_cast<size_t>(k)]));
    // Each option of a new page starts with empty text.
    EXPECT_EQ(gui::htmlmenu(*form)->html(), "");
    gui::htmlmenu(*form)->setHtml(QString("texto %1").arg(k));
  }
  w<QAbstractButton>("boton1")->click();
  EXPECT_EQ(gui::htmlmenu(*form)->html(), "texto 1");
  // Switching options stores the text of the option being left into camposw[k], with no commit
  // needed.
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(campow(k), "texto " + std::to_string(k));
  EXPECT_EQ(w("marcamenu")->y(), 134);
}

TEST_F(EditorLigas, MenuTextsStayWithTheirPages) {
  novapaxina(15);
  w<QAbstractButton>("boton2")->click();
  gui::htmlmenu(*form)->setHtml("dous da páxina 1");
  novapaxina(15);  // commits page 1, shows page 2 at option 1
  EXPECT_EQ(gui::opcionmenu(*form), 1);
  EXPECT_EQ(gui::htmlmenu(*form)->html(), "");
  gui::htmlmenu(*form)->setHtml("un da páxina 2");
  // Going to page 1 commits page 2 and shows page 1 at option 1. Option 1 is empty there, while
  // option 2 kept its text.
  irapaxina(1);
  EXPECT_EQ(paxina(1).camposw[2], "dous da páxina 1");
  EXPECT_EQ(paxina(1).camposw[1], "");
  EXPECT_EQ(paxina(2).camposw[1], "un da páxina 2");
  EXPECT_EQ(gui::htmlmenu(*form)->html(), "");
  w<QAbstractButton>("boton2")->click();
  EXPECT_EQ(gui::htmlmenu(*form)->html(), "dous da páxina 1");
}

TEST_F(EditorLigas, MenuPictureFollowsTheSelectedOption) {
  const std::string a = imaxe("a.png"), b = imaxe("b.png");
  Paxina &p = paxinagardada(15);
  // Field 22 is option 1's picture; option 2 uses field 23.
  p.campos[22] = a;
  reabrir();
  EXPECT_EQ(texto("imxmenutxt"), "a.png");
  w<QAbstractButton>("boton2")->click();
  EXPECT_EQ(texto("imxmenutxt"), "");
  seleccionar(kImaxe, b);
  ASSERT_TRUE(soltar(w("imxmenu")));
  EXPECT_EQ(campo(23), b);
  EXPECT_EQ(campo(22), a);
  w<QAbstractButton>("boton1")->click();
  EXPECT_EQ(texto("imxmenutxt"), "a.png");
  // imxmenubc empties only the selected option's picture field, 22, and leaves field 23.
  w<QAbstractButton>("imxmenubc")->click();
  EXPECT_EQ(campo(22), "");
  EXPECT_EQ(campo(23), b);
  EXPECT_TRUE(w<QLabel>("imxmenu")->pixmap().isNull());
}

TEST_F(EditorLigas, MenuSwatches) {
  form->show();
  novapaxina(15);
  // proximacor is the colour the colour dialog returns, and coresiniciais records the colour each
  // dialog starts from.
  proximacor = QColor(0x10, 0x20, 0x30);
  QTest::mouseClick(w("cboton"), Qt::LeftButton);
  // The dialog is opened once, starting from the swatch's present colour.
  ASSERT_EQ(coresiniciais.size(), 1u);
  EXPECT_EQ(hexde(coresiniciais[0]), "FDD284");
  EXPECT_EQ(gui::corde(w("cboton")), "102030");
  EXPECT_EQ(hexde(w<QLineEdit>("txtmenu1")->palette().color(QPalette::Base)), "102030");
  EXPECT_EQ(campo(18), "FDD284");  // the field takes it at the commit
  proximacor = QColor(0xFF, 0, 0);
  QTest::mouseClick(w("cbtexto"), Qt::LeftButton);
  // The text swatch colours the text of the name boxes.
  EXPECT_EQ(hexde(w<QLineEdit>("txtmenu2")->palette().color(QPalette::Text)), "FF0000");
  // Cancelled: nothing changes.
  proximacor = QColor();
  QTest::mouseClick(w("cboton"), Qt::LeftButton);
  EXPECT_EQ(gui::corde(w("cboton")), "102030");
  commit();
  EXPECT_EQ(campo(18), "102030");
  EXPECT_EQ(campo(19), "FF0000");
  // A new page takes the swatches' present colours.
  novapaxina(15);
  EXPECT_EQ(campo(18), "102030");
  EXPECT_EQ(campo(19), "FF0000");
}

TEST_F(EditorLigas, MenuTextDisplayOpensTheEditorsAndANewBookEmptiesIt) {
  novapaxina(15);
  TVisorHtml *h = gui::htmlmenu(*form);
  // The premido signal opens the visual editor on this view, which is recorded in visuais.
  // SpeedButton98 opens the text editor, which is recorded in textos.
  emit h->premido();
  ASSERT_EQ(visuais.size(), 1u);
  EXPECT_EQ(visuais[0], h);
  w<QAbstractButton>("SpeedButton98")->click();
  ASSERT_EQ(textos.size(), 1u);
  EXPECT_EQ(textos[0], h);
  h->setHtml("<b>algo</b>");
  // Starting a new book empties the menu's text view.
  form->novolibro();
  EXPECT_EQ(h->html(), "");
}

// ---- type 16, external activity ----

TEST_F(EditorLigas, ExternalActivityShown) {
  struct Caso {
    std::string actividade;
    QString caixa;
    bool imaxe;
  };
  // A web address is shown whole and a file path only by its name. An empty activity hides
  // Image42.
  const Caso casos[] = {
      {"http://exemplo.org/xogo/index.html", "http://exemplo.org/xogo/index.html", true},
      {"/home/ana/Animacións/xogo.swf", "xogo.swf", true},
      {"", "", false},
  };
  for (const Caso &c : casos) {
    paxinagardada(16);
    campo(1) = c.actividade;
    reabrir();
    EXPECT_EQ(texto("txtext"), c.caixa) << c.actividade;
    EXPECT_EQ(w("Image42")->isVisibleTo(w("shp1")), c.imaxe) << c.actividade;
  }
}

TEST_F(EditorLigas, ExternalActivityTypedDroppedAndRemoved) {
  form->show();
  novapaxina(16);
  // Typing updates field 1 at once, with no commit, and shows Image42.
  QTest::keyClicks(w("txtext"), "http://a.b");
  EXPECT_EQ(campo(1), "http://a.b");
  EXPECT_TRUE(w("Image42")->isVisibleTo(w("shp1")));
  // Emptying the box empties the activity.
  for (int i = 0; i < 10; ++i) QTest::keyClick(w("txtext"), Qt::Key_Backspace);
  EXPECT_EQ(texto("txtext"), "");
  EXPECT_EQ(campo(1), "");
  EXPECT_FALSE(w("Image42")->isVisibleTo(w("shp1")));

  const std::string anima = ruta("xogo de letras.swf");
  seleccionar(kAnima, anima);
  ASSERT_TRUE(soltar(w("shp1")));
  EXPECT_EQ(campo(1), anima);
  EXPECT_EQ(texto("txtext"), "xogo de letras.swf");
  EXPECT_TRUE(w("Image42")->isVisibleTo(w("shp1")));
  // A sound is refused and field 1 keeps the animation.
  seleccionar(kSon, ruta("son.mp3"));
  EXPECT_FALSE(soltar(w("txtext")));
  EXPECT_EQ(campo(1), anima);
  const std::string foto = imaxe("portada.png");
  // A picture is accepted as the activity.
  seleccionar(kImaxe, foto);
  ASSERT_TRUE(soltar(w("txtext")));
  EXPECT_EQ(campo(1), foto);
  EXPECT_EQ(texto("txtext"), "portada.png");
  seleccionar(kAnima, anima);
  ASSERT_TRUE(soltar(w("txtext")));

  // Edit53 and Edit54 give the estado and intentos elements, and the three dimension boxes give
  // the externa element's attributes.
  w<QLineEdit>("Edit53")->setText("ben");
  w<QLineEdit>("Edit54")->setText("veces");
  w<QLineEdit>("dimxexterna")->setText("640");
  w<QLineEdit>("dimyexterna")->setText("480");
  w<QLineEdit>("altimxexterna")->setText("Xogo");
  commit();
  EXPECT_EQ(linhas(1), l14("<tipo>16</tipo>") +
                           l14("<externa dimx=\"640\" dimy=\"480\" alt=\"Xogo\">" + anima + "</externa>") +
                           l14("<estado>ben</estado>") + l14("<intentos>veces</intentos>") + "        ");
  reabrir();
  EXPECT_EQ(texto("Edit53"), "ben");
  EXPECT_EQ(texto("dimyexterna"), "480");
  // SpeedButton96 empties the activity and both boxes, which are fields 1 to 3, and hides Image42.
  w<QAbstractButton>("SpeedButton96")->click();
  EXPECT_EQ(texto("txtext"), "");
  EXPECT_EQ(texto("Edit53"), "");
  EXPECT_EQ(texto("Edit54"), "");
  EXPECT_FALSE(w("Image42")->isVisibleTo(w("shp1")));
  for (int k : {1, 2, 3}) EXPECT_EQ(campo(k), "") << k;
  commit();
  // The width box is not emptied, so field 18 keeps 640. With no activity, the line holds only the
  // tipo element.
  EXPECT_EQ(campo(18), "640");
  EXPECT_EQ(linhas(1), l14("<tipo>16</tipo>") + "        ");
}

// ---- type 12, image gallery ----

TEST_F(EditorLigas, ImageGalleryShownAndCommitted) {
  const std::string pequena = imaxe("pequena.png"), grande = imaxe("grande.png");
  Paxina &p = paxinagardada(12);
  // Gallery item k uses field k for its small picture, 6 + k for its large one, 12 + k for its
  // sound and 18 + k for its text. So field 9 is item 3's large picture and field 24 is item 6's
  // text.
  p.campos[2] = pequena;
  p.campos[9] = grande;
  p.campos[15] = ruta("son tres.mp3");
  p.campos[24] = "Seis";
  p.campos[29] = "0";
  reabrir();
  EXPECT_FALSE(w<QLabel>("gimax2")->pixmap().isNull());
  EXPECT_TRUE(w<QLabel>("gimax1")->pixmap().isNull());
  EXPECT_EQ(texto("txtimaxg3"), "grande.png");
  EXPECT_EQ(texto("txtimaxg1"), "");
  EXPECT_EQ(texto("imxgaleriatx15"), "son tres.mp3");
  // A play button is enabled only where its item has a sound: item 3 has one, item 1 has none.
  EXPECT_TRUE(w<QAbstractButton>("imxgaleriabp15")->isEnabled());
  EXPECT_FALSE(w<QAbstractButton>("imxgaleriabp13")->isEnabled());
  EXPECT_EQ(texto("txtgimax6"), "Seis");
  // A field 29 of "0" leaves chvercimaxe unchecked; checking it commits "1".
  EXPECT_FALSE(w<QCheckBox>("chvercimaxe")->isChecked());
  EXPECT_EQ(w<QCheckBox>("chvercimaxe")->text(), form->texto(74));
  w<QLineEdit>("txtgimax1")->setText("Un");
  w<QCheckBox>("chvercimaxe")->setChecked(true);
  commit();
  EXPECT_EQ(campo(19), "Un");
  EXPECT_EQ(campo(29), "1");
  // An empty field shows the box checked.
  campo(29) = "";
  reabrir();
  EXPECT_TRUE(w<QCheckBox>("chvercimaxe")->isChecked());
}

TEST_F(EditorLigas, ImageGallerySlots) {
  const std::string pequena = imaxe("pequena.png"), grande = imaxe("grande peza.png");
  const std::string son = ruta("ladra.mp3");
  novapaxina(12);
  seleccionar(kImaxe, pequena);
  ASSERT_TRUE(soltar(w("gimax4")));
  EXPECT_EQ(campo(4), pequena);
  seleccionar(kImaxe, grande);
  ASSERT_TRUE(soltar(w("txtimaxg4")));
  EXPECT_EQ(campo(10), grande);
  EXPECT_EQ(texto("txtimaxg4"), "grande peza.png");
  seleccionar(kSon, son);
  ASSERT_TRUE(soltar(w("imxgaleriatx16")));
  EXPECT_EQ(campo(16), son);
  EXPECT_EQ(texto("imxgaleriatx16"), "ladra.mp3");
  w<QAbstractButton>("imxgaleriabp16")->click();
  // The play button hands the sound's whole path to the sound player, which records it in tocados.
  ASSERT_EQ(this->son->tocados.size(), 1u);
  EXPECT_EQ(this->son->tocados[0].toStdString(), son);
  commit();  // pictures and sounds are not part of the commit
  EXPECT_EQ(campo(4), pequena);
  EXPECT_EQ(campo(10), grande);
  // Only item 4 appears in the line, with its large picture and sound as attributes, an empty
  // texto and the small picture as content.
  EXPECT_EQ(linhas(1), l14("<tipo>12</tipo>") + l14("<modo>1</modo>") +
                           l14("<galeria grande=\"" + grande + "\" son=\"" + son + "\" texto=\"\">" +
                               pequena + "</galeria>") +
                           "        ");
  reabrir();
  // Remove buttons of item 4: the large picture, the picture, the sound.
  w<QAbstractButton>("SpeedButton56")->click();
  EXPECT_EQ(campo(10), "");
  EXPECT_EQ(texto("txtimaxg4"), "");
  w<QAbstractButton>("SpeedButton57")->click();
  EXPECT_EQ(campo(4), "");
  EXPECT_TRUE(w<QLabel>("gimax4")->pixmap().isNull());
  w<QAbstractButton>("imxgaleriabc16")->click();
  EXPECT_EQ(campo(16), "");
  EXPECT_EQ(texto("imxgaleriatx16"), "");
  // With its sound removed, item 16's play button is disabled.
  EXPECT_FALSE(w<QAbstractButton>("imxgaleriabp16")->isEnabled());
}

// ---- type 21, sound gallery ----

TEST_F(EditorLigas, SoundGalleryShownCommittedAndSlots) {
  const std::string foto = imaxe("tambor.png");
  const std::string son2 = ruta("frauta.mp3"), son4 = ruta("tambor.mp3");
  Paxina &p = paxinagardada(21);
  // In the sound gallery, item k uses field k for its picture, 12 + k for its sound and 18 + k for
  // its text; for example, item 4's sound is field 16.
  p.campos[1] = foto;
  p.campos[16] = son4;
  p.campos[22] = "Catro";
  reabrir();
  EXPECT_FALSE(w<QLabel>("sonimx1")->pixmap().isNull());
  EXPECT_EQ(texto("txtson4"), "tambor.mp3");
  EXPECT_EQ(texto("txtsonimx4"), "Catro");
  EXPECT_TRUE(w<QCheckBox>("chvercsons")->isChecked());
  // SpeedButton45 plays item 4's sound and is enabled because that item has one; item 2's button
  // SpeedButton37 is not.
  EXPECT_TRUE(w<QAbstractButton>("SpeedButton45")->isEnabled());
  EXPECT_FALSE(w<QAbstractButton>("SpeedButton37")->isEnabled());
  w<QAbstractButton>("SpeedButton45")->click();
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0].toStdString(), son4);

  seleccionar(kSon, son2);
  ASSERT_TRUE(soltar(w("txtson2")));
  EXPECT_EQ(campo(14), son2);
  EXPECT_TRUE(w<QAbstractButton>("SpeedButton37")->isEnabled());
  seleccionar(kImaxe, foto);
  ASSERT_TRUE(soltar(w("sonimx5")));
  EXPECT_EQ(campo(5), foto);
  // SpeedButton44 empties item 4's sound, and SpeedButton58 empties item 1's picture.
  w<QAbstractButton>("SpeedButton44")->click();
  EXPECT_EQ(campo(16), "");
  EXPECT_EQ(texto("txtson4"), "");
  w<QAbstractButton>("SpeedButton58")->click();
  EXPECT_EQ(campo(1), "");
  w<QLineEdit>("txtsonimx5")->setText("Cinco");
  // Unchecking chvercsons commits "0" into field 29.
  w<QCheckBox>("chvercsons")->setChecked(false);
  commit();
  EXPECT_EQ(campo(23), "Cinco");
  EXPECT_EQ(campo(29), "0");
  // The modo line has no leading indentation. Only item 5, with its picture, appears in a galeria
  // element; item 4 keeps its text Catro but has no picture or sound.
  EXPECT_EQ(linhas(1), l14("<tipo>21</tipo>") + "<modo>2</modo>\n" + l14("<ctapa>0</ctapa>") +
                           l14("<galeria son=\"\" texto=\"Cinco\">" + foto + "</galeria>") + "        ");
}

}  // namespace
