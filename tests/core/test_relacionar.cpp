// Book file lines of the matching and classifying activities (types 6, 13, 46, 47).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/escritor.h"
#include "core/familias/controis.h"
#include "core/familias/familias.h"
#include "core/lector.h"
#include "linhas.h"

using namespace tormid;
using namespace tormid::probas;

namespace {

const std::string kRuta = "/tmp/tormid-probas-relacionar/libro.zuke";

Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// A type 6 page with both box backgrounds, four of the six texts and "Ver destino" unchecked.
Paxina clasificacion() {
  Paxina p = paxinatipo("6");
  p.campos[1] = "Mamíferos & aves";
  p.campos[2] = "Peixes";
  p.campos[9] = "/home/ana/Imaxes/caixa un.png";
  p.campos[27] = "60";
  p.campos[10] = "/home/ana/Imaxes/mar.jpg";
  p.campos[28] = "100";
  p.campos[3] = "Can";
  p.campos[19] = "1";
  p.campos[4] = "Troita";
  p.campos[20] = "2";
  p.campos[6] = "\"Pega\"";
  p.campos[22] = "1";
  p.campos[8] = "<Xarda>";
  p.campos[24] = "2";
  p.campos[26] = "1";
  return p;
}

}  // namespace

TEST(Relacionar, RegistryHoldsTheFourTypes) {
  EXPECT_EQ(tiposfamilia(familias::relacionar(), Familia::Relacionar), (std::set<int>{6, 13, 46, 47}));
}

TEST(Relacionar, ClassifyingIntoTwoBoxesInBothForms) {
  const Paxina p = clasificacion();
  auto esperado = [](const std::string &fondo1, const std::string &fondo2) {
    return tipo("6") + l14("<fondocaixa1 trans=\"60\">" + fondo1 + "</fondocaixa1>") +
           l14("<fondocaixa2 trans=\"100\">" + fondo2 + "</fondocaixa2>") +
           l14("<nome caixa=\"1\">Can</nome>") + l14("<nome caixa=\"2\">Troita</nome>") +
           l14("<nome caixa=\"1\">&quot;Pega&quot;</nome>") + l14("<nome caixa=\"2\">&lt;Xarda&gt;</nome>") +
           l14("<caixa1>Mamíferos &amp; aves</caixa1>") + l14("<caixa2>Peixes</caixa2>") +
           l14("<modo>1</modo>");
  };
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            esperado("/home/ana/Imaxes/caixa un.png", "/home/ana/Imaxes/mar.jpg"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado("caixa_un.png", "mar.jpg"));
}

TEST(Relacionar, ClassifyingBackgroundsAndMode) {
  struct Caso {
    std::string fondo, trans, modo, linhas;
  };
  const std::vector<Caso> casos = {
      // No opacity: no trans attribute.
      {"/i/a.png", "", "1", l14("<fondocaixa1>/i/a.png</fondocaixa1>") + l14("<modo>1</modo>")},
      // An opacity without a picture writes nothing; "Ver destino" checked ("0") writes no mode.
      {"", "40", "0", ""},
      // An empty mode field means "Ver destino" checked too: no mode line.
      {"/i/b.png", "0", "", l14("<fondocaixa1 trans=\"0\">/i/b.png</fondocaixa1>")},
      {"", "", "2", l14("<modo>2</modo>")},
  };
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("6");
    p.campos[9] = c.fondo;
    p.campos[27] = c.trans;
    p.campos[26] = c.modo;
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("6") + c.linhas)
        << c.fondo << "|" << c.trans << "|" << c.modo;
  }
}

TEST(Relacionar, DraggingTextsSkipsEmptyPairs) {
  Paxina p = paxinatipo("13");
  p.campos[1] = "Sol";
  p.campos[6] = "Día";
  p.campos[2] = "Lúa & estrelas";
  p.campos[7] = "<Noite>";
  p.campos[8] = "sen texto que arrastrar";
  p.campos[4] = "Neve";
  p.campos[5] = "Chuvia";
  p.campos[10] = "Outono";
  const std::string esperado = tipo("13") + l14("<unir texto=\"Día\">Sol</unir>") +
                               l14("<unir texto=\"&lt;Noite&gt;\">Lúa &amp; estrelas</unir>") +
                               l14("<unir texto=\"\">Neve</unir>") +
                               l14("<unir texto=\"Outono\">Chuvia</unir>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado);
  EXPECT_EQ(linhaspaxina(paxinatipo("13"), Forma::Local), tipo("13"));
}

TEST(Relacionar, RelatingWritesADashForAMissingFirstColumn) {
  Paxina p = paxinatipo("46");
  p.campos[1] = "Galicia";
  p.campos[7] = "Santiago";
  p.campos[19] = "A";
  p.campos[8] = "Madrid";  // row 2: only the second column
  p.campos[20] = "B";
  p.campos[3] = "Río & mar";  // row 3: only the first column
  p.campos[21] = "<C>";
  p.campos[24] = "sen columnas";  // row 6: only the relation, not written
  const std::string esperado = tipo("46") +
                               l14("<etiqueta texto=\"Santiago\"  posy=\"A\">Galicia</etiqueta>") +
                               l14("<etiqueta texto=\"Madrid\"  posy=\"B\">-</etiqueta>") +
                               l14("<etiqueta texto=\"\"  posy=\"&lt;C&gt;\">Río &amp; mar</etiqueta>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado);
  // The dash goes into the file only: the page keeps its empty field.
  EXPECT_EQ(p.campos[2], "");
  // Read back, the first column of that row holds the dash.
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.campos[2], "-");
  EXPECT_EQ(q.campos[8], "Madrid");
  EXPECT_EQ(q.campos[20], "B");
  EXPECT_EQ(q.campos[3], "Río & mar");
  EXPECT_EQ(q.campos[21], "<C>");
}

TEST(Relacionar, ClassifyingIntoNamedBoxes) {
  Paxina p = paxinatipo("47");
  p.campos[1] = ",Animais,Plantas & fungos";
  p.campos[3] = "Carballo";
  p.campos[19] = "3";
  p.campos[5] = "Lobo";
  p.campos[21] = "2";
  p.campos[2] = "non se escribe";
  const std::string esperado = tipo("47") + l14("<caixa1>,Animais,Plantas &amp; fungos</caixa1>") +
                               l14("<nome caixa=\"3\">Carballo</nome>") +
                               l14("<nome caixa=\"2\">Lobo</nome>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado);
  // Field 9 follows the six words, with its box in field 25.
  p.campos[9] = "Extra";
  p.campos[25] = "1";
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado + l14("<nome caixa=\"1\">Extra</nome>"));
  EXPECT_EQ(linhaspaxina(paxinatipo("47"), Forma::Local), tipo("47"));
}

TEST(Relacionar, WriteReadWriteGivesTheSamePages) {
  std::vector<Paxina> paxinas;
  paxinas.push_back(clasificacion());
  Paxina p = clasificacion();
  p.campos[26] = "0";
  p.campos[10].clear();
  paxinas.push_back(p);
  p = paxinatipo("13");
  for (int i = 1; i <= 5; ++i) {
    p.campos[static_cast<size_t>(i)] = "Arrastrado " + std::to_string(i) + " <&>";
    p.campos[static_cast<size_t>(5 + i)] = "Fixo \"" + std::to_string(i) + "\"";
  }
  paxinas.push_back(p);
  p = paxinatipo("46");
  for (int i = 1; i <= 6; ++i) {
    p.campos[static_cast<size_t>(i)] = i == 4 ? "" : "Primeira " + std::to_string(i);
    p.campos[static_cast<size_t>(6 + i)] = "Segunda & " + std::to_string(i);
    p.campos[static_cast<size_t>(18 + i)] = std::to_string(7 - i);
  }
  paxinas.push_back(p);
  p = paxinatipo("47");
  p.campos[1] = "Animais,Plantas,,Minerais";
  for (int i = 3; i <= 8; ++i) {
    p.campos[static_cast<size_t>(i)] = "Palabra <" + std::to_string(i) + ">";
    p.campos[static_cast<size_t>(16 + i)] = std::to_string(i % 4 + 1);
  }
  p.campos[14] = "/home/ana/Imaxes/fondo clasifica.png";
  paxinas.push_back(p);
  idaevoltatodas(paxinas, kRuta);
}

TEST(Relacionar, ReadBackValues) {
  // Type 6: the texts, boxes, names, backgrounds with their opacities and the mode come back.
  const Paxina p = clasificacion();
  const Paxina q = idaevolta(p, Forma::Local);
  for (int k : {1, 2, 9, 10, 27, 28, 26})
    EXPECT_EQ(q.campos[static_cast<size_t>(k)], p.campos[static_cast<size_t>(k)]) << k;
  // The four texts fill fields 3 to 6 in order, their boxes fields 19 to 22.
  const std::vector<std::string> textos = {"Can", "Troita", "\"Pega\"", "<Xarda>", "", ""};
  const std::vector<std::string> caixas = {"1", "2", "1", "2", "", ""};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(q.campos[static_cast<size_t>(3 + i)], textos[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(q.campos[static_cast<size_t>(19 + i)], caixas[static_cast<size_t>(i)]) << i;
  }
  // A published background is found in the book's folder.
  EXPECT_EQ(idaevolta(p, Forma::Publicada).campos[9], "/tmp/tormid-probas-relacionar/caixa_un.png");

  // "Ver destino" checked writes no mode line, so field 26 stays as the new page had it; a
  // background without opacity reads back fully opaque.
  Paxina v = paxinatipo("6");
  v.campos[26] = "0";
  v.campos[9] = "/i/a.png";
  const Paxina v2 = lida(v, Forma::Local, kRuta);
  EXPECT_EQ(v2.campos[26], "");
  EXPECT_EQ(v2.campos[27], "100");
  // Written again, it still has no mode line: the checked box survives any number of saves.
  EXPECT_EQ(idaevolta(v2, Forma::Local).campos[26], "");
  EXPECT_EQ(linhaspaxina(v2, Forma::Local),
            tipo("6") + l14("<fondocaixa1 trans=\"100\">/i/a.png</fondocaixa1>"));

  // Type 13 without its third dragged text: four pairs fill fields 1 to 4 and 6 to 9.
  Paxina a = paxinatipo("13");
  for (int i : {1, 2, 4, 5}) {
    a.campos[static_cast<size_t>(i)] = "a" + std::to_string(i);
    a.campos[static_cast<size_t>(5 + i)] = "f" + std::to_string(i);
  }
  a.campos[8] = "f3";
  const Paxina a2 = idaevolta(a, Forma::Local);
  const std::vector<std::string> arrastrados = {"a1", "a2", "a4", "a5", ""};
  const std::vector<std::string> fixos = {"f1", "f2", "f4", "f5", ""};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a2.campos[static_cast<size_t>(1 + i)], arrastrados[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(a2.campos[static_cast<size_t>(6 + i)], fixos[static_cast<size_t>(i)]) << i;
  }

  // Type 46: in a published book, a first column that names a picture file is a resource of
  // the book's folder; a plain text is not.
  Paxina r = paxinatipo("46");
  r.campos[1] = "gato.png";
  r.campos[7] = "can.png";
  r.campos[19] = "1";
  r.campos[2] = "Gato";
  r.campos[8] = "Can";
  const Paxina r2 = lida(r, Forma::Publicada, kRuta);
  EXPECT_EQ(r2.campos[1], "/tmp/tormid-probas-relacionar/gato.png");
  EXPECT_EQ(r2.campos[7], "can.png");
  EXPECT_EQ(r2.campos[2], "Gato");
  EXPECT_EQ(r2.campos[8], "Can");

  // Type 47: the joined box names come back whole.
  Paxina c = paxinatipo("47");
  c.campos[1] = ",Animais,Plantas";
  c.campos[3] = "Lobo";
  c.campos[19] = "2";
  const Paxina c2 = idaevolta(c, Forma::Local);
  EXPECT_EQ(c2.campos[1], ",Animais,Plantas");
  EXPECT_EQ(c2.campos[3], "Lobo");
  EXPECT_EQ(c2.campos[19], "2");
}
