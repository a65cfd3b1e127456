// The editors of the text activities (types 1, 4, 10, 19, 43, 45) in the real main window:
// a page shown and committed, its lines in both forms of the saved file, and writing, reading
// and writing again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <memory>
#include <string>

#include "core/escritor.h"
#include "core/familias/controis.h"
#include "core/lector.h"
#include "core/recursos.h"
#include "editores/editor.h"
#include "editores/preguntas.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;

namespace {

// Twelve and fourteen spaces; the dictation's forma and modo lines are built with the twelve-space
// indent instead of l14.
const std::string s12(12, ' '), s14(14, ' ');

class EditorPreguntas : public FormFamilia {
 protected:
  // The base FormFamilia::SetUp is not run; crearsenmarco takes its place here.
  void SetUp() override {
    crearsenmarco();
    caida = Caida::Sempre;  // the drop handlers' own refusals are under test too
  }

  // Finds the checkbox named nome inside the editor of type t.
  QCheckBox *marca(int t, const char *nome) { return w<QCheckBox>(t, nome); }
  // Finds the plain text memo named nome inside the editor of type t.
  QPlainTextEdit *memo(int t, const char *nome) { return w<QPlainTextEdit>(t, nome); }

  /// A file in the temporary folder; pictures are real PNG files.
  QString ficheiro(const QString &nome, const QByteArray &contido = {}) {
    // Names ending in .png get a real 8 by 6 red picture; any other name gets a file holding
    // contido, which is empty unless given.
    return nome.endsWith(".png") ? novaimaxe(nome, 8, 6, Qt::red) : novoficheiro(nome, contido);
  }

  /// Saves through the window (local form) and writes the published form beside it; returns
  /// both texts.
  std::pair<std::string, std::string> gardardous() {
    // The local form is saved first through the window.
    const std::string local = gardarlocal();
    const QString publicado = dir.filePath("publicado.xml");
    // The published form is written from a copy, so that write cannot change the window's book.
    Libro copia = form->libro;
    // EXPECT rather than ASSERT, so a failed write is reported and the file is still read for the
    // comparison.
    EXPECT_TRUE(gardaxml(copia, publicado.toStdString()));
    return {local, lerficheiro(publicado)};
  }
};

TEST_F(EditorPreguntas, EveryTabHasTheControlsOfItsRowsAndItsTitle) {
  // Each case gives a page type, the interface text of its title and the widgets expected besides
  // those in the controls table.
  const struct {
    int tipo;
    int titulo;  // interface text of the title bar
    std::vector<const char *> outros;
  } casos[] = {
      {1, 12, {"correct"}},
      {4, 9, {"labelsopa", "pistastexto", "pistasimaxe"}},
      {10, 11, {"Label3", "Label4"}},
      {19, 28, {"labelsegreda"}},
      {43, 197, {}},
      {45, 199, {}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.tipo);
    // nova adds a page of the type and returns the tab that holds its editor.
    QWidget *tab = nova(c.tipo);
    EXPECT_EQ(form->titular->text(), form->texto(c.titulo));
    // Checks the controls that familias::controispreguntas lists for this type, plus outros.
    esperarcontrois(tab, controistipo(familias::controispreguntas(), c.tipo), c.outros);
  }
}

TEST_F(EditorPreguntas, CaptionsFollowTheInterfaceLanguage) {
  const struct {
    int tipo;
    const char *control;
    int texto;
  } casos[] = {
      {10, "pregch", 113},
      {4, "CheckBox1", 71},
      {4, "enuncia", 72},
      {4, "colorea", 73},
      {4, "cadro", 74},
      {19, "chsegreda1", 187},
      {19, "chsegreda2", 181},
      {45, "chktexto_dictado", 200},
      {45, "chkerros_dictado", 201},
      {19, "labelsegreda", 173},
      {10, "Label3", 11},
      {1, "correct", 60},
  };
  // Two interface languages are applied in turn, so a caption set only once when the editor was
  // built fails on the second language.
  for (int idioma : {0, 5}) {
    form->aplicaidioma(idioma);
    for (const auto &c : casos) {
      nova(c.tipo);
      QWidget *x = w(c.tipo, c.control);
      ASSERT_NE(x, nullptr);
      // The "text" property reads both checkbox and label captions through one call.
      EXPECT_EQ(x->property("text").toString(), form->texto(c.texto)) << c.control << " " << idioma;
    }
  }
  // A labelled edit's caption is the label whose buddy it is.
  nova(45);
  bool visto = false;
  // pestana(51) is the dictation's tab, by the type plus 6 rule seen below (45 + 6 = 51).
  for (QLabel *l : form->pestana(51)->findChildren<QLabel *>())
    if (l->buddy() == edit(45, "son_dictado")) {
      visto = true;
      EXPECT_EQ(l->text(), form->texto(30));
    }
  // Fails if no label has the sound box as its buddy, so the loop cannot pass by finding nothing.
  EXPECT_TRUE(visto);
}

TEST_F(EditorPreguntas, MultipleChoiceAnswersOneAndThree) {
  const int t = 1;
  nova(t);
  // A new page shows an empty editor.
  EXPECT_TRUE(memo(t, "memult")->toPlainText().isEmpty());
  EXPECT_FALSE(marca(t, "chktest1")->isChecked());
  // The question holds <, & and "]]>", which the CDATA writing must split.
  memo(t, "memult")->setPlainText("Cal é <maior> & por que? ]]> fin");
  // Row 1 gets a question, an answer and a check; row 2 stays empty; row 3 gets a question and an
  // answer.
  edit(t, "txtmult1")->setText("Tom & Jerry");
  edit(t, "txtmulta1")->setText("Si <b>");
  marca(t, "chktest1")->setChecked(true);
  edit(t, "txtmult3")->setText("Outra");
  edit(t, "txtmulta3")->setText("Non");
  edit(t, "altimxtest")->setText("Festa");
  const QString foto = ficheiro("Festa de Nadal.png");
  // Drop from list 1 onto the picture: field 14 takes the full path and the name box takes only
  // the file name.
  EXPECT_TRUE(soltar(w(t, "Image4"), 1, foto));
  EXPECT_EQ(campo(14), foto.toStdString());
  EXPECT_EQ(edit(t, "txtresp")->text(), "Festa de Nadal.png");
  EXPECT_FALSE(w<QLabel>(t, "Image4")->pixmap().isNull());
  commit();
  // Committed fields: row texts in 2 to 4, row answers in 6 to 8, row checks in 19 to 21, picture
  // alt in 33; the empty row 2 leaves field 3 empty.
  EXPECT_EQ(paxina().camposw[1], "Cal é <maior> & por que? ]]> fin");
  EXPECT_EQ(campo(2), "Tom & Jerry");
  EXPECT_EQ(campo(3), "");
  EXPECT_EQ(campo(4), "Outra");
  EXPECT_EQ(campo(6), "Si <b>");
  EXPECT_EQ(campo(8), "Non");
  EXPECT_EQ(campo(19), "1");
  EXPECT_EQ(campo(20), "0");
  EXPECT_EQ(campo(21), "0");
  EXPECT_EQ(campo(33), "Festa");

  const auto [local, publicado] = gardardous();
  // "]]>" in the text is split across two CDATA sections, the first ending in "]]" and the next
  // starting with ">"; attributes escape < and &.
  const std::string resto = l14("<texto><![CDATA[Cal é <maior> & por que? ]]]]><![CDATA[> fin]]></texto>") +
                            l14("<resp texto=\"Si &lt;b&gt;\" valor=\"1\">Tom &amp; Jerry</resp>") +
                            l14("<resp texto=\"Non\" valor=\"0\">Outra</resp>");
  // The local form keeps the full picture path.
  EXPECT_EQ(linhaspaxina(local),
            l14("<tipo>1</tipo>") + l14("<imaxe alt=\"Festa\">" + foto.toStdString() + "</imaxe>") + resto);
  // The published form keeps only the file name, with spaces turned into underscores: "Festa de
  // Nadal.png" becomes "Festa_de_Nadal.png".
  EXPECT_EQ(linhaspaxina(publicado),
            l14("<tipo>1</tipo>") + l14("<imaxe alt=\"Festa\">Festa_de_Nadal.png</imaxe>") + resto);

  // Read back, the two answers take fields 2 and 3 with their texts and values.
  const Libro lido = idaevolta();
  const Paxina &p = lido.paxina(1);
  EXPECT_EQ(p.camposw[1], "Cal é <maior> & por que? ]]> fin");
  EXPECT_EQ(p.campos[2], "Tom & Jerry");
  EXPECT_EQ(p.campos[3], "Outra");
  EXPECT_EQ(p.campos[4], "");
  EXPECT_EQ(p.campos[6], "Si <b>");
  EXPECT_EQ(p.campos[7], "Non");
  EXPECT_EQ(p.campos[19], "1");
  EXPECT_EQ(p.campos[20], "0");

  // Opened in the window, the editor shows them in the second row.
  abrirgardado();
  EXPECT_EQ(memo(t, "memult")->toPlainText(), "Cal é <maior> & por que? ]]> fin");
  EXPECT_EQ(edit(t, "txtmult2")->text(), "Outra");
  EXPECT_EQ(edit(t, "txtmulta2")->text(), "Non");
  EXPECT_TRUE(edit(t, "txtmult3")->text().isEmpty());
  EXPECT_TRUE(marca(t, "chktest1")->isChecked());
  EXPECT_FALSE(marca(t, "chktest2")->isChecked());
  EXPECT_EQ(edit(t, "txtresp")->text(), "Festa de Nadal.png");
  EXPECT_EQ(edit(t, "altimxtest")->text(), "Festa");

  // The remove button empties the slot and its field.
  w<QAbstractButton>(t, "SpeedButton24")->click();
  EXPECT_EQ(campo(14), "");
  EXPECT_TRUE(edit(t, "txtresp")->text().isEmpty());
  EXPECT_TRUE(w<QLabel>(t, "Image4")->pixmap().isNull());
}

TEST_F(EditorPreguntas, QuestionsAndTheirOrder) {
  const int t = 10;
  nova(t);
  // "Sen orde" starts checked: nothing stored, no `modo` line.
  EXPECT_TRUE(marca(t, "pregch")->isChecked());
  edit(t, "txtpreg1")->setText("Capital de Galicia?");
  edit(t, "txtresp1")->setText("Santiago");
  edit(t, "txtpreg2")->setText("2 < 3?");
  edit(t, "txtresp2")->setText("si");
  commit();
  EXPECT_EQ(campo(26), "");
  EXPECT_EQ(campo(1), "Capital de Galicia?");
  EXPECT_EQ(campo(6), "si");
  // < is escaped in element text; the answers sit in the res attribute.
  const std::string preguntas = l14("<pregunta res=\"Santiago\">Capital de Galicia?</pregunta>") +
                                l14("<pregunta res=\"si\">2 &lt; 3?</pregunta>");
  auto [local, publicado] = gardardous();
  EXPECT_EQ(linhaspaxina(local), l14("<tipo>10</tipo>") + preguntas);
  // Without file paths the two forms are the same.
  EXPECT_EQ(linhaspaxina(publicado), l14("<tipo>10</tipo>") + preguntas);
  Libro lido = idaevolta();
  EXPECT_EQ(lido.paxina(1).campos[26], "");
  // The second question comes back in field 2 and its answer in field 6.
  EXPECT_EQ(lido.paxina(1).campos[2], "2 < 3?");
  EXPECT_EQ(lido.paxina(1).campos[6], "si");

  // Unchecked, it stores "1" and writes the line; shown again, the box is unchecked.
  mostrar();
  marca(t, "pregch")->setChecked(false);
  commit();
  EXPECT_EQ(campo(26), "1");
  std::tie(local, publicado) = gardardous();
  // The modo line comes before the questions.
  EXPECT_EQ(linhaspaxina(local), l14("<tipo>10</tipo>") + l14("<modo>1</modo>") + preguntas);
  lido = idaevolta();
  EXPECT_EQ(lido.paxina(1).campos[26], "1");
  abrirgardado();
  EXPECT_FALSE(marca(t, "pregch")->isChecked());
  EXPECT_EQ(edit(t, "txtpreg2")->text(), "2 < 3?");
  EXPECT_EQ(edit(t, "txtresp1")->text(), "Santiago");
}

TEST_F(EditorPreguntas, SecretWord) {
  const int t = 19;
  nova(t);
  // Without the word the type writes nothing, whatever else was filled.
  memo(t, "segtext")->setPlainText("Texto");
  edit(t, "tecladosegreda")->setText("abc");
  marca(t, "chsegreda1")->setChecked(true);
  commit();
  // Although nothing is written, the editor still stores the text, the keyboard letters (field 6),
  // the first check (field 26) and the second check (field 8).
  EXPECT_EQ(paxina().camposw[1], "Texto");
  EXPECT_EQ(campo(6), "abc");
  EXPECT_EQ(campo(26), "1");
  EXPECT_EQ(campo(8), "0");
  auto [local, publicado] = gardardous();
  EXPECT_EQ(linhaspaxina(local), l14("<tipo>19</tipo>"));
  EXPECT_EQ(linhaspaxina(publicado), l14("<tipo>19</tipo>"));

  mostrar();
  EXPECT_EQ(memo(t, "segtext")->toPlainText(), "Texto");
  EXPECT_TRUE(marca(t, "chsegreda1")->isChecked());
  // Field 2 is the word itself, which the writer needs before it writes any line.
  edit(t, "segpal")->setText("Lúa");
  memo(t, "segtext")->setPlainText("A <noite> & o día");
  marca(t, "chsegreda2")->setChecked(true);
  edit(t, "altimsegreda")->setText("ceo");
  const QString foto = ficheiro("ceo.png");
  EXPECT_TRUE(soltar(edit(t, "segnomimax"), 3, foto));  // a drop on the name box fills the slot too
  commit();
  EXPECT_EQ(campo(2), "Lúa");
  EXPECT_EQ(campo(8), "1");
  EXPECT_EQ(campo(33), "ceo");
  EXPECT_EQ(campo(14), foto.toStdString());
  std::tie(local, publicado) = gardardous();
  // After the picture come the text in CDATA, resp with the keyboard letters as its texto
  // attribute, modo from field 26 and forma from field 8.
  const std::string resto = l14("<texto><![CDATA[A <noite> & o día]]></texto>") +
                            l14("<resp texto=\"abc\">Lúa</resp>") + l14("<modo>1</modo>") +
                            l14("<forma>1</forma>");
  EXPECT_EQ(linhaspaxina(local),
            l14("<tipo>19</tipo>") + l14("<imaxe alt=\"ceo\">" + foto.toStdString() + "</imaxe>") + resto);
  EXPECT_EQ(linhaspaxina(publicado),
            l14("<tipo>19</tipo>") + l14("<imaxe alt=\"ceo\">ceo.png</imaxe>") + resto);
  const Libro lido = idaevolta();
  EXPECT_EQ(lido.paxina(1).camposw[1], "A <noite> & o día");
  EXPECT_EQ(lido.paxina(1).campos[2], "Lúa");
  abrirgardado();
  EXPECT_EQ(edit(t, "segpal")->text(), "Lúa");
  // The keyboard letters survive the round trip through the resp attribute.
  EXPECT_EQ(edit(t, "tecladosegreda")->text(), "abc");
  EXPECT_TRUE(marca(t, "chsegreda2")->isChecked());
  EXPECT_EQ(edit(t, "segnomimax")->text(), "ceo.png");
}

TEST_F(EditorPreguntas, WordSearchWithTextClues) {
  const int t = 4;
  nova(t);
  EXPECT_FALSE(marca(t, "CheckBox1")->isChecked());
  // The type 4 editor is on tab 4 + 6; with CheckBox1 unchecked the text clues are visible and the
  // picture slots hidden.
  EXPECT_TRUE(w(t, "pistastexto")->isVisibleTo(form->pestana(t + 6)));
  EXPECT_FALSE(w(t, "pistasimaxe")->isVisibleTo(form->pestana(t + 6)));
  edit(t, "sopa1")->setText("CAN");
  edit(t, "sopae1")->setText("Ladra & morde");
  edit(t, "sopa3")->setText("GATO");
  edit(t, "sopae3")->setText("Miaña");
  marca(t, "enuncia")->setChecked(true);
  marca(t, "cadro")->setChecked(true);
  // The colour chooser is replaced so the click gets a fixed colour without a dialog.
  gui::escollercorsopa() = [](const QColor &) -> std::optional<QColor> { return QColor(0x12, 0xab, 0xef); };
  QWidget *fondo = w(t, "fondosopa");
  // Only a button release is sent to fondosopa, and that alone sets the colour.
  QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(3, 3), fondo->mapToGlobal(QPointF(3, 3)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(fondo, &clic);
  commit();
  // Text clue mode stores "1" in field 26.
  EXPECT_EQ(campo(26), "1");
  EXPECT_EQ(campo(1), "CAN");
  // Clues go to fields 18 onward by row: row 1 to 18, row 3 to 20.
  EXPECT_EQ(campo(18), "Ladra & morde");
  EXPECT_EQ(campo(20), "Miaña");
  // The enunciado, colorea and cadro checks go to fields 9, 10 and 11.
  EXPECT_EQ(campo(9), "1");
  EXPECT_EQ(campo(10), "0");
  EXPECT_EQ(campo(11), "1");
  // The colour is stored as six uppercase hex digits without a prefix.
  EXPECT_EQ(campo(28), "12ABEF");
  const auto [local, publicado] = gardardous();
  const std::string linhas =
      l14("<tipo>4</tipo>") + l14("<modo>1</modo>") + l14("<sopa enun=\"Ladra &amp; morde\">CAN</sopa>") +
      l14("<sopa enun=\"Miaña\">GATO</sopa>") + l14("<enunciado>1</enunciado>") +
      l14("<colorea>0</colorea>") + l14("<cadro>1</cadro>") + l14("<fondo>12ABEF</fondo>");
  EXPECT_EQ(linhaspaxina(local), linhas);
  EXPECT_EQ(linhaspaxina(publicado), linhas);
  const Libro lido = idaevolta();
  EXPECT_EQ(lido.paxina(1).campos[19], "Miaña");  // second `sopa` element
  EXPECT_EQ(lido.paxina(1).campos[28], "12ABEF");
  abrirgardado();
  EXPECT_EQ(edit(t, "sopa2")->text(), "GATO");
  EXPECT_EQ(edit(t, "sopae2")->text(), "Miaña");
  EXPECT_EQ(gui::corde(w(t, "fondosopa")), "12ABEF");
}

TEST_F(EditorPreguntas, WordSearchWithPictureClues) {
  const int t = 4;
  nova(t);
  edit(t, "sopa1")->setText("CAN");
  // A text clue is committed first so the switch to pictures has something to empty.
  edit(t, "sopae1")->setText("texto que non se garda");
  edit(t, "sopa2")->setText("GATO");
  commit();
  EXPECT_EQ(campo(18), "texto que non se garda");
  mostrar();
  // Switching to pictures empties the clue fields; the text boxes give way to the slots.
  marca(t, "CheckBox1")->click();
  EXPECT_EQ(campo(18), "");
  EXPECT_FALSE(w(t, "pistastexto")->isVisibleTo(form->pestana(t + 6)));
  EXPECT_TRUE(w(t, "pistasimaxe")->isVisibleTo(form->pestana(t + 6)));
  const QString can = ficheiro("o can.png"), gato = ficheiro("gato.png");
  EXPECT_TRUE(soltar(w(t, "Image31"), 1, can));
  EXPECT_TRUE(soltar(w(t, "Image32"), 1, gato));
  EXPECT_FALSE(soltar(w(t, "Image33"), 2, gato));  // from the sound list: refused
  // The refused drop leaves the third clue field empty.
  EXPECT_EQ(campo(20), "");
  commit();
  // Picture clue mode stores "2" in field 26.
  EXPECT_EQ(campo(26), "2");
  // In picture mode the clue fields hold full picture paths.
  EXPECT_EQ(campo(18), can.toStdString());
  EXPECT_EQ(campo(19), gato.toStdString());
  const auto [local, publicado] = gardardous();
  EXPECT_EQ(linhaspaxina(local), l14("<tipo>4</tipo>") + l14("<modo>2</modo>") +
                                     l14("<sopa enun=\"" + can.toStdString() + "\">CAN</sopa>") +
                                     l14("<sopa enun=\"" + gato.toStdString() + "\">GATO</sopa>") +
                                     l14("<enunciado>0</enunciado>") + l14("<colorea>0</colorea>") +
                                     l14("<cadro>0</cadro>"));
  // Published clues keep only file names, with spaces as underscores: "o can.png" becomes
  // "o_can.png".
  EXPECT_EQ(linhaspaxina(publicado),
            l14("<tipo>4</tipo>") + l14("<modo>2</modo>") + l14("<sopa enun=\"o_can.png\">CAN</sopa>") +
                l14("<sopa enun=\"gato.png\">GATO</sopa>") + l14("<enunciado>0</enunciado>") +
                l14("<colorea>0</colorea>") + l14("<cadro>0</cadro>"));
  idaevolta();

  // Shown again in picture mode: the slots show the pictures, the text boxes stay empty.
  abrirgardado();
  EXPECT_TRUE(marca(t, "CheckBox1")->isChecked());
  EXPECT_FALSE(w<QLabel>(t, "Image31")->pixmap().isNull());
  // In picture mode the clue text box stays empty even though field 18 holds a path.
  EXPECT_TRUE(edit(t, "sopae1")->text().isEmpty());
  // SpeedButton140 removes the second picture and empties field 19.
  w<QAbstractButton>(t, "SpeedButton140")->click();
  EXPECT_EQ(campo(19), "");
  EXPECT_TRUE(w<QLabel>(t, "Image32")->pixmap().isNull());

  // Back to text clues: the remaining picture goes as well.
  marca(t, "CheckBox1")->click();
  EXPECT_EQ(campo(18), "");
  EXPECT_TRUE(w<QLabel>(t, "Image31")->pixmap().isNull());
  // After switching back, row 2 takes a text clue again in field 19.
  edit(t, "sopae2")->setText("Miaña");
  commit();
  EXPECT_EQ(campo(26), "1");
  EXPECT_EQ(campo(18), "");
  EXPECT_EQ(campo(19), "Miaña");
}

TEST_F(EditorPreguntas, SpellingTextInCdataAndTextDrops) {
  const int t = 43;
  nova(t);
  // The memo holds <, & and "]]>" to test escaping and CDATA splitting.
  memo(t, "texto_ortograf")->setPlainText("Un <b> & ]]> outro");
  // The word goes to field 1 and the alternatives to field 19.
  edit(t, "palabra_ortograf")->setText("ba_o");
  edit(t, "otras_ortograf")->setText("r,rr");
  commit();
  EXPECT_EQ(paxina().camposw[1], "Un <b> & ]]> outro");
  EXPECT_EQ(campo(1), "ba_o");
  EXPECT_EQ(campo(19), "r,rr");
  const auto [local, publicado] = gardardous();
  const std::string linhas = l14("<tipo>43</tipo>") +
                             l14("<texto><![CDATA[Un <b> & ]]]]><![CDATA[> outro]]></texto>") +
                             l14("<completa post=\"r,rr\">ba_o</completa>");
  EXPECT_EQ(linhaspaxina(local), linhas);
  EXPECT_EQ(linhaspaxina(publicado), linhas);
  const Libro lido = idaevolta();
  EXPECT_EQ(lido.paxina(1).camposw[1], "Un <b> & ]]> outro");
  EXPECT_EQ(lido.paxina(1).campos[1], "ba_o");
  abrirgardado();
  EXPECT_EQ(memo(t, "texto_ortograf")->toPlainText(), "Un <b> & ]]> outro");
  EXPECT_EQ(edit(t, "otras_ortograf")->text(), "r,rr");

  // A text file dropped from the text list replaces the memo; from another list it is refused.
  QPlainTextEdit *m = memo(t, "texto_ortograf");
  const QString utf8 = ficheiro("texto.txt", "Primeira liña\r\nSegunda ñ\r\n");
  // A text file from list 1 is refused and the memo keeps its text.
  EXPECT_FALSE(soltar(m->viewport(), 1, utf8));
  EXPECT_EQ(m->toPlainText(), "Un <b> & ]]> outro");
  EXPECT_TRUE(soltar(m->viewport(), 4, utf8));
  // From list 4 the file replaces the memo; CRLF line ends become LF and the final line break is
  // dropped.
  EXPECT_EQ(m->toPlainText(), "Primeira liña\nSegunda ñ");
  // A text that is not UTF-8 is read as ISO-8859-1; a file that cannot be read leaves it empty.
  EXPECT_TRUE(soltar(m->viewport(), 4,
                     ficheiro("latin.txt", QByteArray("Espa\xf1"
                                                      "a"))));
  EXPECT_EQ(m->toPlainText(), QString::fromUtf8("España"));
  // A missing file is still accepted, but the memo is left empty.
  EXPECT_TRUE(soltar(m->viewport(), 4, dir.filePath("non-existe.txt")));
  EXPECT_TRUE(m->toPlainText().isEmpty());
}

TEST_F(EditorPreguntas, Dictation) {
  const int t = 45;
  nova(t);
  // The sound name has a space, so the published form shows the underscore rule.
  const QString son = ficheiro("Ditado 1.mp3", "x");
  QLineEdit *nome = edit(t, "son_dictado");
  auto *play = w<QAbstractButton>(t, "playson_dictado");
  // Play stays disabled while there is no sound.
  EXPECT_FALSE(play->isEnabled());
  EXPECT_FALSE(soltar(nome, 1, son));  // only from the sound list
  EXPECT_EQ(campo(9), "");
  // From list 2, the sound list, the drop stores the full path in field 9 and shows the file name.
  EXPECT_TRUE(soltar(nome, 2, son));
  EXPECT_EQ(campo(9), son.toStdString());
  EXPECT_EQ(nome->text(), "Ditado 1.mp3");
  EXPECT_TRUE(play->isEnabled());
  marca(t, "chktexto_dictado")->setChecked(true);
  // With an empty text only `forma` and `modo` are written: the sound is lost with it.
  commit();
  // chktexto_dictado stores "1" in field 8; chkerros_dictado unchecked stores "0" in field 26.
  EXPECT_EQ(campo(8), "1");
  EXPECT_EQ(campo(26), "0");
  auto [local, publicado] = gardardous();
  EXPECT_EQ(linhaspaxina(local),
            l14("<tipo>45</tipo>") + s12 + "<forma>1</forma>\n" + s12 + "<modo>0</modo>\n");
  EXPECT_EQ(linhaspaxina(publicado), linhaspaxina(local));
  Libro lido = idaevolta();
  // Reading back, the sound is gone because no texto line carried it.
  EXPECT_EQ(lido.paxina(1).campos[9], "");

  mostrar();
  // In the window the sound is still in field 9, so the editor shows it and play stays enabled.
  EXPECT_EQ(nome->text(), "Ditado 1.mp3");
  EXPECT_TRUE(play->isEnabled());
  memo(t, "texto_dictado")->setPlainText("O can & o gato.");
  marca(t, "chkerros_dictado")->setChecked(true);
  commit();
  std::tie(local, publicado) = gardardous();
  // Now modo is "1" from chkerros_dictado.
  const std::string forma = s12 + "<forma>1</forma>\n" + s12 + "<modo>1</modo>\n";
  EXPECT_EQ(linhaspaxina(local),
            l14("<tipo>45</tipo>") + forma +
                l14("<texto son=\"" + son.toStdString() + "\"><![CDATA[O can & o gato.]]></texto>"));
  EXPECT_EQ(linhaspaxina(publicado),
            l14("<tipo>45</tipo>") + forma +
                l14("<texto son=\"Ditado_1.mp3\"><![CDATA[O can & o gato.]]></texto>"));
  lido = idaevolta();
  EXPECT_EQ(lido.paxina(1).campos[9], son.toStdString());
  EXPECT_EQ(lido.paxina(1).camposw[1], "O can & o gato.");
  abrirgardado();
  EXPECT_EQ(memo(t, "texto_dictado")->toPlainText(), "O can & o gato.");
  EXPECT_TRUE(marca(t, "chkerros_dictado")->isChecked());
  EXPECT_EQ(edit(t, "son_dictado")->text(), "Ditado 1.mp3");

  // The text memo takes text files; the remove button empties the sound.
  EXPECT_TRUE(soltar(memo(t, "texto_dictado")->viewport(), 4, ficheiro("d.txt", "Novo ditado\n")));
  // The dropped text replaces the memo without its final line break.
  EXPECT_EQ(memo(t, "texto_dictado")->toPlainText(), "Novo ditado");
  // noson_dictado empties field 9 and the name box and disables play.
  w<QAbstractButton>(t, "noson_dictado")->click();
  EXPECT_EQ(campo(9), "");
  EXPECT_TRUE(edit(t, "son_dictado")->text().isEmpty());
  EXPECT_FALSE(w<QAbstractButton>(t, "playson_dictado")->isEnabled());
}

}  // namespace

namespace {

TEST_F(EditorPreguntas, PageChangesRefillTheSameEditor) {
  // Two word search pages: the first with picture clues and a grid colour, the second plain.
  nova(4);
  // The first page is switched to picture clues before its picture is dropped.
  marca(4, "CheckBox1")->click();
  const QString can = ficheiro("can.png");
  EXPECT_TRUE(soltar(w(4, "Image31"), 1, can));
  edit(4, "sopa1")->setText("CAN");
  gui::escollercorsopa() = [](const QColor &) -> std::optional<QColor> { return QColor(Qt::yellow); };
  QWidget *fondo = w(4, "fondosopa");
  QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(3, 3), fondo->mapToGlobal(QPointF(3, 3)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(fondo, &clic);
  // Adding the second page stores the first: its colour in field 28 and its picture mode in field
  // 26.
  nova(4);
  // Pages are numbered from 1, so the new page is 2.
  ASSERT_EQ(form->libro.paxinaactual, 2);
  EXPECT_EQ(form->libro.paxina(1).campos[28], "FFFF00");
  EXPECT_EQ(form->libro.paxina(1).campos[26], "2");
  // The second page shows nothing of the first.
  EXPECT_FALSE(marca(4, "CheckBox1")->isChecked());
  EXPECT_TRUE(w(4, "pistastexto")->isVisibleTo(form->pestana(10)));
  EXPECT_TRUE(w<QLabel>(4, "Image31")->pixmap().isNull());
  EXPECT_TRUE(edit(4, "sopa1")->text().isEmpty());
  EXPECT_TRUE(gui::corde(fondo).isEmpty());
  // Without a colour, fondosopa also stops filling its background.
  EXPECT_FALSE(fondo->autoFillBackground());
  edit(4, "sopa1")->setText("GATO");
  // Going back stores page 2 (its word in field 1, an empty clue in field 18) and refills the
  // editor from page 1.
  form->anterior();
  ASSERT_EQ(form->libro.paxinaactual, 1);
  EXPECT_EQ(form->libro.paxina(2).campos[1], "GATO");
  EXPECT_EQ(form->libro.paxina(2).campos[18], "");
  EXPECT_TRUE(marca(4, "CheckBox1")->isChecked());
  EXPECT_FALSE(w<QLabel>(4, "Image31")->pixmap().isNull());
  EXPECT_EQ(edit(4, "sopa1")->text(), "CAN");
  EXPECT_EQ(gui::corde(fondo), "FFFF00");
}

}  // namespace

namespace {

TEST_F(EditorPreguntas, SpellingTextWithoutWordReadsBackWithoutWord) {
  // The text is read into wide field 1; it must not turn into the word of field 1.
  nova(43);
  memo(43, "texto_ortograf")->setPlainText("Só texto");
  commit();
  const auto [local, publicado] = gardardous();
  EXPECT_EQ(linhaspaxina(local), l14("<tipo>43</tipo>") + l14("<texto><![CDATA[Só texto]]></texto>"));
  const Libro lido = idaevolta();
  EXPECT_EQ(lido.paxina(1).camposw[1], "Só texto");
  // With no completa line, narrow field 1 has to stay empty after reading back.
  EXPECT_EQ(lido.paxina(1).campos[1], "");
}

}  // namespace
