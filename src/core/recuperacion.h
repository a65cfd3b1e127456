#pragma once
// Recovery copies: while a changed book is open the editor keeps a copy of it in the user's state
// folder, so that the work survives a crash or a power cut. Each session writes its own copy,
// named by a session key: "<key>.zuke" (the local form of the book) and "<key>.info" (the book's
// own file and the time of the copy).

#include <ctime>
#include <string>
#include <vector>

#include "libro.h"

namespace tormid {

/// The folder of the recovery copies, with a trailing "/": "$XDG_STATE_HOME/tormid/", or
/// "$HOME/.local/state/tormid/" when that variable is unset, empty or not absolute. Empty when
/// neither gives an absolute folder.
std::string cartafolrecuperacion();

/// One recovery copy found in the folder.
struct CopiaRecuperacion {
  std::string clave;      ///< the session key
  std::string rutacopia;  ///< the copy's book file
  std::string rutalibro;  ///< the book's own file; empty for a book never saved
  std::time_t tempo = 0;  ///< when the copy was written
};

/// Writes the copy of `libro` for session `clave` into `cartafol` (created when missing, and closed
/// to other users: mode 0700). Both files are readable by their owner only and take their names
/// only once complete; the book is not changed. False (and `erro`) on failure.
bool gardarcopia(const Libro &libro, const std::string &cartafol, const std::string &clave,
                 const std::string &rutalibro, std::time_t tempo, std::string *erro = nullptr);

/// The copies in `cartafol` whose two files are both there, newest first.
std::vector<CopiaRecuperacion> copiasrecuperacion(const std::string &cartafol);

/// Removes both files of the copy of session `clave`; a missing file is no failure.
void borrarcopia(const std::string &cartafol, const std::string &clave);

/// The claim of a session on the copy named `clave`: a lock on "<key>.lock" that the system drops
/// when the process ends, however it ends. A copy whose lock can be taken belongs to no running
/// session. The lock file stays; `soltar(true)` removes it.
class BloqueoCopia {
 public:
  BloqueoCopia() = default;
  BloqueoCopia(const BloqueoCopia &) = delete;
  BloqueoCopia &operator=(const BloqueoCopia &) = delete;
  ~BloqueoCopia() { soltar(false); }
  /// True when the lock was taken now (or was held already by this object).
  bool tomar(const std::string &cartafol, const std::string &clave);
  void soltar(bool borrar);
  const std::string &clave() const { return clave_; }

  /// Opens `ruta` (made when `crear`) and takes its lock, without waiting: the descriptor, or -1
  /// when the file is missing or another session holds the lock.
  static int abrirbloqueado(const std::string &ruta, bool crear);

 private:
  int fd_ = -1;
  std::string ruta_, clave_;
};

/// Removes the lock files in `cartafol` left by sessions that ended without their clean exit and
/// had no copy: those whose lock can be taken and that have neither file of a copy. A lock held by
/// a running session is never removed. Returns how many were removed.
int limparbloqueos(const std::string &cartafol);

}  // namespace tormid
