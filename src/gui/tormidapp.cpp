#include "tormidapp.h"

#include <QApplication>

#include "tormidf.h"

namespace tormid {

int executar(int argc, char **argv) {
  QApplication app(argc, argv);
  TForm1 form;
  form.show();
  return app.exec();
}

}  // namespace tormid
