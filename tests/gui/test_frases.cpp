// The editors of the sentence, gap filling and ordering pages (types 8, 18, 34, 48, 50) in the
// real main window: pages shown and committed, their slots and mode buttons, and their lines
// in the book file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/escritor.h"
#include "core/familias/controis.h"
#include "editores/editor.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;

namespace {

// Fixture for the sentence editors: FormFamilia's window, with the pictures from imaxe() filled
// green instead of the default blue.
class EditorFrases : public FormFamilia {
 protected:
  void SetUp() override {
    FormFamilia::SetUp();
    corimaxe = QColor(0, 128, 0);
  }
};

// For each of the five types, every name in its control rows must exist in its tab, and radio rows
// must use real radio buttons.
TEST_F(EditorFrases, EveryTabHasTheControlsOfItsRows) {
  for (int tipo : {8, 18, 34, 48, 50}) {
    SCOPED_TRACE(tipo);
    novapaxina(tipo);
    EXPECT_EQ(form->tipoactual, tipo);
    EXPECT_FALSE(form->titular->text().isEmpty());
    // Type t's editor is tab t + 6, as FormFamilia::nova() also expects.
    QWidget *tab = form->pestana(tipo + 6);
    const ControisTipo *filas = controistipo(familias::controisfrases(), tipo);
    ASSERT_NE(filas, nullptr);
    for (const ControlCampo &f : filas->controis) {
      // Unlike esperarcontrois, the row buttons are always looked up; null names are skipped.
      for (const char *nome : {f.control, f.nome, f.boton, f.quitar})
        if (nome) {
          EXPECT_NE(tab->findChild<QWidget *>(nome), nullptr) << nome;
        }
      if (f.kind == Kind::Radio) {
        EXPECT_NE(tab->findChild<QRadioButton *>(f.control), nullptr) << f.control;
      }
    }
  }
}

TEST_F(EditorFrases, CaptionsFollowTheInterfaceLanguage) {
  // Each case pairs a control with the number of the interface text its caption must show.
  const struct {
    int tipo;
    const char *control;
    int texto;
  } casos[] = {
      {8, "Label17", 100},    {8, "grfrase2", 85},     {18, "modorel1", 105},
      {18, "modorel2", 106},  {18, "modorel3", 107},   {34, "chordea2", 158},
      {34, "modoordea", 155}, {34, "labelordea", 107}, {48, "chfrases2", 158},
  };
  for (int idioma : {0, 5}) {
    form->aplicaidioma(idioma);
    for (const auto &c : casos) {
      novapaxina(c.tipo);
      QWidget *x = w(c.control);
      ASSERT_NE(x, nullptr);
      // Group boxes have no text property, only a title, so the caption falls back to title.
      const QString t =
          x->property("text").isValid() ? x->property("text").toString() : x->property("title").toString();
      EXPECT_EQ(t, form->texto(c.texto)) << c.control << " " << idioma;
    }
  }
  // The sound boxes of the sentences are labelled "Sonido".
  novapaxina(8);
  bool visto = false;
  // The label is found through its buddy, the third sentence's sound box, not by its own name.
  for (QLabel *l : form->pestana(8 + 6)->findChildren<QLabel *>())
    if (l->buddy() == w("txtfrson3")) {
      visto = true;
      EXPECT_EQ(l->text(), form->texto(30));
    }
  EXPECT_TRUE(visto);
}

// ---- type 8, sentences ----

TEST_F(EditorFrases, SentencesShownCommittedAndWritten) {
  const std::string son1 = ruta("can.mp3"), son3 = ruta("gato.mp3");
  Paxina &p = paxinagardada(8);
  // Sentences 1–3 are in fields 1–3, their texts in 4–6 and their sounds in 7–9: field 1 shows in
  // Edit5, field 4 in Edit1, field 7 in txtfrson1.
  p.campos[1] = "O can";
  p.campos[4] = "can";
  p.campos[7] = son1;
  p.campos[3] = "O gato";
  p.campos[6] = "gato";
  reabrir();
  EXPECT_EQ(texto("Edit5"), "O can");
  EXPECT_EQ(texto("Edit6"), "");
  EXPECT_EQ(texto("Edit9"), "O gato");
  EXPECT_EQ(texto("Edit1"), "can");
  EXPECT_EQ(texto("Edit8"), "gato");
  // The box shows only the file name; the field keeps the full path.
  EXPECT_EQ(texto("txtfrson1"), "can.mp3");
  // plson2 plays sentence 1, which has a sound; plson4 stays off until sentence 3 gets one.
  EXPECT_TRUE(w<QAbstractButton>("plson2")->isEnabled());
  EXPECT_FALSE(w<QAbstractButton>("plson4")->isEnabled());
  w<QAbstractButton>("plson2")->click();
  // The click passes the full path of sentence 1's sound, not the name shown.
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0].toStdString(), son1);

  // A sound for the third sentence; a picture is refused.
  EXPECT_FALSE(soltar(w("txtfrson3"), kImaxe, imaxe("foto.png")));
  ASSERT_TRUE(soltar(w("txtfrson3"), kSon, son3));
  EXPECT_EQ(campo(9), son3);
  EXPECT_EQ(texto("txtfrson3"), "gato.mp3");
  EXPECT_TRUE(w<QAbstractButton>("plson4")->isEnabled());
  // SpeedButton25 clears sentence 1's sound, and its play button turns off again.
  w<QAbstractButton>("SpeedButton25")->click();
  EXPECT_EQ(campo(7), "");
  EXPECT_EQ(texto("txtfrson1"), "");
  EXPECT_FALSE(w<QAbstractButton>("plson2")->isEnabled());

  // The & and the angle brackets check that the element text is escaped when written.
  w<QLineEdit>("Edit6")->setText("Dous & <tres>");
  w<QLineEdit>("Edit3")->setText("dous");
  w<QLineEdit>("Edit1")->setText("");
  commit();
  EXPECT_EQ(campo(2), "Dous & <tres>");
  EXPECT_EQ(campo(5), "dous");
  EXPECT_EQ(campo(4), "");
  // Each sentence becomes one frase line, with its text and sound as attributes; sentence 1 lost
  // its sound, so it is written with son="".
  EXPECT_EQ(linhas(), l14("<tipo>8</tipo>") + l14("<frase texto=\"\" son=\"\">O can</frase>") +
                          l14("<frase texto=\"dous\" son=\"\">Dous &amp; &lt;tres&gt;</frase>") +
                          l14("<frase texto=\"gato\" son=\"" + son3 + "\">O gato</frase>"));
}

// ---- type 18, gap filling ----

TEST_F(EditorFrases, GapFillingShownCommittedAndWritten) {
  // Gap k has its word in field k, the text before it in field 6 + k and the text after it in
  // field 18 + k; field 26 holds the mode, and "2" checks modorel2.
  Paxina &p = paxinagardada(18);
  p.campos[1] = "casa";
  p.campos[7] = "A miña";
  p.campos[19] = "é grande";
  p.campos[6] = "fin";
  p.campos[24] = ".";
  p.campos[26] = "2";
  reabrir();
  EXPECT_EQ(texto("completa1"), "casa");
  EXPECT_EQ(texto("completan1"), "A miña");
  EXPECT_EQ(texto("completap1"), "é grande");
  EXPECT_EQ(texto("completa6"), "fin");
  EXPECT_EQ(texto("completap6"), ".");
  EXPECT_FALSE(marcado("modorel1"));
  EXPECT_TRUE(marcado("modorel2"));
  EXPECT_FALSE(marcado("modorel3"));

  w<QLineEdit>("completa3")->setText("río");
  w<QLineEdit>("completan3")->setText("O");
  w<QLineEdit>("completa6")->setText("");
  // The mode buttons exclude one another: checking modorel3 clears modorel2.
  w<QAbstractButton>("modorel3")->click();
  EXPECT_FALSE(marcado("modorel2"));
  commit();
  EXPECT_EQ(campo(26), "3");
  EXPECT_EQ(campo(3), "río");
  EXPECT_EQ(campo(9), "O");
  EXPECT_EQ(campo(6), "");
  EXPECT_EQ(campo(24), ".");  // kept, though its word is gone
  // Only gaps with a word are written, so gap 6 is left out though its "." remains; the mode line
  // comes before the gaps.
  EXPECT_EQ(linhas(), l14("<tipo>18</tipo>") + l14("<modo>3</modo>") +
                          l14("<completa ant=\"A miña\" post=\"é grande\">casa</completa>") +
                          l14("<completa ant=\"O\" post=\"\">río</completa>"));
}

TEST_F(EditorFrases, GapFillingWithoutAModeKeepsTheField) {
  // A value no button stands for selects none, and the commit leaves it as it was.
  for (const char *modo : {"", "7"}) {
    SCOPED_TRACE(modo);
    Paxina &p = paxinagardada(18);
    p.campos[26] = modo;
    reabrir();
    for (const char *b : {"modorel1", "modorel2", "modorel3"}) EXPECT_FALSE(marcado(b)) << b;
    commit();
    EXPECT_EQ(campo(26), modo);
    // The unmatched value is written as it stands, even when empty.
    EXPECT_EQ(linhas(), l14("<tipo>18</tipo>") + l14(std::string("<modo>") + modo + "</modo>"));
  }
}

TEST_F(EditorFrases, PageChangesShowEachPagesMode) {
  Paxina &a = paxinagardada(18);
  a.campos[26] = "1";
  a.campos[1] = "un";
  Paxina &b = paxinagardada(18);
  // The second page has no mode, so showing it must clear the button left checked by page 1.
  b.campos[26] = "";
  b.campos[1] = "dous";
  irapaxina(1);
  EXPECT_TRUE(marcado("modorel1"));
  EXPECT_EQ(texto("completa1"), "un");
  irapaxina(2);
  EXPECT_FALSE(marcado("modorel1"));
  EXPECT_EQ(texto("completa1"), "dous");
  irapaxina(1);
  // Moving between pages does not carry one page's mode over to the other.
  EXPECT_EQ(paxina(1).campos[26], "1");
  EXPECT_EQ(paxina(2).campos[26], "");
}

// ---- type 34, ordering ----

TEST_F(EditorFrases, OrderingShownCommittedAndWritten) {
  const std::string foto = imaxe("números.png");
  Paxina &p = paxinagardada(34);
  // A new ordering page starts with field 8 set to "0" and field 26 empty.
  EXPECT_EQ(p.campos[8], "0");  // "Libre" unchecked
  EXPECT_EQ(p.campos[26], "");  // no way of answering chosen yet
  p.campos[1] = "un dous tres";
  // Field 8 "1" checks modoordea, and field 26 "1" checks chordea1.
  p.campos[8] = "1";
  p.campos[26] = "1";
  p.campos[14] = foto;
  reabrir();
  EXPECT_EQ(texto("txpalabra"), "un dous tres");
  EXPECT_TRUE(marcado("modoordea"));
  EXPECT_FALSE(marcado("chordea0"));
  EXPECT_TRUE(marcado("chordea1"));
  EXPECT_FALSE(marcado("chordea2"));
  EXPECT_EQ(texto("LabeledEdit8"), "números.png");
  EXPECT_FALSE(w<QLabel>("Image61")->pixmap().isNull());

  // SpeedButton198 clears the picture; dropping it on Image61 puts it back.
  w<QAbstractButton>("SpeedButton198")->click();
  EXPECT_EQ(campo(14), "");
  EXPECT_EQ(texto("LabeledEdit8"), "");
  ASSERT_TRUE(soltar(w("Image61"), kImaxe, foto));
  EXPECT_EQ(campo(14), foto);
  w<QAbstractButton>("chordea2")->click();
  // Clicking the checked modoordea clears it, so field 8 becomes "0" at commit.
  w<QAbstractButton>("modoordea")->click();
  w<QLineEdit>("txpalabra")->setText("a & b");
  commit();
  EXPECT_EQ(campo(26), "2");
  EXPECT_EQ(campo(8), "0");
  EXPECT_EQ(campo(1), "a & b");
  // The lines are written in this order: picture, forma from field 8, mode, then the escaped text.
  EXPECT_EQ(linhas(), l14("<tipo>34</tipo>") + l14("<imaxe>" + foto + "</imaxe>") + l14("<forma>0</forma>") +
                          l14("<modo>2</modo>") + l14("<completa>a &amp; b</completa>"));
  reabrir();
  w<QAbstractButton>("chordea0")->click();
  commit();
  EXPECT_EQ(campo(26), "0");
}

// ---- type 48, sentences with images ----

TEST_F(EditorFrases, SentencesWithImagesShownCommittedAndSlots) {
  // Row k keeps its text in field k, its picture in field 18 + k and its sound in field 6 + k; row
  // 5 uses 5, 23 and 11.
  const std::string lua = imaxe("lúa.png"), sol = imaxe("sol.png");
  const std::string sonlua = ruta("lúa.mp3"), sonsol = ruta("sol.mp3");
  Paxina &p = paxinagardada(48);
  EXPECT_EQ(p.campos[26], "0");
  p.campos[1] = "A lúa";
  p.campos[19] = lua;
  p.campos[7] = sonlua;
  p.campos[26] = "1";
  reabrir();
  EXPECT_EQ(texto("frases2tx1"), "A lúa");
  EXPECT_EQ(texto("frases2imxtx1"), "lúa.png");
  EXPECT_FALSE(w<QLabel>("frases2imx1")->pixmap().isNull());
  EXPECT_EQ(texto("frases2sontx1"), "lúa.mp3");
  EXPECT_TRUE(w<QAbstractButton>("frases2sonbt1")->isEnabled());
  EXPECT_TRUE(marcado("chfrases2"));
  w<QAbstractButton>("frases2sonbt1")->click();
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0].toStdString(), sonlua);

  // Row 5 takes a picture and a sound, each on its own slot.
  EXPECT_FALSE(soltar(w("frases2imx5"), kSon, sonsol));
  ASSERT_TRUE(soltar(w("frases2imx5"), kImaxe, sol));
  EXPECT_EQ(campo(23), sol);
  EXPECT_EQ(texto("frases2imxtx5"), "sol.png");
  ASSERT_TRUE(soltar(w("frases2sontx5"), kSon, sonsol));
  EXPECT_EQ(campo(11), sonsol);
  // Row 1 loses its picture and its sound.
  w<QAbstractButton>("frases2noimxbt1")->click();
  w<QAbstractButton>("frases2nosonbt1")->click();
  EXPECT_EQ(campo(19), "");
  EXPECT_EQ(campo(7), "");
  EXPECT_EQ(texto("frases2imxtx1"), "");
  EXPECT_FALSE(w<QAbstractButton>("frases2sonbt1")->isEnabled());

  w<QLineEdit>("frases2tx5")->setText("O sol");
  commit();
  EXPECT_EQ(campo(5), "O sol");
  EXPECT_EQ(campo(26), "1");
  // Only rows with text are written, with two spaces between their attributes; mode 1 comes last.
  EXPECT_EQ(linhas(), l14("<tipo>48</tipo>") + l14("<frase imaxe=\"\"  son=\"\">A lúa</frase>") +
                          l14("<frase imaxe=\"" + sol + "\"  son=\"" + sonsol + "\">O sol</frase>") +
                          l14("<modo>1</modo>"));
  reabrir();
  w<QAbstractButton>("chfrases2")->click();
  commit();
  EXPECT_EQ(campo(26), "0");
  // With the box cleared, the field is "0" and no modo line is written at all, unlike type 18,
  // which writes even an empty mode.
  EXPECT_EQ(linhas().find("<modo>"), std::string::npos);
}

// ---- type 50, letters ----

TEST_F(EditorFrases, LettersShownCommittedAndSlots) {
  // Piece k keeps its text in field k, its picture in field 3 + k and its sound in field 9 + k.
  const std::string pan = imaxe("pan.png"), mel = imaxe("mel.png");
  const std::string sonpan = ruta("pan.mp3");
  Paxina &p = paxinagardada(50);
  p.campos[1] = "pan";
  p.campos[4] = pan;
  p.campos[10] = sonpan;
  reabrir();
  EXPECT_EQ(texto("letrastx1"), "pan");
  EXPECT_EQ(texto("letrasimxtx1"), "pan.png");
  EXPECT_FALSE(w<QLabel>("letrasuimx1")->pixmap().isNull());
  EXPECT_TRUE(w<QLabel>("letrasuimx2")->pixmap().isNull());
  EXPECT_EQ(texto("letrasusontx1"), "pan.mp3");
  w<QAbstractButton>("letrasusonar1")->click();
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0].toStdString(), sonpan);

  ASSERT_TRUE(soltar(w("letrasuimx3"), kImaxe, mel));
  EXPECT_EQ(campo(6), mel);
  // The same sound may be used by two pieces.
  ASSERT_TRUE(soltar(w("letrasusontx3"), kSon, sonpan));
  EXPECT_EQ(campo(12), sonpan);
  w<QAbstractButton>("letrasimxbt1")->click();
  // letrasimxbt1 clears piece 1's picture and letrasusonbt3 clears piece 3's sound.
  w<QAbstractButton>("letrasusonbt3")->click();
  EXPECT_EQ(campo(4), "");
  EXPECT_EQ(campo(12), "");
  EXPECT_TRUE(w<QLabel>("letrasuimx1")->pixmap().isNull());

  w<QLineEdit>("letrastx3")->setText("mel");
  commit();
  EXPECT_EQ(campo(3), "mel");
  // Piece 1 keeps its sound but has lost its picture; piece 3 has its picture but has lost its
  // sound.
  EXPECT_EQ(linhas(), l14("<tipo>50</tipo>") + l14("<peza imaxe=\"\"  son=\"" + sonpan + "\">pan</peza>") +
                          l14("<peza imaxe=\"" + mel + "\"  son=\"\">mel</peza>"));
}

}  // namespace
