#include "core/vista.h"

#include <recursos.h>  // the resources carried by the program

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/escritor.h"
#include "core/publicar.h"

namespace tormid {

namespace fs = std::filesystem;

namespace {
/// The preview's book file.
const std::string kLibroVista = "temp_zuk.zuk";
}  // namespace

std::string cartafolvista() {
  std::string base;
  for (const char *var : {"TEMP", "TMP", "TMPDIR"}) {
    const char *v = std::getenv(var);
    if (v && *v) {
      base = v;
      break;
    }
  }
  if (base.empty()) base = "/tmp/";
  if (base.back() != '/') base += '/';
  return base + "temp_zuk/";
}

std::vector<std::string> paxinavista(int npax, int idioma) {
  using namespace fragmento;
  auto s = [](std::string_view v) { return std::string(v); };
  const std::string atributos = "data-npax=\"" + std::to_string(npax) + "\" data-preview=\"1\"";
  return {s(F1),
          etiquetahtml(idioma),
          s(F3),
          s(F4),
          "<title>zuk" + s(F7),
          s(F8),
          s(F10),
          marcaweb(kLibroVista, "100%", "100%", atributos),
          s(F24),
          s(F25)};
}

std::string escribirvista(Libro &libro, const std::string &cartafol, int npax) {
  std::string dir = cartafol;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) fs::create_directory(dir, ec);
  if (!fs::is_directory(dir, ec)) return {};
  // The book in its local form, then the same text as the script the player reads from disk.
  const std::string libroarq = dir + kLibroVista;
  std::string texto;
  if (gardalocal(libro, libroarq)) {
    std::ifstream f(libroarq, std::ios::binary);
    texto.assign(std::istreambuf_iterator<char>(f), {});
  }
  escribirarquivo(dir + nomescriptlibro(kLibroVista), scriptlibro(kLibroVista, texto));
  const std::string paxina = dir + "temp_zuk.htm";
  if (!escribirarquivo(paxina, unirlinhas(paxinavista(npax, libro.prop.idiomaxogador)))) return {};
  escribirarquivo(dir + std::string(kXogadorWeb), xogadorweb(libro.prop.idiomaxogador));
  return paxina;
}

void limparvista(const std::string &cartafol) {
  if (cartafol.empty()) return;
  std::string dir = cartafol;
  if (dir.back() != '/') dir += '/';
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  // "zuk.swf" too: the movie that earlier versions previewed with.
  for (const std::string &f : {std::string("zuk.swf"), std::string(kLibroVista), nomescriptlibro(kLibroVista),
                               std::string("temp_zuk.htm"), std::string(kXogadorWeb)})
    fs::remove(dir + f, ec);
  fs::remove(dir, ec);  // only removes an empty folder
}

VistaPublicada vistapublicada(bool htmlpublicado, const std::string &donde, const std::string &txthtml) {
  if (!htmlpublicado) return {{}, 160};
  const std::string paxina = donde + txthtml;
  std::error_code ec;
  if (txthtml.empty() || !fs::is_regular_file(paxina, ec)) return {{}, 161};
  return {paxina, 0};
}

}  // namespace tormid
