// Book file lines and editor control tables of the text activities (types 1, 4, 10, 19, 43, 45).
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

// tiposfamilia gathers the type numbers the registry files under Familia::Preguntas; comparing
// sets means a missing or an extra type fails, whatever the order.
TEST(Preguntas, RegistryHoldsTheSixTypes) {
  EXPECT_EQ(tiposfamilia(familias::preguntas(), Familia::Preguntas), (std::set<int>{1, 4, 10, 19, 43, 45}));
}

// For type 1, answer k keeps its text in field 1+k, its texto attribute in field 5+k and its valor
// in field 18+k. Answer 1 uses fields 2, 6 and 19, answer 3 uses fields 4, 8 and 21, and answer 2
// is left out because field 3 is empty.
TEST(Preguntas, MultipleChoiceInBothForms) {
  Paxina p = paxinatipo("1");
  // The question goes inside CDATA with its markup kept raw, while answer texts and attributes are
  // entity-escaped, as the expected &amp;, &apos;, &quot; and &lt; show.
  p.camposw[1] = "Cal é <maior> & por que?";
  p.campos[2] = "Tom & Jerry's";
  p.campos[6] = "Si <b>";
  p.campos[19] = "1";
  p.campos[4] = "O \"outro\"";
  p.campos[8] = "";
  p.campos[21] = "0";
  p.campos[33] = "Alt";
  // Field 14 holds the picture and field 33 its alt text. The local form keeps the full path; the
  // published form keeps only the file name, with spaces turned into underscores, so "Festa de
  // Nadal.jpg" becomes "Festa_de_Nadal.jpg".
  p.campos[14] = "/home/ana/Imaxes/Festa de Nadal.jpg";
  // Answers 1 and 3 only: two resp lines.
  const std::string resto = s14 + "<texto><![CDATA[Cal é <maior> & por que?]]></texto>\n" + s14 +
                            "<resp texto=\"Si &lt;b&gt;\" valor=\"1\">Tom &amp; Jerry&apos;s</resp>\n" + s14 +
                            "<resp texto=\"\" valor=\"0\">O &quot;outro&quot;</resp>\n";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("1") + s14 + "<imaxe alt=\"Alt\">/home/ana/Imaxes/Festa de Nadal.jpg</imaxe>\n" + resto);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("1") + s14 + "<imaxe alt=\"Alt\">Festa_de_Nadal.jpg</imaxe>\n" + resto);
  // No question, no answers: nothing of the type.
  EXPECT_EQ(linhaspaxina(paxinatipo("1"), Forma::Local), tipo("1"));
}

// Type 10 pairs question k in field k with its answer in field 4+k. Pairs (1, 5) and (3, 7) are
// written; field 8 has an answer but question field 4 is empty, so that pair is dropped, as is the
// empty pair 2.
TEST(Preguntas, QuestionsOrderLine) {
  struct Caso {
    std::string modo, linha;
  };
  // "Sen orde" checked stores an empty field and writes no modo line.
  for (const Caso &c : {Caso{"1", s14 + "<modo>1</modo>\n"}, Caso{"", ""}, Caso{"0", ""}}) {
    Paxina p = paxinatipo("10");
    // Each case rebuilds the page, so only field 26 differs between runs; the streamed mode labels
    // a failure.
    p.campos[26] = c.modo;
    p.campos[1] = "2 + 2?";
    p.campos[5] = "4";
    p.campos[3] = "A & B?";
    p.campos[7] = "<ab>";
    p.campos[8] = "sen pregunta";
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("10") + c.linha + s14 +
                                                 "<pregunta res=\"4\">2 + 2?</pregunta>\n" + s14 +
                                                 "<pregunta res=\"&lt;ab&gt;\">A &amp; B?</pregunta>\n")
        << c.modo;
  }
}

// Type 19 writes its text section, then the word of field 2 with the letters of field 6 as the
// texto attribute, then modo from field 26 and forma from field 8, in that order.
TEST(Preguntas, SecretWord) {
  Paxina p = paxinatipo("19");
  p.campos[2] = "ÁRBORE";
  p.camposw[1] = "Ten <follas> & raíces";
  p.campos[6] = "ABCDEÁ'";
  p.campos[26] = "1";
  p.campos[8] = "0";
  p.campos[14] = "/i/arbore.png";
  p.campos[33] = "Unha árbore";
  const std::string resto = s14 + "<texto><![CDATA[Ten <follas> & raíces]]></texto>\n" + s14 +
                            "<resp texto=\"ABCDEÁ&apos;\">ÁRBORE</resp>\n" + s14 + "<modo>1</modo>\n" + s14 +
                            "<forma>0</forma>\n";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("19") + s14 + "<imaxe alt=\"Unha árbore\">/i/arbore.png</imaxe>\n" + resto);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("19") + s14 + "<imaxe alt=\"Unha árbore\">arbore.png</imaxe>\n" + resto);

  // The text section is written also when empty; modo and forma only when set.
  Paxina q = paxinatipo("19");
  q.campos[2] = "SOL";
  EXPECT_EQ(linhaspaxina(q, Forma::Local),
            tipo("19") + s14 + "<texto><![CDATA[]]></texto>\n" + s14 + "<resp texto=\"\">SOL</resp>\n");

  // An empty secret word writes nothing of the type, whatever else the page holds.
  p.campos[2].clear();
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("19") + s14 + "<imaxe alt=\"Unha árbore\">/i/arbore.png</imaxe>\n");
}

// Type 4 pairs word k in field k with its clue in field 17+k. Words 1 and 3 go out with clues 18
// and 20, and clue 19 is dropped because word field 2 is empty. Fields 9, 10, 11 and 28 give the
// enunciado, colorea, cadro and fondo lines after the words.
TEST(Preguntas, WordSearchPictureAndTextClues) {
  Paxina p = paxinatipo("4");
  p.campos[1] = "CAN";
  p.campos[3] = "GATO & RATO";
  p.campos[18] = "/home/ana/Imaxes/can pequeno.png";
  p.campos[19] = "/home/ana/Imaxes/non usada.png";
  p.campos[20] = "/home/ana/Imaxes/gatiño.gif";
  p.campos[9] = "1";
  p.campos[10] = "0";
  p.campos[11] = "1";
  p.campos[28] = "FFCC00";
  const std::string fin = s14 + "<enunciado>1</enunciado>\n" + s14 + "<colorea>0</colorea>\n" + s14 +
                          "<cadro>1</cadro>\n" + s14 + "<fondo>FFCC00</fondo>\n";
  // Picture mode: the clues are resource references.
  p.campos[26] = "2";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("4") + s14 + "<modo>2</modo>\n" + s14 +
                "<sopa enun=\"/home/ana/Imaxes/can pequeno.png\">CAN</sopa>\n" + s14 +
                "<sopa enun=\"/home/ana/Imaxes/gatiño.gif\">GATO &amp; RATO</sopa>\n" + fin);
  // In picture mode the clues are cleaned like other resources when published: "can pequeno.png"
  // becomes "can_pequeno.png" and "gatiño.gif" becomes "gatinno.gif".
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("4") + s14 + "<modo>2</modo>\n" + s14 + "<sopa enun=\"can_pequeno.png\">CAN</sopa>\n" + s14 +
                "<sopa enun=\"gatinno.gif\">GATO &amp; RATO</sopa>\n" + fin);
  // Text mode (field 26 "1" or anything but "2"): the same fields as plain text in both forms.
  for (const std::string modo : {"1", ""}) {
    // The loop keeps the words from the picture run and only replaces clues 18 and 20; an empty
    // field 26 still yields a modo line of 1.
    p.campos[26] = modo;
    p.campos[18] = "Ladra & morde";
    p.campos[20] = "/non/é/un/recurso.png";
    const std::string esperado = tipo("4") + s14 + "<modo>1</modo>\n" + s14 +
                                 "<sopa enun=\"Ladra &amp; morde\">CAN</sopa>\n" + s14 +
                                 "<sopa enun=\"/non/é/un/recurso.png\">GATO &amp; RATO</sopa>\n" + fin;
    EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado) << modo;
    EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado) << modo;
  }
  // An empty page still states its mode.
  EXPECT_EQ(linhaspaxina(paxinatipo("4"), Forma::Local), tipo("4") + s14 + "<modo>1</modo>\n");
}

// Type 43 writes camposw[1] in CDATA, then the word of field 1 with field 19 as its post
// attribute. The second page shows that without a text the section is left out, while post stays
// as an empty attribute.
TEST(Preguntas, Spelling) {
  Paxina p = paxinatipo("43");
  p.camposw[1] = "Escribe b ou v: <u>_</u>aca & boi";
  p.campos[1] = "vaca";
  p.campos[19] = "b,v";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("43") + s14 + "<texto><![CDATA[Escribe b ou v: <u>_</u>aca & boi]]></texto>\n" + s14 +
                "<completa post=\"b,v\">vaca</completa>\n");
  Paxina q = paxinatipo("43");
  q.campos[1] = "A<B";
  EXPECT_EQ(linhaspaxina(q, Forma::Local), tipo("43") + s14 + "<completa post=\"\">A&lt;B</completa>\n");
}

// Type 45 writes forma (field 8) and modo (field 26) at the shallower s12 indent, then the text
// with field 9 in its son attribute. When published, the sound keeps only its cleaned file name:
// "dictado número 1.mp3" becomes "dictado_n_umero_1.mp3".
TEST(Preguntas, DictationInBothForms) {
  Paxina p = paxinatipo("45");
  p.camposw[1] = "O can & o gato.";
  p.campos[9] = "/home/ana/Sons/dictado número 1.mp3";
  p.campos[8] = "1";
  p.campos[26] = "0";
  auto esperado = [&](const std::string &son) {
    return tipo("45") + s12 + "<forma>1</forma>\n" + s12 + "<modo>0</modo>\n" + s14 + "<texto son=\"" + son +
           "\"><![CDATA[O can & o gato.]]></texto>\n";
  };
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado("/home/ana/Sons/dictado número 1.mp3"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado("dictado_n_umero_1.mp3"));
  // Without a text only forma and modo are written: the sound goes with the text.
  p.camposw[1].clear();
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("45") + s12 + "<forma>1</forma>\n" + s12 + "<modo>0</modo>\n");
  // A text without a sound.
  Paxina q = paxinatipo("45");
  q.camposw[1] = "x";
  EXPECT_EQ(linhaspaxina(q, Forma::Local), tipo("45") + s14 + "<texto son=\"\"><![CDATA[x]]></texto>\n");
}

// A "]]>" inside a text is split into "]]]]><![CDATA[>", so the section closes only where the
// writer ends it. An inner "<![CDATA[" or "</texto>" is left unchanged, because CDATA holds it as
// plain characters.
TEST(Preguntas, TextsCannotCloseTheirSection) {
  struct Caso {
    std::string tipo;
    int campo;  // a field that makes the type write its text
    std::string abre;
  };
  const std::vector<Caso> casos = {
      {"1", 0, "<texto>"}, {"19", 2, "<texto>"}, {"43", 0, "<texto>"}, {"45", 0, "<texto son=\"\">"}};
  for (const Caso &c : casos) {
    Paxina p = paxinatipo(c.tipo);
    if (c.campo) p.campos[static_cast<size_t>(c.campo)] = "P";
    p.camposw[1] = "a ]]> b <![CDATA[ & </texto>";
    EXPECT_NE(linhaspaxina(p, Forma::Local)
                  .find(s14 + c.abre + "<![CDATA[a ]]]]><![CDATA[> b <![CDATA[ & </texto>]]></texto>\n"),
              std::string::npos)
        << c.tipo;
  }
}

// The si value is stored in field campo when the box is checked, and non when it is not. Type 10
// stores nothing when checked and "1" when unchecked, which matches the writer giving a modo line
// only for "1". The type 4 box stores "2", picture mode.
TEST(Preguntas, CheckBoxesWithTheirOwnValues) {
  struct Caso {
    int tipo;
    std::string control, si, non;
    int campo;
  };
  const std::vector<Caso> casos = {
      {10, "pregch", "", "1", 26},  // "Sen orde": checked stores nothing
      {4, "CheckBox1", "2", "1", 26},
      {1, "chktest3", "1", "0", 21},
      {45, "chkerros_dictado", "1", "0", 26},
  };
  for (const Caso &c : casos) {
    // filacontrol looks up the row for a control name in one type's table; a null result ends the
    // test at ASSERT_NE, before the row is read.
    const ControlCampo *fila = filacontrol(familias::controispreguntas(), c.tipo, c.control);
    ASSERT_NE(fila, nullptr) << c.control;
    EXPECT_EQ(fila->kind, Kind::Marca) << c.control;
    EXPECT_EQ(fila->campo, c.campo) << c.control;
    EXPECT_EQ(std::string(fila->si), c.si) << c.control;
    EXPECT_EQ(std::string(fila->non), c.non) << c.control;
  }
  // The text clues of the word search are stored only in text mode.
  const ControisTipo *sopa = controistipo(familias::controispreguntas(), 4);
  ASSERT_NE(sopa, nullptr);
  int pistas = 0;
  for (const ControlCampo &r : sopa->controis)
    if (std::string(r.control).rfind("sopae", 0) == 0) {
      ++pistas;
      EXPECT_EQ(r.secampo, 26);
      EXPECT_EQ(std::string(r.sevalor), "1");
    }
  // Exactly eight such rows are expected, so an added or removed clue row fails here.
  EXPECT_EQ(pistas, 8);
}

// Written, read back and written again, each form gives the same pages.
namespace {

// This is the book file the round trips write. In the published form, resources are looked for in
// its folder, as the last check of ReadBackValues shows.
const std::string kRuta = "/tmp/tormid-probas-preguntas/libro.zuke";

Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

}  // namespace

// The pages cover every type of the family, with each text ending in "]]>" so the CDATA split is
// read back too. Types 10 and 4 appear in both modes, and type 19 with and without its text.
// Reusing p after push_back keeps every other field, so each such pair differs only in the changed
// field.
TEST(Preguntas, WriteReadWriteGivesTheSamePages) {
  std::vector<Paxina> paxinas;
  Paxina p = paxinatipo("1");
  p.camposw[1] = "Cal é <maior> & por que? ]]>";
  p.campos[2] = "Tom & Jerry's";
  p.campos[6] = "Si <b>";
  p.campos[19] = "1";
  p.campos[3] = "Dous";
  p.campos[20] = "0";
  p.campos[4] = "O \"outro\"";
  p.campos[5] = "Catro";
  p.campos[9] = "catro";
  p.campos[22] = "1";
  p.campos[33] = "Alt";
  p.campos[14] = "/home/ana/Imaxes/Festa de Nadal.jpg";
  paxinas.push_back(p);
  p = paxinatipo("10");
  p.campos[26] = "1";
  p.campos[1] = "2 + 2?";
  p.campos[5] = "4";
  p.campos[2] = "A & B?";
  p.campos[6] = "<ab>";
  paxinas.push_back(p);
  p.campos[26].clear();
  paxinas.push_back(p);
  p = paxinatipo("19");
  p.campos[2] = "ÁRBORE";
  p.camposw[1] = "Ten <follas> & raíces ]]>";
  p.campos[6] = "ABCDEÁ'";
  p.campos[26] = "1";
  p.campos[8] = "0";
  p.campos[14] = "/i/arbore.png";
  p.campos[33] = "Unha árbore";
  paxinas.push_back(p);
  p.camposw[1].clear();
  paxinas.push_back(p);
  p = paxinatipo("4");
  p.campos[1] = "CAN";
  p.campos[2] = "GATO & RATO";
  p.campos[18] = "/home/ana/Imaxes/can pequeno.png";
  p.campos[19] = "/home/ana/Imaxes/gatiño.gif";
  p.campos[9] = "1";
  p.campos[10] = "0";
  p.campos[11] = "1";
  p.campos[28] = "FFCC00";
  p.campos[26] = "2";
  paxinas.push_back(p);
  p.campos[26] = "1";
  p.campos[18] = "Ladra & morde";
  p.campos[19] = "Mia";
  paxinas.push_back(p);
  p = paxinatipo("43");
  p.camposw[1] = "Escribe b ou v: <u>_</u>aca & boi ]]>";
  p.campos[1] = "vaca";
  p.campos[19] = "b,v";
  paxinas.push_back(p);
  p = paxinatipo("45");
  p.camposw[1] = "O can & o gato. ]]>";
  p.campos[9] = "/home/ana/Sons/dictado número 1.mp3";
  p.campos[8] = "1";
  p.campos[26] = "0";
  paxinas.push_back(p);
  idaevoltatodas(paxinas, kRuta);
}

TEST(Preguntas, ReadBackValues) {
  // Answers 1 and 3 only: they come back as answers 1 and 2, with their texts and values.
  Paxina p = paxinatipo("1");
  p.camposw[1] = "A < B & C ]]> D?";
  p.campos[2] = "un";
  p.campos[6] = "t1";
  p.campos[19] = "1";
  p.campos[4] = "tres";
  p.campos[8] = "t3";
  p.campos[21] = "0";
  // Reading packs the answers: answer 3's text moves from field 4 to 3, its texto from 8 to 7 and
  // its valor from 21 to 20, leaving fields 4 and 21 empty.
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.camposw[1], "A < B & C ]]> D?");
  EXPECT_EQ(q.campos[2], "un");
  EXPECT_EQ(q.campos[3], "tres");
  EXPECT_EQ(q.campos[4], "");
  EXPECT_EQ(q.campos[6], "t1");
  EXPECT_EQ(q.campos[7], "t3");
  EXPECT_EQ(q.campos[19], "1");
  EXPECT_EQ(q.campos[20], "0");
  EXPECT_EQ(q.campos[21], "");

  // "Sen orde" checked: field 26 stays empty after reading.
  Paxina r = paxinatipo("10");
  r.campos[1] = "P";
  EXPECT_EQ(idaevolta(r, Forma::Local).campos[26], "");

  // The spelling text no longer lands in the word field.
  Paxina o = paxinatipo("43");
  o.camposw[1] = "Texto <b>";
  const Paxina o2 = idaevolta(o, Forma::Local);
  EXPECT_EQ(o2.camposw[1], "Texto <b>");
  // Field 1 stays empty, so the text comes back only in camposw[1].
  EXPECT_EQ(o2.campos[1], "");

  // The dictation sound of a published book is found in the book's folder.
  Paxina d = paxinatipo("45");
  d.camposw[1] = "x";
  d.campos[9] = "/home/ana/Sons/dictado número 1.mp3";
  EXPECT_EQ(idaevolta(d, Forma::Local).campos[9], "/home/ana/Sons/dictado número 1.mp3");
  // The reader joins the folder of kRuta with the cleaned name written in the published form.
  EXPECT_EQ(idaevolta(d, Forma::Publicada).campos[9], "/tmp/tormid-probas-preguntas/dictado_n_umero_1.mp3");
}
