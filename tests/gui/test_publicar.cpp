/*
 * Drives the publish panel TPublicar through Qt Test and checks what it does to its widgets, the
 * book and the files it writes. Each test builds a Banco fixture, which ties every dialog and
 * callback hook of the panel to recording lambdas, a temporary folder and a small book. Tests then
 * act through clicks, typed keys and focus or drag events sent by hand, and read back the recorded
 * questions, warnings, status lines and opened URLs, the widget states and the files on disk.
 * SpeedButton83 starts a publication and SpeedButton164 previews its page; the free function
 * previsualizar is called directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/scorm.h"
#include "core/textosextra.h"
#include "core/textosui.h"
#include "publicar.h"

using namespace tormid;

namespace {

// Reads entry i of the table textosidioma(0) as a QString, so expectations compare against the
// same strings the panel is given.
QString es(int i) { return QString::fromStdString(textosidioma(0)[static_cast<size_t>(i)]); }

// Returns the whole file, or an empty array when it cannot be opened, so a missing file makes the
// contains() checks fail instead of stopping the test.
QByteArray ler(const QString &ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

/// Clicks a check box on its indicator.
void marcar(QCheckBox *c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }

// Sends a FocusOut event straight to the widget, which runs the panel's rules for leaving a field
// without real keyboard focus or a shown window.
void sair(QWidget *w) {
  QFocusEvent e(QEvent::FocusOut);
  QApplication::sendEvent(w, &e);
}

/// The panel on a small book, with every dialog answered by the test.
struct Banco {
  // The book the panel edits; it is declared before panel because members are built in declaration
  // order and panel is constructed on it.
  Libro libro;
  Almacen almacen;
  TPublicar panel{libro};
  // Holds every file a test writes; QTemporaryDir removes it with the fixture, so tests do not see
  // each other's output.
  QTemporaryDir dir;
  bool resposta = true;  ///< answer to the folder questions
  // preguntas, avisos and estados record, in order, the texts passed to the question, warning and
  // status hooks; escollidos is what the file chooser hands back, and an empty list acts as a
  // cancelled dialog.
  QStringList preguntas, avisos, estados, escollidos;
  std::vector<QUrl> abertos;
  // Counts calls of the property-change hook, so a test can check that a rule fired exactly once.
  int cambiospropiedades = 0;

  // Every hook is replaced before any test action, so no real dialog, browser or status bar is
  // touched; the lambdas capture this and write into this object's lists.
  Banco() {
    panel.almacen = &almacen;
    panel.preguntar = [this](const QString &t) {
      preguntas << t;
      return resposta;
    };
    panel.avisar = [this](const QString &t) { avisos << t; };
    panel.titular = [this](const QString &t) { estados << t; };
    panel.abrir = [this](const QUrl &u) { abertos.push_back(u); };
    panel.escollerarquivos = [this] { return escollidos; };
    // The folder chooser ignores its title and start folder and always answers the same path
    // inside the temporary folder, which need not exist.
    panel.escollercartafol = [this](const QString &, const QString &) { return dir.filePath("escollido"); };
    panel.aocambiarpropiedades = [this] { ++cambiospropiedades; };
    // A fixed size before any check that depends on child geometry or on hit testing.
    panel.resize(700, 500);
  }
  // Writes bytes into a file of that name in the temporary folder and returns its full path; the
  // default content keeps the file non-empty.
  QString ficheiro(const QString &nome, const QByteArray &bytes = "x") {
    const QString ruta = dir.filePath(nome);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return ruta;
  }
  /// Two pages: an image and text page with a picture and a sound, a picture identification page.
  void paxinas() {
    // Pages are addressed from 1 here, and every resource path points at a real file written by
    // ficheiro.
    libro.paxinanova(2);
    libro.paxina(1).campos[0] = "2";
    libro.paxina(1).campos[14] = ficheiro("Foto.png", "PNG").toStdString();
    // The accent and the space in this name are there on purpose: the publishing test expects the
    // copy to be renamed "Canci_on_1.mp3".
    libro.paxina(1).campos[36] = ficheiro("Canción 1.mp3", "MP3").toStdString();
    libro.paxina(2).campos[0] = "11";
    libro.paxina(2).campos[1] = ficheiro("outra.gif", "GIF").toStdString();
    libro.paxinaactual = 1;
  }
};

// Looks each control up by object name, so renaming a widget's objectName breaks this test even
// when the member pointer still works.
TEST(Publicar, ControlsAndDefaults) {
  Banco b;
  for (const char *nome :
       {"donde",           "nalmacen",        "nlibro",        "sihtml",         "txthtml",
        "txplant",         "btplant",         "txdimx",        "txdimy",         "empa",
        "txtempa",         "chscorm",         "edlomes",       "btlomes",        "txtlicencia",
        "labellicencia",   "adxuntos",        "lbadxuntos",    "btadxuntosad",   "btadxuntosbr",
        "progresoexporta", "imaxebenexporta", "SpeedButton83", "SpeedButton164", "Label29",
        "Label31",         "btdonde",         "btabrirdonde",  "chweb"})
    EXPECT_NE(b.panel.findChild<QWidget *>(nome), nullptr) << nome;
  // Every text field starts empty; only the two size fields have a default.
  for (QLineEdit *e : {b.panel.donde, b.panel.nalmacen, b.panel.nlibro, b.panel.txthtml, b.panel.txplant,
                       b.panel.txtempa, b.panel.edlomes})
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
  EXPECT_EQ(b.panel.txdimx->text(), "100%");
  EXPECT_EQ(b.panel.txdimy->text(), "100%");
  EXPECT_TRUE(b.panel.sihtml->isChecked());
  EXPECT_TRUE(b.panel.chweb->isChecked());
  EXPECT_EQ(b.panel.chweb->text(), "Web player");
  EXPECT_FALSE(b.panel.empa->isChecked());
  EXPECT_FALSE(b.panel.chscorm->isChecked());
  EXPECT_EQ(b.panel.progresoexporta->minimum(), 0);
  EXPECT_EQ(b.panel.progresoexporta->maximum(), 100);
  EXPECT_TRUE(b.panel.imaxebenexporta->isHidden());
  // Captions must be the text-table entries themselves, compared through es.
  EXPECT_EQ(b.panel.SpeedButton83->text(), es(59));
  EXPECT_EQ(b.panel.SpeedButton164->text(), es(62));
  EXPECT_EQ(b.panel.lbadxuntos->text(), es(218));
  EXPECT_EQ(b.panel.labellicencia->text(), es(219));
  EXPECT_EQ(b.panel.adxuntos->selectionMode(), QAbstractItemView::ExtendedSelection);
  // The archive controls start covered, the HTML controls uncovered.
  EXPECT_FALSE(b.panel.cubrezip->isHidden());
  EXPECT_TRUE(b.panel.cubrehtml->isHidden());
  EXPECT_TRUE(b.panel.SpeedButton164->isEnabled());
}

// geometry() is in parent coordinates, so these containment checks hold only while the covers and
// the controls share the panel as parent.
TEST(Publicar, CoverPanelsLieOverTheirControls) {
  Banco b;
  for (QWidget *w : {static_cast<QWidget *>(b.panel.txtempa), static_cast<QWidget *>(b.panel.chscorm),
                     static_cast<QWidget *>(b.panel.versionscorm), static_cast<QWidget *>(b.panel.edlomes),
                     static_cast<QWidget *>(b.panel.btlomes)})
    EXPECT_TRUE(b.panel.cubrezip->geometry().contains(w->geometry())) << w->objectName().toStdString();
  for (QWidget *w : {static_cast<QWidget *>(b.panel.txthtml), static_cast<QWidget *>(b.panel.txplant),
                     static_cast<QWidget *>(b.panel.btplant), static_cast<QWidget *>(b.panel.txdimx),
                     static_cast<QWidget *>(b.panel.txdimy), static_cast<QWidget *>(b.panel.chweb)})
    EXPECT_TRUE(b.panel.cubrehtml->geometry().contains(w->geometry())) << w->objectName().toStdString();
  // Neither cover hides a control it does not stand for.
  for (QWidget *w : {static_cast<QWidget *>(b.panel.empa), static_cast<QWidget *>(b.panel.sihtml),
                     static_cast<QWidget *>(b.panel.nlibro), static_cast<QWidget *>(b.panel.txtlicencia)}) {
    EXPECT_FALSE(b.panel.cubrezip->geometry().intersects(w->geometry())) << w->objectName().toStdString();
    EXPECT_FALSE(b.panel.cubrehtml->geometry().intersects(w->geometry())) << w->objectName().toStdString();
  }
  // Clicks on a covered control land on the cover.
  b.panel.show();
  // The panel is shown first because childAt skips widgets that are not visible; the cover must
  // lie above the control for the hit to land on it.
  const QPoint centro = b.panel.txtempa->geometry().center();
  EXPECT_EQ(b.panel.childAt(centro), b.panel.cubrezip);
}

TEST(Publicar, HtmlBoxCoversItsControlsAndDisablesThePreview) {
  Banco b;
  b.panel.show();
  // Unchecking HTML shows the HTML cover and disables the preview; a second click restores both.
  marcar(b.panel.sihtml);
  EXPECT_FALSE(b.panel.sihtml->isChecked());
  EXPECT_FALSE(b.panel.cubrehtml->isHidden());
  EXPECT_FALSE(b.panel.SpeedButton164->isEnabled());
  marcar(b.panel.sihtml);
  EXPECT_TRUE(b.panel.cubrehtml->isHidden());
  EXPECT_TRUE(b.panel.SpeedButton164->isEnabled());
}

TEST(Publicar, PackBoxUncoversAndNamesTheArchive) {
  Banco b;
  b.panel.show();
  // The archive name is derived from the book name: "planetas.zuk" loses its extension and becomes
  // "planetas.zip".
  b.panel.nlibro->setText("planetas.zuk");
  marcar(b.panel.empa);
  EXPECT_TRUE(b.panel.cubrezip->isHidden());
  EXPECT_EQ(b.panel.txtempa->text(), "planetas.zip");
  // The SCORM box renames the archive after the book again.
  b.panel.txtempa->setText("outro.zip");
  // Checking SCORM overwrites the hand-typed "outro.zip" with the name derived from the book
  // again.
  marcar(b.panel.chscorm);
  EXPECT_EQ(b.panel.txtempa->text(), "planetas.zip");
  // The package kind: 1.2 unless 2004 is chosen, offered while SCORM is checked.
  EXPECT_TRUE(b.panel.versionscorm->isEnabled());
  // opcions() reports the version chosen in the combo; with nothing chosen it is 1.2.
  EXPECT_EQ(b.panel.opcions().versionscorm, tormid::kScorm12);
  b.panel.versionscorm->setCurrentIndex(b.panel.versionscorm->findText("2004"));
  EXPECT_EQ(b.panel.opcions().versionscorm, tormid::kScorm2004);
  // Unchecking SCORM disables the version combo; rechecking it and then unchecking the pack box
  // covers the archive controls again and clears the archive name.
  marcar(b.panel.chscorm);
  EXPECT_FALSE(b.panel.versionscorm->isEnabled());
  marcar(b.panel.chscorm);
  marcar(b.panel.empa);
  EXPECT_FALSE(b.panel.cubrezip->isHidden());
  EXPECT_TRUE(b.panel.txtempa->text().isEmpty());
  // With no book name the archive name is empty.
  b.panel.nlibro->clear();
  // An empty book name yields an empty archive name, not ".zip".
  marcar(b.panel.empa);
  EXPECT_TRUE(b.panel.txtempa->text().isEmpty());
}

TEST(Publicar, FieldRules) {
  Banco b;
  // Every change of the book name renames the page.
  b.panel.nlibro->setText("Mi Libro");
  EXPECT_EQ(b.panel.txthtml->text(), "Mi Libro.html");
  b.panel.nlibro->setText("");
  EXPECT_EQ(b.panel.txthtml->text(), "");
  b.panel.nlibro->setText("Mi Libro");
  // Leaving it: the book name property when empty, and the extension.
  sair(b.panel.nlibro);
  EXPECT_EQ(b.panel.nlibro->text(), "Mi Libro.zuk");
  EXPECT_EQ(b.libro.prop.txtlibro, "Mi Libro");
  EXPECT_EQ(b.cambiospropiedades, 1);
  b.panel.nlibro->setText("otro");
  sair(b.panel.nlibro);
  EXPECT_EQ(b.libro.prop.txtlibro, "Mi Libro");  // not empty any more: kept
  EXPECT_EQ(b.panel.nlibro->text(), "otro.zuk");

  // One rule case: the field to fill, the widget whose focus-out is sent, and the text before and
  // after.
  struct Caso {
    QLineEdit *edit;
    QWidget *deixado;
    const char *antes, *despois;
  };
  // The page field gains ".html" unless it already ends in ".htm"; the archive field always ends
  // in ".zip", replacing any other extension, even when focus leaves the metadata field instead;
  // an empty field stays empty.
  for (const Caso &c : {Caso{b.panel.txthtml, b.panel.txthtml, "paxina", "paxina.html"},
                        Caso{b.panel.txthtml, b.panel.txthtml, "paxina.htm", "paxina.htm"},
                        Caso{b.panel.txthtml, b.panel.txthtml, "", ""},
                        Caso{b.panel.txtempa, b.panel.txtempa, "arquivo.tar", "arquivo.zip"},
                        Caso{b.panel.txtempa, b.panel.txtempa, "arquivo", "arquivo.zip"},
                        Caso{b.panel.txtempa, b.panel.edlomes, "dende.lom", "dende.zip"},
                        Caso{b.panel.txtempa, b.panel.txtempa, "", ""}}) {
    c.edit->setText(c.antes);
    sair(c.deixado);
    EXPECT_EQ(c.edit->text(), c.despois) << c.antes;
  }
}

TEST(Publicar, LicenceEditReachesTheBookAndRunsTheNameRules) {
  Banco b;
  b.panel.nlibro->setText("libro");
  b.panel.txthtml->setText("portada.html");
  // Each keystroke writes the licence into the book and reruns the name rules, so the hand-typed
  // "portada.html" is replaced by "libro.html" from the book name.
  QTest::keyClicks(b.panel.txtlicencia, "CC BY");
  EXPECT_EQ(b.libro.prop.txtlicencia, "CC BY");
  EXPECT_EQ(b.panel.txthtml->text(), "libro.html");
  sair(b.panel.txtlicencia);
  EXPECT_EQ(b.panel.nlibro->text(), "libro.zuk");
  // A licence set elsewhere (an opened book) is shown, and a new book keeps it.
  b.libro.prop.txtlicencia = "GPL";
  // mostrar copies the book's properties into the widgets.
  b.panel.mostrar();
  EXPECT_EQ(b.panel.txtlicencia->text(), "GPL");
  // After a new book and baleirar the licence field keeps "GPL" while the book name is cleared.
  b.libro.inicializar();
  b.panel.baleirar();
  EXPECT_EQ(b.panel.txtlicencia->text(), "GPL");
  EXPECT_TRUE(b.panel.nlibro->text().isEmpty());
}

TEST(Publicar, ShowingTheTabFillsTheDefaults) {
  Banco b;
  b.libro.prop.txtlibro = "Planetas";
  b.libro.nalmacen = "recs";
  b.almacen.dirlibro = b.dir.path().toStdString() + "/";
  // Progress and the result picture are set to leftover values so the show event is seen resetting
  // them.
  b.panel.progresoexporta->setValue(40);
  b.panel.imaxebenexporta->show();
  // Showing the tab posts one status line and fills the names from the book title, the subfolder
  // from the book and the destination from the store's book folder.
  b.panel.show();
  EXPECT_EQ(b.estados, QStringList{es(3)});
  EXPECT_EQ(b.panel.nlibro->text(), "Planetas.zuk");
  EXPECT_EQ(b.panel.txthtml->text(), "Planetas.html");
  EXPECT_EQ(b.panel.nalmacen->text(), "recs");
  EXPECT_EQ(b.panel.donde->text(), b.dir.path() + "/");
  EXPECT_EQ(b.panel.progresoexporta->value(), 0);
  EXPECT_FALSE(b.panel.progresoexporta->isHidden());
  EXPECT_TRUE(b.panel.imaxebenexporta->isHidden());

  // A page name typed by the author survives the next visit; without an opened book's
  // subfolder and with a destination the fields stay.
  b.panel.hide();
  b.panel.txthtml->setText("portada.html");
  b.libro.nalmacen.clear();
  // A non-empty destination is not replaced on the next show.
  b.panel.donde->setText("/outro/sitio");
  b.panel.show();
  EXPECT_EQ(b.panel.txthtml->text(), "portada.html");
  // The book's subfolder is now empty, so the field keeps the value it already had.
  EXPECT_EQ(b.panel.nalmacen->text(), "recs");
  EXPECT_EQ(b.panel.donde->text(), "/outro/sitio");

  // With "HTML" unchecked the preview button stays disabled.
  b.panel.hide();
  // The disabled preview survives a show while HTML stays unchecked.
  b.panel.sihtml->setChecked(false);
  b.panel.show();
  EXPECT_FALSE(b.panel.SpeedButton164->isEnabled());
}

TEST(Publicar, PublishesTheBookIntoNewFolders) {
  Banco b;
  b.paxinas();
  const QString adxunto = b.ficheiro("guia.pdf", "PDF");
  b.libro.prop.adxuntos = {adxunto.toStdString()};
  // mostrar loads the attachment into the list so it is published too.
  b.panel.mostrar();
  b.panel.show();
  // Drops the status line posted by show, so only the run's own status is compared.
  b.estados.clear();
  // "saida" does not exist yet; resposta is true, so the two questions below are both answered yes
  // and both folders get made.
  const QString destino = b.dir.filePath("saida");
  b.panel.donde->setText(destino);
  b.panel.nalmacen->setText("recursos");
  b.panel.nlibro->setText("Mi Libro");
  // The editor is committed first: what it holds is published.
  const QString tarde = b.ficheiro("tarde.png", "PNG");
  // pasar runs before the book is gathered, so a resource set there is published.
  b.panel.pasar = [&] { b.libro.paxina(2).campos[2] = tarde.toStdString(); };

  QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);

  // The two questions come in this order, with no warning and a single final status.
  EXPECT_EQ(b.preguntas, (QStringList{es(119), es(121)}));
  EXPECT_TRUE(b.avisos.isEmpty());
  EXPECT_EQ(b.estados, QStringList{es(124)});
  EXPECT_EQ(b.panel.ultimo.estado, 124);
  // Names are made plain before writing: "Mi Libro" becomes "mi_libro" for both files, while the
  // title property keeps "Mi Libro".
  EXPECT_EQ(b.panel.nlibro->text(), "mi_libro.zuk");
  EXPECT_EQ(b.panel.txthtml->text(), "mi_libro.html");
  // The destination field ends up with a trailing slash.
  EXPECT_EQ(b.panel.donde->text(), destino + "/");
  EXPECT_EQ(b.libro.prop.txtlibro, "Mi Libro");
  // The book, its script form, the page and the player are written beside each other; every
  // resource, the late one and the attachment included, is copied into the "recursos" subfolder
  // under a plain name.
  for (const char *f :
       {"mi_libro.zuk", "mi_libro.zuk.js", "mi_libro.html", "tormid-player.js", "recursos/Foto.png",
        "recursos/Canci_on_1.mp3", "recursos/outra.gif", "recursos/guia.pdf", "recursos/tarde.png"})
    EXPECT_TRUE(QFileInfo(destino + "/" + f).isFile()) << f;
  EXPECT_FALSE(QFileInfo(destino + "/zuk.swf").exists());
  EXPECT_EQ(ler(destino + "/recursos/Canci_on_1.mp3"), "MP3");
  const QByteArray publicado = ler(destino + "/mi_libro.zuk");
  EXPECT_TRUE(publicado.contains("Canci_on_1.mp3"));
  EXPECT_FALSE(publicado.contains(b.dir.path().toUtf8()));  // no full paths in the published form
  // The page names its book by the plain relative name.
  EXPECT_TRUE(ler(destino + "/mi_libro.html").contains("<div id=\"objzuk\" data-libro=\"mi_libro.zuk\""));

  // A finished run leaves progress at 100 but hidden, and shows the result picture.
  EXPECT_EQ(b.panel.progresoexporta->value(), 100);
  EXPECT_TRUE(b.panel.progresoexporta->isHidden());
  EXPECT_FALSE(b.panel.imaxebenexporta->isHidden());
  EXPECT_TRUE(b.panel.htmlpublicado);

  // The tab's preview opens the page just written.
  QTest::mouseClick(b.panel.SpeedButton164, Qt::LeftButton);
  ASSERT_EQ(b.abertos.size(), 1u);
  EXPECT_EQ(b.abertos[0], QUrl::fromLocalFile(destino + "/mi_libro.html"));
  // Leaving the tab forgets the publication.
  b.panel.hide();
  EXPECT_FALSE(b.panel.htmlpublicado);
}

TEST(Publicar, PackedAndWithoutHtml) {
  Banco b;
  b.paxinas();
  const QString destino = b.dir.filePath("saida");
  // The destination already exists, so no question is asked.
  QDir().mkpath(destino);
  b.panel.donde->setText(destino);
  b.panel.nlibro->setText("libro");
  b.panel.sihtml->setChecked(false);
  // With the pack box checked the archive name is derived at once from "libro".
  b.panel.empa->setChecked(true);
  EXPECT_EQ(b.panel.txtempa->text(), "libro.zip");
  QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);
  EXPECT_TRUE(b.preguntas.isEmpty());
  EXPECT_EQ(b.estados.value(b.estados.size() - 1), es(124));
  EXPECT_TRUE(QFileInfo(destino + "/libro.zuk").isFile());
  EXPECT_TRUE(QFileInfo(destino + "/libro.zip").isFile());
  // With an empty subfolder field the resources land directly in the destination; without HTML no
  // page and no player script are written.
  EXPECT_TRUE(QFileInfo(destino + "/Foto.png").isFile());
  EXPECT_FALSE(QFileInfo(destino + "/zuk.swf").exists());
  EXPECT_FALSE(QFileInfo(destino + "/tormid-player.js").exists());
  EXPECT_FALSE(QFileInfo(destino + "/libro.html").exists());
  EXPECT_FALSE(b.panel.htmlpublicado);
  // The panel's zip member keeps the entries of the last archive and its full path.
  ASSERT_FALSE(b.panel.zip.entradas().empty());
  EXPECT_EQ(b.panel.zip.nome(), (destino + "/libro.zip").toStdString());
}

TEST(Publicar, FailuresOfTheDestination) {
  // Refusing to create the destination: nothing is written and no status is given.
  {
    Banco b;
    b.paxinas();
    // Answering no to the first folder question.
    b.resposta = false;
    const QString destino = b.dir.filePath("non");
    b.panel.donde->setText(destino);
    b.panel.nlibro->setText("libro");
    // A leftover progress value that must survive, since the run stops before progress is reset.
    b.panel.progresoexporta->setValue(7);
    QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);
    EXPECT_EQ(b.preguntas, QStringList{es(119)});
    EXPECT_TRUE(b.estados.isEmpty());
    EXPECT_FALSE(QFileInfo(destino).exists());
    EXPECT_EQ(b.panel.progresoexporta->value(), 7);
    EXPECT_TRUE(b.panel.imaxebenexporta->isHidden());
  }
  // A destination that cannot be created: the warning, nothing written.
  {
    Banco b;
    b.paxinas();
    const QString ficheiro = b.ficheiro("ficheiro");
    // A path below a regular file cannot be created, so the run stops after the first question.
    b.panel.donde->setText(ficheiro + "/dentro");
    b.panel.nlibro->setText("libro");
    QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);
    EXPECT_EQ(b.preguntas, QStringList{es(119)});
    // The warning is the text-table entry, a newline and the failing path.
    EXPECT_EQ(b.avisos, QStringList{es(120) + "\nno existe la carpeta: " + ficheiro + "/dentro"});
    EXPECT_TRUE(b.estados.isEmpty());
  }
  // The book file and the page cannot be written (folders in their place): status 123, the
  // failure named, nothing of the publication written, and the run ends as a finished one.
  {
    Banco b;
    b.paxinas();
    const QString destino = b.dir.filePath("saida");
    // Folders in place of the book file and the page make both writes fail.
    QDir().mkpath(destino + "/libro.zuk");
    QDir().mkpath(destino + "/libro.html");
    b.panel.donde->setText(destino);
    b.panel.nlibro->setText("libro");
    QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);
    EXPECT_EQ(b.estados, QStringList{es(123)});
    EXPECT_FALSE(QFileInfo(destino + "/Foto.png").exists());
    ASSERT_EQ(b.avisos.size(), 1);
    // One warning names a path that starts with the destination and "libro."; no resource is
    // copied.
    EXPECT_TRUE(b.avisos[0].contains(destino + "/libro.")) << b.avisos[0].toStdString();
    EXPECT_TRUE(b.panel.progresoexporta->isHidden());
    EXPECT_FALSE(b.panel.imaxebenexporta->isHidden());
    EXPECT_FALSE(b.panel.htmlpublicado);
    // After a failed run the preview only warns and opens nothing.
    QTest::mouseClick(b.panel.SpeedButton164, Qt::LeftButton);
    ASSERT_EQ(b.avisos.size(), 2);
    EXPECT_EQ(b.avisos[1], es(160));
    EXPECT_TRUE(b.abertos.empty());
  }
}

TEST(Publicar, WithoutABookNameAsksForOne) {
  Banco b;
  b.paxinas();
  b.panel.donde->setText(b.dir.path());
  // Without a book name the run warns before any question, status or file.
  QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);
  EXPECT_EQ(b.avisos, QStringList{es(125)});
  EXPECT_TRUE(b.estados.isEmpty());
  EXPECT_TRUE(b.preguntas.isEmpty());
  // Nothing named like a book, a page or a movie is left in the folder.
  EXPECT_EQ(QDir(b.dir.path()).entryList(QStringList{"*.zuk", "*.html", "*.swf"}, QDir::Files).size(), 0);
}

TEST(Publicar, PublishedPagePreview) {
  Banco b;
  b.paxinas();
  b.panel.show();
  // Nothing published in this visit.
  QTest::mouseClick(b.panel.SpeedButton164, Qt::LeftButton);
  EXPECT_EQ(b.avisos, QStringList{es(160)});
  // Published, then the page disappears.
  b.panel.donde->setText(b.dir.path());
  b.panel.nlibro->setText("libro");
  QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);
  ASSERT_TRUE(b.panel.htmlpublicado);
  // Deleting the page after a publication gives the preview a different warning.
  QFile::remove(b.dir.filePath("libro.html"));
  QTest::mouseClick(b.panel.SpeedButton164, Qt::LeftButton);
  EXPECT_EQ(b.avisos, (QStringList{es(160), es(161)}));
  EXPECT_TRUE(b.abertos.empty());
}

TEST(Publicar, DestinationButtons) {
  Banco b;
  // With an empty destination the open button opens nothing.
  QTest::mouseClick(b.panel.btabrirdonde, Qt::LeftButton);
  EXPECT_TRUE(b.abertos.empty());  // nothing to open yet
  QString titulo;
  b.panel.escollercartafol = [&](const QString &t, const QString &) {
    titulo = t;
    return b.dir.filePath("escollido");
  };
  QTest::mouseClick(b.panel.btdonde, Qt::LeftButton);
  // The folder chooser is given this title and its answer fills the destination field, which the
  // open button then opens.
  EXPECT_EQ(titulo, es(56));
  EXPECT_EQ(b.panel.donde->text(), b.dir.filePath("escollido"));
  QTest::mouseClick(b.panel.btabrirdonde, Qt::LeftButton);
  ASSERT_EQ(b.abertos.size(), 1u);
  EXPECT_EQ(b.abertos[0], QUrl::fromLocalFile(b.dir.filePath("escollido")));
  // The template and metadata choosers; a cancelled dialog changes nothing.
  QStringList filtros;
  QString proximo = "/plantillas/p.html";
  // One file chooser serves the template button, with an empty filter, and the metadata button,
  // with a filter holding "*.xml"; an empty answer is a cancel and leaves the field as it was.
  b.panel.escollerarquivo = [&](const QString &f) {
    filtros << f;
    return proximo;
  };
  QTest::mouseClick(b.panel.btplant, Qt::LeftButton);
  EXPECT_EQ(b.panel.txplant->text(), "/plantillas/p.html");
  proximo = "/meta/lom.xml";
  QTest::mouseClick(b.panel.btlomes, Qt::LeftButton);
  EXPECT_EQ(b.panel.edlomes->text(), "/meta/lom.xml");
  EXPECT_TRUE(filtros.value(0).isEmpty());
  EXPECT_TRUE(filtros.value(1).contains("*.xml"));
  proximo.clear();
  QTest::mouseClick(b.panel.btplant, Qt::LeftButton);
  EXPECT_EQ(b.panel.txplant->text(), "/plantillas/p.html");
}

TEST(Publicar, AttachmentsAddRemoveAndDrop) {
  Banco b;
  const QString a = b.ficheiro("a.pdf"), c = b.ficheiro("c.txt");
  // The same file twice is kept twice; list and book property stay in step.
  b.escollidos = {a, a};
  QTest::mouseClick(b.panel.btadxuntosad, Qt::LeftButton);
  ASSERT_EQ(b.panel.adxuntos->count(), 2);
  EXPECT_EQ(b.libro.prop.adxuntos, (std::vector<std::string>{a.toStdString(), a.toStdString()}));
  // Removing every selected row empties both the list and the property.
  b.panel.adxuntos->selectAll();
  QTest::mouseClick(b.panel.btadxuntosbr, Qt::LeftButton);
  EXPECT_EQ(b.panel.adxuntos->count(), 0);
  EXPECT_TRUE(b.libro.prop.adxuntos.empty());

  // Removing the middle one of three keeps the others in order; a cancelled dialog adds nothing.
  b.escollidos = {a, c, a};
  QTest::mouseClick(b.panel.btadxuntosad, Qt::LeftButton);
  // An empty answer is a cancelled dialog and adds nothing, so the list stays a, c, a.
  b.escollidos.clear();
  QTest::mouseClick(b.panel.btadxuntosad, Qt::LeftButton);
  b.panel.adxuntos->clearSelection();
  // Only the middle row is selected, so removing leaves a, a in their order.
  b.panel.adxuntos->item(1)->setSelected(true);
  QTest::mouseClick(b.panel.btadxuntosbr, Qt::LeftButton);
  EXPECT_EQ(b.libro.prop.adxuntos, (std::vector<std::string>{a.toStdString(), a.toStdString()}));
  ASSERT_EQ(b.panel.adxuntos->count(), 2);
  EXPECT_EQ(b.panel.adxuntos->item(1)->text(), a);

  // Drops take the selected resource of any list, and nothing when there is none.
  b.libro.prop.adxuntos.clear();
  // mostrar refills the list from the now empty property before the drops.
  b.panel.mostrar();
  // A drop on the list takes the store's current resource whatever list is active, so each of the
  // four drops adds c.
  for (int lista : {kImaxe, kSon, kAnima, kTexto}) {
    b.almacen.listaactiva = lista;
    b.almacen.recursoactual = c.toStdString();
    EXPECT_TRUE(b.panel.soltar(b.panel.adxuntos)) << lista;
  }
  b.almacen.recursoactual.clear();
  // With no current resource the drop is refused.
  EXPECT_FALSE(b.panel.soltar(b.panel.adxuntos));
  b.almacen.recursoactual = c.toStdString();
  EXPECT_FALSE(b.panel.soltar(b.panel.txtlicencia));  // not a drop target
  // Only the four accepted drops were added.
  EXPECT_EQ(b.libro.prop.adxuntos.size(), 4u);
  EXPECT_EQ(b.panel.adxuntos->count(), 4);
}

TEST(Publicar, DraggingOverTheAttachmentsFollowsTheSelection) {
  Banco b;
  b.panel.show();
  // Item views take drag and drop events on their viewport, so the events go there.
  QWidget *vista = b.panel.adxuntos->viewport();
  QMimeData datos;
  datos.setText("recurso");
  // Sends a drag-enter at the centre and reports whether the panel accepted it.
  auto aceptado = [&] {
    QDragEnterEvent e(vista->rect().center(), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista, &e);
    return e.isAccepted();
  };
  // With no current resource in the store the drag is refused.
  EXPECT_FALSE(aceptado());
  b.almacen.listaactiva = kSon;
  b.almacen.recursoactual = b.ficheiro("son.mp3").toStdString();
  EXPECT_TRUE(aceptado());
  // The drop adds the current resource once to both the property and the list.
  QDropEvent soltura(QPointF(vista->rect().center()), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vista, &soltura);
  EXPECT_EQ(b.libro.prop.adxuntos, std::vector<std::string>{b.almacen.recursoactual});
  EXPECT_EQ(b.panel.adxuntos->count(), 1);
}

// Each case publishes a fresh book after one change to the tab and looks for a piece of text in
// one written file.
TEST(Publicar, TabValuesReachThePublication) {
  struct Caso {
    const char *nome;
    std::function<void(Banco &)> axustar;
    const char *arquivo;  ///< file of the destination to look into
    const char *contido;  ///< text it must hold
  };
  // Cases cover the web player page and its book script, the movie form when the player box is
  // unchecked, a fixed width that also centres the page, a template whose placeholders take the
  // book file name and the title, the SCORM page, and a subfolder stored without its trailing
  // slash.
  const std::vector<Caso> casos{
      {"web player", [](Banco &) {}, "libro.html", "<script src=\"tormid-player.js\"></script>"},
      {"web player's book", [](Banco &) {}, "libro.zuk.js",
       "(window.zukLibros=window.zukLibros||{})[\"libro.zuk\"]="},
      {"flash", [](Banco &b) { b.panel.chweb->setChecked(false); }, "libro.html", "zuk.swf?libro=libro.zuk"},
      {"flash movie", [](Banco &b) { b.panel.chweb->setChecked(false); }, "zuk.swf", "FWS"},
      {"fixed width", [](Banco &b) { b.panel.txdimx->setText("640"); }, "libro.html", "style=\"width:640px;"},
      {"fixed width centres", [](Banco &b) { b.panel.txdimx->setText("640"); }, "libro.html",
       "<div align=\"center\">"},
      {"template",
       [](Banco &b) {
         // The template is a real file; its two placeholders must be replaced by "libro.zuk" and
         // the title set below.
         b.panel.txplant->setText(b.ficheiro("plantilla.html", "<p>[[libro]] [[titulo]]</p>\n"));
       },
       "libro.html", "<p>libro.zuk Titulo</p>"},
      {"scorm page",
       [](Banco &b) {
         b.panel.empa->setChecked(true);
         b.panel.chscorm->setChecked(true);
       },
       "libro.html", "scormzuk.js"},
      {"resource subfolder in the book", [](Banco &b) { b.panel.nalmacen->setText("recs/"); }, "libro.zuk",
       "<recursos>recs</recursos>"},
  };
  for (const Caso &c : casos) {
    Banco b;
    b.paxinas();
    // The title the template case expects.
    b.libro.prop.txttitulo = "Titulo";
    const QString destino = b.dir.filePath("saida");
    QDir().mkpath(destino);
    b.panel.donde->setText(destino);
    b.panel.nlibro->setText("libro");
    // The change is applied after the common setup, so it overrides the defaults set above.
    c.axustar(b);
    QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);
    // The first status is checked, since each case runs once on a fresh fixture.
    EXPECT_EQ(b.estados.value(0), es(124)) << c.nome;
    EXPECT_TRUE(ler(destino + "/" + c.arquivo).contains(c.contido)) << c.nome;
  }
}

TEST(Publicar, PagePreviewWritesTheWebPlayerAndOpensThePage) {
  Banco b;
  b.paxinas();
  // The preview starts from page 2; the page carries that number and the preview flag.
  b.libro.paxinaactual = 2;
  const QString temporal = b.dir.filePath("temp_zuk");
  std::vector<QUrl> abertos;
  // previsualizar writes four files named after the last part of the temporary folder, with an
  // ".htm" page, and opens that page.
  ASSERT_TRUE(previsualizar(b.libro, temporal, [&](const QUrl &u) { abertos.push_back(u); }));
  for (const char *f : {"temp_zuk.zuk", "temp_zuk.zuk.js", "temp_zuk.htm", "tormid-player.js"})
    EXPECT_TRUE(QFileInfo(temporal + "/" + f).isFile()) << f;
  ASSERT_EQ(abertos.size(), 1u);
  EXPECT_EQ(abertos[0], QUrl::fromLocalFile(temporal + "/temp_zuk.htm"));
  const QByteArray paxina = ler(temporal + "/temp_zuk.htm");
  EXPECT_TRUE(paxina.contains("data-libro=\"temp_zuk.zuk\" data-npax=\"2\" data-preview=\"1\""));
  // The local form names the resources by their full paths.
  EXPECT_TRUE(ler(temporal + "/temp_zuk.zuk").contains(b.dir.filePath("Foto.png").toUtf8()));

  // A second preview overwrites the same four files.
  ASSERT_TRUE(previsualizar(b.libro, temporal, [&](const QUrl &u) { abertos.push_back(u); }));
  // A second preview overwrites the same four files instead of adding more.
  EXPECT_EQ(QDir(temporal).entryList(QDir::Files).size(), 4);

  // A temporary folder that cannot be made: nothing is opened.
  const QString ficheiro = b.ficheiro("ficheiro");
  abertos.clear();
  // A temporary folder below a regular file cannot be made: the call returns false and opens
  // nothing.
  EXPECT_FALSE(previsualizar(b.libro, ficheiro + "/temp_zuk", [&](const QUrl &u) { abertos.push_back(u); }));
  EXPECT_TRUE(abertos.empty());
}

}  // namespace

// One publication per case: every file present, two resources pointing at files that do not exist,
// and a folder in the book's place.
TEST(Publicar, OneOutcomeDoneWithMissingFilesOrNotPublished) {
  using tormid::gui::Aviso;
  enum Estado { Feito, Faltan, Fallou };
  const struct {
    const char *nome;
    Estado estado;
  } casos[] = {
      {"every file there", Feito}, {"two files missing", Faltan}, {"the book cannot be written", Fallou}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    Banco b;
    b.paxinas();
    const QString destino = b.dir.filePath("saida");
    QDir().mkpath(destino);
    // Paths in the temporary folder that are never written.
    const QString perdida = b.dir.filePath("perdida.png"), perdido = b.dir.filePath("perdido.mp3");
    if (c.estado == Faltan) {
      b.libro.paxina(2).campos[1] = perdida.toStdString();
      b.libro.paxina(1).campos[36] = perdido.toStdString();
    }
    if (c.estado == Fallou) QDir().mkpath(destino + "/libro.zuk");  // a folder in the book's place
    QList<Aviso> tipos;
    // Each warning also records the kind of report set at that moment, because the panel sets
    // tipoaviso back afterwards.
    b.panel.avisar = [&](const QString &t) {
      b.avisos << t;
      tipos << b.panel.tipoaviso;
    };
    b.panel.donde->setText(destino);
    b.panel.nlibro->setText("libro");
    QTest::mouseClick(b.panel.SpeedButton83, Qt::LeftButton);

    // The expected status: the success entry, the failure entry, or the extra text for missing
    // files with its placeholder filled by 2.
    const QString estado = c.estado == Feito ? es(124)
                           : c.estado == Fallou
                               ? es(123)
                               : QString::fromStdString(textoextra("publicadofaltan", 0)).arg(2);
    EXPECT_EQ(b.estados, QStringList{estado});
    // Missing files still count as a finished run; only the failed write gives 123.
    EXPECT_EQ(b.panel.ultimo.estado, c.estado == Fallou ? 123 : 124);
    // The page, its book and its player are there unless the run failed; never a half of them.
    for (const char *f : {"libro.html", "libro.zuk.js", "tormid-player.js", "Foto.png"})
      EXPECT_EQ(QFileInfo(destino + "/" + f).isFile(), c.estado != Fallou) << f;
    // A missing resource is never created at the destination.
    EXPECT_FALSE(QFileInfo::exists(destino + "/perdida.png"));
    EXPECT_EQ(b.panel.htmlpublicado, c.estado != Fallou);

    // The report: none for a clean run; the missing files, each with its reason, as a warning;
    // the failure as an error.
    if (c.estado == Feito) {
      EXPECT_TRUE(b.avisos.isEmpty());
    } else {
      ASSERT_EQ(b.avisos.size(), 1);
      // The report starts with the status line and a newline, then one line per problem.
      EXPECT_TRUE(b.avisos[0].startsWith(estado + "\n")) << b.avisos[0].toStdString();
      EXPECT_EQ(tipos, QList<Aviso>{c.estado == Faltan ? Aviso::Advertencia : Aviso::Erro});
      EXPECT_EQ(b.avisos[0].contains(es(124)), false) << "never success beside a failure";
      if (c.estado == Faltan) {
        EXPECT_TRUE(b.avisos[0].contains(perdida + ": no existe el archivo")) << b.avisos[0].toStdString();
        EXPECT_TRUE(b.avisos[0].contains(perdido + ": no existe el archivo"));
        // The list of missing files shows both entries.
        EXPECT_EQ(b.panel.lstfaltan->count(), 2);
        EXPECT_FALSE(b.panel.lstfaltan->isHidden());
      }
    }
    // After every run the report kind is back to information.
    EXPECT_EQ(b.panel.tipoaviso, Aviso::Informacion);

    // The picture beside the run: a tick only for a clean run.
    const auto imaxe = [&](QStyle::StandardPixmap p) {
      return b.panel.style()->standardIcon(p).pixmap(32, 32).toImage();
    };
    const QStyle::StandardPixmap esperada = c.estado == Feito    ? QStyle::SP_DialogApplyButton
                                            : c.estado == Faltan ? QStyle::SP_MessageBoxWarning
                                                                 : QStyle::SP_MessageBoxCritical;
    // The three icons must differ in the current style, or comparing the picture would prove
    // nothing.
    ASSERT_NE(imaxe(QStyle::SP_DialogApplyButton), imaxe(QStyle::SP_MessageBoxWarning));
    ASSERT_NE(imaxe(QStyle::SP_MessageBoxWarning), imaxe(QStyle::SP_MessageBoxCritical));
    EXPECT_FALSE(b.panel.imaxebenexporta->isHidden());
    EXPECT_EQ(b.panel.imaxebenexporta->pixmap().toImage(), imaxe(esperada));
    EXPECT_TRUE(b.panel.progresoexporta->isHidden());
  }
}
