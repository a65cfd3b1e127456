// The editors of the puzzle and pairs pages (types 3, 17, 39) in the real main window: pages
// shown and committed, the handlers of their own controls and their lines in the book file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/escritor.h"
#include "core/familias/controis.h"
#include "core/lector.h"
#include "editores/editor.h"
#include "editores/informacion.h"
#include "editores/puzles.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;
using tormid::gui::dialogosinformacion;

namespace {

// Fixture for the puzzle and pairs editors, built on FormFamilia. Its helpers take a page type t
// and use the tab at index t + 6, so type 3 is tab 9, type 17 is tab 23 and type 39 is tab 45.
class EditorPuzles : public FormFamilia {
 protected:
  // The base set-up runs first, so finxircor acts on a form that already exists.
  void SetUp() override {
    FormFamilia::SetUp();
    finxircor();
  }
  // isVisibleTo asks whether the control would show if its tab were shown. Panel switches can
  // therefore be checked even when the tab itself is not the current one.
  bool visible(int t, const char *nome) { return w(t, nome)->isVisibleTo(form->pestana(t + 6)); }
};

// Exact colour match: an anti-aliased or tinted pixel does not count as black.
bool negro(const QImage &im, int x, int y) { return im.pixelColor(x, y) == QColor(Qt::black); }

// Each case gives a type, its expected title and the control names that come on top of the
// controispuzles rows for that type. Type 39 reuses the title text of type 17 with "2" appended.
TEST_F(EditorPuzles, EveryTabHasTheControlsOfItsRowsAndItsTitle) {
  const struct {
    int tipo;
    QString titulo;
    std::vector<const char *> outros;
  } casos[] = {
      {3,
       form->texto(8),
       {"Image1", "impuzle", "SpeedButton79", "imagegre", "SpeedButton108", "Panel23", "Panel24", "Panel25",
        "Panel26", "Shape29", "Image69", "Label2", "Label13", "Label20"}},
      {17,
       form->texto(10),
       {"GroupBox2", "GroupBox46", "GroupBox47", "GroupBox48", "GroupBox49", "GroupBox50", "Label33",
        "Label34"}},
      {39, form->texto(10) + "2", {"panelparson", "Label65", "Label66"}},
  };
  // SCOPED_TRACE tags each failure with its type, because all three cases run in one test body.
  for (const auto &c : casos) {
    SCOPED_TRACE(c.tipo);
    novapaxina(c.tipo);
    EXPECT_EQ(form->titular->text(), c.titulo);
    QWidget *tab = form->pestana(c.tipo + 6);
    // Passes when the tab holds the controls that controispuzles lists for this type plus the
    // extra names.
    esperarcontrois(tab, controistipo(familias::controispuzles(), c.tipo), c.outros);
  }
  // Captions from the interface texts.
  EXPECT_EQ(w<QCheckBox>(3, "reixa")->text(), form->texto(67));
  EXPECT_EQ(w<QLabel>(3, "Label2")->text(), form->texto(65));
  EXPECT_EQ(w<QLabel>(3, "Panel26")->text(), form->texto(40));
  EXPECT_EQ(w<QCheckBox>(39, "chparson")->text(), form->texto(34));
  EXPECT_EQ(w<QLabel>(17, "Label34")->text(), form->texto(102));
}

// ---- type 3, puzzle ----

TEST_F(EditorPuzles, NewPuzzleShowsDefaultsAndWritesThem) {
  // A fresh puzzle page must show opacity 100, one row, one column, no grid and the first shape.
  const int t = 3;
  novapaxina(t);
  EXPECT_EQ(edit(t, "tranpfondo")->text(), "100");
  EXPECT_EQ(edit(t, "filas")->text(), "1");
  EXPECT_EQ(edit(t, "colum")->text(), "1");
  EXPECT_FALSE(w<QCheckBox>(t, "reixa")->isChecked());
  EXPECT_TRUE(w<QRadioButton>(t, "chpuzzle1")->isChecked());
  // Panel23 is the picture page and starts shown. Panel24 is hidden. The preview label stays
  // hidden while no picture is placed.
  EXPECT_TRUE(visible(t, "Panel23"));
  EXPECT_FALSE(visible(t, "Panel24"));
  EXPECT_FALSE(visible(t, "imagegre"));
  // Committing copies the editor into the fields: 3 is opacity, 9 rows, 10 columns, 4 grid and 8
  // shape.
  commit();
  EXPECT_EQ(campo(3), "100");
  EXPECT_EQ(campo(9), "1");
  EXPECT_EQ(campo(10), "1");
  EXPECT_EQ(campo(4), "0");
  EXPECT_EQ(campo(8), "0");
  // Opacity 100 and the empty picture slots write no line. Only the type, grid size, grid flag and
  // shape reach the book.
  EXPECT_EQ(linhas(1), l14("<tipo>3</tipo>") + l14("<filas>1</filas>") + l14("<columnas>1</columnas>") +
                           l14("<reixa>0</reixa>") + l12("<forma>0</forma>"));
}

// Panel25 and Panel26 act as tabs. The active one is orange and the other blue, and a click swaps
// both the colours and the visible page.
TEST_F(EditorPuzles, PuzzleTabPanelsSwitchPagesAndColours) {
  const int t = 3;
  novapaxina(t);
  const QColor laranxa(0xFF, 0x80, 0x40), azul(0x84, 0xE1, 0xFD);
  EXPECT_EQ(w(t, "Panel25")->palette().color(QPalette::Window), laranxa);
  EXPECT_EQ(w(t, "Panel26")->palette().color(QPalette::Window), azul);
  clic(w(t, "Panel26"));
  EXPECT_FALSE(visible(t, "Panel23"));
  EXPECT_TRUE(visible(t, "Panel24"));
  EXPECT_EQ(w(t, "Panel25")->palette().color(QPalette::Window), azul);
  EXPECT_EQ(w(t, "Panel26")->palette().color(QPalette::Window), laranxa);
  clic(w(t, "Panel25"));
  EXPECT_TRUE(visible(t, "Panel23"));
  EXPECT_FALSE(visible(t, "Panel24"));
  // Showing a page always returns to the picture page.
  clic(w(t, "Panel26"));
  // recargar shows the page again. Although Panel26 was last clicked, the picture page and the
  // orange Panel25 return.
  recargar();
  EXPECT_TRUE(visible(t, "Panel23"));
  EXPECT_EQ(w(t, "Panel25")->palette().color(QPalette::Window), laranxa);
}

// linhasgrella takes width, height, rows and columns. Each step is the size divided by the count,
// rounded, plus 1.
TEST_F(EditorPuzles, GridStepsAndLines) {
  // 300 × 200 in 2 rows and 3 columns: steps 101 and 101.
  std::vector<QLine> l = gui::linhasgrella(300, 200, 2, 3);
  // There are columns + 1 vertical lines at x = 101, 202, 303 and 404, each running to height − 2
  // = 198. There are rows + 1 horizontal lines at y = 101, 202 and 303, each running to width − 2
  // = 298. The verticals come before the horizontals.
  const std::vector<QLine> esperadas = {{101, 0, 101, 198}, {202, 0, 202, 198}, {303, 0, 303, 198},
                                        {404, 0, 404, 198}, {0, 101, 298, 101}, {0, 202, 298, 202},
                                        {0, 303, 298, 303}};
  EXPECT_EQ(l, esperadas);
  // Halves round to the even neighbour.
  EXPECT_EQ(gui::linhasgrella(5, 10, 1, 2).front().x1(), 3);     // 2.5 -> 2, + 1
  EXPECT_EQ(gui::linhasgrella(7, 10, 1, 2).front().x1(), 5);     // 3.5 -> 4, + 1
  // With two rows the step is 5, and the third and last horizontal line lies at y = 15.
  EXPECT_EQ(gui::linhasgrella(10, 9, 2, 1).back().y1(), 3 * 5);  // 4.5 -> 4, + 1; three rows of lines
  // A huge count draws no further than the picture's edge.
  const std::vector<QLine> moitas = gui::linhasgrella(30, 20, 1, 2147483647);
  ASSERT_FALSE(moitas.empty());
  EXPECT_LE(moitas.size(), 40u);
  // With one row there are two horizontal lines last, so index size − 3 is the last vertical line,
  // and it must reach x ≥ 30.
  EXPECT_GE(moitas[moitas.size() - 3].x1(), 30);
  // Zero or negative rows or columns give no lines at all.
  for (auto [r, c] : {std::pair{0, 3}, {2, 0}, {-1, 2}, {2, -5}})
    EXPECT_TRUE(gui::linhasgrella(300, 200, r, c).empty());
}

TEST_F(EditorPuzles, PuzzlePictureDropDrawsThePreview) {
  const int t = 3;
  novapaxina(t);
  // Two rows and three columns on a 300 × 200 picture put the lines at 101 and 202, as in the grid
  // test above.
  edit(t, "filas")->setText("2");
  edit(t, "colum")->setText("3");
  const std::string foto = imaxe("gato negro.png", 300, 200);
  seleccionar(kImaxe, foto);
  // Field 14 gets the full path, while impuzle shows only the file name.
  ASSERT_TRUE(soltar(w(t, "Image1")));
  EXPECT_EQ(campo(14), foto);
  EXPECT_EQ(edit(t, "impuzle")->text(), "gato negro.png");
  auto *gre = w<QLabel>(t, "imagegre");
  ASSERT_TRUE(visible(t, "imagegre"));
  // The preview lies over Image1 at its top-left corner and takes the picture's own size, not
  // Image1's.
  EXPECT_EQ(gre->geometry(), QRect(w(t, "Image1")->pos(), QSize(300, 200)));
  QImage im = gre->pixmap().toImage();
  ASSERT_EQ(im.size(), QSize(300, 200));
  // x = 101 and x = 202 are vertical lines and y = 101 is the single inner horizontal one. The
  // points (150, 50) and (50, 150) fall between lines.
  EXPECT_TRUE(negro(im, 101, 50));
  EXPECT_TRUE(negro(im, 202, 150));
  EXPECT_TRUE(negro(im, 50, 101));
  EXPECT_FALSE(negro(im, 150, 50));
  EXPECT_FALSE(negro(im, 50, 150));

  // A text that is not a number counts as 1: no inner row line.
  edit(t, "filas")->setText("dúas");
  // SpeedButton108 redraws the preview from the current texts in the rows and columns boxes.
  w<QAbstractButton>(t, "SpeedButton108")->click();
  im = gre->pixmap().toImage();
  EXPECT_TRUE(negro(im, 101, 50));
  EXPECT_FALSE(negro(im, 50, 101));
  // Zero rows: nothing drawn.
  edit(t, "filas")->setText("0");
  w<QAbstractButton>(t, "SpeedButton108")->click();
  EXPECT_FALSE(visible(t, "imagegre"));

  // Shown again, the preview follows the stored grid.
  commit();
  EXPECT_EQ(campo(9), "0");
  campo(9) = "2";
  campo(10) = "2";
  // With the stored grid now 2 × 2 the steps are 300/2 + 1 = 151 and 200/2 + 1 = 101. So x = 151
  // is black and x = 101 no longer is.
  recargar();
  ASSERT_TRUE(visible(t, "imagegre"));
  im = gre->pixmap().toImage();
  EXPECT_TRUE(negro(im, 151, 50));
  EXPECT_TRUE(negro(im, 50, 101));
  EXPECT_FALSE(negro(im, 101, 50));

  // The remove button empties the slot, its field and the preview.
  w<QAbstractButton>(t, "SpeedButton79")->click();
  EXPECT_EQ(campo(14), "");
  EXPECT_TRUE(edit(t, "impuzle")->text().isEmpty());
  EXPECT_FALSE(visible(t, "imagegre"));
  // A drop on the preview area also fills the slot; a sound is refused.
  seleccionar(kImaxe, foto);
  // The name box, the Image1 slot and the preview label all take a picture drop for field 14.
  ASSERT_TRUE(soltar(edit(t, "impuzle")));
  EXPECT_EQ(campo(14), foto);
  ASSERT_TRUE(soltar(gre));
  EXPECT_EQ(campo(14), foto);
  // A sound selection must be refused, and field 14 keeps the earlier picture.
  seleccionar(kSon, ruta("son.mp3"));
  EXPECT_FALSE(soltar(w(t, "Image1")));
  EXPECT_EQ(campo(14), foto);
  // A picture that cannot be loaded shows its name and no preview.
  campo(14) = ruta("falta.png");
  recargar();
  EXPECT_EQ(edit(t, "impuzle")->text(), "falta.png");
  EXPECT_FALSE(visible(t, "imagegre"));
  EXPECT_EQ(linhas(1).find("<imaxe>" + ruta("falta.png") + "</imaxe>") != std::string::npos, true);
}

// Image15 is the background slot: field 6 holds its path and impfondo shows its name.
TEST_F(EditorPuzles, PuzzleBackgroundAndOpacity) {
  const int t = 3;
  novapaxina(t);
  const std::string fondo = imaxe("ceo azul.png");
  seleccionar(kImaxe, fondo);
  ASSERT_TRUE(soltar(w(t, "Image15")));
  EXPECT_EQ(campo(6), fondo);
  EXPECT_EQ(edit(t, "impfondo")->text(), "ceo azul.png");
  // An empty opacity is stored empty in field 3, and the imfondo line then gets no trans
  // attribute.
  edit(t, "tranpfondo")->setText("");
  commit();
  EXPECT_EQ(campo(3), "");
  EXPECT_NE(linhas(1).find(l14("<imfondo >" + fondo + "</imfondo>")), std::string::npos) << linhas(1);
  // Saved and opened again: opacity 100.
  const QString libro = dir.filePath("libro.zuke");
  // A book saved with no opacity and opened again shows 100 in the box.
  ASSERT_TRUE(form->gardarlibro(libro));
  ASSERT_TRUE(form->cargarlibro(libro));
  form->libro.paxinaactual = 1;
  form->abrirpaxina(true);
  EXPECT_EQ(edit(t, "tranpfondo")->text(), "100");
  EXPECT_EQ(edit(t, "impfondo")->text(), "ceo azul.png");
  edit(t, "tranpfondo")->setText("60");
  commit();
  // A set opacity becomes a trans attribute on the imfondo line.
  EXPECT_NE(linhas(1).find(l14("<imfondo  trans=\"60\">" + fondo + "</imfondo>")), std::string::npos);
  recargar();
  // SpeedButton97 removes the background. It empties field 6, and with it the whole imfondo line
  // goes.
  w<QAbstractButton>(t, "SpeedButton97")->click();
  EXPECT_EQ(campo(6), "");
  EXPECT_EQ(linhas(1).find("imfondo"), std::string::npos);
}

TEST_F(EditorPuzles, PuzzleGridBoxesAndShape) {
  const int t = 3;
  novapaxina(t);
  // An empty rows box is written back as "1" into both the box and field 9. A non-numeric columns
  // text is stored unchanged.
  edit(t, "filas")->setText("");
  edit(t, "colum")->setText("tres");
  w<QCheckBox>(t, "reixa")->setChecked(true);
  // A press on Image69 selects the second shape. A press on Shape29 selects the first.
  rato(w(t, "Image69"), QEvent::MouseButtonPress, {3, 3});
  EXPECT_TRUE(w<QRadioButton>(t, "chpuzzle2")->isChecked());
  commit();
  EXPECT_EQ(edit(t, "filas")->text(), "1");
  EXPECT_EQ(campo(9), "1");
  EXPECT_EQ(campo(10), "tres");
  EXPECT_EQ(campo(4), "1");
  EXPECT_EQ(campo(8), "1");
  EXPECT_EQ(linhas(1), l14("<tipo>3</tipo>") + l14("<filas>1</filas>") + l14("<columnas>tres</columnas>") +
                           l14("<reixa>1</reixa>") + l12("<forma>1</forma>"));
  recargar();
  EXPECT_TRUE(w<QRadioButton>(t, "chpuzzle2")->isChecked());
  EXPECT_TRUE(w<QCheckBox>(t, "reixa")->isChecked());
  rato(w(t, "Shape29"), QEvent::MouseButtonPress, {3, 3});
  EXPECT_TRUE(w<QRadioButton>(t, "chpuzzle1")->isChecked());
  commit();
  EXPECT_EQ(campo(8), "0");
  // Any other stored shape shows the first button.
  for (const std::string forma : {"", "2", "0"}) {
    commit();
    campo(8) = forma;
    recargar();
    EXPECT_TRUE(w<QRadioButton>(t, "chpuzzle1")->isChecked()) << forma;
    EXPECT_FALSE(w<QRadioButton>(t, "chpuzzle2")->isChecked()) << forma;
  }
}

// ---- type 17, pairs ----

TEST_F(EditorPuzles, NewPairsPageTakesTheBookAndCoverColours) {
  const int t = 17;
  // The book background is stored in lower case so the new page's copy can be told apart from the
  // editor's upper-case form.
  form->libro.prop.corfondo = "ffffff";
  novapaxina(t);
  EXPECT_EQ(campo(18), "ffffff");  // at once, as the book stores it
  EXPECT_EQ(campo(29), "000000");
  // The colour panel and GroupBox2 and GroupBox50 take the book colour. Field 29, the cover,
  // starts at black.
  EXPECT_EQ(gui::corde(w(t, "caracol")), "FFFFFF");
  for (const char *g : {"GroupBox2", "GroupBox50"})
    EXPECT_EQ(w(t, g)->palette().color(QPalette::Window), QColor(Qt::white)) << g;
  // The commit rewrites field 18 from the panel in upper case, so the lower-case book value is
  // replaced.
  commit();
  EXPECT_EQ(campo(18), "FFFFFF");
  EXPECT_EQ(campo(29), "000000");
  EXPECT_EQ(linhas(1),
            l14("<tipo>17</tipo>") + l14("<cfondo>FFFFFF</cfondo>") + l14("<ctapa>000000</ctapa>"));
}

TEST_F(EditorPuzles, PairsColourPanels) {
  const int t = 17;
  novapaxina(t);
  // proximacor is the colour the colour dialog will return, and coresiniciais records the colour
  // each dialog opened with.
  proximacor = QColor(0x12, 0x34, 0x56);
  // The background panel opens the dialog at the current white. The colour it returns reaches the
  // panel and all six group boxes.
  clic(w(t, "caracol"));
  ASSERT_EQ(coresiniciais.size(), 1u);
  EXPECT_EQ(coresiniciais[0], QColor(Qt::white));
  EXPECT_EQ(gui::corde(w(t, "caracol")), "123456");
  for (const char *g : {"GroupBox2", "GroupBox46", "GroupBox47", "GroupBox48", "GroupBox49", "GroupBox50"})
    EXPECT_EQ(w(t, g)->palette().color(QPalette::Window), proximacor) << g;
  // The cover panel changes only itself.
  proximacor = QColor(0xAB, 0xCD, 0xEF);
  clic(w(t, "caratapa"));
  EXPECT_EQ(coresiniciais.back(), QColor(Qt::black));
  EXPECT_EQ(gui::corde(w(t, "caratapa")), "ABCDEF");
  EXPECT_EQ(w(t, "GroupBox2")->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
  // A cancelled dialog changes nothing.
  proximacor = QColor();
  clic(w(t, "caracol"));
  EXPECT_EQ(gui::corde(w(t, "caracol")), "123456");
  // caratempo is committed into field 28.
  edit(t, "caratempo")->setText("45");
  commit();
  EXPECT_EQ(campo(18), "123456");
  EXPECT_EQ(campo(29), "ABCDEF");
  EXPECT_EQ(campo(28), "45");
  // A new page takes the cover colour the panel shows now.
  novapaxina(t);
  EXPECT_EQ(campo(29), "ABCDEF");
  EXPECT_EQ(edit(t, "caratempo")->text(), "");
  // A page with its own colours shows them.
  irapaxina(1);
  EXPECT_EQ(gui::corde(w(t, "caratapa")), "ABCDEF");
  EXPECT_EQ(edit(t, "caratempo")->text(), "45");
}

TEST_F(EditorPuzles, PairsSlotsTwoAndFive) {
  const int t = 17;
  novapaxina(t);
  const std::string dous = imaxe("dous.png"), cinco = imaxe("cinco.png");
  seleccionar(kImaxe, dous);
  // Slot 2 takes the drop on its picture label caraim2, and slot 5 takes it on its name box cara5.
  ASSERT_TRUE(soltar(w(t, "caraim2")));
  seleccionar(kImaxe, cinco);
  ASSERT_TRUE(soltar(edit(t, "cara5")));
  EXPECT_EQ(campo(2), dous);
  EXPECT_EQ(campo(5), cinco);
  EXPECT_EQ(edit(t, "cara5")->text(), "cinco.png");
  seleccionar(kImaxe, dous);
  ASSERT_TRUE(soltar(w(t, "caraim6")));
  // SpeedButton101 empties slot 6 after it was filled.
  w<QAbstractButton>(t, "SpeedButton101")->click();
  EXPECT_EQ(campo(6), "");
  commit();
  // With both colours emptied, no cfondo or ctapa lines appear, and only the two filled slots give
  // parellas lines, in slot order.
  campo(18) = "";
  campo(29) = "";
  EXPECT_EQ(linhas(1), l14("<tipo>17</tipo>") + l14("<parellas>" + dous + "</parellas>") +
                           l14("<parellas>" + cinco + "</parellas>"));
}

// ---- type 39, second pairs game ----

TEST_F(EditorPuzles, SecondPairsPictureMode) {
  const int t = 39;
  novapaxina(t);
  // Picture mode is the default: the sound box is unchecked and the sound panel hidden.
  EXPECT_FALSE(w<QCheckBox>(t, "chparson")->isChecked());
  EXPECT_FALSE(visible(t, "panelparson"));
  const std::string gato = imaxe("gato.png"), sombra = imaxe("sombra.png");
  seleccionar(kImaxe, gato);
  // par2imx1 fills field 1. The name box par2label8 fills field 8 the same way its picture label
  // would. The par2bot3 button then empties slot 3 again.
  ASSERT_TRUE(soltar(w(t, "par2imx1")));
  seleccionar(kImaxe, sombra);
  ASSERT_TRUE(soltar(edit(t, "par2label8")));
  ASSERT_TRUE(soltar(w(t, "par2imx3")));
  w<QAbstractButton>(t, "par2bot3")->click();
  EXPECT_EQ(campo(3), "");
  EXPECT_TRUE(edit(t, "par2label3")->text().isEmpty());
  // The two texts go to fields 19 and 20, and the time to field 28. Field 26 holds mode 1 for
  // pictures.
  edit(t, "par2tx1")->setText("gato");
  edit(t, "par2tx2")->setText("sen par");
  edit(t, "tempopar2")->setText("30");
  commit();
  EXPECT_EQ(campo(1), gato);
  EXPECT_EQ(campo(8), sombra);
  EXPECT_EQ(campo(19), "gato");
  EXPECT_EQ(campo(20), "sen par");
  EXPECT_EQ(campo(26), "1");
  EXPECT_EQ(campo(28), "30");
  // Only slot 1 gives a parellas line, with the first text as its texto attribute. Slot 8 and the
  // second text write nothing, and cfondo follows whatever field 18 held.
  EXPECT_EQ(linhas(1), l14("<tipo>39</tipo>") + l14("<modo>1</modo>") +
                           l12("<parellas imaxe=\"\" texto=\"gato\">" + gato + "</parellas>") +
                           l14("<cfondo>" + campo(18) + "</cfondo>") + l14("<ctapa>000000</ctapa>") +
                           l14("<tempo>30</tempo>"));
  // Shown again: the pictures, the texts from their fields.
  edit(t, "par2tx1")->clear();
  // The cleared text box is refilled from field 19 on reload, and the picture labels get their
  // pixmaps back.
  recargar();
  EXPECT_EQ(edit(t, "par2label1")->text(), "gato.png");
  EXPECT_EQ(edit(t, "par2label8")->text(), "sombra.png");
  EXPECT_EQ(edit(t, "par2tx1")->text(), "gato");
  EXPECT_FALSE(w<QLabel>(t, "par2imx1")->pixmap().isNull());
}

TEST_F(EditorPuzles, SecondPairsSoundModeAndTheSwitch) {
  const int t = 39;
  // Page 1 in picture mode, page 2 in sound mode.
  novapaxina(t);
  const std::string gato = imaxe("gato.png");
  seleccionar(kImaxe, gato);
  ASSERT_TRUE(soltar(w(t, "par2imx1")));
  // The same picture also fills slot 12, which the mode switch below must empty.
  ASSERT_TRUE(soltar(w(t, "par2imx12")));
  novapaxina(t);
  commit();
  const std::string ladra = ruta("ladra.mp3"), oubea = ruta("oubea.mp3");
  // Page 2's fields are set directly after its commit. Going to page 1 and back makes page 2 load
  // from them in sound mode.
  campo(26) = "2";
  campo(1) = ladra;
  campo(7) = oubea;
  irapaxina(1);
  irapaxina(2);
  // Showing the sound page keeps its sounds.
  EXPECT_TRUE(w<QCheckBox>(t, "chparson")->isChecked());
  EXPECT_TRUE(visible(t, "panelparson"));
  EXPECT_EQ(campo(1), ladra);
  EXPECT_EQ(campo(7), oubea);
  EXPECT_EQ(edit(t, "parsontx1")->text(), "ladra.mp3");
  EXPECT_EQ(edit(t, "parsontx7")->text(), "oubea.mp3");
  // Each play button is enabled only when its slot holds a sound: slot 1 does and slot 2 does not.
  EXPECT_TRUE(w<QAbstractButton>(t, "parsonbp1")->isEnabled());
  EXPECT_FALSE(w<QAbstractButton>(t, "parsonbp2")->isEnabled());
  EXPECT_TRUE(edit(t, "par2label1")->text().isEmpty());  // the other page's pictures are gone
  // son->tocados records each path passed to the sound player.
  w<QAbstractButton>(t, "parsonbp7")->click();
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0].toStdString(), oubea);
  // A sound dropped on slot 2; a picture is refused there.
  const std::string gallo = ruta("galo.mp3");
  seleccionar(kSon, gallo);
  // Sound slots take a sound dropped on their name box but refuse a picture.
  ASSERT_TRUE(soltar(edit(t, "parsontx2")));
  EXPECT_EQ(campo(2), gallo);
  seleccionar(kImaxe, gato);
  EXPECT_FALSE(soltar(edit(t, "parsontx3")));
  w<QAbstractButton>(t, "parsonbr7")->click();
  EXPECT_EQ(campo(7), "");
  commit();
  EXPECT_EQ(campo(26), "2");
  campo(18) = "";
  campo(29) = "";
  // Mode 2 writes each filled sound slot as a parellas line with a son attribute. Slot 7 is gone
  // after parsonbr7.
  EXPECT_EQ(linhas(2), l14("<tipo>39</tipo>") + l14("<modo>2</modo>") +
                           l14("<parellas son=\"\">" + ladra + "</parellas>") +
                           l14("<parellas son=\"\">" + gallo + "</parellas>"));

  // Page 1 is still in picture mode; checking the box by hand empties its twelve members.
  irapaxina(1);
  EXPECT_FALSE(w<QCheckBox>(t, "chparson")->isChecked());
  EXPECT_FALSE(visible(t, "panelparson"));
  EXPECT_EQ(campo(1), gato);
  EXPECT_EQ(edit(t, "par2label12")->text(), "gato.png");
  edit(t, "par2tx1")->setText("texto");
  // Checking the box by hand clears fields 1 to 12 and their names, but the text boxes keep what
  // was typed.
  w<QCheckBox>(t, "chparson")->click();
  EXPECT_TRUE(visible(t, "panelparson"));
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(campo(k), "") << k;
  EXPECT_TRUE(edit(t, "par2label12")->text().isEmpty());
  EXPECT_EQ(edit(t, "par2tx1")->text(), "texto");
  commit();
  EXPECT_EQ(campo(26), "2");
  EXPECT_EQ(campo(19), "texto");
  // Unchecked again: back to pictures, still empty.
  recargar();
  // Unchecking returns to picture mode: field 26 becomes 1 again and the slots stay empty.
  w<QCheckBox>(t, "chparson")->click();
  EXPECT_FALSE(visible(t, "panelparson"));
  commit();
  EXPECT_EQ(campo(26), "1");
}

TEST_F(EditorPuzles, SecondPairsColoursFollowTheBook) {
  const int t = 39;
  // A new type 39 page copies the book background into field 18 as stored, in lower case.
  form->libro.prop.corfondo = "a0b0c0";
  novapaxina(t);
  EXPECT_EQ(campo(18), "a0b0c0");
  proximacor = QColor(0x01, 0x02, 0x03);
  // Both the carapar2 and fondopar2 panels open the colour dialog. After the commit, fields 18 and
  // 29 both hold the chosen colour.
  clic(w(t, "carapar2"));
  EXPECT_EQ(gui::corde(w(t, "carapar2")), "010203");
  clic(w(t, "fondopar2"));
  EXPECT_EQ(gui::corde(w(t, "fondopar2")), "010203");
  commit();
  EXPECT_EQ(campo(18), "010203");
  EXPECT_EQ(campo(29), "010203");
}

}  // namespace
