#include "recuperacion.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "arquivo.h"
#include "escritor.h"

namespace tormid {
namespace {

namespace fs = std::filesystem;

constexpr const char *kCabeceira = "tormid-copia 1";

std::string absoluta(const char *v) {
  if (!v || v[0] != '/') return {};
  std::string s = v;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

std::string cartafolrecuperacion() {
  std::string base = absoluta(std::getenv("XDG_STATE_HOME"));
  if (base.empty()) {
    const std::string casa = absoluta(std::getenv("HOME"));
    if (casa.empty()) return {};
    base = (casa == "/" ? "" : casa) + "/.local/state";
  }
  return base + "/tormid/";
}

bool gardarcopia(const Libro &libro, const std::string &cartafol, const std::string &clave,
                 const std::string &rutalibro, std::time_t tempo, std::string *erro) {
  std::error_code ec;
  fs::create_directories(cartafol, ec);
  if (ec) {
    if (erro) *erro = cartafol + ": " + ec.message();
    return false;
  }
  // Saving fills some defaults into the book; the copy gets them, the book on screen does not.
  Libro copia = libro;
  prepararescritura(copia, Forma::Local);
  const std::string base = cartafol + (cartafol.empty() || cartafol.back() == '/' ? "" : "/") + clave;
  if (!escribirseguro(base + ".zuke", xerarlibro(copia, Forma::Local), Ligazon::Substituir, erro))
    return false;
  std::ostringstream info;
  info << kCabeceira << '\n' << static_cast<long long>(tempo) << '\n' << rutalibro;
  return escribirseguro(base + ".info", info.str(), Ligazon::Substituir, erro);
}

std::vector<CopiaRecuperacion> copiasrecuperacion(const std::string &cartafol) {
  std::vector<CopiaRecuperacion> r;
  std::error_code ec;
  for (const fs::directory_entry &e : fs::directory_iterator(cartafol, ec)) {
    const fs::path p = e.path();
    if (p.extension() != ".info" || !e.is_regular_file(ec)) continue;
    CopiaRecuperacion c;
    c.clave = p.stem().string();
    c.rutacopia = (p.parent_path() / (c.clave + ".zuke")).string();
    if (c.clave.empty() || !fs::is_regular_file(c.rutacopia, ec)) continue;
    std::ifstream f(p, std::ios::binary);
    std::string cabeceira, tempo;
    if (!std::getline(f, cabeceira) || cabeceira != kCabeceira || !std::getline(f, tempo)) continue;
    try {
      c.tempo = static_cast<std::time_t>(std::stoll(tempo));
    } catch (const std::exception &) {
      continue;
    }
    // The book's path is the rest of the file, whatever it holds.
    c.rutalibro.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    r.push_back(std::move(c));
  }
  std::sort(r.begin(), r.end(), [](const CopiaRecuperacion &a, const CopiaRecuperacion &b) {
    return a.tempo != b.tempo ? a.tempo > b.tempo : a.clave < b.clave;
  });
  return r;
}

void borrarcopia(const std::string &cartafol, const std::string &clave) {
  if (clave.empty()) return;
  std::error_code ec;
  const fs::path base = fs::path(cartafol) / clave;
  // The book file last: a copy without its description is never offered.
  fs::remove(fs::path(base.string() + ".info"), ec);
  fs::remove(fs::path(base.string() + ".zuke"), ec);
}

bool BloqueoCopia::tomar(const std::string &cartafol, const std::string &clave) {
  if (fd_ >= 0) return true;
  std::error_code ec;
  fs::create_directories(cartafol, ec);
  const std::string ruta = (fs::path(cartafol) / (clave + ".lock")).string();
  const int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  ruta_ = ruta;
  clave_ = clave;
  return true;
}

void BloqueoCopia::soltar(bool borrar) {
  if (fd_ < 0) return;
  // Removed while still held, so that no other session takes a lock on a file about to vanish.
  if (borrar) ::unlink(ruta_.c_str());
  ::close(fd_);
  fd_ = -1;
  ruta_.clear();
  clave_.clear();
}

}  // namespace tormid
