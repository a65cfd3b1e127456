/*
 * Tests TextoFormato, a text of formatted characters split into lines with one alignment each, and
 * its conversions to and from the editor's HTML: ricoahtml writes a model, and htmlarico loads
 * HTML into one, throwing EConversion on an unreadable size or colour. Helpers build a model from
 * pieces and describe it as one readable string, so each expectation compares a single line of
 * text. Case tables pin the exact output of each direction, and fixed, built and seeded random
 * round trips check that what ricoahtml writes reads back unchanged. Further tests cover link and
 * image markers, plain text wrapping, br replacement, colour parsing, list splitting and font list
 * parsing.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/htmlrico.h"
#include "core/textoformato.h"

using namespace tormid;

namespace {

// Defaults to Arial 12, black and no style, which equals the format engadir gives when none is
// passed, as LinesBreaksAndIndices checks through kDef.
FormatoCaracter fmt(std::string face = "Arial", int size = 12, Cor c = {}, bool b = false, bool i = false,
                    bool u = false) {
  FormatoCaracter f;
  f.face = std::move(face);
  f.size = size;
  f.color = c;
  f.bold = b;
  f.italic = i;
  f.underline = u;
  return f;
}

const FormatoCaracter kDef = fmt();
const FormatoCaracter kBold = fmt("Arial", 12, {}, true);
constexpr Cor kVermello{255, 0, 0};

// Any alignment other than centre or right shows as L, esquerda included.
const char *letra(Alineacion a) {
  return a == Alineacion::centro ? "C" : a == Alineacion::dereita ? "R" : "L";
}

// A readable picture of the model: "L: abc{Arial 12 #000000 b} / C: ..." (one part per line,
// alignment letter, then each run with face, size, colour and style letters).
std::string describir(const TextoFormato &t) {
  // An empty line gives only its letter and colon, for example "L:". Colours go through corahex,
  // so they show as six upper-case hex digits.
  std::string r;
  for (std::size_t n = 0; n < t.numlineas(); ++n) {
    if (n) r += " / ";
    r += letra(t.alineacion(n));
    r += ":";
    for (const auto &tr : t.tramos(n)) {
      const FormatoCaracter &f = tr.formato;
      r += " " + tr.texto + "{" + f.face + " " + std::to_string(f.size) + " #" + corahex(f.color);
      // The style letters get a leading space only when at least one style is set, giving for
      // example "b" or "bi" after the colour.
      if (f.bold || f.italic || f.underline) r += " ";
      if (f.bold) r += "b";
      if (f.italic) r += "i";
      if (f.underline) r += "u";
      r += "}";
    }
  }
  return r;
}

struct Anaco {
  std::string texto;
  FormatoCaracter f;
};

// A model from pieces of text (which may hold "\n") and the alignment of each line.
TextoFormato modelo(const std::vector<Anaco> &anacos, const std::vector<Alineacion> &alin = {}) {
  // Lines beyond the end of the alignment list keep the model's default alignment.
  TextoFormato t;
  for (const Anaco &a : anacos) t.engadir(a.texto, a.f);
  for (std::size_t n = 0; n < alin.size(); ++n) t.poneralineacion(n, alin[n]);
  return t;
}

TextoFormato cargado(std::string_view html, FormatoCaracter base = {}) {
  // The base format is taken by text before any tag and by attributes that a tag leaves unset, as
  // the base-format test shows.
  TextoFormato t(base);
  htmlarico(html, t);
  return t;
}

}  // namespace

// ---- the model ----

TEST(TextoFormato, LinesBreaksAndIndices) {
  // A new model already holds one empty line.
  TextoFormato t;
  EXPECT_TRUE(t.baleiro());
  EXPECT_EQ(t.numlineas(), 1u);
  t.engadir("añ\nb");
  t.engadir("c\n", kBold);
  // lonxitude counts characters, not bytes: ñ takes two bytes, so the seven bytes of añ\nbc\n make
  // six characters.
  EXPECT_EQ(t.lonxitude(), 6u);  // a ñ \n b c \n
  EXPECT_EQ(t.texto(), "añ\nbc\n");
  ASSERT_EQ(t.numlineas(), 3u);
  EXPECT_EQ(t.linea(0), "añ");
  EXPECT_EQ(t.linea(1), "bc");
  // A final break leaves an empty third line.
  EXPECT_EQ(t.linea(2), "");
  // caracter takes a character index and returns that character's bytes, here the two bytes of ñ
  // at index 1.
  EXPECT_EQ(t.caracter(1), "ñ");
  // A line break belongs to the line it ends.
  EXPECT_EQ(t.lineade(2), 0u);
  EXPECT_EQ(t.lineade(3), 1u);
  EXPECT_EQ(t.lineade(5), 1u);
  EXPECT_EQ(t.formatosalto(1), kBold);
  EXPECT_EQ(t.tramos(1), (std::vector<TextoFormato::Tramo>{{"b", kDef}, {"c", kBold}}));
  // baleirar returns the model to a single empty line.
  t.baleirar();
  EXPECT_EQ(t.texto(), "");
  EXPECT_EQ(t.numlineas(), 1u);
}

TEST(TextoFormato, InvalidUtf8BytesAreKeptOneCharacterEach) {
  TextoFormato t;
  const std::string s = "a\xFF\xC3(\xE2\x82\xAC";  // stray byte, truncated sequence, then a euro sign
  t.engadir(s);
  // The stray byte, the truncated lead byte, the bracket after it and the three-byte euro each
  // count as one character. The bytes survive unchanged, and text in the default format writes no
  // opening tags.
  EXPECT_EQ(t.lonxitude(), 5u);
  EXPECT_EQ(t.texto(), s);
  EXPECT_EQ(ricoahtml(t), s + "</font></p>");
}

TEST(TextoFormato, ApplyChangesOnlyExplicitAttributesInTheRange) {
  TextoFormato t = modelo({{"abcd\nef", fmt("Verdana", 14)}});
  // Only the attributes flagged in explicitos are applied, so size 30 is set but the text keeps
  // size 14.
  TTextAttr a;
  a.bold = true;
  a.size = 30;  // not explicit: ignored
  a.alignment = Alineacion::dereita;
  a.explicitos = atributo::bold | atributo::alignment;
  t.aplicar(a, 1, 2);
  EXPECT_EQ(describir(t),
            "R: a{Verdana 14 #000000} bc{Verdana 14 #000000 b} d{Verdana 14 #000000}"
            " / L: ef{Verdana 14 #000000}");
  // A range that reaches into the next line aligns that line too; ranges are clipped to the text.
  a.alignment = Alineacion::centro;
  a.explicitos = atributo::alignment;
  t.aplicar(a, 4, 100);
  EXPECT_EQ(letra(t.alineacion(0)), std::string("C"));
  EXPECT_EQ(letra(t.alineacion(1)), std::string("C"));
  t.aplicar(a, 99, 3);  // past the end: nothing
  // Index 6 is f, the last character. atributos reports every attribute as explicit, even those
  // never applied.
  EXPECT_EQ(t.atributos(6).alignment, Alineacion::centro);
  EXPECT_EQ(t.atributos(6).explicitos, atributo::todos);
}

// ---- ricoahtml ----

struct CasoRico {
  const char *nome;
  TextoFormato t;
  std::string html;
};

// The expected strings show the writer's rules: an empty model writes nothing, and text in the
// default format opens no tags but still closes font and p. A final line feed is left out, sizes
// above 1000 are written as 12, and only < and > are escaped. Styles still open at the end close
// in the order i, b, u.
TEST(Ricoahtml, Cases) {
  const FormatoCaracter verdana = fmt("Verdana");
  const std::vector<CasoRico> casos = {
      {"empty editor", modelo({}), ""},
      {"defaults need no opening tags", modelo({{"abc", kDef}}), "abc</font></p>"},
      {"centred bold red Hola", modelo({{"Hola", fmt("Verdana", 14, kVermello, true)}}, {Alineacion::centro}),
       "<p align=\"center\"><font face=\"Verdana\" size=\"14\" color=\"#FF0000\"><b>Hola</b></font></p>"},
      {"final line feed left out", modelo({{"abc\n", kDef}}), "abc</font></p>"},
      {"inner line feed", modelo({{"a\nb\n\nc", kDef}}), "a<br>b<br><br>c</font></p>"},
      {"a lone line feed", modelo({{"\n", kDef}}), "</font></p>"},
      {"size above 1000 written as 12", modelo({{"x", fmt("Verdana", 1001)}}),
       "<font face=\"Verdana\" size=\"12\" color=\"#000000\">x</font></p>"},
      {"size 1000 kept", modelo({{"x", fmt("Arial", 1000)}}),
       "<font face=\"Arial\" size=\"1000\" color=\"#000000\">x</font></p>"},
      {"face with spaces written whole", modelo({{"x", fmt("DejaVu Sans")}}),
       "<font face=\"DejaVu Sans\" size=\"12\" color=\"#000000\">x</font></p>"},
      {"style closings then openings",
       modelo({{"a", fmt("Arial", 12, {}, true, true)},
               {"b", fmt("Arial", 12, {}, false, true)},
               {"c", fmt("Arial", 12, {}, false, false, true)}}),
       "<i><b>a</b>b</i><u>c</u></font></p>"},
      {"styles open at the end close as i, b, u", modelo({{"x", fmt("Arial", 12, {}, true, true, true)}}),
       "<i><b><u>x</i></b></u></font></p>"},
      {"font change keeps styles open", modelo({{"a", kBold}, {"b", fmt("Verdana", 12, {}, true)}}),
       "<b>a<font face=\"Verdana\" size=\"12\" color=\"#000000\">b</b></font></p>"},
      {"second font closes the first", modelo({{"a", verdana}, {"b", fmt("Courier", 12, {0, 128, 255})}}),
       "<font face=\"Verdana\" size=\"12\" color=\"#000000\">a</font>"
       "<font face=\"Courier\" size=\"12\" color=\"#0080FF\">b</font></p>"},
      {"back to the default font reopens it", modelo({{"a", verdana}, {"b", kDef}}),
       "<font face=\"Verdana\" size=\"12\" color=\"#000000\">a</font>"
       "<font face=\"Arial\" size=\"12\" color=\"#000000\">b</font></p>"},
      {"alignment per line", modelo({{"a\nb\nc", kDef}}, {Alineacion::centro, Alineacion::dereita}),
       "<p align=\"center\">a<br></p><p align=\"right\">b<br></p><p align=\"left\">c</font></p>"},
      {"angle brackets typed as text", modelo({{"1<2>0", kDef}}), "1&lt;2&gt;0</font></p>"},
      {"markers and ampersands pass through", modelo({{"[[a.htm][a & b]]", kDef}}),
       "[[a.htm][a & b]]</font></p>"},
  };
  for (const CasoRico &c : casos) EXPECT_EQ(ricoahtml(c.t), c.html) << c.nome;
}

// ---- htmlarico ----

struct CasoArico {
  const char *nome;
  std::string html;
  std::string modelo;  // describir() of the loaded text
};

// The reader is looser than the writer: names and values ignore case, and line feeds and br in
// either case break lines. A face is cut at its first space, and sizes above 1000 are kept. Only
// the lt and gt entities are decoded, a closing font restores nothing, and an alignment lasts
// until another readable one.
TEST(Htmlarico, Cases) {
  const std::vector<CasoArico> casos = {
      {"centred bold red Hola",
       "<p align=\"center\"><font face=\"Verdana\" size=\"14\" color=\"#FF0000\"><b>Hola</b></font></p>",
       "C: Hola{Verdana 14 #FF0000 b}"},
      {"plain text", "abc</font></p>", "L: abc{Arial 12 #000000}"},
      {"line feeds and br break lines", "a\nb<br>c<BR>d",
       "L: a{Arial 12 #000000} / L: b{Arial 12 #000000}"
       " / L: c{Arial 12 #000000} / L: d{Arial 12 #000000}"},
      {"face with spaces reads up to the space", "<font face=\"DejaVu Sans\" size=\"12\" color=\"#000000\">x",
       "L: x{DejaVu 12 #000000}"},
      {"size used as points, also above 1000", "<font size=\"1500\">x", "L: x{Arial 1500 #000000}"},
      {"entities lt and gt only", "&lt;b&gt; &amp; &lt &quot;", "L: <b> &amp; &lt &quot;{Arial 12 #000000}"},
      {"list items", "<LI>uno</LI><LI>dos</LI>", "L: uno{Arial 12 #000000} / L: dos{Arial 12 #000000}"},
      {"first item continues its line", "x<li>uno</li><li>dos</li>",
       "L: xuno{Arial 12 #000000} / L: dos{Arial 12 #000000}"},
      {"lone closing font changes nothing", "a</font>b", "L: ab{Arial 12 #000000}"},
      {"closing font does not restore", "<font color=\"#00FF00\">x</font>y", "L: xy{Arial 12 #00FF00}"},
      {"styles on and off", "<b>a<i>b</b>c</i><u>d</u>e",
       "L: a{Arial 12 #000000 b} b{Arial 12 #000000 bi} c{Arial 12 #000000 i} d{Arial 12 #000000 u}"
       " e{Arial 12 #000000}"},
      {"names and values without regard to case", "<P ALIGN=RIGHT><FONT FACE='Times' Size=20>x",
       "R: x{Times 20 #000000}"},
      {"div and span align", "<div align=center>a<br><span align=\"right\">b",
       "C: a{Arial 12 #000000}"
       " / R: b{Arial 12 #000000}"},
      {"unknown alignment keeps the current one", "<p align=\"center\">a<br><p align=\"justify\">b",
       "C: a{Arial 12 #000000} / C: b{Arial 12 #000000}"},
      {"alignment stays after the paragraph closes", "<p align=\"right\">a</p><br>b",
       "R: a{Arial 12 #000000} / R: b{Arial 12 #000000}"},
      {"space before = is allowed", "<font face =\"Times\">x", "L: x{Times 12 #000000}"},
      {"empty values are ignored", "<font face=\"\" size=\"\" color=\"\">x", "L: x{Arial 12 #000000}"},
      {"unknown tags are dropped", "<textformat leading=\"2\">a<a href=\"x\">b</a></textformat>",
       "L: ab{Arial 12 #000000}"},
      {"a < inside a tag starts a new tag", "<b<i>x", "L: x{Arial 12 #000000 bi}"},
      {"an unclosed tag at the end is dropped", "x<b", "L: x{Arial 12 #000000}"},
      {"utf-8 text", "<b>ñandú</b> €", "L: ñandú{Arial 12 #000000 b}  €{Arial 12 #000000}"},
  };
  for (const CasoArico &c : casos) EXPECT_EQ(describir(cargado(c.html)), c.modelo) << c.nome;
}

// Text before the first tag takes the base Verdana 14. The font tag sets only the colour, so d
// keeps the base face and size with bold still open.
TEST(Htmlarico, TextBeforeTheFirstTagAndUnsetAttributesKeepTheBaseFormat) {
  const TextoFormato t = cargado("ab<b>c<font color=\"#0000FF\">d", fmt("Verdana", 14));
  EXPECT_EQ(describir(t), "L: ab{Verdana 14 #000000} c{Verdana 14 #000000 b} d{Verdana 14 #0000FF b}");
}

// Loading replaces the text, the formats and the alignments, and an empty string leaves an empty
// model.
TEST(Htmlarico, ReplacesThePreviousContent) {
  TextoFormato t = modelo({{"old\ntext", kBold}}, {Alineacion::dereita, Alineacion::dereita});
  htmlarico("new", t);
  EXPECT_EQ(describir(t), "L: new{Arial 12 #000000}");
  htmlarico("", t);
  EXPECT_TRUE(t.baleiro());
}

// Each bad size or colour throws EConversion at its tag. The text loaded before it stays in the
// model, and the c after the tag is never added.
TEST(Htmlarico, UnreadableSizeOrColourStopsTheLoadKeepingWhatCameBefore) {
  const std::vector<std::string> malos = {"<font size=\"12pt\">",        "<font size=\"1.5\">",
                                          "<font size=\"99999999999\">", "<font color=\"red\">",
                                          "<font color=\"#12345\">",     "<font color=\"#GG0000\">",
                                          "<font color=\"00FF00\">",     "<font color=\"#00FF001\">"};
  for (const std::string &m : malos) {
    TextoFormato t;
    EXPECT_THROW(htmlarico("a<b>b" + m + "c", t), EConversion) << m;
    EXPECT_EQ(describir(t), "L: a{Arial 12 #000000} b{Arial 12 #000000 b}") << m;
  }
  // Signed whole numbers and lower-case hexadecimal digits are readable.
  EXPECT_EQ(describir(cargado("<font size=\"-3\" color=\"#a0b0c0\">x")), "L: x{Arial -3 #A0B0C0}");
}

// ---- round trips ----

TEST(HtmlRoundTrip, TextsTheEditorWritesReadBackUnchanged) {
  // Each text is exactly what ricoahtml writes, so loading it and writing it again must give the
  // same bytes. This includes the markers and a typed &amp;, which stays literal text both ways.
  const std::vector<std::string> textos = {
      "",
      "abc</font></p>",
      "<p align=\"center\"><font face=\"Verdana\" size=\"14\" color=\"#FF0000\"><b>Hola</b></font></p>",
      "<p align=\"center\"><font face=\"Verdana\" size=\"14\" color=\"#FF0000\"><b>T&lt;tulo<br></p>"
      "<p align=\"left\"></font><font face=\"Arial\" size=\"12\" color=\"#0080FF\"></b>uno <i>dos</i> "
      "<u>tres</u><br><br></font><font face=\"Courier\" size=\"20\" color=\"#333333\"><b>4 &gt; "
      "3</b></font></p>",
      "<i><b><u>x</i></b></u></font></p>",
      "<b>a<font face=\"Verdana\" size=\"12\" color=\"#000000\">b</b></font></p>",
      "[[dest.htm][see]] {{sol.png}}</font></p>",
      "<p align=\"right\">ñandú € &amp;</font></p>",
  };
  for (const std::string &h : textos) {
    TextoFormato t;
    htmlarico(h, t);
    EXPECT_EQ(ricoahtml(t), h);
  }
}

TEST(HtmlRoundTrip, ModelSurvivesHtmlAndBack) {
  // Besides the descriptions, every character's attributes must match, which also compares the
  // formats of the line breaks and the alignment of each line.
  const TextoFormato orixe =
      modelo({{"Título", fmt("Verdana", 14, kVermello, true)},
              {"\n", fmt("Verdana", 14, kVermello)},
              {"a<b ", kDef},
              {"cursiva", fmt("Arial", 12, {}, false, true)},
              {" e ", kDef},
              {"subliñado\n\n", fmt("Times", 18, {0, 128, 255}, false, false, true)},
              {"fin", fmt("Arial", 12, {51, 51, 51}, true, true, true)}},
             {Alineacion::centro, Alineacion::esquerda, Alineacion::dereita, Alineacion::dereita});
  TextoFormato t;
  htmlarico(ricoahtml(orixe), t);
  EXPECT_EQ(describir(t), describir(orixe));
  for (std::size_t k = 0; k < orixe.lonxitude(); ++k) EXPECT_EQ(t.atributos(k), orixe.atributos(k)) << k;
}

TEST(HtmlRoundTrip, RandomModelsSurviveHtmlAndBack) {
  // Faces without spaces, sizes up to 1000, no "&" and no final line break: the cases that
  // read back exactly.
  std::mt19937 xa(20261214);
  // Gives a value from 0 to n - 1 as the remainder of the next draw.
  auto tirar = [&](int n) { return static_cast<int>(xa() % static_cast<unsigned>(n)); };
  const std::vector<std::string> faces = {"Arial", "Verdana", "Courier", "Times"};
  const std::vector<std::string> letras = {"a", "b", " ", "\n", "<", ">", "ñ", "€", "[", "]", "\""};
  for (int proba = 0; proba < 200; ++proba) {
    TextoFormato orixe;
    const int n = 1 + tirar(40);
    for (int k = 0; k < n; ++k) {
      // Only the last character is fixed. All the others come from letras, which includes <, > and
      // the quote so that escaping is exercised.
      const std::string c = k == n - 1 ? "z" : letras[static_cast<std::size_t>(tirar(11))];
      // Sizes run from 1 to 1000, the largest value the writer keeps as given.
      orixe.engadir(c, fmt(faces[static_cast<std::size_t>(tirar(4))], 1 + tirar(1000),
                           Cor::dergb(static_cast<std::uint32_t>(xa())), tirar(2), tirar(2), tirar(2)));
    }
    // Alignments are drawn after the text, once the number of lines is known, by casting 0 to 2 to
    // Alineacion.
    for (std::size_t l = 0; l < orixe.numlineas(); ++l)
      orixe.poneralineacion(l, static_cast<Alineacion>(tirar(3)));
    const std::string html = ricoahtml(orixe);
    TextoFormato t;
    htmlarico(html, t);
    ASSERT_EQ(describir(t), describir(orixe)) << html;
    // Writing the reloaded model must also repeat the HTML byte for byte.
    ASSERT_EQ(ricoahtml(t), html);
  }
}

// Feeds 2000 seeded strings of up to 29 pieces, stray bytes among them. Each load must either end
// or throw EConversion, and any other exception fails the test.
TEST(Htmlarico, ArbitraryInputLoadsOrRaisesAConversionError) {
  std::mt19937 xa(7);
  const std::string pezas[] = {"<",    ">",    "&lt;", "&", " ",     "=",     "\"", "'",        "b",
                               "font", "size", "1",    "#", "color", "align", "br", "\xC3\xB1", "\xFF"};
  for (int proba = 0; proba < 2000; ++proba) {
    std::string html;
    const int n = static_cast<int>(xa() % 30);
    for (int k = 0; k < n; ++k) html += pezas[xa() % std::size(pezas)];
    TextoFormato t;
    try {
      htmlarico(html, t);
    } catch (const EConversion &) {
    }
    // Whatever was loaded, even in part, is never longer in bytes than the input.
    EXPECT_LE(t.texto().size(), html.size()) << html;
  }
}

// ---- markers ----

TEST(Marcas, BothDirections) {
  // Each pair must convert exactly in both directions, including the spaces the writer leaves
  // inside the a and img tags. Brackets and braces not in marker form pass through unchanged.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"[[dest.htm][see]]", "<a href=\"dest.htm\"  >see</a>"},
      {"{{sol.png}}", "<img src=\"sol.png\"   >"},
      {"ver [[a.htm][aquí]] e {{b.jpg}}.", "ver <a href=\"a.htm\"  >aquí</a> e <img src=\"b.jpg\"   >."},
      {"[[a.htm][{{b.png}}]]", "<a href=\"a.htm\"  ><img src=\"b.png\"   ></a>"},
      {"no markers [x] {y}", "no markers [x] {y}"},
  };
  for (const auto &[marcas, html] : casos) {
    EXPECT_EQ(marcasahtml(marcas), html);
    EXPECT_EQ(htmlamarcas(html), marcas);
  }
}

// ---- plain text ----

TEST(Textoahtml, WrapsUnlessSizeAppears) {
  // textoahtml turns line feeds into br. It wraps the result in a size 12 font tag unless the
  // lower-case word size appears, so SIZE in capitals still gets the wrapper.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"one\ntwo", "<font size=\"12\">one<br>two</font>"},
      {"", "<font size=\"12\"></font>"},
      {"the size\nof it", "the size<br>of it"},
      {"<font size=\"20\">x</font>", "<font size=\"20\">x</font>"},
      {"SIZE", "<font size=\"12\">SIZE</font>"},
  };
  for (const auto &[texto, html] : casos) EXPECT_EQ(textoahtml(texto), html) << texto;
}

TEST(Brasaltos, OnlyLowerCaseBr) {
  // Only the exact lower-case <br> becomes a line feed, while <BR> and <br/> stay as text.
  EXPECT_EQ(brasaltos("a<br>b<br><br>c<BR>d<br/>"), "a\nb\n\nc<BR>d<br/>");
  EXPECT_EQ(brasaltos(""), "");
}

// ---- colours ----

TEST(Cores, ColourText) {
  // corahex writes six upper-case digits, and hexacor reads them back with or without a #.
  const std::vector<std::pair<Cor, std::string>> casos = {
      {{255, 0, 0}, "FF0000"}, {{0, 128, 255}, "0080FF"},   {{1, 2, 3}, "010203"},
      {{0, 0, 0}, "000000"},   {{255, 255, 255}, "FFFFFF"},
  };
  for (const auto &[cor, texto] : casos) {
    EXPECT_EQ(corahex(cor), texto);
    EXPECT_EQ(hexacor(texto), cor) << texto;
    EXPECT_EQ(hexacor("#" + texto), cor) << texto;
  }
}

TEST(Cores, HexacorReadsAHexNumber) {
  // hexacor reads the digits as one number with red in the highest byte, so short forms fill the
  // low bytes: ff is pure blue.
  EXPECT_EQ(hexacor("ffffff"), (Cor{255, 255, 255}));
  EXPECT_EQ(hexacor("ff"), (Cor{0, 0, 255}));  // two digits are blue
  EXPECT_EQ(hexacor("#1"), (Cor{0, 0, 1}));
  EXPECT_EQ(hexacor("12345678"), (Cor{0x34, 0x56, 0x78}));  // bits above 24 are dropped
  EXPECT_EQ(Cor::dergb(0x0080FF), (Cor{0, 128, 255}));
  EXPECT_EQ((Cor{0, 128, 255}).rgb(), 0x0080FFu);
  // Empty text, a lone or doubled #, non-hex characters, spaces, a sign, nine digits and the 0x
  // prefix all throw EConversion.
  for (const char *malo : {"", "#", "##FF0000", "xyz", "FF 00 00", "-1", "123456789", "0x12"})
    EXPECT_THROW(hexacor(malo), EConversion) << malo;
}

// ---- lists ----

TEST(Dividetexto, Segments) {
  using V = std::vector<std::string>;
  // In each case there is one more segment than separators, so empty text gives one empty segment
  // and a trailing separator gives a final empty one.
  const std::vector<std::tuple<char, std::string, V>> casos = {
      {',', "", V{""}},      {',', "a,,b", V{"a", "", "b"}}, {',', "abc", V{"abc"}},
      {',', ",", V{"", ""}}, {',', "a,b,", V{"a", "b", ""}}, {'|', "uno|dos,tres", V{"uno", "dos,tres"}},
  };
  for (const auto &[sep, texto, segs] : casos) EXPECT_EQ(dividetexto(sep, texto), segs) << texto;
}

// ---- font list ----

TEST(Fontes, FamiliesFromListerOutput) {
  // Each line gives one family: the text after the path and colon, up to the first comma or
  // :style, with \- unescaped to -. Duplicates and line order are kept, and Sans is appended at
  // the end.
  const std::string saida =
      "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf: DejaVu Sans:style=Bold\n"
      "/usr/share/fonts/dejavu/DejaVuSansCondensed.ttf: DejaVu Sans,DejaVu Sans Condensed:style=Condensed\n"
      "Family,Other name:style=Bold\n"
      "Nimbus Mono\\-PS:style=Regular\n"
      "Plain\n";
  EXPECT_EQ(fontesdesaida(saida), (std::vector<std::string>{"DejaVu Sans", "DejaVu Sans", "Family",
                                                            "Nimbus Mono-PS", "Plain", "Sans"}));
  // Empty output still gives the fallback Sans.
  EXPECT_EQ(fontesdesaida(""), (std::vector<std::string>{"Sans"}));
}

TEST(Fontes, ListerOfThisMachine) {
  const ListaFontes l = listafontes();
  // Skips rather than fails where no lister can be run, reporting its reason.
  if (!l.ok) GTEST_SKIP() << "no font lister here: " << l.erro;
  ASSERT_FALSE(l.fontes.empty());
  EXPECT_EQ(l.fontes.back(), "Sans");
  for (const std::string &f : l.fontes) {
    // No entry may keep a path or a style part.
    EXPECT_EQ(f.find(':'), std::string::npos) << f;
    EXPECT_FALSE(f.starts_with('/')) << f;
  }
}

TEST(Fontes, MissingListerGivesDefaultsAndAReason) {
  // A lister that cannot be run gives ok false and a reason, together with a non-empty fallback
  // list that still ends in Sans.
  const ListaFontes l = listafontes("/nonexistent/tormid-fc-list");
  EXPECT_FALSE(l.ok);
  EXPECT_FALSE(l.erro.empty());
  EXPECT_FALSE(l.fontes.empty());
  EXPECT_EQ(l.fontes.back(), "Sans");
}
