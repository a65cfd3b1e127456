/*
 * Tests the preview side of publishing: the HTML page that wraps a preview, the choice of a
 * private folder for preview files, and writing and removing those files. The folder tests run in
 * a fixture that gives each test its own scratch tree under the system temporary folder. It points
 * TMP and XDG_RUNTIME_DIR into that tree and restores the environment afterwards, so the folder
 * cartafolvista picks can be predicted. Those tests check that the per-process folder in the
 * runtime folder is taken only when it is a private directory, and that otherwise a fresh folder
 * is made under TMP, or none at all. The last test writes a preview, checks its four files, and
 * checks that limparvista removes the whole folder.
 */
#include <gtest/gtest.h>
#include <recursos.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "arquivosproba.h"
#include "core/publicar.h"
#include "core/vista.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {}  // namespace

// The expected preview page has fixed temp_zuk.zuk book and script names, data-npax taken from the
// first argument, data-preview set, and no author meta line.
TEST(Vista, PageStartsAtPage) {
  const std::vector<std::string> esperado = {
      "",
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"fr\" lang=\"fr\"> ",
      "<head>",
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /> ",
      "<title>zuk</title>",
      "</head> ",
      "<body  style=\"height:100%;width:100%;margin:0;\" >",
      "<div id=\"objzuk\" data-libro=\"temp_zuk.zuk\" data-npax=\"7\" data-preview=\"1\" "
      "style=\"width:100%;height:100%\"></div><script src=\"temp_zuk.zuk.js\"></script>"
      "<script src=\"tormid-player.js\"></script>",
      "</body>",
      "</html>",
  };
  // Compared element by element, so the leading empty string is part of the expected output.
  EXPECT_EQ(paxinavista(7, 8), esperado);
}

namespace {

// Sets environment variables for the life of the object, then puts the old values back.
class Entorno {
 public:
  // Only the first call for a name records the old value, so repeated calls still restore what was
  // there before the test; a null valor unsets the variable.
  void pon(const char *nome, const char *valor) {
    if (!antes_.count(nome)) {
      const char *v = std::getenv(nome);
      // A variable that was unset is stored as nullopt, so the destructor unsets it again rather
      // than setting it to an empty string.
      antes_[nome] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    if (valor)
      ::setenv(nome, valor, 1);
    else
      ::unsetenv(nome);
  }
  ~Entorno() {
    for (const auto &[nome, valor] : antes_) {
      if (valor)
        ::setenv(nome.c_str(), valor->c_str(), 1);
      else
        ::unsetenv(nome.c_str());
    }
  }

 private:
  // Variable name mapped to its state before the first pon for that name.
  std::map<std::string, std::optional<std::string>> antes_;
};

class VistaCartafol : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name make each tree distinct per test and per concurrent run of the
    // binary.
    base = fs::temp_directory_path() / ("tormid-vista-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything a crashed earlier run left at the same path before rebuilding the tree.
    fs::remove_all(base);
    fs::create_directories(base / "runtime");
    fs::create_directories(base / "tmp");
    // The runtime folder starts private; a later test loosens it to 0777 to see it refused.
    fs::permissions(base / "runtime", fs::perms(0700));
    // With TEMP unset and TMPDIR pointing nowhere, the tests expect fallback folders under
    // base/tmp, the TMP value.
    entorno.pon("TEMP", nullptr);
    entorno.pon("TMP", (base / "tmp").c_str());
    entorno.pon("TMPDIR", "/non/existe");
    entorno.pon("XDG_RUNTIME_DIR", (base / "runtime").c_str());
  }
  // The Entorno member is destroyed after TearDown, and its destructor then restores the
  // environment.
  void TearDown() override { fs::remove_all(base); }

  // The session's own folder as a path without a trailing slash; cartafolvista returns it with
  // one, as the first folder test checks.
  std::string propia() const {
    return (base / "runtime" / ("tormid-preview-" + std::to_string(::getpid()))).string();
  }
  // A new folder in the temporary folder.
  void entemporal(const std::string &dir) const {
    // The returned dir ends in a slash, so for ".../tmp/tormid-preview-X/" the first parent_path
    // only drops the empty last element and the second reaches ".../tmp".
    EXPECT_EQ(fs::path(dir).parent_path().parent_path(), base / "tmp") << dir;
    // rfind from position 0 acts as a starts-with test: it returns 0 only when the name begins
    // with the prefix.
    EXPECT_EQ(fs::path(dir).parent_path().filename().string().rfind("tormid-preview-", 0), 0u) << dir;
    EXPECT_TRUE(cartafolprivado(dir)) << dir;
  }

  fs::path base;
  Entorno entorno;
};

}  // namespace

TEST_F(VistaCartafol, TheSessionsOwnFolderInTheRuntimeFolder) {
  const std::string dir = cartafolvista();
  EXPECT_EQ(dir, propia() + "/");
  EXPECT_TRUE(cartafolprivado(dir));
  EXPECT_EQ(fs::status(dir).permissions(), fs::perms(0700));
  // A second call must return the very same folder rather than a new one.
  EXPECT_EQ(cartafolvista(), dir);  // a folder of its own left by this session is taken again
}

TEST_F(VistaCartafol, ElseANewFolderInTheTemporaryFolder) {
  // An empty, a relative and a missing runtime path must each be refused.
  for (const char *runtime : {"", "relativo", "/non/existe"}) {
    SCOPED_TRACE(runtime);
    entorno.pon("XDG_RUNTIME_DIR", runtime);
    const std::string a = cartafolvista(), b = cartafolvista();
    entemporal(a);
    entemporal(b);
    // Unlike the runtime folder, each fallback call makes a new folder.
    EXPECT_NE(a, b);
  }
  // A runtime folder that others may write into is not used.
  fs::permissions(base / "runtime", fs::perms(0777));
  entemporal(cartafolvista());
  // The refused runtime folder must not even get the session's subfolder.
  EXPECT_FALSE(fs::exists(propia()));
  // Nor a temporary folder that cannot be written: no folder at all.
  entorno.pon("TMP", (base / "non" / "existe").c_str());
  EXPECT_EQ(cartafolvista(), "");
}

// Each case plants something at the session's folder path that is not a private directory of the
// user, then checks that the temporary folder is used instead and that the plant is neither
// written into nor removed.
TEST_F(VistaCartafol, AFolderThatIsNotTheUsersAloneIsNeverUsed) {
  // alleo is the private target of the symlink case; it must stay empty, which shows nothing was
  // written through the link.
  const fs::path alleo = base / "alleo";
  fs::create_directories(alleo);
  fs::permissions(alleo, fs::perms(0700));
  struct Caso {
    const char *nome;
    std::function<bool()> plantar;  // false when this case cannot be made here
  };
  const Caso casos[] = {
      {"open to others",
       [&] { return fs::create_directory(propia()) && (fs::permissions(propia(), fs::perms(0755)), true); }},
      {"a link to a private folder", [&] { return (fs::create_directory_symlink(alleo, propia()), true); }},
      {"a file", [&] { return static_cast<bool>(std::ofstream(propia()) << "x"); }},
      {"another user's",
       [&] {
         if (::geteuid() != 0) return false;  // only the superuser can give a folder away
         // fs::permissions returns void, so the comma operator turns the call into true for the &&
         // chain; the open-to-others case uses the same trick.
         return fs::create_directory(propia()) && (fs::permissions(propia(), fs::perms(0700)), true) &&
                ::chown(propia().c_str(), 65534, 65534) == 0;
       }},
  };
  Libro l;
  l.paxinanova();
  l.actual().campos[0] = "2";
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // Clears the previous case's plant; remove_all removes a symlink itself without following it
    // into alleo.
    fs::remove_all(propia());
    if (!c.plantar()) {
      std::cout << "[ SKIPPED  ] case \"" << c.nome << "\": needs the superuser\n";
      continue;
    }
    // cartafolprivado must refuse the plant directly, not only through cartafolvista.
    EXPECT_FALSE(cartafolprivado(propia()));
    const std::string dir = cartafolvista();
    entemporal(dir);
    // Neither written into nor removed.
    EXPECT_EQ(escribirvista(l, propia(), 1), "");
    limparvista(propia());
    // symlink_status checks the entry itself, so a planted link counts as present without looking
    // at its target.
    EXPECT_TRUE(fs::exists(fs::symlink_status(propia())));
    EXPECT_TRUE(fs::is_empty(alleo));
  }
  fs::remove_all(propia());
}

TEST(Vista, WritesTheWebPlayerAndCleansUp) {
  const fs::path base = fs::temp_directory_path() / ("tormid-vista-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  // The trailing slash is part of the folder argument; escribirvista makes the temp_zuk folder
  // itself.
  const std::string dir = (base / "temp_zuk").string() + "/";
  Libro l;
  l.prop.idiomaxogador = 5;  // the preview carries the player of the book's language
  l.paxinanova();
  l.actual().campos[0] = "2";
  // An absolute path with spaces, checked further down to be written verbatim into the book file.
  l.actual().campos[14] = "/home/ana/Imaxes/Festa de Nadal.jpg";
  EXPECT_EQ(escribirvista(l, dir, 1), dir + "temp_zuk.htm");
  // The third argument becomes data-npax, as the check for "3" in the page shows.
  EXPECT_EQ(escribirvista(l, dir, 3), dir + "temp_zuk.htm");  // a second preview overwrites
  std::set<std::string> nomes;
  // Exactly four files must remain after two previews.
  for (const auto &e : fs::directory_iterator(dir)) nomes.insert(e.path().filename().string());
  EXPECT_EQ(nomes,
            (std::set<std::string>{"temp_zuk.zuk", "temp_zuk.zuk.js", "temp_zuk.htm", "tormid-player.js"}));
  const std::string libro = ler(dir + "temp_zuk.zuk");
  EXPECT_NE(libro.find("/home/ana/Imaxes/Festa de Nadal.jpg"), std::string::npos);
  // The script holds the book file's own text wrapped by scriptlibro under the name temp_zuk.zuk.
  EXPECT_EQ(ler(dir + "temp_zuk.zuk.js"), scriptlibro("temp_zuk.zuk", libro));
  EXPECT_NE(ler(dir + "temp_zuk.htm").find("data-npax=\"3\" data-preview=\"1\""), std::string::npos);
  EXPECT_EQ(ler(dir + "tormid-player.js"), tormid_recurso("zukplayer5"));
  // Guards against both sides being empty and the comparison above passing trivially.
  EXPECT_FALSE(tormid_recurso("zukplayer5").empty());
  EXPECT_EQ(fs::status(dir).permissions(), fs::perms(0700));  // made by the preview, private
  // The folder goes with everything in it.
  std::ofstream(dir + "zuk.swf") << "FWS";  // left by an earlier version's preview
  fs::create_directories(dir + "sub");
  std::ofstream(dir + "sub/alleo.txt") << "x";
  // Removes the folder with the unknown file and the subfolder in it.
  limparvista(dir);
  EXPECT_FALSE(fs::exists(dir));
  // A later preview recreates the removed folder.
  EXPECT_EQ(escribirvista(l, dir, 1), dir + "temp_zuk.htm");

  // The published-page preview.
  std::ofstream(dir + "alleo.txt") << "x";
  // With the first argument false the result carries texto 160 even though the page exists; with
  // true, an existing page gives its path and texto 0, and a missing one gives texto 161.
  EXPECT_EQ(vistapublicada(false, dir, "alleo.txt").texto, 160);
  EXPECT_EQ(vistapublicada(true, dir, "alleo.txt").paxina, dir + "alleo.txt");
  EXPECT_EQ(vistapublicada(true, dir, "alleo.txt").texto, 0);
  EXPECT_EQ(vistapublicada(true, dir, "borrada.html").texto, 161);

  // A folder that cannot be made: nothing to open.
  EXPECT_EQ(escribirvista(l, (base / "non" / "existe").string(), 1), "");
  // limparvista on an empty path must return without failing the test.
  limparvista("");
  fs::remove_all(base);
}
