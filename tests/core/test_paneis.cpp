// Book file lines and editor control tables of the panel, measures and pyramid pages (types 27,
// 31, 37).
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

// Book path for every round trip in this file.
const std::string kRuta = "/tmp/tormid-probas-paneis/libro.zuke";

// Binds kRuta so the tests pass only the page and the form.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// A panel with a background and pictures in slots 1, 2 and 8.
Paxina paxinapanel() {
  // Field 14 is the background and fields 1 to 8 the slot pictures; slots 3 to 7 stay empty.
  Paxina p = paxinatipo("27");
  p.campos[14] = "/home/ana/Fondos/panel grande.jpg";
  p.campos[1] = "/home/ana/Imaxes/número un.png";
  p.campos[2] = "/home/ana/Imaxes/dous.gif";
  p.campos[8] = "/home/ana/Imaxes/oito.png";
  return p;
}

// Measures with all four items.
Paxina paxinamedidas() {
  // Field 14 is the picture, 6 the statement and 18 the total. Item i keeps its value in field i,
  // its text in 6 + i and its picture in 18 + i.
  Paxina p = paxinatipo("31");
  p.campos[14] = "/home/ana/Medidas/regra longa.png";
  p.campos[6] = "Mide \"todo\" & suma";
  p.campos[18] = "100";
  const char *textos[] = {"Lapis", "Goma <branca>", "Libro", "Mesa"};
  const char *valores[] = {"15", "4", "25", "56"};
  for (int i = 1; i <= 4; ++i) {
    p.campos[static_cast<size_t>(i)] = valores[i - 1];
    p.campos[static_cast<size_t>(6 + i)] = textos[i - 1];
    p.campos[static_cast<size_t>(18 + i)] = "/home/ana/Medidas/cousa " + std::to_string(i) + ".png";
  }
  return p;
}

Paxina paxinapiramide() {
  Paxina p = paxinatipo("37");
  // The text has a line break, markup and &, and row 6 "a&b" checks escaping inside a completa
  // line.
  p.camposw[1] = "Completa a pirámide:\nsuma <os dous> & de abaixo";
  const char *linhas[] = {"1", "1 1", "1 2 1", "1 3 3 1", "1 4 6 4 1", "a&b"};
  for (int j = 1; j <= 6; ++j) p.campos[static_cast<size_t>(j)] = linhas[j - 1];
  return p;
}

}  // namespace

TEST(Paneis, RegistryHoldsTheThreeTypes) {
  // The family registry must give exactly these three type numbers.
  EXPECT_EQ(tiposfamilia(familias::paneis(), Familia::Paneis), (std::set<int>{27, 31, 37}));
}

// ---- type 27, panel ----

TEST(Paneis, PanelInBothForms) {
  const Paxina p = paxinapanel();
  // Only filled slots are written, one etiqueta each, in slot order, after the background.
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("27") +
                                               l14("<imaxe>/home/ana/Fondos/panel grande.jpg</imaxe>") +
                                               l14("<etiqueta>/home/ana/Imaxes/número un.png</etiqueta>") +
                                               l14("<etiqueta>/home/ana/Imaxes/dous.gif</etiqueta>") +
                                               l14("<etiqueta>/home/ana/Imaxes/oito.png</etiqueta>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("27") + l14("<imaxe>panel_grande.jpg</imaxe>") + l14("<etiqueta>n_umero_un.png</etiqueta>") +
                l14("<etiqueta>dous.gif</etiqueta>") + l14("<etiqueta>oito.png</etiqueta>"));
  EXPECT_EQ(linhaspaxina(paxinatipo("27"), Forma::Local), tipo("27"));
}

TEST(Paneis, PanelSlotsOneAndThreeReadBackAsOneAndTwo) {
  Paxina p = paxinatipo("27");
  p.campos[1] = "/home/ana/un.png";
  p.campos[3] = "/home/ana/tres.png";
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("27") + l14("<etiqueta>/home/ana/un.png</etiqueta>") +
                                               l14("<etiqueta>/home/ana/tres.png</etiqueta>"));
  // Slots 1 and 3 read back as 1 and 2, and slots 3 to 8 are empty afterwards.
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(campo(q, 1), "/home/ana/un.png");
  EXPECT_EQ(campo(q, 2), "/home/ana/tres.png");
  for (int k = 3; k <= 8; ++k) EXPECT_EQ(campo(q, k), "") << k;
}

// ---- type 31, measures ----

TEST(Paneis, MeasuresInBothForms) {
  const Paxina p = paxinamedidas();
  // The expected lines are built from the folder prefix and the separator used in
  // "cousa<sep><i>.png". Local keeps the folder and a space, while published drops the folder and
  // uses "_".
  auto esperado = [](const std::string &principal, const std::string &prefixo, const std::string &espazo) {
    std::string t = tipo("31") + l14("<imaxe>" + principal + "</imaxe>") +
                    l14("<valor texto=\"Mide &quot;todo&quot; &amp; suma\">100</valor>");
    const char *textos[] = {"Lapis", "Goma &lt;branca&gt;", "Libro", "Mesa"};
    const char *valores[] = {"15", "4", "25", "56"};
    for (int i = 1; i <= 4; ++i)
      t += l14("<etiqueta imaxe=\"" + prefixo + "cousa" + espazo + std::to_string(i) + ".png\" texto=\"" +
               textos[i - 1] + "\">" + valores[i - 1] + "</etiqueta>");
    return t;
  };
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            esperado("/home/ana/Medidas/regra longa.png", "/home/ana/Medidas/", " "));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado("regra_longa.png", "", "_"));
}

TEST(Paneis, MeasuresAlwaysWriteTheTotal) {
  // The valor line is written even on an empty page, with an empty texto attribute and empty
  // content.
  EXPECT_EQ(linhaspaxina(paxinatipo("31"), Forma::Local), tipo("31") + l14("<valor texto=\"\"></valor>"));
  EXPECT_EQ(linhaspaxina(paxinatipo("31"), Forma::Publicada), tipo("31") + l14("<valor texto=\"\"></valor>"));
  const Paxina q = idaevolta(paxinatipo("31"), Forma::Local);
  EXPECT_EQ(campo(q, 6), "");
  EXPECT_EQ(campo(q, 18), "");
}

TEST(Paneis, MeasuresItemWithoutValueIsLeftOutAndLaterItemsMoveUp) {
  // Item 2 loses its value and item 3 its picture.
  Paxina p = paxinamedidas();
  p.campos[2] = "";   // item 2 keeps its picture and text
  p.campos[21] = "";  // item 3 has no picture
  // A missing value drops the whole item, even with picture and text, while a missing picture
  // keeps the item with imaxe="".
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("31") + l14("<imaxe>/home/ana/Medidas/regra longa.png</imaxe>") +
                l14("<valor texto=\"Mide &quot;todo&quot; &amp; suma\">100</valor>") +
                l14("<etiqueta imaxe=\"/home/ana/Medidas/cousa 1.png\" texto=\"Lapis\">15</etiqueta>") +
                l14("<etiqueta imaxe=\"\" texto=\"Libro\">25</etiqueta>") +
                l14("<etiqueta imaxe=\"/home/ana/Medidas/cousa 4.png\" texto=\"Mesa\">56</etiqueta>"));
  const Paxina q = idaevolta(p, Forma::Local);
  // Item 3 moves to slot 2 and item 4 to slot 3, and slot 4 comes back empty.
  const std::pair<int, const char *> esperados[] = {
      {6, "Mide \"todo\" & suma"},
      {18, "100"},
      {1, "15"},
      {7, "Lapis"},
      {19, "/home/ana/Medidas/cousa 1.png"},
      {2, "25"},
      {8, "Libro"},
      {20, ""},
      {3, "56"},
      {9, "Mesa"},
      {21, "/home/ana/Medidas/cousa 4.png"},
      {4, ""},
      {10, ""},
      {22, ""},
      {14, "/home/ana/Medidas/regra longa.png"},
  };
  for (const auto &[k, v] : esperados) EXPECT_EQ(campo(q, k), v) << "field " << k;
}

// ---- type 37, pyramid ----

TEST(Paneis, PyramidInBothForms) {
  const Paxina p = paxinapiramide();
  // Both forms give the same lines because the page has no file paths, and the line break stays
  // inside CDATA.
  const std::string esperado =
      tipo("37") + l14("<texto><![CDATA[Completa a pirámide:\nsuma <os dous> & de abaixo]]></texto>") +
      l14("<completa>1</completa>") + l14("<completa>1 1</completa>") + l14("<completa>1 2 1</completa>") +
      l14("<completa>1 3 3 1</completa>") + l14("<completa>1 4 6 4 1</completa>") +
      l14("<completa>a&amp;b</completa>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado);
}

TEST(Paneis, PyramidLinesOneTwoAndFourReadBackAsOneToThree) {
  Paxina p = paxinatipo("37");
  p.campos[1] = "5";
  p.campos[2] = "2 3";
  p.campos[4] = "catro";
  // No page text: no `texto` element.
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("37") + l14("<completa>5</completa>") +
                                               l14("<completa>2 3</completa>") +
                                               l14("<completa>catro</completa>"));
  // Reading packs them into rows 1 to 3, and the empty page text stays empty.
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(campo(q, 1), "5");
  EXPECT_EQ(campo(q, 2), "2 3");
  EXPECT_EQ(campo(q, 3), "catro");
  for (int k = 4; k <= 6; ++k) EXPECT_EQ(campo(q, k), "") << k;
  EXPECT_EQ(q.camposw[1], "");
}

TEST(Paneis, PyramidTextSurvivesCdataEnd) {
  Paxina p = paxinatipo("37");
  p.camposw[1] = "a ]]> b";
  // The "]]>" is split across two CDATA sections and rejoined on reading.
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("37") + l14("<texto><![CDATA[a ]]]]><![CDATA[> b]]></texto>"));
  EXPECT_EQ(idaevolta(p, Forma::Local).camposw[1], "a ]]> b");
}

// ---- all types: write, read, write ----

TEST(Paneis, WriteReadWriteGivesTheSamePages) {
  // Along with full pages, empty pages of each type go through write, read, write.
  std::vector<Paxina> paxinas = {paxinapanel(),    paxinamedidas(),  paxinapiramide(),
                                 paxinatipo("27"), paxinatipo("31"), paxinatipo("37")};
  Paxina m = paxinamedidas();
  // A measures page with item 1 dropped for lack of a value and an empty total.
  m.campos[1] = "";
  m.campos[18] = "";
  paxinas.push_back(m);
  idaevoltatodas(paxinas, kRuta);
}

TEST(Paneis, ReadBackValues) {
  const Paxina a = paxinapanel(), b = idaevolta(a, Forma::Local);
  EXPECT_EQ(campo(b, 14), campo(a, 14));
  EXPECT_EQ(campo(b, 1), campo(a, 1));
  EXPECT_EQ(campo(b, 2), campo(a, 2));
  // Slot 8 is the third filled slot, so it returns as slot 3.
  EXPECT_EQ(campo(b, 3), campo(a, 8));  // slot 8 moves up behind the two filled slots
  const Paxina m = paxinamedidas(), n = idaevolta(m, Forma::Local);
  for (int k : {1, 2, 3, 4, 6, 7, 8, 9, 10, 14, 18, 19, 20, 21, 22}) EXPECT_EQ(campo(n, k), campo(m, k)) << k;
  const Paxina x = paxinapiramide(), y = idaevolta(x, Forma::Local);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(campo(y, k), campo(x, k)) << k;
  EXPECT_EQ(y.camposw[1], x.camposw[1]);
}

// ---- editor control tables ----

TEST(Paneis, ControlRows) {
  // Each row is looked up by type, control and kind, and then its field, name box, remove button
  // and empty option bits are checked.
  struct Caso {
    int tipo;
    std::string control;
    Kind kind;
    int campo;
    std::string nome, quitar;
  };
  const std::vector<Caso> casos = {
      {27, "Image71", Kind::Imaxe, 14, "imxfondopalneltx", "SpeedButton95"},
      {27, "Image36", Kind::Imaxe, 1, "impanel1", "SpeedButton128"},
      {27, "Image41", Kind::Imaxe, 6, "impanel6", "SpeedButton149"},
      {27, "Image43", Kind::Imaxe, 7, "impanel7", "SpeedButton151"},
      {27, "Image47", Kind::Imaxe, 8, "impanel8", "SpeedButton152"},
      {31, "Image59", Kind::Imaxe, 14, "immedirtx", "SpeedButton181"},
      {31, "medirtx", Kind::Texto, 6, "", ""},
      {31, "medirtotal", Kind::Texto, 18, "", ""},
      {31, "immedir3", Kind::Imaxe, 21, "immedir3nome", "SpeedButton180"},
      {31, "immedir4", Kind::Imaxe, 22, "immedir4nome", "SpeedButton179"},
      {31, "immedir2tx", Kind::Texto, 8, "", ""},
      {31, "immedir4val", Kind::Texto, 4, "", ""},
      {37, "txpira1", Kind::Texto, 1, "", ""},
      {37, "txpira6", Kind::Texto, 6, "", ""},
      {37, "textopir", Kind::Memo, 1, "", ""},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.control);
    const ControlCampo *f = filacontrol(familias::controispaneis(), c.tipo, c.control, c.kind);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->campo, c.campo);
    EXPECT_EQ(cadea(f->nome), c.nome);
    EXPECT_EQ(cadea(f->quitar), c.quitar);
    EXPECT_EQ(f->opcions, 0u);
  }
}

// The non-Memo rows of each type must bind each listed field exactly once. An equal set rules out
// gaps, and an equal multiset size rules out duplicates.
TEST(Paneis, ControlTablesCoverEveryFieldOnce) {
  const std::vector<std::pair<int, std::set<int>>> esperados = {
      {27, {1, 2, 3, 4, 5, 6, 7, 8, 14}},
      {31, {1, 2, 3, 4, 6, 7, 8, 9, 10, 14, 18, 19, 20, 21, 22}},
      {37, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto &[t, campos] : esperados) {
    const ControisTipo *ct = controistipo(familias::controispaneis(), t);
    ASSERT_NE(ct, nullptr) << t;
    std::multiset<int> vistos;
    for (const ControlCampo &c : ct->controis)
      if (c.kind != Kind::Memo) vistos.insert(c.campo);
    EXPECT_EQ(std::set<int>(vistos.begin(), vistos.end()), campos) << t;
    EXPECT_EQ(vistos.size(), campos.size()) << t;
  }
}
