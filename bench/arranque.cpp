// Start-up benchmark: the editor's start (splash window, main window with every region, tab and
// chooser button, start-up language) timed from the start of main() to the end of the main
// window's first paint, against an empty QMainWindow (bench_baleira) in the same session.
//
//   bench_arranque               one start; prints the milliseconds
//   bench_arranque --comparar N  runs N starts of each program alternately (offscreen) and prints
//                                the medians of: launch to first paint (what the author waits
//                                for), main() to first paint, and the whole run (exit included);
//                                beside the empty window, the same window with one caption and
//                                with a splash window first, which show what drawing any text
//                                costs before a first paint
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tormidapp.h"
#include "tormidf.h"

namespace {

// Watches the whole application, installed after the main window exists: application filters
// run newest first, so its zero timer is queued ahead of the work that the window itself starts
// after its first paint, and it fires as soon as that paint is over.
class PrimeiraPintura : public QObject {
 public:
  PrimeiraPintura(const QElapsedTimer &reloxo, QObject *venta) : reloxo_(reloxo), venta_(venta) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (o == venta_ && e->type() == QEvent::Paint && !visto_) {
      visto_ = true;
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
  QObject *venta_;
  bool visto_ = false;
};

int arrancar(int argc, char **argv, const QElapsedTimer &reloxo) {
  QApplication app(argc, argv);
  auto form = tormid::arrancar(QString());
  form->preguntar = [](const QString &) { return true; };  // closing asks nothing here
  PrimeiraPintura filtro(reloxo, form.get());
  app.installEventFilter(&filtro);
  form->show();
  return app.exec();
}

double mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct Medida {
  double dentro = -1;   ///< ms from main() to the end of the first paint, as the program reports
  double arranque = 0;  ///< ms from launching the process to the end of its first paint
  double proceso = 0;   ///< ms from launching the process to its end
};

Medida medir(const QString &programa, const QStringList &args = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  if (!env.contains("XDG_RUNTIME_DIR")) env.insert("XDG_RUNTIME_DIR", "/tmp/tormid-bench-xdg");
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer t;
  t.start();
  const auto lanzado = std::chrono::steady_clock::now().time_since_epoch();
  p.start(programa, args);
  p.waitForFinished(60000);
  Medida m;
  m.proceso = static_cast<double>(t.nsecsElapsed()) / 1e6;
  const QStringList v =
      QString::fromLatin1(p.readAllStandardOutput()).trimmed().split('\n').last().split(' ');
  bool ok1 = false, ok2 = false;
  const double dentro = v.value(0).toDouble(&ok1);
  const long long pintado = v.value(1).toLongLong(&ok2);
  if (ok1 && ok2) {
    m.dentro = dentro;
    m.arranque =
        static_cast<double>(pintado - std::chrono::duration_cast<std::chrono::nanoseconds>(lanzado).count()) /
        1e6;
  }
  return m;
}

/// One program of the comparison and its measures.
struct Programa {
  const char *nome;
  QString ruta;
  QStringList args;
  std::vector<double> dentro, arranque, proceso;
};

int comparar(int argc, char **argv, int n) {
  QCoreApplication app(argc, argv);
  const QString eu = QCoreApplication::applicationFilePath();
  const QString baleira = QFileInfo(eu).absolutePath() + "/bench_baleira";
  if (!QFileInfo::exists(baleira)) {
    std::fprintf(stderr, "bench_baleira not found beside %s\n", qPrintable(eu));
    return 1;
  }
  // The reference first; then what any start that shows text must pay (the font system's first
  // use), and what the editor's start must show at the least before its main window: the
  // splash window's caption.
  std::vector<Programa> programas = {
      {"empty QMainWindow", baleira, {}, {}, {}, {}},
      {"  + one caption", baleira, {"--rotulo"}, {}, {}, {}},
      {"  + splash, caption", baleira, {"--splash", "--rotulo"}, {}, {}, {}},
      {"Tormid main window", eu, {}, {}, {}, {}},
  };
  for (const Programa &p : programas) medir(p.ruta, p.args);  // warm the caches once
  for (int i = 0; i < n; ++i) {
    for (Programa &p : programas) {
      const Medida m = medir(p.ruta, p.args);
      if (m.dentro < 0) {
        std::fprintf(stderr, "a start of %s gave no time\n", p.nome);
        return 1;
      }
      p.dentro.push_back(m.dentro);
      p.arranque.push_back(m.arranque);
      p.proceso.push_back(m.proceso);
    }
  }
  const Programa &base = programas.front();
  const double ba = mediana(base.arranque), bd = mediana(base.dentro), bp = mediana(base.proceso);
  std::printf("starts of each: %d (offscreen, medians; ratio to the empty window)\n", n);
  std::printf("%-22s %13s %6s %12s %6s %12s %6s\n", "", "launch->paint", "", "main->paint", "", "whole run",
              "");
  for (const Programa &p : programas) {
    const double a = mediana(p.arranque), d = mediana(p.dentro), t = mediana(p.proceso);
    std::printf("%-22s %10.1f ms %5.2fx %9.1f ms %5.2fx %9.1f ms %5.2fx\n", p.nome, a, a / ba, d, d / bd, t,
                t / bp);
  }
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  QElapsedTimer reloxo;
  reloxo.start();
  if (argc >= 2 && std::string_view(argv[1]) == "--comparar") {
    const int n = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 15;
    return comparar(argc, argv, n);
  }
  return arrancar(argc, argv, reloxo);
}
