#include "core/vista.h"

#include <recursos.h>  // the resources carried by the program
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

bool cartafolprivado(const std::string &cartafol) {
  std::string dir = cartafol;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  struct stat st {};
  return !dir.empty() && ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 07777) == 0700;
}

std::string cartafolvista() {
  // The session's runtime folder, when it is the user's alone as it should be: a fixed name for
  // this process, so that sessions running side by side never share their previews.
  if (const char *v = std::getenv("XDG_RUNTIME_DIR"); v && v[0] == '/') {
    std::string base = v;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    struct stat st {};
    if (::stat(base.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 022) == 0) {
      const std::string dir = (base == "/" ? "" : base) + "/tormid-preview-" + std::to_string(::getpid());
      // A folder left by an earlier process of the same number is taken only when it is private.
      if ((::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) && cartafolprivado(dir)) return dir + "/";
    }
  }
  // Else a new folder in the temporary folder, that nobody else can have made or entered.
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
  std::string modelo = base + "tormid-preview-XXXXXX";
  if (!::mkdtemp(modelo.data())) return {};
  return modelo + "/";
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
  if (cartafol.empty()) return {};
  std::string dir = cartafol;
  if (dir.back() != '/') dir += '/';
  // Only into a folder of this user's alone: made here when missing, else refused unless private.
  ::mkdir(dir.c_str(), 0700);
  if (!cartafolprivado(dir)) return {};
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
  // Never a folder that this user does not own alone, nor through a link.
  if (cartafol.empty() || !cartafolprivado(cartafol)) return;
  std::string dir = cartafol;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  std::error_code ec;
  fs::remove_all(dir, ec);
}

VistaPublicada vistapublicada(bool htmlpublicado, const std::string &donde, const std::string &txthtml) {
  if (!htmlpublicado) return {{}, 160};
  const std::string paxina = donde + txthtml;
  std::error_code ec;
  if (txthtml.empty() || !fs::is_regular_file(paxina, ec)) return {{}, 161};
  return {paxina, 0};
}

}  // namespace tormid
