#include "recuperacion.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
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

// The copies are the author's unsaved work: the folder is the user's alone. An existing folder of
// an earlier version (made with the usual permissions) is closed to others too.
bool prepararcartafol(const std::string &cartafol, std::string *erro) {
  fs::path dir(cartafol);
  if (!dir.has_filename()) dir = dir.parent_path();
  std::error_code ec;
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    if (erro) *erro = cartafol + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    if (erro) *erro = cartafol + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (erro) *erro = cartafol + ": not a folder";
    return false;
  }
  if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ::chmod(dir.c_str(), st.st_mode & 0700);
  return true;
}

// Writes a file that only its owner may read, whatever the process's file creation mask.
bool escribirprivado(const std::string &ruta, std::string_view texto, std::string *erro) {
  ArquivoNovo f;
  if (!f.abrir(ruta, Ligazon::Substituir, erro)) return false;
  if (::fchmod(f.fd(), 0600) != 0) {
    if (erro) *erro = ruta + ": " + std::strerror(errno);
    return false;
  }
  return f.escribir(texto, erro) && f.rematar(erro);
}

bool existe(const fs::path &p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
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
  if (!prepararcartafol(cartafol, erro)) return false;
  // Saving fills some defaults into the book; the copy gets them, the book on screen does not.
  Libro copia = libro;
  prepararescritura(copia, Forma::Local);
  const std::string base = cartafol + (cartafol.empty() || cartafol.back() == '/' ? "" : "/") + clave;
  if (!escribirprivado(base + ".zuke", xerarlibro(copia, Forma::Local), erro)) return false;
  std::ostringstream info;
  info << kCabeceira << '\n' << static_cast<long long>(tempo) << '\n' << rutalibro;
  return escribirprivado(base + ".info", info.str(), erro);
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

int BloqueoCopia::abrirbloqueado(const std::string &ruta, bool crear) {
  // A lock file can be removed between its opening and its lock (by `limparbloqueos` of another
  // session): a lock then held on a file that no longer has the name is taken again.
  for (int intento = 0; intento < 8; ++intento) {
    const int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (crear ? O_CREAT : 0), 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return -1;
    }
    struct stat aberto {};
    struct stat nome {};
    if (::fstat(fd, &aberto) == 0 && ::lstat(ruta.c_str(), &nome) == 0 && aberto.st_dev == nome.st_dev &&
        aberto.st_ino == nome.st_ino)
      return fd;
    ::close(fd);
    if (!crear) return -1;
  }
  return -1;
}

bool BloqueoCopia::tomar(const std::string &cartafol, const std::string &clave) {
  if (fd_ >= 0) return true;
  if (!prepararcartafol(cartafol, nullptr)) return false;
  const std::string ruta = (fs::path(cartafol) / (clave + ".lock")).string();
  const int fd = abrirbloqueado(ruta, true);
  if (fd < 0) return false;
  fd_ = fd;
  ruta_ = ruta;
  clave_ = clave;
  return true;
}

int limparbloqueos(const std::string &cartafol) {
  int borrados = 0;
  std::error_code ec;
  std::vector<fs::path> bloqueos;
  for (const fs::directory_entry &e : fs::directory_iterator(cartafol, ec))
    if (e.path().extension() == ".lock" && e.is_regular_file(ec)) bloqueos.push_back(e.path());
  for (const fs::path &p : bloqueos) {
    const std::string clave = p.stem().string();
    const fs::path base = p.parent_path() / clave;
    // A copy keeps its lock: the session that offers it removes both.
    if (clave.empty() || existe(base.string() + ".zuke") || existe(base.string() + ".info")) continue;
    const int fd = BloqueoCopia::abrirbloqueado(p.string(), false);
    if (fd < 0) continue;  // held by a running session
    // Removed while held, as `soltar` does.
    if (::unlink(p.c_str()) == 0) ++borrados;
    ::close(fd);
  }
  return borrados;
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
