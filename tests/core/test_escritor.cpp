/*
 * Tests the book writer: the XML text that xerarlibro gives for the local and published forms, the
 * escaping helpers, the renaming of resource files by depuranome, and how gardalocal replaces a
 * saved file. Each test builds a Libro in memory, sends it through prepararescritura and
 * xerarlibro by way of xerar, and looks for whole lines in the result, so indentation is part of
 * every check. The local form keeps full paths, while the published form keeps only base names,
 * renamed by depuranome. The saving test works in a temporary folder and lowers the process's
 * file-size limit to make a write fail part of the way through.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/arquivo.h"
#include "core/escritor.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

// Splits on '\n' with getline: a trailing newline adds no empty last line, and a last line with no
// newline is still kept.
std::vector<std::string> linhas(const std::string &texto) {
  std::vector<std::string> out;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Only an exact whole-line match counts, leading spaces included, so a row written with the wrong
// indentation or in the middle of a longer line is not found.
bool ten(const std::string &texto, const std::string &linha) {
  for (const auto &l : linhas(texto))
    if (l == linha) return true;
  return false;
}

// Preparation runs before every generation and takes the book by reference, so each test reads the
// text of a prepared book.
std::string xerar(Libro &l, Forma f) {
  prepararescritura(l, f);
  return xerarlibro(l, f);
}

// Binary mode keeps the bytes exactly as written, so the saved file can be compared with the
// generated string; a file that cannot be opened gives an empty string.
std::string ler(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// paxinanova makes the new page current, and field 0 holds the type as text, so tests can also
// give an empty or non-numeric type.
Paxina &engadir(Libro &l, const std::string &tipo) {
  l.paxinanova();
  l.actual().campos[0] = tipo;
  return l.actual();
}

}  // namespace

// The whole text is compared, so the uneven indentation and the space before '>' in the aspecto
// rows are checked too; with no folder set, the local form writes "$" alone as the resource row.
TEST(Escritor, EmptyBookLocalForm) {
  Libro l;
  const std::string esperado =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<zuk version=\"4.1\">\n"
      "    <config>\n"
      "          <recursos>$</recursos>\n"
      "        <idioma>0</idioma>\n"
      "        <licencia></licencia>\n"
      "          <corfondo>ffffff</corfondo>\n"
      "        <cormensaxes>000000</cormensaxes>\n"
      "          <cortexto>000000</cortexto>\n"
      "        <aspectosup >0</aspectosup>\n"
      "        <aspectoinf >0</aspectoinf>\n"
      "          <informe>0</informe>\n"
      "          <botonson>0</botonson>\n"
      "          <maximizar>0</maximizar>\n"
      "        <desordenar>0</desordenar>\n"
      "    </config>\n"
      "    <libro>\n"
      "    </libro>\n"
      "</zuk>\n";
  EXPECT_EQ(xerar(l, Forma::Local), esperado);
  // No right or wrong message of the book's own: the player says its own words.
  EXPECT_EQ(l.prop.txtben, "");
  EXPECT_EQ(l.prop.txtmal, "");
}

// One book with most properties set; each expected row is looked up on its own, so the order of
// the config rows is not checked here.
TEST(Escritor, ConfigRowsInBothForms) {
  Libro l;
  Propiedades &p = l.prop;
  p.txtag = "tag1";
  p.txtdirrec = "/home/ana/rec/";
  p.txtlicencia = "CC";
  p.tipolibro = "2";
  p.corbanda = "FF0000";
  p.chbanda = true;
  p.cornavega = "00FF00";  // not checked: not written
  p.txttitulo = "Título";
  p.txtsub = "Sub";
  p.txtautor = "Ana";
  p.txtiden = "id";
  p.logo = "/home/ana/rec/Logo Escola.png";
  p.saltologo = "http://x";
  p.imaxefondo = "/home/ana/rec/fondo.jpg";
  p.fondox = "-40";
  p.fondoy = "abc";  // not a number: counts as 0
  p.trpf = "50";
  p.imbarra = "/home/ana/rec/barra.png";
  p.pel = true;
  p.binfor = true;
  p.soncontinuo = "/home/ana/rec/música.mp3";
  p.sonvol = "80";
  p.chkrepiteson = true;
  p.chkben = false;
  p.txtben = "Ben";
  p.benson = "/home/ana/rec/ben.wav";
  p.chkmal = false;
  p.txcaracter = "abc";
  p.chdereita = true;
  p.txmenu[0] = "Inicio";
  p.txliga[0] = "1";
  p.txmenu[2] = "Fin";
  p.txtenlacefinal = "fin.html";
  p.idiomaxogador = 5;
  l.nalmacen = "recursos";

  // In the local form the resource row is "$" followed by txtdirrec, and files keep their full
  // paths, spaces and accents.
  const std::string L = xerar(l, Forma::Local);
  for (const char *linha :
       {"        <tag>tag1</tag>",
        "          <recursos>$/home/ana/rec/</recursos>",
        "        <idioma>5</idioma>",
        "        <licencia>CC</licencia>",
        "        <modo>2</modo>",
        "        <corbanda>FF0000</corbanda>",
        "          <titulo>Título</titulo>",
        "          <subtitulo>Sub</subtitulo>",
        "          <autor>Ana</autor>",
        "          <iden>id</iden>",
        "        <logo ir=\"http://x\" >/home/ana/rec/Logo Escola.png</logo>",
        "          <imaxefondo posx=\"-40\" posy=\"0\" trans=\"50\">/home/ana/rec/fondo.jpg</imaxefondo>",
        "          <imbarra >/home/ana/rec/barra.png</imbarra>",
        "          <pel>1</pel>",
        "          <informe>1</informe>",
        "         <sonido nivel=\"80\" modo=\"1\" >/home/ana/rec/música.mp3</sonido>",
        "        <correcto son=\"/home/ana/rec/ben.wav\">Ben</correcto>",
        "        <caracteres>abc</caracteres>",
        "        <modomenu>2</modomenu>",
        "        <liga ir=\"1\">Inicio</liga>",
        "        <liga ir=\"\">Fin</liga>",
        "        <final>fin.html</final>"})
    EXPECT_TRUE(ten(L, linha)) << linha;
  EXPECT_EQ(L.find("cornavega"), std::string::npos);
  EXPECT_EQ(L.find("<incorrecto"), std::string::npos);  // unchecked and empty

  // The published form writes nalmacen as the resource row and gives each file its base name
  // through depuranome, so "Logo Escola.png" becomes "Logo_Escola.png"; several rows also move
  // from ten spaces of indentation to eight.
  const std::string P = xerar(l, Forma::Publicada);
  for (const char *linha :
       {"        <recursos>recursos</recursos>", "        <titulo>Título</titulo>",
        "        <logo ir=\"http://x\" >Logo_Escola.png</logo>",
        "        <imaxefondo posx=\"-40\" posy=\"0\" trans=\"50\">fondo.jpg</imaxefondo>",
        "        <imbarra >barra.png</imbarra>",
        "         <sonido nivel=\"80\" modo=\"1\" >m_usica.mp3</sonido>",
        "        <correcto son=\"ben.wav\">Ben</correcto>", "        <corfondo>ffffff</corfondo>"})
    EXPECT_TRUE(ten(P, linha)) << linha;
  // The local form's row 5 is written even with an empty resource folder; the published one is not.
  l.nalmacen.clear();
  EXPECT_EQ(xerar(l, Forma::Publicada).find("<recursos>"), std::string::npos);
}

// Property texts escape &, < and > in element text and " in link text.
TEST(Escritor, PropertyTextsAreEscaped) {
  Libro l;
  l.prop.txttitulo = "Tom & Jerry <1>";
  l.prop.txmenu[0] = "A\"B";
  const std::string L = xerar(l, Forma::Local);
  EXPECT_TRUE(ten(L, "          <titulo>Tom &amp; Jerry &lt;1&gt;</titulo>"));
  EXPECT_TRUE(ten(L, "        <liga ir=\"\">A&quot;B</liga>"));
}

// The header escapes the apostrophe as &apos;, and a reference already in the footer is escaped
// again, so "&lt;" is written as "&amp;lt;".
TEST(Escritor, PageFieldsEscapedWideFieldsNot) {
  Libro l;
  Paxina &p = engadir(l, "2");
  p.campos[35] = "Tom & Jerry's <b>";
  p.campos[34] = "&lt;";
  const std::string L = xerar(l, Forma::Local);
  EXPECT_TRUE(ten(L, "              <cabeceira>Tom &amp; Jerry&apos;s &lt;b&gt;</cabeceira>"));
  EXPECT_TRUE(ten(L, "              <pe>&amp;lt;</pe>"));
  // The page table itself is not changed.
  EXPECT_EQ(l.paxina(1).campos[35], "Tom & Jerry's <b>");
}

// A page with an empty type writes no page element, but ids follow the page's place in the book,
// so the pages written get ids 1, 3 and 4; the type "x7" is still written in its tipo row.
TEST(Escritor, IdsKeepTheirGapsAndBadTypesWriteNoTypeLines) {
  Libro l;
  engadir(l, "2");
  engadir(l, "");
  engadir(l, "29");
  engadir(l, "x7");
  const std::string L = xerar(l, Forma::Local);
  EXPECT_TRUE(ten(L, "        <paxina id=\"1\" >"));
  EXPECT_FALSE(ten(L, "        <paxina id=\"2\" >"));
  EXPECT_TRUE(ten(L, "        <paxina id=\"3\" >"));
  EXPECT_TRUE(ten(L, "        <paxina id=\"4\" >"));
  EXPECT_TRUE(ten(L, "              <tipo>x7</tipo>"));
}

// The page rows must come in this order, straight after the page's opening line.
TEST(Escritor, PageEnvelope) {
  Libro l;
  Paxina &p = engadir(l, "10");
  p.campos[31] = "0";
  p.campos[32] = "1";
  p.campos[35] = "Cab";
  p.campos[34] = "Pe";
  p.campos[38] = "Máis";
  p.campos[39] = "http://a";
  p.campos[41] = "5";
  p.campos[36] = "/x/Son Un.mp3";
  p.campos[37] = "1";
  const auto L = linhas(xerar(l, Forma::Local));
  const std::vector<std::string> esperado = {
      "        <paxina id=\"1\" >",
      "              <tipo>10</tipo>",
      "            <nonpasar atras=\"1\" >0</nonpasar>",
      "              <cabeceira>Cab</cabeceira>",
      "              <pe>Pe</pe>",
      "              <mais ir=\"http://a\">Máis</mais>",
      "              <evalua  icrt=\"5\">1</evalua>",
      "              <son auto=\"1\">/x/Son Un.mp3</son>",
  };
  // The opening line is found first; the assertion stops the test before the loop reads past the
  // end.
  auto it = std::find(L.begin(), L.end(), esperado[0]);
  ASSERT_NE(it, L.end());
  // The index is cast to a signed type for iterator arithmetic.
  for (size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(*(it + static_cast<long>(i)), esperado[i]);
  // Published, the sound drops its folder and its space becomes an underscore.
  EXPECT_TRUE(ten(xerar(l, Forma::Publicada), "              <son auto=\"1\">Son_Un.mp3</son>"));
  // Emptying field 32 drops the atras attribute, and field 40 adds crt before icrt in the evalua
  // row.
  l.paxina(1).campos[32] = "";
  l.paxina(1).campos[31] = "1";
  l.paxina(1).campos[40] = "3";
  const std::string L2 = xerar(l, Forma::Local);
  EXPECT_TRUE(ten(L2, "            <nonpasar>1</nonpasar>"));
  EXPECT_TRUE(ten(L2, "              <evalua  crt=\"3\" icrt=\"5\">1</evalua>"));
}

// The same picture fields give a different imaxe row for each type: types 2 and 30 write auto
// (field 15), posx and posy (fields 28 and 29) and alt (field 33, escaped); types 38, 1 and 19
// write only alt; type 5 writes the bare path; types 21 and 12 write no imaxe row at all.
TEST(Escritor, ImageAttributesByType) {
  struct Caso {
    std::string tipo, linha;
  };
  const std::vector<Caso> casos = {
      {"2",
       "              <imaxe auto=\"1\"  posx=\"10\" posy=\"20\" alt=\"A&amp;B\">/i/Festa de "
       "Nadal.jpg</imaxe>"},
      {"30",
       "              <imaxe auto=\"1\"  posx=\"10\" posy=\"20\" alt=\"A&amp;B\">/i/Festa de "
       "Nadal.jpg</imaxe>"},
      {"38", "              <imaxe alt=\"A&amp;B\">/i/Festa de Nadal.jpg</imaxe>"},
      {"1", "              <imaxe alt=\"A&amp;B\">/i/Festa de Nadal.jpg</imaxe>"},
      {"19", "              <imaxe alt=\"A&amp;B\">/i/Festa de Nadal.jpg</imaxe>"},
      {"5", "              <imaxe>/i/Festa de Nadal.jpg</imaxe>"},
      {"21", ""},
      {"12", ""},
  };
  for (const auto &c : casos) {
    Libro l;
    Paxina &p = engadir(l, c.tipo);
    p.campos[14] = "/i/Festa de Nadal.jpg";
    p.campos[15] = "1";
    p.campos[28] = "10";
    p.campos[29] = "20";
    p.campos[33] = "A&B";
    const std::string L = xerar(l, Forma::Local);
    if (c.linha.empty())
      EXPECT_EQ(L.find("<imaxe"), std::string::npos) << c.tipo;
    else
      EXPECT_TRUE(ten(L, c.linha)) << c.tipo;
  }
  // Published, "/home/ana/Imaxes/Festa de Nadal.jpg" keeps only its base name, with underscores
  // for the spaces.
  Libro l;
  engadir(l, "5").campos[14] = "/home/ana/Imaxes/Festa de Nadal.jpg";
  EXPECT_TRUE(ten(xerar(l, Forma::Publicada), "              <imaxe>Festa_de_Nadal.jpg</imaxe>"));
}

// Spaces become underscores; most accented lowercase letters become an underscore plus the plain
// letter ("canción.mp3" gives "canci_on.mp3"), ü, ç and ñ double their plain letter, and the
// uppercase letters follow their own table, with "Ï" left unchanged.
TEST(Escritor, Depuranome) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"Festa de Nadal.jpg", "Festa_de_Nadal.jpg"},
      {"canción.mp3", "canci_on.mp3"},
      {"ÁRBORE.PNG", "ARBORE.PNG"},
      {"àáâãä", "_a_a_a_a_a"},
      {"èéêë", "_e_e_e_e"},
      {"ìíîï", "_i_i_i_i"},
      {"òóôõö", "_o_o_o_o_o"},
      {"ùúû", "_u_u_u"},
      {"ü", "uu"},
      {"ÀÁÂÃÄ", "AAAAA"},
      {"ÈÉÊË", "EEEE"},
      {"ÌÍÎ", "III"},
      {"Ï", "Ï"},
      {"ÒÓÔ", "OOO"},
      {"ÕÖ", "_O_O"},
      {"ÙÚÛ", "_U_U_U"},
      {"Ü", "UU"},
      {"çÇ", "ccCC"},
      {"ñÑ", "nnNN"},
      {"1º2ª", "1_o2_a"},
      {"a_b", "a_b"},
      {"Canción 1.mp3", "Canci_on_1.mp3"},
      {"", ""},
  };
  for (const auto &[de, a] : casos) EXPECT_EQ(depuranome(de), a) << de;
}

// The two aspecto rows depend on both paths and both checks: unchecked and empty gives 0 in each;
// both checked and empty writes neither row; only the second checked writes 2 in both; a path with
// both checked writes only the upper row.
TEST(Escritor, Skins) {
  struct Caso {
    std::string s1, s2;
    bool ch1, ch2;
    std::vector<std::string> linhas;
  };
  const std::vector<Caso> casos = {
      {"", "", false, false, {"        <aspectosup >0</aspectosup>", "        <aspectoinf >0</aspectoinf>"}},
      {"", "", true, true, {}},
      {"", "", false, true, {"        <aspectosup >2</aspectosup>", "        <aspectoinf >2</aspectoinf>"}},
      {"/s/a b.swf", "", true, true, {"        <aspectosup >/s/a b.swf</aspectosup>"}},
      {"/s/a.swf",
       "/s/b.swf",
       false,
       false,
       {"        <aspectosup >/s/a.swf</aspectosup>", "        <aspectoinf >/s/b.swf</aspectoinf>"}},
  };
  for (const auto &c : casos) {
    Libro l;
    l.prop.skin1 = c.s1;
    l.prop.skin2 = c.s2;
    l.prop.chskin1 = c.ch1;
    l.prop.chskin2 = c.ch2;
    std::vector<std::string> achadas;
    for (const auto &x : linhas(xerar(l, Forma::Local)))
      if (x.find("<aspecto") != std::string::npos) achadas.push_back(x);
    EXPECT_EQ(achadas, c.linhas) << c.s1 << "|" << c.ch1 << c.ch2;
  }
}

// A web address or a bare name is written the same in both forms; a name with a full path in
// axudaruta is written as that path locally and as the renamed base name when published; an empty
// path leaves the local row empty. With no help set, there is no row.
TEST(Escritor, HelpInBothForms) {
  struct Caso {
    std::string axuda, ruta, local, publicada;
  };
  const std::vector<Caso> casos = {
      {"", "", "", ""},
      {"http://axuda.org", "http://axuda.org", "http://axuda.org", "http://axuda.org"},
      {"Axuda Libro.pdf", "/h/Axuda Libro.pdf", "/h/Axuda Libro.pdf", "Axuda_Libro.pdf"},
      {"axuda.htm", "axuda.htm", "axuda.htm", "axuda.htm"},
      {"axuda.htm", "", "", "axuda.htm"},
  };
  for (const auto &c : casos) {
    for (Forma f : {Forma::Local, Forma::Publicada}) {
      Libro l;
      l.prop.axuda = c.axuda;
      l.prop.axudaruta = c.ruta;
      const std::string texto = xerar(l, f);
      const std::string &v = f == Forma::Local ? c.local : c.publicada;
      if (c.axuda.empty())
        EXPECT_EQ(texto.find("<axuda>"), std::string::npos);
      else
        EXPECT_TRUE(ten(texto, "        <axuda>" + v + "</axuda>")) << c.axuda << " " << (f == Forma::Local);
    }
  }
}

// A set sound with chkben writes the correcto row with modo="1" and empty text; incorrecto appears
// only once txtmal has text, even with chkmal unset, and then with an empty son attribute.
TEST(Escritor, EvaluationMessagesOnlyWhenGiven) {
  Libro l;
  l.prop.chkben = true;
  l.prop.chkmal = false;
  l.prop.benson = "/s/ben.mp3";  // a sound without a message is kept, the text left empty
  const std::string L = xerar(l, Forma::Local);
  EXPECT_TRUE(ten(L, "        <correcto son=\"/s/ben.mp3\" modo=\"1\" ></correcto>"));
  EXPECT_EQ(L.find("<incorrecto"), std::string::npos);
  EXPECT_EQ(l.prop.txtben, "");
  l.prop.txtmal = "Non";
  EXPECT_TRUE(ten(xerar(l, Forma::Local), "        <incorrecto son=\"\">Non</incorrecto>"));
}

// The local form lists every path as given, joined by commas, missing files included.
TEST(Escritor, AttachmentsInBothForms) {
  const fs::path dir = fs::temp_directory_path() / "tormid-adx";
  fs::create_directories(dir);
  std::ofstream(dir / "a.pdf") << "x";
  std::ofstream(dir / "Lección 1.pdf") << "x";
  Libro l;
  l.prop.adxuntos = {(dir / "a.pdf").string(), "/non/existe.pdf", (dir / "Lección 1.pdf").string()};
  EXPECT_TRUE(ten(xerar(l, Forma::Local), "        <adxuntos>" + (dir / "a.pdf").string() +
                                              ",/non/existe.pdf," + (dir / "Lección 1.pdf").string() +
                                              "</adxuntos>"));
  // Published: only existing files, named as publishing copies them.
  EXPECT_TRUE(ten(xerar(l, Forma::Publicada), "        <adxuntos>a.pdf,Lecci_on_1.pdf</adxuntos>"));
  fs::remove_all(dir);
}

// Every "]]>" in the text is split over two sections: the first closes after "]]", and the next
// opens before ">", so the marker never appears inside a section.
TEST(Escritor, CdataSplitsTheEndMarker) {
  EXPECT_EQ(cdata("a]]>b"), "<![CDATA[a]]]]><![CDATA[>b]]>");
  EXPECT_EQ(cdata("a]]>b]]>c"), "<![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>c]]>");
  // Each special character alone.
  EXPECT_EQ(escapar("O'Neil"), "O&apos;Neil");
  EXPECT_EQ(escapar("a<b"), "a&lt;b");
  EXPECT_EQ(escapar("\""), "&quot;");
  EXPECT_EQ(cdata(""), "<![CDATA[]]>");
  // Escaping and then unescaping gives back the original text, an "&lt;" already in it included.
  EXPECT_EQ(desescapar(escapar("Tom & Jerry's \"<b>\" &lt;")), "Tom & Jerry's \"<b>\" &lt;");
}

// Unescaping is a single pass over the five named references; what a reference gives back is not
// read again.
TEST(Escritor, UnescapingNamesEachReferenceOnce) {
  const std::pair<const char *, const char *> casos[] = {
      {"", ""},
      {"sen nada", "sen nada"},
      {"&quot;&apos;&lt;&gt;&amp;", "\"'<>&"},
      {"&amp;lt;", "&lt;"},  // what a name gives back is not read again
      {"&amp;amp;", "&amp;"},
      {"&&amp;", "&&"},
      {"a &b; c &#65; &apos", "a &b; c &#65; &apos"},  // other names and unfinished ones stay
      {"fin &", "fin &"},
      {"&lt", "&lt"},
  };
  for (const auto &[texto, agardado] : casos) EXPECT_EQ(desescapar(texto), agardado) << texto;
}

// A saved file must equal the local text byte for byte; a failed save returns false and fills
// erro.
TEST(Escritor, SaveReplacesAndFailureKeepsOldFile) {
  const fs::path dir = fs::temp_directory_path() / "tormid-gardar";
  // Earlier runs are cleared first so that the final file count sees only this test's files.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string ruta = (dir / "libro.zuke").string();
  Libro l;
  engadir(l, "2").campos[35] = "Primeira";
  std::string erro;
  ASSERT_TRUE(gardalocal(l, ruta, &erro)) << erro;
  const std::string antes = ler(ruta);
  EXPECT_EQ(antes, xerarlibro(l, Forma::Local));
  // A target that is a folder, and a folder that does not exist, fail and leave no stray file.
  fs::create_directories(dir / "cartafol.zuke");
  EXPECT_FALSE(gardalocal(l, (dir / "cartafol.zuke").string(), &erro));
  EXPECT_FALSE(erro.empty());
  EXPECT_FALSE(gardalocal(l, (dir / "non" / "x.zuke").string(), &erro));
  // A save over the book itself that fails half-way (here at the file-size limit) leaves it as
  // it was.
  {
    Libro outro;
    engadir(outro, "2").campos[35] = std::string(4096, 'x');
    // By default, a write past RLIMIT_FSIZE raises SIGXFSZ and ends the process, so this call
    // comes before the limit is lowered.
    ignorarlimitetamano();
    struct rlimit limite {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    struct rlimit pequeno = limite;
    // 1024 bytes is below the 4096-character header alone, so the write fails part of the way
    // through.
    pequeno.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    // The result is kept so that the old limit is restored before any check can stop the test.
    const bool gardado = gardalocal(outro, ruta, &erro);
    ::setrlimit(RLIMIT_FSIZE, &limite);
    EXPECT_FALSE(gardado);
    EXPECT_NE(erro.find(ruta), std::string::npos) << erro;
  }
  // After the failed save, the earlier file is still there, byte for byte.
  EXPECT_EQ(ler(ruta), antes);
  l.paxina(1).campos[35] = "Segunda";
  ASSERT_TRUE(gardalocal(l, ruta, &erro));
  EXPECT_NE(ler(ruta), antes);
  // Only regular files are counted, so the folder cartafol.zuke does not count and the file count
  // must be exactly one.
  int ficheiros = 0;
  for (const auto &e : fs::directory_iterator(dir))
    if (e.is_regular_file()) ++ficheiros;
  EXPECT_EQ(ficheiros, 1);  // no temporary file left behind
  fs::remove_all(dir);
}
