// Book file lines and editor control tables of the information pages (types 2, 5, 29, 38, 42).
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

const std::string kRuta = "/tmp/tormid-probas-informacion/libro.zuke";

// The namespace qualification picks the three-argument helper from probas rather than this
// two-argument wrapper. The wrapper round-trips every page of this file through the same scratch
// book path.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// A template page with its layout, text, answer, picture, colours and button.
Paxina paxinamodelo() {
  // The fields are filled with '&', an apostrophe, '<', '>' and double quotes so that the expected
  // lines show which fields get entity-escaped and which go raw into CDATA. Field 3 is the button
  // target and field 20 its label.
  Paxina p = paxinatipo("38");
  p.campos[8] = "3";
  p.camposw[1] = "<b>Ola</b>";
  p.campos[2] = "Tom & Jerry's <b>";
  // An upper-case accented name, which the published form is expected to write as a bare file name
  // without its folders.
  p.campos[14] = "/home/ana/ÁRBORE.PNG";
  p.campos[33] = "Unha \"árbore\"";
  p.campos[18] = "FF0000";
  p.campos[30] = "1";
  p.campos[19] = "00FF00";
  p.campos[20] = "Ir <alí>";
  p.campos[3] = "http://a.b/?x=1&y=2";
  return p;
}

}  // namespace

TEST(Informacion, RegistryHoldsTheFiveTypes) {
  // tiposfamilia gathers the page types registered under the given family. The set must match
  // exactly, so an extra or a missing type fails.
  EXPECT_EQ(tiposfamilia(familias::informacion(), Familia::Informacion), (std::set<int>{2, 5, 29, 38, 42}));
}

TEST(Informacion, ImageAndTextInBothForms) {
  // The local form keeps the image's full path. The published form keeps only the file name, with
  // its spaces turned into underscores, as the two expectations show. Every other line is shared
  // through `texto`.
  Paxina p = paxinatipo("2");
  p.campos[14] = "/home/ana/Imaxes/Festa de Nadal.jpg";
  p.campos[15] = "1";
  p.campos[28] = "0";
  p.campos[29] = "12";
  p.campos[33] = "Festa";
  p.campos[8] = "50";
  p.campos[9] = "40";
  p.campos[10] = "60";
  p.campos[11] = "200";
  p.campos[18] = "FFFF00";
  p.campos[30] = "1";
  p.campos[19] = "000080";
  p.campos[21] = "1";
  p.camposw[1] = "<p>Tom & Jerry's</p>";
  // Field 8 feeds posx and field 9 feeds posy. Field 11 feeds ancho and field 10 feeds largo, so
  // 11 = "200" becomes ancho="200" and 10 = "60" becomes largo="60". The wide text goes raw into
  // CDATA.
  const std::string texto = s14 + "<texto posx=\"50\" posy=\"40\" ancho=\"200\" largo=\"60\">" +
                            "<![CDATA[<p>Tom & Jerry's</p>]]></texto>\n" + s14 + "<cfondo>FFFF00</cfondo>\n" +
                            s14 + "<ctexto>000080</ctexto>\n" + s14 + "<chtml>1</chtml>\n";
  // Field 28 = "0" is still written as posx="0", so an explicit zero counts as set. The double
  // space after auto="1" is part of the expected output.
  EXPECT_EQ(linhaspaxina(p, Forma::Local), s14 + "<tipo>2</tipo>\n" + s14 +
                                               "<imaxe auto=\"1\"  posx=\"0\" posy=\"12\" "
                                               "alt=\"Festa\">/home/ana/Imaxes/Festa de Nadal.jpg</imaxe>\n" +
                                               texto);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            s14 + "<tipo>2</tipo>\n" + s14 +
                "<imaxe auto=\"1\"  posx=\"0\" posy=\"12\" alt=\"Festa\">Festa_de_Nadal.jpg</imaxe>\n" +
                texto);
}

TEST(Informacion, ImageAndTextPositionsAndSizes) {
  struct Caso {
    std::vector<std::pair<int, std::string>> campos;
    std::string abre;  // the opening of the texto line
  };
  const std::vector<Caso> casos = {
      // A new page after its first commit.
      {{{28, "0"}, {29, "0"}, {8, "50"}, {9, "50"}, {10, "60"}, {11, "60"}},
       "<texto posx=\"50\" posy=\"50\" ancho=\"60\" largo=\"60\">"},
      {{}, "<texto>"},
      // Each size attribute is guarded by the other size field.
      {{{10, "70"}}, "<texto ancho=\"\">"},
      {{{11, "90"}}, "<texto largo=\"\">"},
      {{{9, "3"}}, "<texto posy=\"3\">"},
  };
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("2");
    // Only the listed fields are overwritten; every other field keeps the value paxinatipo gave
    // it.
    for (const auto &[n, v] : c.campos) p.campos[static_cast<size_t>(n)] = v;
    p.camposw[1] = "x";
    EXPECT_EQ(linhaspaxina(p, Forma::Local),
              s14 + "<tipo>2</tipo>\n" + s14 + c.abre + "<![CDATA[x]]></texto>\n")
        << c.abre;
  }
}

TEST(Informacion, ImageAndTextWithoutTextWritesOnlyTheImage) {
  Paxina p = paxinatipo("2");
  p.campos[14] = "/i/a.png";
  p.campos[18] = "FFFFFF";
  p.campos[30] = "1";
  p.campos[19] = "000000";
  p.campos[21] = "1";
  p.campos[8] = "50";
  // Without a wide text, the colour, HTML-flag and position fields are all dropped, leaving only
  // the type and image lines.
  EXPECT_EQ(linhaspaxina(p, Forma::Local), s14 + "<tipo>2</tipo>\n" + s14 + "<imaxe>/i/a.png</imaxe>\n");
}

TEST(Informacion, PageColours) {
  struct Caso {
    std::string fondo, propio, texto;
    std::string linhas;
  };
  const std::vector<Caso> casos = {
      {"AABBCC", "1", "112233", s14 + "<cfondo>AABBCC</cfondo>\n" + s14 + "<ctexto>112233</ctexto>\n"},
      {"AABBCC", "0", "112233", s14 + "<ctexto>112233</ctexto>\n"},
      {"AABBCC", "", "", ""},
      {"", "1", "", ""},
  };
  // Each type writes its colours at its own place among its lines: compare only those lines.
  for (const std::string tipo : {"2", "29", "38"}) {
    for (const Caso &c : casos) {
      Paxina p = paxinatipo(tipo);
      p.camposw[1] = "t";
      p.campos[18] = c.fondo;
      p.campos[30] = c.propio;
      p.campos[19] = c.texto;
      std::string cores;
      const std::string t = linhaspaxina(p, Forma::Local);
      // Each written line ends with '\n', so `f` is found on every pass. Only the colour lines are
      // kept, in their written order.
      for (size_t i = 0; i < t.size();) {
        const size_t f = t.find('\n', i);
        const std::string l = t.substr(i, f - i + 1);
        if (l.find("<cfondo>") != std::string::npos || l.find("<ctexto>") != std::string::npos) cores += l;
        i = f + 1;
      }
      EXPECT_EQ(cores, c.linhas) << "type " << tipo << " " << c.fondo << "/" << c.propio;
    }
  }
}

TEST(Informacion, TextPage) {
  Paxina p = paxinatipo("29");
  p.camposw[1] = "Liña 1\nA & B <c>";
  // For type 29, field 26 becomes `modo`, field 8 becomes `forma` and field 19 becomes `ctexto`.
  // Field 18 without field 30 adds no background line. The newline inside the wide text stays as
  // it is in CDATA.
  p.campos[26] = "2";
  p.campos[8] = "20";
  p.campos[19] = "000000";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            s14 + "<tipo>29</tipo>\n" + s14 + "<texto><![CDATA[Liña 1\nA & B <c>]]></texto>\n" + s14 +
                "<ctexto>000000</ctexto>\n" + s14 + "<modo>2</modo>\n" + s14 + "<forma>20</forma>\n");
  // `modo` and `forma` are written even when no kind and no size were ever chosen.
  EXPECT_EQ(linhaspaxina(paxinatipo("29"), Forma::Local),
            s14 + "<tipo>29</tipo>\n" + s14 + "<modo></modo>\n" + s14 + "<forma></forma>\n");
}

TEST(Informacion, TemplateInBothForms) {
  const Paxina p = paxinamodelo();
  // The answer in field 2 and the button label are entity-escaped, and so is the button target
  // from field 3. The wide text is left unescaped inside CDATA.
  const std::string resto = s14 + "<forma>3</forma>\n" + s14 + "<texto><![CDATA[<b>Ola</b>]]></texto>\n" +
                            s14 + "<resp>Tom &amp; Jerry&apos;s &lt;b&gt;</resp>\n" + s14 +
                            "<cfondo>FF0000</cfondo>\n" + s14 + "<ctexto>00FF00</ctexto>\n" + s14 +
                            "<boton texto=\"Ir &lt;alí&gt;\">http://a.b/?x=1&amp;y=2</boton>\n";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            s14 + "<tipo>38</tipo>\n" + s14 +
                "<imaxe alt=\"Unha &quot;árbore&quot;\">/home/ana/ÁRBORE.PNG</imaxe>\n" + resto);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            s14 + "<tipo>38</tipo>\n" + s14 + "<imaxe alt=\"Unha &quot;árbore&quot;\">ARBORE.PNG</imaxe>\n" +
                resto);
  // The layout line is always written; the button only with a target.
  Paxina q = paxinatipo("38");
  q.campos[20] = "Botón";
  // Field 20 alone gives a label with no target, so no `boton` line is written.
  EXPECT_EQ(linhaspaxina(q, Forma::Local), s14 + "<tipo>38</tipo>\n" + s14 + "<forma></forma>\n");
}

TEST(Informacion, OutlineSeparatesLinesWithBars) {
  struct Caso {
    std::string forma, texto, linhas;
  };
  const std::vector<Caso> casos = {
      {"1", "Uno\nDos", s12 + "<forma>1</forma>\n" + s14 + "<texto><![CDATA[Uno|Dos]]></texto>\n"},
      {"", "[o] Uno\n[o] Dos\n",
       s12 + "<modo>1</modo>\n" + s14 + "<texto><![CDATA[[o] Uno|[o] Dos|]]></texto>\n"},
      {"2", "", s12 + "<forma>2</forma>\n"},
      {"", "a]]>b\n<c> & d", s14 + "<texto><![CDATA[a]]]]><![CDATA[>b|<c> & d]]></texto>\n"},
  };
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("42");
    p.campos[8] = c.forma;
    p.camposw[1] = c.texto;
    EXPECT_EQ(linhaspaxina(p, Forma::Local), s14 + "<tipo>42</tipo>\n" + c.linhas) << c.texto;
  }
}

TEST(Informacion, OutlineShownWithLineFeedsOnce) {
  Paxina p = paxinatipo("42");
  p.camposw[1] = "Uno|Dos";
  // mostraresquema turns '|' into newlines and marks the page by setting field 10 to "1".
  familias::mostraresquema(p);
  EXPECT_EQ(p.camposw[1], "Uno\nDos");
  EXPECT_EQ(p.campos[10], "1");
  // Once converted, a later show leaves the text alone.
  p.camposw[1] = "a|b";
  // Field 10 is already "1" from the first call, so the bars in "a|b" stay untouched.
  familias::mostraresquema(p);
  EXPECT_EQ(p.camposw[1], "a|b");
  // Writing it back gives the text as the file had it.
  Paxina q = paxinatipo("42");
  q.camposw[1] = "Uno|Dos";
  familias::mostraresquema(q);
  // The shown text is written back with '|' in place of each newline, matching what the file held.
  EXPECT_EQ(linhaspaxina(q, Forma::Local),
            s14 + "<tipo>42</tipo>\n" + s14 + "<texto><![CDATA[Uno|Dos]]></texto>\n");
}

TEST(Informacion, XRayInBothForms) {
  Paxina p = paxinatipo("5");
  p.camposw[1] = "Mira & ve";
  // Field 6 is the background picture, with posx from field 8 and posy from field 9. Field 14 is
  // the main image, 29 is ctapa, 2 is resp and 4 is rdim.
  p.campos[6] = "/home/ana/Raios X/mán.png";
  p.campos[8] = "10";
  p.campos[9] = "20";
  p.campos[29] = "FF00FF";
  p.campos[2] = "óso";
  p.campos[4] = "50";
  p.campos[14] = "/home/ana/Raios X/corpo.png";
  auto esperado = [&](const std::string &imaxe, const std::string &fondo) {
    return s14 + "<tipo>5</tipo>\n" + s14 + "<imaxe>" + imaxe + "</imaxe>\n" + s14 +
           "<texto><![CDATA[Mira & ve]]></texto>\n" + s14 + "<imfondo  posx=\"10\" posy=\"20\">" + fondo +
           "</imfondo>\n" + s14 + "<ctapa>FF00FF</ctapa>\n" + s14 + "<resp>óso</resp>\n" + s14 +
           "<rdim>50</rdim>\n";
  };
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            esperado("/home/ana/Raios X/corpo.png", "/home/ana/Raios X/mán.png"));
  // The published form keeps only the file names, in the shape these expected values give them.
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado("corpo.png", "m_an.png"));
  // Without a position the element keeps its trailing space; without a picture it is not written.
  p.campos[8].clear();
  p.campos[9].clear();
  EXPECT_NE(linhaspaxina(p, Forma::Local).find(s14 + "<imfondo >/home/ana/Raios X/mán.png</imfondo>\n"),
            std::string::npos);
  Paxina q = paxinatipo("5");
  q.campos[8] = "10";
  // Field 8 without pictures in fields 6 and 14, and without text, leaves only the type line.
  EXPECT_EQ(linhaspaxina(q, Forma::Local), s14 + "<tipo>5</tipo>\n");
}

TEST(Informacion, WideTextsCannotCloseTheirSection) {
  for (const std::string tipo : {"2", "5", "29", "38", "42"}) {
    Paxina p = paxinatipo(tipo);
    p.camposw[1] = "x]]>y";
    const std::string t = linhaspaxina(p, Forma::Local);
    // Every type in the family is expected to split "]]>" the same way when writing its wide text
    // 1.
    EXPECT_NE(t.find("<![CDATA[x]]]]><![CDATA[>y]]></texto>"), std::string::npos) << tipo;
  }
}

TEST(Informacion, ControlRowsWithDefaults) {
  struct Caso {
    int tipo;
    std::string control;
    Kind kind;
    int campo;
    std::string defecto;
    int minimo;
    unsigned opcions;
  };
  const std::vector<Caso> casos = {
      {2, "basetext", Kind::Esquerda, 8, "50", 0, 0},
      {2, "basetext", Kind::Alto, 10, "60", 30, 0},
      {2, "basetext", Kind::Ancho, 11, "60", 30, 0},
      {2, "bimax", Kind::Arriba, 29, "0", 0, 0},
      {2, "shtml", Kind::Marca, 21, "", 0, kNonMostrar},
      {29, "tamtextos", Kind::Texto, 8, "16", 0, kDefectoAoGardar},
      {5, "raibur", Kind::Texto, 4, "50", 0, kConserva},
      {5, "raicol", Kind::Cor, 29, "", 0, kNonGardar | kConserva},
      {38, "opplan4", Kind::Radio, 8, "", 0, 0},
      {42, "rbesq2", Kind::RadioNumero, 8, "", 0, 0},
  };
  for (const Caso &c : casos) {
    // filacontrol finds the row for a page type, control name and kind, giving null when there is
    // none. The ASSERT stops the case before the null is dereferenced. Alto maps to field 10 and
    // Ancho to field 11, each with a minimum of 30.
    const ControlCampo *fila = filacontrol(familias::controisinformacion(), c.tipo, c.control, c.kind);
    ASSERT_NE(fila, nullptr) << c.control;
    EXPECT_EQ(fila->campo, c.campo) << c.control;
    EXPECT_EQ(std::string(fila->defecto), c.defecto) << c.control;
    EXPECT_EQ(fila->minimo, c.minimo) << c.control;
    EXPECT_EQ(fila->opcions, c.opcions) << c.control;
  }
}

// Written, read back and written again, each form gives the same pages.
TEST(Informacion, WriteReadWriteGivesTheSamePages) {
  std::vector<Paxina> paxinas;
  Paxina p = paxinatipo("2");
  p.campos[14] = "/home/ana/Imaxes/Festa de Nadal.jpg";
  p.campos[15] = "1";
  p.campos[28] = "0";
  p.campos[29] = "12";
  p.campos[33] = "Tom & Jerry's";
  p.campos[8] = "50";
  p.campos[9] = "40";
  p.campos[10] = "60";
  p.campos[11] = "200";
  p.campos[18] = "FFFF00";
  p.campos[30] = "1";
  p.campos[19] = "000080";
  p.campos[21] = "1";
  p.campos[35] = "Cabeceira <1>";
  p.camposw[1] = "<p>a ]]> b & c</p>\n<p>d</p>";
  paxinas.push_back(p);
  // The same image page, now with no wide text, checks that a page written as only its image
  // survives the round trip.
  p.camposw[1].clear();  // no text: only the image
  paxinas.push_back(p);
  p = paxinatipo("5");
  p.camposw[1] = "Mira & ve ]]>";
  p.campos[6] = "/home/ana/Raios X/mán.png";
  p.campos[8] = "10";
  p.campos[9] = "20";
  p.campos[29] = "FF00FF";
  p.campos[2] = "\"óso\"";
  p.campos[4] = "50";
  p.campos[14] = "/home/ana/Raios X/corpo.png";
  paxinas.push_back(p);
  p = paxinatipo("29");
  p.camposw[1] = "Liña 1\nA & B <c>";
  p.campos[26] = "2";
  p.campos[8] = "20";
  p.campos[18] = "ABCDEF";
  p.campos[30] = "1";
  p.campos[19] = "000000";
  paxinas.push_back(p);
  // An untouched type 29 page round-trips its empty `modo` and `forma` lines.
  paxinas.push_back(paxinatipo("29"));
  p = paxinamodelo();
  paxinas.push_back(p);
  p = paxinatipo("42");
  p.campos[8] = "1";
  p.camposw[1] = "[o] Uno\n[o] Dos & <tres>";
  paxinas.push_back(p);
  // Per the comment above the test, idaevoltatodas writes, reads and writes again in each form,
  // and it must get the same pages.
  idaevoltatodas(paxinas, kRuta);
}

TEST(Informacion, ReadBackValues) {
  Paxina p = paxinatipo("38");
  p.campos[2] = "Tom & Jerry's <b>";
  p.campos[3] = "http://a.b/?x=1&y=2";
  p.campos[20] = "Ir";
  p.camposw[1] = "a ]]> b";
  // Reading back decodes the escaped answer and target once, and rejoins the split CDATA sections
  // into "a ]]> b".
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.campos[2], "Tom & Jerry's <b>");
  EXPECT_EQ(q.campos[3], "http://a.b/?x=1&y=2");
  EXPECT_EQ(q.campos[20], "Ir");
  EXPECT_EQ(q.camposw[1], "a ]]> b");
  // The outline comes back with "|", to be turned into lines by the next show.
  Paxina o = paxinatipo("42");
  o.camposw[1] = "Uno\nDos";
  Paxina r = idaevolta(o, Forma::Local);
  // Field 10 comes back empty, so the next mostraresquema converts the bars to newlines.
  EXPECT_EQ(r.camposw[1], "Uno|Dos");
  EXPECT_EQ(r.campos[10], "");
  familias::mostraresquema(r);
  EXPECT_EQ(r.camposw[1], "Uno\nDos");
}
