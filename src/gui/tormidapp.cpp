#include "tormidapp.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <cstring>

#include "estilo.h"
#include "tormidf.h"
#include "ufrmsplash.h"

namespace tormid {
namespace {

// Destroys the splash window when the main window shows for the first time.
class FinSplash : public QObject {
 public:
  FinSplash(QWidget *splash, QObject *pai) : QObject(pai), splash_(splash) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Show) {
      o->removeEventFilter(this);
      if (splash_) splash_->deleteLater();
      deleteLater();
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

std::unique_ptr<TForm1> arrancar(const QString &libro) {
  if (!qobject_cast<TEstilo *>(QApplication::style())) QApplication::setStyle(new TEstilo);
  auto *splash = new Tfrmsplash;
  splash->show();
  splash->repaint();
  QCoreApplication::processEvents();

  // Without a book to open, the window shows its start screen first and builds the rest right
  // after; a book needs the whole window at once.
  auto form = std::make_unique<TForm1>(
      nullptr, libro.isEmpty() ? TForm1::Construcion::TrasPintura : TForm1::Construcion::Completa);
  form->installEventFilter(new FinSplash(splash, form.get()));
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
