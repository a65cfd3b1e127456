// The plain text editor: the HTML source of a display, edited line by line.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "editortexto.h"

using tormid::EdicionTexto;
using tormid::Tfeditortexto;
using tormid::TVisorHtml;

namespace {

// The window without its modal loop: opening fills it and returns at once.
class EditorTexto : public Tfeditortexto {
 public:
  using Tfeditortexto::Tfeditortexto;
  int mostrado = 0;

 protected:
  int executar() override {
    ++mostrado;
    return 0;
  }
};

}  // namespace

TEST(EditorTexto, WindowAndControls) {
  EditorTexto e;
  EXPECT_EQ(e.objectName(), "Tfeditortexto");
  EXPECT_EQ(e.windowTitle(), " ");
  EXPECT_EQ(e.size(), QSize(463, 480));
  for (const char *nome : {"Panel1", "Label1", "SpeedButton5", "SpeedButton6", "editortexto"})
    EXPECT_NE(e.findChild<QWidget *>(nome), nullptr) << nome;
  // The heading is shown as written, not read as markup.
  EXPECT_EQ(e.Label1->text(), "<HTML>");
  EXPECT_EQ(e.Label1->textFormat(), Qt::PlainText);
}

TEST(EditorTexto, OpensOnTheDisplayAndAcceptsBackIntoIt) {
  EdicionTexto estado;
  EditorTexto e(&estado);
  TVisorHtml visor;
  visor.setHtml(R"(<p align="center"><font face="Verdana" size="14" color="#FF0000">uno<br>dos</font></p>)");
  e.abrireditortexto(&visor);
  EXPECT_EQ(e.mostrado, 1);
  EXPECT_EQ(estado.controleditado, &visor);
  EXPECT_EQ(e.editortexto->toPlainText(),
            "<p align=\"center\"><font face=\"Verdana\" size=\"14\" color=\"#FF0000\">uno\ndos</font></p>");

  // Edit the second line through the box, then accept.
  e.editortexto->setPlainText(
      "<p align=\"center\"><font face=\"Verdana\" size=\"14\" color=\"#FF0000\">uno\ntres</font></p>");
  QTest::mouseClick(e.SpeedButton5, Qt::LeftButton);
  const QString esperado =
      R"(<p align="center"><font face="Verdana" size="14" color="#FF0000">uno<br>tres</font></p>)";
  EXPECT_EQ(visor.html(), esperado);
  EXPECT_EQ(estado.textoeditar, esperado);
}

TEST(EditorTexto, AcceptWrapsPlainTextAndTurnsLinesIntoBreaks) {
  struct Caso {
    QString caixa, html;
  } casos[] = {
      {"", R"(<font size="12"></font>)"},
      {"one\ntwo", R"(<font size="12">one<br>two</font>)"},
      // A text that mentions "size" anywhere is not wrapped, even in ordinary prose.
      {"The size of it", "The size of it"},
      // An upper-case break is text for this editor: it stays as written.
      {"a<BR>b", R"(<font size="12">a<BR>b</font>)"},
      // Non-breaking spaces and other characters arrive as typed.
      {QString::fromUtf8("á\u00a0b"), QString::fromUtf8("<font size=\"12\">á\u00a0b</font>")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.caixa.toStdString());
    EditorTexto e;
    TVisorHtml visor;
    visor.setHtml("antes");
    e.abrireditortexto(&visor);
    e.editortexto->setPlainText(c.caixa);
    e.SpeedButton5Click();
    EXPECT_EQ(visor.html(), c.html);
  }
}

TEST(EditorTexto, TextFromTheVisualEditorIsNotWrappedTwice) {
  EditorTexto e;
  TVisorHtml visor;
  const QString html = R"(<font face="Arial" size="12" color="#000000">a<br><b>b</b></font></p>)";
  visor.setHtml(html);
  e.abrireditortexto(&visor);
  EXPECT_EQ(e.editortexto->toPlainText(), R"(<font face="Arial" size="12" color="#000000">a)"
                                          "\n"
                                          R"(<b>b</b></font></p>)");
  e.SpeedButton5Click();
  EXPECT_EQ(visor.html(), html);
}

TEST(EditorTexto, CloseLeavesTheDisplayAsAfterTheLastAccept) {
  EditorTexto e;
  TVisorHtml visor;
  visor.setHtml("x");
  e.abrireditortexto(&visor);
  e.editortexto->setPlainText("primero");
  e.SpeedButton5Click();
  e.editortexto->setPlainText("segundo");
  e.SpeedButton5Click();
  e.editortexto->setPlainText("sin aceptar");
  QTest::mouseClick(e.SpeedButton6, Qt::LeftButton);
  EXPECT_EQ(visor.html(), R"(<font size="12">segundo</font>)");

  // Opening again reloads the box from the display.
  e.abrireditortexto(&visor);
  EXPECT_EQ(e.editortexto->toPlainText(), R"(<font size="12">segundo</font>)");
}

TEST(EditorTexto, ADestroyedDisplayIsNotWrittenTo) {
  EdicionTexto estado;
  EditorTexto e(&estado);
  auto *visor = new TVisorHtml;
  e.abrireditortexto(visor);
  delete visor;
  e.editortexto->setPlainText("a");
  e.SpeedButton5Click();
  EXPECT_EQ(estado.controleditado, nullptr);
  EXPECT_EQ(estado.textoeditar, R"(<font size="12">a</font>)");
}

TEST(EditorTexto, ShownModallyUntilClosed) {
  Tfeditortexto e;
  TVisorHtml visor;
  visor.setHtml("a<br>b");
  QString caixa;
  bool modal = false;
  QTimer::singleShot(0, &e, [&] {
    modal = e.isVisible() && e.isModal();
    caixa = e.editortexto->toPlainText();
    e.editortexto->setPlainText("c");
    e.SpeedButton5->click();
    e.SpeedButton6->click();
  });
  e.abrireditortexto(&visor);
  EXPECT_TRUE(modal);
  EXPECT_EQ(caixa, "a\nb");
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(visor.html(), R"(<font size="12">c</font>)");
}
