// The editor: a thin start-up over the main window library.
#include "core/arquivo.h"
#include "tormidapp.h"

int main(int argc, char **argv) {
  tormid::ignorarlimitetamano();
  return tormid::executar(argc, argv);
}
