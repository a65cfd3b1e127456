// Writing a 99-page book with every field filled, in both forms. Target: under 20 ms a book.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/escritor.h"

// Fills every page up to kMaxPaxinas, times 50 writes of the book in each form, then times one
// save to disk; the exit code is 1 only when that save fails.
int main() {
  using namespace tormid;
  Libro l;
  for (int n = 1; n <= kMaxPaxinas; ++n) {
    l.paxinanova();
    Paxina &p = l.actual();
    for (int c = 1; c < kCampos; ++c)
      p.campos[static_cast<size_t>(c)] = "/home/autor/Recursos do libro/Páxina " + std::to_string(n) +
                                         " campo " + std::to_string(c) + " & <texto>.jpg";
    // Field 0 cycles through 1 to 51: page 1 gets 1, page 51 gets 51, page 52 gets 1 again.
    p.campos[0] = std::to_string((n - 1) % 51 + 1);
    for (int w = 1; w <= kCamposW; ++w)
      p.camposw[static_cast<size_t>(w)] = std::string(400, 'x') + "<b>negra</b>";
  }
  l.prop.txttitulo = "Libro de proba";
  for (auto &m : l.prop.txmenu) m = "Entrada";
  const int voltas = 50;
  size_t total = 0;
  for (Forma f : {Forma::Local, Forma::Publicada}) {
    // Runs before t0, so its cost stays outside the per-book figure.
    prepararescritura(l, f);
    const auto t0 = std::chrono::steady_clock::now();
    // Adding up the sizes keeps each result in use, and gives the byte count printed after the
    // disk write.
    for (int i = 0; i < voltas; ++i) total += xerarlibro(l, f).size();
    const auto t1 = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / voltas;
    std::printf("%s form: %.2f ms per 99-page book (target < 20 ms)\n",
                f == Forma::Local ? "local" : "published", ms);
  }
  // Writing to disk once, through the temporary file.
  const auto t0 = std::chrono::steady_clock::now();
  std::string erro;
  const bool ok = gardalocal(l, "/tmp/tormid-bench.zuke", &erro);
  const auto t1 = std::chrono::steady_clock::now();
  std::printf("gardalocal to disk: %.2f ms (%s), %zu bytes generated in all\n",
              std::chrono::duration<double, std::milli>(t1 - t0).count(), ok ? "ok" : erro.c_str(), total);
  // The file goes even when the save failed; the exit code still reports it.
  std::remove("/tmp/tormid-bench.zuke");
  return ok ? 0 : 1;
}
