// Saving and publishing against hostile books, names and disks: files take their names only
// when complete, links are never written through, private files stay home.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "arquivosproba.h"
#include "core/arquivo.h"
#include "core/escritor.h"
#include "core/lector.h"
#include "core/publicar.h"
#include "core/scorm.h"
#include "core/utf8.h"
#include "core/zip.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

/// Every entry under `dir` (files, links, folders), relative, with the content of each file.
std::map<std::string, std::string> contido(const fs::path &dir) {
  std::map<std::string, std::string> m;
  for (const auto &e : fs::recursive_directory_iterator(dir)) {
    // Links are tested before regular files because is_regular_file follows a link. A link is
    // recorded by its target text, and a folder as "/".
    const std::string r = fs::relative(e.path(), dir).string();
    m[r] = e.is_symlink()        ? "-> " + fs::read_symlink(e.path()).string()
           : e.is_regular_file() ? ler(e.path())
                                 : "/";
  }
  return m;
}

/// The hidden temporary files left in `dir`.
std::vector<std::string> restos(const fs::path &dir) {
  std::vector<std::string> r;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.path().filename().string().rfind(".tormid-", 0) == 0) r.push_back(e.path().string());
  return r;
}

// Each test gets a fresh tree under the temporary folder. `montado` records whether a small file
// system was mounted over the destination.
class Seguro : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("tormid-seguro-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "libro");
    fs::create_directories(base / "destino");
    dirlibro = (base / "libro").string() + "/";
    destino = (base / "destino").string();
    escribir(dirlibro + "a.jpg", "JPEG a");
  }
  void TearDown() override {
    // MNT_DETACH detaches the mount even if it is busy. Unmounting comes first so that remove_all
    // works on the folder beneath.
    if (montado) ::umount2(destino.c_str(), MNT_DETACH);
    fs::remove_all(base);
  }

  Libro libro(const std::vector<std::string> &imaxes) {
    Libro l;
    l.prop.txttitulo = "Libro";
    l.dirrecursos = dirlibro;
    for (const auto &i : imaxes) {
      l.paxinanova();
      l.actual().campos[0] = "10";
      l.actual().campos[14] = i;
    }
    return l;
  }

  // Packaging is off by default; tests that need the archive turn empa on themselves.
  OpcionsPublicar opcions() {
    OpcionsPublicar o;
    o.donde = destino;
    o.nalmacen = "recursos";
    o.nlibro = "libro.zuk";
    o.txthtml = "libro.html";
    o.dirlibro = dirlibro;
    return o;
  }

  // A fresh Zip is used for each call, and every question gets a yes.
  ResultadoPublicar publicarlibro(Libro &l, OpcionsPublicar o) {
    ChamadasPublicar c;
    c.preguntar = [](int) { return true; };
    Zip zip;
    return publicar(l, o, zip, c);
  }

  fs::path base;
  std::string dirlibro, destino;
  bool montado = false;
};

// ---- The writer of whole files.

TEST_F(Seguro, SavingKeepsTheBooksPermissions) {
  const std::string ruta = dirlibro + "privado.zuke";
  escribir(ruta, "old");
  ::chmod(ruta.c_str(), 0600);
  Libro l = libro({});
  ASSERT_TRUE(gardalocal(l, ruta));
  struct stat st {};
  ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
  // The mode stays 0600 and the content changes. Checking both means a save that left the old file
  // in place would also fail.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_NE(ler(ruta), "old");
}

TEST_F(Seguro, SavingThroughALinkWritesItsTarget) {
  fs::create_directories(base / "outro");
  const std::string destinoreal = (base / "outro" / "libro.zuke").string();
  escribir(destinoreal, "old");
  // A relative link, resolved from the book's folder to ../outro/libro.zuke.
  fs::create_symlink("../outro/libro.zuke", dirlibro + "ligazon.zuke");
  Libro l = libro({});
  ASSERT_TRUE(gardalocal(l, dirlibro + "ligazon.zuke"));
  // Saving through the link keeps it a link and rewrites its target, which starts with the saved
  // book's "<zuk version", and leaves no temporary file anywhere under base.
  EXPECT_TRUE(fs::is_symlink(dirlibro + "ligazon.zuke"));
  EXPECT_NE(ler(destinoreal).find("<zuk version"), std::string::npos);
  EXPECT_TRUE(restos(base).empty());
}

// Both the resource and the page start as links to one file outside the destination. Publishing
// must replace each link with a file of its own, and the outside file must keep "keep me".
TEST_F(Seguro, PublishingReplacesALinkInsteadOfWritingThroughIt) {
  escribir(base / "vitima.txt", "keep me");
  fs::create_directories(fs::path(destino) / "recursos");
  fs::create_symlink(base / "vitima.txt", fs::path(destino) / "recursos" / "a.jpg");
  fs::create_symlink(base / "vitima.txt", fs::path(destino) / "libro.html");
  Libro l = libro({dirlibro + "a.jpg"});
  const ResultadoPublicar r = publicarlibro(l, opcions());
  EXPECT_EQ(r.estado, kTextoFinalizado);
  EXPECT_EQ(ler(base / "vitima.txt"), "keep me");
  EXPECT_FALSE(fs::is_symlink(fs::path(destino) / "recursos" / "a.jpg"));
  EXPECT_EQ(ler(fs::path(destino) / "recursos" / "a.jpg"), "JPEG a");
  EXPECT_FALSE(fs::is_symlink(fs::path(destino) / "libro.html"));
}

TEST_F(Seguro, AFileDroppedBeforeItsEndLeavesTheTargetAndNoTrace) {
  const std::string ruta = dirlibro + "x.txt";
  escribir(ruta, "earlier");
  {
    // Opened with Ligazon::Substituir, partly written, then destroyed at the closing brace without
    // being finished. The target keeps "earlier", and no hidden file remains.
    ArquivoNovo a;
    ASSERT_TRUE(a.abrir(ruta, Ligazon::Substituir));
    ASSERT_TRUE(a.escribir("half of the new"));
  }  // dropped: a crash or a failure before the end
  EXPECT_EQ(ler(ruta), "earlier");
  EXPECT_TRUE(restos(dirlibro).empty());
  // A run whose second file cannot be started gives neither file its name.
  Lote lote;
  ASSERT_TRUE(lote.escribir(ruta, "new"));
  // The second target's folder does not exist, so staging it fails. descartar then drops the first
  // staged file, and x.txt keeps its earlier content.
  EXPECT_FALSE(lote.escribir(dirlibro + "no/such/folder.txt", "new"));
  lote.descartar();
  EXPECT_EQ(ler(ruta), "earlier");
  EXPECT_TRUE(restos(dirlibro).empty());
}

// ---- Names and archive entries that would leave the destination.

TEST_F(Seguro, NamesThatLeaveTheDestinationAreRefused) {
  struct Caso {
    const char *falta;
    // A pointer to a string member of OpcionsPublicar, so one loop can set whichever name field a
    // case breaks, through o.*c.campo.
    std::string OpcionsPublicar::*campo;
    const char *valor;
  };
  const Caso casos[] = {
      {"book name climbing up", &OpcionsPublicar::nlibro, "../fora.zuk"},
      {"book name with a folder", &OpcionsPublicar::nlibro, "sub/libro.zuk"},
      {"page name with a backslash", &OpcionsPublicar::txthtml, "..\\fora.html"},
      {"page name as an absolute path", &OpcionsPublicar::txthtml, "/tmp/fora.html"},
      {"archive name climbing up", &OpcionsPublicar::txtempa, "../fora.zip"},
      {"resource folder climbing up", &OpcionsPublicar::nalmacen, ".."},
      {"resource folder two levels", &OpcionsPublicar::nalmacen, "a/b"},
      {"resource folder with a backslash", &OpcionsPublicar::nalmacen, "a\\b"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.falta);
    Libro l = libro({dirlibro + "a.jpg"});
    OpcionsPublicar o = opcions();
    // Packaging is on so the archive name is checked too, in the "archive name climbing up" case.
    o.empa = true;
    o.txtempa = "libro.zip";
    o.*c.campo = c.valor;
    const ResultadoPublicar r = publicarlibro(l, o);
    EXPECT_EQ(r.estado, kTextoErroLibro);
    ASSERT_FALSE(r.erros.empty());
    EXPECT_NE(r.erros[0].find("would leave the destination"), std::string::npos) << r.erros[0];
    // The destination stays empty, so the refusal comes before any file is written, and no "fora"
    // file appears one level up.
    EXPECT_TRUE(fs::is_empty(destino));
    EXPECT_FALSE(fs::exists(base / "fora.zuk") || fs::exists(base / "fora.html") ||
                 fs::exists(base / "fora.zip"));
  }
}

TEST(EntradaZip, EntriesThatUnpackOutsideAreRefused) {
  // Refused entries climb out, are absolute, hold a backslash, or have ".." as a whole part.
  // Accepted ones only have dots inside or at the start of a name part.
  for (const char *n : {"../a", "/a", "a\\b", "a/../b", "..", "a/.."}) EXPECT_FALSE(entradasegura(n)) << n;
  for (const char *n : {"a..b", "recursos/a.jpg", "..a", "a/.b"}) EXPECT_TRUE(entradasegura(n)) << n;
  const fs::path dir = fs::temp_directory_path() / ("tormid-zip-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Zip z;
  z.ponernome((dir / "x.zip").string());
  z.engadirdatos("../fora.txt", "x");
  std::string erro;
  // Writing fails and names the bad entry. The folder stays empty, so not even x.zip is created.
  EXPECT_FALSE(z.escribir(&erro));
  EXPECT_NE(erro.find("../fora.txt"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir));
  fs::remove_all(dir);
}

// ---- Private files.

TEST_F(Seguro, PrivateFilesAreNotPublishedAndTheReportNamesThem) {
  fs::create_directories(base / "libro" / ".ssh");
  escribir(dirlibro + ".ssh/id.jpg", "SECRET key");
  escribir(dirlibro + ".oculto.jpg", "SECRET hidden");
  fs::create_symlink("/etc/hostname", dirlibro + "ligazon.jpg");
  // A FIFO with an image's name, which the run must leave out as not a regular file.
  ASSERT_EQ(::mkfifo((dirlibro + "fifo.jpg").c_str(), 0600), 0);
  struct Caso {
    const char *falta;
    std::string ruta;
    const char *motivo;
  };
  const Caso casos[] = {
      {"a system file", "/etc/passwd", "system folder"},
      {"a file in a hidden folder", dirlibro + ".ssh/id.jpg", "hidden"},
      {"a hidden file", dirlibro + ".oculto.jpg", "hidden"},
      {"a link into a system folder", dirlibro + "ligazon.jpg", "system folder"},
      {"a pipe", dirlibro + "fifo.jpg", "not a regular file"},
      {"a path climbing out of the book's folders", dirlibro + "../../../../etc/hostname", "climbs out"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.falta);
    fs::remove_all(destino);
    fs::create_directories(destino);
    // a.jpg is published normally beside the one private path, so the report must list exactly one
    // omitted entry.
    Libro l = libro({dirlibro + "a.jpg", c.ruta});
    const ResultadoPublicar r = publicarlibro(l, opcions());
    EXPECT_EQ(r.estado, kTextoFinalizado);
    ASSERT_EQ(r.omitidos.size(), 1u);
    // rfind at position 0 requires the report line to start with the path exactly as the book gave
    // it.
    EXPECT_EQ(r.omitidos[0].rfind(c.ruta, 0), 0u) << r.omitidos[0];
    EXPECT_NE(r.omitidos[0].find(c.motivo), std::string::npos) << r.omitidos[0];
    // Whatever name a file ended up with, no published content may contain "SECRET".
    for (const auto &[nome, texto] : contido(destino))
      EXPECT_EQ(texto.find("SECRET"), std::string::npos) << nome;
    EXPECT_EQ(contido(destino).count("recursos/" + fs::path(c.ruta).filename().string()), 0u);
    EXPECT_EQ(ler(fs::path(destino) / "recursos" / "a.jpg"), "JPEG a");
  }
}

TEST_F(Seguro, APublishedBookClimbingOutOfItsFolderPublishesNothingForIt) {
  escribir(base / "segredo.jpg", "SECRET");
  // From libro/recursos, "../../segredo.jpg" reaches base/segredo.jpg, outside the book's folder.
  escribir(dirlibro + "libro.zuk",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<zuk version=\"4.1\">\n<config>\n"
           "<recursos>recursos</recursos>\n</config>\n<libro>\n<paxina id=\"1\" >\n<tipo>10</tipo>\n"
           "<imaxe>../../segredo.jpg</imaxe>\n</paxina>\n</libro>\n</zuk>\n");
  fs::create_directories(base / "libro" / "recursos");
  Libro l;
  const ResultadoLectura lr = cargar(l, dirlibro + "libro.zuk");
  ASSERT_TRUE(lr.ok && lr.libro) << lr.motivo();
  OpcionsPublicar o = opcions();
  // Publishes from the folder the reader reports for the loaded book, so the climbing path is
  // judged against it.
  o.dirlibro = lr.dirlibro;
  const ResultadoPublicar r = publicarlibro(l, o);
  ASSERT_EQ(r.omitidos.size(), 1u);
  EXPECT_NE(r.omitidos[0].find("climbs out"), std::string::npos);
  EXPECT_FALSE(fs::exists(fs::path(destino) / "recursos" / "segredo.jpg"));
}

TEST_F(Seguro, TheReportListsFilesFromOutsideTheBooksFolders) {
  fs::create_directories(base / "alleo");
  escribir(base / "alleo" / "b.jpg", "JPEG b");
  // The outside file is still published, but the report lists it in defora.
  Libro l = libro({dirlibro + "a.jpg", (base / "alleo" / "b.jpg").string()});
  const ResultadoPublicar r = publicarlibro(l, opcions());
  EXPECT_EQ(r.estado, kTextoFinalizado);
  EXPECT_EQ(r.defora, std::vector<std::string>{(base / "alleo" / "b.jpg").string()});
  EXPECT_EQ(ler(fs::path(destino) / "recursos" / "b.jpg"), "JPEG b");
}

TEST_F(Seguro, AResourceThatCannotBeReadIsLeftOutAndTheRestPublished) {
  // A missing file, and one that cannot be read (every file is readable to the superuser).
  escribir(dirlibro + "pechado.jpg", "JPEG p");
  fs::permissions(dirlibro + "pechado.jpg", fs::perms::none);
  // The superuser can read the file despite its permissions; in that case `lese` is true and the
  // EACCES case is skipped.
  const bool lese = static_cast<bool>(std::ifstream(dirlibro + "pechado.jpg"));
  const struct {
    std::string ruta;
    int codigo;
  } casos[] = {{dirlibro + "perdido.jpg", ENOENT}, {dirlibro + "pechado.jpg", EACCES}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.ruta);
    if (c.codigo == EACCES && lese) continue;
    fs::remove_all(destino);
    fs::create_directories(destino);
    Libro l = libro({dirlibro + "a.jpg", c.ruta});
    const ResultadoPublicar r = publicarlibro(l, opcions());
    EXPECT_EQ(r.estado, kTextoFinalizado);
    // An unreadable or missing resource is neither an error nor a failure. It appears only in
    // faltan, with its errno value and the path as given.
    EXPECT_TRUE(r.erros.empty());
    EXPECT_TRUE(r.fallos.empty());
    ASSERT_EQ(r.faltan.size(), 1u);
    EXPECT_EQ(r.faltan[0].codigo, c.codigo);
    EXPECT_EQ(r.faltan[0].ruta, c.ruta);
    // The rest is published, the book and its page included.
    EXPECT_EQ(ler(fs::path(destino) / "recursos" / "a.jpg"), "JPEG a");
    EXPECT_FALSE(fs::exists(fs::path(destino) / "recursos" / fs::path(c.ruta).filename()));
    EXPECT_TRUE(fs::exists(fs::path(destino) / "libro.zuk"));
    EXPECT_TRUE(r.htmlpublicado);
  }
  // Gives the owner full rights on the file again before the fixture cleans up.
  fs::permissions(dirlibro + "pechado.jpg", fs::perms::owner_all);
}

// ---- Names that clean alike.

TEST_F(Seguro, ResourcesWhoseNamesCleanAlikeGetNumberedNames) {
  // "a b.jpg" and "a_b.jpg" clean to the same name, as do "á.jpg" and "_a.jpg". In byte order,
  // space (0x20) sorts before "_" (0x5F), and "_" sorts before the first byte of "á" (0xC3). So
  // the later one of each pair gets "_2".
  escribir(dirlibro + "a b.jpg", "first");
  escribir(dirlibro + "a_b.jpg", "second");
  escribir(dirlibro + "á.jpg", "third");
  escribir(dirlibro + "_a.jpg", "fourth");
  Libro l = libro({dirlibro + "a b.jpg", dirlibro + "a_b.jpg", dirlibro + "á.jpg", dirlibro + "_a.jpg"});
  OpcionsPublicar o = opcions();
  o.empa = true;
  o.txtempa = "libro.zip";
  ChamadasPublicar c;
  c.preguntar = [](int) { return true; };
  Zip zip;
  const ResultadoPublicar r = publicar(l, o, zip, c);
  ASSERT_EQ(r.estado, kTextoFinalizado);
  const fs::path rec = fs::path(destino) / "recursos";
  // Sorted order decides: "_a.jpg" before "á.jpg", "a b.jpg" before "a_b.jpg".
  EXPECT_EQ(ler(rec / "_a.jpg"), "fourth");
  EXPECT_EQ(ler(rec / "_a_2.jpg"), "third");
  EXPECT_EQ(ler(rec / "a_b.jpg"), "first");
  EXPECT_EQ(ler(rec / "a_b_2.jpg"), "second");
  const std::string publicado = ler(fs::path(destino) / "libro.zuk");
  // Pages reference the files in the order they were added: page 1 gets a_b.jpg, page 2 a_b_2.jpg,
  // page 3 (á.jpg) _a_2.jpg, and page 4 _a.jpg. The positions must therefore increase.
  size_t p1 = publicado.find("<imaxe>a_b.jpg</imaxe>"), p2 = publicado.find("<imaxe>a_b_2.jpg</imaxe>");
  size_t p3 = publicado.find("<imaxe>_a_2.jpg</imaxe>"), p4 = publicado.find("<imaxe>_a.jpg</imaxe>");
  ASSERT_TRUE(p1 != std::string::npos && p2 != std::string::npos && p3 != std::string::npos &&
              p4 != std::string::npos)
      << publicado;
  EXPECT_TRUE(p1 < p2 && p2 < p3 && p3 < p4);  // page order
  std::set<std::string> entradas;
  for (const auto &e : zip.entradas()) entradas.insert(e.nome);
  for (const char *n : {"recursos/_a.jpg", "recursos/_a_2.jpg", "recursos/a_b.jpg", "recursos/a_b_2.jpg"})
    EXPECT_EQ(entradas.count(n), 1u) << n;
}

// ---- Well-formed output.

TEST(PaxinaSegura, TitleKeywordsAndAuthorAreText) {
  Propiedades p;
  p.txtautor = "Ana \"<b>\"";
  p.txtag = "a&b";
  OpcionsPublicar o;
  o.nlibro = "x.zuk";
  // The third argument is placed in the page as its title, and the assertions require it escaped,
  // along with author and keywords inside attributes.
  const auto l = paxinaintegrada(p, o, "<script>alert(1)</script>");
  const std::string t = unirlinhas(l);
  EXPECT_EQ(t.find("<script>alert"), std::string::npos);
  EXPECT_NE(t.find("<title>&lt;script&gt;alert(1)&lt;/script&gt;</title>"), std::string::npos);
  EXPECT_NE(t.find("content=\"Ana &quot;&lt;b&gt;&quot;\"/>"), std::string::npos);
  EXPECT_NE(t.find("content=\"a&amp;b\"/>"), std::string::npos);
  // [[titulo]] in the template is replaced by the escaped "<i>".
  const auto m = paxinaplantilla("<title>[[titulo]]</title>", p, "x.zuk", "<i>");
  EXPECT_EQ(m, std::vector<std::string>{"<title>&lt;i&gt;</title>"});
}

TEST(Utf8, RepairAndXmlText) {
  EXPECT_TRUE(utf8valido("Lúa"));
  for (const char *mal : {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
    EXPECT_FALSE(utf8valido(mal)) << mal;
  EXPECT_EQ(repararutf8("a\xffz"), "a\xEF\xBF\xBDz");
  // Long ASCII runs are read eight bytes at a time: a sequence on either side of each boundary.
  for (size_t pos : {0, 1, 7, 8, 9, 15, 16, 22, 23}) {
    std::string ben(24, 'a'), mal(24, 'a'), curto(24, 'a');
    ben.replace(pos, 1, "\xC3\xBA");
    mal[pos] = '\xff';
    curto[pos] = '\xC3';
    EXPECT_TRUE(utf8valido(ben)) << pos;
    EXPECT_FALSE(utf8valido(mal)) << pos;
    EXPECT_FALSE(utf8valido(curto)) << pos;
  }
  // Per the expected text, "\x01" and "\x1f" are dropped, the tab is kept, angle brackets are
  // escaped, and the invalid byte becomes the replacement character.
  EXPECT_EQ(textoxml("a\x01\x1f<b>\xff\tc"), "a&lt;b&gt;\xEF\xBF\xBD\tc");
}

TEST_F(Seguro, ManifestAndPageAreWellFormedWhateverTheTitle) {
  // std::system returns nonzero when the command fails or is not found, so the test is skipped
  // instead of failing.
  if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  for (bool web : {false, true}) {
    SCOPED_TRACE(web ? "web form" : "Flash form");
    Libro l = libro({dirlibro + "a.jpg"});
    // The title mixes markup, an ampersand, control bytes and invalid bytes. The file names carry
    // "&" too, so references to them must be escaped.
    l.prop.txttitulo = "<script>x</script> & \x01\x02 \xff\xfe bad";
    l.prop.txtautor = "\"Ana\" <ana@x>";
    OpcionsPublicar o = opcions();
    o.chweb = web;
    o.nlibro = "li&bro.zuk";
    o.txthtml = "li&bro.html";
    o.empa = o.chscorm = true;
    o.txtempa = "libro.zip";
    ChamadasPublicar c;
    c.preguntar = [](int) { return true; };
    Zip zip;
    ASSERT_EQ(publicar(l, o, zip, c).estado, kTextoFinalizado);
    std::string manifesto;
    for (const auto &e : zip.entradas())
      if (e.nome == "imsmanifest.xml") manifesto = e.datos;
    ASSERT_FALSE(manifesto.empty());
    escribir(base / "imsmanifest.xml", manifesto);
    // The path is quoted for the shell; base is built only from the process id and the test name.
    EXPECT_EQ(std::system(("xmllint --noout '" + (base / "imsmanifest.xml").string() + "'").c_str()), 0);
    const std::string paxina = (fs::path(destino) / "li&bro.html").string();
    EXPECT_EQ(std::system(("xmllint --noout '" + paxina + "'").c_str()), 0) << ler(paxina);
    EXPECT_EQ(ler(paxina).find("<script>x"), std::string::npos);
  }
}

TEST_F(Seguro, ABookTextThatIsNotUtf8IsRepairedWhenRead) {
  Libro l;
  const ResultadoLectura r = cargartexto(
      l,
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><zuk><config><titulo>Sol \xff L\xc3</titulo></config></zuk>",
      dirlibro + "mal.zuke");
  ASSERT_TRUE(r.ok && r.libro) << r.motivo();
  // Each invalid byte, including the final lead byte with nothing after it, becomes one
  // replacement character.
  EXPECT_EQ(l.prop.txttitulo, "Sol \xEF\xBF\xBD L\xEF\xBF\xBD");
  // A book repaired while reading writes back out as valid UTF-8.
  EXPECT_TRUE(utf8valido(xerarlibro(l, Forma::Local)));
}

TEST_F(Seguro, ABadColourIsRefusedWithAMessageNamingTheFile) {
  Libro l;
  const std::string ruta = dirlibro + "cor.zuke";
  const ResultadoLectura r = cargartexto(
      l, "<?xml version=\"1.0\" encoding=\"utf-8\"?><zuk><config><corfondo>verde</corfondo></config></zuk>",
      ruta);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.motivo().find(ruta), std::string::npos) << r.motivo();
  EXPECT_NE(r.motivo().find("verde"), std::string::npos) << r.motivo();
  // Loading is refused before any page is added.
  EXPECT_EQ(l.numpaxinas, 0);
  // Every reader message names its file, a parse error too.
  const ResultadoLectura mal = cargartexto(l, "<zuk><config>", ruta);
  EXPECT_FALSE(mal.ok);
  EXPECT_NE(mal.motivo().find(ruta), std::string::npos) << mal.motivo();
}

// ---- A full disk.

TEST_F(Seguro, AFullDiskLeavesThePreviousPublicationWhole) {
  // Skipped unless running as superuser with a working mount of a 2 MB tmpfs over the destination.
  if (::geteuid() != 0 ||
      std::system(("mount -t tmpfs -o size=2m tormid-cheo '" + destino + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "a small file system cannot be mounted here (needs root and mount)";
  // Set only after the mount succeeded, so TearDown unmounts only what was mounted.
  montado = true;
  Libro l = libro({dirlibro + "a.jpg"});
  OpcionsPublicar o = opcions();
  o.empa = true;
  o.txtempa = "libro.zip";
  ASSERT_EQ(publicarlibro(l, o).estado, kTextoFinalizado);
  const auto antes = contido(destino);
  ASSERT_EQ(antes.count("libro.zip"), 1u);
  // A second run with a picture larger than the disk.
  escribir(dirlibro + "grande.jpg", std::string(3 * 1024 * 1024, 'x'));
  l.prop.txttitulo = "Second";
  l.paxinanova();
  l.actual().campos[0] = "10";
  l.actual().campos[14] = dirlibro + "grande.jpg";
  const ResultadoPublicar r = publicarlibro(l, o);
  EXPECT_EQ(r.estado, kTextoErroLibro);
  ASSERT_FALSE(r.erros.empty());
  EXPECT_NE(r.erros[0].find("No space left"), std::string::npos) << r.erros[0];
  EXPECT_EQ(contido(destino), antes);
  EXPECT_TRUE(restos(destino).empty());
}

}  // namespace
