// Book file lines and editor control tables of the sentence, gap filling and ordering pages
// (types 8, 18, 34, 48, 50).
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

// Every round trip in this file writes against this book file path. The reader resolves published
// bare file names into its folder, kCartafol, so published references that read back are expected
// as kCartafol followed by the name.
const std::string kRuta = "/tmp/tormid-probas-frases/libro.zuke";
const std::string kCartafol = "/tmp/tormid-probas-frases/";

// Binds kRuta, so each round trip here reads published references against the same book folder.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// Sentences: the first and third, the second left empty though it has a text and a sound.
Paxina paxinafrases() {
  // Row n of this type keeps its sentence in field n, its texto attribute in field n + 3 and its
  // sound in field n + 6. Field 2 is empty, so the writer leaves row 2 out together with its text
  // and sound, and the expected lines show only rows 1 and 3.
  Paxina p = paxinatipo("8");
  p.campos[1] = "O can & o gato";
  p.campos[4] = "O can";
  p.campos[7] = "/home/ana/Sons/can e gato.mp3";
  p.campos[5] = "perdido";
  p.campos[8] = "/home/ana/Sons/perdido.mp3";
  // The quotes and angle brackets here, with the ampersand of field 1, check that the sentence
  // body is written escaped as &quot;, &lt;, &gt; and &amp;.
  p.campos[3] = "\"Tres\" <frases>";
  p.campos[6] = "Tres";
  return p;
}

// Row n keeps the gap word in field n, the text before it in field n + 6 and the text after it in
// field n + 18, with the mode in field 26. Row 2 is left empty so the read-back test can see row 3
// move up to row 2.
Paxina paxinarellena() {
  Paxina p = paxinatipo("18");
  p.campos[26] = "2";
  p.campos[1] = "casa";
  p.campos[7] = "A miña";
  p.campos[19] = "é & grande";
  p.campos[3] = "<río>";
  p.campos[9] = "O";
  p.campos[21] = "corre";
  return p;
}

// Field 8 becomes the forma line, field 26 the modo line and field 1 the completa line. Field 14
// holds the picture, the only file reference of this type.
Paxina paxinaordea() {
  Paxina p = paxinatipo("34");
  p.campos[1] = "Un, dous & tres";
  p.campos[8] = "1";
  p.campos[26] = "2";
  p.campos[14] = "/home/ana/Imaxes/números.png";
  return p;
}

// Row n keeps its sentence in field n, its picture in field n + 18 and its sound in field n + 6.
// Only rows 1 and 4 are filled, and row 4 has no sound, so its son attribute is written empty.
Paxina paxinafrases2() {
  Paxina p = paxinatipo("48");
  p.campos[1] = "A lúa & o sol";
  p.campos[19] = "/home/ana/Imaxes/lúa.png";
  p.campos[7] = "/home/ana/Sons/lúa.mp3";
  p.campos[4] = "Estrelas";
  p.campos[22] = "/home/ana/Imaxes/estrelas.png";
  p.campos[26] = "1";
  return p;
}

// Row n keeps its piece in field n, its picture in field n + 3 and its sound in field n + 9. The
// space in the second picture's name shows how the published form rewrites file names.
Paxina paxinaletras() {
  Paxina p = paxinatipo("50");
  p.campos[1] = "pan";
  p.campos[4] = "/home/ana/Imaxes/pan.png";
  p.campos[10] = "/home/ana/Sons/pan.mp3";
  p.campos[3] = "mel";
  p.campos[6] = "/home/ana/Imaxes/mel doce.png";
  return p;
}

}  // namespace

// Any type added to or dropped from this family's registry must also change this set.
TEST(Frases, RegistryHoldsTheFiveTypes) {
  EXPECT_EQ(tiposfamilia(familias::frases(), Familia::Frases), (std::set<int>{8, 18, 34, 48, 50}));
}

// ---- the lines of each type, in both forms ----

TEST(Frases, SentencesInBothForms) {
  const Paxina p = paxinafrases();
  // The local form keeps full file paths as typed. The published form keeps only the file name,
  // with the space of can e gato.mp3 turned into an underscore.
  EXPECT_EQ(
      linhaspaxina(p, Forma::Local),
      tipo("8") +
          l14("<frase texto=\"O can\" son=\"/home/ana/Sons/can e gato.mp3\">O can &amp; o gato</frase>") +
          l14("<frase texto=\"Tres\" son=\"\">&quot;Tres&quot; &lt;frases&gt;</frase>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("8") + l14("<frase texto=\"O can\" son=\"can_e_gato.mp3\">O can &amp; o gato</frase>") +
                l14("<frase texto=\"Tres\" son=\"\">&quot;Tres&quot; &lt;frases&gt;</frase>"));
  // A sentence page with no sentences writes only its type line.
  EXPECT_EQ(linhaspaxina(paxinatipo("8"), Forma::Local), tipo("8"));
}

TEST(Frases, GapFillingInBothForms) {
  const Paxina p = paxinarellena();
  // Gap filling pages hold no file references, so both forms give the same lines, with the mode
  // line before the rows.
  const std::string esperado = tipo("18") + l14("<modo>2</modo>") +
                               l14("<completa ant=\"A miña\" post=\"é &amp; grande\">casa</completa>") +
                               l14("<completa ant=\"O\" post=\"corre\">&lt;río&gt;</completa>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado);
  // The mode line is written even when no mode was ever chosen.
  EXPECT_EQ(linhaspaxina(paxinatipo("18"), Forma::Local), tipo("18") + l14("<modo></modo>"));
}

TEST(Frases, OrderingInBothForms) {
  const Paxina p = paxinaordea();
  const std::string linhas =
      l14("<forma>1</forma>") + l14("<modo>2</modo>") + l14("<completa>Un, dous &amp; tres</completa>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("34") + l14("<imaxe>/home/ana/Imaxes/números.png</imaxe>") + linhas);
  // In the published form the picture keeps only its file name, written here as n_umeros.png for
  // números.png.
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), tipo("34") + l14("<imaxe>n_umeros.png</imaxe>") + linhas);
  // Each line needs its own field.
  struct Caso {
    int campo;
    std::string valor, linha;
  };
  // One field set on an otherwise empty page must give exactly its own line and no other, so each
  // of these lines is written only when its field is non-empty.
  const std::vector<Caso> casos = {
      {8, "0", "<forma>0</forma>"}, {26, "0", "<modo>0</modo>"}, {1, "abc", "<completa>abc</completa>"}};
  for (const Caso &c : casos) {
    Paxina q = paxinatipo("34");
    q.campos[static_cast<size_t>(c.campo)] = c.valor;
    EXPECT_EQ(linhaspaxina(q, Forma::Local), tipo("34") + l14(c.linha)) << c.campo;
  }
  EXPECT_EQ(linhaspaxina(paxinatipo("34"), Forma::Local), tipo("34"));
}

TEST(Frases, SentencesWithImagesInBothForms) {
  const Paxina p = paxinafrases2();
  // Pictures and sounds are attributes of each frase line, with two spaces after the picture
  // attribute. The mode line comes last, after the rows.
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("48") +
                l14("<frase imaxe=\"/home/ana/Imaxes/lúa.png\"  son=\"/home/ana/Sons/lúa.mp3\">A lúa &amp; o "
                    "sol</frase>") +
                l14("<frase imaxe=\"/home/ana/Imaxes/estrelas.png\"  son=\"\">Estrelas</frase>") +
                l14("<modo>1</modo>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("48") + l14("<frase imaxe=\"l_ua.png\"  son=\"l_ua.mp3\">A lúa &amp; o sol</frase>") +
                l14("<frase imaxe=\"estrelas.png\"  son=\"\">Estrelas</frase>") + l14("<modo>1</modo>"));
  // "Escribir" unchecked writes no mode line.
  for (const char *modo : {"0", ""}) {
    Paxina q = p;
    q.campos[26] = modo;
    EXPECT_EQ(linhaspaxina(q, Forma::Local).find("<modo>"), std::string::npos) << modo;
  }
}

TEST(Frases, LettersInBothForms) {
  const Paxina p = paxinaletras();
  // Pieces are written in the same shape as the sentences with images, as peza lines but with no
  // mode line.
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("50") +
                l14("<peza imaxe=\"/home/ana/Imaxes/pan.png\"  son=\"/home/ana/Sons/pan.mp3\">pan</peza>") +
                l14("<peza imaxe=\"/home/ana/Imaxes/mel doce.png\"  son=\"\">mel</peza>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("50") + l14("<peza imaxe=\"pan.png\"  son=\"pan.mp3\">pan</peza>") +
                l14("<peza imaxe=\"mel_doce.png\"  son=\"\">mel</peza>"));
  EXPECT_EQ(linhaspaxina(paxinatipo("50"), Forma::Local), tipo("50"));
}

// ---- reading back ----

TEST(Frases, WriteReadWriteGivesTheSamePages) {
  // Besides the five sample pages, this adds a gap filling page with six rows filled and no mode,
  // and a sentences-with-images page with five rows and a sound on the fifth. These cover rows
  // beyond those the samples fill.
  std::vector<Paxina> paxinas = {paxinafrases(), paxinarellena(), paxinaordea(), paxinafrases2(),
                                 paxinaletras()};
  Paxina r = paxinarellena();
  // With field 26 empty, the mode line is written empty, so this page also checks that such a line
  // reads back.
  r.campos[26] = "";
  for (int i = 1; i <= 6; ++i) {
    r.campos[static_cast<size_t>(i)] = "p" + std::to_string(i);
    r.campos[static_cast<size_t>(6 + i)] = "antes " + std::to_string(i);
    r.campos[static_cast<size_t>(18 + i)] = "despois '" + std::to_string(i) + "'";
  }
  paxinas.push_back(r);
  Paxina f = paxinafrases2();
  for (int i = 1; i <= 5; ++i) f.campos[static_cast<size_t>(i)] = "Frase " + std::to_string(i);
  f.campos[11] = "/home/ana/Sons/quinta & última.mp3";
  f.campos[26] = "0";
  paxinas.push_back(f);
  idaevoltatodas(paxinas, kRuta);
}

// Each case lists fields read back from the local form, including ones that must come back empty.
// Rows are packed on reading, so a row after an empty one comes back one row higher, and its old
// fields come back empty.
TEST(Frases, ReadBackValues) {
  struct Caso {
    Paxina p;
    std::vector<std::pair<int, std::string>> campos;
  };
  const std::vector<Caso> casos = {
      // The third sentence moves up to the second row; the second row's text and sound are lost.
      {paxinafrases(),
       {{1, "O can & o gato"},
        {4, "O can"},
        {7, "/home/ana/Sons/can e gato.mp3"},
        {2, "\"Tres\" <frases>"},
        {5, "Tres"},
        {8, ""},
        {3, ""},
        {6, ""},
        {9, ""}}},
      {paxinarellena(),
       {{26, "2"},
        {1, "casa"},
        {7, "A miña"},
        {19, "é & grande"},
        {2, "<río>"},
        {8, "O"},
        {20, "corre"},
        {3, ""}}},
      {paxinaordea(), {{1, "Un, dous & tres"}, {8, "1"}, {26, "2"}, {14, "/home/ana/Imaxes/números.png"}}},
      {paxinafrases2(),
       {{1, "A lúa & o sol"},
        {19, "/home/ana/Imaxes/lúa.png"},
        {7, "/home/ana/Sons/lúa.mp3"},
        {2, "Estrelas"},
        {20, "/home/ana/Imaxes/estrelas.png"},
        {8, ""},
        {4, ""},
        {22, ""},
        {26, "1"}}},
      {paxinaletras(),
       {{1, "pan"},
        {4, "/home/ana/Imaxes/pan.png"},
        {10, "/home/ana/Sons/pan.mp3"},
        {2, "mel"},
        {5, "/home/ana/Imaxes/mel doce.png"},
        {11, ""},
        {3, ""},
        {6, ""}}},
  };
  for (const Caso &c : casos) {
    const Paxina q = idaevolta(c.p, Forma::Local);
    for (const auto &[k, v] : c.campos)
      EXPECT_EQ(campo(q, k), v) << "type " << c.p.campos[0] << " field " << k;
  }
}

TEST(Frases, PublishedReferencesReadBackInTheBookFolder) {
  // Published names come back joined to the book's folder. An empty sound stays empty rather than
  // becoming the folder itself.
  const Paxina f = idaevolta(paxinafrases(), Forma::Publicada);
  EXPECT_EQ(campo(f, 7), kCartafol + "can_e_gato.mp3");
  EXPECT_EQ(campo(f, 8), "");  // an empty sound gets no folder
  const Paxina g = idaevolta(paxinafrases2(), Forma::Publicada);
  EXPECT_EQ(campo(g, 19), kCartafol + "l_ua.png");
  EXPECT_EQ(campo(g, 7), kCartafol + "l_ua.mp3");
  EXPECT_EQ(campo(g, 20), kCartafol + "estrelas.png");
  const Paxina l = idaevolta(paxinaletras(), Forma::Publicada);
  EXPECT_EQ(campo(l, 5), kCartafol + "mel_doce.png");
  EXPECT_EQ(campo(l, 10), kCartafol + "pan.mp3");
  EXPECT_EQ(campo(l, 11), "");
}

TEST(Frases, GapWordThatNamesAResourceGetsTheFolder) {
  // The gap words are written as typed, but the reader takes a word that names a resource file
  // for a resource of the book's folder (the element is shared with the picture ordering page).
  Paxina p = paxinatipo("18");
  p.campos[26] = "3";
  p.campos[1] = "can.png";
  p.campos[2] = "can";
  Libro l;
  l.paxinanova();
  l.actual() = p;
  const std::string t = escribir(l, Forma::Publicada);
  // In the published form can.png is written with no folder, as any typed word is.
  EXPECT_NE(t.find(l14("<completa ant=\"\" post=\"\">can.png</completa>")), std::string::npos);
  const Paxina q = lerpaxina(t, kRuta);
  // On reading back, the same word becomes a path in the book's folder, while the plain word in
  // field 2 and the mode 3 come back untouched.
  EXPECT_EQ(campo(q, 1), kCartafol + "can.png");
  EXPECT_EQ(campo(q, 2), "can");
  EXPECT_EQ(campo(q, 26), "3");
}

TEST(Frases, ModeLinesLeaveFieldTwentySixWhenTheyAreEmptyOrAbsent) {
  // An empty mode line of the gap filling and a missing one of the sentences with images both
  // leave the field as the reader found it: empty on a new page.
  Paxina r = paxinatipo("18");
  r.campos[1] = "casa";
  // Type 18 writes an empty mode line here, and the reader leaves field 26 empty.
  EXPECT_EQ(campo(idaevolta(r, Forma::Local), 26), "");
  Paxina f = paxinafrases2();
  f.campos[26] = "0";
  // Type 48 with mode 0 writes no mode line at all, so the field reads back empty, not 0.
  EXPECT_EQ(campo(idaevolta(f, Forma::Local), 26), "");
}

// ---- editor control tables ----

TEST(Frases, ModeButtonsStoreTheirValues) {
  // Each radio button of the two mode groups must be a Radio row bound to field 26 that stores its
  // own value: modorel1 to modorel3 on type 18 and chordea0 to chordea2 on type 34.
  struct Caso {
    int tipo;
    std::string control, valor;
  };
  const std::vector<Caso> casos = {
      {18, "modorel1", "1"}, {18, "modorel2", "2"}, {18, "modorel3", "3"},
      {34, "chordea0", "0"}, {34, "chordea1", "1"}, {34, "chordea2", "2"},
  };
  for (const Caso &c : casos) {
    // filacontrol looks up the row for this type and control name in the family's control table.
    // It gives null when there is none, and the next assertion then reports the control's name.
    const ControlCampo *fila = filacontrol(familias::controisfrases(), c.tipo, c.control);
    ASSERT_NE(fila, nullptr) << c.control;
    EXPECT_EQ(fila->kind, Kind::Radio) << c.control;
    EXPECT_EQ(fila->campo, 26) << c.control;
    EXPECT_EQ(std::string(fila->valor), c.valor) << c.control;
  }
}
