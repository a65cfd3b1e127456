// check, resave and import.
#include <cstdio>
#include <string>
#include <vector>

#include "core/engadir.h"
#include "core/escritor.h"
#include "core/lector.h"
#include "core/libro.h"
#include "core/recursosfaltan.h"
#include "ordes.h"

namespace tormid::cli {
namespace {

constexpr int kIdiomaIngles = 5;  // the command line speaks English

/// Opens a book as the Open command does; prints why on standard error when it cannot.
bool abrir(Libro &libro, const std::string &ruta) {
  const ResultadoLectura r = cargar(libro, ruta);
  if (r.ok && r.libro) return true;
  // The editor's verdict on the file, then the reader's reason.
  if (!r.ok) std::fprintf(stderr, "%s\n", mensaxeerroarquivo(ruta).c_str());
  std::fprintf(stderr, "%s\n", r.motivo().c_str());
  return false;
}

bool gardar(Libro &libro, const std::string &ruta) {
  std::string erro;
  if (gardalocal(libro, ruta, &erro)) return true;
  std::fprintf(stderr, "%s\n", erro.c_str());
  return false;
}

}  // namespace

int check(const Args &args) {
  // BOOK [--resources]
  const bool recursos = args.size() == 2 && args[1] == "--resources";
  if (args.size() != 1 && !recursos) return 2;
  Libro libro;
  if (!abrir(libro, args[0])) return 1;
  std::printf("pages: %d\n", libro.numpaxinas);
  if (!recursos) return 0;
  const std::vector<RecursoFalta> faltan = recursosfaltan(libro);
  for (const std::string &l : linhasfaltan(faltan, kIdiomaIngles)) std::printf("%s\n", l.c_str());
  return faltan.empty() ? 0 : 3;
}

int resave(const Args &args) {
  if (args.size() != 2) return 2;
  Libro libro;
  if (!abrir(libro, args[0])) return 1;
  return gardar(libro, args[1]) ? 0 : 1;
}

int import(const Args &args) {
  // BOOK OTHER FIRST LAST OUT [--after P]
  if (args.size() != 5 && args.size() != 7) return 2;
  int despois = -1;
  if (args.size() == 7) {
    if (args[5] != "--after") return 2;
    despois = enteirode(args[6], -1);
    if (despois < 0) return 2;
  }
  Libro libro;
  if (!abrir(libro, args[0])) return 1;
  if (despois < 0) despois = libro.numpaxinas;
  if (despois > libro.numpaxinas) {
    std::fprintf(stderr, "page %d is not in the book (it has %d pages)\n", despois, libro.numpaxinas);
    return 1;
  }
  libro.paxinaactual = despois;

  // As the import tab: the file is counted first, then the range typed is imported.
  const ContaEngadir conta = paraengadir(args[1]);
  if (!conta.ok) {
    std::fprintf(stderr, "%s\n", conta.mensaxe.c_str());
    return 1;
  }
  const ResultadoEngadir r = engadir(libro, args[1], args[2], args[3]);
  if (!r.ok || !r.libro) {
    std::fprintf(stderr, "%s\n", r.motivo().c_str());
    return 1;
  }
  if (!gardar(libro, args[4])) return 1;
  std::printf("inserted: %d\npages: %d\n", r.inseridas, libro.numpaxinas);
  return 0;
}

}  // namespace tormid::cli
