// Book file lines and editor control tables of the puzzle and pairs pages (types 3, 17, 39).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogo.h"
#include "core/escritor.h"
#include "core/familias/controis.h"
#include "core/familias/familias.h"
#include "core/lector.h"
#include "filas.h"
#include "linhas.h"

using namespace tormid;
using namespace tormid::probas;

namespace {

// Book path passed to every read-back; in the published form, paths come back joined to its
// folder, so gato_negro.png reads back as /tmp/tormid-probas-puzles/gato_negro.png.
const std::string kRuta = "/tmp/tormid-probas-puzles/libro.zuke";

// Binds kRuta so that every read-back in this file resolves resources against the same folder.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// A puzzle with its picture, a background at 60 % and a 3 × 4 grid of the second shape.
Paxina paxinapuzle() {
  // Field 14 is the picture, 6 the background, 3 its opacity, 9 and 10 the rows and columns, 4 the
  // grid lines and 8 the shape, as the expected lines in PuzzleInBothForms show.
  Paxina p = paxinatipo("3");
  campo(p, 14) = "/home/ana/Imaxes/gato negro.png";
  campo(p, 6) = "/home/ana/Fondos/ceo azul.jpg";
  campo(p, 3) = "60";
  campo(p, 9) = "3";
  campo(p, 10) = "4";
  campo(p, 4) = "1";
  campo(p, 8) = "1";
  return p;
}

// A pairs page with cards in slots 1 and 3, both colours and a time.
Paxina paxinaparellas() {
  // Slots 1 and 3 hold cards and slot 2 is left empty; field 18 becomes <cfondo>, 29 becomes
  // <ctapa> and 28 becomes <tempo>.
  Paxina p = paxinatipo("17");
  campo(p, 1) = "/home/ana/Cartas/can pequeno.png";
  campo(p, 3) = "/home/ana/Cartas/gato.gif";
  campo(p, 18) = "FFFFFF";
  campo(p, 29) = "000000";
  campo(p, 28) = "90";
  return p;
}

// A second pairs page in picture mode: pairs 1 and 2 complete, pair 4 without its partner.
Paxina paxinaparellas2() {
  // Field 26 is the mode. Pair k keeps its first picture in field k, its partner in k + 6 and its
  // text in k + 18, so 1/7/19 and 2/8/20 are full pairs and field 4 stands alone. The texts carry
  // &, a double quote and a non-ASCII letter to exercise escaping.
  Paxina p = paxinatipo("39");
  campo(p, 26) = "1";
  campo(p, 1) = "/home/ana/Imaxes/can.png";
  campo(p, 7) = "/home/ana/Imaxes/can sombra.png";
  campo(p, 19) = "O can & o óso";
  campo(p, 2) = "/home/ana/Imaxes/gato.png";
  campo(p, 8) = "/home/ana/Imaxes/gato sombra.png";
  campo(p, 20) = "Gato \"negro\"";
  campo(p, 4) = "/home/ana/Imaxes/rato.png";
  campo(p, 18) = "FFCC00";
  campo(p, 29) = "0000FF";
  campo(p, 28) = "60";
  return p;
}

// The same game with pairs of sounds.
Paxina paxinasons() {
  // Mode "2" reads the same fields as sounds: field 7 is the partner of field 1, field 3 has none,
  // and only the cover colour 29 is set.
  Paxina p = paxinatipo("39");
  campo(p, 26) = "2";
  campo(p, 1) = "/home/ana/Sons/can ladra.mp3";
  campo(p, 7) = "/home/ana/Sons/can oubea.mp3";
  campo(p, 3) = "/home/ana/Sons/gato.wav";
  campo(p, 29) = "333333";
  return p;
}

}  // namespace

TEST(Puzles, RegistryHoldsTheThreeTypes) {
  // The family registry must hold exactly these three types, no more and no fewer.
  EXPECT_EQ(tiposfamilia(familias::puzles(), Familia::Puzles), (std::set<int>{3, 17, 39}));
}

// ---- type 3, puzzle ----

TEST(Puzles, PuzzleInBothForms) {
  const Paxina p = paxinapuzle();
  // The grid lines hold no paths, so one expected tail serves both forms; shape "1" is written as
  // <forma>1</forma>.
  const std::string grella = l14("<filas>3</filas>") + l14("<columnas>4</columnas>") +
                             l14("<reixa>1</reixa>") + s12 + "<forma>1</forma>\n";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("3") + l14("<imaxe>/home/ana/Imaxes/gato negro.png</imaxe>") +
                l14("<imfondo  trans=\"60\">/home/ana/Fondos/ceo azul.jpg</imfondo>") + grella);
  // The published form keeps only the file name and turns its spaces into underscores, so "gato
  // negro.png" becomes gato_negro.png; the opacity attribute does not change.
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), tipo("3") + l14("<imaxe>gato_negro.png</imaxe>") +
                                                   l14("<imfondo  trans=\"60\">ceo_azul.jpg</imfondo>") +
                                                   grella);
}

TEST(Puzles, NewPuzzleCommittedUnchanged) {
  // What the editor stores for a new page: opacity "100", one row, one column, no lines,
  // the first shape.
  Paxina p = paxinatipo("3");
  campo(p, 3) = "100";
  campo(p, 9) = "1";
  campo(p, 10) = "1";
  campo(p, 4) = "0";
  campo(p, 8) = "0";
  // With no picture or background set, only the type line and the grid lines are written, each
  // holding the editor's stored value.
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("3") + l14("<filas>1</filas>") +
                                               l14("<columnas>1</columnas>") + l14("<reixa>0</reixa>") + s12 +
                                               "<forma>0</forma>\n");
  // An empty page still writes its grid lines, empty.
  EXPECT_EQ(linhaspaxina(paxinatipo("3"), Forma::Local),
            tipo("3") + l14("<filas></filas>") + l14("<columnas></columnas>") + l14("<reixa></reixa>") + s12 +
                "<forma>0</forma>\n");
}

TEST(Puzles, PuzzleShapeIsOneOnlyForOne) {
  // Only the exact text "1" writes shape 1; an empty field, "2" and " 1" with its leading space
  // all write 0.
  const std::pair<std::string, std::string> casos[] = {
      {"1", "1"}, {"0", "0"}, {"", "0"}, {"2", "0"}, {" 1", "0"}};
  for (const auto &[valor, escrito] : casos) {
    Paxina p = paxinatipo("3");
    campo(p, 8) = valor;
    const std::string t = linhaspaxina(p, Forma::Local);
    // Searching for the single line keeps each case independent of the empty grid lines around it;
    // the bracketed value names the failing case, so a stray space shows.
    EXPECT_NE(t.find(s12 + "<forma>" + escrito + "</forma>\n"), std::string::npos) << "[" << valor << "]";
  }
}

TEST(Puzles, BackgroundWithoutOpacityReadsBackAsOneHundred) {
  Paxina p = paxinapuzle();
  // With the opacity empty, the background line drops its trans attribute but keeps the space
  // before >. Reading it back fills the opacity with "100", the editor's default.
  campo(p, 3) = "";
  const std::string t = linhaspaxina(p, Forma::Local);
  EXPECT_NE(t.find(l14("<imfondo >/home/ana/Fondos/ceo azul.jpg</imfondo>")), std::string::npos) << t;
  EXPECT_NE(linhaspaxina(p, Forma::Publicada).find(l14("<imfondo >ceo_azul.jpg</imfondo>")),
            std::string::npos);
  const Paxina q = lida(p, Forma::Local, kRuta);
  EXPECT_EQ(q.campos[3], "100");
  EXPECT_EQ(q.campos[6], "/home/ana/Fondos/ceo azul.jpg");
}

TEST(Puzles, OpacityWithoutBackgroundIsNotWritten) {
  Paxina p = paxinapuzle();
  // Without a background the opacity has nowhere to go: no imfondo line is written and "60"
  // appears nowhere. That check holds only because no other field of this page contains 60.
  campo(p, 6) = "";
  const std::string t = linhaspaxina(p, Forma::Local);
  EXPECT_EQ(t.find("imfondo"), std::string::npos) << t;
  EXPECT_EQ(t.find("60"), std::string::npos) << t;
}

TEST(Puzles, PuzzleReadBack) {
  for (Forma f : {Forma::Local, Forma::Publicada}) {
    // Both forms must give back fields 3, 4, 8, 9 and 10 exactly. Only the paths differ: local
    // ones come back unchanged, and published ones are rebuilt in kRuta's folder from the written
    // file name.
    const Paxina q = idaevolta(paxinapuzle(), f);
    for (int k : {3, 4, 8, 9, 10})
      EXPECT_EQ(q.campos[static_cast<size_t>(k)], paxinapuzle().campos[static_cast<size_t>(k)]) << k;
    if (f == Forma::Local) {
      EXPECT_EQ(q.campos[14], "/home/ana/Imaxes/gato negro.png");
      EXPECT_EQ(q.campos[6], "/home/ana/Fondos/ceo azul.jpg");
    } else {
      EXPECT_EQ(q.campos[14], "/tmp/tormid-probas-puzles/gato_negro.png");
      EXPECT_EQ(q.campos[6], "/tmp/tormid-probas-puzles/ceo_azul.jpg");
    }
  }
  // Rows and columns are kept as typed, escaped on the way out.
  Paxina p = paxinatipo("3");
  // Rows and columns are not checked as numbers. & is written as &amp;, < as &lt; and > as &gt;,
  // all are restored on reading, and a negative count survives.
  campo(p, 9) = "dous & <tres>";
  campo(p, 10) = "-2";
  EXPECT_NE(linhaspaxina(p, Forma::Local).find(l14("<filas>dous &amp; &lt;tres&gt;</filas>")),
            std::string::npos);
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.campos[9], "dous & <tres>");
  EXPECT_EQ(q.campos[10], "-2");
}

// ---- type 17, pairs ----

TEST(Puzles, PairsInBothForms) {
  const Paxina p = paxinaparellas();
  // Colours and time follow the cards in the order cfondo, ctapa, tempo, the same in both forms.
  const std::string cores =
      l14("<cfondo>FFFFFF</cfondo>") + l14("<ctapa>000000</ctapa>") + l14("<tempo>90</tempo>");
  // Each filled slot becomes one <parellas> line in slot order with no slot number, and the empty
  // slot 2 writes nothing.
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("17") +
                                               l14("<parellas>/home/ana/Cartas/can pequeno.png</parellas>") +
                                               l14("<parellas>/home/ana/Cartas/gato.gif</parellas>") + cores);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), tipo("17") + l14("<parellas>can_pequeno.png</parellas>") +
                                                   l14("<parellas>gato.gif</parellas>") + cores);
  // Colours and time only when set.
  Paxina q = paxinatipo("17");
  // With only the cover colour set, only its line follows the type line; a page with nothing set
  // is its type line alone.
  campo(q, 29) = "000000";
  EXPECT_EQ(linhaspaxina(q, Forma::Local), tipo("17") + l14("<ctapa>000000</ctapa>"));
  EXPECT_EQ(linhaspaxina(paxinatipo("17"), Forma::Local), tipo("17"));
}

TEST(Puzles, PairsSlotsTwoAndFiveReadBackAsOneAndTwo) {
  Paxina p = paxinatipo("17");
  campo(p, 2) = "/c/dous.png";
  campo(p, 5) = "/c/cinco.png";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("17") + l14("<parellas>/c/dous.png</parellas>") + l14("<parellas>/c/cinco.png</parellas>"));
  // The lines carry no slot numbers, so reading fills the first free slots: slot 2 reads back as 1
  // and slot 5 as 2, and slots 3 to 6 come back empty.
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.campos[1], "/c/dous.png");
  EXPECT_EQ(q.campos[2], "/c/cinco.png");
  for (int k = 3; k <= 6; ++k) EXPECT_EQ(q.campos[static_cast<size_t>(k)], "") << k;
}

TEST(Puzles, PairsColoursAndTimeReadBack) {
  // Colours, time and both cards survive a local write and read; the cards from slots 1 and 3 land
  // in fields 1 and 2.
  const Paxina q = idaevolta(paxinaparellas(), Forma::Local);
  EXPECT_EQ(q.campos[18], "FFFFFF");
  EXPECT_EQ(q.campos[29], "000000");
  EXPECT_EQ(q.campos[28], "90");
  EXPECT_EQ(q.campos[1], "/home/ana/Cartas/can pequeno.png");
  EXPECT_EQ(q.campos[2], "/home/ana/Cartas/gato.gif");
}

// ---- type 39, second pairs game ----

TEST(Puzles, SecondPairsPictureModeInBothForms) {
  const Paxina p = paxinaparellas2();
  const std::string cores =
      l14("<cfondo>FFCC00</cfondo>") + l14("<ctapa>0000FF</ctapa>") + l14("<tempo>60</tempo>");
  // In picture mode each pair is one line. The first member is the element text, the partner goes
  // in imaxe and the text in texto, with & and double quotes escaped and ó kept. The pair-1 line
  // is built with s12 and its own newline, unlike the later lines. Field 4 has no partner and no
  // text but still writes both attributes, empty.
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("39") + l14("<modo>1</modo>") + s12 +
                "<parellas imaxe=\"/home/ana/Imaxes/can sombra.png\" texto=\"O can &amp; o óso\">"
                "/home/ana/Imaxes/can.png</parellas>\n" +
                l14("<parellas imaxe=\"/home/ana/Imaxes/gato sombra.png\" texto=\"Gato &quot;negro&quot;\">"
                    "/home/ana/Imaxes/gato.png</parellas>") +
                l14("<parellas imaxe=\"\" texto=\"\">/home/ana/Imaxes/rato.png</parellas>") + cores);
  // When published, both the element and the imaxe attribute are cut to underscored file names,
  // while texto is written exactly as in the local form.
  EXPECT_EQ(
      linhaspaxina(p, Forma::Publicada),
      tipo("39") + l14("<modo>1</modo>") + s12 +
          "<parellas imaxe=\"can_sombra.png\" texto=\"O can &amp; o óso\">can.png</parellas>\n" +
          l14("<parellas imaxe=\"gato_sombra.png\" texto=\"Gato &quot;negro&quot;\">gato.png</parellas>") +
          l14("<parellas imaxe=\"\" texto=\"\">rato.png</parellas>") + cores);
}

TEST(Puzles, SecondPairsFirstMemberDecides) {
  struct Caso {
    std::string nome;
    std::vector<std::pair<int, std::string>> campos;
    std::string linhas;
  };
  // A pair is written only when its first member, field k, is set. Picture 1 alone writes an empty
  // imaxe beside its text. Partner 7 and text 19 without field 1 write nothing. Pair 3 alone takes
  // field 9 as its partner.
  const std::vector<Caso> casos = {
      {"picture 1 without its partner",
       {{1, "/i/a.png"}, {19, "gato"}},
       s12 + "<parellas imaxe=\"\" texto=\"gato\">/i/a.png</parellas>\n"},
      {"partner and text without picture 1", {{7, "/i/b.png"}, {19, "gato"}}, ""},
      {"only pair 3: the full indent",
       {{3, "/i/c.png"}, {9, "/i/d.png"}},
       l14("<parellas imaxe=\"/i/d.png\" texto=\"\">/i/c.png</parellas>")},
  };
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("39");
    for (const auto &[k, v] : c.campos) campo(p, k) = v;
    // Field 26 is never set here, so each case also shows that an empty mode writes
    // <modo>1</modo>.
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("39") + l14("<modo>1</modo>") + c.linhas) << c.nome;
  }
}

TEST(Puzles, SecondPairsSoundModeInBothForms) {
  const Paxina p = paxinasons();
  // Sound mode writes a son attribute holding the partner sound instead of imaxe and texto. Field
  // 3 has no partner, so its son is empty. Only the cover colour line follows.
  EXPECT_EQ(
      linhaspaxina(p, Forma::Local),
      tipo("39") + l14("<modo>2</modo>") +
          l14("<parellas son=\"/home/ana/Sons/can oubea.mp3\">/home/ana/Sons/can ladra.mp3</parellas>") +
          l14("<parellas son=\"\">/home/ana/Sons/gato.wav</parellas>") + l14("<ctapa>333333</ctapa>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("39") + l14("<modo>2</modo>") +
                l14("<parellas son=\"can_oubea.mp3\">can_ladra.mp3</parellas>") +
                l14("<parellas son=\"\">gato.wav</parellas>") + l14("<ctapa>333333</ctapa>"));
}

TEST(Puzles, SecondPairsModeOtherThanTwoIsPictures) {
  // Any value other than exactly "2" writes mode 1, including the empty field and "22", which
  // contains a 2 but is not "2".
  for (const std::string modo : {"", "1", "0", "3", "22"}) {
    Paxina p = paxinatipo("39");
    campo(p, 26) = modo;
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("39") + l14("<modo>1</modo>")) << "[" << modo << "]";
  }
}

TEST(Puzles, SecondPairsReadBack) {
  const Paxina q = idaevolta(paxinaparellas2(), Forma::Local);
  // Pair 4 was the third line written, so fields 9 and 21 of the refilled slot 3 come back empty,
  // since pair 4 had no partner or text, and field 4 is left free.
  const std::pair<int, const char *> esperados[] = {
      {26, "1"},
      {1, "/home/ana/Imaxes/can.png"},
      {7, "/home/ana/Imaxes/can sombra.png"},
      {19, "O can & o óso"},
      {2, "/home/ana/Imaxes/gato.png"},
      {8, "/home/ana/Imaxes/gato sombra.png"},
      {20, "Gato \"negro\""},
      {3, "/home/ana/Imaxes/rato.png"},  // pair 4 moves up to pair 3
      {9, ""},
      {21, ""},
      {4, ""},
      {18, "FFCC00"},
      {29, "0000FF"},
      {28, "60"},
  };
  for (const auto &[k, v] : esperados) EXPECT_EQ(q.campos[static_cast<size_t>(k)], v) << "field " << k;
  // Published sound paths come back joined to kRuta's folder. The lone sound from field 3 was the
  // second line, so it lands in field 2, and its partner field 8 stays empty.
  const Paxina s = idaevolta(paxinasons(), Forma::Publicada);
  EXPECT_EQ(s.campos[26], "2");
  EXPECT_EQ(s.campos[1], "/tmp/tormid-probas-puzles/can_ladra.mp3");
  EXPECT_EQ(s.campos[7], "/tmp/tormid-probas-puzles/can_oubea.mp3");
  EXPECT_EQ(s.campos[2], "/tmp/tormid-probas-puzles/gato.wav");
  EXPECT_EQ(s.campos[8], "");
}

TEST(Puzles, SecondPairsWithoutModeOpensInPictureMode) {
  Libro l;
  l.paxinanova();
  l.actual() = paxinaparellas2();
  // The <modo> line is cut out of the written book to produce a file that has none.
  std::string t = escribir(l, Forma::Local);
  const std::string modo = l14("<modo>1</modo>");
  const size_t i = t.find(modo);
  ASSERT_NE(i, std::string::npos);
  t.erase(i, modo.size());
  Libro l2;
  ASSERT_TRUE(cargartexto(l2, t, kRuta).ok);
  // Loading still succeeds and field 26 stays empty instead of being filled, yet the pair fields
  // load as pictures.
  EXPECT_EQ(l2.paxina(1).campos[26], "");
  EXPECT_EQ(l2.paxina(1).campos[1], "/home/ana/Imaxes/can.png");
  EXPECT_EQ(l2.paxina(1).campos[7], "/home/ana/Imaxes/can sombra.png");
  // Writing the reloaded book gives the same book section as the original, because an empty mode
  // writes <modo>1</modo> again.
  EXPECT_EQ(seccionlibro(escribir(l2, Forma::Local)), seccionlibro(escribir(l, Forma::Local)));
}

// ---- all types: write, read, write ----

TEST(Puzles, WriteReadWriteGivesTheSamePages) {
  // Besides one page of each mode, the set covers a puzzle with shape and grid off and no picture,
  // all six pair cards with spaces in their names, and all twelve pictures of the second game with
  // six texts holding <, >, & and ]]>. idaevoltatodas checks them all against kRuta.
  std::vector<Paxina> paxinas = {paxinapuzle(), paxinaparellas(), paxinaparellas2(), paxinasons()};
  Paxina p = paxinapuzle();
  campo(p, 8) = "0";
  campo(p, 4) = "0";
  campo(p, 14) = "";
  paxinas.push_back(p);
  p = paxinaparellas();
  for (int k = 1; k <= 6; ++k) campo(p, k) = "/c/carta " + std::to_string(k) + ".png";
  paxinas.push_back(p);
  p = paxinaparellas2();
  for (int k = 1; k <= 12; ++k) campo(p, k) = "/i/imaxe " + std::to_string(k) + ".png";
  for (int k = 19; k <= 24; ++k) campo(p, k) = "texto <" + std::to_string(k) + "> & ']]>'";
  paxinas.push_back(p);
  idaevoltatodas(paxinas, kRuta);
}

// ---- editor control tables ----

TEST(Puzles, ControlRows) {
  struct Caso {
    int tipo;
    std::string control;
    Kind kind;
    int campo;
    std::string defecto;
    unsigned opcions;
    std::string nome, quitar;
  };
  // Rows and columns default to "1" with kDefectoAoGardar, matching the new page in
  // NewPuzzleCommittedUnchanged. The two shape radios share field 8 and carry kNonMostrar |
  // kNonGardar. In type 39, picture control par2imx1 and sound control parsontx1 both edit field
  // 1, since the mode decides how that field is written.
  const std::vector<Caso> casos = {
      {3, "Image15", Kind::Imaxe, 6, "", 0, "impfondo", "SpeedButton97"},
      {3, "tranpfondo", Kind::Texto, 3, "100", 0, "", ""},
      {3, "filas", Kind::Texto, 9, "1", kDefectoAoGardar, "", ""},
      {3, "colum", Kind::Texto, 10, "1", kDefectoAoGardar, "", ""},
      {3, "reixa", Kind::Marca, 4, "", 0, "", ""},
      {3, "chpuzzle1", Kind::Radio, 8, "", kNonMostrar | kNonGardar, "", ""},
      {3, "chpuzzle2", Kind::Radio, 8, "", kNonMostrar | kNonGardar, "", ""},
      {17, "caraim1", Kind::Imaxe, 1, "", 0, "cara1", "SpeedButton1"},
      {17, "caraim2", Kind::Imaxe, 2, "", 0, "cara2", "SpeedButton16"},
      {17, "caraim3", Kind::Imaxe, 3, "", 0, "cara3", "SpeedButton20"},
      {17, "caraim4", Kind::Imaxe, 4, "", 0, "cara4", "SpeedButton99"},
      {17, "caraim5", Kind::Imaxe, 5, "", 0, "cara5", "SpeedButton100"},
      {17, "caraim6", Kind::Imaxe, 6, "", 0, "cara6", "SpeedButton101"},
      {17, "caracol", Kind::Cor, 18, "", kNonMostrar, "", ""},
      {17, "caratapa", Kind::Cor, 29, "", kNonMostrar, "", ""},
      {17, "caratempo", Kind::Texto, 28, "", 0, "", ""},
      {39, "chparson", Kind::Marca, 26, "", 0, "", ""},
      {39, "par2imx1", Kind::Imaxe, 1, "", kNonMostrar, "par2label1", "par2bot1"},
      {39, "par2imx12", Kind::Imaxe, 12, "", kNonMostrar, "par2label12", "par2bot12"},
      {39, "par2tx1", Kind::Texto, 19, "", kNonMostrar, "", ""},
      {39, "par2tx6", Kind::Texto, 24, "", kNonMostrar, "", ""},
      {39, "parsontx1", Kind::Son, 1, "", kNonMostrar, "", "parsonbr1"},
      {39, "parsontx12", Kind::Son, 12, "", kNonMostrar, "", "parsonbr12"},
      {39, "fondopar2", Kind::Cor, 18, "", kNonMostrar, "", ""},
      {39, "carapar2", Kind::Cor, 29, "", kNonMostrar, "", ""},
      {39, "tempopar2", Kind::Texto, 28, "", 0, "", ""},
  };
  for (const Caso &c : casos) {
    // filacontrol looks a row up by type and control name; the ASSERT ends the case on a missing
    // row, so the dereferences below never meet null.
    const ControlCampo *fila = filacontrol(familias::controispuzles(), c.tipo, c.control);
    ASSERT_NE(fila, nullptr) << c.control;
    EXPECT_EQ(fila->kind, c.kind) << c.control;
    EXPECT_EQ(fila->campo, c.campo) << c.control;
    EXPECT_EQ(cadea(fila->defecto), c.defecto) << c.control;
    EXPECT_EQ(fila->opcions, c.opcions) << c.control;
    EXPECT_EQ(cadea(fila->nome), c.nome) << c.control;
    EXPECT_EQ(cadea(fila->quitar), c.quitar) << c.control;
  }
  // The two values of the shape buttons and of the sound mode box.
  const struct {
    int tipo;
    const char *control;
    const char *ControlCampo::*membro;
    std::string valor;
  } valores[] = {
      {3, "chpuzzle1", &ControlCampo::valor, "0"},
      {3, "chpuzzle2", &ControlCampo::valor, "1"},
      {39, "chparson", &ControlCampo::si, "2"},
      {39, "chparson", &ControlCampo::non, "1"},
      {39, "parsontx7", &ControlCampo::boton, "parsonbp7"},
  };
  for (const auto &v : valores) {
    const ControlCampo *fila = filacontrol(familias::controispuzles(), v.tipo, v.control);
    ASSERT_NE(fila, nullptr) << v.control;
    EXPECT_EQ(cadea(fila->*v.membro), v.valor) << v.control;
  }
}
