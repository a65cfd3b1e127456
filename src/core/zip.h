#pragma once
// The zip archive writer of publishing: an ordered list of entries written in one go.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tormid {

class ArquivoNovo;

/// Whether `nome` may be the name of an archive entry: not empty, no leading "/", no backslash,
/// no ".." between slashes (an entry never unpacks outside the folder it is unpacked in).
bool entradasegura(std::string_view nome);

/// Collects entries (files on disk or blocks of bytes, each with its name in the archive) and
/// writes them as a standard zip file. Each entry is deflated, or stored when deflating does not
/// make it smaller. Names use "/" between folders; a name that is not plain ASCII is flagged as
/// UTF-8. Nothing is written before `escribir`.
class Zip {
 public:
  struct Entrada {
    std::string nome;   ///< name in the archive
    std::string ruta;   ///< disk file, or empty for a block of bytes
    std::string datos;  ///< the bytes of a block entry
  };

  /// Empties the entry list (the archive name stays).
  void baleirar() { entradas_.clear(); }
  /// Sets the file name of the archive to write.
  void ponernome(std::string ruta) { nome_ = std::move(ruta); }
  const std::string &nome() const { return nome_; }

  /// `copiaenzip`: appends the disk file `ruta` under `nome`, only when it is an existing
  /// regular file. Returns whether it was appended.
  bool engadirarquivo(const std::string &ruta, std::string nome);
  /// Appends a block of bytes under `nome`.
  void engadirdatos(std::string nome, std::string_view datos);

  const std::vector<Entrada> &entradas() const { return entradas_; }

  /// Writes the archive to `nome()`, replacing an existing file. On failure returns false, sets
  /// `erro` and leaves no partial archive behind (an earlier archive of that name stays).
  /// An entry name refused by `entradasegura` fails the archive.
  bool escribir(std::string *erro = nullptr) const;
  /// Writes the archive into `arquivo` (opened for `nome()`), which the caller names; on failure
  /// the file is discarded.
  bool escribiren(ArquivoNovo &arquivo, std::string *erro = nullptr) const;

  /// Deflate level used for the entries (zlib's 0 to 9).
  int nivel = 6;

 private:
  std::string nome_;
  std::vector<Entrada> entradas_;
};

}  // namespace tormid
