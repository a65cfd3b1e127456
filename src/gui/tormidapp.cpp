#include "tormidapp.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/textosui.h"
#include "estilo.h"
#include "tormidf.h"
#include "ufrmsplash.h"

namespace tormid {
namespace {

// Ends the splash window as soon as any other window shows: the main window, or a question asked
// before it (an open that failed, a recovery copy to offer). The splash is hidden at once, before
// the other window paints, and destroyed later; it never stays beside a dialog.
class FinSplash : public QObject {
 public:
  explicit FinSplash(QWidget *splash) : QObject(splash), splash_(splash) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Show && o != splash_.data()) {
      auto *w = qobject_cast<QWidget *>(o);
      if (w && w->isWindow() && splash_) {
        qApp->removeEventFilter(this);
        splash_->hide();
        splash_->deleteLater();  // this filter, its child, goes with it
      }
    }
    return false;
  }

 private:
  QPointer<QWidget> splash_;
};

/// The editor's application: every event goes through the general error report.
class TAplicacion : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject *o, QEvent *e) override {
    return entregarseguro([&] { return QApplication::notify(o, e); },
                          [](const QString &t) { QMessageBox::critical(nullptr, "Tormid", t); });
  }
};

}  // namespace

bool entregarseguro(const std::function<bool()> &entrega,
                    const std::function<void(const QString &)> &informar) {
  static bool informando = false;
  try {
    return entrega();
  } catch (const std::exception &ex) {
    if (!informando) {
      informando = true;
      informar(QString::fromUtf8(ex.what()));
      informando = false;
    }
    return false;
  }
}

QStringList linguaskit(int n) {
  // In the order of the language list.
  static const char *const kkit[][2] = {
      {"es", nullptr}, {"gl", "es"},    {"ca", nullptr}, {"eu", "es"},    {"pt", "pt_BR"}, {"en", nullptr},
      {"fr", nullptr}, {"it", nullptr}, {"ast", "es"},   {"de", nullptr}, {"pt_BR", "pt"}, {"ca", nullptr},
  };
  static_assert(std::size(kkit) == tormid::kNumIdiomas);
  QStringList r;
  if (n < 0 || n >= tormid::kNumIdiomas) return r;
  for (const char *c : kkit[n])
    if (c) r << QString::fromLatin1(c);
  return r;
}

QString traducirkit(int n, const QString &carpeta) {
  static QPointer<QTranslator> instalado;
  static QString cargado;
  const QStringList linguas = linguaskit(n);
  const QString dir = carpeta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : carpeta;
  QString ficheiro;
  for (const QString &l : linguas) {
    const QString f = QDir(dir).filePath(QStringLiteral("qtbase_%1.qm").arg(l));
    if (QFileInfo::exists(f)) {
      ficheiro = f;
      break;
    }
  }
  if (!linguas.isEmpty()) {
    // Dates and numbers in the toolkit's widgets follow the language too; Valencian is written
    // with Catalan's conventions.
    const QLocale loc(n == 11 ? QStringLiteral("ca_ES") : linguas.first());
    QLocale::setDefault(loc.language() == QLocale::C ? QLocale(linguas.last()) : loc);
  }
  if (ficheiro == cargado && (instalado || ficheiro.isEmpty())) return ficheiro;
  if (instalado) {
    QCoreApplication::removeTranslator(instalado);
    delete instalado;
  }
  cargado.clear();
  if (ficheiro.isEmpty()) return ficheiro;
  auto *t = new QTranslator(QCoreApplication::instance());
  if (!t->load(ficheiro)) {
    delete t;
    return {};
  }
  QCoreApplication::installTranslator(t);
  instalado = t;
  cargado = ficheiro;
  return ficheiro;
}

bool abrirmaximizada(const QSize &tamano, const QRect &disponible) {
  // Room for the frame the desktop draws around the window: its borders and its title bar.
  constexpr int kmarcoancho = 16, kmarcoalto = 48;
  return tamano.width() + kmarcoancho > disponible.width() ||
         tamano.height() + kmarcoalto > disponible.height();
}

std::unique_ptr<TForm1> arrancar(const QString &libro) {
  if (!qobject_cast<TEstilo *>(QApplication::style())) QApplication::setStyle(new TEstilo);
  auto *splash = new Tfrmsplash;
  qApp->installEventFilter(new FinSplash(splash));
  splash->show();
  splash->repaint();
  QCoreApplication::processEvents();

  // Without a book to open, the window shows its start screen first and builds the rest right
  // after; a book needs the whole window at once.
  auto form = std::make_unique<TForm1>(
      nullptr, libro.isEmpty() ? TForm1::Construcion::TrasPintura : TForm1::Construcion::Completa);
  if (const QScreen *s = form->screen(); s && abrirmaximizada(form->size(), s->availableGeometry()))
    form->setWindowState(form->windowState() | Qt::WindowMaximized);
  if (!libro.isEmpty() && form->ordeabrirficheiro) form->ordeabrirficheiro(libro);
  form->iniciarrecuperacion();  // recovery copies in the user's state folder
  return form;
}

int executar(int argc, char **argv) {
  QApplication::setApplicationName("Tormid");
#ifdef TORMID_VERSION
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("tormid %s\n", TORMID_VERSION);
    return 0;
  }
#endif
  TAplicacion app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  auto form = arrancar(args.size() > 1 ? args.at(1) : QString());
  form->show();
  QCoreApplication::processEvents();
  return app.exec();
}

}  // namespace tormid
