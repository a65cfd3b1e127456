// The visual text editor: opening on a display, the formatting commands, accept and close.
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <optional>

#include "adaptadortexto.h"
#include "core/htmlrico.h"
#include "editorv.h"

using namespace tormid;

namespace {

// The window with every wait for the author replaced by a scripted answer.
class EditorV : public Tfeditor1 {
 public:
  using Tfeditor1::Tfeditor1;
  // Counts calls to executar, so it tells an opening that reached the window from one refused
  // earlier; it stays 0 when the text cannot be loaded.
  int mostrado = 0;
  // Collects each message the editor would show. Tests count the entries: one for a size that is
  // not a number, and one for a missing font lister even across two openings.
  QStringList mensaxes;
  std::optional<QColor> cor;                     // nullopt: the colour dialog is cancelled
  std::optional<std::pair<QString, int>> fonte;  // nullopt: the font dialog is cancelled
  // Recorded before the answer is given, so a cancelled font dialog still shows which face and
  // size the selection offered.
  QString facepresentada;
  int tamanopresentado = 0;
  // Returned by lerfontes on every opening. With the flag true and no text, opening reports
  // nothing; the font-lister test sets the flag false with a reason to get exactly one message.
  ListaFontes fontes{{"Verdana", "DejaVu Sans", "Courier", "Sans"}, true, {}};

  // Anchors at inicio and moves to fin with KeepAnchor, so inicio == fin leaves a bare caret
  // there. Going through setTextCursor lets the editor react to the caret move, which the face and
  // size boxes rely on.
  void seleccionar(int inicio, int fin) {
    QTextCursor c = editorvisual->textCursor();
    c.setPosition(inicio);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    editorvisual->setTextCursor(c);
  }
  // Reads the editor's current document back into the model, so checks see the format of each
  // character rather than the HTML.
  TextoFormato modelo() const { return documentoamodelo(*editorvisual->document()); }

 protected:
  // Stands in for the modal loop: opening fills the window and returns at once with 0.
  int executar() override {
    ++mostrado;
    return 0;
  }
  void mensaxe(const QString &t) override { mensaxes << t; }
  // Returning false models a cancelled dialog and leaves c as it was; ColourDialog checks that a
  // cancel changes neither the colour nor the selection.
  bool escollercor(QColor &c) override {
    if (!cor) return false;
    c = *cor;
    return true;
  }
  bool escollerfonte(QString &face, int &tamano) override {
    facepresentada = face;
    tamanopresentado = tamano;
    if (!fonte) return false;
    face = fonte->first;
    tamano = fonte->second;
    return true;
  }
  ListaFontes lerfontes() override { return fontes; }
};

// Only face, size, colour and bold are set; the other fields keep their defaults. The default
// Cor{} is written to HTML as #000000.
FormatoCaracter fmt(const char *face, int size, Cor c = {}, bool b = false) {
  FormatoCaracter f;
  f.face = face;
  f.size = size;
  f.color = c;
  f.bold = b;
  return f;
}

// Matches the 14-point font checked on editorvisual in WindowAndControls, and serves as the
// model's base for text outside any tag.
const FormatoCaracter kBase = fmt("verdana", 14);  // the editor's own font

}  // namespace

TEST(EditorVisual, WindowAndControls) {
  EditorV e;
  EXPECT_EQ(e.objectName(), "Tfeditor1");
  EXPECT_EQ(e.windowTitle(), " ");
  EXPECT_EQ(e.size(), QSize(587, 497));
  for (const char *nome : {"Panel1",        "SpeedButton1",  "SpeedButton2", "SpeedButton3", "SpeedButton4",
                           "SpeedButton5",  "SpeedButton6",  "SpeedButton7", "SpeedButton8", "SpeedButton9",
                           "SpeedButton10", "SpeedButton11", "combofuentes", "cbtamano",     "editorvisualp",
                           "editorvisual",  "Panel2",        "btblanco",     "btblanco1",    "btblanco2"})
    EXPECT_NE(e.findChild<QWidget *>(nome), nullptr) << nome;
  EXPECT_NE(e.findChild<QColorDialog *>("ColorDialog1"), nullptr);
  EXPECT_NE(e.findChild<QFontDialog *>("dfuente"), nullptr);
  ASSERT_NE(e.findChild<QMenu *>("menuparartf"), nullptr);
  EXPECT_EQ(e.itemCopy->text(), "Copiar");
  EXPECT_EQ(e.itemPaste->text(), "Pegar");
  // The fourth button and both boxes start hidden, but the boxes already hold their defaults:
  // Verdana, size 12, and twelve sizes, of which index 10 is 46.
  EXPECT_TRUE(e.SpeedButton4->isHidden());
  EXPECT_TRUE(e.combofuentes->isHidden());
  EXPECT_TRUE(e.cbtamano->isHidden());
  EXPECT_EQ(e.combofuentes->currentText(), "Verdana");
  EXPECT_EQ(e.cbtamano->currentText(), "12");
  EXPECT_EQ(e.cbtamano->count(), 12);
  EXPECT_EQ(e.cbtamano->itemText(10), "46");
  EXPECT_EQ(e.editorvisual->font().pointSize(), 14);
  EXPECT_EQ(e.ColorDialog1->currentColor(), QColor(Qt::black));
}

TEST(EditorVisual, OpeningAndAcceptingUnchangedGivesTheSameHtml) {
  const QString html =
      R"(<p align="center"><font face="Verdana" size="14" color="#FF0000"><b>Hola</b></font></p>)";
  EdicionTexto estado;
  EditorV e(&estado);
  TVisorHtml visor;
  visor.setHtml(html);
  e.abrireditorvisual(&visor);
  EXPECT_EQ(e.mostrado, 1);
  EXPECT_EQ(estado.textoeditar, html);
  EXPECT_EQ(estado.controleditado, &visor);
  EXPECT_EQ(e.editorvisual->toPlainText(), "Hola");
  // The four names come from the scripted fontes, not from the system.
  EXPECT_EQ(e.combofuentes->count(), 4);
  e.SpeedButton5->click();
  EXPECT_EQ(visor.html(), html);
}

TEST(EditorVisual, EditedThroughItsCommandsAndAccepted) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">abc<br>def</font>)");
  e.abrireditorvisual(&visor);
  ASSERT_EQ(e.editorvisual->toPlainText(), "abc\ndef");

  // In "abc\ndef" the break is position 3, so position 5 is the caret between 'd' and 'e'.
  // Centring there acts on the second line only.
  e.seleccionar(1, 3);  // "bc"
  e.SpeedButton1->click();
  e.seleccionar(0, 1);  // "a"
  e.cor = QColor(255, 0, 0);
  e.SpeedButton8->click();
  e.seleccionar(5, 5);  // caret inside "def"
  e.SpeedButton10->click();
  e.SpeedButton5->click();

  // Text before the size tag would keep the editor's font; here every character follows the tag.
  TextoFormato esperado(kBase);
  // The size tag spans the whole text, so every character takes 12. Only "a" is red and only "bc"
  // is bold. The break belongs to the centred second line's run.
  esperado.engadir("a", fmt("verdana", 12, Cor{255, 0, 0}));
  esperado.engadir("bc", fmt("verdana", 12, {}, true));
  esperado.engadir("\ndef", fmt("verdana", 12));
  esperado.poneralineacion(1, Alineacion::centro);
  EXPECT_EQ(visor.html().toStdString(), ricoahtml(esperado));
  // Because "a" has a different colour, it gets a font run of its own. The centred paragraph opens
  // just after the <br>.
  EXPECT_EQ(
      visor.html().toStdString(),
      R"(<font face="verdana" size="12" color="#FF0000">a</font><font face="verdana" size="12" color="#000000">)"
      R"(<b>bc</b><br><p align="center">def</font></p>)");
}

TEST(EditorVisual, CloseWithoutAcceptLeavesTheDisplay) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">abc</font>)");
  e.abrireditorvisual(&visor);
  e.seleccionar(0, 3);
  e.SpeedButton1->click();
  e.SpeedButton5->click();
  const QString aceptado = visor.html();
  EXPECT_NE(aceptado, R"(<font size="12">abc</font>)");
  e.SpeedButton2->click();  // italic, never accepted
  e.SpeedButton6->click();
  EXPECT_EQ(visor.html(), aceptado);
}

TEST(EditorVisual, OpeningOnAnEmptyDisplayClearsTheEditor) {
  EditorV e;
  TVisorHtml lleno, baleiro;
  lleno.setHtml("<b>algo</b>");
  e.abrireditorvisual(&lleno);
  ASSERT_EQ(e.editorvisual->toPlainText(), "algo");
  e.abrireditorvisual(&baleiro);
  EXPECT_EQ(e.editorvisual->toPlainText(), "");
  baleiro.setHtml("x");  // accepting an empty editor gives the empty text
  e.SpeedButton5Click();
  EXPECT_EQ(baleiro.html(), "");
}

// With no selection, bold extends the selection to the one character after the caret, here 1 to 2,
// and changes only that character.
TEST(EditorVisual, BoldWithNothingSelectedActsOnTheCharacterAfterTheCaret) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">abc</font>)");
  e.abrireditorvisual(&visor);
  e.seleccionar(1, 1);
  e.SpeedButton1->click();
  const QTextCursor c = e.editorvisual->textCursor();
  EXPECT_EQ(c.selectionStart(), 1);
  EXPECT_EQ(c.selectionEnd(), 2);
  const TextoFormato t = e.modelo();
  EXPECT_FALSE(t.formato(0).bold);
  EXPECT_TRUE(t.formato(1).bold);
  EXPECT_FALSE(t.formato(2).bold);
}

TEST(EditorVisual, StyleCommandsFollowTheFirstSelectedCharacter) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12"><b>a</b>b<b>c</b></font>)");
  e.abrireditorvisual(&visor);
  e.seleccionar(0, 3);
  // Bold is a toggle decided by character 0: it is bold in "<b>a</b>b<b>c</b>", so all three
  // become plain.
  e.SpeedButton1->click();  // first character bold: the whole selection becomes plain
  for (std::size_t k = 0; k < 3; ++k) EXPECT_FALSE(e.modelo().formato(k).bold) << k;
  e.seleccionar(1, 3);
  e.SpeedButton2->click();
  e.SpeedButton3->click();
  const TextoFormato t = e.modelo();
  EXPECT_FALSE(t.formato(0).italic);
  EXPECT_TRUE(t.formato(1).italic && t.formato(2).italic);
  EXPECT_TRUE(t.formato(1).underline && t.formato(2).underline);
  EXPECT_FALSE(t.formato(1).bold);  // only the pressed flag changes
}

// The text is "uno\ndos\ntres": breaks at 3 and 7, end at 12. A selection from 0 to 4 ends at the
// start of "dos" and leaves that line alone. The caret at 12 acts on the last line. SpeedButton9
// aligns right and SpeedButton10 centres.
TEST(EditorVisual, AlignmentActsOnEveryWholeParagraphTheSelectionTouches) {
  struct Caso {
    QToolButton *Tfeditor1::*boton;
    int inicio, fin;
    Alineacion esperada[3];
  } casos[] = {
      {&Tfeditor1::SpeedButton9, 5, 5, {Alineacion::esquerda, Alineacion::dereita, Alineacion::esquerda}},
      {&Tfeditor1::SpeedButton10, 2, 6, {Alineacion::centro, Alineacion::centro, Alineacion::esquerda}},
      {&Tfeditor1::SpeedButton10, 0, 4, {Alineacion::centro, Alineacion::esquerda, Alineacion::esquerda}},
      {&Tfeditor1::SpeedButton9, 0, 12, {Alineacion::dereita, Alineacion::dereita, Alineacion::dereita}},
      {&Tfeditor1::SpeedButton9, 12, 12, {Alineacion::esquerda, Alineacion::esquerda, Alineacion::dereita}},
  };
  // A fresh editor and display for each case, so alignments set by one case never carry into the
  // next.
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.inicio);
    EditorV e;
    TVisorHtml visor;
    visor.setHtml("uno<br>dos<br>tres");
    e.abrireditorvisual(&visor);
    e.seleccionar(c.inicio, c.fin);
    (e.*c.boton)->click();
    const TextoFormato t = e.modelo();
    ASSERT_EQ(t.numlineas(), 3u);
    for (std::size_t n = 0; n < 3; ++n) EXPECT_EQ(t.alineacion(n), c.esperada[n]) << "line " << n;
  }
  // Back to the left.
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<p align="right">uno</p>)");
  e.abrireditorvisual(&visor);
  // SpeedButton7 returns a right-aligned paragraph to the left with only the caret inside it.
  e.SpeedButton7->click();
  EXPECT_EQ(e.modelo().alineacion(0), Alineacion::esquerda);
}

TEST(EditorVisual, ColourDialog) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">abc</font>)");
  e.abrireditorvisual(&visor);
  e.seleccionar(2, 2);
  // Checked: a cancelled colour does not even extend a bare caret to the next character the way
  // bold does.
  e.SpeedButton8->click();  // cancelled: nothing changes, not even the selection
  EXPECT_FALSE(e.editorvisual->textCursor().hasSelection());
  EXPECT_EQ(e.modelo().formato(2).color, Cor{});
  e.cor = QColor(0, 128, 255);
  // With a colour chosen and the caret at 2, only character 2, the one after the caret, turns
  // blue; character 1 keeps the default.
  e.SpeedButton8->click();
  const TextoFormato t = e.modelo();
  EXPECT_EQ(t.formato(1).color, Cor{});
  EXPECT_EQ((t.formato(2).color), (Cor{0, 128, 255}));
}

// "abcd": "ab" is Arial 10 and "cd" is Courier 20.
TEST(EditorVisual, FontDialog) {
  const char *html = R"(<font face="Arial" size="10">ab<font face="Courier" size="20">cd</font>)";
  {
    // Cancelled over mixed faces: the selection takes the face and size of its first character.
    EditorV e;
    TVisorHtml visor;
    visor.setHtml(html);
    e.abrireditorvisual(&visor);
    e.seleccionar(0, 4);
    // Even the cancelled dialog leaves all four characters in Arial 10, the face and size it was
    // offered.
    e.SpeedButton11->click();
    EXPECT_EQ(e.facepresentada, "Arial");
    EXPECT_EQ(e.tamanopresentado, 10);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(e.modelo().formato(k), fmt("Arial", 10)) << k;
  }
  {
    EditorV e;
    TVisorHtml visor;
    visor.setHtml(html);
    e.abrireditorvisual(&visor);
    e.fonte = std::pair<QString, int>("DejaVu Sans", 18);
    e.seleccionar(1, 3);
    // Only "bc", positions 1 to 3, takes the chosen font; 'a' and 'd' keep their own.
    e.SpeedButton11->click();
    const TextoFormato t = e.modelo();
    EXPECT_EQ(t.formato(0), fmt("Arial", 10));
    EXPECT_EQ(t.formato(1), fmt("DejaVu Sans", 18));
    EXPECT_EQ(t.formato(2), fmt("DejaVu Sans", 18));
    EXPECT_EQ(t.formato(3), fmt("Courier", 20));
  }
}

TEST(EditorVisual, SizeAndFaceBoxes) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font face="Arial" size="10">abc</font>)");
  e.abrireditorvisual(&visor);
  e.seleccionar(0, 1);
  e.cbtamano->setEditText("28");
  // cbtamanoSelect applies the box's edit text to the current selection, here 28 points on 'a'
  // alone.
  e.cbtamanoSelect();
  e.seleccionar(1, 2);
  e.combofuentes->setEditText("Courier");
  e.combofuentesSelect();
  TextoFormato t = e.modelo();
  EXPECT_EQ(t.formato(0), fmt("Arial", 28));
  EXPECT_EQ(t.formato(1), fmt("Courier", 10));
  EXPECT_EQ(t.formato(2), fmt("Arial", 10));

  // A size that is not a whole number is reported and changes nothing.
  e.seleccionar(2, 3);
  e.cbtamano->setEditText("grande");
  e.cbtamanoSelect();
  ASSERT_EQ(e.mensaxes.size(), 1);
  EXPECT_TRUE(e.mensaxes[0].contains("grande"));
  EXPECT_EQ(e.modelo().formato(2), fmt("Arial", 10));

  // Moving the caret shows the face and size where it is.
  e.seleccionar(0, 0);
  EXPECT_EQ(e.combofuentes->currentText(), "Arial");
  EXPECT_EQ(e.cbtamano->currentText(), "28");
  e.seleccionar(1, 1);
  EXPECT_EQ(e.combofuentes->currentText(), "Courier");
  EXPECT_EQ(e.cbtamano->currentText(), "10");
}

TEST(EditorVisual, LinksAndPicturesTravelAsMarkers) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">ver <a href="a.htm"  >esto</a> <img src="sol.png"   ></font>)");
  e.abrireditorvisual(&visor);
  // In the editor, a link shows as [[target][text]] and a picture as {{source}}. Typing a marker
  // adds a link when the text is accepted.
  EXPECT_EQ(e.editorvisual->toPlainText(), "ver [[a.htm][esto]] {{sol.png}}");
  e.editorvisual->moveCursor(QTextCursor::End);
  e.editorvisual->insertPlainText(" [[dest.htm][see]]");
  e.SpeedButton5->click();
  // The spacing inside the original tags survives, and the new link is written in the same
  // two-space form.
  EXPECT_EQ(visor.html(), R"(<font face="verdana" size="12" color="#000000">ver <a href="a.htm"  >esto</a> )"
                          R"(<img src="sol.png"   > <a href="dest.htm"  >see</a></font></p>)");
}

TEST(EditorVisual, TextThatCannotBeLoadedIsReportedAndTheWindowIsNotShown) {
  // A colour that is not hex and a size that is not whole both fail to load. Each gives one
  // message, the window is never shown, and the display keeps its HTML.
  for (const char *html : {R"(<font color="rojo">x</font>)", R"(<font size="12.5">x</font>)"}) {
    SCOPED_TRACE(html);
    EditorV e;
    TVisorHtml visor;
    visor.setHtml(html);
    e.abrireditorvisual(&visor);
    EXPECT_EQ(e.mostrado, 0);
    ASSERT_EQ(e.mensaxes.size(), 1);
    EXPECT_EQ(visor.html(), html);
  }
}

TEST(EditorVisual, WithoutTheFontListerADefaultListIsOfferedAndTheAuthorToldOnce) {
  EditorV e;
  e.fontes = ListaFontes{{"Arial", "Verdana", "Sans"}, false, "fc-list: command not found"};
  TVisorHtml visor;
  visor.setHtml("x");
  e.abrireditorvisual(&visor);
  e.abrireditorvisual(&visor);
  // Both openings show the window, but the reason for the fallback list is reported only once; the
  // box holds the list as given.
  EXPECT_EQ(e.mostrado, 2);
  ASSERT_EQ(e.mensaxes.size(), 1);
  EXPECT_TRUE(e.mensaxes[0].contains("fc-list: command not found"));
  EXPECT_EQ(e.combofuentes->count(), 3);
  EXPECT_EQ(e.combofuentes->itemText(1), "Verdana");
}

TEST(EditorVisual, BoldAtTheEndOfTheTextAppliesToWhatIsTypedNext) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">ab</font>)");
  e.abrireditorvisual(&visor);
  e.editorvisual->moveCursor(QTextCursor::End);
  // With no character after the caret, bold applies to what is typed next, so only the new 'c' is
  // bold.
  e.SpeedButton1->click();
  e.editorvisual->insertPlainText("c");
  const TextoFormato t = e.modelo();
  EXPECT_FALSE(t.formato(1).bold);
  EXPECT_TRUE(t.formato(2).bold);
}

TEST(EditorVisual, BackgroundSwatchesOnlyChangeTheView) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">abc</font>)");
  e.abrireditorvisual(&visor);
  const QString antes = e.htmlactual();
  // btblancoClick is given the swatch pressed. It recolours only the editor's background, and
  // htmlactual stays the same.
  e.btblancoClick(e.btblanco1);
  EXPECT_EQ(e.editorvisual->palette().color(QPalette::Base), QColor(0, 128, 255));
  EXPECT_EQ(e.htmlactual(), antes);
  // The colour survives the next opening.
  e.abrireditorvisual(&visor);
  EXPECT_EQ(e.editorvisual->palette().color(QPalette::Base), QColor(0, 128, 255));
  e.btblancoClick(e.btblanco2);
  EXPECT_EQ(e.editorvisual->palette().color(QPalette::Base), QColor(51, 51, 51));
}

TEST(EditorVisual, CopyAndPasteThroughTheMenu) {
  EditorV e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">ab<b>c</b></font>)");
  e.abrireditorvisual(&visor);
  e.seleccionar(1, 3);
  e.itemCopy->trigger();
  e.editorvisual->moveCursor(QTextCursor::End);
  e.itemPaste->trigger();
  EXPECT_EQ(e.editorvisual->toPlainText(), "abcbc");
  // The pasted "bc" lands at 3 and 4, and the 'c' at 4 keeps its bold.
  EXPECT_TRUE(e.modelo().formato(4).bold);
}

TEST(EditorVisual, AClickOnALinkedDisplayOpensTheEditorOnIt) {
  EditorV e;
  TVisorHtml a, b;
  a.setHtml("<b>A</b>");
  b.setHtml("<i>B</i>");
  // After vincular, a press on a display opens the editor on that display. A later press on
  // another display moves controleditado to it and reloads the text.
  e.vincular(&a);
  e.vincular(&b);
  emit b.premido();
  EXPECT_EQ(e.mostrado, 1);
  EXPECT_EQ(e.estado().controleditado, &b);
  EXPECT_EQ(e.editorvisual->toPlainText(), "B");
  emit a.premido();
  EXPECT_EQ(e.estado().controleditado, &a);
  EXPECT_EQ(e.editorvisual->toPlainText(), "A");
}

namespace {

// Only the author's answers are scripted: the window really runs modally.
class EditorModal : public Tfeditor1 {
 public:
  using Tfeditor1::Tfeditor1;

 protected:
  // Unlike EditorV, executar is not overridden, so opening enters the real modal loop.
  void mensaxe(const QString &) override {}
  ListaFontes lerfontes() override { return {{"Sans"}, true, {}}; }
};

}  // namespace

TEST(EditorVisual, ShownModallyUntilClosed) {
  EditorModal e;
  TVisorHtml visor;
  visor.setHtml(R"(<font size="12">abc</font>)");
  bool visible = false, modal = false;
  // Queued before the loop starts, the zero-delay timer fires inside it. That is the only point
  // where the window is visible and can be driven, and closing it lets abrireditorvisual return.
  QTimer::singleShot(0, &e, [&] {
    visible = e.isVisible();
    modal = e.isModal();
    e.editorvisual->selectAll();
    e.SpeedButton1->click();
    e.SpeedButton5->click();
    e.SpeedButton6->click();
  });
  e.abrireditorvisual(&visor);
  EXPECT_TRUE(visible);
  EXPECT_TRUE(modal);
  EXPECT_FALSE(e.isVisible());
  // The accept before the close wrote bold over all the text, and the HTML takes its face from the
  // editor's own font.
  EXPECT_EQ(visor.html(), R"(<font face="verdana" size="12" color="#000000"><b>abc</b></font></p>)");
}
