#include "core/arquivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>

#include "core/fallos.h"
#include "core/libro.h"

namespace tormid {
namespace {

/// Describes the failure in errno and notes it for the author against `alvo` (the file asked
/// for), or `ruta` when none is given.
std::string motivo(const std::string &que, const std::string &ruta, const std::string *alvo = nullptr) {
  const int e = errno;
  anotarfallo(e, alvo ? *alvo : ruta);
  return que + " " + ruta + ": " + std::strerror(e);
}

/// The folder a file of `ruta` goes into, for open() and for hidden names ("./" when none).
std::string cartafolde(const std::string &ruta) {
  std::string d = cartafol(ruta);
  return d.empty() ? std::string("./") : d;
}

/// The file a chain of symbolic links ends at (the last name, which need not exist).
std::string seguirligazons(std::string ruta) {
  for (int i = 0; i < 40; ++i) {
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return ruta;
    std::string destino(4096, '\0');
    const ssize_t n = ::readlink(ruta.c_str(), destino.data(), destino.size());
    if (n <= 0 || static_cast<size_t>(n) >= destino.size()) return ruta;
    destino.resize(static_cast<size_t>(n));
    ruta = destino[0] == '/' ? destino : cartafol(ruta) + destino;
  }
  return ruta;
}

unsigned modonovo() {
  const mode_t mascara = ::umask(0);
  ::umask(mascara);
  return 0666u & ~static_cast<unsigned>(mascara);
}

/// The start of every hidden name of this writer.
constexpr std::string_view kOculto = ".tormid-";

/// The hidden names carry the writer's process id: ".tormid-PID-" and letters or digits, so that
/// a later run can tell what a writer that was killed left behind (`limparrestos`).
std::string prefixooculto(const std::string &dir) {
  return dir + std::string(kOculto) + std::to_string(::getpid()) + "-";
}

/// A hidden name beside the target that no file has yet is tried by the callers.
std::string nomeoculto(const std::string &dir) {
  static std::atomic<unsigned> conta{0};
  const auto t = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  static const char kLetras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned long long v =
      t ^ (static_cast<unsigned long long>(::getpid()) << 20) ^ (conta++ * 0x9E3779B97F4A7C15ull);
  std::string s = prefixooculto(dir);
  for (int i = 0; i < 10; ++i) {
    s.push_back(kLetras[v % 36]);
    v /= 36;
  }
  return s;
}

/// The process id in a hidden name of this writer's form, or 0 when `nome` is not one.
long pidoculto(std::string_view nome) {
  if (nome.substr(0, kOculto.size()) != kOculto) return 0;
  nome.remove_prefix(kOculto.size());
  const size_t guion = nome.find('-');
  if (guion == 0 || guion == std::string_view::npos || guion > 9) return 0;
  long pid = 0;
  for (char c : nome.substr(0, guion)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  const std::string_view resto = nome.substr(guion + 1);
  if (resto.size() < 6 || resto.size() > 16) return 0;
  for (char c : resto)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return 0;
  return pid;
}

/// Whether the last name of `ruta` fits the longest name its folder allows.
bool nomecabe(const std::string &ruta) {
  const std::string dir = cartafolde(ruta);
  const long maximo = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  if (maximo < 0) return true;  // no limit, or no folder (which the open reports)
  return ruta.size() - cartafol(ruta).size() <= static_cast<size_t>(maximo);
}

/// The new name of a file reaches the disk.
void sincronizarcartafol(const std::string &dir) {
  const int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    ::fsync(d);
    ::close(d);
  }
}

}  // namespace

ArquivoNovo::ArquivoNovo(ArquivoNovo &&o) noexcept { *this = std::move(o); }

ArquivoNovo &ArquivoNovo::operator=(ArquivoNovo &&o) noexcept {
  if (this != &o) {
    descartar();
    ruta_ = std::move(o.ruta_);
    temporal_ = std::move(o.temporal_);
    fd_ = o.fd_;
    sennome_ = o.sennome_;
    erro_ = o.erro_;
    modo_ = o.modo_;
    o.fd_ = -1;
    o.temporal_.clear();
  }
  return *this;
}

ArquivoNovo::~ArquivoNovo() { descartar(); }

bool ArquivoNovo::abrir(const std::string &ruta, Ligazon ligazon, std::string *erro) {
  descartar();
  erro_ = false;
  auto falla = [&](const std::string &m) {
    if (erro) *erro = m;
    erro_ = true;
    return false;
  };
  if (ruta.empty()) {
    anotarfallo(ENOENT, ruta);
    return falla("no file name");
  }
  ruta_ = ligazon == Ligazon::Seguir ? seguirligazons(ruta) : ruta;
  struct stat st {};
  modo_ = modonovo();
  if (::lstat(ruta_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      anotarfallo(EISDIR, ruta_);
      return falla(ruta_ + " is a folder");
    }
    if (S_ISREG(st.st_mode)) modo_ = st.st_mode & 07777;
  }
  if (!nomecabe(ruta_)) {
    errno = ENAMETOOLONG;
    return falla(motivo("cannot create", ruta_));
  }
  const std::string dir = cartafolde(ruta_);
#ifdef O_TMPFILE
  fd_ = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  sennome_ = fd_ >= 0;
#endif
  if (fd_ < 0) {
    // No unnamed files here: a hidden file beside the target.
    std::string modelo = prefixooculto(dir) + "XXXXXX";
    fd_ = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd_ < 0) return falla(motivo("cannot create a file in", dir, &ruta_));
    temporal_ = modelo;
  }
  if (::fchmod(fd_, static_cast<mode_t>(modo_)) != 0) return falla(motivo("cannot create", ruta_));
  return true;
}

bool ArquivoNovo::escribir(std::string_view datos, std::string *erro) {
  if (fd_ < 0 || erro_) {
    if (erro) *erro = "cannot write " + ruta_;
    return false;
  }
  size_t feito = 0;
  while (feito < datos.size()) {
    const ssize_t n = ::write(fd_, datos.data() + feito, datos.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      if (erro) *erro = motivo("cannot write", ruta_);
      erro_ = true;
      return false;
    }
    feito += static_cast<size_t>(n);
  }
  return true;
}

bool ArquivoNovo::copiar(const std::string &orixe, std::string *erro) {
  const int f = ::open(orixe.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (f < 0 || ::fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (f >= 0) {
      ::close(f);
      errno = EINVAL;
      anotarfallo(kFalloNonRegular, orixe);
    }
    if (erro) *erro = f >= 0 ? "cannot read " + orixe + ": not a regular file" : motivo("cannot read", orixe);
    erro_ = true;
    return false;
  }
  std::string buf(1 << 20, '\0');
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(f, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (erro) *erro = motivo("cannot read", orixe);
      erro_ = true;
      ok = false;
      break;
    }
    if (n == 0) break;
    if (!escribir(std::string_view(buf.data(), static_cast<size_t>(n)), erro)) {
      ok = false;
      break;
    }
  }
  ::close(f);
  return ok;
}

bool ArquivoNovo::preparar(std::string *erro) {
  auto falla = [&](const std::string &m) {
    if (erro) *erro = m;
    descartar();
    return false;
  };
  if (fd_ < 0 || erro_) return falla("cannot write " + ruta_);
  if (::fsync(fd_) != 0) return falla(motivo("cannot write", ruta_));
  if (sennome_) {
    const std::string dir = cartafolde(ruta_);
    const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
    for (int i = 0; i < 100 && temporal_.empty(); ++i) {
      const std::string nome = nomeoculto(dir);
      int r = ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, nome.c_str(), AT_SYMLINK_FOLLOW);
      if (r != 0 && errno == ENOENT && ::access(proc.c_str(), F_OK) != 0)
        r = ::linkat(fd_, "", AT_FDCWD, nome.c_str(), AT_EMPTY_PATH);  // no /proc
      if (r == 0)
        temporal_ = nome;
      else if (errno != EEXIST)
        return falla(motivo("cannot replace", ruta_));
    }
    if (temporal_.empty()) return falla("cannot replace " + ruta_);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return falla(motivo("cannot write", ruta_));
  return true;
}

bool ArquivoNovo::substituir(std::string *erro) {
  if (temporal_.empty() || fd_ >= 0) {
    if (erro) *erro = "cannot replace " + ruta_;
    return false;
  }
  if (::rename(temporal_.c_str(), ruta_.c_str()) != 0) {
    if (erro) *erro = motivo("cannot replace", ruta_);
    descartar();
    return false;
  }
  temporal_.clear();
  sincronizarcartafol(cartafolde(ruta_));  // the new name itself reaches the disk
  return true;
}

void ArquivoNovo::descartar() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporal_.empty()) ::unlink(temporal_.c_str());
  temporal_.clear();
}

bool escribirseguro(const std::string &ruta, std::string_view texto, Ligazon ligazon, std::string *erro) {
  ArquivoNovo a;
  return a.abrir(ruta, ligazon, erro) && a.escribir(texto, erro) && a.rematar(erro);
}

ArquivoNovo *Lote::abrir(const std::string &ruta, std::string *erro) {
  if (arquivos_.empty()) {
    // Every file of the run stays open until the end: allow as many as the system lets.
    struct rlimit l {};
    if (::getrlimit(RLIMIT_NOFILE, &l) == 0 && l.rlim_cur < l.rlim_max) {
      l.rlim_cur = l.rlim_max;
      ::setrlimit(RLIMIT_NOFILE, &l);
    }
  }
  auto a = std::make_unique<ArquivoNovo>();
  if (!a->abrir(ruta, Ligazon::Substituir, erro)) return nullptr;
  arquivos_.push_back(std::move(a));
  return arquivos_.back().get();
}

bool Lote::escribir(const std::string &ruta, std::string_view texto, std::string *erro) {
  ArquivoNovo *a = abrir(ruta, erro);
  if (a && a->escribir(texto, erro)) return true;
  if (a) arquivos_.pop_back();
  return false;
}

bool Lote::copiar(const std::string &orixe, const std::string &ruta, std::string *erro) {
  ArquivoNovo *a = abrir(ruta, erro);
  if (a && a->copiar(orixe, erro)) return true;
  if (a) arquivos_.pop_back();
  return false;
}

bool Lote::rematar(std::string *erro) {
  intacto_ = true;
  auto falla = [&] {
    arquivos_.clear();
    return false;
  };
  // 1. Every file is complete and has a hidden name beside its target; nothing is replaced yet.
  for (auto &a : arquivos_)
    if (!a->preparar(erro)) return falla();
  // 2. A hidden link to each earlier target, so that the run can be undone.
  struct Antes {
    bool habia = false;  ///< the target existed
    bool mover = false;  ///< no link could be made: the earlier file is moved aside instead
    std::string copia;   ///< the hidden name of the earlier file
  };
  std::vector<Antes> antes(arquivos_.size());
  auto soltar = [&] {
    for (Antes &a : antes)
      if (!a.copia.empty()) ::unlink(a.copia.c_str());
  };
  for (size_t i = 0; i < arquivos_.size(); ++i) {
    const std::string &ruta = arquivos_[i]->ruta();
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) {
      if (errno == ENOENT) continue;
      if (erro) *erro = motivo("cannot replace", ruta);
      soltar();
      return falla();
    }
    antes[i].habia = true;
    if (S_ISDIR(st.st_mode)) continue;  // the rename fails, and the run is undone
    for (int k = 0; k < 100 && antes[i].copia.empty() && !antes[i].mover; ++k) {
      const std::string nome = nomeoculto(cartafolde(ruta));
      if (::linkat(AT_FDCWD, ruta.c_str(), AT_FDCWD, nome.c_str(), 0) == 0)
        antes[i].copia = nome;
      else if (errno != EEXIST)
        antes[i].mover = true;  // a file system without links, or a file of another user
    }
  }
  // 3. Each target is replaced; on a failure the ones replaced so far get their earlier files
  // back, and new files that had none are removed.
  size_t feitos = 0;
  bool ok = true;
  for (; feitos < arquivos_.size(); ++feitos) {
    Antes &a = antes[feitos];
    const std::string ruta = arquivos_[feitos]->ruta();
    if (a.mover) {
      std::string nome;
      struct stat st {};
      for (int k = 0; k < 100 && nome.empty(); ++k) {
        nome = nomeoculto(cartafolde(ruta));
        if (::lstat(nome.c_str(), &st) == 0) nome.clear();
      }
      if (nome.empty() || ::rename(ruta.c_str(), nome.c_str()) != 0) {
        if (erro) *erro = nome.empty() ? "cannot replace " + ruta : motivo("cannot replace", ruta);
        ok = false;
        break;
      }
      a.copia = nome;
    }
    if (!arquivos_[feitos]->substituir(erro)) {
      if (a.mover) {
        if (::rename(a.copia.c_str(), ruta.c_str()) == 0)
          a.copia.clear();
        else
          intacto_ = false;
      }
      ok = false;
      break;
    }
  }
  if (!ok) {
    for (size_t i = feitos; i-- > 0;) {
      Antes &a = antes[i];
      const std::string &ruta = arquivos_[i]->ruta();
      if (!a.copia.empty()) {
        if (::rename(a.copia.c_str(), ruta.c_str()) == 0)
          a.copia.clear();
        else
          intacto_ = false;
      } else if (!a.habia && ::unlink(ruta.c_str()) != 0 && errno != ENOENT) {
        intacto_ = false;
      }
      sincronizarcartafol(cartafolde(ruta));
    }
  }
  // 4. The earlier files are dropped (after an undo, only those it did not need).
  soltar();
  arquivos_.clear();
  return ok;
}

int limparrestos(const std::string &dir) {
  const std::string d = dir.empty() ? std::string(".") : dir;
  const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  DIR *lista = ::fdopendir(fd);
  if (!lista) {
    ::close(fd);
    return 0;
  }
  int quitados = 0;
  while (const dirent *e = ::readdir(lista)) {
    const long pid = pidoculto(e->d_name);
    // Only a name of this writer's form whose process is gone: a live one (this one too) is
    // still writing it.
    if (pid <= 0 || pid > INT_MAX || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    // Only a file of this user's, and never a folder.
    struct stat st {};
    if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::geteuid() ||
        !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
      continue;
    if (::unlinkat(fd, e->d_name, 0) == 0) ++quitados;
  }
  ::closedir(lista);
  return quitados;
}

void ignorarlimitetamano() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tormid
