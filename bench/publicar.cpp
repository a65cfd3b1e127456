// Publishing a 99-page book that uses 300 resource files (about 200 MB) with the zip archive,
// against `cp` of the same files and `zip -r -6` of the folder, in the same run.
// Usage: bench_publicar [WORK_FOLDER] [ROUNDS]
#include "core/publicar.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/zip.h"

namespace fs = std::filesystem;
using Reloxo = std::chrono::steady_clock;

namespace {

constexpr int kArquivos = 300;
constexpr int kPaxinas = 99;

/// Resource files: four in five are already compressed media (random bytes), one in five is
/// text-like and deflates well. Sizes from 300 KB to about 1 MB, 200 MB in all.
std::vector<std::string> crearrecursos(const std::string &dir) {
  std::mt19937_64 g(42);
  std::vector<std::string> rutas;
  const char *ext[] = {".jpg", ".mp3", ".png", ".jpg", ".txt"};
  uint64_t total = 0;
  for (int i = 0; i < kArquivos; ++i) {
    const size_t tamano = 300000 + (g() % 733000);
    std::string datos(tamano, '\0');
    if (i % 5 == 4) {
      const char *palabras[] = {"sol ", "lúa ", "auga ", "terra ", "vento ", "lume ", "árbore ", "mar "};
      size_t p = 0;
      while (p < tamano) {
        const std::string w = palabras[g() % 8];
        for (char c : w)
          if (p < tamano) datos[p++] = c;
        if (g() % 13 == 0 && p < tamano) datos[p++] = static_cast<char>('0' + g() % 10);
      }
    } else {
      for (size_t p = 0; p + 8 <= tamano; p += 8) {
        const uint64_t v = g();
        std::memcpy(&datos[p], &v, 8);
      }
    }
    const std::string ruta = dir + "/Recurso " + std::to_string(i) + ext[i % 5];
    std::ofstream(ruta, std::ios::binary).write(datos.data(), static_cast<std::streamsize>(datos.size()));
    rutas.push_back(ruta);
    total += tamano;
  }
  std::printf("resources: %d files, %.1f MB\n", kArquivos, static_cast<double>(total) / 1e6);
  return rutas;
}

/// 99 pages of identification activities: picture, sound and five pictures each; every
/// resource is used at least once, many twice.
tormid::Libro crearlibro(const std::vector<std::string> &r) {
  tormid::Libro l;
  l.prop.txttitulo = "Benchmark";
  int k = 0;
  for (int p = 1; p <= kPaxinas; ++p) {
    l.paxinanova();
    auto &c = l.actual().campos;
    c[0] = "11";
    for (int f : {14, 36, 1, 2, 3, 4, 5}) c[static_cast<size_t>(f)] = r[static_cast<size_t>(k++ % kArquivos)];
  }
  return l;
}

double segundos(Reloxo::time_point a) { return std::chrono::duration<double>(Reloxo::now() - a).count(); }

int sh(const std::string &orde) {
  const int r = std::system(orde.c_str());
  return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

}  // namespace

int main(int argc, char **argv) {
  const std::string base =
      argc > 1 ? argv[1] : (fs::temp_directory_path() / "tormid-bench-publicar").string();
  const int voltas = argc > 2 ? std::atoi(argv[2]) : 3;
  fs::remove_all(base);
  fs::create_directories(base + "/orixe");
  const auto rutas = crearrecursos(base + "/orixe");
  tormid::Libro modelo = crearlibro(rutas);

  std::vector<double> tp, tb;
  uintmax_t zp = 0, zb = 0;
  for (int v = 0; v < voltas; ++v) {
    // The publication with its archive.
    fs::remove_all(base + "/pub");
    tormid::Libro libro = modelo;
    tormid::OpcionsPublicar o;
    o.donde = base + "/pub";
    o.nalmacen = "recursos";
    o.nlibro = "libro";
    o.txthtml = tormid::htmldelibro(o.nlibro);
    o.empa = true;
    o.txtempa = "libro.zip";
    tormid::ChamadasPublicar c;
    c.preguntar = [](int) { return true; };
    tormid::Zip zip;
    auto t = Reloxo::now();
    const auto r = tormid::publicar(libro, o, zip, c);
    tp.push_back(segundos(t));
    if (r.estado != tormid::kTextoFinalizado) {
      std::fprintf(stderr, "publication failed\n");
      return 1;
    }
    zp = fs::file_size(base + "/pub/libro.zip");

    // The same files copied with cp and packed with zip -r -6.
    fs::remove_all(base + "/cp");
    fs::create_directories(base + "/cp/recursos");
    t = Reloxo::now();
    if (sh("cp '" + base + "/orixe/'* '" + base + "/cp/recursos/' && cd '" + base +
           "/cp' && zip -q -r -6 ../base.zip recursos") != 0) {
      std::fprintf(stderr, "cp or zip failed\n");
      return 1;
    }
    tb.push_back(segundos(t));
    zb = fs::file_size(base + "/base.zip");
    fs::remove(base + "/base.zip");
    std::printf("round %d: publish %.2f s, cp + zip %.2f s\n", v + 1, tp.back(), tb.back());
  }
  std::sort(tp.begin(), tp.end());
  std::sort(tb.begin(), tb.end());
  const double mp = tp[tp.size() / 2], mb = tb[tb.size() / 2];
  std::printf("median: publish %.2f s, cp + zip -r -6 %.2f s, ratio %.2f (target <= 1.2)\n", mp, mb, mp / mb);
  std::printf("archive: %ju bytes, zip -r -6 %ju bytes, ratio %.4f (target <= 1.02)\n", zp, zb,
              static_cast<double>(zp) / static_cast<double>(zb));
  fs::remove_all(base);
  return 0;
}
