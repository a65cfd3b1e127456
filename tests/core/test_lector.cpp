/*
 * Checks how book files are loaded into a Libro. cargar reads from a path, and cargartexto parses
 * given text as if it came from the given path, which fixes the book's folder. Both return a
 * ResultadoLectura: `ok` says whether reading succeeded, `libro` whether a book was found, and
 * `mensaxe` and motivo() give the explanation. The tests cover how property and page texts are
 * decoded, how resource paths get the resource folder as prefix, file encodings, the player
 * language, page limits and the table from page elements to fields. They also cover failed loads,
 * which leave the Libro empty and valid. Fixtures come from the TORMID_FIXTURES folder, and
 * temporary files come from Temporal.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/escritor.h"
#include "core/lector.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

// TORMID_FIXTURES is a compile-time macro, and the trailing '/' lets file names be appended
// directly.
const std::string kLector = std::string(TORMID_FIXTURES) + "/lector/";

/// A temporary folder removed at the end of the test.
struct Temporal {
  std::string ruta;
  // mkdtemp fills in the X's of `modelo` and creates the folder. `ruta` always ends with '/',
  // which later tests rely on when joining.
  Temporal() {
    char modelo[] = "/tmp/tormid-lector-XXXXXX";
    ruta = std::string(mkdtemp(modelo)) + "/";
  }
  ~Temporal() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(ruta, ec);
  }
  std::string escribir(const std::string &nome, const std::string &texto) const {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned. Binary mode keeps bytes such as NUL and CR unchanged.
    std::ofstream(ruta + nome, std::ios::binary) << texto;
    return ruta + nome;
  }
};

// Builds a book of `n` type 2 pages whose headers read "P1", "P2" and so on. The text ends with
// "</zuk>\n", seven characters that a later test counts on.
std::string paxinas(int n) {
  std::string t = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<zuk version=\"4.1\">\n<config/>\n<libro>\n";
  for (int i = 1; i <= n; ++i)
    t += "<paxina id=\"" + std::to_string(i) + "\" ><tipo>2</tipo><cabeceira>P" + std::to_string(i) +
         "</cabeceira></paxina>\n";
  return t + "</libro>\n</zuk>\n";
}

}  // namespace

TEST(Lector, AResourceSubfolderAboveTheBookIsNotKeptForPublishing) {
  std::ifstream f(kLector + "publicado.zuk", std::ios::binary);
  const std::string orixinal((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_NE(orixinal.find("<recursos>recursos</recursos>"), std::string::npos);
  for (const char *nome : {"..", "."}) {
    std::string texto = orixinal;
    // 29 is the length of "<recursos>recursos</recursos>" (10 + 8 + 11). Only the folder name is
    // swapped for ".." or ".".
    texto.replace(texto.find("<recursos>recursos</recursos>"), 29,
                  std::string("<recursos>") + nome + "</recursos>");
    Libro l;
    // nalmacen is set beforehand to prove that the load clears it rather than leaving it alone.
    l.nalmacen = "anterior";
    ASSERT_TRUE(cargartexto(l, texto, kLector + "publicado.zuk").ok) << nome;
    EXPECT_EQ(l.nalmacen, "") << nome;  // publishing puts the resources in the destination
    EXPECT_EQ(l.prop.txtdirrec, kLector + nome + "/") << nome;  // reading still looks where the book says
  }
}

TEST(Lector, PublishedFormBook) {
  Libro l;
  const ResultadoLectura r = cargar(l, kLector + "publicado.zuk");
  ASSERT_TRUE(r.ok) << r.mensaxe;
  ASSERT_TRUE(r.libro);
  EXPECT_EQ(r.motivo(), "");
  EXPECT_EQ(r.dirlibro, kLector);
  // The resource prefix is the book's folder plus the `recursos` subfolder, and relative resource
  // paths in the published book get it.
  const std::string P = kLector + "recursos/";  // the "/" comes after the subfolder name
  const Propiedades &p = l.prop;
  EXPECT_EQ(p.txtlibro, "publicado");
  EXPECT_EQ(p.txtag, "ciencias");
  EXPECT_EQ(l.nalmacen, "recursos");
  EXPECT_EQ(p.txtdirrec, P);
  EXPECT_EQ(l.dirrecursos, P);
  EXPECT_EQ(p.txtlicencia, "CC BY-SA");
  EXPECT_EQ(p.adxuntos, (std::vector<std::string>{P + "a.pdf", P + "b c.pdf"}));
  EXPECT_EQ(p.tipolibro, "2");
  EXPECT_EQ(p.corfondo, "FFEECC");
  EXPECT_EQ(p.corbanda, "112233");
  EXPECT_TRUE(p.chbanda);
  EXPECT_EQ(p.cornavega, "445566");
  EXPECT_TRUE(p.chbarra);
  EXPECT_EQ(p.cormensaxes, "778899");
  EXPECT_EQ(p.cortexto, "0000ff");
  EXPECT_EQ(p.txttitulo, "Os planetas & as estrelas");  // property texts decoded once
  EXPECT_EQ(p.txtsub, "Ciencias");
  EXPECT_EQ(p.txtautor, "Ana");
  EXPECT_EQ(p.txtiden, "P-1");
  EXPECT_EQ(p.saltologo, "http://example.org/?a=1&b=2");
  EXPECT_EQ(p.logo, P + "logo.png");
  EXPECT_EQ(p.imaxefondo, P + "fondo.jpg");
  EXPECT_EQ(p.trpf, "80");
  EXPECT_EQ(p.fondox, "100");
  EXPECT_EQ(p.fondoy, "60");
  EXPECT_EQ(p.imbarra, P + "barra.png");
  EXPECT_EQ(p.skin1, P + "pel1.swf");
  EXPECT_EQ(p.skin2, P + "pel2.png");
  EXPECT_FALSE(p.chskin2);
  EXPECT_EQ(p.axuda, "axuda.pdf");
  EXPECT_EQ(p.axudaruta, "axuda.pdf");
  EXPECT_TRUE(p.pel);
  EXPECT_TRUE(p.binfor);
  EXPECT_FALSE(p.bson);
  EXPECT_TRUE(p.bmaxi);
  EXPECT_TRUE(p.desordenpax);  // any text but "0" checks it, even "no"
  EXPECT_EQ(p.soncontinuo, P + "musica.mp3");
  EXPECT_EQ(p.sonvol, "80");
  EXPECT_TRUE(p.chkrepiteson);
  EXPECT_EQ(p.txtben, "Moi ben");
  EXPECT_EQ(p.benson, P + "ben.mp3");
  EXPECT_TRUE(p.chkben);
  EXPECT_EQ(p.txtmal, "Mal");
  EXPECT_EQ(p.malson, "");
  EXPECT_FALSE(p.chkmal);  // written without modo="1": it was unchecked
  EXPECT_EQ(p.txcaracter, "abc");
  EXPECT_FALSE(p.chhorizontal);
  EXPECT_TRUE(p.chdereita);
  EXPECT_EQ(p.txmenu[0], "Inicio");
  EXPECT_EQ(p.txliga[0], "http://a.org");
  EXPECT_EQ(p.txmenu[1], "Terceira");
  EXPECT_EQ(p.txliga[1], "3");
  EXPECT_EQ(p.txmenu[2], "");
  EXPECT_EQ(p.txtenlacefinal, "http://fin.org");

  // Loading selects page 1 as the current page when there is at least one page.
  ASSERT_EQ(l.numpaxinas, 4);
  EXPECT_EQ(l.paxinaactual, 1);
  EXPECT_TRUE(l.valido());
  const auto &c1 = l.paxina(1).campos;
  EXPECT_EQ(c1[0], "2");
  EXPECT_EQ(c1[31], "1");
  EXPECT_EQ(c1[32], "1");
  // The header was double-escaped in the file; one decoding leaves "&lt;b&gt;".
  EXPECT_EQ(c1[35], "Tom & Jerry's &lt;b&gt;");  // "&amp;" decoded once
  EXPECT_EQ(c1[34], "Pé");
  EXPECT_EQ(c1[38], "Máis");
  EXPECT_EQ(c1[39], "http://mais.org");
  EXPECT_EQ(c1[40], "Ben");
  EXPECT_EQ(c1[41], "Mal");
  EXPECT_EQ(c1[14], P + "Festa.jpg");
  EXPECT_EQ(c1[15], "1");
  EXPECT_EQ(c1[27], "100");
  EXPECT_EQ(c1[28], "10");
  EXPECT_EQ(c1[29], "20");
  EXPECT_EQ(c1[33], "Festa");
  EXPECT_EQ(c1[36], "http://son.org/a.mp3");  // a web address gets no prefix
  EXPECT_EQ(c1[37], "1");
  EXPECT_EQ(c1[8], "5");
  EXPECT_EQ(c1[1], "");                                         // the text of a CDATA element is empty
  EXPECT_EQ(l.paxina(1).camposw[1], "<p>Ola &amp; adeus</p>");  // wide texts are not decoded

  const auto &c2 = l.paxina(2).campos;
  // Page 2 is type 1. Its answers and colour fields come straight from the element table, with
  // field 30 set because cfondo was present.
  EXPECT_EQ(c2[0], "1");
  EXPECT_EQ(c2[2], "Si");
  EXPECT_EQ(c2[3], "Non");
  EXPECT_EQ(c2[6], "a");
  EXPECT_EQ(c2[7], "b");
  EXPECT_EQ(c2[19], "1");
  EXPECT_EQ(c2[20], "0");
  EXPECT_EQ(c2[18], "ff0000");
  EXPECT_EQ(c2[30], "1");

  const Paxina &p3 = l.paxina(3);
  EXPECT_EQ(p3.campos[0], "9");
  EXPECT_EQ(p3.campos[22], P + "http://i.org/i.png");  // attributes get the prefix even so
  EXPECT_EQ(p3.campos[7], "2");
  EXPECT_EQ(p3.camposw[1], "Menú 1");
  // The first menu's button went to field 7 and the second menu's to field 8, overwriting what
  // field 8 held before.
  EXPECT_EQ(p3.campos[8], "5");  // the second menu's button replaced the shape
  EXPECT_EQ(p3.camposw[2], "Menú 2");

  const auto &c4 = l.paxina(4).campos;
  // Page 4 is type 11. Its words land in fields 1 to 4, and the sound path gets the resource
  // prefix while plain labels stay as written.
  EXPECT_EQ(c4[0], "11");
  EXPECT_EQ(c4[1], "PALABRA");
  EXPECT_EQ(c4[18], P + "pista.mp3");
  EXPECT_EQ(c4[2], "OUTRA");
  EXPECT_EQ(c4[19], "Pista");
  EXPECT_EQ(c4[3], "uno");
  EXPECT_EQ(c4[20], "B1");
  EXPECT_EQ(c4[4], "dous");
  EXPECT_EQ(c4[21], "B2");
}

TEST(Lector, LocalFormBookKeepsFullPaths) {
  Libro l;
  // A licence set before loading shows that an empty licence element leaves the old value in
  // place.
  l.prop.txtlicencia = "kept from before";
  const ResultadoLectura r = cargar(l, kLector + "local.zuke");
  ASSERT_TRUE(r.ok && r.libro) << r.motivo();
  const Propiedades &p = l.prop;
  // With the named folder missing, the book's own folder becomes the resource folder. The stored
  // full paths are kept without any prefix.
  EXPECT_EQ(p.txtdirrec, kLector);  // the named folder does not exist: the book's own
  EXPECT_EQ(l.dirrecursos, kLector);
  EXPECT_EQ(p.adxuntos, (std::vector<std::string>{"/home/autor/doc/a.pdf", "/home/autor/doc/b c.pdf"}));
  EXPECT_EQ(p.logo, "/home/autor/libro/recursos/logo.png");
  EXPECT_EQ(p.benson, "/home/autor/libro/recursos/ben.mp3");
  EXPECT_TRUE(p.chskin2);
  EXPECT_EQ(p.skin1, "");
  EXPECT_EQ(p.axuda, "https://axuda.example.org/libro");
  EXPECT_EQ(p.axudaruta, "https://axuda.example.org/libro");
  EXPECT_EQ(p.txtlicencia, "kept from before");  // an empty element changes nothing
  EXPECT_TRUE(p.bson);
  EXPECT_TRUE(p.desordenpax);
  ASSERT_EQ(l.numpaxinas, 2);
  EXPECT_EQ(l.paxina(1).campos[14], "/home/autor/libro/recursos/Festa de Nadal.jpg");
  EXPECT_EQ(l.paxina(1).campos[36], "/home/autor/libro/recursos/canción.mp3");
  EXPECT_EQ(l.paxina(2).campos[33], "raios");
}

TEST(Lector, ResourceFolderRules) {
  Temporal t;
  fs::create_directory(t.ruta + "res");
  const std::string ruta = t.ruta + "libro.zuk";
  // Each case gives the `recursos` config line, the expected resource folder and the expected
  // value of field 14, the image. "$" marks a folder given in full.
  struct {
    std::string recursos;  // the `recursos` line, or none
    std::string txtdirrec, imaxe;
  } casos[] = {
      // An existing folder given without its "/" keeps the stored full paths as they are.
      {"<recursos>$" + t.ruta + "res</recursos>", t.ruta + "res/", "/x/a.jpg"},
      {"<recursos>$" + t.ruta + "res/</recursos>", t.ruta + "res/", "/x/a.jpg"},
      {"<recursos>$</recursos>", t.ruta, "/x/a.jpg"},
      {"<recursos>imaxes</recursos>", t.ruta + "imaxes/", t.ruta + "imaxes//x/a.jpg"},
      {"", t.ruta, t.ruta + "/x/a.jpg"},
  };
  for (const auto &c : casos) {
    Libro l;
    const std::string texto =
        "<zuk><config>" + c.recursos +
        "</config><libro><paxina><tipo>2</tipo><imaxe>/x/a.jpg</imaxe></paxina></libro></zuk>";
    ASSERT_TRUE(cargartexto(l, texto, ruta).libro);
    EXPECT_EQ(l.prop.txtdirrec, c.txtdirrec) << c.recursos;
    EXPECT_EQ(l.dirrecursos, c.txtdirrec) << c.recursos;
    EXPECT_EQ(l.paxina(1).campos[14], c.imaxe) << c.recursos;
  }
}

TEST(Lector, EncodingOfTheFile) {
  // One fixture is in Latin-1 and the other declares UTF-8 in upper case. Both must decode to the
  // same title and header.
  for (const char *f : {"latin1.zuk", "utf8maiusculas.zuk"}) {
    Libro l;
    const ResultadoLectura r = cargar(l, kLector + f);
    ASSERT_TRUE(r.ok && r.libro) << f << ": " << r.motivo();
    EXPECT_EQ(l.prop.txttitulo, "Canción") << f;
    EXPECT_EQ(l.paxina(1).campos[35], "Peña") << f;
  }
  // UTF-8 text declared as Latin-1 is converted byte by byte.
  Libro l;
  // The declaration wins over the actual bytes, so each byte of the two-byte UTF-8 sequence
  // becomes its own character.
  cargartexto(l,
              "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><zuk><config><titulo>é</titulo></config></zuk>",
              "/l/x.zuk");
  EXPECT_EQ(l.prop.txttitulo, "\xC3\x83\xC2\xA9");
  // A file without declaration counts as not UTF-8.
  cargartexto(l, "<zuk><config><titulo>\xE9</titulo></config></zuk>", "/l/x.zuk");
  EXPECT_EQ(l.prop.txttitulo, "é");
}

TEST(Lector, PupilsLanguageIsTheBooksIdioma) {
  const std::vector<std::pair<std::string, int>> casos = {
      {"<idioma>8</idioma>", 8},
      {"<idioma>11</idioma>", 11},
      {"<idioma>5</idioma>", 5},
      // What the player does not know it reads as Spanish.
      {"<idioma>12</idioma>", 0},
      {"<idioma>-1</idioma>", 0},
      {"<idioma>fr</idioma>", 0},
      {"", 0}};
  for (const auto &[config, idioma] : casos) {
    Libro l;
    // idiomaxogador starts at 3 so that every case, including the one with no idioma element, must
    // set it. Values the player does not accept all fall back to 0.
    l.prop.idiomaxogador = 3;
    ASSERT_TRUE(cargartexto(l, "<zuk><config>" + config + "</config><libro/></zuk>", "/l/x.zuk").libro);
    EXPECT_EQ(l.prop.idiomaxogador, idioma) << config;
  }
}

TEST(Lector, MoreThan99PagesAreCut) {
  Libro l;
  // 120 pages are offered but only the first 99 are kept, and slot 100 stays empty.
  ASSERT_TRUE(cargartexto(l, paxinas(120), "/l/cento.zuk").libro);
  EXPECT_EQ(l.numpaxinas, 99);
  EXPECT_EQ(l.paxinaactual, 1);
  EXPECT_EQ(l.paxina(99).campos[35], "P99");
  EXPECT_TRUE(l.paxina(100).baleira());
  EXPECT_TRUE(l.valido());
}

TEST(Lector, FilesThatDoNotOpen) {
  Temporal t;
  const std::string bom = t.escribir("bom.zuk", "\xEF\xBB\xBF" + paxinas(2));
  const std::string baleiro = t.escribir("baleiro.zuk", "");
  // The explicit length of 17 keeps the embedded NUL bytes, which the const char* constructor
  // would stop at.
  const std::string lixo = t.escribir("lixo.zuk", std::string("\x89PNG\r\n\x1a\n<\x01\x02\x00\x00IHDR", 17));
  const std::string comentario = kLector + "non_libro.xml";
  const std::string dobre = kLector + "mal_atributo.zuk";
  struct {
    std::string ruta;
    bool ok, libro;
    std::string motivo;  // "" when any message will do
    // The cases show that an empty file or a file with no book is `ok` but not a `libro`. A
    // malformed file, a missing path, a folder or a device fails outright.
    int paxinas;
  } casos[] = {
      {bom, true, true, "", 2},
      {baleiro, true, false, baleiro + ": not a book", 0},
      {comentario, true, false, comentario + ": not a book", 0},
      {dobre, false, false, dobre + ": Attribute x already used.", 0},
      {lixo, false, false, lixo + ": " + xmlmsg::swrongname, 0},
      {t.ruta + "non-existe.zuk", false, false, "", 0},
      {t.ruta, false, false, "", 0},  // a folder given as the file
      {"/dev/zero", false, false, "Cannot read file \"/dev/zero\". It is not a regular file.", 0},
  };
  for (const auto &c : casos) {
    Libro l;
    // Whatever was open before is gone afterwards, whether the file opens or not.
    ASSERT_TRUE(cargar(l, kLector + "publicado.zuk").libro);
    const ResultadoLectura r = cargar(l, c.ruta);
    EXPECT_EQ(r.ok, c.ok) << c.ruta;
    EXPECT_EQ(r.libro, c.libro) << c.ruta;
    if (!c.motivo.empty()) {
      EXPECT_EQ(r.motivo(), c.motivo) << c.ruta;
    }
    // Every message names the file it is about.
    if (!c.libro) {
      EXPECT_NE(r.motivo().find(c.ruta), std::string::npos) << r.motivo();
    }
    if (!c.ok) {
      EXPECT_FALSE(r.mensaxe.empty()) << c.ruta;
    }
    EXPECT_EQ(l.numpaxinas, c.paxinas) << c.ruta;
    EXPECT_EQ(l.prop.txttitulo, "") << c.ruta;
    if (!c.libro) {
      EXPECT_TRUE(l.paxina(1).baleira()) << c.ruta;
    }
    EXPECT_TRUE(l.valido()) << c.ruta;
  }
  // The error message names only the file, not its folders.
  EXPECT_EQ(mensaxeerroarquivo("/home/ana/Libros/festa.zuk"),
            "O arquivo :: festa.zuk :: non é correcto. Comprobe a sintaxi");
}

TEST(Lector, ElementTableOfThePages) {
  struct Caso {
    std::string xml;
    std::vector<std::pair<int, std::string>> campos;
    // "-" is a sentinel meaning wide text 1 is not checked. An empty string would instead require
    // the text to be empty.
    std::string ancho1 = "-";  // expected wide text 1, "-" when not checked
  };
  // P is the folder of "/libros/libro.zuk", the prefix that relative resource paths receive.
  const std::string P = "/libros/";
  const std::vector<Caso> casos = {
      {"<imaxe trans=\"\" posx=\"1\">a.png</imaxe>", {{14, P + "a.png"}, {27, "100"}, {28, "1"}, {29, "0"}}},
      {"<imaxe trans=\"50\" auto=\"1\" alt=\"x\">http://x/a.png</imaxe>",
       {{14, "http://x/a.png"}, {27, "50"}, {15, "1"}, {33, "x"}}},
      {"<son auto=\"1\">s.mp3</son>", {{36, P + "s.mp3"}, {37, "1"}}},
      {"<tipo>9</tipo><forma>f.png</forma>", {{8, P + "f.png"}}},
      {"<tipo>8</tipo><forma>f.png</forma>", {{8, "f.png"}}},
      {"<texto posx=\"1\" posy=\"2\" largo=\"3\" ancho=\"4\">raw &amp;amp; text</texto>",
       {{1, "raw &amp; text"}, {8, "1"}, {9, "2"}, {10, "3"}, {11, "4"}},
       "raw &amp;amp; text"},
      {"<texto son=\"v.mp3\"><![CDATA[a]]]]><![CDATA[>b]]></texto>", {{9, P + "v.mp3"}, {1, ""}}, "a]]>b"},
      {"<texto><![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>c]]></texto>", {{1, ""}}, "a]]>b]]>c"},
      {"<resp texto=\"a\" valor=\"1\">A</resp><resp>B</resp>", {{2, "A"}, {6, "a"}, {19, "1"}, {3, "B"}}},
      {"<nome caixa=\"1\">N</nome>", {{3, "N"}, {19, "1"}}},
      {"<sopa enun=\"e.mp3\">S</sopa>", {{1, "S"}, {18, P + "e.mp3"}}},
      {"<parellas texto=\"t\" imaxe=\"http://i\" son=\"s.mp3\">p.png</parellas>",
       {{1, P + "p.png"}, {19, "t"}, {7, P + "s.mp3"}}},
      {"<cfondo>00ff00</cfondo>", {{18, "00ff00"}, {30, "1"}}},
      {"<cfondo></cfondo>", {{18, ""}, {30, ""}}},
      {"<imfondo trans=\"40\" posx=\"3\" posy=\"4\">f.jpg</imfondo>",
       {{6, P + "f.jpg"}, {3, "40"}, {8, "3"}, {9, "4"}}},
      {"<imfondo/>", {{6, ""}, {3, "100"}}},
      {"<fondocaixa1 trans=\"\">c.jpg</fondocaixa1><fondocaixa2 trans=\"30\">d.jpg</fondocaixa2>",
       {{9, P + "c.jpg"}, {27, "100"}, {10, P + "d.jpg"}, {28, "30"}}},
      {"<pregunta res=\"r\">P</pregunta>", {{1, "P"}, {5, "r"}}},
      {"<cousa nome=\"n\" son=\"s.mp3\">c.png</cousa>", {{1, P + "c.png"}, {6, "n"}, {18, P + "s.mp3"}}},
      {"<unir texto=\"u\">U</unir>", {{1, "U"}, {6, "u"}}},
      {"<frase texto=\"t\" son=\"s.mp3\" imaxe=\"i.png\">F</frase>",
       {{1, "F"}, {4, "t"}, {7, P + "s.mp3"}, {19, P + "i.png"}}},
      {"<galeria grande=\"g.png\" texto=\"t\" son=\"s.mp3\">m.png</galeria>",
       {{1, P + "m.png"}, {7, P + "g.png"}, {19, "t"}, {13, P + "s.mp3"}}},
      {"<valor texto=\"t\">V</valor>", {{18, "V"}, {6, "t"}}},
      {"<mini caixa=\"2\">m.png</mini>", {{3, P + "m.png"}, {19, "2"}}},
      {"<peza imaxe=\"i.png\" texto=\"t\" son=\"s.mp3\">Texto</peza><peza>p.png</peza>",
       {{1, "Texto"}, {4, P + "i.png"}, {7, "t"}, {10, P + "s.mp3"}, {2, P + "p.png"}}},
      {"<externa dimx=\"640\" dimy=\"480\" alt=\"A\">e.swf</externa>",
       {{1, P + "e.swf"}, {18, "640"}, {6, "480"}, {33, "A"}}},
      {"<reloxo hora=\"10\">R</reloxo>", {{2, "R"}, {3, "10"}}},
      {"<reloxo x=\"1\" hora=\"10\">R</reloxo>", {{2, "R"}, {3, ""}}},
      {"<numero>1</numero><numero>2</numero>", {{2, "1"}, {3, "2"}}},
      {"<liga posx=\"1\" posy=\"2\" ir=\"u\">L</liga>", {{2, "L"}, {9, "1"}, {19, "2"}, {5, "u"}}},
      {"<etiqueta posx=\"1\" posy=\"2\" texto=\"t\" imaxe=\"i.png\">e.png</etiqueta>",
       {{1, P + "e.png"}, {7, "t"}, {19, P + "i.png"}}},
      {"<etiqueta>Palabra</etiqueta>", {{1, "Palabra"}}},
      {"<completa ant=\"a\" post=\"p\">C</completa>", {{1, "C"}, {7, "a"}, {19, "p"}}},
      {"<boton texto=\"t\">B</boton><resp>R</resp><boton>B2</boton>",
       {{3, "B"}, {20, "t"}, {2, "R"}, {4, "B2"}}},
      {"<menu imaxe=\"m.png\"><![CDATA[x]]></menu>", {{22, P + "m.png"}}, ""},
      {"<menu boton=\"3\"><![CDATA[x]]></menu>", {{7, "3"}}, "x"},
      {"<nonpasar atras=\"1\">0</nonpasar>", {{31, "0"}, {32, "1"}}},
      {"<mais ir=\"u\">M</mais><evalua crt=\"c\" icrt=\"i\">1</evalua>",
       {{38, "M"}, {39, "u"}, {40, "c"}, {41, "i"}}},
      {"<ctexto>a</ctexto><caixa1>b</caixa1><caixa2>c</caixa2><fondo>d</fondo><filas>e</filas>"
       "<columnas>f</columnas><reixa>g</reixa>",
       {{19, "a"}, {1, "b"}, {2, "c"}, {28, "d"}, {9, "e"}, {10, "f"}, {4, "g"}}},
      {"<enunciado>a</enunciado><colorea>b</colorea><cadro>c</cadro><chtml>d</chtml><ccara>e</ccara>"
       "<ctapa>f</ctapa><tempo>g</tempo><arrastra>h</arrastra>",
       {{9, "a"}, {10, "b"}, {11, "c"}, {21, "d"}, {7, "e"}, {29, "f"}, {28, "g"}, {18, "h"}}},
      {"<rdim>a</rdim><estado>b</estado><intentos>c</intentos><modo>d</modo><outro>x</outro>",
       {{4, "a"}, {2, "b"}, {3, "c"}, {26, "d"}}},
      {"<cabeceira><![CDATA[c]]></cabeceira><pe> <!-- x --> </pe>", {{35, ""}, {34, ""}}},
  };
  for (const Caso &c : casos) {
    Libro l;
    // Each fragment is wrapped as the single page of a book, so paxina(1) holds the result.
    const std::string texto = "<zuk><libro><paxina>" + c.xml + "</paxina></libro></zuk>";
    const ResultadoLectura r = cargartexto(l, texto, "/libros/libro.zuk");
    ASSERT_TRUE(r.libro) << c.xml << ": " << r.motivo();
    ASSERT_EQ(l.numpaxinas, 1);
    for (const auto &[k, v] : c.campos) {
      EXPECT_EQ(l.paxina(1).campos[static_cast<size_t>(k)], v) << c.xml << " field " << k;
    }
    if (c.ancho1 != "-") {
      EXPECT_EQ(l.paxina(1).camposw[1], c.ancho1) << c.xml;
    }
  }
}

TEST(Lector, RepeatedElementsBeyondTheFieldsAreIgnored) {
  std::string xml;
  // The `numero` series goes into field k+1 for the k-th element, so the 40th reaches field 41.
  // Elements 41 to 60 are dropped, and they do not wrap around into field 1.
  for (int i = 1; i <= 60; ++i) xml += "<numero>" + std::to_string(i) + "</numero>";
  xml += "</paxina><paxina>";
  // The eight menus follow the pattern of the first menu's button in field 7: the eighth button
  // lands in field 14. The sixth menu's text lands in wide text 6.
  for (int i = 1; i <= 8; ++i) xml += "<menu boton=\"b\">m" + std::to_string(i) + "</menu>";
  Libro l;
  ASSERT_TRUE(cargartexto(l, "<zuk><libro><paxina>" + xml + "</paxina></libro></zuk>", "/l/x.zuk").libro);
  EXPECT_EQ(l.paxina(1).campos[41], "40");
  EXPECT_EQ(l.paxina(1).campos[1], "");
  EXPECT_EQ(l.paxina(2).camposw[6], "m6");
  EXPECT_EQ(l.paxina(2).campos[14], "b");
  // The extra elements create no third page.
  EXPECT_TRUE(l.paxina(3).baleira());
}

TEST(Lector, AFileOpensAsItsTextWhateverItsSize) {
  // The file is read where it lies when its end falls inside a page, and copied otherwise;
  // sizes on and around a page's end, and a text that ends at a NUL, open alike.
  Temporal t;
  const std::string libro = paxinas(2);
  for (size_t tamano : {libro.size(), size_t{4095}, size_t{4096}, size_t{4097}, size_t{8192}}) {
    SCOPED_TRACE(tamano);
    std::string texto = libro;
    // Inserting before size() − 7 places the blanks ahead of "</zuk>\n". For example, padding to
    // 4096 adds 4096 − libro.size() spaces.
    texto.insert(texto.size() - 7, tamano - libro.size(), ' ');  // blanks before "</zuk>"
    ASSERT_EQ(texto.size(), tamano);
    Libro dofile, dotexto;
    const ResultadoLectura a = cargar(dofile, t.escribir("l.zuk", texto));
    const ResultadoLectura b = cargartexto(dotexto, texto, t.ruta + "l.zuk");
    ASSERT_TRUE(a.ok && a.libro) << a.motivo();
    EXPECT_TRUE(b.ok && b.libro);
    EXPECT_EQ(dofile.numpaxinas, 2);
    // The file and the same text given directly must yield identical pages at each size.
    EXPECT_EQ(dofile.paxinas, dotexto.paxinas);
  }
  Libro l;
  const std::string nul = paxinas(1) + std::string(1, '\0') + "<more/>";
  // Loading from the file and loading the same text directly must agree on whether a book was
  // found, even when the text has a NUL after the closing tag.
  EXPECT_EQ(cargar(l, t.escribir("nul.zuk", nul)).libro, cargartexto(l, nul, t.ruta + "nul.zuk").libro);
  EXPECT_EQ(l.numpaxinas, 1);
  // The empty file is not a book, in line with the empty-file case of FilesThatDoNotOpen.
  const ResultadoLectura baleiro = cargar(l, t.escribir("baleiro.zuk", ""));
  EXPECT_FALSE(baleiro.libro);
}

TEST(Lector, PagesAreCountedAndDecodedOnce) {
  Libro l;
  const std::string texto =
      "<zuk><libro><paxina><tipo>2</tipo><cabeceira>a &amp;amp; b</cabeceira></paxina><nada/>"
      "<paxina/></libro></zuk>";
  ASSERT_TRUE(cargartexto(l, texto, "/l/x.zuk").libro);
  // The double-escaped header is decoded once, and the unknown `nada` element between pages is
  // skipped.
  EXPECT_EQ(l.numpaxinas, 2);  // an empty `paxina` still counts
  EXPECT_EQ(l.paxina(1).campos[35], "a &amp; b");
  EXPECT_TRUE(l.paxina(2).baleira());
  // A book without pages has no current page.
  ASSERT_TRUE(cargartexto(l, "<zuk/>", "/l/x.zuk").libro);
  EXPECT_EQ(l.numpaxinas, 0);
  EXPECT_EQ(l.paxinaactual, 0);
}
