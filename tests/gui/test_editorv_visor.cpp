// The visual editor and the page display agree: a text formatted in the editor looks the same in
// the display after accepting it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "editorv.h"
#include "visorhtml.h"

using namespace tormid;

namespace {

class Editor : public Tfeditor1 {
 public:
  using Tfeditor1::Tfeditor1;
  void seleccionar(int inicio, int fin) {
    QTextCursor c = editorvisual->textCursor();
    c.setPosition(inicio);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    editorvisual->setTextCursor(c);
  }
  void tamano(int inicio, int fin, int puntos) {
    seleccionar(inicio, fin);
    cbtamano->setEditText(QString::number(puntos));
    cbtamanoSelect();
  }

 protected:
  int executar() override { return 0; }
  void mensaxe(const QString &t) override { ADD_FAILURE() << t.toStdString(); }
  ListaFontes lerfontes() override { return {{"Verdana", "Sans"}, true, {}}; }
};

/// How one character looks: bold, italic, size in points, and its paragraph's alignment.
struct Aspecto {
  bool negra, cursiva;
  double puntos;
  int alinea;
  bool operator==(const Aspecto &) const = default;
};

std::string describir(const Aspecto &a) {
  return std::string(a.negra ? "bold " : "") + (a.cursiva ? "italic " : "") + std::to_string(a.puntos) +
         "pt align " + std::to_string(int(a.alinea));
}

/// The horizontal alignment alone (the display also marks an alignment as absolute).
int horizontal(Qt::Alignment a) {
  a &= Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify;
  return int(a == 0 ? Qt::AlignLeft : a);
}

/// The look of every character of `doc` as it is drawn, line by line: a line break within a
/// paragraph and the end of a paragraph both end a line, shown as "\n" with no look of its own.
std::vector<std::pair<QChar, Aspecto>> aspectos(const QTextDocument &doc) {
  std::vector<std::pair<QChar, Aspecto>> r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b != doc.begin()) r.push_back({QChar('\n'), {}});
    const int al = horizontal(b.blockFormat().alignment());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QFont fonte = f.charFormat().font().resolve(doc.defaultFont());
      const double pt = f.charFormat().hasProperty(QTextFormat::FontPointSize)
                            ? f.charFormat().fontPointSize()
                            : doc.defaultFont().pointSizeF();
      for (QChar c : f.text()) {
        if (c == QChar::LineSeparator)
          r.push_back({QChar('\n'), {}});
        else
          r.push_back({c, {fonte.bold(), fonte.italic(), pt, al}});
      }
    }
  }
  return r;
}

TEST(EditorVisorAcordo, FormattedParagraphsLookTheSameInTheDisplayAfterAccepting) {
  Editor e;
  TVisorHtml visor;
  visor.setHtml("uno dos<br>tres<br>catro cinco");
  e.abrireditorvisual(&visor);
  // "uno dos\ntres\ncatro cinco": bold, italic, sizes and alignments over several paragraphs.
  e.seleccionar(0, 3);
  e.SpeedButton1->click();
  e.seleccionar(4, 12);
  e.SpeedButton2->click();
  e.tamano(8, 12, 24);
  e.tamano(13, 18, 8);
  e.seleccionar(2, 10);
  e.SpeedButton10->click();  // centres the first two paragraphs
  e.seleccionar(15, 15);
  e.SpeedButton9->click();
  e.SpeedButton5->click();

  const auto editor = aspectos(*e.editorvisual->document());
  const auto mostrado = aspectos(*visor.documento());
  ASSERT_EQ(mostrado.size(), editor.size()) << visor.html().toStdString();
  for (std::size_t i = 0; i < editor.size(); ++i) {
    EXPECT_EQ(mostrado[i].first, editor[i].first) << i;
    EXPECT_EQ(mostrado[i].second, editor[i].second)
        << "character " << i << " '" << QString(editor[i].first).toStdString() << "': editor "
        << describir(editor[i].second) << ", display " << describir(mostrado[i].second) << "\n"
        << visor.html().toStdString();
  }
  // The formatting really is there: the comparison is not between two plain texts.
  EXPECT_TRUE(editor[0].second.negra);
  EXPECT_TRUE(editor[9].second.cursiva);
  EXPECT_EQ(editor[9].second.puntos, 24);
  EXPECT_EQ(editor[0].second.alinea, int(Qt::AlignHCenter));
  EXPECT_EQ(editor[15].second.alinea, int(Qt::AlignRight));
}

TEST(EditorVisorAcordo, SelectAllThenAlignmentAlignsEveryParagraph) {
  for (QToolButton *Tfeditor1::*boton : {&Tfeditor1::SpeedButton10, &Tfeditor1::SpeedButton9}) {
    Editor e;
    TVisorHtml visor;
    visor.setHtml("uno<br>dos<br>tres<br>catro");
    e.abrireditorvisual(&visor);
    e.editorvisual->selectAll();
    (e.*boton)->click();
    e.SpeedButton5->click();
    const Qt::Alignment esperado = boton == &Tfeditor1::SpeedButton10 ? Qt::AlignHCenter : Qt::AlignRight;
    int linhas = 1;
    for (const auto &[c, a] : aspectos(*visor.documento())) {
      if (c == QChar('\n'))
        ++linhas;
      else
        EXPECT_EQ(a.alinea, int(esperado)) << "line " << linhas << " of " << visor.html().toStdString();
    }
    EXPECT_EQ(linhas, 4);
  }
}

}  // namespace

namespace {

// The copy the toolkit renders reads the player HTML as a browser does.
TEST(EditorVisorAcordo, TheRenderedCopyReadsTagsAsABrowserDoes) {
  const std::pair<const char *, const char *> casos[] = {
      // A line break that ends a paragraph draws no empty line; an empty last line stays.
      {"a<br></p>", "a</p>"},
      {"<i>a<br></i></p><p>b", "<i>a</i></p><p>b"},
      {"<B>a<BR> </B></P>", "<B>a </B></P>"},
      {"a<br><br></p>", "a<br></p>"},
      {"a<br>b</p>", "a<br>b</p>"},
      {"a<br>", "a<br>"},
      // Crossing tags: a style opened inside a font goes on after the font ends.
      {R"(<font size="14"><i>x</font><font size="24">y</font></i>)",
       R"(<font style="font-size:14pt"><i>x</i></font><i><font style="font-size:24pt">y</font></i>)"},
      // Styles open at a paragraph's end go on in the next paragraph; a stray closing is ignored.
      {R"(<p align="center"><b>x</p><p align="right"></font>y</b></p>)",
       R"(<p align="center"><b>x</b></p><p align="right"><b>y</b></p>)"},
  };
  for (const auto &[html, esperado] : casos) EXPECT_EQ(TVisorHtml::htmlparamostrar(html), esperado) << html;
}

}  // namespace
