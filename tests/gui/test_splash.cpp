// The start-up splash window goes before any dialog shows and never stands above one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>

#include "core/recuperacion.h"
#include "tormidapp.h"
#include "tormidf.h"

namespace {

QList<QWidget *> splashes() {
  QList<QWidget *> r;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmsplash")) r << w;
  return r;
}

/// What a dialog saw of the splash windows when it showed.
struct Vista {
  QString dialogo;   ///< the dialog's class
  int visibles = 0;  ///< splash windows still visible
  int encima = 0;    ///< splash windows that keep above other windows
};

/// Answers each modal dialog as it shows, noting what it saw: a message box by its button
/// `resposta`; a file dialog is given the existing file `existente` to accept, which asks whether
/// to replace it, and is cancelled once that question is answered.
class Vixia : public QObject {
 public:
  Vixia(QMessageBox::StandardButton resposta, QString existente)
      : resposta_(resposta), existente_(std::move(existente)) {
    connect(&tempo_, &QTimer::timeout, this, [this] { mirar(); });
    tempo_.start(5);
  }
  QList<Vista> vistas;

 private:
  void anotar(QWidget *d) {
    Vista v;
    v.dialogo = QString::fromLatin1(d->metaObject()->className());
    for (QWidget *s : splashes()) {
      if (s->isVisible()) ++v.visibles;
      if (s->windowFlags() & Qt::WindowStaysOnTopHint) ++v.encima;
    }
    vistas << v;
  }
  void mirar() {
    QWidget *m = QApplication::activeModalWidget();
    if (!m) return;
    if (auto *caixa = qobject_cast<QMessageBox *>(m); caixa && m != ultimo_) {
      ultimo_ = m;
      anotar(caixa);
      ++respostas_;
      if (QAbstractButton *b = caixa->button(resposta_))
        b->click();
      else
        caixa->reject();
    } else if (auto *f = qobject_cast<QFileDialog *>(m)) {
      if (!probado_) {
        probado_ = true;
        anotar(f);
        antes_ = respostas_;
        f->selectFile(existente_);
        QTimer::singleShot(0, f, [f] { static_cast<QDialog *>(f)->accept(); });
      } else if (respostas_ > antes_) {
        f->reject();
      }
    }
  }
  QTimer tempo_;
  QMessageBox::StandardButton resposta_;
  QString existente_;
  QPointer<QWidget> ultimo_;
  bool probado_ = false;
  int respostas_ = 0, antes_ = 0;
};

struct Caso {
  const char *nome;
  bool mostrarantes;  ///< the main window shows before the dialog, as the program runs
  QMessageBox::StandardButton resposta;
  /// Brings up the dialog; makes the window when the case starts without one.
  std::function<void(std::unique_ptr<TForm1> &form, const QString &dir)> disparar;
  QStringList esperados;  ///< the dialogs that showed, in order
};

void PrintTo(const Caso &c, std::ostream *o) { *o << c.nome; }

class Splash : public ::testing::TestWithParam<Caso> {};

TEST_P(Splash, GoesBeforeTheDialogShowsAndNeverKeepsAbove) {
  const Caso &c = GetParam();
  const auto visibles = [] {
    int n = 0;
    for (QWidget *s : splashes()) n += s->isVisible() ? 1 : 0;
    return n;
  };
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(visibles(), 0);
  const std::string copias = tormid::cartafolrecuperacion();
  ASSERT_FALSE(copias.empty());
  QTemporaryDir dir;
  {
    QFile f(dir.filePath("xa.zuke"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  if (std::string(c.nome) == "recovery question") {
    // A copy that a killed session left: no running session holds its lock.
    tormid::Libro l;
    l.paxinanova();
    ASSERT_TRUE(tormid::gardarcopia(l, copias, "1-1", "", 0));
  }

  Vixia vixia(c.resposta, dir.filePath("xa.zuke"));
  std::unique_ptr<TForm1> form;
  if (c.mostrarantes) {
    form = tormid::arrancar(QString());
    EXPECT_EQ(visibles(), 1) << "the splash shows while the window is built";
    form->show();
  }
  c.disparar(form, dir.path());
  ASSERT_TRUE(form);
  QTest::qWait(30);

  QStringList vistos;
  for (const Vista &v : vixia.vistas) {
    vistos << v.dialogo;
    EXPECT_EQ(v.visibles, 0) << "a splash is visible beside " << v.dialogo.toStdString();
    EXPECT_EQ(v.encima, 0) << "a splash keeps above " << v.dialogo.toStdString();
  }
  EXPECT_EQ(vistos, c.esperados);
  EXPECT_EQ(visibles(), 0);
  form->limparrecuperacion();  // the offered copy goes
  tormid::borrarcopia(copias, "1-1");
  form->preguntar = [](const QString &) { return true; };
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogos, Splash,
    ::testing::Values(Caso{"recovery question",
                           true,
                           QMessageBox::No,
                           [](std::unique_ptr<TForm1> &, const QString &) {
                             QTest::qWait(30);
                           },  // offered after start
                           {"QMessageBox"}},
                      Caso{"replace file question",
                           true,
                           QMessageBox::No,
                           [](std::unique_ptr<TForm1> &f, const QString &) { f->gardar(); },
                           {"QFileDialog", "QMessageBox"}},
                      Caso{"exit question",
                           true,
                           QMessageBox::Cancel,
                           [](std::unique_ptr<TForm1> &f, const QString &) {
                             f->close();
                             EXPECT_TRUE(f->isVisible()) << "Cancel keeps the window";
                           },
                           {"QMessageBox"}},
                      Caso{"start-up book that cannot be opened",
                           false,
                           QMessageBox::Ok,
                           [](std::unique_ptr<TForm1> &f, const QString &d) {
                             f = tormid::arrancar(d + "/non.zuke");  // the message shows before the window
                           },
                           {"QMessageBox"}}),
    [](const ::testing::TestParamInfo<Caso> &i) {
      std::string n;
      for (const char *p = i.param.nome; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
      return n;
    });

}  // namespace
