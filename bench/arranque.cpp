// Start-up benchmark: the editor's start (splash window, main window with every region, tab and
// chooser button, start-up language) timed from the start of main() to the end of the main
// window's first paint, against an empty QMainWindow (bench_baleira) in the same session.
//
//   bench_arranque               one start; prints the milliseconds
//   bench_arranque --comparar N  runs N starts of each program alternately (offscreen) and prints
//                                the medians of the in-process time and of the whole process
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tormidapp.h"
#include "tormidf.h"

namespace {

class PrimeiraPintura : public QObject {
 public:
  explicit PrimeiraPintura(const QElapsedTimer &reloxo) : reloxo_(reloxo) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Paint && !visto_) {
      visto_ = true;
      o->removeEventFilter(this);
      QTimer::singleShot(0, [this] {
        std::printf("%.3f\n", static_cast<double>(reloxo_.nsecsElapsed()) / 1e6);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  const QElapsedTimer &reloxo_;
  bool visto_ = false;
};

int arrancar(int argc, char **argv, const QElapsedTimer &reloxo) {
  QApplication app(argc, argv);
  auto form = tormid::arrancar(QString());
  form->preguntar = [](const QString &) { return true; };  // closing asks nothing here
  PrimeiraPintura filtro(reloxo);
  form->installEventFilter(&filtro);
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
  double dentro = -1;  ///< ms from main() to the end of the first paint, as the program reports
  double proceso = 0;  ///< ms from starting the process to its end
};

Medida medir(const QString &programa) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  if (!env.contains("XDG_RUNTIME_DIR")) env.insert("XDG_RUNTIME_DIR", "/tmp/tormid-bench-xdg");
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer t;
  t.start();
  p.start(programa, {});
  p.waitForFinished(60000);
  Medida m;
  m.proceso = static_cast<double>(t.nsecsElapsed()) / 1e6;
  bool ok = false;
  const double v = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split('\n').last().toDouble(&ok);
  if (ok) m.dentro = v;
  return m;
}

int comparar(int argc, char **argv, int n) {
  QCoreApplication app(argc, argv);
  const QString eu = QCoreApplication::applicationFilePath();
  const QString baleira = QFileInfo(eu).absolutePath() + "/bench_baleira";
  if (!QFileInfo::exists(baleira)) {
    std::fprintf(stderr, "bench_baleira not found beside %s\n", qPrintable(eu));
    return 1;
  }
  medir(eu);  // warm the caches of both programs once
  medir(baleira);
  std::vector<double> td, tp, bd, bp;
  for (int i = 0; i < n; ++i) {
    const Medida a = medir(eu), b = medir(baleira);
    if (a.dentro < 0 || b.dentro < 0) {
      std::fprintf(stderr, "a start gave no time\n");
      return 1;
    }
    td.push_back(a.dentro);
    tp.push_back(a.proceso);
    bd.push_back(b.dentro);
    bp.push_back(b.proceso);
  }
  std::printf("starts of each: %d (offscreen, medians)\n", n);
  std::printf("%-28s %10s %10s\n", "", "main->paint", "process");
  std::printf("%-28s %9.1f ms %7.1f ms\n", "empty QMainWindow", mediana(bd), mediana(bp));
  std::printf("%-28s %9.1f ms %7.1f ms\n", "Tormid main window", mediana(td), mediana(tp));
  std::printf("%-28s %10.2f %10.2f\n", "ratio", mediana(td) / mediana(bd), mediana(tp) / mediana(bp));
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
