#pragma once
// Files that take their name only once complete. A file is written unnamed in the folder of its
// target (a hidden temporary file where the file system has no unnamed files) and linked over the
// target at the end, so a failed or interrupted write leaves an earlier file whole and, where
// unnamed files exist, nothing half-written behind. Hidden names have the form
// ".tormid-PID-XXXXXX", PID being the writer's process id (`limparrestos`).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tormid {

/// What happens when the target is a symbolic link.
enum class Ligazon {
  Substituir,  ///< the link itself is replaced by the file (publishing, preview)
  Seguir,      ///< the link's target is written (saving a book)
};

class ArquivoNovo {
 public:
  ArquivoNovo() = default;
  ArquivoNovo(const ArquivoNovo &) = delete;
  ArquivoNovo &operator=(const ArquivoNovo &) = delete;
  ArquivoNovo(ArquivoNovo &&o) noexcept;
  ArquivoNovo &operator=(ArquivoNovo &&o) noexcept;
  /// An unfinished file is discarded.
  ~ArquivoNovo();

  /// Starts the file that will replace `ruta`. It gets the permissions of the file it replaces,
  /// or those of an ordinary new file. A name longer than its folder allows is refused here,
  /// before anything is written.
  bool abrir(const std::string &ruta, Ligazon ligazon, std::string *erro = nullptr);
  bool escribir(std::string_view datos, std::string *erro = nullptr);
  /// Appends the bytes of the file `orixe`, which must be a regular file (a link is not followed).
  bool copiar(const std::string &orixe, std::string *erro = nullptr);
  /// The open descriptor (for writers that seek), -1 when none.
  int fd() const { return fd_; }
  /// The file that `rematar` replaces (a followed link's target).
  const std::string &ruta() const { return ruta_; }

  /// First half of `rematar`: the content is flushed to the disk and the file gets a hidden
  /// name beside its target. The target is not touched yet.
  bool preparar(std::string *erro = nullptr);
  /// Second half: the hidden name is renamed over the target, in one step.
  bool substituir(std::string *erro = nullptr);
  /// Both halves.
  bool rematar(std::string *erro = nullptr) { return preparar(erro) && substituir(erro); }
  /// Drops the file (and its hidden name, if it has one); the target stays as it was.
  void descartar();

 private:
  std::string ruta_;      ///< the target
  std::string temporal_;  ///< the hidden name, once the file has one
  int fd_ = -1;
  bool sennome_ = false;  ///< written as an unnamed file
  bool erro_ = false;     ///< a write failed: the file is never given its name
  unsigned modo_ = 0644;
};

/// Writes `texto` to `ruta` through an `ArquivoNovo`. On failure returns false and sets `erro`
/// to a description naming the file.
bool escribirseguro(const std::string &ruta, std::string_view texto, Ligazon ligazon,
                    std::string *erro = nullptr);

/// The files of one run (a publication): each is written in full before any takes its name,
/// and they take their names only when all of them were written.
class Lote {
 public:
  /// Adds a file with the content `texto`. False (and `erro`) when it cannot be written.
  bool escribir(const std::string &ruta, std::string_view texto, std::string *erro = nullptr);
  /// Adds a copy of the file `orixe` under `ruta`.
  bool copiar(const std::string &orixe, const std::string &ruta, std::string *erro = nullptr);
  /// Starts a file that its caller fills (through `fd`); nullptr on failure.
  ArquivoNovo *abrir(const std::string &ruta, std::string *erro = nullptr);
  /// Gives every file its name. When one cannot be named, none is, and every target stays as
  /// it was: each earlier target is kept under a hidden link until all are replaced, and a
  /// failure puts the earlier files back and removes the new ones that had none.
  bool rematar(std::string *erro = nullptr);
  /// After a failed `rematar`: whether every target is as it was before (false only when an
  /// earlier file could not be put back).
  bool intacto() const { return intacto_; }
  /// Drops every file of the run.
  void descartar() { arquivos_.clear(); }

 private:
  std::vector<std::unique_ptr<ArquivoNovo>> arquivos_;
  bool intacto_ = true;
};

/// Removes from the folder `dir` the hidden files that writers of this program left behind when
/// their process ended before they could (killed, or the machine stopped). They are known by
/// their names, which carry the writer's process id; only files of this user whose process is
/// gone are removed, never one of a running writer. Returns how many were removed.
int limparrestos(const std::string &dir);

/// Ignores the signal of the file-size limit, so that a write beyond the limit fails with an
/// error (which the writers report) instead of ending the program. Called by both mains.
void ignorarlimitetamano();

}  // namespace tormid
