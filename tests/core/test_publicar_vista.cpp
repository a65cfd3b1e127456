#include <gtest/gtest.h>
#include <recursos.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/publicar.h"
#include "core/vista.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

std::string ler(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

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
  EXPECT_EQ(paxinavista(7, 8), esperado);
}

TEST(Vista, TemporaryFolderFromEnvironment) {
  const char *vars[] = {"TEMP", "TMP", "TMPDIR"};
  std::string gardado[3];
  bool habia[3];
  for (int i = 0; i < 3; ++i) {
    const char *v = std::getenv(vars[i]);
    habia[i] = v != nullptr;
    if (v) gardado[i] = v;
  }
  ::setenv("TEMP", "", 1);
  ::setenv("TMP", "/var/t", 1);
  ::setenv("TMPDIR", "/x", 1);
  EXPECT_EQ(cartafolvista(), "/var/t/temp_zuk/");
  ::unsetenv("TMP");
  ::unsetenv("TMPDIR");
  EXPECT_EQ(cartafolvista(), "/tmp/temp_zuk/");
  for (int i = 0; i < 3; ++i) {
    if (habia[i])
      ::setenv(vars[i], gardado[i].c_str(), 1);
    else
      ::unsetenv(vars[i]);
  }
}

TEST(Vista, WritesTheWebPlayerAndCleansUp) {
  const fs::path base = fs::temp_directory_path() / ("tormid-vista-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  const std::string dir = (base / "temp_zuk").string() + "/";
  Libro l;
  l.prop.idiomaxogador = 5;  // the preview carries the player of the book's language
  l.paxinanova();
  l.actual().campos[0] = "2";
  l.actual().campos[14] = "/home/ana/Imaxes/Festa de Nadal.jpg";
  EXPECT_EQ(escribirvista(l, dir, 1), dir + "temp_zuk.htm");
  EXPECT_EQ(escribirvista(l, dir, 3), dir + "temp_zuk.htm");  // a second preview overwrites
  std::set<std::string> nomes;
  for (const auto &e : fs::directory_iterator(dir)) nomes.insert(e.path().filename().string());
  EXPECT_EQ(nomes,
            (std::set<std::string>{"temp_zuk.zuk", "temp_zuk.zuk.js", "temp_zuk.htm", "tormid-player.js"}));
  const std::string libro = ler(dir + "temp_zuk.zuk");
  EXPECT_NE(libro.find("/home/ana/Imaxes/Festa de Nadal.jpg"), std::string::npos);
  EXPECT_EQ(ler(dir + "temp_zuk.zuk.js"), scriptlibro("temp_zuk.zuk", libro));
  EXPECT_NE(ler(dir + "temp_zuk.htm").find("data-npax=\"3\" data-preview=\"1\""), std::string::npos);
  EXPECT_EQ(ler(dir + "tormid-player.js"), tormid_recurso("zukplayer5"));
  EXPECT_FALSE(tormid_recurso("zukplayer5").empty());
  std::ofstream(dir + "zuk.swf") << "FWS";  // left by an earlier version's preview
  limparvista(dir);
  EXPECT_FALSE(fs::exists(dir));

  // A foreign file keeps the folder; the preview files still go.
  escribirvista(l, dir, 1);
  std::ofstream(dir + "alleo.txt") << "x";
  limparvista(dir);
  EXPECT_TRUE(fs::exists(dir + "alleo.txt"));
  for (const char *f : {"temp_zuk.zuk", "temp_zuk.zuk.js", "temp_zuk.htm", "tormid-player.js"})
    EXPECT_FALSE(fs::exists(dir + f)) << f;

  // The published-page preview.
  EXPECT_EQ(vistapublicada(false, dir, "alleo.txt").texto, 160);
  EXPECT_EQ(vistapublicada(true, dir, "alleo.txt").paxina, dir + "alleo.txt");
  EXPECT_EQ(vistapublicada(true, dir, "alleo.txt").texto, 0);
  EXPECT_EQ(vistapublicada(true, dir, "borrada.html").texto, 161);

  // A folder that cannot be made: nothing to open.
  EXPECT_EQ(escribirvista(l, (base / "non" / "existe").string(), 1), "");
  limparvista("");
  fs::remove_all(base);
}
