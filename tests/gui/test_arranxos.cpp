// The editors of the arrangement and label activities (types 7, 14, 20, 23, 30, 32, 35) in the
// real main window: pages shown and committed, the editors' own handlers, the saved lines.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/escritor.h"
#include "core/familias/controis.h"
#include "core/lector.h"
#include "editores/arranxos.h"
#include "editores/editor.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;

namespace {

class EditorArranxos : public FormFamilia {
 protected:
  void SetUp() override {
    crearsenmarco();
    caida = Caida::Sempre;  // the drop handlers' own refusals are under test too
    anterior = gui::escollercorarranxos();
  }
  void TearDown() override {
    gui::escollercorarranxos() = anterior;
    FormFamilia::TearDown();
  }

  QString imaxe(const QString &nome, int ancho = 8, int alto = 6) {
    return novaimaxe(nome, ancho, alto, Qt::blue);
  }

  std::function<std::optional<QColor>(const QColor &)> anterior;
};

TEST_F(EditorArranxos, EveryTabHasTheControlsOfItsRowsAndItsTitle) {
  const struct {
    int tipo;
    QString titulo;
    std::vector<const char *> outros;
  } casos[] = {
      {7, form->texto(21), {"GroupBox31", "GroupBox99", "checkbox17", "checkbox27", "imcorfondo"}},
      {14, form->texto(19), {"GroupBox53", "GroupBox38", "GroupBox17", "GroupBox54"}},
      {20, form->texto(25), {"GroupBox34", "GroupBox55"}},
      {23, form->texto(26), {"imxmov1", "imxmov6", "etiqimx", "SpeedButton103", "marcomvi", "GroupBox69"}},
      {30, form->texto(164), {"imxetiq2", "nomimxetiq2", "SpeedButton173", "GroupBox82"}},
      {32, form->texto(166), {}},
      {35, form->texto(171) + " " + form->texto(33), {}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.tipo);
    QWidget *tab = nova(c.tipo);
    EXPECT_EQ(form->titular->text(), c.titulo);
    esperarcontrois(tab, controistipo(familias::controisarranxos(), c.tipo), c.outros);
  }
}

TEST_F(EditorArranxos, DragImagesTakesTheSwatchColourAndItsDialog) {
  const int t = 14;
  nova(t);
  // A new page takes the swatch's colour, and so do the six frames.
  EXPECT_EQ(campo(18), "84E1FD");
  EXPECT_EQ(w(t, "GroupBox40")->palette().color(QPalette::Window), QColor(0x84, 0xE1, 0xFD));
  // Cancelled dialog: nothing changes; confirmed: the swatch and frames take the colour.
  gui::escollercorarranxos() = [](const QColor &) { return std::nullopt; };
  rato(w(t, "bcarrastra"), QEvent::MouseButtonRelease, QPoint(3, 3));
  EXPECT_EQ(gui::corde(w(t, "bcarrastra")), "84E1FD");
  gui::escollercorarranxos() = [](const QColor &) { return QColor(0x12, 0x34, 0x56); };
  rato(w(t, "bcarrastra"), QEvent::MouseButtonRelease, QPoint(3, 3));
  EXPECT_EQ(gui::corde(w(t, "bcarrastra")), "123456");
  EXPECT_EQ(w(t, "GroupBox17")->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));

  const QString fixa = imaxe("caseta.png"), movida = imaxe("can.png");
  EXPECT_TRUE(soltar(w(t, "arrimx2"), 1, fixa));
  EXPECT_TRUE(soltar(w(t, "arrimx5"), 1, movida));
  EXPECT_EQ(campo(5), fixa.toStdString());
  EXPECT_EQ(campo(2), movida.toStdString());
  edit(t, "txtarrastra2")->setText("O can & a caseta");
  commit();
  EXPECT_EQ(campo(18), "123456");
  EXPECT_EQ(campo(8), "O can & a caseta");
  EXPECT_EQ(gardar(),
            l14("<tipo>14</tipo>") +
                l14("<peza imaxe=\"" + fixa.toStdString() + "\" texto=\"O can &amp; a caseta\" son=\"\">" +
                    movida.toStdString() + "</peza>") +
                l14("<cfondo>123456</cfondo>"));
  // Opened again, the page shows its own colour.
  abrirgardado();
  EXPECT_EQ(edit(t, "txtarrastra1")->text(), "O can & a caseta");
  EXPECT_EQ(gui::corde(w(t, "bcarrastra")), "123456");
}

TEST_F(EditorArranxos, ClassifyImages) {
  const int t = 7;
  form->libro.prop.corfondo = "AABBCC";
  nova(t);
  // New page: the book's background colour, full opacities, every picture in box 1,
  // "Ver destino" checked.
  EXPECT_EQ(campo(18), "AABBCC");
  EXPECT_EQ(w(t, "GroupBox57")->palette().color(QPalette::Window), QColor(0xAA, 0xBB, 0xCC));
  EXPECT_EQ(edit(t, "trp3")->text(), "100");
  EXPECT_EQ(edit(t, "trp4")->text(), "100");
  EXPECT_TRUE(w<QRadioButton>(t, "checkbox17")->isChecked());
  EXPECT_TRUE(w<QRadioButton>(t, "checkbox28")->isChecked());
  EXPECT_TRUE(w<QCheckBox>(t, "chimxcla")->isChecked());
  EXPECT_FALSE(w<QCheckBox>(t, "chimxclac")->isChecked());
  commit();
  for (int k = 19; k <= 24; ++k) EXPECT_EQ(campo(k), "1") << k;
  EXPECT_EQ(campo(26), "0");
  EXPECT_EQ(campo(11), "0");
  EXPECT_EQ(campo(27), "100");
  // Unchecked frames and checked "Ver destino": neither line.
  EXPECT_EQ(gardar(), l14("<tipo>7</tipo>") + l14("<cfondo>AABBCC</cfondo>"));

  mostrar();
  edit(t, "nomcaixaim1")->setText("Terra");
  w<QRadioButton>(t, "checkbox21")->setChecked(true);  // picture 3 in box 2
  w<QCheckBox>(t, "chimxclac")->setChecked(true);
  w<QCheckBox>(t, "chimxcla")->setChecked(false);
  edit(t, "trp4")->setText("40");
  const QString a = imaxe("a.png"), b = imaxe("b.png"), c = imaxe("c.png");
  EXPECT_TRUE(soltar(w(t, "climx3"), 1, a));
  // Drops on the frames of pictures 4 and 6 reach their own pictures.
  EXPECT_TRUE(soltar(w(t, "GroupBox36"), 1, b));
  EXPECT_TRUE(soltar(w(t, "GroupBox99"), 1, c));
  EXPECT_EQ(campo(6), b.toStdString());
  EXPECT_EQ(campo(8), c.toStdString());
  EXPECT_TRUE(soltar(w(t, "caimclimx2"), 1, a));
  EXPECT_EQ(campo(10), a.toStdString());
  commit();
  EXPECT_EQ(campo(1), "Terra");
  EXPECT_EQ(campo(21), "2");
  EXPECT_EQ(campo(11), "1");
  EXPECT_EQ(campo(26), "1");
  EXPECT_EQ(campo(28), "40");
  const std::string sa = a.toStdString(), sb = b.toStdString(), sc = c.toStdString();
  EXPECT_EQ(gardar(), l14("<tipo>7</tipo>") + l14("<fondocaixa2 trans=\"40\">" + sa + "</fondocaixa2>") +
                          l14("<caixa1>Terra</caixa1>") + l14("<mini caixa=\"2\">" + sa + "</mini>") +
                          l14("<mini caixa=\"1\">" + sb + "</mini>") +
                          l14("<mini caixa=\"1\">" + sc + "</mini>") + l14("<cfondo>AABBCC</cfondo>") +
                          l14("<cadro>1</cadro>") + l14("<modo>1</modo>"));
  // Opened again: the three pictures fill slots 1 to 3, with their boxes.
  abrirgardado();
  EXPECT_TRUE(w<QRadioButton>(t, "checkbox18")->isChecked());
  EXPECT_TRUE(w<QRadioButton>(t, "checkbox20")->isChecked());
  EXPECT_FALSE(w<QCheckBox>(t, "chimxcla")->isChecked());
  EXPECT_TRUE(w<QCheckBox>(t, "chimxclac")->isChecked());
  EXPECT_EQ(edit(t, "trp3")->text(), "100");

  gui::escollercorarranxos() = [](const QColor &) { return QColor(1, 2, 3); };
  rato(w(t, "imcorfondo"), QEvent::MouseButtonRelease, QPoint(3, 3));
  EXPECT_EQ(w(t, "GroupBox31")->palette().color(QPalette::Window), QColor(1, 2, 3));
  commit();
  EXPECT_EQ(campo(18), "010203");
}

TEST_F(EditorArranxos, OrderImagesAndSeriesFlags) {
  struct Caso {
    int tipo;
    const char *marca;
    int campo;
    std::string si, non;
  };
  for (const Caso &c : {Caso{35, "modoordeaimx", 8, "1", "0"}, Caso{32, "chserie", 26, "1", ""}}) {
    SCOPED_TRACE(c.tipo);
    nova(c.tipo);
    EXPECT_FALSE(w<QCheckBox>(c.tipo, c.marca)->isChecked());
    commit();
    EXPECT_EQ(campo(c.campo), c.non);
    mostrar();
    w<QCheckBox>(c.tipo, c.marca)->setChecked(true);
    commit();
    EXPECT_EQ(campo(c.campo), c.si);
    mostrar();
    EXPECT_TRUE(w<QCheckBox>(c.tipo, c.marca)->isChecked());
  }
}

TEST_F(EditorArranxos, SeriesWithTheBoxUncheckedWritesAnEmptyMode) {
  nova(32);
  const QString a = imaxe("lua.png");
  EXPECT_TRUE(soltar(w(32, "imserie3"), 1, a));
  EXPECT_EQ(edit(32, "imserie3tx")->text(), "lua.png");
  commit();
  EXPECT_EQ(gardar(), l14("<tipo>32</tipo>") + l14("<modo></modo>") +
                          l14("<etiqueta>" + a.toStdString() + "</etiqueta>"));
  // The remove button empties the slot.
  mostrar();
  w<QAbstractButton>(32, "SpeedButton184")->click();
  EXPECT_EQ(campo(3), "");
}

TEST_F(EditorArranxos, MoveImagesPlaceholdersSelectionAndDrag) {
  const int t = 23;
  nova(t);
  // A new page: six numbered placeholders stacked at 420, 10.
  for (int k = 1; k <= 6; ++k) {
    QLabel *imx = w<QLabel>(t, "imxmov" + std::to_string(k));
    EXPECT_EQ(imx->geometry(), QRect(420, 10, 40, 40)) << k;
    EXPECT_FALSE(imx->pixmap().isNull()) << k;
  }
  EXPECT_FALSE(w(t, "marcomvi")->isVisible());
  commit();
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(campo(k + 6), "420") << k;
    EXPECT_EQ(campo(k + 18), "10") << k;
  }
  EXPECT_EQ(campo(26), "0");

  mostrar();
  // A drop selects the picture and puts the frame around it.
  const QString porto = imaxe("porto.png", 30, 20);
  QLabel *imx2 = w<QLabel>(t, "imxmov2");
  EXPECT_TRUE(soltar(imx2, 1, porto));
  EXPECT_EQ(campo(2), porto.toStdString());
  EXPECT_EQ(imx2->size(), QSize(30, 20));
  EXPECT_EQ(edit(t, "etiqimx")->text(), "porto.png");
  EXPECT_TRUE(w(t, "marcomvi")->isVisible());
  EXPECT_EQ(w(t, "marcomvi")->geometry(), imx2->geometry().adjusted(-4, -4, 4, 4));
  // Dragged past the left edge it stops at 0.
  arrastrar(imx2, QPoint(5, 5), QPoint(-600, 25));
  EXPECT_EQ(imx2->pos(), QPoint(0, 30));
  EXPECT_EQ(edit(t, "movimxcorx")->text(), "0");
  EXPECT_EQ(edit(t, "movimxcory")->text(), "30");
  EXPECT_FALSE(form->arrastreimaxe);
  // Pressing picture 5 selects it and shows its number; the remove button acts on it.
  rato(w(t, "imxmov5"), QEvent::MouseButtonPress, QPoint(2, 2));
  rato(w(t, "imxmov5"), QEvent::MouseButtonRelease, QPoint(2, 2));
  EXPECT_EQ(w<QLabel>(t, "etiqimxnum")->text(), " 5 ");
  rato(imx2, QEvent::MouseButtonPress, QPoint(2, 2));
  rato(imx2, QEvent::MouseButtonRelease, QPoint(2, 2));
  EXPECT_EQ(w<QLabel>(t, "etiqimxnum")->text(), " 2 ");
  EXPECT_EQ(edit(t, "etiqimx")->text(), "porto.png");

  // "Libre" with "Ver destino" stores "3"; shown again only "Libre" is checked.
  auto *ver = w<QCheckBox>(t, "movimxver");
  auto *senorde = w<QCheckBox>(t, "senorde");
  auto *libre = w<QCheckBox>(t, "libre");
  senorde->setChecked(true);
  ver->setChecked(true);
  EXPECT_FALSE(senorde->isChecked());
  senorde->setChecked(true);
  EXPECT_FALSE(ver->isChecked());
  ver->setChecked(true);
  libre->setChecked(true);
  commit();
  EXPECT_EQ(campo(26), "3");
  EXPECT_EQ(campo(8), "0");
  EXPECT_EQ(campo(20), "30");
  EXPECT_EQ(gardar(), l14("<tipo>23</tipo>") + l14("<modo>3</modo>") +
                          l14("<etiqueta posx=\"0\" posy=\"30\">" + porto.toStdString() + "</etiqueta>"));
  mostrar();
  EXPECT_TRUE(libre->isChecked());
  EXPECT_FALSE(ver->isChecked());
  EXPECT_FALSE(senorde->isChecked());
  EXPECT_EQ(imx2->pos(), QPoint(0, 30));

  // The remove button empties the selected picture and shows its placeholder where it was.
  rato(imx2, QEvent::MouseButtonPress, QPoint(2, 2));
  rato(imx2, QEvent::MouseButtonRelease, QPoint(2, 2));
  w<QAbstractButton>(t, "SpeedButton103")->click();
  EXPECT_EQ(campo(2), "");
  EXPECT_EQ(imx2->geometry(), QRect(0, 30, 40, 40));
  // Showing the page again puts the emptied slot back with the others.
  commit();
  EXPECT_EQ(campo(8), "0");
  mostrar();
  EXPECT_EQ(imx2->pos(), QPoint(420, 10));
}

TEST_F(EditorArranxos, MoveImagesPositionsThatAreNotIntegersUseDefaults) {
  const int t = 23;
  nova(t);
  commit();
  const QString a = imaxe("a.png");
  campo(1) = a.toStdString();
  campo(7) = "x";
  campo(19) = "";
  campo(2) = a.toStdString();
  campo(8) = "33";
  campo(20) = "7.5";
  mostrar();
  EXPECT_EQ(w(t, "imxmov1")->pos(), QPoint(400, 50));
  EXPECT_EQ(w(t, "imxmov2")->pos(), QPoint(33, 100));
}

TEST_F(EditorArranxos, LabelsDefaultsModesDropsAndMarkers) {
  const int t = 20;
  nova(t);
  // Empty positions take their defaults, into the page too.
  const int arriba[6] = {10, 40, 90, 130, 170, 210};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(w(t, "punto" + std::to_string(k))->pos(), QPoint(400, arriba[k - 1])) << k;
    EXPECT_EQ(campo(k + 6), "400");
    EXPECT_EQ(campo(k + 18), std::to_string(arriba[k - 1]));
  }
  EXPECT_TRUE(w<QRadioButton>(t, "modoetiq1")->isChecked());
  EXPECT_FALSE(w(t, "modoetiq4")->isVisible());
  // A picture dropped on label 3 gives the label its full path; a sound is refused.
  const QString frecha = imaxe("frecha.png");
  EXPECT_TRUE(soltar(edit(t, "etiq3"), 1, frecha));
  EXPECT_EQ(edit(t, "etiq3")->text(), frecha);
  edit(t, "etiq1")->setText("Cabeza & pescozo");
  // Marker 2 dragged up past the top stops at 0.
  arrastrar(w(t, "punto2"), QPoint(5, 5), QPoint(-15, -100));
  EXPECT_EQ(w(t, "punto2")->pos(), QPoint(380, 0));
  w<QRadioButton>(t, "modoetiq7")->setChecked(true);
  commit();
  EXPECT_EQ(campo(1), "Cabeza & pescozo");
  EXPECT_EQ(campo(3), frecha.toStdString());
  EXPECT_EQ(campo(8), "380");
  EXPECT_EQ(campo(20), "0");
  EXPECT_EQ(campo(26), "7");
  EXPECT_EQ(gardar(), l14("<tipo>20</tipo>") + l14("<modo>7</modo>") +
                          l14("<etiqueta posx=\"400\" posy=\"10\">Cabeza &amp; pescozo</etiqueta>") +
                          l14("<etiqueta posx=\"400\" posy=\"90\">" + frecha.toStdString() + "</etiqueta>"));
  abrirgardado();
  EXPECT_TRUE(w<QRadioButton>(t, "modoetiq7")->isChecked());
  EXPECT_EQ(edit(t, "etiq2")->text(), frecha);
  EXPECT_EQ(w(t, "punto2")->pos(), QPoint(400, 90));
  // Positions missing from the file show the defaults and are committed.
  EXPECT_EQ(w(t, "punto3")->pos(), QPoint(400, 90));
  commit();
  EXPECT_EQ(campo(9), "400");
  EXPECT_EQ(campo(21), "90");

  // Mode values: empty or unknown show the first button.
  for (const auto &[valor, boton] : std::vector<std::pair<std::string, std::string>>{
           {"", "modoetiq1"}, {"9", "modoetiq9"}, {"2", "modoetiq2"}, {"12", "modoetiq1"}}) {
    commit();
    campo(26) = valor;
    mostrar();
    EXPECT_TRUE(w<QRadioButton>(t, boton)->isChecked()) << valor;
  }
}

TEST_F(EditorArranxos, LabelsTwoPictureAndPanels) {
  const int t = 30;
  nova(t);
  EXPECT_EQ(campo(28), "0");
  EXPECT_EQ(campo(29), "0");
  EXPECT_EQ(edit(t, "imxetiq2x")->text(), "0");
  EXPECT_TRUE(w<QRadioButton>(t, "chetiq21")->isChecked());
  const int arriba[6] = {50, 90, 130, 170, 210, 250};
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(w(t, "Panel" + std::to_string(48 + k))->pos(), QPoint(470, arriba[k - 1])) << k;
  // A picture dropped on the picture moves its corner to the drop point.
  QWidget *imx = w(t, "imxetiq2");
  const QString corpo = imaxe("corpo.png", 60, 40);
  EXPECT_TRUE(soltar(imx, 1, corpo, QPoint(25, 15)));
  EXPECT_EQ(campo(14), corpo.toStdString());
  EXPECT_EQ(imx->geometry(), QRect(25, 15, 60, 40));
  EXPECT_EQ(edit(t, "imxetiq2x")->text(), "25");
  EXPECT_EQ(edit(t, "imxetiq2y")->text(), "15");
  EXPECT_EQ(edit(t, "nomimxetiq2")->text(), "corpo.png");
  // Dragged: follows the pointer, never left of 0.
  arrastrar(imx, QPoint(10, 10), QPoint(-50, 20));
  EXPECT_EQ(imx->pos(), QPoint(0, 25));
  EXPECT_EQ(edit(t, "imxetiq2x")->text(), "0");
  EXPECT_EQ(edit(t, "imxetiq2y")->text(), "25");
  // A label panel dragged.
  arrastrar(w(t, "Panel51"), QPoint(4, 4), QPoint(-96, 14));
  EXPECT_EQ(w(t, "Panel51")->pos(), QPoint(370, 140));
  edit(t, "Edit20")->setText("Pé");
  edit(t, "etq2tam")->setText("123");
  EXPECT_EQ(edit(t, "etq2tam")->text(), "12");
  w<QRadioButton>(t, "chetiq22")->setChecked(true);
  commit();
  EXPECT_EQ(campo(28), "0");
  EXPECT_EQ(campo(29), "25");
  EXPECT_EQ(campo(3), "Pé");
  EXPECT_EQ(campo(9), "370");
  EXPECT_EQ(campo(21), "140");
  EXPECT_EQ(campo(18), "12");
  EXPECT_EQ(campo(26), "2");
  EXPECT_EQ(gardar(), l14("<tipo>30</tipo>") +
                          l14("<imaxe posx=\"0\" posy=\"25\">" + corpo.toStdString() + "</imaxe>") +
                          l14("<modo>2</modo>") + l14("<valor>12</valor>") +
                          l14("<etiqueta posx=\"370\" posy=\"140\">Pé</etiqueta>"));
  abrirgardado();
  EXPECT_EQ(imx->pos(), QPoint(0, 25));
  EXPECT_TRUE(w<QRadioButton>(t, "chetiq22")->isChecked());
  EXPECT_EQ(w(t, "Panel49")->pos(), QPoint(370, 140));
  // The remove button empties the picture and moves it back to 0, 0.
  w<QAbstractButton>(t, "SpeedButton173")->click();
  EXPECT_EQ(campo(14), "");
  EXPECT_EQ(imx->pos(), QPoint(0, 0));
  commit();
  EXPECT_EQ(campo(28), "0");
  EXPECT_EQ(campo(29), "0");
  // Positions that are not integers use the defaults.
  campo(28) = "a";
  campo(7) = "z";
  mostrar();
  EXPECT_EQ(imx->pos(), QPoint(0, 0));
  EXPECT_EQ(w(t, "Panel49")->pos(), QPoint(470, 140));
}

}  // namespace
