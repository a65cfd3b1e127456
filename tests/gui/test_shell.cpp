// The main window shell: start-up state, layout names, key table, close, save, help, exit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "core/catalogo.h"
#include "core/escritor.h"
#include "core/htmlrico.h"
#include "core/textosui.h"
#include "core/vista.h"
#include "estilo.h"
#include "propiedades.h"
#include "tormidapp.h"
#include "tormidf.h"

namespace {

// Reads a whole file as bytes. A file that cannot be opened gives an empty string, the same as an
// empty file.
std::string lertodo(const QString &ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

// Each dialog hook of the window is replaced by a lambda, so no modal dialog ever opens. Questions
// are recorded in preguntas and answered with resposta, and messages go to avisos with their kind
// in tipos. Save dialogs record the name offered and return rutagardar, and opened URLs go to
// abertos.
class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    // Language 0 is applied first because the captions compared as literals in these tests are
    // that language's.
    form->aplicaidioma(0);
    form->preguntar = [this](const QString &t) {
      preguntas << t;
      return resposta;
    };
    // Any question about unsaved changes is answered with Discard, so a test that leaves changes
    // behind never blocks on it.
    form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
    form->preguntarsn = [this](const QString &t) {
      preguntas << t;
      return resposta;
    };
    form->avisar = [this](const QString &t) {
      avisos << t;
      // The kind is read from the window while avisar runs, so tipos[i] is the kind of avisos[i].
      tipos << form->tipoaviso;
    };
    form->dialogogardar = [this](const QString &anterior) {
      dialogos << anterior;
      return rutagardar;
    };
    form->abrirexterno = [this](const QUrl &u) { abertos << u; };
  }

  /// A book of n pages of type 2 with headers "P1".."Pn"; page 1 current, on its editor tab.
  void libro(int n) {
    // Each iniciatipo adds a page and makes it current. Reading paxinaactual right after gives the
    // new page's number for its header field 35.
    for (int i = 0; i < n; ++i) {
      form->iniciatipo(1);
      form->libro.actual().campos[35] = "P" + std::to_string(form->libro.paxinaactual);
    }
    // After adding pages the last one is current. primeira moves back to page 1 before the test
    // goes on.
    form->primeira();
  }

  std::unique_ptr<TForm1> form;
  QStringList preguntas, avisos, dialogos;
  QList<tormid::gui::Aviso> tipos;  ///< the kind of each message in `avisos`
  QList<QUrl> abertos;
  // Used as the answer to both yes/no hooks. It is true unless a test sets it otherwise.
  bool resposta = true;
  // Returned by the save dialog hook. An empty value acts as a cancelled dialog (see
  // CancelledSaveWritesNothing).
  QString rutagardar;
};

TEST_F(Shell, StartScreenState) {
  EXPECT_EQ(form->tipaxinas->currentIndex(), 0);
  EXPECT_TRUE(form->Panel1->isHidden());
  EXPECT_TRUE(form->panelsonavega->isHidden());
  EXPECT_TRUE(form->pcab->isHidden());
  EXPECT_TRUE(form->ptxtpe->isHidden());
  EXPECT_TRUE(form->proppax->isHidden());
  // With no book yet, every command that needs one is disabled, while New and Open stay enabled.
  for (QToolButton *b :
       {form->bgardar, form->bgardarnome, form->btinserir, form->bgardarcomo, form->bconf, form->bpaxinas})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(form->SpeedButton135->isEnabled());
  EXPECT_TRUE(form->SpeedButton137->isEnabled());
  EXPECT_EQ(form->numpaxinap->count(), 0);
  EXPECT_EQ(form->libro.numpaxinas, 0);
  EXPECT_EQ(form->libro.paxinaactual, 0);
  EXPECT_EQ(form->windowTitle(), "Tormid  v4.1");
  EXPECT_EQ(form->Label1->text(), "Tormid  v4.1");
  EXPECT_EQ(form->minimumSize(), QSize(790, 560));
}

TEST_F(Shell, EveryRegionAndControlHasItsName) {
  for (const char *nome :
       {"ToolBar2",       "SpeedButton135", "SpeedButton137", "bconf",         "bgardar",
        "bgardarnome",    "bgardarcomo",    "bpaxinas",       "btinserir",     "SpeedButton133",
        "SpeedButton169", "Panel1",         "sprspl",         "Panel112",      "titular",
        "pcab",           "btproppax",      "txtcabe",        "btmirar",       "modelos",
        "tipaxinas",      "ptxtpe",         "txtpe",          "Image64",       "chpasam",
        "Image68",        "chpasa",         "panelsonavega",  "grson",         "navega",
        "SpeedButton13",  "SpeedButton167", "btclona",        "SpeedButton11", "SpeedButton8",
        "SpeedButton9",   "SpeedButton10",  "SpeedButton12",  "SpeedButton7",  "numpaxinap",
        "proppax",        "Label1",         "Label36",        "Label44",       "comboidiomas",
        "ListBox1",       "SpeedButton168", "paneltipos",     "popm",          "Tormidv270",
        "Espaol1",        "Valenci1"})
    EXPECT_NE(form->findChild<QObject *>(nome), nullptr) << nome;
}

TEST_F(Shell, TabsByIndexWithHiddenHeaders) {
  // 58 tabs are 7 fixed ones followed by 51 page types. The tab bar is hidden, so tabs change only
  // through code.
  ASSERT_EQ(form->tipaxinas->count(), 58);
  EXPECT_TRUE(form->tipaxinas->tabBar()->isHidden());
  const char *fixas[7][2] = {{"TabSheet3", "inicio"},  {"TabSheet22", "escoller"},
                             {"TabSheet2", "pasar"},   {"TabSheet30", "cambiarorde"},
                             {"TabSheet1", "identif"}, {"TabSheet5", "exporta"},
                             {"TabSheet44", "engadir"}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(form->pestana(i)->objectName(), fixas[i][0]);
    EXPECT_EQ(form->tipaxinas->tabText(i), fixas[i][1]);
  }
  // Page type t sits at tab index t+6. Its object name and tab text come from the core's type
  // table.
  for (int t = 1; t <= 51; ++t) {
    EXPECT_EQ(form->pestana(t + 6)->objectName(), tormid::tipopaxina(t)->pestana);
    EXPECT_EQ(form->tipaxinas->tabText(t + 6), tormid::tipopaxina(t)->nome);
  }
}

TEST_F(Shell, CaptionsFollowTheLanguage) {
  EXPECT_EQ(form->bgardar->text(), "GuardarXML");
  EXPECT_EQ(form->SpeedButton135->text(), "Nuevo");
  EXPECT_EQ(form->SpeedButton13->toolTip(), "GuardarXML");
  EXPECT_EQ(form->SpeedButton11->toolTip(), "Nueva página");
  EXPECT_EQ(form->txtcabe->toolTip(), "Texto de cabecera");
  EXPECT_EQ(form->SpeedButton168->text(), "Aplicar");

  // A labelled edit built later by its editor gets its label on the next relabelling.
  auto *edit = new QLineEdit(form->pestana(25 + 6));
  edit->setObjectName("txthora1");
  auto *etiqueta = new QLabel(form->pestana(25 + 6));
  etiqueta->setBuddy(edit);

  form->aplicaidioma(5);
  EXPECT_EQ(form->bgardar->text(), "SaveXML");
  EXPECT_EQ(form->SpeedButton135->text(), "New");
  EXPECT_EQ(form->comboidiomas->currentIndex(), 5);
  EXPECT_EQ(etiqueta->text(), "Clock time (hh:mm)");
  EXPECT_EQ(form->texto(195), "Do you really want to exit?");
}

TEST(ShellSize, WindowSizeByResolution) {
  const struct {
    double ppp;
    QSize tamano;
  } casos[] = {{96, {892, 636}}, {100, {892, 636}}, {100.5, {1000, 740}}, {120, {1000, 740}}};
  // Resolutions up to 100 dpi give 892×636 and anything above gives 1000×740. The 100.5 case shows
  // the limit is strictly above 100.
  for (const auto &c : casos) EXPECT_EQ(TForm1::tamanoinicial(c.ppp), c.tamano) << c.ppp;
}

TEST_F(Shell, BarKeysActOnlyWhileTheBottomBarShows) {
  libro(3);
  form->seguinte();  // page 2
  ASSERT_EQ(form->libro.paxinaactual, 2);
  // With the bottom bar hidden, none of the bar's keys may add, remove or move pages, change the
  // tab or ask anything.
  form->panelsonavega->hide();

  for (int tecla :
       {Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
    QTest::keyClick(form.get(), static_cast<Qt::Key>(tecla));
    EXPECT_EQ(form->libro.numpaxinas, 3) << tecla;
    EXPECT_EQ(form->libro.paxinaactual, 2) << tecla;
    // Tab 2+6 is the editor tab of the pages libro() made, and it stays current through every key.
    EXPECT_EQ(form->tipaxinas->currentIndex(), 2 + 6) << tecla;
  }
  EXPECT_TRUE(preguntas.isEmpty());

  form->panelsonavega->show();
  // From page 2 of 3, PageUp goes forward to 3, Home to 1, End to 3 and PageDown back to 2.
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  EXPECT_EQ(form->libro.paxinaactual, 3);
  QTest::keyClick(form.get(), Qt::Key_Home);
  EXPECT_EQ(form->libro.paxinaactual, 1);
  QTest::keyClick(form.get(), Qt::Key_End);
  EXPECT_EQ(form->libro.paxinaactual, 3);
  QTest::keyClick(form.get(), Qt::Key_PageDown);
  EXPECT_EQ(form->libro.paxinaactual, 2);
  // F9 adds a page (3 to 4) and F10 removes one (4 to 3). resposta is true, so any question F10
  // asks is answered yes.
  QTest::keyClick(form.get(), Qt::Key_F9);
  EXPECT_EQ(form->libro.numpaxinas, 4);
  QTest::keyClick(form.get(), Qt::Key_F10);
  EXPECT_EQ(form->libro.numpaxinas, 3);
  QTest::keyClick(form.get(), Qt::Key_F11);
  // F11 switches to tab 3, the fixed "cambiarorde" tab.
  EXPECT_EQ(form->tipaxinas->currentIndex(), 3);
}

TEST_F(Shell, AKeyActsOnceAndReachesTheFocusedControl) {
  libro(1);
  form->show();
  ASSERT_FALSE(form->panelsonavega->isHidden());
  // F9 on the header edit travels up through its parents; the page is cloned once.
  form->txtcabe->setText("abc");
  // The key goes to the focused edit and climbs through its parents. A count of 2 rather than 3
  // shows the page was cloned only once.
  QTest::keyClick(form->txtcabe, Qt::Key_F9);
  EXPECT_EQ(form->libro.numpaxinas, 2);
  // The key is not consumed: a letter typed into the edit still arrives.
  form->mostrarpestana(7 + 1);
  QTest::keyClick(form->txtcabe, Qt::Key_X);
  // The letter must reach the edit after the shortcut keys were handled, so the window handles
  // keys without consuming them.
  EXPECT_TRUE(form->txtcabe->text().endsWith("x"));
}

TEST_F(Shell, FunctionKeysActInEveryMode) {
  QTest::keyClick(form.get(), Qt::Key_F8);  // right after start: the chooser
  // The tabs follow tabText order: 1 is "escoller" and 4 is "identif". F6 and F8 work with no book
  // at all.
  EXPECT_EQ(form->tipaxinas->currentIndex(), 1);
  QTest::keyClick(form.get(), Qt::Key_F6);
  EXPECT_EQ(form->tipaxinas->currentIndex(), 4);
  QTest::keyClick(form.get(), Qt::Key_F7);  // Pages on an empty book: the chooser
  EXPECT_EQ(form->tipaxinas->currentIndex(), 1);
  EXPECT_FALSE(form->Panel1->isHidden());
  QTest::keyClick(form.get(), Qt::Key_F2);  // New, no page current: no question
  EXPECT_TRUE(preguntas.isEmpty());
  EXPECT_EQ(form->tipaxinas->currentIndex(), 4);
  // F2 with no page current starts a book without asking, and the commands that need a book become
  // enabled.
  EXPECT_TRUE(form->bgardar->isEnabled());
}

TEST_F(Shell, CloseAsksAndCancelKeepsRunning) {
  form->show();
  resposta = false;
  // close() returns false when the question is answered no, and the window stays visible.
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas[0], "¿Cerrar Tormid?");

  // The close button asks the same way.
  form->SpeedButton169->click();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(preguntas.size(), 2);

  resposta = true;
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Shell, SaveWritesWhatTheCoreWriterProduces) {
  QTemporaryDir dir;
  libro(2);
  form->libro.prop.txttitulo = "Os planetas";
  rutagardar = dir.path() + "/libro";  // no extension: ".zuke" is added

  // Saving must not change the current tab.
  const int tab = form->tipaxinas->currentIndex();
  form->gardar();
  EXPECT_EQ(form->tipaxinas->currentIndex(), tab);
  EXPECT_TRUE(avisos.isEmpty());
  EXPECT_EQ(form->nomegardado, dir.path() + "/libro.zuke");

  // The writer's preparation is applied to a copy, so the window's own book is left as it was. The
  // file must equal the core writer's output for that prepared copy.
  tormid::Libro copia = form->libro;
  tormid::prepararescritura(copia, tormid::Forma::Local);
  EXPECT_EQ(lertodo(dir.path() + "/libro.zuke"), tormid::xerarlibro(copia, tormid::Forma::Local));

  // Quick save writes the remembered file without a dialog.
  form->libro.paxina(2).campos[35] = "Xúpiter";
  form->gardarrapido();
  // Quick save reuses nomegardado, so the dialog count stays at 1 and the file is rewritten with
  // the new header.
  EXPECT_EQ(dialogos.size(), 1);
  copia = form->libro;
  tormid::prepararescritura(copia, tormid::Forma::Local);
  EXPECT_EQ(lertodo(dir.path() + "/libro.zuke"), tormid::xerarlibro(copia, tormid::Forma::Local));

  // Save always asks, and offers the remembered name; a name with an extension is kept.
  rutagardar = dir.path() + "/outro.xml";
  form->gardar();
  EXPECT_EQ(dialogos.size(), 2);
  // The second dialog is offered the remembered name. The chosen ".xml" name is written as given,
  // with no ".zuke" added.
  EXPECT_EQ(dialogos[1], dir.path() + "/libro.zuke");
  EXPECT_TRUE(QFile::exists(dir.path() + "/outro.xml"));
}

TEST_F(Shell, SaveAndSaveAsAreOnePairOnButtonsAndKeys) {
  QTemporaryDir dir;
  EXPECT_FALSE(form->bgardarnome->isEnabled()) << "no book yet";
  form->novolibro();  // the commands that need a book, both buttons among them
  EXPECT_TRUE(form->bgardar->isEnabled());
  EXPECT_TRUE(form->bgardarnome->isEnabled());
  EXPECT_EQ(form->bgardarnome->text(), "Guardar como...");
  libro(1);
  rutagardar = dir.filePath("libro.zuke");
  // A first save sets nomegardado, so the plain Save cases below have a file to rewrite without a
  // dialog.
  form->gardar();
  ASSERT_EQ(form->nomegardado, rutagardar);
  const struct {
    const char *nome;
    std::function<void()> orde;
    bool comonome;  // Save As: asks for the name, and writes the file chosen
  } casos[] = {
      {"Save button", [&] { form->bgardar->click(); }, false},
      {"Save button of the bottom bar", [&] { form->SpeedButton13->click(); }, false},
      {"F4", [&] { QTest::keyClick(form->txtcabe, Qt::Key_F4); }, false},
      {"Ctrl+S", [&] { QTest::keyClick(form->txtcabe, Qt::Key_S, Qt::ControlModifier); }, false},
      {"Save As button", [&] { form->bgardarnome->click(); }, true},
      {"Ctrl+Shift+S",
       [&] { QTest::keyClick(form->txtcabe, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }, true},
  };
  int n = 0;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    dialogos.clear();
    // Each case writes a different header. Finding it in the file proves this case wrote the file
    // and not an earlier one.
    const QString cabeceira = QStringLiteral("Cabeceira %1").arg(++n);
    form->txtcabe->setText(cabeceira);
    rutagardar = dir.filePath(QStringLiteral("outro%1.zuke").arg(n));
    const QString antes = form->nomegardado;
    c.orde();
    EXPECT_EQ(dialogos.size(), c.comonome ? 1 : 0);
    const QString escrito = c.comonome ? rutagardar : antes;
    // Save writes the remembered file, and Save As writes the path the dialog returned. Either way
    // nomegardado ends up as the file written.
    EXPECT_NE(lertodo(escrito).find(cabeceira.toStdString()), std::string::npos) << escrito.toStdString();
    EXPECT_EQ(form->nomegardado, escrito);
    EXPECT_EQ(form->txtcabe->text(), cabeceira) << "the key types nothing";
    // After any of the six commands the book counts as unchanged.
    EXPECT_FALSE(form->libro.cambiado());
  }
  EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(Shell, CancelledSaveWritesNothing) {
  libro(1);
  // An empty answer from the save dialog means cancel, so nothing is written and no name is
  // remembered.
  rutagardar.clear();
  form->gardar();
  EXPECT_TRUE(form->nomegardado.isEmpty());
  form->gardarrapido();  // no remembered name: the dialog again
  // With no remembered name, quick save falls back to the dialog, making two in all.
  EXPECT_EQ(dialogos.size(), 2);
}

TEST_F(Shell, FailedSaveShowsTheMessageAndChangesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("cartafol.zuke"));
  QFile dentro(dir.path() + "/cartafol.zuke/vello.txt");
  ASSERT_TRUE(dentro.open(QIODevice::WriteOnly));
  dentro.write("vello");
  dentro.close();

  // One path names an existing folder and the other lies in a folder that does not exist. Writing
  // to either fails.
  const QString casos[] = {dir.path() + "/cartafol.zuke", dir.path() + "/falta/libro.zuke"};
  for (const QString &ruta : casos) {
    avisos.clear();
    libro(1);
    form->mostrarpestana(2);  // the editor is stored now, so that saving has nothing more to commit
    // A copy taken before saving. The book must match it afterwards, pages and properties alike.
    const tormid::Libro antes = form->libro;
    rutagardar = ruta;
    form->gardar();
    ASSERT_EQ(avisos.size(), 1) << ruta.toStdString();
    // The text, then the reason and the file.
    EXPECT_TRUE(avisos[0].startsWith("ERROR: NO FUE POSIBLE CREAR EL LIBRO\n")) << avisos[0].toStdString();
    // The message begins with the error caption and ends with ": " and the path, so the failing
    // file is named last.
    EXPECT_TRUE(avisos[0].endsWith(": " + ruta)) << avisos[0].toStdString();
    EXPECT_EQ(tipos.last(), tormid::gui::Aviso::Erro) << "a failure shows the failure's icon";
    EXPECT_EQ(form->libro.prop, antes.prop) << "the writer's defaults stay out of a book that was not saved";
    EXPECT_EQ(form->libro.numpaxinas, antes.numpaxinas);
    for (int i = 1; i <= antes.numpaxinas; ++i) EXPECT_EQ(form->libro.paxina(i), antes.paxina(i));
  }
  // The folder that blocked the save still holds its old file unchanged, and the missing folder
  // was not created.
  EXPECT_TRUE(QFileInfo(dir.path() + "/cartafol.zuke").isDir());
  EXPECT_EQ(lertodo(dir.path() + "/cartafol.zuke/vello.txt"), "vello");
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "/falta"));
  // Only files at the top of the temporary folder are listed, hidden ones included. Any leftover
  // file from the failed writes would be counted there.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no temporary file is left";
}

TEST_F(Shell, HelpOpensTheManualOrOffersTheWebSite) {
  QTemporaryDir dir;
  // The program folder is an empty temporary one at first, so no manual exists yet.
  form->dirprograma = dir.path() + "/";

  resposta = false;
  // With no manual, help asks question 159. Answered no, nothing is opened.
  form->axuda();
  EXPECT_TRUE(abertos.isEmpty());
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas[0], form->texto(159));

  resposta = true;
  form->axuda();
  ASSERT_EQ(abertos.size(), 1);
  // Answered yes, an https address is opened.
  EXPECT_EQ(abertos[0].scheme(), "https");

  QFile pdf(dir.path() + "/tormid_es.pdf");
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  pdf.close();
  // Once tormid_es.pdf exists, F1 opens it directly without a question.
  QTest::keyClick(form.get(), Qt::Key_F1);
  ASSERT_EQ(abertos.size(), 2);
  EXPECT_EQ(abertos[1], QUrl::fromLocalFile(dir.path() + "/tormid_es.pdf"));

  QFile htm(dir.path() + "/tormid_es.htm");
  ASSERT_TRUE(htm.open(QIODevice::WriteOnly));
  htm.close();
  // With both files present, the help button opens the .htm file. The question count stays at 2,
  // so neither opening asked anything.
  form->SpeedButton133->click();
  ASSERT_EQ(abertos.size(), 3);
  EXPECT_EQ(abertos[2], QUrl::fromLocalFile(dir.path() + "/tormid_es.htm"));
  EXPECT_EQ(preguntas.size(), 2);
}

TEST_F(Shell, APreviewsPrivateFolderGoesWithTheWindow) {
  QTemporaryDir runtime;
  // The runtime folder is given owner-only permissions before it is used.
  ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  libro(3);
  form->seguinte();
  form->previsualizar();
  form->previsualizar();  // the same folder again
  // The variable is restored right after the previews and before any ASSERT, so a failing check
  // cannot leave it pointing at the temporary folder.
  qputenv("XDG_RUNTIME_DIR", antes);
  ASSERT_EQ(abertos.size(), 2);
  EXPECT_EQ(abertos[0], abertos[1]);
  const QString carta = QFileInfo(abertos[0].toLocalFile()).absolutePath();
  // The preview folder is the runtime folder plus "tormid-preview-" and the process id. Both
  // previews opened the same file in it.
  EXPECT_EQ(carta, runtime.path() + "/tormid-preview-" + QString::number(QCoreApplication::applicationPid()));
  EXPECT_EQ(form->dirtemporal, carta + "/");
  EXPECT_TRUE(tormid::cartafolprivado(carta.toStdString()));
  EXPECT_TRUE(QFileInfo::exists(carta + "/temp_zuk.zuk"));
  // The page shown was page 2 (after seguinte), and the preview page records that number.
  EXPECT_TRUE(lertodo(carta + "/temp_zuk.htm").find("data-npax=\"2\"") != std::string::npos);
  // A nested folder and file are added so the check below covers removal of content the preview
  // did not write.
  QDir().mkpath(carta + "/sub");
  QFile(carta + "/sub/alleo.txt").open(QIODevice::WriteOnly);

  // Destroying the window removes the preview folder with everything in it.
  form.reset();
  EXPECT_FALSE(QFileInfo::exists(carta)) << "the whole folder goes";
}

TEST_F(Shell, NoPreviewFolderBeforeAPreviewAndNoneButTheUsersOwn) {
  EXPECT_TRUE(form->dirtemporal.isEmpty()) << "the preview folder waits for the first preview";
  // A folder that is not the user's alone is left alone by the exit, as by the preview.
  QTemporaryDir dir;
  const QString temp = dir.path() + "/temp_zuk/";
  QDir().mkpath(temp);
  // This folder is also readable and searchable by others, so it is not the user's alone.
  ASSERT_TRUE(QFile::setPermissions(
      temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  QFile a(temp + "temp_zuk.htm");
  ASSERT_TRUE(a.open(QIODevice::WriteOnly));
  a.close();
  form->dirtemporal = temp;
  libro(1);
  form->previsualizar();
  // Previewing with that folder opens nothing.
  EXPECT_TRUE(abertos.isEmpty());
  form.reset();
  // Destroying the window leaves the file in a folder that is not the user's alone.
  EXPECT_TRUE(QFileInfo::exists(temp + "temp_zuk.htm"));
}

TEST(ShellSettings, TheLanguageIsKeptInTheUsersSettingsFolder) {
  QTemporaryDir config;
  const QByteArray antes = qgetenv("XDG_CONFIG_HOME");
  // The settings location is redirected to a temporary folder so the user's real settings are not
  // touched. EXPECT checks do not stop the test, so the variable is restored at the end.
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  const QString cfg = config.path() + "/tormid/tormid.cfg";
  {
    // No settings yet: the first choice makes the folder and the file.
    TForm1 form;
    EXPECT_EQ(form.dirdatos, config.path() + "/tormid/");
    EXPECT_EQ(form.idiomaactual, 0);
    // Saving language 9 creates the "tormid" folder and writes the code "DEU" with a newline as
    // the whole file.
    form.gardaidioma(9);
    EXPECT_EQ(lertodo(cfg), "DEU\n");
  }
  {
    TForm1 form;  // the next start reads it
    // A new window reads the saved language back and selects it in the language box.
    EXPECT_EQ(form.idiomaactual, 9);
    EXPECT_EQ(form.comboidiomas->currentIndex(), 9);
  }
  qputenv("XDG_CONFIG_HOME", antes);
}

TEST_F(Shell, VersionItemAndModes) {
  libro(1);
  ASSERT_FALSE(form->panelsonavega->isHidden());
  EXPECT_EQ(form->panelpublicar, nullptr) << "the publish panel waits for the first paint";
  // Export switches to tab 5, builds the publish panel if needed and hides the bottom bar.
  form->exportar();
  EXPECT_EQ(form->tipaxinas->currentIndex(), 5);
  EXPECT_NE(form->panelpublicar, nullptr);
  EXPECT_TRUE(form->panelsonavega->isHidden());
  form->paxinas();
  EXPECT_EQ(form->tipaxinas->currentIndex(), 2 + 6);
  // The version menu item returns to the start screen, hiding the page bars and clearing the title
  // label.
  form->Tormidv270->trigger();
  EXPECT_EQ(form->tipaxinas->currentIndex(), 0);
  EXPECT_TRUE(form->panelsonavega->isHidden());
  EXPECT_TRUE(form->pcab->isHidden());
  EXPECT_TRUE(form->titular->text().isEmpty());
}

TEST_F(Shell, ExportNeedsACurrentPage) {
  form->exportar();
  // With no page current, export does nothing and the start tab stays.
  EXPECT_EQ(form->tipaxinas->currentIndex(), 0);
}

TEST_F(Shell, TheSecondaryPanelsAndTheAudioFollowTheFirstPaint) {
  EXPECT_EQ(form->panelpropiedades, nullptr);
  EXPECT_EQ(form->panelpublicar, nullptr);
  EXPECT_EQ(form->servizoson, nullptr);
  form->show();
  // QTRY_VERIFY runs the event loop until the publish panel appears, since the panels are built
  // after the first paint rather than by show() itself.
  QTRY_VERIFY(form->panelpublicar != nullptr);
  EXPECT_NE(form->panelpropiedades, nullptr);
  EXPECT_NE(form->servizoson, nullptr);
  // Tabs 4 and 5 receive their line edits only when the panels are built.
  EXPECT_FALSE(form->pestana(4)->findChildren<QLineEdit *>().isEmpty());
  EXPECT_FALSE(form->pestana(5)->findChildren<QLineEdit *>().isEmpty());
}

TEST_F(Shell, ThePropertiesTabShownFirstBuildsItsPanelInThePresentLanguage) {
  form->aplicaidioma(5);
  ASSERT_EQ(form->panelpropiedades, nullptr);
  form->propiedades();
  ASSERT_NE(form->panelpropiedades, nullptr);
  auto *titulo = form->pestana(4)->findChild<QLineEdit *>("txttitulo");
  ASSERT_NE(titulo, nullptr);
  QLabel *etiqueta = nullptr;
  for (QLabel *l : form->pestana(4)->findChildren<QLabel *>())
    if (l->buddy() == titulo) etiqueta = l;
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_EQ(etiqueta->text(), form->texto(48));
  // The label must differ from language 0's text 48, so this proves the panel was captioned in
  // language 5 and not in the default.
  EXPECT_NE(form->texto(48), QString::fromStdString(tormid::textosidioma(0)[48]));
  form->iniciarpropiedades();  // a second call builds nothing more
  // Only one properties panel exists on tab 4 after the second call.
  EXPECT_EQ(form->pestana(4)->findChildren<TPropiedades *>().size(), 1);
}

TEST_F(Shell, APropertiesPanelBuiltLateShowsTheBookAsItIs) {
  // A book opened from the command line is read before the first paint, so before the panel.
  form->libro.prop.txttitulo = "Contos";
  ASSERT_EQ(form->panelpropiedades, nullptr);
  form->iniciarpropiedades();
  EXPECT_EQ(form->panelpropiedades->txttitulo->text(), "Contos");
}

TEST_F(Shell, TabChangesRunTheHookOnce) {
  QList<QPair<int, int>> cambios;
  // The hook gets the old and the new tab index.
  form->aocambiarpestana = [&](int a, int n) { cambios.append({a, n}); };
  form->mostrarpestana(4);
  // Showing the tab that is already current does not run the hook. A change made directly on the
  // tab widget does run it.
  form->mostrarpestana(4);
  form->tipaxinas->setCurrentIndex(2);
  ASSERT_EQ(cambios.size(), 2);
  EXPECT_EQ(cambios[0], qMakePair(0, 4));
  EXPECT_EQ(cambios[1], qMakePair(4, 2));
}

}  // namespace

namespace {

TEST_F(Shell, RightClickOnTheToolBarOrTitleOpensTheLanguageMenu) {
  form->show();
  for (QWidget *w : {static_cast<QWidget *>(form->SpeedButton135), static_cast<QWidget *>(form->titular)}) {
    // The same context-menu event is sent to a tool bar button and to the title label, and each
    // must open the language menu.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), w->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(w, &e);
    EXPECT_TRUE(form->popm->isVisible()) << w->objectName().toStdString();
    form->popm->hide();
  }
  const QList<QAction *> itens = form->popm->actions();
  // The menu has 13 items, and the last is the version item captioned with the window title.
  ASSERT_EQ(itens.size(), 13);
  EXPECT_EQ(itens.last(), form->Tormidv270);
  EXPECT_EQ(form->Tormidv270->text(), "Tormid  v4.1");
}

TEST(Estilo, StandardIconsAreMadeOnFirstUse) {
  TEstilo estilo;
  const QIcon icona = estilo.standardIcon(QStyle::SP_MediaPlay);
  ASSERT_FALSE(icona.isNull());
  const QImage feita = icona.pixmap(16, 16).toImage();
  const QImage base = estilo.baseStyle()->standardIcon(QStyle::SP_MediaPlay).pixmap(16, 16).toImage();
  // The style's icon, made on first request, must match the base style's icon pixel for pixel at
  // 16×16.
  EXPECT_EQ(feita, base);
}

}  // namespace

namespace {

/// Every named object of a window with its class, caption and hint, sorted: what the author can
/// see of the window's build, independent of the order it was built in.
std::vector<std::string> retrato(const QWidget &venta) {
  QStringList r;
  for (const QObject *o : venta.findChildren<QObject *>()) {
    // Unnamed objects are skipped. Line edits add no text, only their class and hint, so only set
    // captions are compared.
    if (o->objectName().isEmpty()) continue;
    QString linha = o->objectName() + " " + o->metaObject()->className();
    if (auto *g = qobject_cast<const QGroupBox *>(o)) linha += " [" + g->title() + "]";
    if (o->metaObject()->indexOfProperty("text") >= 0 && !qobject_cast<const QLineEdit *>(o))
      linha += " [" + o->property("text").toString() + "]";
    if (auto *w = qobject_cast<const QWidget *>(o)) linha += " {" + w->toolTip() + "}";
    r << linha;
  }
  // Sorting makes two windows built in different orders give equal lists. falta below relies on
  // this sorting.
  r.sort();
  std::vector<std::string> v;
  for (const QString &l : r) v.push_back(l.toStdString());
  return v;
}

/// The lines of `a` missing from `b`.
std::vector<std::string> falta(const std::vector<std::string> &a, const std::vector<std::string> &b) {
  std::vector<std::string> d;
  // set_difference needs both inputs sorted, as retrato gives them. A line appearing twice in a
  // and once in b is reported once.
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
  return d;
}

}  // namespace

TEST(ShellStart, AWindowBuiltAfterItsFirstPaintEndsAsTheWholeWindow) {
  TForm1 completa;
  completa.preguntar = [](const QString &) { return true; };
  // Both windows are shown so that the panels built after the first paint exist in each before
  // they are compared.
  completa.show();  // the panels that follow the first paint, in both
  QTRY_VERIFY(completa.panelpublicar != nullptr);
  completa.hide();
  TForm1 diferida(nullptr, TForm1::Construcion::TrasPintura);
  // Before the first paint only the start screen exists.
  EXPECT_EQ(diferida.tipaxinas->count(), 7);
  EXPECT_EQ(diferida.flimaxe, nullptr);
  EXPECT_EQ(diferida.numbotonstipo, 0);
  EXPECT_EQ(diferida.Label1->text(), completa.Label1->text());
  EXPECT_FALSE(diferida.SpeedButton135->text().isEmpty()) << "the tool bar is labelled at once";
  diferida.preguntar = [](const QString &) { return true; };
  diferida.show();
  QTRY_VERIFY(diferida.panelpublicar != nullptr);
  EXPECT_EQ(diferida.tipaxinas->count(), 58);
  diferida.hide();
  const auto d = retrato(diferida), c = retrato(completa);
  // Checking the difference both ways means each window has exactly the other's named objects,
  // classes, captions and hints.
  EXPECT_EQ(falta(d, c), std::vector<std::string>{});
  EXPECT_EQ(falta(c, d), std::vector<std::string>{});
  // The page lines built later stand in their places around the editor pane.
  const auto orde = [](const TForm1 &f) {
    QStringList nomes;
    // Panel112's layout order puts the title and header above the editor pane and the footer and
    // bottom bar below it. Both windows must have the same order.
    const QLayout *l = f.Panel112->layout();
    for (int i = 0; i < l->count(); ++i)
      if (QWidget *w = l->itemAt(i)->widget()) nomes << w->objectName();
    return nomes;
  };
  EXPECT_EQ(orde(diferida), (QStringList{"titular", "pcab", "modelos", "ptxtpe", "panelsonavega"}));
  EXPECT_EQ(orde(completa), orde(diferida));
}

TEST(ShellStart, AKeyBeforeTheFirstPaintCompletesTheWindow) {
  TForm1 form(nullptr, TForm1::Construcion::TrasPintura);
  ASSERT_EQ(form.tipaxinas->count(), 7);
  // The header edit does not exist until the window is completed.
  ASSERT_EQ(form.txtcabe, nullptr);  // the page lines come with the rest
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // Any key event reaching the window before its first paint completes the window at once. After
  // it there are 58 tabs, the header edit, and the header bar still hidden.
  QCoreApplication::sendEvent(form.Label1, &tecla);
  EXPECT_EQ(form.tipaxinas->count(), 58);
  ASSERT_NE(form.txtcabe, nullptr);
  EXPECT_TRUE(form.pcab->isHidden());
  EXPECT_NE(form.flimaxe, nullptr);
}

TEST(ShellStart, TheStartUpBookArgumentOpensInTheWholeWindow) {
  QTemporaryDir dir;
  tormid::Libro l;
  for (int i = 0; i < 2; ++i) {
    l.paxinanova();
    l.actual().campos[0] = "29";
  }
  const QString ruta = dir.filePath("dous.zuke");
  // The book written holds two pages, each with field 0 set to "29".
  ASSERT_TRUE(tormid::gardalocal(l, ruta.toStdString()));
  std::unique_ptr<TForm1> form = tormid::arrancar(ruta);
  form->preguntar = [](const QString &) { return true; };
  // Starting with a book path gives a complete window with the book already read, before any
  // paint.
  EXPECT_EQ(form->tipaxinas->count(), 58);
  EXPECT_EQ(form->libro.numpaxinas, 2);
  form->show();  // ends the splash window
  QCoreApplication::processEvents();
}

TEST(ShellErros, AnErrorEscapingAnEventIsReportedAndTheProgramGoesOn) {
  QStringList informados;
  const auto informar = [&](const QString &t) { informados << t; };
  // A handler that returns true is passed through, and nothing is reported.
  EXPECT_TRUE(tormid::entregarseguro([] { return true; }, informar));
  EXPECT_TRUE(informados.isEmpty());
  EXPECT_FALSE(tormid::entregarseguro(
      []() -> bool { throw tormid::EConversion("'x' is not a valid colour value"); }, informar));
  EXPECT_EQ(informados, QStringList{"'x' is not a valid colour value"});
  // An error raised while one is being shown is dropped rather than shown on top of it.
  informados.clear();
  const auto informaroutra = [&](const QString &t) {
    informados << t;
    // While the first error is being reported, a second one is thrown inside the reporter. It is
    // dropped, so only "first" is reported.
    tormid::entregarseguro([]() -> bool { throw std::runtime_error("second"); }, informar);
  };
  EXPECT_FALSE(tormid::entregarseguro([]() -> bool { throw std::runtime_error("first"); }, informaroutra));
  EXPECT_EQ(informados, QStringList{"first"});
}
