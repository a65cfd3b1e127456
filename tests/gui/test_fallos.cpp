// Failures told with their reasons, the missing resources on the publish tab, and a long page
// text shown whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "core/lector.h"
#include "core/textosui.h"
#include "editores/informacion.h"
#include "publicar.h"
#include "tormidf.h"
#include "visorhtml.h"

namespace {

// Fixture for the failure tests: a bare window in interface language 0 whose questions all answer
// yes, whose save prompt answers Discard, and whose warnings go into avisos instead of a dialog,
// so each test can count them and compare their exact text.
class Fallos : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->aplicaidioma(0);
    form->preguntar = [](const QString &) { return true; };
    form->preguntarsn = form->preguntar;
    // Discard lets page changes and loads go on without stopping to save.
    form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
    // The lambda captures this, so every warning lands in this test's avisos; the tests expect one
    // new entry per failure.
    form->avisar = [this](const QString &t) { avisos << t; };
  }
  std::unique_ptr<TForm1> form;
  // Every path the tests build lives under this folder, which is removed with the fixture.
  QTemporaryDir dir;
  QStringList avisos;
};

}  // namespace

TEST_F(Fallos, SaveOpenAndImportTellTheReasonAndTheFile) {
  form->libro.paxinanova(1);
  form->libro.actual().campos[0] = "29";
  // The folder "non" is never created, so the save must fail on the missing folder.
  const QString semcartafol = dir.filePath("non/x.zuke");
  EXPECT_FALSE(form->gardarlibro(semcartafol));
  ASSERT_EQ(avisos.size(), 1);
  // The warning is interface text 123, then a newline and the reason with the full path.
  EXPECT_EQ(avisos[0], form->texto(123) + "\nno existe la carpeta: " + semcartafol);

  const QString falta = dir.filePath("falta.zuke");
  // The header comes from mensaxeerroarquivo for the same path, so the test does not spell it out.
  const QString cabeza = QString::fromStdString(tormid::mensaxeerroarquivo(falta.toStdString()));
  EXPECT_FALSE(form->cargarlibro(falta));
  ASSERT_EQ(avisos.size(), 2);
  EXPECT_EQ(avisos[1], cabeza + "\nno existe el archivo: " + falta);

  // In the interface language: Galician.
  form->aplicaidioma(1);
  // The same missing file through paraengadir: the reason changes language, but the expected
  // header is the one computed before the switch.
  form->paraengadir(falta);
  ASSERT_EQ(avisos.size(), 3);
  EXPECT_EQ(avisos[2], cabeza + "\nnon existe o ficheiro: " + falta);
}

// A two-page book whose second page points to a picture that does not exist until later in the
// test.
TEST(PublicarFaltan, TheTabListsTheMissingResourcesByPage) {
  QTemporaryDir dir;
  tormid::Libro libro;
  for (int i = 0; i < 2; ++i) {
    libro.paxinanova();
    libro.actual().campos[0] = "29";
  }
  const QString foto = dir.filePath("foto.png");
  libro.paxina(2).campos[14] = foto.toStdString();
  TPublicar panel(libro);
  panel.avisar = [](const QString &) {};
  // The check runs when the panel is shown, so the list is read right after show().
  panel.show();
  ASSERT_TRUE(panel.lstfaltan->isVisible());
  ASSERT_EQ(panel.lstfaltan->count(), 1);
  // Each entry gives the page number, then the full path.
  EXPECT_EQ(panel.lstfaltan->item(0)->text(), "página 2: " + foto);
  EXPECT_EQ(panel.lbfaltan->text(), "Recursos que faltan:");
  // Mended: the list goes when the tab is shown again.
  QFile f(foto);
  // Creating the empty file is enough for the resource to count as present.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // Hiding first matters: show() on a widget that is already visible sends no new show event, so
  // the list would not be rebuilt.
  panel.hide();
  panel.show();
  EXPECT_EQ(panel.lstfaltan->count(), 0);
  EXPECT_FALSE(panel.lstfaltan->isVisible());
  EXPECT_FALSE(panel.lbfaltan->isVisible());
}

TEST(PublicarFaltan, AFolderThatCannotBeMadeIsToldWithItsReason) {
  QTemporaryDir dir;
  tormid::Libro libro;
  libro.paxinanova();
  libro.actual().campos[0] = "29";
  // A plain file here means that "ficheiro/dentro" can never be made as a folder.
  QFile ficheiro(dir.filePath("ficheiro"));
  ASSERT_TRUE(ficheiro.open(QIODevice::WriteOnly));
  ficheiro.close();
  TPublicar panel(libro);
  QStringList avisos;
  panel.avisar = [&](const QString &t) { avisos << t; };
  // Questions answer yes, so publicar() reaches the step that makes the folder.
  panel.preguntar = [](const QString &) { return true; };
  panel.show();
  const QString destino = dir.filePath("ficheiro/dentro");
  panel.donde->setText(destino);
  panel.nlibro->setText("libro");
  panel.publicar();
  ASSERT_EQ(avisos.size(), 1);
  // The header is read straight from the language-0 text table, entry 120.
  const QString es120 = QString::fromStdString(tormid::textosidioma(0)[120]);
  EXPECT_EQ(avisos[0], es120 + "\nno existe la carpeta: " + destino);
}

TEST_F(Fallos, ALongPageTextArrivesWhole) {
  // About 200 KB of the player's HTML, in paragraphs and in the visual editor's form (one
  // paragraph whose lines are separated by line breaks), some words bold.
  for (const bool parrafos : {true, false}) {
    SCOPED_TRACE(parrafos ? "paragraphs" : "line breaks");
    // The line-break form opens one paragraph and font here; the paragraph form starts empty
    // because each sentence brings its own tags.
    QString html =
        parrafos ? QString() : QStringLiteral("<p align=\"left\"><font face=\"Arial\" size=\"12\">");
    QStringList linhas;
    while (html.size() < 200 * 1024) {
      // linhas grows first, so its size is the number of the sentence just added: on the first
      // pass, %1 is 1 here, and frase below also gets 1.
      linhas << QStringLiteral("Parágrafo %1: as palabras dun texto longo").arg(linhas.size() + 1);
      const QString frase =
          QStringLiteral("Parágrafo %1: as palabras <b>dun texto</b> longo").arg(linhas.size());
      html += parrafos ? "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\">" + frase + "</FONT></P>"
                       : frase + "<br>";
    }
    if (!parrafos) {
      // A final "fin" after the last <br> means the split ends with "fin" instead of an empty
      // string.
      html += "fin</font></p>";
      linhas << "fin";
    }
    form->libro.paxinanova(1);
    form->libro.actual().campos[0] = "2";
    form->libro.actual().camposw[1] = html.toStdString();
    form->abrirpaxina(false);
    tormid::TVisorHtml *visor = tormid::gui::htmltexto(*form);
    ASSERT_NE(visor, nullptr);
    EXPECT_EQ(visor->html(), html);
    const QTextDocument *doc = visor->documento();
    QString mostrado = doc->toPlainText();
    // Qt turns each <br> into U+2028 in the plain text; mapping it to '\n' lets both forms split
    // the same way.
    mostrado.replace(QChar::LineSeparator, '\n');
    EXPECT_EQ(mostrado.split('\n'), linhas);
    // The formatting arrived too: the bold words of the last sentence.
    const QTextCursor c = doc->find(
        QStringLiteral("Parágrafo %1: as palabras dun").arg(parrafos ? linhas.size() : linhas.size() - 1));
    ASSERT_FALSE(c.isNull());
    EXPECT_TRUE(c.charFormat().fontWeight() >= QFont::Bold);
    form->mostrarpestana(2);  // the page is left before the next one is shown
  }
}
