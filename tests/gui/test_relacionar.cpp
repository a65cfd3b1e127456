// The editors of the matching and classifying activities (types 6, 13, 46, 47) in the real main
// window: a page shown and committed, its lines in the saved file, and the file opened again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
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
#include "tormidf.h"

using namespace tormid;

namespace {

std::string lerficheiro(const QString &ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return "(unreadable)";
  return f.readAll().toStdString();
}

/// The lines of page 1 between its opening and closing lines.
std::string linhaspaxina(const std::string &t) {
  const std::string abre = "        <paxina id=\"1\" >\n";
  const size_t a = t.find(abre);
  if (a == std::string::npos) return "(no page)";
  const size_t b = t.find("        </paxina>\n", a);
  return t.substr(a + abre.size(), b - a - abre.size());
}

std::string l14(const std::string &x) { return std::string(14, ' ') + x + "\n"; }

class EditorRelacionar : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    form = std::make_unique<TForm1>();
    form->ponrecursos(dir.path() + "/");
    form->aplicaidioma(0);
    form->avisar = [](const QString &) {};
    form->preguntar = [](const QString &) { return true; };
    form->preguntarsn = form->preguntar;
    form->abrirexterno = [](const QUrl &) {};
    form->show();
  }

  /// A new page of type t chosen in the chooser, with its editor shown; returns the editor tab.
  QWidget *nova(int t) {
    form->mostrarpestana(1);
    form->iniciatipo(t - 1);
    EXPECT_EQ(form->tipaxinas->currentIndex(), t + 6);
    return form->pestana(t + 6);
  }
  template <class T = QWidget>
  T *w(int t, const char *nome) {
    T *x = form->pestana(t + 6)->findChild<T *>(nome);
    EXPECT_NE(x, nullptr) << nome;
    return x;
  }
  QLineEdit *edit(int t, const std::string &nome) { return w<QLineEdit>(t, nome.c_str()); }
  QRadioButton *radio(int n) { return w<QRadioButton>(6, ("checkbox" + std::to_string(n)).c_str()); }

  /// Commits the shown editor the way a page change does (the neutral tab).
  void comprometer() { form->mostrarpestana(2); }
  void mostrar() { form->abrirpaxina(true); }
  std::string &campo(int k) { return form->libro.actual().campos[static_cast<size_t>(k)]; }

  QString imaxe(const QString &nome) {
    const QString ruta = dir.filePath(nome);
    QImage im(8, 6, QImage::Format_RGB32);
    im.fill(Qt::blue);
    im.save(ruta);
    return ruta;
  }

  /// Selects `ruta` in the image list and drops it on `alvo`.
  bool soltar(QWidget *alvo, const QString &ruta) {
    form->almacen.listaactiva = 1;
    form->almacen.recursoactual = ruta.toStdString();
    std::unique_ptr<QMimeData> datos(gui::datosrecurso(ruta));
    QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &entra);
    QDropEvent ev(QPointF(5, 5), Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
    ev.setAccepted(false);
    QCoreApplication::sendEvent(alvo, &ev);
    return ev.isAccepted();
  }

  /// Saves through the window (local form) and returns the page's lines; the file read back and
  /// written again must be the same.
  std::string gardar() {
    form->pasar();
    const QString local = dir.filePath("libro.zuke"), outra = dir.filePath("outra.zuke");
    EXPECT_TRUE(form->gardarlibro(local));
    Libro lido;
    const ResultadoLectura r = cargar(lido, local.toStdString());
    EXPECT_TRUE(r.ok && r.libro) << r.motivo();
    EXPECT_TRUE(gardalocal(lido, outra.toStdString()));
    EXPECT_EQ(lerficheiro(outra), lerficheiro(local));
    return linhaspaxina(lerficheiro(local));
  }

  /// Opens the saved file in the window and shows its page 1.
  void abrirgardado() {
    ASSERT_TRUE(form->cargarlibro(dir.filePath("libro.zuke")));
    form->libro.paxinaactual = 1;
    mostrar();
  }

  QTemporaryDir dir;
  std::unique_ptr<TForm1> form;
};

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
  for (const auto &c : casos) {
    SCOPED_TRACE(c.tipo);
    QWidget *tab = nova(c.tipo);
    EXPECT_EQ(form->titular->text(), form->texto(c.titulo));
    const ControisTipo *filas = controistipo(familias::controisrelacionar(), c.tipo);
    ASSERT_NE(filas, nullptr);
    for (const ControlCampo &f : filas->controis)
      for (const char *nome : {f.control, f.nome, f.quitar})
        if (nome) {
          EXPECT_NE(tab->findChild<QWidget *>(nome), nullptr) << nome;
        }
    for (const char *nome : c.outros) EXPECT_NE(tab->findChild<QWidget *>(nome), nullptr) << nome;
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
  for (int idioma : {0, 5}) {
    form->aplicaidioma(idioma);
    for (const auto &c : casos) {
      nova(c.tipo);
      QWidget *x = w(c.tipo, c.control);
      ASSERT_NE(x, nullptr);
      const QString texto =
          x->property("text").isValid() ? x->property("text").toString() : x->property("title").toString();
      EXPECT_EQ(texto, form->texto(c.texto)) << c.control << " " << idioma;
    }
  }
  // The opacity boxes are captioned by the labels whose buddies they are.
  nova(6);
  int vistos = 0;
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
    EXPECT_FALSE(radio(3 + 2 * i)->isChecked()) << i;
    EXPECT_TRUE(radio(4 + 2 * i)->isChecked()) << i;
  }
  EXPECT_TRUE(w<QCheckBox>(t, "chtxtcla")->isChecked());
  EXPECT_EQ(edit(t, "trp1")->text(), "100");

  edit(t, "nomcaixa1")->setText("Mamíferos");
  edit(t, "nomcaixa2")->setText("Peixes & algas");
  edit(t, "trp1")->setText("60");
  edit(t, "Edit45")->setText("Can");
  radio(5)->setChecked(true);
  edit(t, "edit47")->setText("Troita");
  edit(t, "edit50")->setText("Lobo");
  radio(15)->setChecked(true);
  w<QCheckBox>(t, "chtxtcla")->setChecked(false);
  const QString fondo = imaxe("caixa un.png");
  EXPECT_TRUE(soltar(w(t, "caixaimx1"), fondo));
  EXPECT_EQ(campo(9), fondo.toStdString());
  EXPECT_FALSE(w<QLabel>(t, "caixaimx1")->pixmap().isNull());
  comprometer();
  EXPECT_EQ(campo(1), "Mamíferos");
  EXPECT_EQ(campo(2), "Peixes & algas");
  EXPECT_EQ(campo(27), "60");
  EXPECT_EQ(campo(28), "100");
  EXPECT_EQ(campo(3), "Can");
  EXPECT_EQ(campo(5), "Troita");
  EXPECT_EQ(campo(8), "Lobo");
  const std::vector<std::string> caixas = {"1", "2", "2", "2", "2", "1"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(campo(19 + i), caixas[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(campo(26), "1");

  EXPECT_EQ(gardar(), l14("<tipo>6</tipo>") +
                          l14("<fondocaixa1 trans=\"60\">" + fondo.toStdString() + "</fondocaixa1>") +
                          l14("<nome caixa=\"1\">Can</nome>") + l14("<nome caixa=\"2\">Troita</nome>") +
                          l14("<nome caixa=\"1\">Lobo</nome>") + l14("<caixa1>Mamíferos</caixa1>") +
                          l14("<caixa2>Peixes &amp; algas</caixa2>") + l14("<modo>1</modo>"));
  // Opened again, the three texts fill the first three rows with their boxes.
  abrirgardado();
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
  comprometer();
  EXPECT_EQ(campo(26), "0");
  EXPECT_EQ(gardar().find("<modo>"), std::string::npos);
  abrirgardado();
  EXPECT_TRUE(w<QCheckBox>(t, "chtxtcla")->isChecked());
  comprometer();
  EXPECT_EQ(campo(26), "0");

  // The remove button empties the box background.
  mostrar();
  w<QAbstractButton>(t, "SpeedButton88")->click();
  EXPECT_EQ(campo(9), "");
  EXPECT_TRUE(w<QLabel>(t, "caixaimx1")->pixmap().isNull());
}

TEST_F(EditorRelacionar, DraggingTexts) {
  const int t = 13;
  nova(t);
  const std::array<const char *, 5> arrastrados = {"Edit35", "Edit37", "Edit39", "Edit42", "Edit44"};
  const std::array<const char *, 5> fixos = {"Edit38", "Edit36", "Edit40", "Edit41", "Edit43"};
  for (size_t i = 0; i < 5; ++i) {
    if (i != 2) edit(t, arrastrados[i])->setText(QString("a%1 <&>").arg(i + 1));
    edit(t, fixos[i])->setText(QString("f%1").arg(i + 1));
  }
  comprometer();
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(campo(i), i == 3 ? "" : "a" + std::to_string(i) + " <&>") << i;
    EXPECT_EQ(campo(5 + i), "f" + std::to_string(i)) << i;
  }
  EXPECT_EQ(gardar(), l14("<tipo>13</tipo>") + l14("<unir texto=\"f1\">a1 &lt;&amp;&gt;</unir>") +
                          l14("<unir texto=\"f2\">a2 &lt;&amp;&gt;</unir>") +
                          l14("<unir texto=\"f4\">a4 &lt;&amp;&gt;</unir>") +
                          l14("<unir texto=\"f5\">a5 &lt;&amp;&gt;</unir>"));
  // Opened again, the four pairs fill the first four rows.
  abrirgardado();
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
  edit(t, "relaciona2tx2")->setText("Madrid");  // no first column
  edit(t, "relaciona3tx2")->setText("1");
  comprometer();
  EXPECT_EQ(campo(1), "Galicia");
  EXPECT_EQ(campo(2), "");
  EXPECT_EQ(campo(8), "Madrid");
  EXPECT_EQ(campo(19), "2");
  EXPECT_EQ(campo(20), "1");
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
  edit(t, "clasifica2catx2")->setText("Animais");
  edit(t, "clasifica2catx4")->setText("Plantas");
  edit(t, "clasifica2paltx1")->setText("Lobo");
  edit(t, "clasifica2detx1")->setText("2");
  edit(t, "clasifica2paltx3")->setText("Carballo & fento");
  edit(t, "clasifica2detx3")->setText("4");
  comprometer();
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
  mostrar();
  EXPECT_TRUE(edit(t, "clasifica2catx1")->text().isEmpty());
  EXPECT_EQ(edit(t, "clasifica2catx2")->text(), "Animais");
  EXPECT_EQ(edit(t, "clasifica2catx3")->text(), "Plantas");
  EXPECT_TRUE(edit(t, "clasifica2catx4")->text().isEmpty());
  abrirgardado();
  EXPECT_EQ(edit(t, "clasifica2catx2")->text(), "Animais");
  EXPECT_EQ(edit(t, "clasifica2paltx2")->text(), "Carballo & fento");
  EXPECT_EQ(edit(t, "clasifica2detx2")->text(), "4");
}

}  // namespace
