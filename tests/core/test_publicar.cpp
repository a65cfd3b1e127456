/*
 * These tests check how a book is published: the built-in and template pages, built as lists of
 * lines; the name rules applied to the book, page and archive fields; the page fields each
 * activity type counts as resources; and whole runs of publicar. The Publicar fixture gives each
 * test its own temporary folder, with four source files in orixe/ and an empty destino/, plus a
 * three-page book that uses them and options for the player page. Each run is then checked through
 * the files written, the entries collected in Zip, and the ChamadasPublicar callbacks that answer
 * questions, take warnings and receive progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "arquivosproba.h"
#include "core/escritor.h"
#include "core/publicar.h"
#include "core/recursospaxina.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

// getline drops the final newline, so text ending in '\n' gives no trailing empty element; that
// newline is checked separately.
std::vector<std::string> linhasde(const std::string &texto) {
  std::vector<std::string> out;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

/// Every file under `dir`, as paths relative to it.
std::set<std::string> arquivos(const fs::path &dir) {
  // Only regular files are listed, so empty folders do not show. Paths are relative, for example
  // "recursos/a.jpg".
  std::set<std::string> s;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) s.insert(fs::relative(e.path(), dir).string());
  return s;
}

/// A temporary folder with the author's resources in "orixe/" and an empty "destino/".
class Publicar : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep concurrent runs and separate tests apart, and
    // remove_all clears what an interrupted run left behind.
    base = fs::temp_directory_path() / ("tormid-publicar-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "orixe");
    fs::create_directories(base / "destino");
    // orixe ends in "/" so file names can be joined by plain concatenation; destino has no
    // trailing slash, and the tests add one themselves.
    orixe = (base / "orixe").string() + "/";
    destino = (base / "destino").string();
    escribir(orixe + "a.jpg", "JPEG bytes of a");
    escribir(orixe + "b.png", "PNG bytes of b");
    escribir(orixe + "Canción 1.mp3", "MP3 bytes");
    escribir(orixe + "fondo.gif", "GIF bytes");
  }
  void TearDown() override { fs::remove_all(base); }

  /// A book of three pages using the pictures and the sound; a.jpg is used twice.
  Libro libro() {
    // paxinanova must come before actual(), which edits the page just added. Page 1 (type 2) uses
    // fields 14 and 36, page 2 (type 3) uses fields 6 and 14 with a.jpg again, and page 3 (type
    // 10) uses none; fondo.gif comes from the book's properties.
    Libro l;
    l.prop.txttitulo = "Os planetas";
    l.prop.imaxefondo = orixe + "fondo.gif";
    l.paxinanova();
    l.actual().campos[0] = "2";
    l.actual().campos[14] = orixe + "a.jpg";
    l.actual().campos[36] = orixe + "Canción 1.mp3";
    l.paxinanova();
    l.actual().campos[0] = "3";  // puzzle: fields 5 and 6
    l.actual().campos[6] = orixe + "b.png";
    l.actual().campos[14] = orixe + "a.jpg";
    l.paxinanova();
    l.actual().campos[0] = "10";
    return l;
  }

  /// The Flash form (the web form has its own tests).
  OpcionsPublicar opcions(const std::string &nome = "Mi Libro") {
    // With chweb false the player page is used; resources go to the "recursos" subfolder, and the
    // page name comes from htmldelibro.
    OpcionsPublicar o;
    o.chweb = false;
    o.donde = destino;
    o.nalmacen = "recursos";
    o.nlibro = nome;
    o.txthtml = htmldelibro(nome);
    return o;
  }

  // Every question is answered yes, so missing folders get created; the other callbacks are left
  // unset.
  static ChamadasPublicar si() {
    ChamadasPublicar c;
    c.preguntar = [](int) { return true; };
    return c;
  }

  fs::path base;
  std::string orixe, destino;
};

}  // namespace

// With default properties the page starts with an empty line, has a full-size body, and carries
// the book name in the data, movie, FlashVars and src values; the title comes from the third
// argument.
TEST(PublicarPaxina, BuiltInPageWithDefaults) {
  Propiedades p;
  OpcionsPublicar o;
  o.chweb = false;
  o.nlibro = "libro.zuk";
  const std::vector<std::string> esperado = {
      "",
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"es\" lang=\"es\"> ",
      "<head>",
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /> ",
      "<title>Libro</title>",
      "</head> ",
      "<body  style=\"height:100%;width:100%;margin:0;\" >",
      "<object type=\"application/x-shockwave-flash\" id=\"objzuk\" data=\"zuk.swf?libro=libro.zuk\" "
      "width=\"100%\" height=\"100%\" align=\"top\" >",
      "<param name=\"allowScriptAccess\" value=\"always\" />",
      "<param name=\"movie\" value=\"zuk.swf?libro=libro.zuk\"/>",
      "<param name=\"quality\" value=\"high\" /> ",
      "<param name=\"allowFullScreen\" value=\"true\" />",
      "<param name=\"FlashVars\" value=\"libro=libro.zuk\"/>",
      "<param name=\"src\" value=\"zuk.swf?libro=libro.zuk\"/>",
      "</object>",
      "</body>",
      "</html>",
  };
  EXPECT_EQ(paxinaintegrada(p, o, "Libro"), esperado);
}

// Author and keywords add meta lines before the title, and SCORM adds a script line after it. The
// fixed size replaces 100% in the object, drops the body style and wraps the object in a centred
// div, which gives 22 lines against 17 for the defaults.
TEST(PublicarPaxina, AuthorTagsScormAndFixedWidth) {
  Propiedades p;
  p.txtautor = "Ana";
  p.txtag = "sol, lúa";
  OpcionsPublicar o;
  o.chweb = false;
  o.nlibro = "x.zuk";
  o.chscorm = true;
  o.txdimx = "640";
  o.txdimy = "480";
  const auto l = paxinaintegrada(p, o, "T");
  ASSERT_EQ(l.size(), 22u);
  EXPECT_EQ(l[4], "<meta name=\"Author\" content=\"Ana\"/>");
  EXPECT_EQ(l[5], "<meta name=\"Keywords\" content=\"sol, lúa\"/>");
  EXPECT_EQ(l[6], "<title>T</title>");
  EXPECT_EQ(l[7], "<script type=\"text/javascript\" src=\"scormzuk.js\"></script>");
  EXPECT_EQ(l[8], "</head> ");
  EXPECT_EQ(l[9], "<body >");
  EXPECT_EQ(l[10], "<div align=\"center\"> ");
  EXPECT_EQ(l[11],
            "<object type=\"application/x-shockwave-flash\" id=\"objzuk\" data=\"zuk.swf?libro=x.zuk\" "
            "width=\"640\" height=\"480\" align=\"top\" >");
  EXPECT_EQ(l[18], "</object>");
  EXPECT_EQ(l[19], "</div>");
  EXPECT_EQ(l[20], "</body>");
  EXPECT_EQ(l[21], "</html>");
}

// Placeholders are matched case-sensitively, so [[TITULO]] stays as it is. Every [[libro]] is
// replaced, colours gain a leading "#", and CRLF breaks give lines without "\r".
TEST(PublicarPaxina, TemplatePlaceholdersInOrder) {
  Propiedades p;
  p.txtsub = "[[autor]] e máis";  // a value holding a later placeholder is replaced too
  p.txtautor = "Ana";
  p.txtiden = "ID7";
  p.corfondo = "ffee00";
  p.cortexto = "000000";
  const std::string modelo =
      "<title>[[titulo]]</title>\r\n<h2>[[subtitulo]]</h2>\r\n"
      "<embed src=\"zuk.swf?libro=[[libro]]\" [[libro]]>\r\n<i>[[iden]] [[TITULO]]</i>\r\n"
      "<body bgcolor=\"[[corfondo]]\" text=\"[[cortexto]]\">";
  const std::vector<std::string> esperado = {
      "<title>Sol</title>",
      "<h2>Ana e máis</h2>",
      "<embed src=\"zuk.swf?libro=l.zuk\" l.zuk>",
      "<i>ID7 [[TITULO]]</i>",
      "<body bgcolor=\"#ffee00\" text=\"#000000\">",
  };
  EXPECT_EQ(paxinaplantilla(modelo, p, "l.zuk", "Sol"), esperado);
}

// sairnlibro adds ".zuk" only to a name without an extension, and fills txtlibro only while it is
// empty. sairtxthtml likewise adds ".html" only when no extension is present, whereas sairtxtempa
// always ends the name in ".zip", replacing ".tar". senextension looks only at the last path part,
// so the dot in "dir.v" is kept.
TEST(PublicarCampos, NameRules) {
  Propiedades p;
  std::string n = "Mi Libro";
  sairnlibro(n, p);
  EXPECT_EQ(n, "Mi Libro.zuk");
  EXPECT_EQ(p.txtlibro, "Mi Libro");
  n = "outro.xml";
  sairnlibro(n, p);
  EXPECT_EQ(n, "outro.xml");
  EXPECT_EQ(p.txtlibro, "Mi Libro");  // an existing book name stays

  EXPECT_EQ(htmldelibro("libro.zuk"), "libro.html");
  EXPECT_EQ(htmldelibro(""), "");
  EXPECT_EQ(zipdelibro("libro.zuk"), "libro.zip");
  std::string h = "paxina";
  sairtxthtml(h);
  EXPECT_EQ(h, "paxina.html");
  h = "paxina.htm";
  sairtxthtml(h);
  EXPECT_EQ(h, "paxina.htm");
  std::string z = "paquete.tar";
  sairtxtempa(z);
  EXPECT_EQ(z, "paquete.zip");
  z = "paquete";
  sairtxtempa(z);
  EXPECT_EQ(z, "paquete.zip");
  EXPECT_EQ(senextension("dir.v/arquivo"), "dir.v/arquivo");
}

// mostrarpublicar builds the book file name from the title plus ".zuk" and copies the store and
// folder. prepararpublicar cleans the names ("ó" becomes "_o", "Ñ" becomes "NN", a space becomes
// "_"), fills an empty destination with the current folder, and returns false for options left at
// their defaults.
TEST(PublicarCampos, ShowingTheTabAndPublishButton) {
  Propiedades p;
  p.txtlibro = "Ciencias";
  OpcionsPublicar o;
  mostrarpublicar(o, p, "medios", "/home/ana/libros/");
  EXPECT_EQ(o.nlibro, "Ciencias.zuk");
  EXPECT_EQ(o.nalmacen, "medios");
  EXPECT_EQ(o.donde, "/home/ana/libros/");

  OpcionsPublicar b;
  b.nlibro = "Canción Nova";
  b.txthtml = "Páxina Web";
  b.empa = true;
  b.txtempa = "Paquete Ñ";
  ASSERT_TRUE(prepararpublicar(b, p));
  EXPECT_EQ(b.nlibro, "Canci_on_Nova.zuk");
  EXPECT_EQ(b.txthtml, "P_axina_Web.html");
  EXPECT_EQ(b.txtempa, "Paquete_NN.zip");
  EXPECT_EQ(b.donde, fs::current_path().string());

  OpcionsPublicar sen;
  EXPECT_FALSE(prepararpublicar(sen, p));
}

struct CasoRecursos {
  const char *tipo;
  std::vector<std::pair<int, std::string>> campos;  // extra field values
  std::vector<int> esperado;                        // fields collected beyond 14 and 36
};

// camposrecurso gives only the type's own fields, and campospublicar puts 14 and 36 before them,
// even for the unknown type "x"; a page with no type gets nothing. Type 4 depends on the mode in
// field 26, and type 16 counts field 1 only when it holds a local path rather than a web address.
TEST(PublicarCampos, ResourceFieldsByType) {
  const std::vector<CasoRecursos> casos = {
      {"2", {}, {}},
      {"3", {}, {5, 6}},
      {"4", {{26, "2"}}, {18, 19, 20, 21, 22, 23, 24, 25}},  // picture clues
      {"4", {{26, "1"}}, {}},                                // text clues
      {"14", {}, {1, 2, 3, 4, 5, 6, 10, 11, 12}},
      {"16", {{1, "/r/actividade.html"}}, {1}},
      {"16", {{1, "http://exemplo.org/a.html"}}, {}},
      {"21", {}, {1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18}},
      {"44", {}, {1, 2, 3, 18, 19, 20}},
      {"48", {}, {7, 8, 9, 10, 11, 19, 20, 21, 22, 23}},
      {"51", {}, {4, 5}},
      {"x", {}, {}},
  };
  for (const auto &c : casos) {
    Paxina p;
    p.campos[0] = c.tipo;
    for (const auto &[k, v] : c.campos) p.campos[static_cast<size_t>(k)] = v;
    EXPECT_EQ(camposrecurso(p), c.esperado) << "type " << c.tipo;
    std::vector<int> todos{14, 36};
    todos.insert(todos.end(), c.esperado.begin(), c.esperado.end());
    EXPECT_EQ(campospublicar(p), todos) << "type " << c.tipo;
  }
  EXPECT_TRUE(campospublicar(Paxina{}).empty());
}

// The help file is listed only while axuda names something. Counting each path checks that it
// appears exactly once.
TEST(PublicarCampos, BookLevelResources) {
  Propiedades p;
  p.logo = "/r/logo.png";
  p.axudaruta = "/r/axuda.htm";  // only while the help box names something
  p.soncontinuo = "/r/musica.mp3";
  p.adxuntos = {"/r/a.pdf", "/r/b.pdf"};
  auto r = recursoslibro(p);
  EXPECT_EQ(std::count(r.begin(), r.end(), "/r/axuda.htm"), 0);
  EXPECT_EQ(std::count(r.begin(), r.end(), "/r/logo.png"), 1);
  EXPECT_EQ(std::count(r.begin(), r.end(), "/r/b.pdf"), 1);
  p.axuda = "axuda.htm";
  r = recursoslibro(p);
  EXPECT_EQ(std::count(r.begin(), r.end(), "/r/axuda.htm"), 1);
}

// "Mi Libro" becomes "mi_libro" for both the book and its page. Each resource is copied once into
// recursos under its cleaned name, so "Canción 1.mp3" becomes "Canci_on_1.mp3". listarecursos
// holds the sorted source paths without repeats, and progress must never go down and must end at
// 100.
TEST_F(Publicar, PublishesFolderWithCleanedNames) {
  Libro l = libro();
  OpcionsPublicar o = opcions();
  Zip zip;
  std::vector<int> avances;
  ChamadasPublicar c = si();
  c.progreso = [&](int v) { avances.push_back(v); };
  const ResultadoPublicar r = publicar(l, o, zip, c);
  EXPECT_EQ(r.estado, kTextoFinalizado);
  EXPECT_TRUE(r.htmlpublicado);
  EXPECT_EQ(o.nlibro, "mi_libro.zuk");
  EXPECT_EQ(o.txthtml, "mi_libro.html");
  EXPECT_EQ(arquivos(destino),
            (std::set<std::string>{"mi_libro.zuk", "mi_libro.html", "zuk.swf", "recursos/a.jpg",
                                   "recursos/b.png", "recursos/Canci_on_1.mp3", "recursos/fondo.gif"}));
  EXPECT_EQ(ler(destino + "/recursos/Canci_on_1.mp3"), "MP3 bytes");
  // a.jpg is used on two pages and collected once.
  EXPECT_EQ(r.listarecursos, (std::vector<std::string>{orixe + "Canción 1.mp3", orixe + "a.jpg",
                                                       orixe + "b.png", orixe + "fondo.gif"}));
  EXPECT_TRUE(zip.entradas().empty());  // no archive asked for
  ASSERT_FALSE(avances.empty());
  EXPECT_TRUE(std::is_sorted(avances.begin(), avances.end()));
  EXPECT_EQ(avances.back(), 100);

  // The page: the built-in text, with the title of the book.
  const auto paxina = linhasde(ler(destino + "/mi_libro.html"));
  // The written page must equal the built-in lines with the book title; the final newline, which
  // linhasde drops, is checked next.
  EXPECT_EQ(paxina, paxinaintegrada(l.prop, o, "Os planetas"));
  EXPECT_EQ(paxina[4], "<title>Os planetas</title>");
  EXPECT_EQ(paxina[12], "<param name=\"FlashVars\" value=\"libro=mi_libro.zuk\"/>");
  EXPECT_EQ(ler(destino + "/mi_libro.html").back(), '\n');

  // The published book names the subfolder and the cleaned names; the book's own folder
  // settings are back as they were.
  const std::string publicado = ler(destino + "/mi_libro.zuk");
  EXPECT_NE(publicado.find("<recursos>recursos</recursos>"), std::string::npos);
  EXPECT_NE(publicado.find("<son>Canci_on_1.mp3</son>"), std::string::npos);
  EXPECT_NE(publicado.find("<imaxe>a.jpg</imaxe>"), std::string::npos);
  EXPECT_EQ(publicado.find(orixe), std::string::npos);
  EXPECT_TRUE(l.nalmacen.empty());
  EXPECT_TRUE(l.dirrecursos.empty());
  Libro copia = l;
  copia.nalmacen = "recursos";
  EXPECT_EQ(publicado, xerarlibro(copia, Forma::Publicada));

  // The player movie is the embedded one.
  const std::string swf = ler(destino + "/zuk.swf");
  ASSERT_GE(swf.size(), 8u);
  EXPECT_EQ(swf.substr(0, 3), "FWS");
}

// A resource already inside the destination's recursos folder is left untouched, as its unchanged
// write time shows. "Ñu.png" cleans to "NNu.png", so it is copied under that name.
TEST_F(Publicar, ResourceAlreadyInResourceFolderStays) {
  fs::create_directories(destino + "/recursos");
  escribir(destino + "/recursos/xa.png", "already here");
  escribir(destino + "/recursos/Ñu.png", "accented");
  Libro l = libro();
  l.paxina(3).campos[14] = destino + "/recursos/xa.png";
  l.paxina(1).campos[14] = destino + "/recursos/Ñu.png";
  OpcionsPublicar o = opcions();
  Zip zip;
  const auto antes = fs::last_write_time(destino + "/recursos/xa.png");
  ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
  EXPECT_EQ(fs::last_write_time(destino + "/recursos/xa.png"), antes);
  EXPECT_EQ(ler(destino + "/recursos/xa.png"), "already here");
  // A name that cleaning changes gets a copy under the name the published book uses.
  EXPECT_EQ(ler(destino + "/recursos/NNu.png"), "accented");
  EXPECT_TRUE(fs::exists(destino + "/recursos/Ñu.png"));
}

// With sihtml false neither the page nor zuk.swf is written and the result has no title; the book
// and resources are still written.
TEST_F(Publicar, WithoutHtmlNoPageNoPlayer) {
  Libro l = libro();
  OpcionsPublicar o = opcions();
  o.sihtml = false;
  Zip zip;
  const ResultadoPublicar r = publicar(l, o, zip, si());
  EXPECT_EQ(r.estado, kTextoFinalizado);
  EXPECT_FALSE(r.htmlpublicado);
  EXPECT_TRUE(r.titulo.empty());
  EXPECT_EQ(arquivos(destino), (std::set<std::string>{"mi_libro.zuk", "recursos/a.jpg", "recursos/b.png",
                                                      "recursos/Canci_on_1.mp3", "recursos/fondo.gif"}));
}

// The template named by txplant is read and its placeholders filled, and an empty nalmacen puts
// resources beside the book. An unreadable template still ends as finished, leaving an empty page
// file.
TEST_F(Publicar, TemplatePageAndUnreadableTemplate) {
  escribir(base / "modelo.htm", "<h1>[[titulo]]</h1>\n<p>[[libro]]</p>\n");
  Libro l = libro();
  OpcionsPublicar o = opcions("libro");
  o.txplant = (base / "modelo.htm").string();
  o.nalmacen = "";
  Zip zip;
  ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
  EXPECT_EQ(ler(destino + "/libro.html"), "<h1>Os planetas</h1>\n<p>libro.zuk</p>\n");
  EXPECT_TRUE(fs::exists(destino + "/a.jpg"));  // no subfolder: resources beside the book

  o.txplant = (base / "non-existe.htm").string();
  const ResultadoPublicar r = publicar(l, o, zip, si());
  EXPECT_EQ(r.estado, kTextoFinalizado);
  EXPECT_EQ(ler(destino + "/libro.html"), "");
}

// A refused question ends the run with estado 0 before anything is created; kTextoCrearDestino is
// asked once.
TEST_F(Publicar, MissingFolders) {
  Libro l = libro();
  int preguntas = 0;
  std::vector<int> avisos;
  ChamadasPublicar non;
  non.preguntar = [&](int t) {
    EXPECT_EQ(t, kTextoCrearDestino);
    ++preguntas;
    return false;
  };
  OpcionsPublicar o = opcions();
  o.donde = destino + "/novo";
  Zip zip;
  EXPECT_EQ(publicar(l, o, zip, non).estado, 0);
  EXPECT_EQ(preguntas, 1);
  EXPECT_FALSE(fs::exists(destino + "/novo"));

  // A destination that cannot be made (a file stands where a folder above it should be).
  escribir(destino + "/ficheiro", "a file");
  ChamadasPublicar si2 = si();
  si2.avisar = [&](int t) { avisos.push_back(t); };
  o = opcions();
  o.donde = destino + "/ficheiro/a/b";
  o.empa = true;
  o.txtempa = "x.zip";
  // The failure is reported once through avisar with kTextoSenDestino, and no archive or resource
  // is written.
  EXPECT_EQ(publicar(l, o, zip, si2).estado, 0);
  EXPECT_EQ(avisos, std::vector<int>{kTextoSenDestino});
  EXPECT_EQ(arquivos(destino), std::set<std::string>{"ficheiro"});
  fs::remove(destino + "/ficheiro");

  // One question for the destination creates the folders above it that are missing too.
  preguntas = 0;
  ChamadasPublicar conta = si();
  conta.preguntar = [&](int t) {
    preguntas += t == kTextoCrearDestino;
    return true;
  };
  o = opcions();
  o.donde = destino + "/a/b/c";
  // A single yes for the destination creates every missing level of a/b/c.
  EXPECT_EQ(publicar(l, o, zip, conta).estado, kTextoFinalizado);
  EXPECT_EQ(preguntas, 1);
  EXPECT_TRUE(fs::exists(destino + "/a/b/c/recursos/a.jpg"));
  fs::remove_all(destino + "/a");

  // Both folders created on yes.
  std::vector<int> preguntadas;
  ChamadasPublicar rexistro;
  rexistro.preguntar = [&](int t) {
    preguntadas.push_back(t);
    return true;
  };
  o = opcions();
  o.donde = destino + "/novo";
  // For a new destination the questions come in order: the destination first, then the resources
  // subfolder.
  EXPECT_EQ(publicar(l, o, zip, rexistro).estado, kTextoFinalizado);
  EXPECT_EQ(preguntadas, (std::vector<int>{kTextoCrearDestino, kTextoCrearRecursos}));
  EXPECT_TRUE(fs::exists(destino + "/novo/recursos/a.jpg"));
}

// A folder named like the book file makes the write fail, giving estado kTextoErroLibro and
// entries in erros. Resources enter the archive before the book does.
TEST_F(Publicar, BookFileThatCannotBeWrittenIsReported) {
  fs::create_directories(destino + "/mi_libro.zuk");  // a folder in the way
  Libro l = libro();
  OpcionsPublicar o = opcions();
  o.empa = true;
  o.txtempa = "mi_libro.zip";
  Zip zip;
  const ResultadoPublicar r = publicar(l, o, zip, si());
  EXPECT_EQ(r.estado, kTextoErroLibro);
  EXPECT_FALSE(r.erros.empty());
  // The step stops: page, book and player are not in the archive; the resources are.
  std::vector<std::string> nomes;
  for (const auto &e : zip.entradas()) nomes.push_back(e.nome);
  EXPECT_EQ(nomes, (std::vector<std::string>{"recursos/Canci_on_1.mp3", "recursos/a.jpg", "recursos/b.png",
                                             "recursos/fondo.gif"}));
}

// Resources always come first, in collected order. Then come lom.xml when edlomes names a file,
// imsmanifest.xml and scormzuk.js for SCORM, and last the page, the book and the player. The
// archive is created in the destination under txtempa.
TEST_F(Publicar, ArchiveEntriesInOrder) {
  escribir(base / "lom.xml", "<lom/>");
  struct Caso {
    bool scorm, html, lom;
    std::vector<std::string> esperado;
  };
  const std::vector<std::string> recursos = {"recursos/Canci_on_1.mp3", "recursos/a.jpg", "recursos/b.png",
                                             "recursos/fondo.gif"};
  auto con = [&](std::vector<std::string> resto) {
    std::vector<std::string> v = recursos;
    v.insert(v.end(), resto.begin(), resto.end());
    return v;
  };
  const std::vector<Caso> casos = {
      {false, true, false, con({"libro.html", "libro.zuk", "zuk.swf"})},
      {true, true, true,
       con({"lom.xml", "imsmanifest.xml", "scormzuk.js", "libro.html", "libro.zuk", "zuk.swf"})},
      {true, true, false, con({"imsmanifest.xml", "scormzuk.js", "libro.html", "libro.zuk", "zuk.swf"})},
  };
  for (const auto &c : casos) {
    fs::remove_all(destino);
    fs::create_directories(destino);
    Libro l = libro();
    OpcionsPublicar o = opcions("libro");
    o.empa = true;
    o.txtempa = "libro.zip";
    o.chscorm = c.scorm;
    o.sihtml = c.html;
    if (c.lom) o.edlomes = (base / "lom.xml").string();
    Zip zip;
    ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
    std::vector<std::string> nomes;
    for (const auto &e : zip.entradas()) nomes.push_back(e.nome);
    EXPECT_EQ(nomes, c.esperado);
    EXPECT_TRUE(fs::exists(destino + "/libro.zip"));
    EXPECT_EQ(zip.nome(), destino + "/libro.zip");
  }

  // SCORM asked for with no page name: an ordinary archive of resources and book.
  fs::remove_all(destino);
  fs::create_directories(destino);
  Libro l = libro();
  OpcionsPublicar o = opcions("libro");
  // An empty page name turns sihtml off, so the SCORM files and the page are skipped and only the
  // book follows the resources.
  o.txthtml = "";
  o.empa = true;
  o.txtempa = "libro.zip";
  o.chscorm = true;
  Zip zip;
  ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
  EXPECT_FALSE(o.sihtml);
  std::vector<std::string> nomes;
  for (const auto &e : zip.entradas()) nomes.push_back(e.nome);
  EXPECT_EQ(nomes, con({"libro.zuk"}));
}

// Two different files that both clean to "a.jpg" are kept apart: the later one gets "_2" before
// its extension, and each entry keeps its own source path.
TEST_F(Publicar, EqualCleanedNamesFromTwoFoldersGiveTwoEntries) {
  fs::create_directories(base / "outra");
  escribir(base / "outra" / "a.jpg", "another a");
  Libro l = libro();
  l.paxina(3).campos[14] = (base / "outra" / "a.jpg").string();
  OpcionsPublicar o = opcions("libro");
  o.empa = true;
  o.txtempa = "libro.zip";
  Zip zip;
  ASSERT_EQ(publicar(l, o, zip, si()).estado, kTextoFinalizado);
  std::vector<std::string> rutas;
  // They stay apart: the later one gets a numbered name, and its page names it so.
  for (const auto &e : zip.entradas())
    if (e.nome == "recursos/a.jpg" || e.nome == "recursos/a_2.jpg") rutas.push_back(e.nome + "=" + e.ruta);
  EXPECT_EQ(rutas, (std::vector<std::string>{"recursos/a.jpg=" + (base / "orixe" / "a.jpg").string(),
                                             "recursos/a_2.jpg=" + (base / "outra" / "a.jpg").string()}));
  EXPECT_EQ(ler(fs::path(destino) / "recursos" / "a_2.jpg"), "another a");
  EXPECT_NE(ler(fs::path(destino) / "libro.zuk").find("<imaxe>a_2.jpg</imaxe>"), std::string::npos);
}
