#pragma once
// Why a file could not be read or written, told to the author: the system's reason in the
// interface language and the file it is about.
//
// The file functions of the core (arquivo.h, lerarquivo) note each system failure they describe
// as the last failure of the calling thread, as errno does, with the file the author asked for
// (the book being saved, not its hidden temporary name). The results of the operations that the
// editor reports (opening, importing, publishing) carry the failure with them.
#include <string>
#include <string_view>

namespace tormid {

struct Fallo {
  /// The system's error number, or one of the codes below; 0 when the reason is `texto`.
  int codigo = 0;
  std::string ruta;   ///< the file (or folder) it is about; may be empty
  std::string texto;  ///< the reason as given (a reader's message) when `codigo` is 0
  bool haino() const { return codigo != 0 || !texto.empty(); }
};

/// Codes beside the system's error numbers.
inline constexpr int kFalloSenCartafol = -1;  ///< the folder of the file does not exist
inline constexpr int kFalloNonRegular = -2;   ///< not a regular file (a device, a pipe)

/// Notes a failure with error number `codigo` on `ruta` as the thread's last one. A missing file
/// whose folder is missing too is noted as `kFalloSenCartafol`.
void anotarfallo(int codigo, const std::string &ruta);
/// The thread's last noted failure (empty after `esquecerfallo`).
Fallo ultimofallo();
void esquecerfallo();

/// The reason in interface language `idioma` (0 to 11): "no such folder", "no such file",
/// "permission denied", "disk full", ... for the numbers the author meets, the system's own text
/// for the others, `texto` when there is no number.
std::string razonfallo(const Fallo &f, int idioma);
/// `cabeza`, a line break, the reason and, after ": ", the file. Just `cabeza` when `f` holds
/// nothing.
std::string mensaxefallo(std::string_view cabeza, const Fallo &f, int idioma);

}  // namespace tormid
