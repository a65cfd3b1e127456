/*
 * Keeps the calling thread's last file failure and turns a failure into the text shown to the
 * author. `anotarfallo` stores the code and path in a thread-local slot, which `ultimofallo`
 * copies out and `esquecerfallo` resets. `razonfallo` picks a translated key for common error
 * numbers and falls back to the system text. `mensaxefallo` joins the heading, reason and path.
 */
#include "core/fallos.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/libro.h"
#include "core/textosextra.h"

namespace tormid {
namespace {

thread_local Fallo ultimo;

bool existecartafolde(const std::string &ruta) {
  const std::string d = cartafol(ruta);
  // Counted as existing, so a missing file there keeps ENOENT.
  if (d.empty()) return true;  // the working folder
  struct stat st {};
  return ::stat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

/// The text key of the reasons told in the interface languages.
const char *clavede(int codigo) {
  switch (codigo) {
    case kFalloSenCartafol:
      return "razon.sencartafol";
    case kFalloNonRegular:
      return "razon.nonregular";
    case ENOENT:
      return "razon.senarquivo";
    case EACCES:
    case EPERM:
      return "razon.permiso";
    case EROFS:
      return "razon.sololectura";
    case ENOSPC:
    case EDQUOT:
      return "razon.discocheo";
    case EFBIG:
      return "razon.grande";
    case EISDIR:
      return "razon.cartafol";
    case ENOTDIR:
      return "razon.sencartafol";
    default:
      return nullptr;
  }
}

}  // namespace

void anotarfallo(int codigo, const std::string &ruta) {
  // ENOENT on "a/b.txt" with no folder "a" is noted as kFalloSenCartafol.
  if (codigo == ENOENT && !existecartafolde(ruta)) codigo = kFalloSenCartafol;
  ultimo = Fallo{codigo, ruta, {}};
}

Fallo ultimofallo() { return ultimo; }

void esquecerfallo() { ultimo = Fallo{}; }

std::string razonfallo(const Fallo &f, int idioma) {
  // Code 0 means the stored reader text is the reason, possibly empty.
  if (f.codigo == 0) return f.texto;
  if (const char *clave = clavede(f.codigo)) return textoextra(clave, idioma);
  return std::strerror(f.codigo);
}

std::string mensaxefallo(std::string_view cabeza, const Fallo &f, int idioma) {
  std::string m(cabeza);
  if (!f.haino()) return m;
  m += '\n';
  m += razonfallo(f, idioma);
  if (!f.ruta.empty()) m += ": " + f.ruta;
  return m;
}

}  // namespace tormid
