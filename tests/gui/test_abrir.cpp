// Opening a book from the window, the import tab, and the properties tab on the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/escritor.h"
#include "propiedades.h"
#include "tormidf.h"

namespace {

// Fixture that builds a fresh TForm1 for each test and swaps its dialog hooks for lambdas, so no
// modal window ever opens. Questions and messages are recorded in preguntas and avisos, yes/no
// answers come from resposta, and the open dialog returns escollido.
class Abrir : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->iniciarpropiedades();  // as after the window's first paint
    // Fixes the interface language, so the message texts compared below are predictable.
    form->aplicaidioma(0);
    // Always agrees and records the question text.
    form->preguntar = [this](const QString &t) {
      preguntas << t;
      return true;
    };
    // Any pending save question is answered Discard, so nothing is written or blocked when a book
    // is replaced.
    form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
    // Lets a test decline by setting resposta to false; the question is still recorded.
    form->preguntarsn = [this](const QString &t) {
      preguntas << t;
      return resposta;
    };
    form->avisar = [this](const QString &t) { avisos << t; };
    form->dialogoabrir = [this] { return escollido; };
  }
  // Writes a book of paxinas pages through gardalocal. Each page has field 0 set to "29" and field
  // 35 set to its own number, so libro("a.zuke", 2) holds "Páxina 1" and "Páxina 2". Tests tell
  // pages apart by field 35 after an import.
  QString libro(const char *nome, int paxinas, const char *titulo = "Título") {
    tormid::Libro l;
    l.prop.txttitulo = titulo;
    for (int i = 1; i <= paxinas; ++i) {
      l.paxinanova();
      l.actual().campos[0] = "29";
      l.actual().campos[35] = "Páxina " + std::to_string(i);
    }
    const QString ruta = dir.filePath(nome);
    EXPECT_TRUE(tormid::gardalocal(l, ruta.toStdString()));
    return ruta;
  }
  // Writes raw bytes with no checks, for damaged or non-book files.
  QString ficheiro(const char *nome, const QByteArray &contido) {
    const QString ruta = dir.filePath(nome);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contido);
    return ruta;
  }
  std::unique_ptr<TForm1> form;
  QTemporaryDir dir;
  QStringList preguntas, avisos;
  bool resposta = true;
  QString escollido;
};

}  // namespace

// F3 goes through dialogoabrir. The shown page becomes 1, the tab at index 4 shows the properties,
// and the book name is the file name without its extension.
TEST_F(Abrir, OpenShowsThePropertiesOfTheBook) {
  escollido = libro("contos.zuke", 3, "Contos & lendas");
  QTest::keyClick(form.get(), Qt::Key_F3);
  EXPECT_TRUE(preguntas.isEmpty());  // no book yet: no question
  EXPECT_EQ(form->libro.numpaxinas, 3);
  EXPECT_EQ(form->libro.paxinaactual, 1);
  EXPECT_EQ(form->tipaxinas->currentIndex(), 4);
  EXPECT_EQ(form->panelpropiedades->txttitulo->text(), "Contos & lendas");
  EXPECT_EQ(form->panelpropiedades->txtlibro->text(), "contos");
  EXPECT_TRUE(form->windowTitle().endsWith("[ contos ]"));
  EXPECT_EQ(form->numpaxinap->count(), 3);
  EXPECT_TRUE(form->bgardar->isEnabled());
  EXPECT_TRUE(form->btinserir->isEnabled());
  EXPECT_TRUE(form->nomegardado.isEmpty());
}

// The question comes only once a book is open. Declining keeps the two-page book and accepting
// loads the five-page one.
TEST_F(Abrir, OpenAsksFirstWhenABookIsOpen) {
  escollido = libro("a.zuke", 2);
  form->abrirlibro();
  ASSERT_EQ(form->libro.numpaxinas, 2);
  escollido = libro("b.zuke", 5);
  resposta = false;
  form->abrirlibro();
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas[0], form->texto(116));
  EXPECT_EQ(form->libro.numpaxinas, 2);
  resposta = true;
  form->abrirlibro();
  EXPECT_EQ(form->libro.numpaxinas, 5);
}

TEST_F(Abrir, DamagedFilesGiveTheMessageAndAnEmptyBook) {
  // The explicit length 8 keeps the bytes after the embedded zero byte, which a plain C string
  // would cut off.
  const std::vector<std::pair<const char *, QByteArray>> casos = {
      {"lixo.zuk", QByteArray("\x00\x01\xff\xfe<<<", 8)},
      {"mal.zuk", "<zuk><config a='1' a='2'/></zuk>"},
  };
  for (const auto &[nome, contido] : casos) {
    avisos.clear();
    const QString ruta = ficheiro(nome, contido);
    EXPECT_FALSE(form->cargarlibro(ruta)) << nome;
    ASSERT_EQ(avisos.size(), 1) << nome;
    // The verdict, then the reader's reason and the file.
    EXPECT_TRUE(avisos[0].startsWith(
        QString("O arquivo :: %1 :: non é correcto. Comprobe a sintaxi\n").arg(QFileInfo(ruta).fileName())))
        << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].endsWith(": " + ruta)) << avisos[0].toStdString();
    EXPECT_EQ(form->libro.numpaxinas, 0);
    EXPECT_TRUE(form->libro.valido());
  }
  // A folder given as a book.
  avisos.clear();
  // A directory path still gives exactly one message.
  EXPECT_FALSE(form->cargarlibro(dir.path()));
  EXPECT_EQ(avisos.size(), 1);
  // Not a book (an empty file, a comment before the root): no message, the book stays empty.
  for (const auto &[nome, contido] :
       {std::pair<const char *, QByteArray>{"baleiro.zuk", ""}, {"outro.xml", "<!-- x --><zuk/>"}}) {
    avisos.clear();
    EXPECT_FALSE(form->cargarlibro(ficheiro(nome, contido))) << nome;
    EXPECT_TRUE(avisos.isEmpty()) << nome;
    EXPECT_EQ(form->libro.numpaxinas, 0);
  }
}

// Each pointer to a member selects the colour field to damage on this pass.
TEST_F(Abrir, ABookWhoseColourIsNoColourIsNotCorrect) {
  // Each colour the window shows, damaged in turn: the message of a damaged file and an empty
  // book, where showing it used to end the program with an unhandled conversion error.
  for (std::string tormid::Propiedades::*cor :
       {&tormid::Propiedades::corfondo, &tormid::Propiedades::corbanda, &tormid::Propiedades::cornavega,
        &tormid::Propiedades::cortexto, &tormid::Propiedades::cormensaxes}) {
    tormid::Libro l;
    l.paxinanova();
    l.actual().campos[0] = "29";
    l.prop.chbanda = l.prop.chbarra = true;  // the band and bar colours are written only then
    // The first character is a letter, not a hex digit, so the string parses as no colour.
    l.prop.*cor = "oFEECC";
    const QString ruta = dir.filePath("cor.zuk");
    ASSERT_TRUE(tormid::gardalocal(l, ruta.toStdString()));
    avisos.clear();
    EXPECT_FALSE(form->cargarlibro(ruta));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0],
              "O arquivo :: cor.zuk :: non é correcto. Comprobe a sintaxi\nthe colour \"oFEECC\" is not "
              "a colour: " +
                  ruta);
    EXPECT_EQ(form->libro.numpaxinas, 0);
    EXPECT_TRUE(form->libro.valido());
    // The damaged field falls back to the value of a freshly built Propiedades.
    EXPECT_EQ(form->libro.prop.*cor, tormid::Propiedades{}.*cor);
  }
  // The same book with its colours whole opens.
  EXPECT_TRUE(form->cargarlibro(libro("bo.zuk", 1)));
  EXPECT_EQ(form->libro.numpaxinas, 1);
}

// With page 2 current, importing pages 2 to 3 of a 4-page book inserts them after page 2. The
// result is base 1, base 2, outro 2, outro 3, base 3. Both pages 4 and 5 therefore read "Páxina
// 3", the first from outro and the second from base.
TEST_F(Abrir, ImportTabCountsAndImportsAfterTheCurrentPage) {
  escollido = libro("base.zuke", 3);
  form->abrirlibro();
  form->libro.paxinaactual = 2;
  const QString outro = libro("outro.zuke", 4);
  form->importar();
  // Index 6 is the import tab. Its insert button stays off until a file has been chosen.
  EXPECT_EQ(form->tipaxinas->currentIndex(), 6);
  EXPECT_FALSE(form->btinserirxa->isEnabled());
  escollido = outro;
  // Choosing a file fills in its path and its whole page range, from 1 to 4, and enables the
  // insert button.
  QTest::mouseClick(form->SpeedButton200, Qt::LeftButton);
  EXPECT_EQ(form->arquivoengadir->text(), outro);
  EXPECT_EQ(form->engadedesde->text(), "1");
  EXPECT_EQ(form->engadeata->text(), "4");
  ASSERT_TRUE(form->btinserirxa->isEnabled());
  form->engadedesde->setText("2");
  form->engadeata->setText("3");
  QTest::mouseClick(form->btinserirxa, Qt::LeftButton);
  EXPECT_EQ(form->libro.numpaxinas, 5);
  EXPECT_EQ(form->libro.paxina(3).campos[35], "Páxina 2");
  EXPECT_EQ(form->libro.paxina(4).campos[35], "Páxina 3");
  EXPECT_EQ(form->libro.paxina(5).campos[35], "Páxina 3");
  EXPECT_EQ(form->numpaxinap->count(), 5);
  EXPECT_EQ(form->panelpropiedades->txtlibro->text(), "outro");
}

// The 97 pages plus 5 imported would exceed 99, so only 2 are inserted and engadeata is lowered to
// 2.
TEST_F(Abrir, ImportIsCutAtNinetyNinePages) {
  escollido = libro("grande.zuke", 97);
  form->abrirlibro();
  form->importar();
  form->paraengadir(libro("cinco.zuke", 5));
  form->engadirpaxinas();
  EXPECT_EQ(form->libro.numpaxinas, 99);
  EXPECT_EQ(form->engadeata->text(), "2");
}

TEST_F(Abrir, ImportOfADamagedFileKeepsTheButtonOff) {
  escollido = libro("base.zuke", 1);
  form->abrirlibro();
  form->importar();
  // A truncated root element gives one message, and nothing becomes importable.
  form->paraengadir(ficheiro("mal.zuk", "<zuk"));
  EXPECT_FALSE(form->btinserirxa->isEnabled());
  EXPECT_EQ(avisos.size(), 1);
}

// novolibro returns to the properties tab and empties the title. The licence typed into the old
// book carries over.
TEST_F(Abrir, NewBookResetsThePropertiesTabButKeepsTheLicence) {
  escollido = libro("a.zuke", 1, "Vello");
  form->abrirlibro();
  form->libro.prop.txtlicencia = "CC BY-SA";
  form->novolibro();
  EXPECT_EQ(form->tipaxinas->currentIndex(), 4);
  EXPECT_TRUE(form->panelpropiedades->txttitulo->text().isEmpty());
  EXPECT_EQ(form->libro.prop.txtlicencia, "CC BY-SA");
}
