// The editors of the information pages (types 2, 5, 29, 38, 42) in the real main window: pages
// shown and committed, the handlers of their own controls, and their lines in the book file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "core/escritor.h"
#include "editores/editor.h"
#include "editores/informacion.h"
#include "editortexto.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;
using tormid::gui::dialogosinformacion;

namespace {

// Fixture for the pages of types 2, 5, 29, 38 and 42; its SetUp builds its own window and does not
// call FormFamilia::SetUp.
class Informacion : public FormFamilia {
 protected:
  /// The window with the frame but without the resource panel and sound.
  void SetUp() override {
    // Every prompt is answered at once: questions say yes, the save question discards and warnings
    // are dropped, so no modal box waits for a user during a test.
    form = std::make_unique<TForm1>();
    form->aplicaidioma(0);
    form->preguntar = [](const QString &) { return true; };
    form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
    // The yes/no question shares the same always-yes answer.
    form->preguntarsn = form->preguntar;
    form->avisar = [](const QString &) {};
    form->iniciarmarco();
    form->resize(1000, 740);
    finxircor();
    finxirvisores();
    pechelinhas = Peche::Etiqueta;
  }

  // Finds the display by object name alone, with no page type, since these pages are looked up
  // without a tab.
  TVisorHtml *visor(const char *nome) { return w<TVisorHtml>(nome); }
  // Creates the file with the given content through novoficheiro and returns its path as a
  // std::string, ready for seleccionar.
  std::string ficheiro(const char *nome, const QByteArray &contido) {
    return novoficheiro(nome, contido).toStdString();
  }
};

// ---- type 2, image and text ----

TEST_F(Informacion, NewImageAndTextPageFramesAndFirstCommit) {
  // The book's text colour becomes the new page's field 19, as the expected fields below show.
  form->libro.prop.cortexto = "102030";
  nova(2);
  EXPECT_EQ(w("bimax")->geometry(), QRect(0, 0, 40, 40));
  // The text stands beside the picture, not on it, inside the stage and large enough to write in.
  EXPECT_EQ(w("basetext")->geometry(), QRect(310, 10, 280, 320));
  EXPECT_TRUE(w("baseim")->rect().contains(w("basetext")->geometry()));
  EXPECT_FALSE(w("basetext")->geometry().intersects(QRect(0, 0, 300, 350)))
      << "the left half is the picture's";
  // The display sits inside the text frame, 12 pixels smaller each way, so 280 x 320 gives 268 x
  // 308.
  EXPECT_EQ(visor("htmltexto")->size(), QSize(268, 308));
  EXPECT_EQ(visor("htmltexto")->parentWidget(), w("basetext"));
  // HTML is fixed on for this page type: the box is checked and cannot be changed.
  EXPECT_TRUE(w<QCheckBox>("shtml")->isChecked());
  EXPECT_FALSE(w<QCheckBox>("shtml")->isEnabled());
  commit();
  const auto &f = form->libro.paxina(1).campos;
  // Fields 8 and 9 hold the text frame's x and y, field 10 its height and field 11 its width, so
  // QRect(310, 10, 280, 320) gives 310, 10, 320 and 280. Fields 28 and 29 hold the picture's
  // position, and field 0 holds the type.
  const std::pair<int, const char *> esperados[] = {{28, "0"},   {29, "0"},   {8, "310"},     {9, "10"},
                                                    {10, "320"}, {11, "280"}, {21, "1"},      {15, "0"},
                                                    {30, "0"},   {18, ""},    {19, "102030"}, {0, "2"}};
  for (const auto &[k, v] : esperados) EXPECT_EQ(f[static_cast<size_t>(k)], v) << "field " << k;
}

TEST_F(Informacion, ImageAndTextShownCommittedAndWritten) {
  const std::string foto = imaxe("foto.png", 30, 20);
  Paxina &p = paxinagardada(2, Alta::Escolledor);
  p.camposw[1] = "<font size=\"14\">Ola</font>";
  p.campos[8] = "70";
  p.campos[9] = "80";
  // Field 10 is the height and field 11 the width, so 120 and 200 give QRect(70, 80, 200, 120)
  // below.
  p.campos[10] = "120";
  p.campos[11] = "200";
  p.campos[28] = "5";
  p.campos[29] = "6";
  p.campos[14] = foto;
  p.campos[15] = "1";
  p.campos[33] = "Unha foto";
  p.campos[18] = "112233";
  p.campos[30] = "1";
  p.campos[19] = "445566";
  reabrir();

  EXPECT_EQ(visor("htmltexto")->html(), "<font size=\"14\">Ola</font>");
  EXPECT_EQ(w("basetext")->geometry(), QRect(70, 80, 200, 120));
  EXPECT_EQ(visor("htmltexto")->size(), QSize(188, 108));
  // The picture frame stands at fields 28 and 29 with the picture's own 30 x 20 size.
  EXPECT_EQ(w("bimax")->geometry(), QRect(5, 6, 30, 20));
  EXPECT_EQ(w<QLineEdit>("txtimtxt")->text(), "foto.png");
  EXPECT_TRUE(w<QCheckBox>("autoimx")->isChecked());
  EXPECT_EQ(w<QLineEdit>("altimtx")->text(), "Unha foto");
  EXPECT_EQ(gui::corde(w("ctfondo")), "112233");
  EXPECT_EQ(gui::corde(w("cttexto")), "445566");
  EXPECT_TRUE(w<QCheckBox>("snfd")->isChecked());
  EXPECT_EQ(hexde(visor("htmltexto")->corFondo()), "112233");
  EXPECT_EQ(hexde(visor("htmltexto")->corTexto()), "445566");
  // textx mirrors field 8 and imtextoy mirrors field 29.
  EXPECT_EQ(w<QLineEdit>("textx")->text(), "70");
  EXPECT_EQ(w<QLineEdit>("imtextoy")->text(), "6");

  visor("htmltexto")->setHtml("Novo <b>texto</b>");
  w<QCheckBox>("autoimx")->setChecked(false);
  w<QLineEdit>("altimtx")->setText("Alt & co");
  commit();
  const Paxina &g = form->libro.paxina(1);
  EXPECT_EQ(g.camposw[1], "Novo <b>texto</b>");
  EXPECT_EQ(g.campos[15], "0");
  EXPECT_EQ(g.campos[33], "Alt & co");
  EXPECT_EQ(g.campos[28], "5");
  EXPECT_EQ(g.campos[10], "120");
  EXPECT_EQ(g.campos[11], "200");
  EXPECT_EQ(g.campos[18], "112233");
  EXPECT_EQ(g.campos[30], "1");

  const std::string t = linhas(1);
  // In the file, ancho comes from field 11 and largo from field 10. The text goes into CDATA
  // unescaped, followed by the two colours and the HTML flag.
  EXPECT_NE(t.find(l14("<texto posx=\"70\" posy=\"80\" ancho=\"200\" largo=\"120\"><![CDATA[Novo "
                       "<b>texto</b>]]></texto>") +
                   l14("<cfondo>112233</cfondo>") + l14("<ctexto>445566</ctexto>") + l14("<chtml>1</chtml>")),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("posx=\"5\""), std::string::npos) << t;
  // Attribute text is escaped, so the & of the alt text becomes &amp;.
  EXPECT_NE(t.find("Alt &amp; co"), std::string::npos) << t;
}

TEST_F(Informacion, ImageAndTextGeometryFieldsThatAreEmptyOrTooSmall) {
  struct Caso {
    const char *alto, *ancho;
    QSize esperado;
  } casos[] = {{"29", "30", QSize(30, 60)}, {"", "abc", QSize(60, 60)}, {"45", "-4", QSize(60, 45)}};
  // Each case is a height (field 10) and a width (field 11). Here 29, empty, "abc" and -4 become
  // 60, while 30 and 45 are kept, and the corrected values are written back into the fields as
  // soon as the page is shown.
  for (const Caso &c : casos) {
    Paxina &p = paxinagardada(2, Alta::Escolledor);
    p.campos[10] = c.alto;
    p.campos[11] = c.ancho;
    reabrir();
    EXPECT_EQ(w("basetext")->size(), c.esperado) << c.alto << "/" << c.ancho;
    EXPECT_EQ(form->libro.actual().campos[10], std::to_string(c.esperado.height()));
    EXPECT_EQ(form->libro.actual().campos[11], std::to_string(c.esperado.width()));
  }
}

// With no text, no text line and no colour lines are written, even with field 30 set and a
// background colour stored; only the picture line appears.
TEST_F(Informacion, ImageAndTextWithEmptyTextWritesOnlyTheImage) {
  const std::string foto = imaxe("f.png", 12, 12);
  Paxina &p = paxinagardada(2, Alta::Escolledor);
  p.campos[14] = foto;
  p.campos[18] = "ABCDEF";
  p.campos[30] = "1";
  reabrir();
  commit();
  const std::string t = linhas(1);
  EXPECT_EQ(t.find("<texto"), std::string::npos) << t;
  EXPECT_EQ(t.find("<cfondo>"), std::string::npos) << t;
  EXPECT_EQ(t.find("<ctexto>"), std::string::npos) << t;
  EXPECT_EQ(t.find("<chtml>"), std::string::npos) << t;
  EXPECT_NE(t.find("<imaxe"), std::string::npos) << t;
  EXPECT_NE(t.find(foto), std::string::npos) << t;
}

TEST_F(Informacion, DraggingThePictureAndTheTextKeepsThemOnTheStage) {
  nova(2);
  QWidget *bimax = w("bimax"), *basetext = w("basetext");
  desprazar(w("Image3"), {5, 5}, {30, 12});
  EXPECT_EQ(bimax->pos(), QPoint(30, 12));
  EXPECT_EQ(w<QLineEdit>("imtextox")->text(), "30");
  // Moving by (-100, -100) from (30, 12) would leave the stage, so the frame is held at (0, 0).
  desprazar(w("Image3"), {5, 5}, {-100, -100});
  EXPECT_EQ(bimax->pos(), QPoint(0, 0));
  desprazar(w("movtext"), {3, 3}, {20, -30});  // from (310, 10), no higher than the stage's top
  // x moves freely to 330, while y, which would be -20, stops at 0.
  EXPECT_EQ(basetext->pos(), QPoint(330, 0));
  EXPECT_EQ(w<QLineEdit>("texty")->text(), "0");
  // No picture drag is left pending once the moves finish.
  EXPECT_FALSE(form->arrastreimaxe);
  desprazar(w("Image3"), {5, 5}, {7, 9});
  commit();
  const auto &f = form->libro.paxina(1).campos;
  // The last move, by (7, 9) from (0, 0), is what fields 28 and 29 keep.
  EXPECT_EQ(f[28], "7");
  EXPECT_EQ(f[29], "9");
  EXPECT_EQ(f[8], "330");
  EXPECT_EQ(f[9], "0");
}

// The press at (195, 145) lies near the bottom-right corner of the 200 x 150 frame and starts a
// resize; the move to (150, 100) then sets the size to that point.
TEST_F(Informacion, ResizingTheTextFrame) {
  nova(2);
  QWidget *basetext = w("basetext");
  basetext->resize(200, 150);
  rato(basetext, QEvent::MouseButtonPress, {195, 145});
  rato(basetext, QEvent::MouseMove, {150, 100});
  EXPECT_EQ(basetext->size(), QSize(150, 100));
  // Not beyond 30 pixels from the corner, with another button or with a modifier: no change.
  rato(basetext, QEvent::MouseMove, {25, 90});
  rato(basetext, QEvent::MouseMove, {120, 90}, Qt::LeftButton | Qt::RightButton);
  rato(basetext, QEvent::MouseMove, {120, 90}, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(basetext->size(), QSize(150, 100));
  // The display does not follow while the button is held; it takes the new size, 12 smaller each
  // way, only on release.
  EXPECT_NE(visor("htmltexto")->size(), QSize(138, 88));
  rato(basetext, QEvent::MouseButtonRelease, {150, 100}, Qt::NoButton);
  EXPECT_EQ(visor("htmltexto")->size(), QSize(138, 88));
  commit();
  // The height of 100 goes to field 10 and the width of 150 to field 11.
  EXPECT_EQ(form->libro.paxina(1).campos[10], "100");
  EXPECT_EQ(form->libro.paxina(1).campos[11], "150");
}

TEST_F(Informacion, DropOnThePictureSizesItsFrame) {
  nova(2);
  seleccionar(kImaxe, imaxe("alta.png", 12, 70));
  EXPECT_TRUE(soltar(w("Image3")));
  // The field takes the store's current resource, which is the path just selected.
  EXPECT_EQ(form->libro.actual().campos[14], form->almacen.recursoactual);
  EXPECT_EQ(w<QLineEdit>("txtimtxt")->text(), "alta.png");
  // The dropped 12 x 70 picture gives a 20 x 70 frame: the width is widened and the height kept.
  EXPECT_EQ(w("bimax")->size(), QSize(20, 70));
  // A sound is refused: nothing changes.
  const std::string antes = form->libro.actual().campos[14];
  seleccionar(kSon, ficheiro("s.mp3", "x"));
  EXPECT_FALSE(soltar(w("Image3")));
  EXPECT_EQ(form->libro.actual().campos[14], antes);
  // The remove button empties the field.
  w<QAbstractButton>("SpeedButton22")->click();
  EXPECT_EQ(form->libro.actual().campos[14], "");
  EXPECT_EQ(w<QLineEdit>("txtimtxt")->text(), "");
}

TEST_F(Informacion, PageColoursOfImageAndText) {
  form->libro.prop.corfondo = "ccddee";
  form->libro.prop.cortexto = "010203";
  nova(2);
  // The book colour is stored in upper case although the book holds it in lower case; the
  // background check starts off.
  EXPECT_EQ(form->libro.actual().campos[18], "CCDDEE");
  EXPECT_EQ(form->libro.actual().campos[19], "010203");
  EXPECT_FALSE(w<QCheckBox>("snfd")->isChecked());

  // The background swatch: the dialog opens on its colour; accepting checks the box.
  proximacor = QColor(0x12, 0x34, 0x56);
  QWidget *ctfondo = w("ctfondo");
  // A press on the swatch opens the dialog on field 18's colour. Accepting writes the field and
  // the display at once, unlike the choose page, whose field waits for the commit.
  rato(ctfondo, QEvent::MouseButtonPress, {60, 30});
  ASSERT_EQ(coresiniciais.size(), 1u);
  EXPECT_EQ(hexde(coresiniciais[0]), "CCDDEE");
  EXPECT_EQ(form->libro.actual().campos[18], "123456");
  EXPECT_TRUE(w<QCheckBox>("snfd")->isChecked());
  EXPECT_EQ(hexde(visor("htmltexto")->corFondo()), "123456");
  // The text swatch.
  proximacor = QColor(0xfe, 0, 0);
  rato(w("cttexto"), QEvent::MouseButtonPress, {10, 10});
  EXPECT_EQ(form->libro.actual().campos[19], "FE0000");
  EXPECT_EQ(hexde(visor("htmltexto")->corTexto()), "FE0000");
  // A cancelled dialog changes nothing.
  proximacor = QColor();
  rato(w("cttexto"), QEvent::MouseButtonPress, {10, 10});
  EXPECT_EQ(form->libro.actual().campos[19], "FE0000");
  // The check box switches the display between the swatch and the book's colour only.
  w<QCheckBox>("snfd")->click();
  // Unchecked shows the book's CCDDEE and checked shows the field's 123456, while the field itself
  // stays the same; the third click leaves the box unchecked.
  EXPECT_EQ(hexde(visor("htmltexto")->corFondo()), "CCDDEE");
  EXPECT_EQ(form->libro.actual().campos[18], "123456");
  w<QCheckBox>("snfd")->click();
  EXPECT_EQ(hexde(visor("htmltexto")->corFondo()), "123456");
  w<QCheckBox>("snfd")->click();

  // Unchecked: the commit empties field 18 and no background is written; shown again, the
  // field takes the book's colour.
  visor("htmltexto")->setHtml("x");
  // The text was set to "x" first, because a page with empty text writes no colour lines at all.
  commit();
  EXPECT_EQ(form->libro.paxina(1).campos[18], "");
  EXPECT_EQ(form->libro.paxina(1).campos[30], "0");
  const std::string t = linhas(1);
  EXPECT_EQ(t.find("<cfondo>"), std::string::npos) << t;
  EXPECT_NE(t.find(l14("<ctexto>FE0000</ctexto>")), std::string::npos) << t;
  // Shown again with the box unchecked, the emptied field is refilled from the book's colour.
  form->abrirpaxina(false);
  EXPECT_EQ(form->libro.actual().campos[18], "CCDDEE");
  EXPECT_EQ(gui::corde(w("ctfondo")), "CCDDEE");
}

// visuais and textos record which display each call was given: premido fills the first, the editar
// button the second.
TEST_F(Informacion, TextDisplaysOpenTheEditorsAndKeepWhatTheyReturn) {
  nova(2);
  TVisorHtml *ht = gui::htmltexto(*form);
  ASSERT_NE(ht, nullptr);
  emit ht->premido();
  ASSERT_EQ(visuais.size(), 1u);
  EXPECT_EQ(visuais[0], ht);
  w<QAbstractButton>("editar")->click();
  ASSERT_EQ(textos.size(), 1u);
  EXPECT_EQ(textos[0], ht);
  ht->setHtml("<font size=\"12\">Do editor</font>");
  commit();
  EXPECT_EQ(form->libro.paxina(1).camposw[1], "<font size=\"12\">Do editor</font>");

  // A text file dropped from the text list fills the display.
  form->abrirpaxina(false);
  const std::string txt = ficheiro("t.htm", "<b>Arquivo</b>");
  std::unique_ptr<QMimeData> datos(gui::datosrecurso(QString::fromStdString(txt)));
  // Emitting soltado with a file path loads that file's content into the display.
  emit ht->soltado(QString::fromStdString(txt));
  EXPECT_EQ(ht->html(), "<b>Arquivo</b>");

  // New book empties it.
  form->novolibro();
  EXPECT_EQ(ht->html(), "");

  TVisorHtml *hp = gui::htmlplantilla(*form);
  ASSERT_NE(hp, nullptr);
  // The template display lives in Panel67 at a fixed geometry, and it answers premido and
  // SpeedButton104 as the text display answers premido and editar.
  EXPECT_EQ(hp->parentWidget()->objectName(), "Panel67");
  EXPECT_EQ(hp->geometry(), QRect(296, 76, 305, 285));
  emit hp->premido();
  ASSERT_EQ(visuais.size(), 2u);
  EXPECT_EQ(visuais[1], hp);
  w<QAbstractButton>("SpeedButton104")->click();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[1], hp);
}

TEST_F(Informacion, EditButtonOpensThePlainTextEditorOfTheWindow) {
  // The real plain-text editor of the window is put back for this test.
  dialogosinformacion().editortexto = gardados.editortexto;  // the real window
  nova(2);
  TVisorHtml *ht = gui::htmltexto(*form);
  ht->setHtml("Un<br>dous");
  QString mostrado;
  // The click returns only after the editor closes, so the checks run from a zero-delay timer that
  // fires while the editor is open. The timer reads the text, types new lines and presses
  // SpeedButton5 and then SpeedButton6.
  QTimer::singleShot(0, form.get(), [&] {
    auto *x = form->findChild<Tfeditortexto *>();
    ASSERT_NE(x, nullptr);
    mostrado = x->editortexto->toPlainText();
    x->editortexto->setPlainText("Tres\ncatro");
    x->SpeedButton5Click();
    x->SpeedButton6Click();
  });
  w<QAbstractButton>("editar")->click();
  // The HTML line break reaches the editor as a newline, and the returned lines come back joined
  // by <br> inside a size-12 font tag.
  EXPECT_EQ(mostrado, "Un\ndous");
  EXPECT_EQ(ht->html(), "<font size=\"12\">Tres<br>catro</font>");
  commit();
  EXPECT_EQ(form->libro.paxina(1).camposw[1], "<font size=\"12\">Tres<br>catro</font>");
}

TEST_F(Informacion, CaptionsComeFromTheInterfaceTexts) {
  nova(29);
  EXPECT_EQ(w<QAbstractButton>("moddicta1")->text(), form->texto(154));
  EXPECT_EQ(w<QAbstractButton>("moddicta3")->text(), form->texto(107));
  nova(5);
  EXPECT_EQ(w<QLabel>("raicol")->text(), form->texto(103));
  // After aplicaidioma(1) the shown captions follow the new language's texts, and the title of a
  // type 5 page is text 22.
  form->aplicaidioma(1);
  EXPECT_EQ(w<QLabel>("raicol")->text(), form->texto(103));
  EXPECT_EQ(w<QAbstractButton>("moddicta2")->text(), form->texto(158));
  EXPECT_EQ(form->titular->text(), form->texto(22));
}

// ---- type 29, text ----

TEST_F(Informacion, TextPageShownCommittedAndWritten) {
  Paxina &p = paxinagardada(29, Alta::Escolledor);
  p.camposw[1] = "Liña 1\nLiña 2";
  // Field 26 "2" checks moddicta3, field 8 sets the font size and field 19 the text colour; field
  // 30 is not set, so the page's own background is off.
  p.campos[26] = "2";
  p.campos[8] = "20";
  p.campos[19] = "00FF00";
  reabrir();
  EXPECT_EQ(w<QPlainTextEdit>("txdicta")->toPlainText(), "Liña 1\nLiña 2");
  EXPECT_TRUE(w<QAbstractButton>("moddicta3")->isChecked());
  EXPECT_EQ(w<QLineEdit>("tamtextos")->text(), "20");
  EXPECT_EQ(w("txdicta")->font().pointSize(), 20);
  EXPECT_EQ(w("txdicta")->palette().color(QPalette::Text), QColor(0, 255, 0));
  EXPECT_FALSE(w<QCheckBox>("sfdicta")->isChecked());

  // An unknown kind leaves the radio buttons as they were; the commit then stores them.
  commit();
  // The unknown kind "7" leaves moddicta3 checked from the last show, so the commit writes "2"
  // back.
  form->libro.actual().campos[26] = "7";
  reabrir();
  EXPECT_TRUE(w<QAbstractButton>("moddicta3")->isChecked());
  commit();
  EXPECT_EQ(form->libro.paxina(1).campos[26], "2");

  form->abrirpaxina(false);
  // moddicta2 is stored as "1".
  w<QAbstractButton>("moddicta2")->click();
  w<QLineEdit>("tamtextos")->setText("abc");
  // An unreadable size shows the text at 12 points, but an empty size is committed as "16".
  EXPECT_EQ(w("txdicta")->font().pointSize(), 12);
  w<QLineEdit>("tamtextos")->clear();
  w<QPlainTextEdit>("txdicta")->setPlainText("Outro");
  commit();
  const Paxina &g = form->libro.paxina(1);
  EXPECT_EQ(g.campos[26], "1");
  EXPECT_EQ(g.campos[8], "16");
  EXPECT_EQ(g.camposw[1], "Outro");
  const std::string t = linhas(1);
  // The file order is the text, the text colour, the kind as modo and the size as forma.
  EXPECT_NE(t.find(l14("<texto><![CDATA[Outro]]></texto>") + l14("<ctexto>00FF00</ctexto>") +
                   l14("<modo>1</modo>") + l14("<forma>16</forma>")),
            std::string::npos)
      << t;
}

TEST_F(Informacion, TextPageEmptyKindAndSizeShowDefaults) {
  nova(29);
  Paxina &p = form->libro.actual();
  EXPECT_EQ(p.campos[26], "");
  EXPECT_TRUE(w<QAbstractButton>("moddicta1")->isChecked());
  // A new page leaves field 26 empty, yet it checks the first kind and shows size 16.
  EXPECT_EQ(w<QLineEdit>("tamtextos")->text(), "16");
  // Never shown in an editor: modo is still written, empty.
  form->libro.paxinanova(1);
  form->libro.actual().campos[0] = "29";
  const std::string t = linhas(2);
  EXPECT_NE(t.find(l14("<modo></modo>")), std::string::npos) << t;
  EXPECT_NE(t.find(l14("<forma></forma>")), std::string::npos) << t;
}

TEST_F(Informacion, TextPageOwnBackgroundSwatch) {
  nova(29);
  proximacor = QColor(0x20, 0x30, 0x40);
  // Panel48 is the page's own background swatch: accepting its dialog checks sfdicta and paints
  // the Base role of the editor.
  rato(w("Panel48"), QEvent::MouseButtonPress, {60, 30});
  EXPECT_TRUE(w<QCheckBox>("sfdicta")->isChecked());
  EXPECT_EQ(w("txdicta")->palette().color(QPalette::Base), QColor(0x20, 0x30, 0x40));
  w<QPlainTextEdit>("txdicta")->setPlainText("x");
  // Field 18 keeps the colour, field 30 keeps the flag, and the file gets a cfondo line.
  commit();
  EXPECT_EQ(form->libro.paxina(1).campos[18], "203040");
  EXPECT_EQ(form->libro.paxina(1).campos[30], "1");
  EXPECT_NE(linhas(1).find(l14("<cfondo>203040</cfondo>")), std::string::npos);
}

// ---- type 38, template ----

TEST_F(Informacion, TemplatePageShownCommittedAndWritten) {
  const std::string foto = imaxe("p.png", 16, 16);
  Paxina &p = paxinagardada(38, Alta::Escolledor);
  p.camposw[1] = "<i>Modelo</i>";
  // Field 2 is the answer, field 8 the layout ("2" checks opplan3), field 14 the picture, field 33
  // its alt text, and fields 20 and 3 the button's caption and target.
  p.campos[2] = "resposta";
  p.campos[8] = "2";
  p.campos[14] = foto;
  p.campos[33] = "alt";
  p.campos[20] = "Ir";
  p.campos[3] = "paxina.htm";
  reabrir();
  EXPECT_EQ(visor("htmlplantilla")->html(), "<i>Modelo</i>");
  EXPECT_EQ(w<QLineEdit>("resplan")->text(), "resposta");
  EXPECT_TRUE(w<QAbstractButton>("opplan3")->isChecked());
  EXPECT_EQ(w<QLineEdit>("txplanimx")->text(), "p.png");
  EXPECT_EQ(w<QLineEdit>("altimxplantilla")->text(), "alt");
  EXPECT_EQ(w<QLineEdit>("botonplantillatx")->text(), "Ir");
  EXPECT_EQ(w<QLineEdit>("botonplantillair")->text(), "paxina.htm");

  // "1" with a blank is no layout: the radio buttons stay as they were.
  commit();
  // Only an exact layout number is read, so " 1" leaves opplan3 checked from the last show.
  form->libro.actual().campos[8] = " 1";
  reabrir();
  EXPECT_TRUE(w<QAbstractButton>("opplan3")->isChecked());
  // Clicking a layout's picture checks its radio button.
  rato(w("Image67"), QEvent::MouseButtonPress, {5, 5});
  EXPECT_TRUE(w<QAbstractButton>("opplan4")->isChecked());
  w<QLineEdit>("botonplantillair")->setText("");
  commit();
  const Paxina &g = form->libro.paxina(1);
  EXPECT_EQ(g.campos[8], "3");
  // With the target emptied no boton line is written, although field 20 still holds "Ir".
  EXPECT_EQ(g.campos[3], "");
  const std::string t = linhas(1);
  EXPECT_NE(t.find(l14("<forma>3</forma>") + l14("<texto><![CDATA[<i>Modelo</i>]]></texto>") +
                   l14("<resp>resposta</resp>")),
            std::string::npos)
      << t;
  EXPECT_EQ(t.find("<boton"), std::string::npos) << t;
  EXPECT_NE(t.find("alt=\"alt\""), std::string::npos) << t;
}

TEST_F(Informacion, TemplatePageWithoutLayoutWritesAnEmptyForm) {
  nova(38);
  // A new template page with no layout chosen still writes its forma line, empty.
  commit();
  EXPECT_NE(linhas(1).find(l14("<forma></forma>")), std::string::npos) << linhas(1);
}

// ---- type 42, outline ----

TEST_F(Informacion, OutlineLinesAndTheBarsOfTheBookFile) {
  Paxina &p = paxinagardada(42, Alta::Escolledor);
  // Stored with "|" between lines and an empty field 10, the page shows the lines split, sets
  // field 10 to "1" and checks rbesq1.
  p.camposw[1] = "Uno|Dos";
  p.campos[10] = "";  // as a book file read back leaves it
  reabrir();
  EXPECT_EQ(w<QPlainTextEdit>("textoesq")->toPlainText(), "Uno\nDos");
  EXPECT_EQ(form->libro.actual().campos[10], "1");
  EXPECT_TRUE(w<QAbstractButton>("rbesq1")->isChecked());
  // Image62 belongs to the third layout, which field 8 stores as "2".
  rato(w("Image62"), QEvent::MouseButtonPress, {5, 5});
  EXPECT_TRUE(w<QAbstractButton>("rbesq3")->isChecked());
  commit();
  // After the commit the field keeps newlines, while the file writes them as "|" again; with this
  // text no modo line is written.
  EXPECT_EQ(form->libro.paxina(1).camposw[1], "Uno\nDos");
  EXPECT_EQ(form->libro.paxina(1).campos[8], "2");
  std::string t = linhas(1);
  EXPECT_NE(t.find(std::string(12, ' ') + "<forma>2</forma>\n" + l14("<texto><![CDATA[Uno|Dos]]></texto>")),
            std::string::npos)
      << t;
  EXPECT_EQ(t.find("<modo>"), std::string::npos) << t;

  // Once converted, a "|" typed later is kept until the book is saved and opened again.
  form->abrirpaxina(false);
  w<QPlainTextEdit>("textoesq")->setPlainText("[o] Tres\nCatro|Cinco");
  commit();
  t = linhas(1);
  // With the new text the commit writes modo 1. After saving and loading, the typed "|" has become
  // a line break.
  EXPECT_NE(t.find(std::string(12, ' ') + "<modo>1</modo>\n"), std::string::npos) << t;
  const QString ruta = dir.filePath("esquema.zuk");
  ASSERT_TRUE(gardalocal(form->libro, ruta.toStdString()));
  ASSERT_TRUE(form->cargarlibro(ruta));
  form->libro.paxinaactual = 1;
  form->abrirpaxina(false);
  EXPECT_EQ(w<QPlainTextEdit>("textoesq")->toPlainText(), "[o] Tres\nCatro\nCinco");
}

// ---- type 5, X-ray ----

TEST_F(Informacion, XRayShownCommittedAndWritten) {
  const std::string fondo = imaxe("fondo.png", 120, 90);
  const std::string im = imaxe("raios.png", 50, 40);
  Paxina &p = paxinagardada(5, Alta::Escolledor);
  // Field 6 is the background picture, placed by fields 8 and 9. Field 14 is the X-ray picture,
  // field 29 the cover colour, field 2 the answer and field 4 the circle size.
  p.campos[6] = fondo;
  p.campos[14] = im;
  p.campos[8] = "15";
  p.campos[9] = "25";
  p.campos[29] = "AA0000";
  p.campos[2] = "Corazón";
  p.campos[4] = "70";
  p.camposw[1] = "Un texto";
  reabrir();
  EXPECT_EQ(w("Image17")->geometry(), QRect(15, 25, 120, 90));
  EXPECT_EQ(w("Image18")->geometry(), QRect(0, 0, 50, 40));
  EXPECT_EQ(w<QLineEdit>("raitxtf")->text(), "fondo.png");
  EXPECT_EQ(w<QLineEdit>("raitxt")->text(), "raios.png");
  EXPECT_EQ(gui::corde(w("raicol")), "AA0000");
  EXPECT_EQ(w<QLineEdit>("rairesp")->text(), "Corazón");
  EXPECT_EQ(w<QLineEdit>("raibur")->text(), "70");
  // cbura is a square whose side is the circle size, here 70 x 70.
  EXPECT_EQ(w("cbura")->size(), QSize(70, 70));
  EXPECT_FALSE(w("Panel41")->isHidden());
  // The background picture is labelled in yellow.
  const QImage marcada = w<QLabel>("Image17")->pixmap().toImage();
  // Pixel (2, 16) lies in the yellow label drawn at the top left of the picture; pixel (100, 60)
  // still shows the picture's own colour.
  EXPECT_EQ(QColor(marcada.pixel(2, 16)), QColor(255, 255, 0));
  EXPECT_EQ(QColor(marcada.pixel(100, 60)), QColor(0, 0, 255));

  // From (15, 25), moving by (-40, 5) would give (-25, 30), so x is held at 0; the next move, by
  // (8, -50), would give (8, -20), so y is held at 0.
  desprazar(w("Image17"), {10, 10}, {-40, 5});
  EXPECT_EQ(w("Image17")->pos(), QPoint(0, 30));
  desprazar(w("Image17"), {10, 10}, {8, -50});
  EXPECT_EQ(w("Image17")->pos(), QPoint(8, 0));
  // An unreadable circle size is replaced at once by 20, and the circle follows.
  w<QLineEdit>("raibur")->setText("x");
  EXPECT_EQ(w<QLineEdit>("raibur")->text(), "20");
  EXPECT_EQ(w("cbura")->size(), QSize(20, 20));
  w<QPlainTextEdit>("raitext")->setPlainText("");
  commit();
  const Paxina &g = form->libro.paxina(1);
  EXPECT_EQ(g.campos[8], "8");
  EXPECT_EQ(g.campos[9], "0");
  EXPECT_EQ(g.campos[4], "20");
  EXPECT_EQ(g.camposw[1], "");
  const std::string t = linhas(1);
  EXPECT_NE(t.find(l14("<imfondo  posx=\"8\" posy=\"0\">" + fondo + "</imfondo>") +
                   l14("<ctapa>AA0000</ctapa>") + l14("<resp>Corazón</resp>") + l14("<rdim>20</rdim>")),
            std::string::npos)
      << t;
  // With the text emptied, no texto line is written.
  EXPECT_EQ(t.find("<texto>"), std::string::npos) << t;
  form->abrirpaxina(false);
  // Shown again, Panel41 stays hidden until SpeedButton107 is pressed.
  EXPECT_TRUE(w("Panel41")->isHidden());
  w<QAbstractButton>("SpeedButton107")->click();
  EXPECT_FALSE(w("Panel41")->isHidden());
}

TEST_F(Informacion, XRayCircleAndCoverKeptFromThePreviousPage) {
  nova(5);
  Paxina &p1 = form->libro.actual();
  EXPECT_EQ(w<QLineEdit>("raibur")->text(), "50");
  // An empty cover field takes the swatch's present colour at once.
  EXPECT_EQ(p1.campos[29], gui::corde(w("raicol")).toStdString());
  EXPECT_FALSE(p1.campos[29].empty());
  proximacor = QColor(0x33, 0x66, 0x99);
  // Accepting the cover dialog writes field 29 at once.
  rato(w("raicol"), QEvent::MouseButtonPress, {10, 10});
  EXPECT_EQ(form->libro.actual().campos[29], "336699");
  w<QLineEdit>("raibur")->setText("90");
  // Opening a second page commits the first, so page 1 keeps circle 90, and the new page starts
  // with the circle size and cover colour of the page before.
  nova(5);
  EXPECT_EQ(form->libro.paxina(1).campos[4], "90");
  EXPECT_EQ(w<QLineEdit>("raibur")->text(), "90");
  EXPECT_EQ(form->libro.actual().campos[29], "336699");
  commit();
  EXPECT_EQ(form->libro.paxina(2).campos[4], "90");
}

TEST_F(Informacion, XRayDrops) {
  nova(5);
  const std::string fondo = imaxe("f.png", 60, 30);
  seleccionar(kImaxe, fondo);
  // Dropping at (12, 7) puts the background picture's top left there and sizes the frame to the
  // picture.
  soltar(w("Image17"), {12, 7});
  EXPECT_EQ(form->libro.actual().campos[6], fondo);
  EXPECT_EQ(w("Image17")->geometry(), QRect(12, 7, 60, 30));
  EXPECT_EQ(w<QLineEdit>("raitxtf")->text(), "f.png");
  const std::string im = imaxe("i.png", 33, 22);
  seleccionar(kImaxe, im);
  // A drop on raitxt fills field 14 and sizes Image18 to the picture.
  soltar(w("raitxt"));
  EXPECT_EQ(form->libro.actual().campos[14], im);
  EXPECT_EQ(w("Image18")->size(), QSize(33, 22));

  // The text box takes a file of the text list only.
  auto *raitext = w<QPlainTextEdit>("raitext");
  raitext->setPlainText("antes");
  seleccionar(kImaxe, im);
  EXPECT_TRUE(soltar(raitext->viewport()));  // always taken; the drop then checks the list
  EXPECT_EQ(raitext->toPlainText(), "antes");
  seleccionar(kTexto, ficheiro("t.txt", "Texto\ndo arquivo"));
  soltar(raitext->viewport());
  EXPECT_EQ(raitext->toPlainText(), "Texto\ndo arquivo");
  seleccionar(kTexto, dir.filePath("non-existe.txt").toStdString());
  soltar(raitext->viewport());
  // A listed text file that does not exist empties the box.
  EXPECT_EQ(raitext->toPlainText(), "");

  // SpeedButton80 empties the background picture field.
  w<QAbstractButton>("SpeedButton80")->click();
  EXPECT_EQ(form->libro.actual().campos[6], "");
}

TEST(Pontextoim, DrawsAYellowBoxOnACopyOfThePicture) {
  QLabel l;
  QPixmap p(100, 40);
  p.fill(Qt::white);
  l.setPixmap(p);
  // The box starts at x 0, y 10, so pixel (2, 16) falls inside it.
  gui::pontextoim(&l, 0, 10, "Fondo");
  const QImage im = l.pixmap().toImage();
  EXPECT_EQ(QColor(im.pixel(2, 16)), QColor(255, 255, 0));
  EXPECT_EQ(QColor(im.pixel(60, 20)), QColor(Qt::white));  // 9 x 5 bytes wide
  EXPECT_EQ(QColor(im.pixel(20, 30)), QColor(Qt::white));  // below y 24
  // A label with no pixmap stays without one.
  QLabel baleira;
  gui::pontextoim(&baleira, 0, 10, "Fondo");
  EXPECT_TRUE(baleira.pixmap().isNull());
}

}  // namespace
