// The editors of the matching and classifying activities (types 6, 13, 46, 47) in the real main
// window: a page shown and committed, its lines in the saved file, and the file opened again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/escritor.h"
#include "core/familias/controis.h"
#include "core/lector.h"
#include "editores/editor.h"
#include "editores/relacionar.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;

namespace {

// Fixture for the editors of types 6, 13, 46 and 47. Each test opens a page with nova(tipo) and
// fills that editor's controls. It then commits and checks the page's fields with campo(n).
// Finally it compares the saved lines and reopens the saved file to see where the values land.
class EditorRelacionar : public FormFamilia {
 protected:
  void SetUp() override {
    crearsenmarco();
    caida = Caida::Sempre;  // the drop handlers' own refusals are under test too
  }

  // The type-6 editor has two radios per row, named by number. Row i uses checkbox(3+2i) for box 1
  // and checkbox(4+2i) for box 2. So row 1 is checkbox5/checkbox6 and row 6 is
  // checkbox15/checkbox16.
  QRadioButton *radio(int n) { return w<QRadioButton>(6, "checkbox" + std::to_string(n)); }
  // Makes an 8×6 blue image under the given name and returns the string that the page field is
  // compared with after a drop.
  QString imaxe(const QString &nome) { return novaimaxe(nome, 8, 6, Qt::blue); }
};

// For each type, the title label must show that type's caption number. The tab must hold every
// control that the family table lists for the type, plus the extra names given per case.
TEST_F(EditorRelacionar, EveryTabHasTheControlsOfItsRowsAndItsTitle) {
  const struct {
    int tipo;
    int titulo;
    std::vector<const char *> outros;
  } casos[] = {
      {6, 20, {"checkbox5", "checkbox16"}},
      {13, 18, {"GroupBox51", "GroupBox52"}},
      {46, 205, {"relacionadocon"}},
      {47, 206, {"cajas", "palabras", "clasifica2catx1", "clasifica2catx4"}},
  };
  // SCOPED_TRACE tags any failure with the type being checked, since all four cases share one
  // loop.
  for (const auto &c : casos) {
    SCOPED_TRACE(c.tipo);
    QWidget *tab = nova(c.tipo);
    EXPECT_EQ(form->titular->text(), form->texto(c.titulo));
    esperarcontrois(tab, controistipo(familias::controisrelacionar(), c.tipo), c.outros, false);
  }
}

TEST_F(EditorRelacionar, CaptionsFollowTheInterfaceLanguage) {
  const struct {
    int tipo;
    const char *control;
    int texto;
  } casos[] = {
      {6, "chtxtcla", 112},        {13, "GroupBox52", 90}, {13, "GroupBox51", 89},
      {46, "relacionadocon", 215}, {47, "cajas", 216},     {47, "palabras", 70},
  };
  // Both languages are applied in turn and every case is checked under each. A caption set only
  // when the editor was built would pass for the first language and fail for the second.
  for (int idioma : {0, 5}) {
    form->aplicaidioma(idioma);
    for (const auto &c : casos) {
      nova(c.tipo);
      QWidget *x = w(c.tipo, c.control);
      ASSERT_NE(x, nullptr);
      // Group boxes carry their caption in "title" and have no "text" property, so the property is
      // chosen by whether "text" exists.
      const QString texto =
          x->property("text").isValid() ? x->property("text").toString() : x->property("title").toString();
      EXPECT_EQ(texto, form->texto(c.texto)) << c.control << " " << idioma;
    }
  }
  // The opacity boxes are captioned by the labels whose buddies they are.
  nova(6);
  int vistos = 0;
  // Tab 12 is the type-6 tab, since a page type t sits at tab index t+6. Exactly two labels must
  // point at the two opacity edits.
  for (QLabel *l : form->pestana(12)->findChildren<QLabel *>())
    if (l->buddy() == edit(6, "trp1") || l->buddy() == edit(6, "trp2")) {
      ++vistos;
      EXPECT_EQ(l->text(), form->texto(68));
    }
  EXPECT_EQ(vistos, 2);
}

TEST_F(EditorRelacionar, ClassifyingIntoTwoBoxes) {
  const int t = 6;
  nova(t);
  // A new page: every text in box 2, "Ver destino" checked, both opacities at 100.
  for (int i = 1; i <= 6; ++i) {
    // Row i is in box 2 when its second radio is checked. For i=1 that is checkbox5 off and
    // checkbox6 on.
    EXPECT_FALSE(radio(3 + 2 * i)->isChecked()) << i;
    EXPECT_TRUE(radio(4 + 2 * i)->isChecked()) << i;
  }
  EXPECT_TRUE(w<QCheckBox>(t, "chtxtcla")->isChecked());
  EXPECT_EQ(edit(t, "trp1")->text(), "100");

  edit(t, "nomcaixa1")->setText("Mamíferos");
  edit(t, "nomcaixa2")->setText("Peixes & algas");
  edit(t, "trp1")->setText("60");
  // Edit45, edit47 and edit50 are the texts of rows 1, 3 and 6, committed as fields 3, 5 and 8.
  // radio(5) puts row 1 in box 1 and radio(15) (3+2·6) puts row 6 in box 1.
  edit(t, "Edit45")->setText("Can");
  radio(5)->setChecked(true);
  edit(t, "edit47")->setText("Troita");
  edit(t, "edit50")->setText("Lobo");
  radio(15)->setChecked(true);
  w<QCheckBox>(t, "chtxtcla")->setChecked(false);
  const QString fondo = imaxe("caixa un.png");
  // Dropping the image on the first box's label fills field 9 with its name and shows it in the
  // label, before any commit.
  EXPECT_TRUE(soltar(w(t, "caixaimx1"), 1, fondo));
  EXPECT_EQ(campo(9), fondo.toStdString());
  EXPECT_FALSE(w<QLabel>(t, "caixaimx1")->pixmap().isNull());
  commit();
  EXPECT_EQ(campo(1), "Mamíferos");
  EXPECT_EQ(campo(2), "Peixes & algas");
  EXPECT_EQ(campo(27), "60");
  EXPECT_EQ(campo(28), "100");
  EXPECT_EQ(campo(3), "Can");
  EXPECT_EQ(campo(5), "Troita");
  EXPECT_EQ(campo(8), "Lobo");
  // Fields 19 to 24 hold each row's box. Rows 1 and 6 were moved to box 1, and the untouched rows
  // stay at "2" even when their text is empty.
  const std::vector<std::string> caixas = {"1", "2", "2", "2", "2", "1"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(campo(19 + i), caixas[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(campo(26), "1");

  // Only rows with text are written, in row order, each with its box, and empty rows 2, 4 and 5
  // leave no line. The first opacity becomes the background's trans attribute. The "&" of the
  // second box name is escaped.
  EXPECT_EQ(gardar(), l14("<tipo>6</tipo>") +
                          l14("<fondocaixa1 trans=\"60\">" + fondo.toStdString() + "</fondocaixa1>") +
                          l14("<nome caixa=\"1\">Can</nome>") + l14("<nome caixa=\"2\">Troita</nome>") +
                          l14("<nome caixa=\"1\">Lobo</nome>") + l14("<caixa1>Mamíferos</caixa1>") +
                          l14("<caixa2>Peixes &amp; algas</caixa2>") + l14("<modo>1</modo>"));
  // Opened again, the three texts fill the first three rows with their boxes.
  abrirgardado();
  // The three texts now sit in rows 1 to 3 (Can, Troita, Lobo). Their boxes give radio 5 (row 1,
  // box 1), 8 (row 2, box 2) and 9 (row 3, box 1). Row 4, empty, is back in box 2 (radio 12).
  EXPECT_EQ(edit(t, "edit46")->text(), "Troita");
  EXPECT_EQ(edit(t, "edit47")->text(), "Lobo");
  EXPECT_TRUE(radio(5)->isChecked());
  EXPECT_TRUE(radio(8)->isChecked());
  EXPECT_TRUE(radio(9)->isChecked());
  EXPECT_TRUE(radio(12)->isChecked());
  EXPECT_FALSE(w<QCheckBox>(t, "chtxtcla")->isChecked());
  EXPECT_EQ(edit(t, "trp1")->text(), "60");

  // "Ver destino" checked leaves no line in the file and is still checked when opened again.
  w<QCheckBox>(t, "chtxtcla")->setChecked(true);
  commit();
  EXPECT_EQ(campo(26), "0");
  EXPECT_EQ(gardar().find("<modo>"), std::string::npos);
  abrirgardado();
  EXPECT_TRUE(w<QCheckBox>(t, "chtxtcla")->isChecked());
  commit();
  EXPECT_EQ(campo(26), "0");

  // The remove button empties the box background.
  mostrar();
  // The remove button clears field 9 and the label's picture directly, with no commit in between.
  w<QAbstractButton>(t, "SpeedButton88")->click();
  EXPECT_EQ(campo(9), "");
  EXPECT_TRUE(w<QLabel>(t, "caixaimx1")->pixmap().isNull());
}

TEST_F(EditorRelacionar, DraggingTexts) {
  const int t = 13;
  nova(t);
  // The arrays pair by index: arrastrados[i] is row i+1's dragged text (field i+1) and fixos[i]
  // its fixed text (field 6+i). The fixed edits are not in name order.
  const std::array<const char *, 5> arrastrados = {"Edit35", "Edit37", "Edit39", "Edit42", "Edit44"};
  const std::array<const char *, 5> fixos = {"Edit38", "Edit36", "Edit40", "Edit41", "Edit43"};
  for (size_t i = 0; i < 5; ++i) {
    // Row 3 gets a fixed text but no dragged one. Every dragged text has "<&>" so that escaping
    // shows in the file.
    if (i != 2) edit(t, arrastrados[i])->setText(QString("a%1 <&>").arg(i + 1));
    edit(t, fixos[i])->setText(QString("f%1").arg(i + 1));
  }
  commit();
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(campo(i), i == 3 ? "" : "a" + std::to_string(i) + " <&>") << i;
    EXPECT_EQ(campo(5 + i), "f" + std::to_string(i)) << i;
  }
  // Row 3 is left out of the file even though its fixed text "f3" is set. The line is dropped when
  // the dragged text is empty.
  EXPECT_EQ(gardar(), l14("<tipo>13</tipo>") + l14("<unir texto=\"f1\">a1 &lt;&amp;&gt;</unir>") +
                          l14("<unir texto=\"f2\">a2 &lt;&amp;&gt;</unir>") +
                          l14("<unir texto=\"f4\">a4 &lt;&amp;&gt;</unir>") +
                          l14("<unir texto=\"f5\">a5 &lt;&amp;&gt;</unir>"));
  // Opened again, the four pairs fill the first four rows.
  abrirgardado();
  // Reopened, pairs 4 and 5 move up to rows 3 and 4 (Edit39/Edit40, Edit42/Edit41), and row 5 is
  // empty.
  EXPECT_EQ(edit(t, "Edit39")->text(), "a4 <&>");
  EXPECT_EQ(edit(t, "Edit40")->text(), "f4");
  EXPECT_EQ(edit(t, "Edit42")->text(), "a5 <&>");
  EXPECT_TRUE(edit(t, "Edit44")->text().isEmpty());
  EXPECT_TRUE(edit(t, "Edit43")->text().isEmpty());
}

TEST_F(EditorRelacionar, RelatingThreeColumns) {
  const int t = 46;
  nova(t);
  edit(t, "relacionatx1")->setText("Galicia");
  edit(t, "relaciona2tx1")->setText("Santiago");
  edit(t, "relaciona3tx1")->setText("2");
  // Fields 1 to 6 hold the first column, 7 and up the second (row 2 is field 8), and 19 and up the
  // third. Row 2 has values only in columns two and three.
  edit(t, "relaciona2tx2")->setText("Madrid");  // no first column
  edit(t, "relaciona3tx2")->setText("1");
  commit();
  EXPECT_EQ(campo(1), "Galicia");
  EXPECT_EQ(campo(2), "");
  EXPECT_EQ(campo(8), "Madrid");
  EXPECT_EQ(campo(19), "2");
  EXPECT_EQ(campo(20), "1");
  // A row with an empty first column is still written, with "-" as its text. The double space
  // inside each etiqueta line is what the writer produces.
  EXPECT_EQ(gardar(), l14("<tipo>46</tipo>") +
                          l14("<etiqueta texto=\"Santiago\"  posy=\"2\">Galicia</etiqueta>") +
                          l14("<etiqueta texto=\"Madrid\"  posy=\"1\">-</etiqueta>"));
  // The page keeps its empty field; the file read back has the dash.
  EXPECT_EQ(campo(2), "");
  abrirgardado();
  EXPECT_EQ(edit(t, "relacionatx2")->text(), "-");
  EXPECT_EQ(edit(t, "relaciona2tx2")->text(), "Madrid");
  EXPECT_EQ(edit(t, "relaciona3tx1")->text(), "2");
}

TEST_F(EditorRelacionar, BoxNamesJoinedAndSplit) {
  struct Caso {
    std::array<std::string, 4> caixas;
    std::string campo;
    std::array<std::string, 4> mostradas;
  };
  const std::vector<Caso> casos = {
      {{"A", "B", "C", "D"}, "A,B,C,D", {"A", "B", "C", "D"}},
      // An empty first box leaves a leading ","; empty later boxes leave nothing, so the
      // names after them move up when shown again.
      {{"", "Animais", "", "Plantas"}, ",Animais,Plantas", {"", "Animais", "Plantas", ""}},
      {{"Só", "", "", ""}, "Só", {"Só", "", "", ""}},
      {{"", "", "", ""}, "", {"", "", "", ""}},
  };
  // Each case runs both ways: joining the four box edits gives the field, and splitting the field
  // gives what the editor shows. Both directions are checked because they are not inverses when a
  // middle box is empty.
  for (const Caso &c : casos) {
    EXPECT_EQ(gui::xuntarcaixas(c.caixas), c.campo);
    EXPECT_EQ(gui::separarcaixas(c.campo), c.mostradas) << c.campo;
  }
  // More than four parts: the rest is not shown.
  EXPECT_EQ(gui::separarcaixas("a,b,c,d,e"), (std::array<std::string, 4>{"a", "b", "c", "d"}));
}

TEST_F(EditorRelacionar, ClassifyingIntoNamedBoxes) {
  const int t = 47;
  nova(t);
  // Boxes 1 and 3 are left empty, so field 1 becomes ",Animais,Plantas", as in the joining cases
  // above.
  edit(t, "clasifica2catx2")->setText("Animais");
  edit(t, "clasifica2catx4")->setText("Plantas");
  edit(t, "clasifica2paltx1")->setText("Lobo");
  // Each word row's box number goes to field 18+row: row 1 is field 19, and row 3 is field 21
  // beside its word in field 5.
  edit(t, "clasifica2detx1")->setText("2");
  edit(t, "clasifica2paltx3")->setText("Carballo & fento");
  edit(t, "clasifica2detx3")->setText("4");
  commit();
  EXPECT_EQ(campo(1), ",Animais,Plantas");
  EXPECT_EQ(campo(3), "Lobo");
  EXPECT_EQ(campo(19), "2");
  EXPECT_EQ(campo(5), "Carballo & fento");
  EXPECT_EQ(campo(21), "4");
  EXPECT_EQ(gardar(), l14("<tipo>47</tipo>") + l14("<caixa1>,Animais,Plantas</caixa1>") +
                          l14("<nome caixa=\"2\">Lobo</nome>") +
                          l14("<nome caixa=\"4\">Carballo &amp; fento</nome>"));
  // Shown again, the names fill the boxes in order; a stale box is emptied.
  edit(t, "clasifica2catx4")->setText("vello");
  // Showing the page again splits field 1 into "", "Animais", "Plantas", "". Plantas moves from
  // box 4 to box 3, and the "vello" typed into box 4 is overwritten with the empty fourth part.
  mostrar();
  EXPECT_TRUE(edit(t, "clasifica2catx1")->text().isEmpty());
  EXPECT_EQ(edit(t, "clasifica2catx2")->text(), "Animais");
  EXPECT_EQ(edit(t, "clasifica2catx3")->text(), "Plantas");
  EXPECT_TRUE(edit(t, "clasifica2catx4")->text().isEmpty());
  // Reopened, the word of row 3 moves up to row 2 and keeps its box number 4.
  abrirgardado();
  EXPECT_EQ(edit(t, "clasifica2catx2")->text(), "Animais");
  EXPECT_EQ(edit(t, "clasifica2paltx2")->text(), "Carballo & fento");
  EXPECT_EQ(edit(t, "clasifica2detx2")->text(), "4");
}

}  // namespace
