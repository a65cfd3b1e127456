// Publishing with the web player: the book as a script, the page markup, the folder, the
// archives and the SCORM manifest of the web form.
#include <gtest/gtest.h>
#include <recursos.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "arquivosproba.h"
#include "core/publicar.h"
#include "core/scorm.h"
#include "core/textosui.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

// Relative paths of regular files only, so "recursos" appears just as "recursos/a.jpg".
std::set<std::string> arquivos(const fs::path &dir) {
  std::set<std::string> s;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) s.insert(fs::relative(e.path(), dir).string());
  return s;
}

// Entry names in archive order, since the archive tests check order.
std::vector<std::string> nomes(const Zip &zip) {
  std::vector<std::string> v;
  for (const auto &e : zip.entradas()) v.push_back(e.nome);
  return v;
}

// Restarting the search at i + 1 counts overlapping matches: "aaa" holds "aa" twice.
size_t contar(const std::string &texto, const std::string &anaco) {
  size_t n = 0;
  for (size_t i = texto.find(anaco); i != std::string::npos; i = texto.find(anaco, i + 1)) ++n;
  return n;
}

// Markup for libro.zuk at full size: unlike the preview page, no data-npax or data-preview
// attribute.
const std::string kMarca =
    "<div id=\"objzuk\" data-libro=\"libro.zuk\" style=\"width:100%;height:100%\"></div>"
    "<script src=\"libro.zuk.js\"></script><script src=\"tormid-player.js\"></script>";

}  // namespace

TEST(PublicarWeb, JavaScriptStringIsAsciiAndEscapesWhatCouldBreakOut) {
  struct Caso {
    std::string texto, esperado;
  };
  const std::vector<Caso> casos = {
      {"", R"("")"},
      {"Ola, mundo!", R"("Ola, mundo!")"},
      {"\"'\\", R"("\u0022'\u005c")"},
      {"</script><!--", R"("\u003c/script>\u003c!--")"},
      {"a\nb\r\tc\x7f", R"("a\u000ab\u000d\u0009c\u007f")"},
      {std::string("\0", 1), R"("\u0000")"},
      {"ñá€", R"("\u00f1\u00e1\u20ac")"},
      {"\u2028", R"("\u2028")"},
      {"😀", R"("\ud83d\ude00")"},
      // Not UTF-8: a stray byte, a cut sequence, an overlong form, an encoded surrogate.
      {"a\xff", R"("a\ufffd")"},
      {"\xc3", R"("\ufffd")"},
      {"\xc0\xaf", R"("\ufffd\ufffd")"},
      {"\xed\xa0\x80z", R"("\ufffd\ufffd\ufffdz")"},
  };
  // Streams the input into the failure message.
  for (const auto &c : casos) EXPECT_EQ(cadeajs(c.texto), c.esperado) << c.texto;
}

TEST(PublicarWeb, BookScriptAndMarkup) {
  // The escaped text is stored under its name in window.zukLibros, which is created if absent, so
  // several book scripts can share it.
  EXPECT_EQ(
      scriptlibro("a.zuk", "<zuk>ñ</zuk>\n"),
      "(window.zukLibros=window.zukLibros||{})[\"a.zuk\"]=\"\\u003czuk>\\u00f1\\u003c/zuk>\\u000a\";\n");
  EXPECT_EQ(nomescriptlibro("a.zuk"), "a.zuk.js");
  EXPECT_EQ(marcaweb("libro.zuk", "100%", "100%"), kMarca);
  // Values are attribute-escaped; characters that would cut an address are percent-encoded.
  EXPECT_EQ(marcaweb("a&b#1.zuk", "50\"", "9.5", "data-npax=\"2\""),
            "<div id=\"objzuk\" data-libro=\"a&amp;b#1.zuk\" data-npax=\"2\" "
            "style=\"width:50&quot;;height:9.5px\"></div>"
            "<script src=\"a&amp;b%231.zuk.js\"></script><script src=\"tormid-player.js\"></script>");
}

TEST(PublicarWeb, BuiltInPageKeepsItsHeadAndSize) {
  Propiedades p;
  p.txtautor = "Ana";
  OpcionsPublicar o;
  o.nlibro = "libro.zuk";
  const std::vector<std::string> ancho = {
      "",
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"es\" lang=\"es\"> ",
      "<head>",
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /> ",
      "<meta name=\"Author\" content=\"Ana\"/>",
      "<title>Libro</title>",
      "</head> ",
      "<body  style=\"height:100%;width:100%;margin:0;\" >",
      kMarca,
      "</body>",
      "</html>",
  };
  // The author meta line comes from txtautor and the title from the third argument.
  EXPECT_EQ(paxinaintegrada(p, o, "Libro"), ancho);

  // A fixed size keeps the centred block; SCORM keeps its script in the head.
  o.txdimx = "640";
  o.txdimy = "480";
  o.chscorm = true;
  const auto l = paxinaintegrada(p, o, "Libro");
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[6], "<script type=\"text/javascript\" src=\"scormzuk.js\"></script>");
  EXPECT_EQ(l[8], "<body >");
  EXPECT_EQ(l[9], "<div align=\"center\"> ");
  EXPECT_EQ(l[10],
            "<div id=\"objzuk\" data-libro=\"libro.zuk\" style=\"width:640px;height:480px\"></div>"
            "<script src=\"libro.zuk.js\"></script><script src=\"tormid-player.js\"></script>");
  EXPECT_EQ(l[11], "</div>");
}

// The template is split at "\r\n" or "\n"; [[titulo]], [[player]] and [[libro]] are replaced. With
// no [[player]], the scripts go before the last closing body tag in any letter case, splitting
// that line at the tag; with no body tag at all, they form a new last line. An empty marca leaves
// [[player]] as literal text.
TEST(PublicarWeb, TemplatePlayerPlaceholderOrScriptsBeforeBody) {
  Propiedades p;
  const std::string scripts =
      "<script src=\"libro.zuk.js\"></script><script src=\"tormid-player.js\"></script>";
  struct Caso {
    std::string plantilla, marca;
    std::vector<std::string> esperado;
  };
  const std::vector<Caso> casos = {
      {"<body>\r\n<h1>[[titulo]]</h1>[[player]]\r\n</body>",
       kMarca,
       {"<body>", "<h1>T</h1>" + kMarca, "</body>"}},
      // No placeholder: the scripts alone, before the last closing body tag in any letter case.
      {"<body><p>a</body></p>\n<object data=\"zuk.swf\"></object></BODY></html>",
       kMarca,
       {"<body><p>a</body></p>", "<object data=\"zuk.swf\"></object>" + scripts, "</BODY></html>"}},
      {"<p>[[libro]]</p>", kMarca, {"<p>libro.zuk</p>", scripts}},
      // The Flash form leaves the placeholder as any other text.
      {"<body>[[player]]</body>", "", {"<body>[[player]]</body>"}},
  };
  for (const auto &c : casos)
    EXPECT_EQ(paxinaplantilla(c.plantilla, p, "libro.zuk", "T", c.marca), c.esperado);
}

// The manifest starts with a UTF-8 byte order mark, carries the XML-escaped title twice, reduces
// the metadata path to its file name, points the item at the page, and lists the given files in
// order with their names escaped.
TEST(PublicarWeb, ManifestListsEveryFileUnderTheBookTitle) {
  const std::string m = manifestoscormweb(
      "libro.html", "Sol & <Lúa>", "/home/ana/lom.xml",
      {"libro.html", "libro.zuk", "tormid-player.js", "libro.zuk.js", "scormzuk.js", "recursos/a&b.jpg"});
  EXPECT_EQ(m.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(contar(m, "<title>Sol &amp; &lt;Lúa&gt;</title>"), 2u);
  // No default title, leftover movie name or unreplaced placeholder may remain.
  EXPECT_EQ(m.find("ZUK</title>"), std::string::npos);
  EXPECT_EQ(m.find("zuk.swf"), std::string::npos);
  EXPECT_EQ(m.find("[["), std::string::npos);
  EXPECT_NE(m.find("<adlcp:location>lom.xml</adlcp:location>"), std::string::npos);
  EXPECT_NE(m.find("adlcp:scormtype=\"sco\" href=\"libro.html\">"), std::string::npos);
  EXPECT_NE(m.find("      <file href=\"libro.html\"/>\n"
                   "      <file href=\"libro.zuk\"/>\n"
                   "      <file href=\"tormid-player.js\"/>\n"
                   "      <file href=\"libro.zuk.js\"/>\n"
                   "      <file href=\"scormzuk.js\"/>\n"
                   "      <file href=\"recursos/a&amp;b.jpg\"/>\n"
                   "    </resource>"),
            std::string::npos)
      << m;
}

/// A temporary folder with a picture in "orixe/" and an empty "destino/".
class PublicarWebCartafol : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("tormid-publicarweb-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "orixe");
    fs::create_directories(base / "destino");
    // Kept with a trailing slash because the tests build file paths by string concatenation.
    destino = (base / "destino").string() + "/";
    escribir(base / "orixe" / "a.jpg", "JPEG bytes");
    escribir(base / "lom.xml", "<lom/>");
  }
  void TearDown() override { fs::remove_all(base); }

  // A one-page book whose picture field points at orixe/a.jpg, which publishing copies into
  // recursos/.
  Libro libro(const std::string &titulo) {
    Libro l;
    l.prop.txttitulo = titulo;
    l.paxinanova();
    l.actual().campos[0] = "2";
    l.actual().campos[14] = (base / "orixe" / "a.jpg").string();
    return l;
  }
  OpcionsPublicar opcions() {
    OpcionsPublicar o;
    o.donde = destino;
    o.nalmacen = "recursos";
    o.nlibro = "Libro";
    o.txthtml = htmldelibro("libro");
    return o;
  }
  // Answers yes to every question publicar asks, so no run stops on a prompt.
  static ChamadasPublicar si() {
    ChamadasPublicar c;
    c.preguntar = [](int) { return true; };
    return c;
  }

  fs::path base;
  std::string destino;
};

TEST_F(PublicarWebCartafol, FolderHasTheBookScriptAndThePlayerButNoMovie) {
  // A title with quotes and a closing script tag, which must not break the page or the book
  // script.
  Libro l = libro("Os \"planetas\" </script>");
  OpcionsPublicar o = opcions();
  EXPECT_TRUE(o.chweb);  // the default
  Zip zip;
  const auto r = publicar(l, o, zip, si());
  ASSERT_EQ(r.estado, kTextoFinalizado);
  EXPECT_TRUE(r.htmlpublicado);
  // Book, book script, page, player and picture; the movie file of the other form is absent.
  EXPECT_EQ(arquivos(destino), (std::set<std::string>{"libro.zuk", "libro.zuk.js", "libro.html",
                                                      "tormid-player.js", "recursos/a.jpg"}));
  EXPECT_EQ(ler(destino + "libro.zuk.js"), scriptlibro("libro.zuk", ler(destino + "libro.zuk")));
  // The default player language 0 gives zukplayer0.
  EXPECT_EQ(ler(destino + "tormid-player.js"), tormid_recurso("zukplayer0"));
  EXPECT_NE(ler(destino + "libro.html").find(kMarca), std::string::npos);

  // Without the page: the book's script still follows the book file; no page, no player.
  fs::remove_all(destino);
  o = opcions();
  o.sihtml = false;
  ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
  EXPECT_EQ(arquivos(destino), (std::set<std::string>{"libro.zuk", "libro.zuk.js", "recursos/a.jpg"}));
}

TEST_F(PublicarWebCartafol, PlayerAndPageInTheBooksLanguage) {
  struct Caso {
    int idioma;
    const char *script, *ten, *nonten, *lang;
  };
  // Each language number selects its player script and page language; ten must appear in the
  // script and nonten must not, which tells the languages apart.
  const std::vector<Caso> casos = {
      {0, "zukplayer0", "next=Siguiente", "next=Next", "es"},
      {5, "zukplayer5", "next=Next", "next=Siguiente", "en"},
      {2, "zukplayer2", "locked=Resol aquesta", "locked=Resol esta", "ca"},
      {7, "zukplayer7", "locked=Resol esta", "locked=Resol aquesta", "ca-valencia"},
      {10, "zukplayer10", "next=Weiter", "next=Next", "de"},
      {11, "zukplayer11", "notDone=A fazer", "notDone=Por fazer", "pt-BR"},
      // A number the player does not know: it shows such a book in its first language.
      {-1, "zukplayer0", "next=Siguiente", "next=Next", "es"},
      {12, "zukplayer0", "next=Siguiente", "next=Next", "es"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.idioma);
    fs::remove_all(destino);
    Libro l = libro("Lingua");
    l.prop.idiomaxogador = c.idioma;
    OpcionsPublicar o = opcions();
    Zip zip;
    ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
    const std::string xogador = ler(destino + "tormid-player.js");
    EXPECT_EQ(xogador, xogadorweb(c.idioma));
    EXPECT_EQ(xogador, tormid_recurso(c.script));
    EXPECT_NE(xogador.find(c.ten), std::string::npos);
    EXPECT_EQ(xogador.find(c.nonten), std::string::npos);
    const std::string lang = std::string("xml:lang=\"") + c.lang + "\" lang=\"" + c.lang + "\"";
    EXPECT_NE(ler(destino + "libro.html").find(lang), std::string::npos);
  }
  // Twelve scripts, one a language.
  std::set<std::string_view> distintos;
  // Every known language must map to a distinct, non-empty player script.
  for (int i = 0; i < kNumLinguasXogador; ++i) distintos.insert(xogadorweb(i));
  EXPECT_EQ(distintos.size(), 12u);
  EXPECT_EQ(distintos.count(std::string_view()), 0u);
}

// Resources come first in the archive, then the metadata file, manifest and SCORM script when
// asked for, then page, book, book script and player.
TEST_F(PublicarWebCartafol, ArchivesCarryTheNewFilesAfterTheBook) {
  struct Caso {
    bool scorm, lom;
    std::vector<std::string> esperado;
  };
  const std::vector<Caso> casos = {
      {false, false, {"recursos/a.jpg", "libro.html", "libro.zuk", "libro.zuk.js", "tormid-player.js"}},
      {true,
       true,
       {"recursos/a.jpg", "lom.xml", "imsmanifest.xml", "scormzuk.js", "libro.html", "libro.zuk",
        "libro.zuk.js", "tormid-player.js"}},
  };
  for (const auto &c : casos) {
    fs::remove_all(destino);
    Libro l = libro("Sol & Lúa");
    OpcionsPublicar o = opcions();
    o.empa = true;
    o.txtempa = "libro.zip";
    o.chscorm = c.scorm;
    // The metadata file is packed only when edlomes names it.
    if (c.lom) o.edlomes = (base / "lom.xml").string();
    Zip zip;
    ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
    EXPECT_EQ(nomes(zip), c.esperado);
    EXPECT_TRUE(fs::exists(destino + "libro.zip"));
    if (!c.scorm) continue;
    // Entry 2 is imsmanifest.xml in the SCORM case.
    EXPECT_EQ(zip.entradas()[2].datos, manifestoscormweb("libro.html", "Sol & Lúa", o.edlomes,
                                                         {"libro.html", "libro.zuk", "tormid-player.js",
                                                          "libro.zuk.js", "scormzuk.js", "recursos/a.jpg"}));
  }
}

// With an empty book title the manifest falls back to nlibro for both titles.
TEST_F(PublicarWebCartafol, ManifestTitleFallsBackToTheBookName) {
  Libro l = libro("");
  OpcionsPublicar o = opcions();
  o.sihtml = false;  // no page, so no page title either
  o.empa = true;
  o.txtempa = "libro.zip";
  o.chscorm = true;
  Zip zip;
  ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
  ASSERT_EQ(nomes(zip), (std::vector<std::string>{"recursos/a.jpg", "imsmanifest.xml", "scormzuk.js",
                                                  "libro.zuk", "libro.zuk.js"}));
  // With no metadata file, the manifest is entry 1, after the picture.
  const std::string &m = zip.entradas()[1].datos;
  EXPECT_EQ(contar(m, "<title>Libro</title>"), 2u) << m;
  // Only the files the package carries are listed.
  EXPECT_EQ(m.find("libro.html\"/>"), std::string::npos);
  EXPECT_EQ(m.find("tormid-player.js"), std::string::npos);
  EXPECT_NE(m.find("<file href=\"libro.zuk.js\"/>"), std::string::npos);
}
