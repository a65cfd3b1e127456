// Reference for the start-up benchmark: an empty main window, timed from the start of main() to
// the end of its first paint. Prints the milliseconds on standard output.
//
//   --rotulo   the window shows one caption (a label)
//   --splash   a splash window with a caption is shown and painted before the main window
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

class PrimeiraPintura : public QObject {
 public:
  explicit PrimeiraPintura(const QElapsedTimer &reloxo) : reloxo_(reloxo) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Paint && !visto_) {
      visto_ = true;
      o->removeEventFilter(this);
      // Runs once the paint that is starting now has finished.
      QTimer::singleShot(0, [this] {
        // In-process milliseconds, then the system-wide monotonic clock in nanoseconds, from
        // which the parent measures the time since it launched the process.
        const auto agora = std::chrono::steady_clock::now().time_since_epoch();
        std::printf(
            "%.3f %lld\n", static_cast<double>(reloxo_.nsecsElapsed()) / 1e6,
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(agora).count()));
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  const QElapsedTimer &reloxo_;
  bool visto_ = false;
};

}  // namespace

int main(int argc, char **argv) {
  QElapsedTimer reloxo;
  reloxo.start();
  QApplication app(argc, argv);
  bool rotulo = false, splash = false;
  for (int i = 1; i < argc; ++i) {
    rotulo = rotulo || std::string_view(argv[i]) == "--rotulo";
    splash = splash || std::string_view(argv[i]) == "--splash";
  }
  std::unique_ptr<QWidget> xanela;
  if (splash) {
    xanela = std::make_unique<QWidget>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    xanela->setFixedSize(188, 178);
    auto *l = new QLabel("Tormid 4.1 GTK2 [686]", xanela.get());
    l->setGeometry(0, 156, 188, 20);
    QFont f("Sans");
    f.setPixelSize(16);
    l->setFont(f);
    xanela->show();
    xanela->repaint();
    QCoreApplication::processEvents();
  }
  QMainWindow venta;
  if (rotulo) {
    auto *l = new QLabel("Tormid  v4.1", &venta);
    l->setGeometry(24, 24, 300, 24);
  }
  PrimeiraPintura filtro(reloxo);
  venta.installEventFilter(&filtro);
  venta.resize(892, 636);
  venta.show();
  return app.exec();
}
