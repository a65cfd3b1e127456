#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
  const auto l = paxinavista(7);
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[4], "<title>zuk</title>");
  EXPECT_EQ(l[6], "<body  style=\"height:100%;width:100%;margin:0;\" >");
  EXPECT_EQ(l[7],
            "<object type=\"application/x-shockwave-flash\" id=\"objzuk\" data=\"zuk.swf?npax=7\" "
            "width=\"100%\" height=\"100%\" align=\"top\" >");
  EXPECT_EQ(l[9], "<param name=\"movie\" value=\"zuk.swf?libro=temp_zuk.zuk&npax=7\"/>");
  EXPECT_EQ(l[11], "<param name=\"FlashVars\" value=\"libro=temp_zuk.zuk\" />");
  EXPECT_EQ(l[12], "<param name=\"allowFullScreen\" value=\"true\" />");
  EXPECT_EQ(l[13], "<param name=\"src\" value=\"zuk.swf?libro=temp_zuk.zuk&npax=7\"/>");
  EXPECT_EQ(l[16], "</html>");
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

TEST(Vista, WritesThreeFilesAndCleansUp) {
  const fs::path base = fs::temp_directory_path() / ("tormid-vista-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  const std::string dir = (base / "temp_zuk").string() + "/";
  Libro l;
  l.paxinanova();
  l.actual().campos[0] = "2";
  l.actual().campos[14] = "/home/ana/Imaxes/Festa de Nadal.jpg";
  EXPECT_EQ(escribirvista(l, dir, 1), dir + "temp_zuk.htm");
  EXPECT_EQ(escribirvista(l, dir, 3), dir + "temp_zuk.htm");  // a second preview overwrites
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
  EXPECT_NE(ler(dir + "temp_zuk.zuk").find("/home/ana/Imaxes/Festa de Nadal.jpg"), std::string::npos);
  EXPECT_NE(ler(dir + "temp_zuk.htm").find("zuk.swf?npax=3\""), std::string::npos);
  EXPECT_EQ(ler(dir + "zuk.swf").substr(0, 3), "FWS");
  limparvista(dir);
  EXPECT_FALSE(fs::exists(dir));

  // A foreign file keeps the folder; the preview files still go.
  escribirvista(l, dir, 1);
  std::ofstream(dir + "alleo.txt") << "x";
  limparvista(dir);
  EXPECT_TRUE(fs::exists(dir + "alleo.txt"));
  EXPECT_FALSE(fs::exists(dir + "temp_zuk.zuk"));
  EXPECT_FALSE(fs::exists(dir + "zuk.swf"));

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
