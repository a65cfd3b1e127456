// The editor: a thin start-up over the main window library.
#include "tormidapp.h"

int main(int argc, char **argv) { return tormid::executar(argc, argv); }
