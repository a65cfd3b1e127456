// Writes a picture of the editor's main window, with the book named on the command line open, to a
// PNG file: the screenshot that the software catalogues show. Runs on the offscreen platform.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "tormidapp.h"
#include "tormidf.h"

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tormid_captura BOOK OUT.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  auto form = tormid::arrancar(QString::fromLocal8Bit(argv[1]));
  form->resize(1024, 700);
  form->show();
  QTimer::singleShot(200, [&] {
    // exit(), not quit(): quit() closes the windows first, and closing the editor asks a question.
    QCoreApplication::exit(form->grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1);
  });
  return app.exec();
}
