// Book file lines of the arrangement and label activities (types 7, 14, 20, 23, 30, 32, 35).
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

// The book path handed to every write and read in this file; published pages read back their
// pictures as files of its folder, which is why kDir below must name that same folder.
const std::string kRuta = "/tmp/tormid-probas-arranxos/libro.zuke";
// Folder of kRuta with its trailing slash; published read-back values are compared as kDir plus
// the written file name.
const std::string kDir = "/tmp/tormid-probas-arranxos/";

// Fixes the path so the tests can call idaevolta(p, f); with two arguments, overload resolution
// picks this one over the three-argument helper.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// Drag images: pairs 1 and 3 complete, pair 2 with only its fixed picture.
Paxina arrastra() {
  // Pair k uses field k for the dragged picture, k+3 for the fixed picture, k+6 for the text and
  // k+9 for the sound; pair 1 here is 1/4/7/10 and pair 3 is 3/(6)/9/(12).
  Paxina p = paxinatipo("14");
  // The space in the file name becomes an underscore in the published form, e.g.
  // "can_pequeno.png".
  campo(p, 1) = "/home/ana/Imaxes/can pequeno.png";
  campo(p, 4) = "/home/ana/Imaxes/caseta.jpg";
  // The ampersand is written as &amp; and comes back as "&" when read.
  campo(p, 7) = "O can & a caseta";
  campo(p, 10) = "/home/ana/Sons/ladra.mp3";
  // Pair 2 gets a fixed picture but no dragged one (field 2 stays empty), so the writer drops the
  // whole pair; nothing from field 5 reaches the file.
  campo(p, 5) = "/home/ana/Imaxes/so fixa.png";
  campo(p, 3) = "/home/ana/Imaxes/gato.gif";
  // The quotes are written as &quot; in both forms; only paths are shortened in the published
  // form, not texts.
  campo(p, 9) = "\"Gato\"";
  campo(p, 18) = "84E1FD";
  return p;
}

// Classify images: both backgrounds, box names, four of six pictures.
Paxina clasifica() {
  // Fields 1 and 2 are the box names, 9 and 10 the backgrounds with opacities in 27 and 28, 3 to 8
  // the pictures with their boxes in 19 to 24, then 18, 11 and 26.
  Paxina p = paxinatipo("7");
  campo(p, 1) = "Terra & mar";
  campo(p, 2) = "Ceo";
  campo(p, 9) = "/i/fondo un.png";
  campo(p, 27) = "60";
  campo(p, 10) = "/i/fondo2.png";
  campo(p, 28) = "100";
  // Each picture in field 3+i pairs with the box in field 19+i; fields 5 and 7 are left empty, so
  // only four mini lines are written, in field order.
  campo(p, 3) = "/i/can.png";
  campo(p, 19) = "1";
  campo(p, 4) = "/i/aguia.png";
  campo(p, 20) = "2";
  campo(p, 6) = "/i/peixe.png";
  campo(p, 22) = "1";
  campo(p, 8) = "/i/nube.png";
  campo(p, 24) = "2";
  campo(p, 18) = "FFCC00";
  campo(p, 11) = "1";
  campo(p, 26) = "1";
  return p;
}

Paxina move() {
  // Field 14 is the background picture and 26 the mode; a picture in field k carries posx in k+6
  // and posy in k+18.
  Paxina p = paxinatipo("23");
  campo(p, 14) = "/i/mapa.png";
  campo(p, 26) = "2";
  campo(p, 1) = "/i/porto.png";
  campo(p, 7) = "120";
  campo(p, 19) = "45";
  // This picture sits in slot 4 with slots 2 and 3 empty; read back it lands in slot 2 with its
  // positions in 8 and 20.
  campo(p, 4) = "/i/faro illa.png";
  campo(p, 10) = "0";
  campo(p, 22) = "300";
  return p;
}

Paxina etiquetas(const std::string &tipo) {
  // Same layout as move(): picture in 14, mode in 26, label text in field k with posx in k+6 and
  // posy in k+18.
  Paxina p = paxinatipo(tipo);
  campo(p, 14) = "/i/corpo.png";
  // Type 20 stores mode "3" and the other label types "1", as the expected lines of
  // LabelsWriteTheirTextsAsTheyStand show.
  campo(p, 26) = tipo == "20" ? "3" : "1";
  if (tipo == "30") campo(p, 28) = campo(p, 29) = "0";  // the editor's show sets the picture's place
  campo(p, 1) = "Cabeza";
  campo(p, 7) = "400";
  campo(p, 19) = "10";
  // The angle brackets are escaped as &lt; and &gt; in the label line and restored on reading.
  campo(p, 3) = "Pé <dereito>";
  campo(p, 9) = "380";
  campo(p, 21) = "200";
  return p;
}

}  // namespace

TEST(Arranxos, RegistryHoldsTheSevenTypes) {
  // Comparing whole sets fails on a missing type as well as on an extra one; tiposfamilia also
  // checks each entry's lookup and family.
  EXPECT_EQ(tiposfamilia(familias::arranxos(), Familia::Arranxos),
            (std::set<int>{7, 14, 20, 23, 30, 32, 35}));
}

TEST(Arranxos, DragImagesInBothFormsSkipsAPairWithoutDraggedPicture) {
  const Paxina p = arrastra();
  // The local form keeps full paths; each peza line holds the fixed picture, text and sound as
  // attributes and the dragged picture as its content.
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("14") +
                l14("<peza imaxe=\"/home/ana/Imaxes/caseta.jpg\" texto=\"O can &amp; a caseta\" "
                    "son=\"/home/ana/Sons/ladra.mp3\">/home/ana/Imaxes/can pequeno.png</peza>") +
                l14("<peza imaxe=\"\" texto=\"&quot;Gato&quot;\" son=\"\">/home/ana/Imaxes/gato.gif</peza>") +
                l14("<cfondo>84E1FD</cfondo>"));
  // Here every path is reduced to its file name with spaces turned into underscores, while the
  // texts keep their escaped form unchanged.
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("14") +
                l14("<peza imaxe=\"caseta.jpg\" texto=\"O can &amp; a caseta\" "
                    "son=\"ladra.mp3\">can_pequeno.png</peza>") +
                l14("<peza imaxe=\"\" texto=\"&quot;Gato&quot;\" son=\"\">gato.gif</peza>") +
                l14("<cfondo>84E1FD</cfondo>"));
  // With no pairs and no colour, only the type line is written.
  EXPECT_EQ(linhaspaxina(paxinatipo("14"), Forma::Local), tipo("14"));
}

TEST(Arranxos, ClassifyImagesInBothForms) {
  const Paxina p = clasifica();
  // The writer's order is fixed whatever order clasifica() sets the fields in: backgrounds, box
  // names, minis, colour, frame, mode.
  auto esperado = [](const std::string &f1, const std::string &f2, const std::vector<std::string> &m) {
    return tipo("7") + l14("<fondocaixa1 trans=\"60\">" + f1 + "</fondocaixa1>") +
           l14("<fondocaixa2 trans=\"100\">" + f2 + "</fondocaixa2>") +
           l14("<caixa1>Terra &amp; mar</caixa1>") + l14("<caixa2>Ceo</caixa2>") +
           l14("<mini caixa=\"1\">" + m[0] + "</mini>") + l14("<mini caixa=\"2\">" + m[1] + "</mini>") +
           l14("<mini caixa=\"1\">" + m[2] + "</mini>") + l14("<mini caixa=\"2\">" + m[3] + "</mini>") +
           l14("<cfondo>FFCC00</cfondo>") + l14("<cadro>1</cadro>") + l14("<modo>1</modo>");
  };
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            esperado("/i/fondo un.png", "/i/fondo2.png",
                     {"/i/can.png", "/i/aguia.png", "/i/peixe.png", "/i/nube.png"}));
  // Only the backgrounds and minis change between the forms, since they are the only paths.
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            esperado("fondo_un.png", "fondo2.png", {"can.png", "aguia.png", "peixe.png", "nube.png"}));
}

TEST(Arranxos, ClassifyImagesFramesAndMode) {
  struct Caso {
    std::string cadro, modo, linhas;
  };
  // Each row lists field 11, field 26 and the lines expected after the type line.
  const std::vector<Caso> casos = {
      // "Ver cuadros" unchecked and "Ver destino" checked: neither line.
      {"0", "0", ""},
      {"1", "0", l14("<cadro>1</cadro>")},
      {"0", "1", l14("<modo>1</modo>")},
      // Empty fields mean "0" too (a page read from a file without the lines keeps them empty).
      {"", "", ""},
      {"", "2", l14("<modo>2</modo>")},
  };
  // A fresh page per case keeps one case's fields from reaching the next.
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("7");
    campo(p, 11) = c.cadro;
    campo(p, 26) = c.modo;
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("7") + c.linhas) << c.cadro << "|" << c.modo;
  }
}

TEST(Arranxos, OrderImagesAndSeries) {
  // Field 8 is the free mode flag and fields 1 onward the pictures, each written as a completa
  // line.
  Paxina o = paxinatipo("35");
  campo(o, 8) = "1";
  campo(o, 1) = "/i/ovo.png";
  campo(o, 3) = "/i/pito novo.png";
  EXPECT_EQ(linhaspaxina(o, Forma::Local), tipo("35") + l14("<forma>1</forma>") +
                                               l14("<completa>/i/ovo.png</completa>") +
                                               l14("<completa>/i/pito novo.png</completa>"));
  EXPECT_EQ(linhaspaxina(o, Forma::Publicada), tipo("35") + l14("<forma>1</forma>") +
                                                   l14("<completa>ovo.png</completa>") +
                                                   l14("<completa>pito_novo.png</completa>"));
  // No free mode field: no forma line.
  EXPECT_EQ(linhaspaxina(paxinatipo("35"), Forma::Local), tipo("35"));

  Paxina s = paxinatipo("32");
  campo(s, 2) = "/i/lua chea.png";
  campo(s, 4) = "/i/lua nova.png";
  // Type 32 writes its mode line even when field 26 is empty, unlike type 35's forma line.
  EXPECT_EQ(linhaspaxina(s, Forma::Publicada), tipo("32") + l14("<modo></modo>") +
                                                   l14("<etiqueta>lua_chea.png</etiqueta>") +
                                                   l14("<etiqueta>lua_nova.png</etiqueta>"));
  campo(s, 26) = "1";
  EXPECT_EQ(linhaspaxina(s, Forma::Local), tipo("32") + l14("<modo>1</modo>") +
                                               l14("<etiqueta>/i/lua chea.png</etiqueta>") +
                                               l14("<etiqueta>/i/lua nova.png</etiqueta>"));
}

TEST(Arranxos, MoveImagesWritesTheModeOnlyForAChosenOption) {
  const Paxina p = move();
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("23") + l14("<imaxe>/i/mapa.png</imaxe>") + l14("<modo>2</modo>") +
                l14("<etiqueta posx=\"120\" posy=\"45\">/i/porto.png</etiqueta>") +
                l14("<etiqueta posx=\"0\" posy=\"300\">/i/faro illa.png</etiqueta>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("23") + l14("<imaxe>mapa.png</imaxe>") + l14("<modo>2</modo>") +
                l14("<etiqueta posx=\"120\" posy=\"45\">porto.png</etiqueta>") +
                l14("<etiqueta posx=\"0\" posy=\"300\">faro_illa.png</etiqueta>"));
  // None of these values writes a mode line, while "2" in move() does; with no pictures the page
  // gives only its type line.
  for (const std::string modo : {"0", "", "4", "x"}) {
    Paxina q = paxinatipo("23");
    campo(q, 26) = modo;
    EXPECT_EQ(linhaspaxina(q, Forma::Local), tipo("23")) << modo;
  }
}

TEST(Arranxos, LabelsWriteTheirTextsAsTheyStand) {
  // Type 20: a label holding a dropped picture's path is text, not a resource reference.
  Paxina p = etiquetas("20");
  // Third label: text in field 6 with posx in 12 and posy in 24; a path here is kept whole even in
  // the published form.
  campo(p, 6) = "/home/ana/Imaxes/frecha.png";
  campo(p, 12) = "5";
  campo(p, 24) = "6";
  const std::string linhas20 = l14("<modo>3</modo>") +
                               l14("<etiqueta posx=\"400\" posy=\"10\">Cabeza</etiqueta>") +
                               l14("<etiqueta posx=\"380\" posy=\"200\">Pé &lt;dereito&gt;</etiqueta>") +
                               l14("<etiqueta posx=\"5\" posy=\"6\">/home/ana/Imaxes/frecha.png</etiqueta>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("20") + l14("<imaxe>/i/corpo.png</imaxe>") + linhas20);
  // linhas20 is shared by both forms: only the imaxe line is shortened.
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), tipo("20") + l14("<imaxe>corpo.png</imaxe>") + linhas20);
  // Even with nothing set, the mode line is written, empty.
  EXPECT_EQ(linhaspaxina(paxinatipo("20"), Forma::Local), tipo("20") + l14("<modo></modo>"));

  // Type 30: the picture's place goes into the picture line, the size value after the mode.
  Paxina e = etiquetas("30");
  // Fields 28 and 29 become the posx and posy attributes of the imaxe line, and field 18 becomes a
  // valor line right after the mode.
  campo(e, 28) = "15";
  campo(e, 29) = "25";
  campo(e, 18) = "12";
  const std::string linhas30 = l14("<modo>1</modo>") + l14("<valor>12</valor>") +
                               l14("<etiqueta posx=\"400\" posy=\"10\">Cabeza</etiqueta>") +
                               l14("<etiqueta posx=\"380\" posy=\"200\">Pé &lt;dereito&gt;</etiqueta>");
  EXPECT_EQ(linhaspaxina(e, Forma::Local),
            tipo("30") + l14("<imaxe posx=\"15\" posy=\"25\">/i/corpo.png</imaxe>") + linhas30);
  EXPECT_EQ(linhaspaxina(e, Forma::Publicada),
            tipo("30") + l14("<imaxe posx=\"15\" posy=\"25\">corpo.png</imaxe>") + linhas30);
  // As with type 20, an empty type 30 page still writes an empty mode line.
  EXPECT_EQ(linhaspaxina(paxinatipo("30"), Forma::Local), tipo("30") + l14("<modo></modo>"));
}

TEST(Arranxos, WriteReadWriteGivesTheSamePages) {
  // Every page must give the same lines after a write, a read and a second write, in both forms.
  std::vector<Paxina> paxinas = {arrastra(), clasifica(), move(), etiquetas("20"), etiquetas("30")};
  // Classify with frame and mode "0" and no first background checks that absent lines do not shift
  // later fields on reading.
  Paxina p = clasifica();
  campo(p, 11) = "0";
  campo(p, 26) = "0";
  campo(p, 9).clear();
  campo(p, 27).clear();
  paxinas.push_back(p);
  p = paxinatipo("7");
  paxinas.push_back(p);
  p = paxinatipo("35");
  // Five order pictures with forma "0".
  for (int k = 1; k <= 5; ++k) campo(p, k) = "/i/paso " + std::to_string(k) + ".png";
  campo(p, 8) = "0";
  paxinas.push_back(p);
  p = paxinatipo("32");
  // Four series pictures with no mode field, so an empty mode line is written and read.
  for (int k = 1; k <= 4; ++k) campo(p, k) = "/i/serie" + std::to_string(k) + ".jpg";
  paxinas.push_back(p);
  // A labels page whose picture place is 0,0.
  p = etiquetas("30");
  campo(p, 28) = "0";
  campo(p, 29) = "0";
  paxinas.push_back(p);
  idaevoltatodas(paxinas, kRuta);
}

TEST(Arranxos, ReadBackValues) {
  // Drag images: pairs read in order; pair 2 had no dragged picture, so pair 3 comes back as 2.
  const Paxina a = idaevolta(arrastra(), Forma::Local);
  EXPECT_EQ(a.campos[1], "/home/ana/Imaxes/can pequeno.png");
  EXPECT_EQ(a.campos[4], "/home/ana/Imaxes/caseta.jpg");
  EXPECT_EQ(a.campos[7], "O can & a caseta");
  EXPECT_EQ(a.campos[10], "/home/ana/Sons/ladra.mp3");
  EXPECT_EQ(a.campos[2], "/home/ana/Imaxes/gato.gif");
  EXPECT_EQ(a.campos[8], "\"Gato\"");
  EXPECT_EQ(a.campos[5], "");
  EXPECT_EQ(a.campos[11], "");
  EXPECT_EQ(a.campos[18], "84E1FD");
  // Published: the pictures and sounds are files of the book's folder.
  const Paxina ap = idaevolta(arrastra(), Forma::Publicada);
  // The published read gives each file name prefixed with the folder of kRuta.
  EXPECT_EQ(ap.campos[1], kDir + "can_pequeno.png");
  EXPECT_EQ(ap.campos[4], kDir + "caseta.jpg");
  EXPECT_EQ(ap.campos[10], kDir + "ladra.mp3");

  // Classify images: the pictures and their boxes fill fields 3 on and 19 on, in order.
  const Paxina c = idaevolta(clasifica(), Forma::Local);
  // Fields that need no moving must match a fresh clasifica() exactly.
  for (int k : {1, 2, 9, 10, 27, 28, 18, 11, 26})
    EXPECT_EQ(c.campos[static_cast<size_t>(k)], clasifica().campos[static_cast<size_t>(k)]) << k;
  // Pictures from fields 3, 4, 6 and 8 come back packed into 3 to 6, each box moving with its
  // picture, and the last two slots stay empty.
  const std::vector<std::string> minis = {
      "/i/can.png", "/i/aguia.png", "/i/peixe.png", "/i/nube.png", "", ""};
  const std::vector<std::string> caixas = {"1", "2", "1", "2", "", ""};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(c.campos[3 + i], minis[i]) << i;
    EXPECT_EQ(c.campos[19 + i], caixas[i]) << i;
  }
  // A background without opacity reads back fully opaque.
  Paxina sen = clasifica();
  campo(sen, 28).clear();
  // With field 28 empty the opacity reaches the read page as "100".
  EXPECT_EQ(lida(sen, Forma::Local, kRuta).campos[28], "100");

  // Move images: positions come back with their pictures.
  const Paxina m = idaevolta(move(), Forma::Local);
  EXPECT_EQ(m.campos[14], "/i/mapa.png");
  EXPECT_EQ(m.campos[26], "2");
  EXPECT_EQ(m.campos[1], "/i/porto.png");
  EXPECT_EQ(m.campos[7], "120");
  EXPECT_EQ(m.campos[19], "45");
  // The picture from slot 4 comes back in slot 2, its positions in 8 and 20 by the k+6 and k+18
  // rule.
  EXPECT_EQ(m.campos[2], "/i/faro illa.png");
  EXPECT_EQ(m.campos[8], "0");
  EXPECT_EQ(m.campos[20], "300");

  // Labels 2: the picture's place from the picture line, the size value, the labels.
  Paxina e = etiquetas("30");
  campo(e, 28) = "15";
  campo(e, 29) = "25";
  campo(e, 18) = "12";
  const Paxina e2 = idaevolta(e, Forma::Local);
  EXPECT_EQ(e2.campos[14], "/i/corpo.png");
  EXPECT_EQ(e2.campos[28], "15");
  EXPECT_EQ(e2.campos[29], "25");
  EXPECT_EQ(e2.campos[18], "12");
  EXPECT_EQ(e2.campos[26], "1");
  // The second label from field 3 comes back in field 2 with its brackets unescaped.
  EXPECT_EQ(e2.campos[2], "Pé <dereito>");
  EXPECT_EQ(e2.campos[8], "380");
  EXPECT_EQ(e2.campos[20], "200");

  // Order images and series: the pictures and the flags.
  Paxina o = paxinatipo("35");
  campo(o, 8) = "1";
  campo(o, 2) = "/i/b.png";
  const Paxina o2 = idaevolta(o, Forma::Publicada);
  EXPECT_EQ(o2.campos[8], "1");
  // On this order page the picture set in field 2 comes back in field 1, as a file of the book's
  // folder.
  EXPECT_EQ(o2.campos[1], kDir + "b.png");
  Paxina s = paxinatipo("32");
  campo(s, 26) = "1";
  campo(s, 1) = "/i/a.png";
  const Paxina s2 = idaevolta(s, Forma::Local);
  EXPECT_EQ(s2.campos[26], "1");
  EXPECT_EQ(s2.campos[1], "/i/a.png");
}

TEST(Arranxos, LabelsWithoutPositionsReadBackEmpty) {
  // A labels page from a file whose labels carry no positions: the fields stay empty, and the
  // editor gives them their defaults when it shows the page.
  const std::string texto =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zuk version=\"4.1\">\n    <libro>\n"
      "        <paxina id=\"1\" >\n              <tipo>20</tipo>\n              <modo>2</modo>\n"
      "              <etiqueta>Un</etiqueta>\n              <etiqueta>Dous</etiqueta>\n"
      "        </paxina>\n    </libro>\n</zuk>\n";
  // lerpaxina reads page 1 of a whole file text like this one, laid out as the writer lays it out.
  const Paxina p = lerpaxina(texto, kRuta);
  EXPECT_EQ(p.campos[26], "2");
  EXPECT_EQ(p.campos[1], "Un");
  EXPECT_EQ(p.campos[2], "Dous");
  // Both labels' posx and posy fields (7, 19 and 8, 20) are empty, not "0".
  for (int k : {7, 8, 19, 20}) EXPECT_EQ(p.campos[static_cast<size_t>(k)], "") << k;
}
