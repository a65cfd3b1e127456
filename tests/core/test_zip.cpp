/*
 * Tests the Zip archive writer by building archives in a per-test temporary directory and reading
 * them back with lerzip, a small independent reader. lerzip walks the end record, the central
 * directory and each local header, inflates raw deflate data with zlib and checks each CRC32. The
 * tests cover entry order and content, the choice between deflate and stored, the UTF-8 name flag
 * and rewriting after baleirar. They also check that a failed write keeps the earlier archive and
 * leaves no other file behind.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "arquivosproba.h"
#include "core/zip.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

// Little-endian 16-bit read: bytes 0x50 0x4b give 0x4b50. The casts to uint8_t stop a signed char
// from sign-extending.
uint32_t le16(const std::string &s, size_t i) {
  return static_cast<uint8_t>(s[i]) | (static_cast<uint8_t>(s[i + 1]) << 8);
}
uint32_t le32(const std::string &s, size_t i) { return le16(s, i) | (le16(s, i + 2) << 16); }

struct Lida {
  std::string nome, datos;
  uint32_t metodo, flags;
};

/// Reads an archive through its central directory, checking each entry against its local header
/// and its CRC. Fails the test on any inconsistency.
std::vector<Lida> lerzip(const std::string &z) {
  std::vector<Lida> out;
  EXPECT_GE(z.size(), 22u);
  if (z.size() < 22) return out;
  // Assumes the end record sits in the last 22 bytes, i.e. the archive has no comment. Its offsets
  // 10, 12 and 16 hold the entry count, directory size and directory offset, and the directory
  // must end exactly where the record starts.
  const size_t fin = z.size() - 22;
  EXPECT_EQ(le32(z, fin), 0x06054b50u);
  const uint32_t n = le16(z, fin + 10);
  size_t p = le32(z, fin + 16);
  EXPECT_EQ(p + le32(z, fin + 12), fin);
  for (uint32_t i = 0; i < n; ++i) {
    EXPECT_EQ(le32(z, p), 0x02014b50u);
    Lida e;
    e.flags = le16(z, p + 8);
    e.metodo = le16(z, p + 10);
    // Central header offsets: CRC at 16, compressed and uncompressed sizes at 20 and 24, name,
    // extra and comment lengths at 28–32, and the local header offset at 42.
    const uint32_t crc = le32(z, p + 16), comp = le32(z, p + 20), tam = le32(z, p + 24);
    const uint32_t lnome = le16(z, p + 28), lextra = le16(z, p + 30), lcom = le16(z, p + 32);
    const uint32_t local = le32(z, p + 42);
    e.nome = z.substr(p + 46, lnome);
    // Steps over the fixed 46 bytes plus the three variable fields to reach the next central
    // header.
    p += 46 + lnome + lextra + lcom;
    // The local header says the same.
    EXPECT_EQ(le32(z, local), 0x04034b50u);
    EXPECT_EQ(le16(z, local + 8), e.metodo) << e.nome;
    EXPECT_EQ(le32(z, local + 14), crc) << e.nome;
    EXPECT_EQ(le32(z, local + 18), comp) << e.nome;
    EXPECT_EQ(le32(z, local + 22), tam) << e.nome;
    EXPECT_EQ(z.substr(local + 30, le16(z, local + 26)), e.nome);
    // Data begins after the 30-byte local header plus the local name and extra lengths, which are
    // read again because the local extra field may differ from the central one.
    const std::string bruto = z.substr(local + 30 + le16(z, local + 26) + le16(z, local + 28), comp);
    if (e.metodo == 0) {
      e.datos = bruto;
    } else {
      EXPECT_EQ(e.metodo, 8u);
      e.datos.resize(tam);
      z_stream s{};
      // Negative window bits select raw deflate with no zlib header, which is the form stored in
      // zip entries.
      inflateInit2(&s, -MAX_WBITS);
      s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bruto.data()));
      s.avail_in = static_cast<uInt>(bruto.size());
      s.next_out = reinterpret_cast<Bytef *>(e.datos.data());
      s.avail_out = tam;
      // One Z_FINISH call into a buffer of exactly tam bytes must end the stream, so output longer
      // or shorter than the declared size fails.
      EXPECT_EQ(inflate(&s, Z_FINISH), Z_STREAM_END) << e.nome;
      EXPECT_EQ(s.total_out, tam);
      inflateEnd(&s);
    }
    EXPECT_EQ(e.datos.size(), tam);
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef *>(e.datos.data()), static_cast<uInt>(e.datos.size())),
              crc)
        << e.nome;
    out.push_back(e);
  }
  return out;
}

// The directory name joins the process id and the test name so concurrent runs do not collide, and
// remove_all first clears leftovers from an aborted run.
class ZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tormid-zip-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

std::string aleatorio(size_t n) {
  // The fixed seed makes the bytes the same on every run for a given n.
  std::mt19937 g(7);
  std::string s(n, '\0');
  for (auto &c : s) c = static_cast<char>(g());
  return s;
}

}  // namespace

// A missing path and a directory are both refused with false and add no entry. A later entry with
// an existing name is kept as a separate fifth entry.
TEST_F(ZipTest, EntriesReadBackInOrder) {
  std::string texto;
  for (int i = 0; i < 5000; ++i) texto += "liña " + std::to_string(i % 37) + "\n";
  const std::string ruido = aleatorio(600000);  // larger than one read block, does not deflate
  escribir(dir / "texto.txt", texto);
  escribir(dir / "ruido.bin", ruido);
  escribir(dir / "baleiro", "");
  Zip z;
  z.ponernome((dir / "saida.zip").string());
  ASSERT_TRUE(z.engadirarquivo((dir / "texto.txt").string(), "recursos/texto.txt"));
  ASSERT_TRUE(z.engadirarquivo((dir / "ruido.bin").string(), "recursos/Canción.bin"));
  EXPECT_FALSE(z.engadirarquivo((dir / "non-existe").string(), "non-existe"));
  EXPECT_FALSE(z.engadirarquivo(dir.string(), "cartafol"));
  ASSERT_TRUE(z.engadirarquivo((dir / "baleiro").string(), "baleiro"));
  z.engadirdatos("manifesto.xml", "<a/>");
  z.engadirdatos("recursos/texto.txt", "duplicate names are kept");
  std::string erro;
  ASSERT_TRUE(z.escribir(&erro)) << erro;

  const auto e = lerzip(ler(dir / "saida.zip"));
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].nome, "recursos/texto.txt");
  EXPECT_EQ(e[0].datos, texto);
  EXPECT_EQ(e[0].metodo, 8u);
  // Offset 18 of the file is the compressed size in the first local header, which must be under a
  // quarter of the text.
  EXPECT_LT(le32(ler(dir / "saida.zip"), 18), texto.size() / 4);  // really compressed
  EXPECT_EQ(e[1].nome, "recursos/Canción.bin");
  EXPECT_EQ(e[1].datos, ruido);
  EXPECT_EQ(e[1].metodo, 0u);  // stored: deflate would make it larger
  EXPECT_EQ(e[2].nome, "baleiro");
  EXPECT_EQ(e[2].datos, "");
  EXPECT_EQ(e[3].nome, "manifesto.xml");
  EXPECT_EQ(e[3].datos, "<a/>");
  EXPECT_EQ(e[4].datos, "duplicate names are kept");
  // UTF-8 flag only on the name that is not ASCII.
  EXPECT_EQ(e[0].flags & (1u << 11), 0u);
  EXPECT_NE(e[1].flags & (1u << 11), 0u);
  // Nothing is left behind but the archive.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
}

TEST_F(ZipTest, StoredEntryFollowedByOthersAndRewrite) {
  // A stored entry rewrites its bytes over the deflated ones; the next entry must follow cleanly
  // and the file must end right after the directory.
  const std::string ruido = aleatorio(70000);
  escribir(dir / "r.bin", ruido);
  Zip z;
  z.ponernome((dir / "a.zip").string());
  z.engadirarquivo((dir / "r.bin").string(), "r.bin");
  z.engadirdatos("z.txt", std::string(10000, 'z'));
  ASSERT_TRUE(z.escribir());
  auto e = lerzip(ler(dir / "a.zip"));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].datos, ruido);
  EXPECT_EQ(e[1].datos, std::string(10000, 'z'));

  // Writing again after emptying the list replaces the archive.
  z.baleirar();
  z.engadirdatos("só.txt", "un");
  ASSERT_TRUE(z.escribir());
  e = lerzip(ler(dir / "a.zip"));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].nome, "só.txt");
}

// The source is deleted after it was accepted, so the failure shows only when escribir reads it,
// and the message must name the file. The directory must still hold only the untouched earlier
// archive.
TEST_F(ZipTest, FailureKeepsEarlierArchive) {
  escribir(dir / "a.zip", "earlier archive");
  escribir(dir / "vai.txt", "goes away");
  Zip z;
  z.ponernome((dir / "a.zip").string());
  ASSERT_TRUE(z.engadirarquivo((dir / "vai.txt").string(), "vai.txt"));
  fs::remove(dir / "vai.txt");  // gone before the archive is written
  std::string erro;
  EXPECT_FALSE(z.escribir(&erro));
  EXPECT_NE(erro.find("vai.txt"), std::string::npos) << erro;
  EXPECT_EQ(ler(dir / "a.zip"), "earlier archive");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  // Writing fails both when the target directory does not exist and when no name was set.
  Zip sen;
  sen.ponernome((dir / "non" / "existe" / "a.zip").string());
  EXPECT_FALSE(sen.escribir(&erro));
  Zip sennome;
  EXPECT_FALSE(sennome.escribir(&erro));
}
