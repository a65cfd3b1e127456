// Publishes a ten-page book as a SCORM package into the folder given as argument, for the
// browser test of the SCORM script. Prints the path of the package.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/publicar.h"
#include "core/zip.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const std::string dir = argv[1];
  fs::create_directories(dir + "/orixe");
  const std::string imaxe = dir + "/orixe/Sol e Lúa.png";
  std::ofstream(imaxe, std::ios::binary) << "PNG";

  tormid::Libro libro;
  libro.prop.txttitulo = "Sol & Lúa";
  for (int n = 1; n <= 10; ++n) {
    libro.paxinanova();
    libro.actual().campos[0] = n == 1 ? "2" : "10";
    libro.actual().campos[14] = imaxe;
  }
  tormid::OpcionsPublicar o;
  o.donde = dir + "/publicado";
  o.nalmacen = "recursos";
  o.nlibro = "libro";
  o.txthtml = tormid::htmldelibro(o.nlibro);
  o.empa = true;
  o.txtempa = "libro.zip";
  o.chscorm = true;
  o.chweb = false;  // this run drives the SCORM script with a stand-in for the movie
  tormid::ChamadasPublicar c;
  c.preguntar = [](int) { return true; };
  tormid::Zip zip;
  const auto r = tormid::publicar(libro, o, zip, c);
  if (r.estado != tormid::kTextoFinalizado) {
    for (const auto &e : r.erros) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  std::printf("%s\n", zip.nome().c_str());
  return 0;
}
