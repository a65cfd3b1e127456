// Book file lines and editor control tables of the number pages: clock (25), operations (26),
// operations 2 (33), fractions (40) and fractions 2 (41).
#include <gtest/gtest.h>

#include <set>
#include <string>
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

// The book path used by every write and read in this file.
const std::string kRuta = "/tmp/tormid-probas-contas/libro.zuke";

// Lets the tests call idaevolta(p, f) with the path fixed.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

/// One line at the fractions' indent.
std::string l12(const std::string &x) { return s12 + x + "\n"; }

Paxina paxinareloxo() {
  // Field 8 is the shape, 26 the mode, 3 the time, 2 the words and camposw[1] the question text;
  // field 4 is never written.
  Paxina p = paxinatipo("25");
  campo(p, 8) = "6";
  campo(p, 26) = "5";
  campo(p, 4) = "1";
  campo(p, 3) = "10:30";
  campo(p, 2) = "Dez & media";
  // The text goes into a CDATA section, so its tags are kept as typed.
  p.camposw[1] = "Que <b>hora</b> é?";
  return p;
}

Paxina paxinaopera() {
  // Field 8 holds the operation, 26 the mode and 2 to 5 the numbers.
  Paxina p = paxinatipo("26");
  campo(p, 8) = "+";
  campo(p, 26) = "2";
  campo(p, 2) = "125";
  campo(p, 3) = "37";
  campo(p, 4) = "8";
  campo(p, 5) = "1000";
  return p;
}

Paxina paxinaoperaalea() {
  Paxina p = paxinatipo("33");
  // For type 33 only fields 2 and 3 are operands.
  campo(p, 8) = "7";
  campo(p, 26) = "1";
  campo(p, 2) = "3";
  campo(p, 3) = "1";
  return p;
}

Paxina paxinafraccion() {
  Paxina p = paxinatipo("40");
  campo(p, 8) = "+";
  campo(p, 26) = "1";
  // Fields 2 to 7 take 6, 9, 12, 15, 18 and 21; 14 is the picture.
  for (int k = 2; k <= 7; ++k) campo(p, k) = std::to_string(k * 3);
  campo(p, 14) = "/home/ana/Imaxes/pizza grande.png";
  return p;
}

Paxina paxinaaleafrac() {
  Paxina p = paxinatipo("41");
  // Field 18 is the same-denominator flag.
  campo(p, 8) = "x";
  campo(p, 26) = "0";
  campo(p, 18) = "1";
  campo(p, 2) = "1";
  campo(p, 3) = "2";
  return p;
}

}  // namespace

TEST(Contas, RegistryHoldsTheFiveTypes) {
  // Set equality fails on a missing type and on an extra one.
  EXPECT_EQ(tiposfamilia(familias::contas(), Familia::Contas), (std::set<int>{25, 26, 33, 40, 41}));
}

// ---- type 25, clock ----

TEST(Contas, ClockInBothForms) {
  const std::string esperado = tipo("25") + l14("<modo>5</modo>") + l14("<forma>6</forma>") +
                               l14("<texto><![CDATA[Que <b>hora</b> é?]]></texto>") +
                               l14("<reloxo hora=\"10:30\">Dez &amp; media</reloxo>");
  EXPECT_EQ(linhaspaxina(paxinareloxo(), Forma::Local), esperado);
  // With no paths on the page, both forms give the same lines.
  EXPECT_EQ(linhaspaxina(paxinareloxo(), Forma::Publicada), esperado);
}

TEST(Contas, ClockLinesByFields) {
  struct Caso {
    const char *nome;
    std::string modo, forma, hora, palabras, texto;
    std::string linhas;
  };
  // Each case gives fields 26, 8, 3 and 2, the text, and the lines expected after the type line.
  const std::vector<Caso> casos = {
      // The mode line is written even when the field is empty.
      {"empty page", "", "", "", "", "", l14("<modo></modo>")},
      {"as a new page is stored", "0", "1", "", "", "", l14("<modo>0</modo>") + l14("<forma>1</forma>")},
      // Words without a time write no clock line.
      {"words only", "2", "3", "", "Tres", "", l14("<modo>2</modo>") + l14("<forma>3</forma>")},
      {"time without words", "1", "", "08:05", "", "",
       l14("<modo>1</modo>") + l14("<reloxo hora=\"08:05\"></reloxo>")},
      {"text with a CDATA end", "3", "2", "", "", "a ]]> b",
       l14("<modo>3</modo>") + l14("<forma>2</forma>") +
           l14("<texto><![CDATA[a ]]]]><![CDATA[> b]]></texto>")},
  };
  // A fresh page per case keeps fields from leaking between cases.
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("25");
    campo(p, 26) = c.modo;
    campo(p, 8) = c.forma;
    campo(p, 3) = c.hora;
    campo(p, 2) = c.palabras;
    p.camposw[1] = c.texto;
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("25") + c.linhas) << c.nome;
  }
}

TEST(Contas, ClockReadBack) {
  const Paxina p = paxinareloxo();
  // The clock has no paths, so both forms must give back the same fields.
  for (Forma f : {Forma::Local, Forma::Publicada}) {
    const Paxina q = idaevolta(p, f);
    for (int k : {2, 3, 8, 26}) EXPECT_EQ(campo(q, k), campo(p, k)) << "field " << k;
    EXPECT_EQ(q.camposw[1], p.camposw[1]);
    // "Aleatorio" is not in the file: the editor takes it from the mode code.
    EXPECT_EQ(campo(q, 4), "");
  }
  // An empty mode element leaves field 26 empty.
  EXPECT_EQ(campo(idaevolta(paxinatipo("25"), Forma::Local), 26), "");
}

// ---- type 26, operations ----

TEST(Contas, OperationsInBothForms) {
  const std::string esperado = tipo("26") + l14("<modo>2</modo>") + l14("<forma>+</forma>") +
                               l14("<numero>125</numero>") + l14("<numero>37</numero>") +
                               l14("<numero>8</numero>") + l14("<numero>1000</numero>");
  EXPECT_EQ(linhaspaxina(paxinaopera(), Forma::Local), esperado);
  EXPECT_EQ(linhaspaxina(paxinaopera(), Forma::Publicada), esperado);
  // An empty page writes only its (empty) mode line.
  EXPECT_EQ(linhaspaxina(paxinatipo("26"), Forma::Local), tipo("26") + l14("<modo></modo>"));
}

TEST(Contas, AdditionWithGapsReadsBackMovedUp) {
  Paxina p = paxinatipo("26");
  campo(p, 8) = "+";
  campo(p, 26) = "0";
  campo(p, 3) = "40";
  campo(p, 5) = "<2>";
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("26") + l14("<modo>0</modo>") + l14("<forma>+</forma>") +
                                               l14("<numero>40</numero>") +
                                               l14("<numero>&lt;2&gt;</numero>"));
  // The numbers from fields 3 and 5 come back in 2 and 3, with the escaped "<2>" restored.
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(campo(q, 2), "40");
  EXPECT_EQ(campo(q, 3), "<2>");
  EXPECT_EQ(campo(q, 4), "");
  EXPECT_EQ(campo(q, 5), "");
  EXPECT_EQ(campo(q, 8), "+");
  EXPECT_EQ(campo(q, 26), "0");
}

TEST(Contas, SubtractionKeepsOldAddendsInTheFile) {
  // After switching from "+" to "-" the editor stores fields 2 and 3 only: 4 and 5 stay.
  Paxina p = paxinaopera();
  // Only 2 and 3 are changed; 4 and 5 still hold "8" and "1000" and are written as numbers too.
  campo(p, 8) = "-";
  campo(p, 2) = "9";
  campo(p, 3) = "4";
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("26") + l14("<modo>2</modo>") + l14("<forma>-</forma>") +
                                               l14("<numero>9</numero>") + l14("<numero>4</numero>") +
                                               l14("<numero>8</numero>") + l14("<numero>1000</numero>"));
}

// ---- type 33, operations 2 ----

TEST(Contas, OperationsTwoInBothForms) {
  const std::string esperado = tipo("33") + l14("<modo>1</modo>") + l14("<forma>7</forma>") +
                               l14("<numero>3</numero>") + l14("<numero>1</numero>");
  EXPECT_EQ(linhaspaxina(paxinaoperaalea(), Forma::Local), esperado);
  EXPECT_EQ(linhaspaxina(paxinaoperaalea(), Forma::Publicada), esperado);
  // Fields 4 and 5 are not operands of this type.
  Paxina p = paxinaoperaalea();
  // Values in fields 4 and 5 change nothing in the written lines.
  campo(p, 4) = "9";
  campo(p, 5) = "9";
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado);
}

TEST(Contas, OperationsTwoReadBack) {
  Paxina p = paxinaoperaalea();
  campo(p, 8) = "2";  // an old multiplication code; the editor writes it back as 6
  // With field 2 empty, field 3's "1" comes back in 2.
  campo(p, 2) = "";
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(campo(q, 8), "2");
  EXPECT_EQ(campo(q, 2), "1");  // the second number moved up
  EXPECT_EQ(campo(q, 3), "");
  EXPECT_EQ(campo(q, 26), "1");
}

// ---- type 40, fractions ----

TEST(Contas, FractionsInBothForms) {
  std::string numeros;
  for (int k = 2; k <= 7; ++k) numeros += l12("<numero>" + std::to_string(k * 3) + "</numero>");
  // The mode, shape and numbers share indent 12, while the imaxe line keeps 14.
  const std::string resto = l12("<modo>1</modo>") + l12("<forma>+</forma>") + numeros;
  EXPECT_EQ(linhaspaxina(paxinafraccion(), Forma::Local),
            tipo("40") + l14("<imaxe>/home/ana/Imaxes/pizza grande.png</imaxe>") + resto);
  EXPECT_EQ(linhaspaxina(paxinafraccion(), Forma::Publicada),
            tipo("40") + l14("<imaxe>pizza_grande.png</imaxe>") + resto);
}

TEST(Contas, FractionsReadBack) {
  Paxina p = paxinafraccion();
  campo(p, 8) = "-";
  campo(p, 4) = "";  // c empty: d, e, f move up one field
  const Paxina q = idaevolta(p, Forma::Local);
  // Field 4 was emptied, so 6, 9, 15, 18, 21 come back in fields 2 to 6 and field 7 is empty.
  const std::vector<std::string> esperados = {"6", "9", "15", "18", "21", ""};
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(campo(q, k), esperados[static_cast<size_t>(k - 2)]) << "field " << k;
  EXPECT_EQ(campo(q, 8), "-");
  EXPECT_EQ(campo(q, 26), "1");
  EXPECT_EQ(campo(q, 14), "/home/ana/Imaxes/pizza grande.png");
}

// ---- type 41, fractions 2 ----

TEST(Contas, FractionsTwoSameDenominatorLine) {
  struct Caso {
    std::string igual;
    std::string valor;
  };
  // Only "1" writes the valor line; "0", empty and "si" all write none.
  const std::vector<Caso> casos = {{"1", l12("<valor>1</valor>")}, {"0", ""}, {"", ""}, {"si", ""}};
  for (const Caso &c : casos) {
    Paxina p = paxinaaleafrac();
    campo(p, 18) = c.igual;
    const std::string esperado = tipo("41") + l12("<modo>0</modo>") + l12("<forma>x</forma>") + c.valor +
                                 l12("<numero>1</numero>") + l12("<numero>2</numero>");
    EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado) << "[" << c.igual << "]";
    EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado) << "[" << c.igual << "]";
  }
}

TEST(Contas, FractionsTwoReadBack) {
  const Paxina q = idaevolta(paxinaaleafrac(), Forma::Local);
  for (int k : {2, 3, 8, 18, 26}) EXPECT_EQ(campo(q, k), campo(paxinaaleafrac(), k)) << "field " << k;
  Paxina p = paxinaaleafrac();
  campo(p, 18) = "0";
  // A "0" flag writes no line, so the read field is empty rather than "0".
  EXPECT_EQ(campo(idaevolta(p, Forma::Local), 18), "");
}

// ---- all types: write, read, write ----

TEST(Contas, WriteReadWriteGivesTheSamePages) {
  std::vector<Paxina> paxinas = {paxinareloxo(), paxinaopera(), paxinaoperaalea(), paxinafraccion(),
                                 paxinaaleafrac()};
  // The empty page of each type is included as well.
  for (const char *t : {"25", "26", "33", "40", "41"}) paxinas.push_back(paxinatipo(t));
  Paxina p = paxinaopera();
  // A division page with a gap in field 2 and an escaped operand in field 4.
  campo(p, 8) = "d";
  campo(p, 2) = "";
  campo(p, 4) = "a & b";
  paxinas.push_back(p);
  Paxina r = paxinareloxo();
  // Two CDATA ends in the text and quotes, brackets and apostrophes in the words.
  r.camposw[1] = "x ]]> y ]]> z";
  campo(r, 2) = "\"dúas\" <e> 'cuarto'";
  paxinas.push_back(r);
  idaevoltatodas(paxinas, kRuta);
}

// ---- editor control tables ----

TEST(Contas, ControlRows) {
  struct Caso {
    int tipo;
    std::string control;
    Kind kind;
    int campo;
    std::string valor;  // radios: the value stored; others: the default shown
    unsigned opcions;
  };
  // Both option bits together.
  const unsigned aman = kNonMostrar | kNonGardar;
  // For radios valor is the stored value, for other kinds the default shown.
  const std::vector<Caso> casos = {
      {25, "chhora1", Kind::Radio, 8, "1", kNonMostrar},
      {25, "chhora5", Kind::Radio, 8, "6", kNonMostrar},
      {25, "chhora6", Kind::Radio, 8, "5", kNonMostrar},
      {25, "chhoram3", Kind::Radio, 26, "2", aman},
      {25, "chkhalea", Kind::Marca, 4, "", kNonMostrar},
      {25, "txthora1", Kind::Texto, 3, "", 0},
      {25, "txthora2", Kind::Texto, 2, "", 0},
      {25, "Memo3", Kind::Memo, 1, "", 0},
      {26, "chopera5", Kind::Radio, 8, "d", kNonMostrar},
      {26, "chopera4", Kind::Radio, 8, "/", kNonMostrar},
      {26, "txtsuma4", Kind::Texto, 5, "", kNonMostrar},
      {26, "txtdivd2", Kind::Texto, 3, "", kNonMostrar},
      {26, "chnumero3", Kind::RadioNumero, 26, "2", 0},
      {33, "txalea2", Kind::Texto, 3, "", 0},
      {33, "chalea2", Kind::RadioNumero, 26, "0", 0},
      {33, "chalea1", Kind::RadioNumero, 26, "1", 0},
      {33, "chalea23", Kind::RadioNumero, 26, "2", 0},
      {33, "chalea5", Kind::Radio, 8, "6", 0},
      {33, "chalea7", Kind::Radio, 8, "0", 0},
      {33, "chalea11", Kind::Radio, 8, "9", 0},
      {40, "editfrac6", Kind::Texto, 7, "", 0},
      {40, "modofrac1", Kind::Combo, 8, "+", aman},
      {40, "chkfrac2", Kind::RadioNumero, 26, "1", 0},
      {40, "fracimaxe", Kind::Imaxe, 14, "", 0},
      {41, "editafrac2", Kind::Texto, 3, "", 0},
      {41, "modoafrac", Kind::Combo, 8, "+", aman},
      {41, "chkafracigualden", Kind::Marca, 18, "", 0},
      {41, "chkalfrac1", Kind::RadioNumero, 26, "0", 0},
  };
  for (const Caso &c : casos) {
    // Labels every failure in this pass with the control name.
    SCOPED_TRACE(c.control);
    const ControlCampo *fila = filacontrol(familias::controiscontas(), c.tipo, c.control);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(fila->kind, c.kind);
    EXPECT_EQ(fila->campo, c.campo);
    const bool radio = c.kind == Kind::Radio || c.kind == Kind::RadioNumero;
    // Radios are checked on valor, other kinds on defecto.
    EXPECT_EQ(std::string(radio ? fila->valor : fila->defecto), c.valor);
    // A radio's default is the button an empty field checks: the mode buttons check "0".
    if (radio) {
      // A plain radio's default is empty, a RadioNumero's "0".
      EXPECT_EQ(cadea(fila->defecto), c.kind == Kind::RadioNumero ? "0" : "");
    }
    EXPECT_EQ(fila->opcions, c.opcions);
  }
  // The operand boxes of a panel are stored only while field 8 holds its operation.
  const ControisTipo *opera = controistipo(familias::controiscontas(), 26);
  // Every text box of type 26 must depend on field 8 and carry a value to match there.
  for (const ControlCampo &r : opera->controis)
    if (r.kind == Kind::Texto) {
      EXPECT_EQ(r.secampo, 8) << r.control;
      ASSERT_NE(r.sevalor, nullptr) << r.control;
    }
  const ControisTipo *fraccion = controistipo(familias::controiscontas(), 40);
  // The image control of type 40 names its text and remove controls.
  for (const ControlCampo &r : fraccion->controis)
    if (r.kind == Kind::Imaxe) {
      EXPECT_STREQ(r.nome, "fractexto");
      EXPECT_STREQ(r.quitar, "fracquita");
    }
}
