/*
 * Writes a zip archive in one pass over a file. Each entry first gets a placeholder local header.
 * Its bytes are then streamed through raw deflate while their CRC and size are counted, and the
 * header is rewritten in place with the real values. When deflating does not shrink an entry, the
 * writer seeks back and stores the bytes over the deflated ones; this is why each source comes
 * with a rewind callback and why the file is truncated at the end. Escritor keeps the write
 * position and a record of each finished entry, and builds the central directory from those
 * records after the last entry.
 */
#include "core/zip.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/arquivo.h"
#include "core/libro.h"

namespace tormid {
namespace {

namespace fs = std::filesystem;

// Size of both the read buffer and the deflate output buffer: 1 << 18 is 262144 bytes.
constexpr size_t kBloque = 1 << 18;
// Largest value a 32-bit zip field holds; no ZIP64 records are written, so any size or offset
// above it fails the archive.
constexpr uint64_t kMax32 = 0xFFFFFFFFu;

// Little-endian, low byte first: 0x0403 is written as 0x03 then 0x04; only the low 16 bits of v
// are used.
void u16(std::string &s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void u32(std::string &s, uint32_t v) {
  u16(s, v & 0xFFFF);
  u16(s, v >> 16);
}

// A byte of 0x80 or more makes the name non-ASCII, which sets flag bit 11 (UTF-8 name) on the
// entry.
bool ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

/// MS-DOS date and time of a moment, in local time (the zip convention).
void horados(std::time_t t, uint16_t &hora, uint16_t &data) {
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_year counts from 1900, so 207 is 2107, the last year the 7-bit field holds; later moments
  // become its last even second.
  if (tm.tm_year > 207) {  // the last year the format holds
    tm.tm_year = 207;
    tm.tm_mon = 11;
    tm.tm_mday = 31;
    tm.tm_hour = 23;
    tm.tm_min = 59;
    tm.tm_sec = 58;
  } else if (tm.tm_year < 80) {
    tm.tm_year = 80;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  }
  // Seconds are stored halved in five bits: 13:45:31 gives (13 << 11) | (45 << 5) | 15.
  hora = static_cast<uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
  // The year is an offset from 1980 and the month is 1-based: 2024-03-05 gives (44 << 9) | (3 <<
  // 5) | 5.
  data = static_cast<uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

/// What the central directory needs of an entry once it is written.
struct Escrita {
  std::string nome;
  uint16_t metodo = 0, hora = 0, data = 0, flags = 0;
  uint32_t crc = 0;
  // desprazamento is where the entry's local header starts, needed to rewrite that header and by
  // the central directory.
  uint64_t comprimido = 0, tamano = 0, desprazamento = 0;
};

struct Pechar {
  void operator()(std::FILE *f) const {
    if (f) std::fclose(f);
  }
};
using Arquivo = std::unique_ptr<std::FILE, Pechar>;

// posicion_ mirrors the file offset only while every write and seek goes through poner and ir.
class Escritor {
 public:
  Escritor(std::FILE *f, int nivel) : f_(f), nivel_(nivel), entrada_(kBloque), saida_(kBloque) {}

  /// Writes one entry whose bytes come from `ler` (called until it returns 0, and again from the
  /// start after `rebobinar` when the entry has to be stored).
  template <class Ler, class Rebobinar>
  bool entrada(Escrita &e, Ler ler, Rebobinar rebobinar, std::string &erro) {
    e.desprazamento = posicion_;
    if (!ascii(e.nome)) e.flags |= 1u << 11;
    // The placeholder has method 8 and zero CRC and sizes; it is the same length as the final
    // header (same name, no extra field), so that header can later overwrite it exactly.
    const std::string cabeceira = local(e, 8, 0, 0, 0);
    if (!poner(cabeceira.data(), cabeceira.size(), erro)) return false;
    const uint64_t inicio = posicion_;

    // Deflate, counting the bytes and their CRC as they are read.
    z_stream z{};
    // Negative window bits give raw deflate with no zlib header or trailer, the form zip method 8
    // stores.
    if (deflateInit2(&z, nivel_, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
      erro = "cannot start the compressor";
      return false;
    }
    uLong crc = crc32(0, nullptr, 0);
    uint64_t tamano = 0;
    bool ok = true;
    for (;;) {
      // ler returns the bytes read, 0 at the end or a negative number on error; a 0 still passes
      // through the Z_FINISH round below before the loop ends.
      const long n = ler(entrada_.data(), entrada_.size());
      if (n < 0) {
        erro = "cannot read " + e.nome;
        ok = false;
        break;
      }
      crc = crc32(crc, entrada_.data(), static_cast<uInt>(n));
      tamano += static_cast<uint64_t>(n);
      z.next_in = entrada_.data();
      z.avail_in = static_cast<uInt>(n);
      const int fluxo = n == 0 ? Z_FINISH : Z_NO_FLUSH;
      int r;
      // Deflate is called again while it fills the whole output buffer, and on the last round
      // until Z_STREAM_END, so no compressed output stays inside zlib.
      do {
        z.next_out = saida_.data();
        z.avail_out = static_cast<uInt>(saida_.size());
        r = deflate(&z, fluxo);
        const size_t feito = saida_.size() - z.avail_out;
        if (feito && !poner(saida_.data(), feito, erro)) ok = false;
      } while (ok && (z.avail_out == 0 || (fluxo == Z_FINISH && r != Z_STREAM_END)));
      if (!ok || n == 0) break;
    }
    // Runs on failure as well, freeing the compressor's state before any return.
    deflateEnd(&z);
    if (!ok) return false;
    // Sizes are only known after the data is written; beyond 4 GiB in or out they cannot fit the
    // 32-bit fields.
    if (tamano > kMax32 || posicion_ - inicio > kMax32) {
      erro = e.nome + " is too large for a zip archive";
      return false;
    }
    e.crc = static_cast<uint32_t>(crc);
    e.tamano = tamano;
    e.comprimido = posicion_ - inicio;
    e.metodo = 8;

    // Equal sizes are stored too.
    if (e.comprimido >= e.tamano) {
      // Deflating did not help: write the bytes as they are, over the deflated ones.
      if (!ir(inicio, erro) || !rebobinar()) {
        // ir sets erro itself when it fails, so an empty message here means the rewind failed.
        if (erro.empty()) erro = "cannot read " + e.nome;
        return false;
      }
      uint64_t copiado = 0;
      for (;;) {
        const long n = ler(entrada_.data(), entrada_.size());
        if (n < 0) {
          erro = "cannot read " + e.nome;
          return false;
        }
        if (n == 0) break;
        copiado += static_cast<uint64_t>(n);
        if (!poner(entrada_.data(), static_cast<size_t>(n), erro)) return false;
      }
      // A source yielding a different byte count the second time would leave a CRC and size that
      // do not match the stored bytes.
      if (copiado != e.tamano) {
        erro = e.nome + " changed while it was being written";
        return false;
      }
      e.metodo = 0;
      e.comprimido = e.tamano;
    }
    // After a stored entry, fin may lie before leftover deflated bytes; later entries overwrite
    // them or the final truncation removes them.
    const uint64_t fin = posicion_;
    const std::string definitiva = local(e, e.metodo, e.crc, e.comprimido, e.tamano);
    if (!ir(e.desprazamento, erro) || !poner(definitiva.data(), definitiva.size(), erro) || !ir(fin, erro))
      return false;
    escritas_.push_back(e);
    return true;
  }

  // One central record per written entry in writing order, then the end record; its entry counts
  // are 16-bit, hence the 0xFFFF limit.
  bool directorio(std::string &erro) {
    if (escritas_.size() > 0xFFFF) {
      erro = "too many entries for a zip archive";
      return false;
    }
    const uint64_t inicio = posicion_;
    std::string d;
    for (const Escrita &e : escritas_) {
      u32(d, 0x02014b50);
      u16(d, (3u << 8) | 20);  // made on Unix, zip 2.0
      u16(d, 20);
      u16(d, e.flags);
      u16(d, e.metodo);
      u16(d, e.hora);
      u16(d, e.data);
      u32(d, e.crc);
      u32(d, static_cast<uint32_t>(e.comprimido));
      u32(d, static_cast<uint32_t>(e.tamano));
      u16(d, static_cast<uint32_t>(e.nome.size()));
      u16(d, 0);  // extra field
      u16(d, 0);  // comment
      u16(d, 0);  // disk
      u16(d, 0);  // internal attributes
      // External attributes: Unix mode 0100644, a regular file readable by all and writable by its
      // owner, in the high 16 bits.
      u32(d, 0100644u << 16);
      u32(d, static_cast<uint32_t>(e.desprazamento));
      d += e.nome;
    }
    if (!poner(d.data(), d.size(), erro)) return false;
    // Checked after the directory is written, since both its offset and the end record's position
    // must fit in 32 bits.
    if (posicion_ > kMax32) {
      erro = "the archive is too large for a zip file";
      return false;
    }
    std::string fin;
    // End record: disk numbers 0, the entry count for this disk and in total, the directory's size
    // and offset, and an empty comment.
    u32(fin, 0x06054b50);
    u16(fin, 0);
    u16(fin, 0);
    u16(fin, static_cast<uint32_t>(escritas_.size()));
    u16(fin, static_cast<uint32_t>(escritas_.size()));
    u32(fin, static_cast<uint32_t>(d.size()));
    u32(fin, static_cast<uint32_t>(inicio));
    u16(fin, 0);
    return poner(fin.data(), fin.size(), erro);
  }

 private:
  // The entry's flags, time and name are fixed, while method, CRC and sizes are parameters, so one
  // routine builds both the placeholder and the final header.
  static std::string local(const Escrita &e, uint16_t metodo, uint32_t crc, uint64_t comp, uint64_t tam) {
    std::string s;
    u32(s, 0x04034b50);
    u16(s, 20);
    u16(s, e.flags);
    u16(s, metodo);
    u16(s, e.hora);
    u16(s, e.data);
    u32(s, crc);
    u32(s, static_cast<uint32_t>(comp));
    u32(s, static_cast<uint32_t>(tam));
    u16(s, static_cast<uint32_t>(e.nome.size()));
    u16(s, 0);
    s += e.nome;
    return s;
  }

  // posicion_ advances only after a complete write.
  bool poner(const void *p, size_t n, std::string &erro) {
    if (std::fwrite(p, 1, n, f_) != n) {
      erro = std::string("cannot write the archive: ") + std::strerror(errno);
      return false;
    }
    posicion_ += n;
    return true;
  }

  bool ir(uint64_t pos, std::string &erro) {
    if (fseeko(f_, static_cast<off_t>(pos), SEEK_SET) != 0) {
      erro = std::string("cannot write the archive: ") + std::strerror(errno);
      return false;
    }
    posicion_ = pos;
    return true;
  }

  std::FILE *f_;
  int nivel_;
  std::vector<unsigned char> entrada_, saida_;
  uint64_t posicion_ = 0;
  std::vector<Escrita> escritas_;
};

}  // namespace

// The path is checked only here; escribiren opens it again and fails the archive if it can no
// longer be read.
bool Zip::engadirarquivo(const std::string &ruta, std::string nome) {
  std::error_code ec;
  if (ruta.empty() || !fs::is_regular_file(ruta, ec)) return false;
  entradas_.push_back({std::move(nome), ruta, {}});
  return true;
}

void Zip::engadirdatos(std::string nome, std::string_view datos) {
  entradas_.push_back({std::move(nome), {}, std::string(datos)});
}

// Splits at each '/', including the empty piece after a trailing one, and refuses a piece that is
// exactly "..": "a/../b" fails on its middle piece, while "a..b" passes.
bool entradasegura(std::string_view nome) {
  if (nome.empty() || nome.front() == '/' || nome.find('\\') != std::string_view::npos) return false;
  size_t i = 0;
  while (i <= nome.size()) {
    const size_t fin = std::min(nome.find('/', i), nome.size());
    if (nome.substr(i, fin - i) == "..") return false;
    i = fin + 1;
  }
  return true;
}

// The && chain stops at the first failure; escribiren discards the file on its own failures.
bool Zip::escribir(std::string *erro) const {
  if (nome_.empty()) {
    if (erro) *erro = "no archive name";
    return false;
  }
  ArquivoNovo a;
  return a.abrir(nome_, Ligazon::Substituir, erro) && escribiren(a, erro) && a.rematar(erro);
}

bool Zip::escribiren(ArquivoNovo &arquivo, std::string *erro) const {
  std::string motivo;
  // Each failure from here on records the message and discards the unfinished file.
  auto falla = [&](const std::string &m) {
    if (erro) *erro = m;
    arquivo.descartar();
    return false;
  };
  // Every name is checked before any byte is written.
  for (const Entrada &en : entradas_)
    if (!entradasegura(en.nome)) return falla("the archive entry \"" + en.nome + "\" would leave its folder");
  // The FILE works on a duplicate descriptor, so closing it leaves arquivo's own descriptor open;
  // "w+b" with fdopen does not truncate, and it allows the seeks back.
  const int fd = arquivo.fd() >= 0 ? ::dup(arquivo.fd()) : -1;
  Arquivo saida(fd >= 0 ? fdopen(fd, "w+b") : nullptr);
  if (!saida) {
    if (fd >= 0) ::close(fd);
    return falla("cannot create " + nome_);
  }

  Escritor w(saida.get(), nivel);
  bool ok = true;
  // All block entries share this one timestamp.
  const std::time_t agora = std::time(nullptr);
  for (const Entrada &en : entradas_) {
    Escrita e;
    e.nome = en.nome;
    if (en.ruta.empty()) {
      horados(agora, e.hora, e.data);
      size_t pos = 0;
      // Copies at most the remaining bytes and returns 0 once pos reaches the end; the rewind just
      // sets pos back to 0.
      auto ler = [&](unsigned char *b, size_t n) -> long {
        const size_t k = std::min(n, en.datos.size() - pos);
        std::memcpy(b, en.datos.data() + pos, k);
        pos += k;
        return static_cast<long>(k);
      };
      ok = w.entrada(
          e, ler, [&] { return (pos = 0), true; }, motivo);
    } else {
      Arquivo f(std::fopen(en.ruta.c_str(), "rb"));
      struct stat st {};
      if (!f || fstat(fileno(f.get()), &st) != 0) {
        motivo = "cannot read " + en.ruta;
        ok = false;
        break;
      }
      horados(st.st_mtime, e.hora, e.data);
      auto ler = [&](unsigned char *b, size_t n) -> long {
        const size_t k = std::fread(b, 1, n, f.get());
        // A short read is not an error; only a zero-byte read with the stream's error flag set
        // returns -1.
        if (k == 0 && std::ferror(f.get())) return -1;
        return static_cast<long>(k);
      };
      ok = w.entrada(
          e, ler, [&] { return fseeko(f.get(), 0, SEEK_SET) == 0; }, motivo);
      // Read errors raised inside Escritor name the entry; this message names the disk path
      // instead.
      if (!ok && motivo.rfind("cannot read", 0) == 0) motivo = "cannot read " + en.ruta;
    }
    if (!ok) break;
  }
  if (ok) ok = w.directorio(motivo);
  if (ok) {
    // Drop bytes left past the end by an entry that was stored after being deflated.
    const off_t fin = ftello(saida.get());
    // The end position is taken first, then the buffer is flushed so every byte reaches the
    // descriptor before its length is cut to that position.
    ok = std::fflush(saida.get()) == 0 && fin >= 0 && ftruncate(fileno(saida.get()), fin) == 0;
    if (!ok) motivo = "cannot write " + nome_ + ": " + std::strerror(errno);
  }
  // Ownership is released so the deleter does not close the stream again; a close error counts
  // only when nothing failed earlier.
  if (std::fclose(saida.release()) != 0 && ok) {
    ok = false;
    motivo = "cannot write " + nome_ + ": " + std::strerror(errno);
  }
  if (!ok) return falla(motivo);
  return true;
}

}  // namespace tormid
