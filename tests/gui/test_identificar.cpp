// The editors of the identification and choice pages (types 11, 22, 24, 44) in the real main
// window: pages shown and committed, the handlers of their own controls and their lines in the
// book file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/escritor.h"
#include "core/familias/controis.h"
#include "core/tiporecurso.h"
#include "editores/editor.h"
#include "editores/informacion.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;
using tormid::gui::dialogosinformacion;

namespace {

// Fixture for the pages of types 11, 22, 24 and 44; its helpers find a control by the page type
// whose tab holds it plus its object name.
class EditorIdentificar : public FormFamilia {
 protected:
  // The base set-up runs first, so finxircor is called on the window it built; Informacion::SetUp
  // likewise calls finxircor only once form exists.
  void SetUp() override {
    FormFamilia::SetUp();
    finxircor();
  }
  // The helper goes through click(), so the button's clicked handler runs as it would for a user,
  // not just its checked state.
  void clicar(int t, const std::string &nome) { w<QAbstractButton>(t, nome)->click(); }
  // Reads the Window role of the widget's palette, which is where the choose page's colour panel
  // paints its card group boxes (see the type 24 tests).
  QColor fondo(int t, const char *nome) { return w(t, nome)->palette().color(QPalette::Window); }
};

TEST_F(EditorIdentificar, EveryTabHasTheControlsOfItsRowsAndItsTitle) {
  const struct {
    int tipo;
    int titulo;
    std::vector<const char *> outros;
  } casos[] = {
      {11, 16, {"GroupBox14", "GroupBox15", "GroupBox16", "GroupBox19", "GroupBox18", "boximaxeid"}},
      {22, 17, {"GroupBox20", "GroupBox21", "GroupBox22", "GroupBox25", "GroupBox24", "boxsonid"}},
      {24, 154, {"GroupBox60", "GroupBox61", "GroupBox62", "GroupBox63", "GroupBox64", "GroupBox65"}},
      {44, 198, {}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.tipo);
    novapaxina(c.tipo);
    EXPECT_EQ(form->titular->text(), form->texto(c.titulo));
    // The tab of a page type sits at index type + 6, so type 11 uses tab 17 and type 44 uses tab
    // 50.
    QWidget *tab = form->pestana(c.tipo + 6);
    // The expected controls are the rows that controisidentificar lists for this type plus the
    // case's extra names; type 44 has no extras.
    esperarcontrois(tab, controistipo(familias::controisidentificar(), c.tipo), c.outros);
  }
  // Captions from the interface texts.
  EXPECT_EQ(w<QGroupBox>(11, "boximaxeid")->title(), form->texto(127));
  EXPECT_EQ(w<QRadioButton>(11, "op1imaxeid")->text(), form->texto(158));
  EXPECT_EQ(w<QRadioButton>(11, "op2imaxeid")->text(), form->texto(107));
  EXPECT_EQ(w<QRadioButton>(22, "op3sonid")->text(), form->texto(26));
  // These two titles are fixed digits with a trailing blank, not strings taken from form->texto.
  EXPECT_EQ(w<QGroupBox>(11, "GroupBox19")->title(), "4 ");
  EXPECT_EQ(w<QGroupBox>(24, "GroupBox65")->title(), "6 ");
  // Only a prefix is checked, so the label may carry more after texto(44).
  EXPECT_TRUE(w<QLabel>(24, "bcescolle")->text().startsWith(form->texto(44)));
  bool rotulado = false;
  // Each label whose buddy is txtridimx3 overwrites rotulado, so the last such label decides; with
  // no such label it stays false and the test fails.
  for (QLabel *l : form->pestana(11 + 6)->findChildren<QLabel *>())
    if (l->buddy() == w(11, "txtridimx3")) rotulado = l->text() == form->texto(63);
  EXPECT_TRUE(rotulado);
}

// ---- type 11, identify images ----

TEST_F(EditorIdentificar, NewImagesPageWritesModeOneAfterItsFirstCommit) {
  // A new page checks mode one but leaves field 26 empty; only the commit writes "1" into it.
  novapaxina(11);
  EXPECT_TRUE(w<QRadioButton>(11, "op1imaxeid")->isChecked());
  EXPECT_FALSE(w<QRadioButton>(11, "op2imaxeid")->isChecked());
  EXPECT_EQ(campo(26), "");
  commit();
  EXPECT_EQ(campo(26), "1");
  // With every picture slot empty, the page writes just its type and mode lines.
  EXPECT_EQ(linhas(1), l14("<tipo>11</tipo>") + l14("<modo>1</modo>"));
}

TEST_F(EditorIdentificar, ImagesModeShownAndCommitted) {
  // Shown: "3" checks the second button, anything else the first.
  const struct {
    std::string campo;
    bool arrastrar;
  } casos[] = {{"3", true}, {"1", false}, {"", false}, {"7", false}, {"03", false}};
  // The match is on the exact string, so "03" and "7" fall to the first button, and every case but
  // "3" is stored back as "1".
  for (const auto &c : casos) {
    SCOPED_TRACE(c.campo);
    paxinagardada(11);
    campo(26) = c.campo;
    recargar();
    EXPECT_EQ(w<QRadioButton>(11, "op2imaxeid")->isChecked(), c.arrastrar);
    EXPECT_EQ(w<QRadioButton>(11, "op1imaxeid")->isChecked(), !c.arrastrar);
    commit();
    EXPECT_EQ(campo(26), c.arrastrar ? "3" : "1");
  }
  // The author's choice is what the commit stores.
  recargar();
  // The last case committed "1", so the reload shows the first button; switching to the second
  // then stores "3".
  EXPECT_TRUE(w<QRadioButton>(11, "op1imaxeid")->isChecked());
  w<QRadioButton>(11, "op2imaxeid")->setChecked(true);
  commit();
  EXPECT_EQ(campo(26), "3");
}

// Slot k keeps its picture in field k and its name in field k + 5. Field 2 is slot 2's picture,
// shown by Image5 and txtidimx2, and field 10 is slot 5's name.
TEST_F(EditorIdentificar, ImagesSlotsAndNames) {
  const std::string gato = imaxe("gato negro.png"), can = imaxe("can.png");
  Paxina &p = paxinagardada(11);
  p.campos[2] = gato;
  p.campos[7] = "gato";
  p.campos[10] = "nome cinco";
  recargar();
  EXPECT_FALSE(w<QLabel>(11, "Image5")->pixmap().isNull());
  // The box shows the file name only, not the full path that the field holds.
  EXPECT_EQ(texto(11, "txtidimx2"), "gato negro.png");
  EXPECT_EQ(texto(11, "txtridimx2"), "gato");
  EXPECT_EQ(texto(11, "txtridimx5"), "nome cinco");
  EXPECT_TRUE(w<QLabel>(11, "Image16")->pixmap().isNull());

  seleccionar(kImaxe, can);
  // Image8 is slot 5's picture, so the drop writes the selected resource into field 5 and its file
  // name into txtidimx5.
  ASSERT_TRUE(soltar(w(11, "Image8")));
  EXPECT_EQ(campo(5), can);
  EXPECT_EQ(texto(11, "txtidimx5"), "can.png");
  seleccionar(kSon, ruta("ladra.mp3"));
  EXPECT_FALSE(soltar(w(11, "Image16")));  // a sound is no picture
  // Image16 is slot 1's picture, and the refused sound leaves field 1 empty.
  EXPECT_EQ(campo(1), "");
  clicar(11, "SpeedButton14");  // remove picture 2
  EXPECT_EQ(campo(2), "");
  EXPECT_EQ(texto(11, "txtidimx2"), "");
  EXPECT_TRUE(w<QLabel>(11, "Image5")->pixmap().isNull());
  w<QLineEdit>(11, "txtridimx1")->setText("O \"can\"");
  w<QLineEdit>(11, "txtridimx5")->setText("can");
  // Only slot 5 has both a picture and a name at this commit. Slot 1 has a name but no picture,
  // and slot 2 lost its picture, so both are left out of the file while their names stay in fields
  // 6 and 7.
  commit();
  EXPECT_EQ(campo(6), "O \"can\"");
  EXPECT_EQ(campo(7), "gato");  // a name without its picture is kept, but not written
  EXPECT_EQ(campo(10), "can");
  EXPECT_EQ(linhas(1),
            l14("<tipo>11</tipo>") + l14("<modo>1</modo>") + l14("<cousa nome=\"can\">" + can + "</cousa>"));
}

// The remove buttons are not named in slot order; the array maps entry k - 1 to slot k. After k
// clicks, fields 1 to k are empty while fields k + 1 to 5 still hold the picture.
TEST_F(EditorIdentificar, ImagesRemoveButtonsEmptyTheirOwnSlot) {
  const std::string foto = imaxe("foto.png");
  const char *quitar[] = {"SpeedButton46", "SpeedButton14", "SpeedButton15", "SpeedButton47",
                          "SpeedButton17"};
  Paxina &p = paxinagardada(11);
  for (int k = 1; k <= 5; ++k) p.campos[static_cast<size_t>(k)] = foto;
  recargar();
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    clicar(11, quitar[k - 1]);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(campo(j), j <= k ? "" : foto) << j;
  }
}

// ---- type 22, identify sounds ----

TEST_F(EditorIdentificar, SoundsModeShownAndCommitted) {
  const struct {
    std::string campo;
    const char *boton;
    std::string gardado;
  } casos[] = {{"5", "op3sonid", "5"}, {"4", "op2sonid", "4"}, {"2", "op1sonid", "2"},
               {"", "op1sonid", "2"},  {"1", "op1sonid", "2"}, {"x", "op1sonid", "2"}};
  // Field 26 maps "5" to the third button and "4" to the second. Any other value, the empty one
  // included, shows the first button and is stored as "2".
  for (const auto &c : casos) {
    SCOPED_TRACE(c.campo);
    paxinagardada(22);
    campo(26) = c.campo;
    recargar();
    for (const char *b : {"op1sonid", "op2sonid", "op3sonid"})
      EXPECT_EQ(w<QRadioButton>(22, b)->isChecked(), std::string(b) == c.boton) << b;
    commit();
    EXPECT_EQ(campo(26), c.gardado);
  }
  recargar();
  w<QRadioButton>(22, "op3sonid")->setChecked(true);
  commit();
  EXPECT_EQ(campo(26), "5");
}

// Slot k holds its picture in field k, its name in field k + 5 and its sound in field k + 17, so
// fields 18 and 19 are the sounds of slots 1 and 2.
TEST_F(EditorIdentificar, SoundsSlotsShownPlayedAndRemoved) {
  const std::string vaca = imaxe("vaca.png");
  const std::string mu = ruta("vaca mu.mp3"), be = ruta("ovella.wav");
  Paxina &p = paxinagardada(22);
  p.campos[2] = vaca;
  p.campos[18] = mu;
  p.campos[19] = be;
  p.campos[7] = "vaca";
  recargar();
  EXPECT_EQ(texto(22, "txtidson1"), "vaca mu.mp3");
  EXPECT_EQ(texto(22, "txtidson2"), "ovella.wav");
  EXPECT_EQ(texto(22, "txtidsonimx2"), "vaca.png");
  EXPECT_EQ(texto(22, "txtidrson2"), "vaca");
  EXPECT_TRUE(w<QAbstractButton>(22, "SpeedButton65")->isEnabled());
  EXPECT_FALSE(w<QAbstractButton>(22, "SpeedButton67")->isEnabled());
  // SpeedButton49 plays slot 2. son records the path handed to the player, here the full path from
  // field 19.
  clicar(22, "SpeedButton49");
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0].toStdString(), be);

  // Removing the sound of slot 1 empties field 18 and leaves slot 2 alone.
  clicar(22, "SpeedButton64");
  EXPECT_EQ(campo(18), "");
  EXPECT_EQ(texto(22, "txtidson1"), "");
  EXPECT_EQ(campo(19), be);
  EXPECT_EQ(texto(22, "txtidson2"), "ovella.wav");

  // Drops: a sound on slot 5's name box, a picture on slot 4.
  const std::string pito = ruta("pito.ogg");
  seleccionar(kSon, pito);
  // txtidson5 is slot 5's sound box, so the sound dropped on it lands in field 22.
  ASSERT_TRUE(soltar(w(22, "txtidson5")));
  EXPECT_EQ(campo(22), pito);
  seleccionar(kImaxe, vaca);
  EXPECT_FALSE(soltar(w(22, "txtidson4")));  // a picture is no sound
  EXPECT_EQ(campo(21), "");
  // Image14 is slot 4's picture and takes the same image into field 4.
  ASSERT_TRUE(soltar(w(22, "Image14")));
  EXPECT_EQ(campo(4), vaca);
  clicar(22, "SpeedButton66");  // picture 1 was empty already
  EXPECT_EQ(campo(2), vaca);

  // Field 26 was never set, so the mode goes out as "2"; slot 4, with a picture only, is still
  // written with an empty name and sound.
  commit();
  // Item 1 has a sound no longer, item 5 a sound but no picture: only items 2 and 4.
  EXPECT_EQ(linhas(1), l14("<tipo>22</tipo>") + l14("<modo>2</modo>") +
                           l14("<cousa nome=\"vaca\" son=\"" + be + "\">" + vaca + "</cousa>") +
                           l14("<cousa nome=\"\" son=\"\">" + vaca + "</cousa>"));
}

// Picture k is seeded in field k and sound k in field k + 17. After both removals for slot k, the
// next slot's fields, k + 1 and k + 18, are checked to be untouched.
TEST_F(EditorIdentificar, SoundsRemoveButtonsOfEverySlot) {
  const char *imaxes[] = {"SpeedButton66", "SpeedButton50", "SpeedButton68", "SpeedButton77",
                          "SpeedButton74"};
  const char *sons[] = {"SpeedButton64", "SpeedButton48", "SpeedButton51", "SpeedButton75", "SpeedButton72"};
  Paxina &p = paxinagardada(22);
  for (int k = 1; k <= 5; ++k) {
    p.campos[static_cast<size_t>(k)] = "/i/" + std::to_string(k) + ".png";
    p.campos[static_cast<size_t>(k + 17)] = "/s/" + std::to_string(k) + ".mp3";
  }
  recargar();
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    clicar(22, sons[k - 1]);
    EXPECT_EQ(campo(k + 17), "");
    EXPECT_EQ(campo(k), "/i/" + std::to_string(k) + ".png");
    clicar(22, imaxes[k - 1]);
    EXPECT_EQ(campo(k), "");
    if (k < 5) {
      EXPECT_EQ(campo(k + 18), "/s/" + std::to_string(k + 1) + ".mp3");
      EXPECT_EQ(campo(k + 1), "/i/" + std::to_string(k + 1) + ".png");
    }
  }
}

// ---- type 24, choose ----

TEST_F(EditorIdentificar, ChooseShownCommittedAndWritten) {
  const std::string maza = imaxe("maza.png");
  Paxina &p = paxinagardada(24);
  // A freshly stored choose page has "0" in check fields 1 to 6.
  EXPECT_EQ(p.campos[18], "FFFFFF");  // the panel's first colour fills an empty field
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(p.campos[static_cast<size_t>(k)], "0") << k;
  p.campos[1] = "1";
  p.campos[3] = "si";  // only "1" checks
  // Card k keeps its check in field k, its text in field k + 6 and its picture in field k + 18, so
  // field 7 is card 1's text and field 19 is its picture.
  p.campos[7] = "Mazá";
  p.campos[19] = maza;
  p.campos[18] = "00FF00";
  recargar();
  EXPECT_TRUE(w<QCheckBox>(24, "chescolle1")->isChecked());
  EXPECT_FALSE(w<QCheckBox>(24, "chescolle3")->isChecked());
  EXPECT_EQ(texto(24, "txtescolle1"), "Mazá");
  EXPECT_EQ(texto(24, "imescolle1"), "maza.png");
  EXPECT_FALSE(w<QLabel>(24, "Image2")->pixmap().isNull());
  EXPECT_EQ(gui::corde(w(24, "bcescolle")), "00FF00");
  // The panel colour reaches the card group boxes as their Window background; the first and the
  // last card are checked.
  for (const char *g : {"GroupBox60", "GroupBox65"}) EXPECT_EQ(fondo(24, g), QColor(0, 255, 0)) << g;

  w<QCheckBox>(24, "chescolle6")->setChecked(true);
  w<QLineEdit>(24, "txtescolle6")->setText("Pera");
  commit();
  // The commit writes "0" over "si" for the unchecked card 3 and "1" for card 6.
  EXPECT_EQ(campo(3), "0");
  EXPECT_EQ(campo(6), "1");
  EXPECT_EQ(campo(12), "Pera");
  EXPECT_EQ(campo(18), "00FF00");
  const std::string baleira = l14("<etiqueta imaxe=\"\" texto=\"\">0</etiqueta>");
  // All six cards are written in order, empty ones included, each with its check as content,
  // followed by the background colour.
  EXPECT_EQ(linhas(1),
            l14("<tipo>24</tipo>") + l14("<etiqueta imaxe=\"" + maza + "\" texto=\"Mazá\">1</etiqueta>") +
                baleira + baleira + baleira + baleira +
                l14("<etiqueta imaxe=\"\" texto=\"Pera\">1</etiqueta>") + l14("<cfondo>00FF00</cfondo>"));

  // Picture slots: a drop on card 4, the remove button of card 1.
  recargar();
  seleccionar(kImaxe, maza);
  ASSERT_TRUE(soltar(w(24, "Image21")));
  EXPECT_EQ(campo(22), maza);
  EXPECT_EQ(texto(24, "imescolle4"), "maza.png");
  // Image21 is card 4's picture (field 22); SpeedButton106 removes card 1's picture from field 19
  // and nothing else.
  clicar(24, "SpeedButton106");
  EXPECT_EQ(campo(19), "");
  EXPECT_EQ(campo(22), maza);
}

// proximacor is the answer the test's colour dialog gives, and coresiniciais records each colour
// the dialog opened on; an invalid QColor acts as a cancel.
TEST_F(EditorIdentificar, ChooseColourPanelKeepsItsColourBetweenPages) {
  novapaxina(24);
  proximacor = QColor(0x12, 0x34, 0x56);
  clic(w(24, "bcescolle"));
  ASSERT_EQ(coresiniciais.size(), 1u);
  // The first dialog opens on white, the panel's colour on a new page.
  EXPECT_EQ(coresiniciais[0], QColor(Qt::white));
  EXPECT_EQ(gui::corde(w(24, "bcescolle")), "123456");
  for (const char *g : {"GroupBox60", "GroupBox63"}) EXPECT_EQ(fondo(24, g), QColor(0x12, 0x34, 0x56)) << g;
  // The field follows at commit only.
  EXPECT_EQ(campo(18), "FFFFFF");
  commit();
  EXPECT_EQ(campo(18), "123456");

  // Cancelling the dialog changes nothing.
  recargar();
  proximacor = QColor();
  clic(w(24, "bcescolle"));
  // The cancelled dialog still opened on the colour chosen before, and the panel keeps that
  // colour.
  EXPECT_EQ(coresiniciais.size(), 2u);
  EXPECT_EQ(coresiniciais[1], QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(gui::corde(w(24, "bcescolle")), "123456");

  // A second choose page shown for the first time takes the panel's colour.
  novapaxina(24);
  // The second page was never shown before, so its field 18 takes the panel's 123456 instead of
  // white.
  EXPECT_EQ(form->libro.paxinaactual, 2);
  EXPECT_EQ(campo(18), "123456");
  commit();
  EXPECT_EQ(campo(18), "123456");
}

TEST_F(EditorIdentificar, ChooseUnreadableColourKeepsThePanelColour) {
  Paxina &p = paxinagardada(24);
  p.campos[18] = "0000ff";
  recargar();
  // Lower-case hex is read, and the panel gives it back in upper case, so the commit stores
  // 0000FF.
  EXPECT_EQ(gui::corde(w(24, "bcescolle")), "0000FF");
  commit();
  EXPECT_EQ(campo(18), "0000FF");
  campo(18) = "verde";
  recargar();
  // The unreadable "verde" leaves the panel on its last colour, and the commit replaces the field
  // with that colour.
  EXPECT_EQ(gui::corde(w(24, "bcescolle")), "0000FF");
  commit();
  EXPECT_EQ(campo(18), "0000FF");
}

// ---- type 44, identify images 2 ----

TEST_F(EditorIdentificar, Images2ShownCommittedWithLineBreaks) {
  const std::string rio = imaxe("rio mino.png");
  const std::string auga = ruta("auga.mp3");
  // Slot k keeps its picture in field k, its text in field k + 5 and its sound in field k + 17, so
  // field 20 is slot 3's sound.
  Paxina &p = paxinagardada(44);
  p.campos[1] = rio;
  p.campos[6] = "O Miño\nnace en Lugo";
  p.campos[18] = auga;
  p.campos[20] = ruta("vento.mp3");
  recargar();
  EXPECT_EQ(w<QPlainTextEdit>(44, "texto1_arrastra2")->toPlainText(), "O Miño\nnace en Lugo");
  EXPECT_EQ(texto(44, "tximx1_arrastra2"), "rio mino.png");
  EXPECT_EQ(texto(44, "txarr2son1"), "auga.mp3");
  EXPECT_EQ(texto(44, "txarr2son3"), "vento.mp3");
  // iden2sonar1 plays slot 1's sound; iden2sonbt3 then empties slot 3's sound and leaves slot 1
  // alone.
  clicar(44, "iden2sonar1");
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0].toStdString(), auga);
  clicar(44, "iden2sonbt3");
  EXPECT_EQ(campo(20), "");
  EXPECT_EQ(campo(18), auga);

  w<QPlainTextEdit>(44, "texto2_arrastra2")->setPlainText("dúas\nliñas");
  seleccionar(kImaxe, rio);
  ASSERT_TRUE(soltar(w(44, "tximx2_arrastra2")));
  EXPECT_EQ(campo(2), rio);
  commit();
  EXPECT_EQ(campo(7), "dúas\nliñas");
  // Line breaks go into the name attribute as they are. Slot 2 is written with an empty sound, and
  // slot 3, which has no picture, is left out.
  EXPECT_EQ(linhas(1),
            l14("<tipo>44</tipo>") +
                l14("<cousa nome=\"O Miño\nnace en Lugo\" son=\"" + auga + "\">" + rio + "</cousa>") +
                l14("<cousa nome=\"dúas\nliñas\" son=\"\">" + rio + "</cousa>"));
  recargar();
  // noimx1 empties slot 1's picture and nothing else.
  clicar(44, "noimx1");
  EXPECT_EQ(campo(1), "");
  EXPECT_EQ(campo(2), rio);
}

}  // namespace
