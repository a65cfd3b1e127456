// Recovery copies of a changed book: written while the book is changed, gone once it is saved or
// the program ends cleanly, and offered (then restored or kept) after a session that was killed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/recuperacion.h"
#include "gui/propiedades.h"
#include "gui/tormidf.h"

namespace {

// Runs the event loop until `feito` holds or `ms` pass; returns whether it held.
bool agardar(const std::function<bool()> &feito, int ms = 10000) {
  QDeadlineTimer fin(ms);
  while (!feito()) {
    if (fin.hasExpired()) return false;
    QTest::qWait(10);
  }
  return true;
}

QByteArray ler(const QString &ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Recuperacion : public ::testing::Test {
 protected:
  void SetUp() override { copias = dir.filePath("estado/tormid/"); }

  std::unique_ptr<TForm1> novoform() {
    auto f = std::make_unique<TForm1>();
    f->iniciarpropiedades();
    f->aplicaidioma(0);
    f->avisar = [this](const QString &t) { avisos << t; };
    f->preguntar = [this](const QString &t) {
      preguntas << t;
      return true;
    };
    f->preguntarsn = [this](const QString &t) {
      preguntas << t;
      return resposta;
    };
    f->preguntargardar = [this](const QString &t) {
      preguntas << t;
      return int(QMessageBox::Discard);
    };
    f->dialogogardar = [this](const QString &) { return rutagardar; };
    return f;
  }

  /// A saved book of two pages, at `ruta`.
  void gardarlibro(const QString &ruta) {
    auto f = novoform();
    for (int i = 0; i < 2; ++i) f->iniciatipo(1);
    rutagardar = ruta;
    f->gardar();
    ASSERT_TRUE(QFileInfo::exists(ruta));
    ASSERT_FALSE(f->libro.cambiado());
  }

  std::vector<tormid::CopiaRecuperacion> lista() const {
    return tormid::copiasrecuperacion(copias.toStdString());
  }

  QTemporaryDir dir;
  QString copias, rutagardar;
  QStringList preguntas, avisos;
  bool resposta = true;
};

}  // namespace

TEST_F(Recuperacion, CopyFollowsTheChangesAndGoesOnSaveAndCleanExit) {
  auto form = novoform();
  form->iniciarrecuperacion(copias, 20);
  form->novolibro();
  QTest::qWait(100);
  EXPECT_TRUE(lista().empty());  // nothing changed yet

  form->iniciatipo(1);  // a new page: the timer writes a copy
  ASSERT_TRUE(agardar([&] { return lista().size() == 1; }));
  EXPECT_EQ(lista()[0].rutalibro, "");
  EXPECT_LE(std::abs(static_cast<long long>(lista()[0].tempo) - QDateTime::currentSecsSinceEpoch()), 5);

  rutagardar = dir.filePath("ana.zuke");
  form->gardar();
  EXPECT_TRUE(lista().empty());  // the saved file holds the work
  const QFile::Permissions soodono = QFile::ReadOwner | QFile::WriteOwner;
  ASSERT_TRUE(QFile::setPermissions(rutagardar, soodono));  // a book for its owner's eyes only

  // Typing in the page editor reaches the copy without leaving the page.
  form->primeira();
  form->txtcabe->setText("Escrito agora");
  ASSERT_TRUE(agardar([&] { return lista().size() == 1; }));
  EXPECT_EQ(QString::fromStdString(lista()[0].rutalibro), rutagardar);
  EXPECT_TRUE(ler(QString::fromStdString(lista()[0].rutacopia)).contains("Escrito agora"));
  EXPECT_TRUE(form->windowTitle().startsWith("* "));
  // Its copy is no less private, in a folder that only its owner can enter.
  namespace fs = std::filesystem;
  const fs::path copia = lista()[0].rutacopia;
  for (const fs::path &f : {copia, fs::path(copia).replace_extension(".info")})
    EXPECT_EQ(fs::status(f).permissions(), fs::perms(0600)) << f;
  EXPECT_EQ(fs::status(copias.toStdString()).permissions(), fs::perms(0700));

  EXPECT_TRUE(form->close());  // discards the change and ends cleanly
  EXPECT_TRUE(lista().empty());
  EXPECT_EQ(QDir(copias).entryList(QDir::Files), QStringList{});  // the lock file too
}

// Not run on its own: the killed session of the test below, started as a child process.
TEST_F(Recuperacion, DISABLED_SessionThatIsKilled) {
  const QString libro = qEnvironmentVariable("TORMID_PROBA_LIBRO");
  ASSERT_FALSE(libro.isEmpty());
  auto form = novoform();
  ASSERT_TRUE(form->cargarlibro(libro));
  form->iniciarrecuperacion(qEnvironmentVariable("TORMID_PROBA_COPIAS"), 50);
  form->paxinas();  // page 1 on its editor
  form->txtcabe->setText("Sen gardar");
  ASSERT_TRUE(agardar([&] {
    const auto l = tormid::copiasrecuperacion(form->cartafolcopias.toStdString());
    return l.size() == 1 && ler(QString::fromStdString(l[0].rutacopia)).contains("Sen gardar");
  }));
  std::printf("\ncopia-lista\n");
  std::fflush(stdout);
  QTest::qWait(120000);  // killed long before this ends
}

TEST_F(Recuperacion, KilledSessionIsOfferedAndRestoredAsAChangedBook) {
  const QString libro = dir.filePath("libros/os ríos.zuke");
  ASSERT_TRUE(QDir().mkpath(dir.filePath("libros")));
  gardarlibro(libro);
  const QByteArray orixinal = ler(libro);

  QProcess fillo;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TORMID_PROBA_LIBRO", libro);
  env.insert("TORMID_PROBA_COPIAS", copias);
  fillo.setProcessEnvironment(env);
  fillo.setProcessChannelMode(QProcess::MergedChannels);
  fillo.start(
      QCoreApplication::applicationFilePath(),
      {"--gtest_also_run_disabled_tests", "--gtest_filter=Recuperacion.DISABLED_SessionThatIsKilled"});
  ASSERT_TRUE(fillo.waitForStarted());
  QByteArray saida;
  const bool preparado = agardar(
      [&] {
        saida += fillo.readAll();
        return saida.contains("copia-lista") || fillo.state() == QProcess::NotRunning;
      },
      60000);
  fillo.kill();  // SIGKILL: no clean exit
  fillo.waitForFinished();
  ASSERT_TRUE(preparado && saida.contains("copia-lista")) << saida.toStdString();
  EXPECT_EQ(fillo.exitStatus(), QProcess::CrashExit);

  // The killed session left its copy, bound to the book's file.
  auto copiasfeitas = lista();
  ASSERT_EQ(copiasfeitas.size(), 1u);
  EXPECT_EQ(QString::fromStdString(copiasfeitas[0].rutalibro), libro);
  EXPECT_EQ(ler(libro), orixinal);  // the book itself was never written

  auto form = novoform();
  form->iniciarrecuperacion(copias, 3600000);
  ASSERT_TRUE(form->ofrecerrecuperacion());
  ASSERT_EQ(preguntas.size(), 1);
  const QString cando = QDateTime::fromSecsSinceEpoch(copiasfeitas[0].tempo).toString("yyyy-MM-dd HH:mm");
  EXPECT_TRUE(preguntas[0].contains(libro)) << preguntas[0].toStdString();
  EXPECT_TRUE(preguntas[0].contains(cando)) << preguntas[0].toStdString();
  EXPECT_TRUE(preguntas[0].startsWith("Tormid no se cerró")) << preguntas[0].toStdString();

  EXPECT_EQ(form->libro.numpaxinas, 2);
  EXPECT_EQ(form->libro.paxina(1).campos[35], "Sen gardar");
  EXPECT_TRUE(form->libro.cambiado());
  EXPECT_EQ(form->rutalibro, libro);
  EXPECT_EQ(form->panelpropiedades->txtlibro->text(), "os ríos");
  EXPECT_EQ(form->windowTitle(), "* Tormid  v4.1      [ os ríos ]");
  EXPECT_EQ(form->nomesuxerido(), libro);
  EXPECT_EQ(form->almacen.dirlibro, dir.filePath("libros/").toStdString());

  // The offer is not made twice, and the copy stays until the clean exit.
  form->ofrecerrecuperacion();
  EXPECT_EQ(preguntas.size(), 1);
  EXPECT_EQ(lista().size(), 1u);
  rutagardar = libro;
  form->gardar();
  EXPECT_TRUE(ler(libro).contains("Sen gardar"));
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(lista().empty());
}

TEST_F(Recuperacion, RefusedCopyStaysUntilACleanExitAndARunningSessionsCopyIsLeftAlone) {
  tormid::Libro l;
  l.paxinanova();
  l.actual().campos[0] = "1";
  ASSERT_TRUE(tormid::gardarcopia(l, copias.toStdString(), "morta", "", 1000));
  ASSERT_TRUE(tormid::gardarcopia(l, copias.toStdString(), "viva", "/l/viva.zuke", 2000));
  tormid::BloqueoCopia viva;  // a session that is still running
  ASSERT_TRUE(viva.tomar(copias.toStdString(), "viva"));
  {
    tormid::BloqueoCopia orfa;  // a session that ended before it wrote any copy
    ASSERT_TRUE(orfa.tomar(copias.toStdString(), "orfa"));
  }
  ASSERT_TRUE(QFileInfo::exists(copias + "orfa.lock"));

  resposta = false;
  auto form = novoform();
  form->iniciarrecuperacion(copias, 3600000);
  EXPECT_FALSE(QFileInfo::exists(copias + "orfa.lock"));  // gone at start-up
  EXPECT_TRUE(QFileInfo::exists(copias + "viva.lock"));
  EXPECT_FALSE(form->ofrecerrecuperacion());
  ASSERT_EQ(preguntas.size(), 1);  // only the copy of the ended session
  EXPECT_TRUE(preguntas[0].contains("(nuevo, sin guardar)")) << preguntas[0].toStdString();
  EXPECT_EQ(form->libro.numpaxinas, 0);
  EXPECT_EQ(lista().size(), 2u);

  // The same program started again offers it again.
  {
    auto outro = novoform();
    outro->iniciarrecuperacion(copias, 3600000);
    form.reset();  // ends without a clean exit
    preguntas.clear();
    outro->ofrecerrecuperacion();
    EXPECT_EQ(preguntas.size(), 1);
    preguntas.clear();
    EXPECT_TRUE(outro->close());
    EXPECT_EQ(preguntas, QStringList{"¿Cerrar Tormid?"});
  }
  ASSERT_EQ(lista().size(), 1u);
  EXPECT_EQ(lista()[0].clave, "viva");
}
