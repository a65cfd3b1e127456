#include "core/vista.h"

#include <recursos.h>  // the resources carried by the program

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/escritor.h"
#include "core/publicar.h"

namespace tormid {

namespace fs = std::filesystem;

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

std::vector<std::string> paxinavista(int npax) {
  using namespace fragmento;
  auto s = [](std::string_view v) { return std::string(v); };
  const std::string n = std::to_string(npax);
  const std::string xogador = "zuk.swf?libro=temp_zuk.zuk&npax=" + n;
  return {s(F1),
          s(F2),
          s(F3),
          s(F4),
          "<title>zuk" + s(F7),
          s(F8),
          s(F10),
          s(F12) + "zuk.swf?npax=" + n + s(F13) + "100%" + s(F14) + "100%" + s(F15),
          s(F16),
          s(F17) + xogador + s(F27),
          s(F18),
          s(F19) + "temp_zuk.zuk" + "\" />",
          s(F20),
          s(F21) + xogador + s(F27),
          s(F22),
          s(F24),
          s(F25)};
}

std::string escribirvista(Libro &libro, const std::string &cartafol, int npax) {
  std::string dir = cartafol;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) fs::create_directory(dir, ec);
  if (!fs::is_directory(dir, ec)) return {};
  gardalocal(libro, dir + "temp_zuk.zuk");
  const std::string paxina = dir + "temp_zuk.htm";
  if (!escribirarquivo(paxina, unirlinhas(paxinavista(npax)))) return {};
  escribirarquivo(dir + "zuk.swf", tormid_recurso("zukswf"));
  return paxina;
}

void limparvista(const std::string &cartafol) {
  if (cartafol.empty()) return;
  std::string dir = cartafol;
  if (dir.back() != '/') dir += '/';
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  for (const char *f : {"zuk.swf", "temp_zuk.zuk", "temp_zuk.htm"}) fs::remove(dir + f, ec);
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
