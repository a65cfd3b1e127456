// Book file lines and editor control tables of the squares, memory and formulas pages (types
// 36, 49, 51).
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
const std::string kRuta = "/tmp/tormid-probas-cadros/libro.zuke";

// Lets the tests call idaevolta(p, f) with the path fixed.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// A squares page: the top-left square painted with colour 4, the other rows empty squares.
Paxina paxinacadros() {
  Paxina p = paxinatipo("36");
  // Fields 1 to 7 are the rows, eight digits each; 8 is the shape, 18 the value and 26 the mode.
  campo(p, 1) = "40000000";
  // Rows of zeros are not empty fields, so all seven are written.
  for (int r = 2; r <= 7; ++r) campo(p, r) = "00000000";
  campo(p, 8) = "2";
  campo(p, 18) = "1";
  campo(p, 26) = "1";
  return p;
}

// A formulas page as the editor leaves a new page after showing it: 17 characters per row.
Paxina paxinaformula() {
  Paxina p = paxinatipo("49");
  // Row r keeps its digits in field r, its text in r+6 and its marks in r+18.
  for (int r = 1; r <= 6; ++r) {
    campo(p, r) = std::string(17, '1');
    campo(p, r + 6) = std::string(17, ' ');
    campo(p, r + 18) = std::string(17, '0');
  }
  campo(p, 26) = "0";
  return p;
}

// A memory page with both pictures and every option.
Paxina paxinacadros2() {
  Paxina p = paxinatipo("51");
  // Field 18 is the number of squares, 1 and 2 the slot numbers with pictures in 4 and 5, then 8,
  // 26 and 11.
  campo(p, 18) = "12";
  campo(p, 1) = "1";
  campo(p, 4) = "/home/ana/Imaxes/can pequeno.png";
  campo(p, 2) = "2";
  campo(p, 5) = "/home/ana/Imaxes/gato.jpg";
  campo(p, 8) = "1";
  campo(p, 26) = "1";
  campo(p, 11) = "1";
  return p;
}

}  // namespace

TEST(Cadros, RegistryHoldsTheThreeTypes) {
  EXPECT_EQ(tiposfamilia(familias::cadros(), Familia::Cadros), (std::set<int>{36, 49, 51}));
}

// ---- type 36, squares ----

TEST(Cadros, SquaresPaintedPatternInBothForms) {
  std::string filas = l14("<etiqueta>40000000</etiqueta>");
  for (int r = 2; r <= 7; ++r) filas += l14("<etiqueta>00000000</etiqueta>");
  const std::string esperado =
      tipo("36") + l14("<forma>2</forma>") + l14("<valor>1</valor>") + l14("<modo>1</modo>") + filas;
  EXPECT_EQ(linhaspaxina(paxinacadros(), Forma::Local), esperado);
  // With no paths on the page, both forms give the same lines.
  EXPECT_EQ(linhaspaxina(paxinacadros(), Forma::Publicada), esperado);
}

TEST(Cadros, SquaresLinesByFields) {
  struct Caso {
    const char *nome;
    std::string forma, valor, modo;
    std::string lines;
  };
  // With mode "0" or empty no rows are written; an empty or "0" valor and an empty forma write no
  // line.
  const std::vector<Caso> casos = {
      // A random pattern writes no rows, whatever the fields hold.
      {"random", "0", "0", "0", l14("<forma>0</forma>")},
      {"random, empty flag", "3", "", "", l14("<forma>3</forma>")},
      {"no kind of task", "", "1", "", l14("<valor>1</valor>")},
      {"painted, rows 1 and 4 only", "1", "0", "1",
       l14("<forma>1</forma>") + l14("<modo>1</modo>") + l14("<etiqueta>12000000</etiqueta>") +
           l14("<etiqueta>00000008</etiqueta>")},
  };
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("36");
    campo(p, 8) = c.forma;
    campo(p, 18) = c.valor;
    campo(p, 26) = c.modo;
    campo(p, 1) = "12000000";
    campo(p, 4) = "00000008";
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("36") + c.lines) << c.nome;
  }
  // A page with every field empty writes only its type line.
  EXPECT_EQ(linhaspaxina(paxinatipo("36"), Forma::Local), tipo("36"));
}

TEST(Cadros, SquaresReadBack) {
  const Paxina p = paxinacadros();
  const Paxina q = idaevolta(p, Forma::Local);
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 18, 26}) EXPECT_EQ(campo(q, k), campo(p, k)) << "field " << k;

  // A random pattern comes back with field 26 empty (shown as random) and no rows.
  Paxina r = paxinacadros();
  // With mode "0" the rows are not written, so reading leaves them and field 26 empty while the
  // shape survives.
  campo(r, 26) = "0";
  const Paxina s = idaevolta(r, Forma::Local);
  EXPECT_EQ(campo(s, 26), "");
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(campo(s, k), "") << "field " << k;
  EXPECT_EQ(campo(s, 8), "2");

  // Rows after an empty one move up when read.
  Paxina t = paxinatipo("36");
  campo(t, 26) = "1";
  campo(t, 2) = "00300000";
  campo(t, 6) = "00000070";
  // Rows 2 and 6 come back as rows 1 and 2, and row 6 is empty.
  const Paxina u = idaevolta(t, Forma::Local);
  EXPECT_EQ(campo(u, 1), "00300000");
  EXPECT_EQ(campo(u, 2), "00000070");
  EXPECT_EQ(campo(u, 6), "");
}

// ---- type 51, memory ----

TEST(Cadros, MemoryInBothForms) {
  const Paxina p = paxinacadros2();
  auto esperado = [](const std::string &imx1, const std::string &imx2) {
    // Each piece line takes the picture as an attribute and the slot number as content.
    return tipo("51") + l14("<valor>12</valor>") + l14("<peza imaxe=\"" + imx1 + "\">1</peza>") +
           l14("<peza imaxe=\"" + imx2 + "\">2</peza>") + l14("<forma>1</forma>") + l14("<modo>1</modo>") +
           l14("<cadro>1</cadro>");
  };
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            esperado("/home/ana/Imaxes/can pequeno.png", "/home/ana/Imaxes/gato.jpg"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado("can_pequeno.png", "gato.jpg"));
}

TEST(Cadros, MemoryNumberOfSquares) {
  struct Caso {
    std::string numero, valor;
  };
  // An empty count is written as 6, and "<a" is escaped.
  for (const Caso &c : std::vector<Caso>{{"", "6"}, {"12", "12"}, {"4", "4"}, {"<a", "&lt;a"}}) {
    Paxina p = paxinatipo("51");
    campo(p, 18) = c.numero;
    campo(p, 8) = "0";
    campo(p, 26) = "0";
    campo(p, 11) = "0";
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("51") + l14("<valor>" + c.valor + "</valor>")) << c.numero;
  }
  // The page field stays empty; read back, the book then holds 6.
  Paxina p = paxinatipo("51");
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(campo(p, 18), "");
  // Writing leaves p untouched; only the read page holds 6.
  EXPECT_EQ(campo(q, 18), "6");
}

TEST(Cadros, MemoryOnlyPictureTwoComesBackAsPieceOne) {
  Paxina p = paxinatipo("51");
  campo(p, 2) = "2";
  campo(p, 5) = "/home/ana/Imaxes/gato.jpg";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("51") + l14("<valor>6</valor>") + l14("<peza imaxe=\"/home/ana/Imaxes/gato.jpg\">2</peza>"));
  // The single piece fills slot 1: field 1 takes "2" and field 4 the picture.
  const Paxina q = lida(p, Forma::Local, kRuta);
  EXPECT_EQ(campo(q, 1), "2");
  EXPECT_EQ(campo(q, 4), "/home/ana/Imaxes/gato.jpg");
  EXPECT_EQ(campo(q, 2), "");
  EXPECT_EQ(campo(q, 5), "");
  // The number written is the slot's position, not the field's content: q holds "2" in field 1 yet
  // writes piece 1, so this page changes its file on a second pass.
  EXPECT_EQ(linhaspaxina(q, Forma::Local),
            tipo("51") + l14("<valor>6</valor>") + l14("<peza imaxe=\"/home/ana/Imaxes/gato.jpg\">1</peza>"));
}

TEST(Cadros, MemoryUsedSlotWithoutPictureStillWritesItsPiece) {
  Paxina p = paxinatipo("51");
  campo(p, 1) = "1";  // a picture was dropped and removed again
  const std::string esperado = tipo("51") + l14("<valor>6</valor>") + l14("<peza imaxe=\"\">1</peza>");
  // Field 1 alone is enough to write a piece; its empty picture attribute is the same in both
  // forms.
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado);
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(campo(q, 1), "1");
  EXPECT_EQ(campo(q, 4), "");
}

TEST(Cadros, MemoryReadBack) {
  const Paxina p = paxinacadros2();
  const Paxina q = idaevolta(p, Forma::Local);
  // Every field the memory page uses survives the round trip.
  for (int k : {1, 2, 4, 5, 8, 11, 18, 26}) EXPECT_EQ(campo(q, k), campo(p, k)) << "field " << k;
}

// ---- type 49, formulas ----

TEST(Cadros, FormulasNewPageWritesSixRowsAndNoMode) {
  std::string filas;
  for (int r = 1; r <= 6; ++r)
    filas += l14("<etiqueta texto=\"" + std::string(17, ' ') + "\"  posy=\"" + std::string(17, '0') + "\">" +
                 std::string(17, '1') + "</etiqueta>");
  EXPECT_EQ(linhaspaxina(paxinaformula(), Forma::Local), tipo("49") + filas);
  EXPECT_EQ(linhaspaxina(paxinaformula(), Forma::Publicada), tipo("49") + filas);
  // A page never shown has empty rows: nothing of the type.
  EXPECT_EQ(linhaspaxina(paxinatipo("49"), Forma::Local), tipo("49"));
}

TEST(Cadros, FormulasFlaggedMarkedAndEscapedRows) {
  Paxina p = paxinatipo("49");
  campo(p, 26) = "1";
  campo(p, 1) = "11011111111111111";
  campo(p, 7) = "H2O & <x> \"y\"    ";
  campo(p, 19) = "0i000000000000000";
  campo(p, 3) = "1111";  // rows 2, 4, 5 and 6 are empty
  // Non-ASCII characters pass through unescaped; only the XML specials are escaped, as row 1's
  // text shows.
  campo(p, 9) = "áé√ ";
  campo(p, 21) = "s000";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("49") + l14("<modo>1</modo>") +
                l14("<etiqueta texto=\"H2O &amp; &lt;x&gt; &quot;y&quot;    \"  posy=\"0i000000000000000\">"
                    "11011111111111111</etiqueta>") +
                l14("<etiqueta texto=\"áé√ \"  posy=\"s000\">1111</etiqueta>"));
  const Paxina q = idaevolta(p, Forma::Local);
  // Row 3 (fields 3, 9, 21) comes back as row 2 (2, 8, 20), leaving row 3 empty.
  const std::vector<std::pair<int, std::string>> esperados = {
      {26, "1"},   {1, campo(p, 1)}, {7, campo(p, 7)}, {19, campo(p, 19)},
      {2, "1111"}, {8, "áé√ "},      {20, "s000"},     {3, ""},
      {9, ""},     {21, ""}};
  for (const auto &[k, v] : esperados) EXPECT_EQ(campo(q, k), v) << "field " << k;
}

// ---- all types: write, read, write ----

TEST(Cadros, WriteReadWriteGivesTheSamePages) {
  Paxina formula = paxinaformula();
  // The flagged formula also changes row 4's digits, text and marks.
  campo(formula, 26) = "1";
  campo(formula, 4) = "10111111111111111";
  campo(formula, 10) = "x+y=z            ";
  campo(formula, 22) = "00i00000000000000";
  Paxina aleatorio = paxinacadros();
  // The squares page with mode "0", whose rows are not written.
  campo(aleatorio, 26) = "0";
  Paxina soun = paxinatipo("51");
  // A memory page with only slot 1 used, which is stable over a second pass.
  campo(soun, 1) = "1";
  campo(soun, 4) = "/home/ana/Imaxes/can pequeno.png";
  idaevoltatodas({paxinacadros(), aleatorio, paxinaformula(), formula, paxinacadros2(), soun}, kRuta);
}

// ---- editor control tables ----

TEST(Cadros, ControlRows) {
  struct Caso {
    int tipo;
    std::string control;
    Kind kind;
    int campo;
    std::string valor, si, non;
    unsigned opcions;
  };
  // Each row gives the type, control name, kind, field, stored value, the checked and unchecked
  // strings and the option bits.
  const std::vector<Caso> casos = {
      {36, "chcadro1", Kind::Radio, 8, "0", "1", "0", kNonMostrar},
      {36, "chcadro2", Kind::Radio, 8, "1", "1", "0", kNonMostrar},
      {36, "chcadro3", Kind::Radio, 8, "2", "1", "0", kNonMostrar},
      {36, "chcadro4", Kind::Radio, 8, "3", "1", "0", kNonMostrar},
      {36, "chcadroalea", Kind::Marca, 26, "", "0", "1", kNonMostrar},
      {36, "chcadroaleacor", Kind::Marca, 18, "", "1", "0", 0},
      {51, "cadros2txnumero", Kind::Texto, 18, "", "1", "0", 0},
      {51, "chcadros2alea", Kind::Marca, 26, "", "1", "0", 0},
      {51, "chcadros2numeros", Kind::Marca, 8, "", "1", "0", 0},
      {51, "cdr_visible", Kind::Marca, 11, "", "1", "0", 0},
  };
  for (const Caso &c : casos) {
    // Looks up the row for this type and control name in the squares table.
    const ControlCampo *fila = filacontrol(familias::controiscadros(), c.tipo, c.control);
    // ASSERT ends the test on a missing row, so fila is never dereferenced as null.
    ASSERT_NE(fila, nullptr) << c.control;
    EXPECT_EQ(fila->kind, c.kind) << c.control;
    EXPECT_EQ(fila->campo, c.campo) << c.control;
    EXPECT_EQ(cadea(fila->valor), c.valor) << c.control;
    EXPECT_EQ(std::string(fila->si), c.si) << c.control;
    EXPECT_EQ(std::string(fila->non), c.non) << c.control;
    EXPECT_EQ(fila->opcions, c.opcions) << c.control;
  }
  // The formulas' grid is kept by its handlers alone.
  const ControisTipo *formula = controistipo(familias::controiscadros(), 49);
  ASSERT_NE(formula, nullptr);
  EXPECT_TRUE(formula->controis.empty());
}
