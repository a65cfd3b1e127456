// Unsaved changes: the save question before close, New and Open, the title mark, the name the save
// dialog starts with, the resource folder applied as typed, and the page keys in the page list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "gui/propiedades.h"
#include "gui/tormidf.h"

namespace {

class Cambios : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->iniciarpropiedades();
    form->aplicaidioma(0);
    form->preguntar = [this](const QString &t) {
      preguntas << t;
      return true;
    };
    form->preguntarsn = [this](const QString &t) {
      preguntas << t;
      return true;
    };
    form->preguntargardar = [this](const QString &t) {
      preguntas << t;
      return resposta;
    };
    form->avisar = [this](const QString &t) { avisos << t; };
    form->dialogogardar = [this](const QString &anterior) {
      dialogos << anterior;
      return rutagardar;
    };
    form->dialogoabrir = [this] {
      ++aberturas;
      return QString();
    };
  }

  /// A saved book of two pages (page 1 on its editor tab), the questions so far forgotten.
  void librogardado() {
    for (int i = 0; i < 2; ++i) form->iniciatipo(1);
    form->primeira();
    rutagardar = dir.filePath("ana.zuke");
    form->gardar();
    ASSERT_TRUE(avisos.isEmpty());
    ASSERT_FALSE(form->libro.cambiado());
    dialogos.clear();
    preguntas.clear();
  }

  std::unique_ptr<TForm1> form;
  QTemporaryDir dir;
  QStringList preguntas, avisos, dialogos;
  int resposta = QMessageBox::Cancel;
  int aberturas = 0;
  QString rutagardar;
};

}  // namespace

TEST_F(Cambios, CloseNewAndOpenAskToSaveOnlyAChangedBook) {
  const QString gardar = "¿Guardar los cambios del libro?";
  const QString pechar = "¿Cerrar Tormid?";
  const QString borrar = "Esto borrará todas las páginas, ¿está de acuerdo?";
  enum Orde { Pechar, Novo, Abrir };
  // A changed book is asked about saving in place of the command's own question ("close
  // Tormid?", or the erase question of New and Open), which only an unchanged book gets.
  const struct {
    Orde orde;
    bool cambiado;
    int resposta;
    bool dialogoconruta;  // the save dialog (asked since the name was cleared) gives a file
    bool segue;           // the command goes on
    QStringList preguntas;
  } casos[] = {
      {Pechar, false, QMessageBox::Cancel, true, true, {pechar}},
      {Novo, false, QMessageBox::Cancel, true, true, {borrar}},
      {Abrir, false, QMessageBox::Cancel, true, true, {borrar}},
      {Pechar, true, QMessageBox::Cancel, true, false, {gardar}},
      {Novo, true, QMessageBox::Cancel, true, false, {gardar}},
      {Abrir, true, QMessageBox::Cancel, true, false, {gardar}},
      {Pechar, true, QMessageBox::Discard, true, true, {gardar}},
      {Novo, true, QMessageBox::Discard, true, true, {gardar}},
      {Abrir, true, QMessageBox::Discard, true, true, {gardar}},
      {Pechar, true, QMessageBox::Save, true, true, {gardar}},
      {Novo, true, QMessageBox::Save, true, true, {gardar}},
      {Abrir, true, QMessageBox::Save, true, true, {gardar}},
      {Pechar, true, QMessageBox::Save, false, false, {gardar}},  // save dialog cancelled
      {Novo, true, QMessageBox::Save, false, false, {gardar}},
      {Abrir, true, QMessageBox::Save, false, false, {gardar}},
  };
  int n = 0;
  for (const auto &c : casos) {
    SCOPED_TRACE(n++);
    SetUp();
    aberturas = 0;
    librogardado();
    const QString ruta = dir.filePath("ana.zuke");
    form->nomegardado.clear();  // saving asks for the name again
    rutagardar = c.dialogoconruta ? ruta : QString();
    resposta = c.resposta;
    // A typed header is a change once the page editor is committed (the command commits it).
    if (c.cambiado) form->txtcabe->setText("Cambiado");

    bool segue = false;
    switch (c.orde) {
      case Pechar:
        segue = form->close();
        break;
      case Novo:
        form->novolibro();
        segue = form->libro.numpaxinas == 0;
        break;
      case Abrir:
        form->abrirlibro();
        segue = aberturas == 1;
        break;
    }
    EXPECT_EQ(segue, c.segue);
    EXPECT_EQ(preguntas, c.preguntas);
    EXPECT_EQ(dialogos.size(), c.cambiado && c.resposta == QMessageBox::Save ? 1 : 0);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().contains("Cambiado"), c.resposta == QMessageBox::Save && c.dialogoconruta);
    // A cancelled command leaves the change in the book.
    if (!c.segue) {
      EXPECT_TRUE(form->libro.cambiado());
    }
  }
}

TEST_F(Cambios, TitleMarksAChangedBookAndNamesASavedNewOne) {
  EXPECT_FALSE(form->windowTitle().startsWith("*"));
  form->novolibro();
  EXPECT_FALSE(form->windowTitle().startsWith("*"));
  form->iniciatipo(1);
  EXPECT_TRUE(form->windowTitle().startsWith("* ")) << form->windowTitle().toStdString();

  rutagardar = dir.filePath("ana");
  form->gardar();
  EXPECT_EQ(form->windowTitle(), "Tormid  v4.1      [ ana ]");

  // A property edit marks the book again.
  form->mostrarpestana(4);
  QTest::keyClicks(form->panelpropiedades->txttitulo, "Os rios");
  form->mostrarpestana(7 + 1);
  EXPECT_TRUE(form->windowTitle().startsWith("* "));
}

TEST_F(Cambios, AnOpenedBookIsUnchangedAndSavesWhereItWas) {
  librogardado();
  ASSERT_TRUE(form->cargarlibro(dir.filePath("ana.zuke")));
  // Showing the pages and the properties commits them unchanged.
  form->seguinte();
  form->mostrarpestana(4);
  form->primeira();
  EXPECT_FALSE(form->libro.cambiado());
  EXPECT_FALSE(form->windowTitle().startsWith("*"));

  rutagardar.clear();
  form->gardar();
  EXPECT_EQ(dialogos, QStringList{dir.filePath("ana.zuke")});
}

TEST_F(Cambios, ResourceFolderAppliesOnEnterOnFocusLossAndFromTheChooser) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b") && QDir(dir.path()).mkpath("c"));
  form->novolibro();
  form->mostrarpestana(4);
  QLineEdit *caixa = form->panelpropiedades->txtdirrec;

  caixa->clear();
  QTest::keyClicks(caixa, dir.filePath("a"));
  QTest::keyClick(caixa, Qt::Key_Return);
  EXPECT_EQ(form->libro.dirrecursos, dir.filePath("a").toStdString() + "/");
  EXPECT_EQ(caixa->text(), dir.filePath("a") + "/");
  EXPECT_EQ(form->tipaxinas->currentIndex(), 4);

  caixa->clear();
  QTest::keyClicks(caixa, dir.filePath("b"));
  QFocusEvent fora(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(caixa, &fora);
  EXPECT_EQ(form->libro.dirrecursos, dir.filePath("b").toStdString() + "/");

  auto *boton = form->panelpropiedades->findChild<QToolButton *>("btdirrec");
  ASSERT_TRUE(boton);
  form->dialogocartafol = [&] { return dir.filePath("c"); };
  boton->click();
  EXPECT_EQ(form->libro.dirrecursos, dir.filePath("c").toStdString() + "/");
  EXPECT_EQ(caixa->text(), dir.filePath("c") + "/");
}

TEST_F(Cambios, PageKeysActOnceWithTheFocusInThePageList) {
  for (int i = 0; i < 3; ++i) form->iniciatipo(1);
  form->show();
  ASSERT_EQ(form->libro.paxinaactual, 3);
  QTest::keyClick(form->numpaxinap, Qt::Key_PageDown);
  EXPECT_EQ(form->libro.paxinaactual, 2);
  EXPECT_EQ(form->numpaxinap->currentIndex(), 1);
  QTest::keyClick(form->numpaxinap, Qt::Key_PageDown);
  EXPECT_EQ(form->libro.paxinaactual, 1);
  QTest::keyClick(form->numpaxinap, Qt::Key_PageUp);
  EXPECT_EQ(form->libro.paxinaactual, 2);
}

TEST(CambiosSenLibro, OnlyAnOpenChangedBookIsAskedAboutOrCopied) {
  const QString gardar = "¿Guardar los cambios del libro?";
  const QString pechar = "¿Cerrar Tormid?";
  enum Orde { Novo, Abrir, Copia, Pechar };
  enum Libro { Ningun, Baleiro, Cambiado };  // no book; New and nothing else; New and a page
  const struct {
    TForm1::Construcion modo;  // as the program starts (the rest after the first paint), or whole
    Libro libro;
    Orde orde;
    QStringList preguntas;
    bool copia;  // a recovery copy is on disk after the tick
  } casos[] = {
      {TForm1::Construcion::TrasPintura, Ningun, Novo, {}, false},
      {TForm1::Construcion::TrasPintura, Ningun, Abrir, {}, false},
      {TForm1::Construcion::TrasPintura, Ningun, Copia, {}, false},
      {TForm1::Construcion::TrasPintura, Ningun, Pechar, {pechar}, false},
      {TForm1::Construcion::Completa, Ningun, Novo, {}, false},
      {TForm1::Construcion::Completa, Ningun, Copia, {}, false},
      {TForm1::Construcion::TrasPintura, Baleiro, Copia, {}, false},
      {TForm1::Construcion::TrasPintura, Baleiro, Pechar, {pechar}, false},
      {TForm1::Construcion::TrasPintura, Cambiado, Novo, {gardar}, false},
      {TForm1::Construcion::TrasPintura, Cambiado, Abrir, {gardar}, false},
      {TForm1::Construcion::TrasPintura, Cambiado, Copia, {}, true},
      {TForm1::Construcion::TrasPintura, Cambiado, Pechar, {gardar}, false},
  };
  int n = 0;
  for (const auto &c : casos) {
    SCOPED_TRACE(n++);
    QTemporaryDir dir;
    TForm1 form(nullptr, c.modo);
    QStringList preguntas;
    int aberturas = 0;
    const auto anotar = [&](const QString &t) {
      preguntas << t;
      return false;  // No and Cancel: the command stops where it asks
    };
    form.preguntar = anotar;
    form.preguntarsn = anotar;
    form.preguntargardar = [&](const QString &t) {
      preguntas << t;
      return int(QMessageBox::Cancel);
    };
    form.avisar = [&](const QString &t) { ADD_FAILURE() << t.toStdString(); };
    form.show();  // the rest of the window follows the first paint
    QTRY_VERIFY(form.panelpublicar != nullptr);
    form.dialogoabrir = [&] {  // set by the part built after the first paint
      ++aberturas;
      return QString();
    };
    form.aplicaidioma(0);
    const QString copias = dir.filePath("copias/");
    form.iniciarrecuperacion(copias, 3600000);
    QTest::qWait(10);  // the offer of earlier copies: there are none
    if (c.libro != Ningun) form.novolibro();
    if (c.libro == Cambiado) form.iniciatipo(1);
    ASSERT_EQ(form.libroaberto(), c.libro != Ningun);
    EXPECT_EQ(form.windowTitle().startsWith("* "), c.libro == Cambiado);
    preguntas.clear();

    switch (c.orde) {
      case Novo:
        form.novolibro();
        if (c.preguntas.isEmpty()) {
          EXPECT_TRUE(form.libroaberto()) << "New makes a book";
        }
        break;
      case Abrir:
        form.abrirlibro();
        EXPECT_EQ(aberturas, c.preguntas.isEmpty() ? 1 : 0);
        break;
      case Copia:
        EXPECT_EQ(form.copiarrecuperacion(), c.copia);
        break;
      case Pechar:
        EXPECT_FALSE(form.close());
        break;
    }
    EXPECT_EQ(preguntas, c.preguntas);
    const QStringList ficheiros = QDir(copias).entryList({"*.zuke"}, QDir::Files);
    EXPECT_EQ(!ficheiros.isEmpty(), c.copia) << ficheiros.join(' ').toStdString();
    form.limparrecuperacion();
    form.preguntar = [](const QString &) { return true; };
    form.preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
  }
}
