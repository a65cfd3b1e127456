// Reference for the start-up benchmark: an empty main window, timed from the start of main() to
// the end of its first paint. Prints the milliseconds on standard output.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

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
  QMainWindow venta;
  PrimeiraPintura filtro(reloxo);
  venta.installEventFilter(&filtro);
  venta.resize(892, 636);
  venta.show();
  return app.exec();
}
