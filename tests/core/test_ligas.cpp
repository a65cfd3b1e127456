// Book file lines and editor control tables of the link, menu, external activity and gallery
// pages (types 9, 12, 15, 16, 21, 28).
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

// Book path passed to every round trip. A published file reference is read back under this path's
// folder, as the external activity test shows.
const std::string kRuta = "/tmp/tormid-probas-ligas/libro.zuke";

// Binds kRuta so the tests pass only the page and the form.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// A links page with all three links, the button picture, the page image and the text.
Paxina paxinaligas() {
  // Link n (1 to 3) keeps its text in field 1 + n, its target in field 4 + n, x in field 8 + n and
  // y in field 18 + n. Field 8 is the button picture, field 14 the page image and wide field 1 the
  // page text. Texts include &, < and > to test escaping.
  Paxina p = paxinatipo("9");
  p.campos[2] = "Inicio & fin";
  p.campos[3] = "Dous";
  p.campos[4] = "<Tres>";
  p.campos[5] = "1";
  p.campos[6] = "http://a.b/?x=1&y=2";
  p.campos[7] = "7";
  p.campos[9] = "50";
  p.campos[10] = "225";
  p.campos[11] = "400";
  p.campos[19] = "300";
  p.campos[20] = "310";
  p.campos[21] = "0";
  p.campos[8] = "/home/ana/Botóns/botón azul.png";
  p.campos[14] = "/home/ana/Fondos/mapa grande.jpg";
  p.camposw[1] = "Escolle <b>un</b> & vai";
  return p;
}

Paxina paxinamenu() {
  // Fields 18 and 19 are the two colours and 21 the HTML flag. Option n has its name in field 6 +
  // n, its text in wide field n and its picture in field 21 + n, so option 1's picture is field
  // 22.
  Paxina p = paxinatipo("15");
  p.campos[18] = "FDD284";
  p.campos[19] = "0000FF";
  p.campos[21] = "1";
  p.campos[7] = "Animais";
  p.camposw[1] = "<b>Can</b> & gato";
  p.campos[22] = "/home/ana/Imaxes/can pequeno.png";
  p.campos[8] = "Plantas \"verdes\"";
  p.camposw[2] = "<i>Árbores</i>";
  return p;
}

Paxina paxinagaleria() {
  // Gallery item n keeps its picture in field n, large picture in 6 + n, sound in 12 + n and
  // caption in 18 + n; field 29 is the cover flag. Item 1 is full, while item 3 has only picture
  // and caption.
  Paxina p = paxinatipo("12");
  p.campos[1] = "/home/ana/Galería/can.png";
  p.campos[7] = "/home/ana/Galería/can grande.png";
  p.campos[13] = "/home/ana/Sons/ladra.mp3";
  p.campos[19] = "O can & o gato";
  p.campos[3] = "/home/ana/Galería/gato.png";
  p.campos[21] = "Gato";
  p.campos[29] = "0";
  return p;
}

Paxina paxinagaleriasons() {
  // Items 1 and 6 are filled (picture 6, caption 24), leaving the slots in between empty.
  Paxina p = paxinatipo("21");
  p.campos[1] = "/home/ana/Imaxes/tambor.png";
  p.campos[13] = "/home/ana/Sons/tambor forte.mp3";
  p.campos[19] = "Tambor <1>";
  p.campos[6] = "/home/ana/Imaxes/frauta.png";
  p.campos[24] = "Frauta";
  return p;
}

}  // namespace

TEST(Ligas, RegistryHoldsTheSixTypes) {
  // The family registry must give exactly these six type numbers.
  EXPECT_EQ(tiposfamilia(familias::ligas(), Familia::Ligas), (std::set<int>{9, 12, 15, 16, 21, 28}));
}

// ---- type 9, links ----

TEST(Ligas, LinksInBothForms) {
  const Paxina p = paxinaligas();
  // The link lines are the same in both forms: attribute values and text are escaped, and the page
  // text goes unescaped inside CDATA.
  const std::string ligas =
      l14("<texto><![CDATA[Escolle <b>un</b> & vai]]></texto>") +
      l14("<liga posx=\"50\" posy=\"300\" ir=\"1\">Inicio &amp; fin</liga>") +
      l14("<liga posx=\"225\" posy=\"310\" ir=\"http://a.b/?x=1&amp;y=2\">Dous</liga>") +
      l14("<liga posx=\"400\" posy=\"0\" ir=\"7\">&lt;Tres&gt;</liga>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("9") +
                                               l14("<imaxe>/home/ana/Fondos/mapa grande.jpg</imaxe>") +
                                               l14("<forma>/home/ana/Botóns/botón azul.png</forma>") + ligas);
  // The published form keeps only the file name with its characters replaced, for example "botón
  // azul.png" becoming "bot_on_azul.png".
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), tipo("9") + l14("<imaxe>mapa_grande.jpg</imaxe>") +
                                                   l14("<forma>bot_on_azul.png</forma>") + ligas);
  // Nothing of the type on an empty page.
  EXPECT_EQ(linhaspaxina(paxinatipo("9"), Forma::Local), tipo("9"));
}

TEST(Ligas, LinksOneAndThreeReadBackAsOneAndTwo) {
  // Links 1 and 3 are set and link 2 is empty, so only two link lines are written.
  Paxina p = paxinatipo("9");
  p.campos[2] = "Un";
  p.campos[5] = "3";
  p.campos[9] = "50";
  p.campos[19] = "300";
  p.campos[4] = "Tres";
  p.campos[7] = "9";
  p.campos[11] = "400";
  p.campos[21] = "120";
  const std::string t = linhaspaxina(p, Forma::Local);
  EXPECT_EQ(t, tipo("9") + l14("<liga posx=\"50\" posy=\"300\" ir=\"3\">Un</liga>") +
                   l14("<liga posx=\"400\" posy=\"120\" ir=\"9\">Tres</liga>"));
  // Reading packs the lines into slots 1 and 2, so link 3's text lands in field 3, x in 10, y in
  // 20 and target in 6, and slot 3 comes back empty.
  const Paxina q = idaevolta(p, Forma::Local);
  const std::pair<int, const char *> esperados[] = {{2, "Un"},   {9, "50"},   {19, "300"}, {5, "3"},
                                                    {3, "Tres"}, {10, "400"}, {20, "120"}, {6, "9"},
                                                    {4, ""},     {11, ""},    {21, ""},    {7, ""}};
  for (const auto &[k, v] : esperados) EXPECT_EQ(q.campos[static_cast<size_t>(k)], v) << "field " << k;
}

// ---- type 28, links-2 ----

TEST(Ligas, LinksTwoRowsOneAndFourReadBackAsOneAndTwo) {
  // Row n keeps its text in field 19 + n and its target in field 2 + n, and field 14 is the button
  // picture. Rows 1 and 4 are complete and row 2 has text only.
  Paxina p = paxinatipo("28");
  p.campos[20] = "Primeiro & <1>";
  p.campos[3] = "http://a.b/?x=1&y=2";
  p.campos[23] = "Cuarto";
  p.campos[6] = "12";
  p.campos[21] = "Sen destino";  // a text without a target is not written
  p.campos[14] = "/home/ana/Imaxes/botón.png";
  const std::string botons =
      l14("<boton texto=\"Primeiro &amp; &lt;1&gt;\">http://a.b/?x=1&amp;y=2</boton>") +
      l14("<boton texto=\"Cuarto\">12</boton>");
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("28") + l14("<imaxe>/home/ana/Imaxes/botón.png</imaxe>") + botons);
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), tipo("28") + l14("<imaxe>bot_on.png</imaxe>") + botons);
  // Row 4 reads back as row 2 (fields 4 and 21), and its old fields 6 and 23 come back empty.
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.campos[3], "http://a.b/?x=1&y=2");
  EXPECT_EQ(q.campos[20], "Primeiro & <1>");
  EXPECT_EQ(q.campos[4], "12");
  EXPECT_EQ(q.campos[21], "Cuarto");
  EXPECT_EQ(q.campos[6], "");
  EXPECT_EQ(q.campos[23], "");
  EXPECT_EQ(q.campos[14], "/home/ana/Imaxes/botón.png");
}

// ---- type 15, menu ----

TEST(Ligas, MenuInBothForms) {
  const Paxina p = paxinamenu();
  // The order is fixed: colours, then options, then the chtml line last. An option without a
  // picture has no imaxe attribute, and the quotes in its name become &quot;.
  auto esperado = [](const std::string &imaxe) {
    return tipo("15") + l14("<cfondo>FDD284</cfondo>") + l14("<ctexto>0000FF</ctexto>") +
           l14("<menu boton=\"Animais\" imaxe=\"" + imaxe + "\"><![CDATA[<b>Can</b> & gato]]></menu>") +
           l14("<menu boton=\"Plantas &quot;verdes&quot;\"><![CDATA[<i>Árbores</i>]]></menu>") +
           l14("<chtml>1</chtml>");
  };
  EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado("/home/ana/Imaxes/can pequeno.png"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado("can_pequeno.png"));
  // No colours, no options, HTML flag "0": nothing of the type.
  Paxina q = paxinatipo("15");
  // A "0" HTML flag with no colours and no options writes nothing of the type.
  q.campos[21] = "0";
  EXPECT_EQ(linhaspaxina(q, Forma::Local), tipo("15"));
}

TEST(Ligas, MenuOptionsNeedNameAndTextAndMoveUpWhenRead) {
  // An option is written only when it has both a name and a text, and a picture alone is not
  // enough. Options 3 and 6 are written and read back as options 1 and 2.
  Paxina p = paxinatipo("15");
  p.campos[7] = "Só nome";    // option 1: no text
  p.camposw[2] = "Só texto";  // option 2: no name
  p.campos[9] = "Tres";
  p.camposw[3] = "<p>3</p>";
  p.campos[24] = "/i/tres.png";
  p.campos[26] = "/i/cinco.png";  // option 5: a picture only
  p.campos[12] = "Seis";
  p.camposw[6] = "<p>6]]>x</p>";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("15") + l14("<menu boton=\"Tres\" imaxe=\"/i/tres.png\"><![CDATA[<p>3</p>]]></menu>") +
                l14("<menu boton=\"Seis\"><![CDATA[<p>6]]]]><![CDATA[>x</p>]]></menu>"));
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.campos[7], "Tres");
  EXPECT_EQ(q.camposw[1], "<p>3</p>");
  EXPECT_EQ(q.campos[22], "/i/tres.png");
  EXPECT_EQ(q.campos[8], "Seis");
  EXPECT_EQ(q.camposw[2], "<p>6]]>x</p>");
  // Option 6 had no picture, so the second option's picture field stays empty.
  EXPECT_EQ(q.campos[23], "");
  for (int k = 3; k <= 6; ++k) {
    EXPECT_EQ(q.campos[static_cast<size_t>(6 + k)], "") << k;
    EXPECT_EQ(q.camposw[static_cast<size_t>(k)], "") << k;
  }
}

// ---- type 16, external activity ----

TEST(Ligas, ExternalActivityAddressOrFile) {
  // Field 1 is the activity, 18 the width, 6 the height, 33 the alt text, 2 the state and 3 the
  // attempts. Addresses are only escaped in both forms, while a file path keeps just its adjusted
  // name when published.
  struct Caso {
    std::string actividade, local, publicada;
  };
  const std::vector<Caso> casos = {
      // A typed address is written as it stands (escaped) in both forms.
      {"http://exemplo.org/xogo?a=1&b=2", "http://exemplo.org/xogo?a=1&amp;b=2",
       "http://exemplo.org/xogo?a=1&amp;b=2"},
      {"https://exemplo.org/a b.swf", "https://exemplo.org/a b.swf", "https://exemplo.org/a b.swf"},
      // A dropped file by its resource reference.
      {"/home/ana/Animacións/xogo de letras.swf", "/home/ana/Animacións/xogo de letras.swf",
       "xogo_de_letras.swf"},
  };
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("16");
    p.campos[1] = c.actividade;
    p.campos[18] = "640";
    p.campos[6] = "480";
    p.campos[33] = "Xogo \"letras\"";
    p.campos[2] = "ben";
    p.campos[3] = "veces";
    auto esperado = [](const std::string &v) {
      return tipo("16") +
             l14("<externa dimx=\"640\" dimy=\"480\" alt=\"Xogo &quot;letras&quot;\">" + v + "</externa>") +
             l14("<estado>ben</estado>") + l14("<intentos>veces</intentos>");
    };
    EXPECT_EQ(linhaspaxina(p, Forma::Local), esperado(c.local)) << c.actividade;
    EXPECT_EQ(linhaspaxina(p, Forma::Publicada), esperado(c.publicada)) << c.actividade;
  }
  // Only the activity: a bare element.
  Paxina q = paxinatipo("16");
  // With only the activity set, the externa element has no attributes and no state or attempts
  // lines follow.
  q.campos[1] = "/a/x.swf";
  EXPECT_EQ(linhaspaxina(q, Forma::Local), tipo("16") + l14("<externa>/a/x.swf</externa>"));
}

TEST(Ligas, ExternalActivityWithoutActivityWritesNothing) {
  // Without an activity nothing is written, so the size, alt, state and attempts are lost when the
  // page is read back.
  Paxina p = paxinatipo("16");
  p.campos[18] = "640";
  p.campos[6] = "480";
  p.campos[33] = "Alt";
  p.campos[2] = "ben";
  p.campos[3] = "veces";
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("16"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada), tipo("16"));
  const Paxina q = idaevolta(p, Forma::Local);
  for (int k : {1, 2, 3, 6, 18, 33}) EXPECT_EQ(q.campos[static_cast<size_t>(k)], "") << k;
}

TEST(Ligas, ExternalActivityReadBack) {
  Paxina p = paxinatipo("16");
  p.campos[1] = "http://a.b/?x=1&y=2";
  p.campos[18] = "640";
  p.campos[6] = "480";
  p.campos[33] = "A & B";
  p.campos[2] = "ok";
  p.campos[3] = "n";
  // An address survives the round trip unchanged in both forms, escaping included.
  for (Forma f : {Forma::Local, Forma::Publicada}) {
    const Paxina q = idaevolta(p, f);
    for (int k : {1, 2, 3, 6, 18, 33})
      EXPECT_EQ(q.campos[static_cast<size_t>(k)], p.campos[static_cast<size_t>(k)]) << k;
  }
  // A published file is read back under the book's folder; a local one keeps its full path.
  p.campos[1] = "/home/ana/xogo.swf";
  EXPECT_EQ(idaevolta(p, Forma::Local).campos[1], "/home/ana/xogo.swf");
  // The published line carries only "xogo.swf", so reading joins it to kRuta's folder.
  EXPECT_EQ(idaevolta(p, Forma::Publicada).campos[1], "/tmp/tormid-probas-ligas/xogo.swf");
}

// ---- type 12, image gallery ----

TEST(Ligas, ImageGalleryInBothForms) {
  const Paxina p = paxinagaleria();
  // Both the mode and cover lines come before the items, and every item line carries grande, son
  // and texto, even empty.
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("12") + l14("<modo>1</modo>") + l14("<ctapa>0</ctapa>") +
                l14("<galeria grande=\"/home/ana/Galería/can grande.png\" son=\"/home/ana/Sons/ladra.mp3\" "
                    "texto=\"O can &amp; o gato\">/home/ana/Galería/can.png</galeria>") +
                l14("<galeria grande=\"\" son=\"\" texto=\"Gato\">/home/ana/Galería/gato.png</galeria>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("12") + l14("<modo>1</modo>") + l14("<ctapa>0</ctapa>") +
                l14("<galeria grande=\"can_grande.png\" son=\"ladra.mp3\" texto=\"O can &amp; o "
                    "gato\">can.png</galeria>") +
                l14("<galeria grande=\"\" son=\"\" texto=\"Gato\">gato.png</galeria>"));
}

TEST(Ligas, GalleryItemRules) {
  struct Caso {
    std::string nome;
    // Item 2 uses field 2 for its picture, 8 for the large picture, 14 for the sound and 20 for
    // the caption.
    std::vector<std::pair<int, std::string>> campos;  // item 2 (fields 2, 8, 14, 20)
    std::string linhas;
  };
  const std::vector<Caso> casos = {
      {"caption and sound without a picture", {{8, "/g/grande.png"}, {14, "/s/son.mp3"}, {20, "Texto"}}, ""},
      {"only a picture",
       {{2, "/g/p.png"}},
       l14("<galeria grande=\"\" son=\"\" texto=\"\">/g/p.png</galeria>")},
      {"field 14 is item 2's sound, not a page image",
       {{2, "/g/p.png"}, {14, "/s/son.mp3"}},
       l14("<galeria grande=\"\" son=\"/s/son.mp3\" texto=\"\">/g/p.png</galeria>")},
  };
  // Field 29 is "1", so no cover line: a large picture, sound and caption without a picture write
  // nothing. Field 14 here is item 2's sound, unlike the link page, where it is the page image.
  for (const Caso &c : casos) {
    Paxina p = paxinatipo("12");
    p.campos[29] = "1";
    for (const auto &[k, v] : c.campos) p.campos[static_cast<size_t>(k)] = v;
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("12") + l14("<modo>1</modo>") + c.linhas) << c.nome;
  }
  // The cover line only for "0"; an empty field counts as checked.
  for (const std::string ctapa : {"", "1"}) {
    // An empty field 29 and "1" both leave out the cover line; only "0" writes it.
    Paxina p = paxinatipo("12");
    p.campos[29] = ctapa;
    EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("12") + l14("<modo>1</modo>")) << ctapa;
  }
}

TEST(Ligas, GalleryItemsReadBackInOrder) {
  // Items 2 and 5 read back as items 1 and 2, and item 5's empty large picture and sound stay
  // empty.
  Paxina p = paxinatipo("12");
  p.campos[2] = "/g/dous.png";
  p.campos[8] = "/g/dous grande.png";
  p.campos[14] = "/s/dous.mp3";
  p.campos[20] = "Dous";
  p.campos[5] = "/g/cinco.png";
  p.campos[23] = "Cinco";
  p.campos[29] = "0";
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.campos[1], "/g/dous.png");
  EXPECT_EQ(q.campos[7], "/g/dous grande.png");
  EXPECT_EQ(q.campos[13], "/s/dous.mp3");
  EXPECT_EQ(q.campos[19], "Dous");
  EXPECT_EQ(q.campos[2], "/g/cinco.png");
  EXPECT_EQ(q.campos[8], "");
  EXPECT_EQ(q.campos[14], "");
  EXPECT_EQ(q.campos[20], "Cinco");
  // The mode value read from the file lands in field 26: 1 for this gallery, 2 for the sound
  // gallery.
  EXPECT_EQ(q.campos[26], "1");
  EXPECT_EQ(q.campos[29], "0");
}

// ---- type 21, sound gallery ----

TEST(Ligas, SoundGalleryModeLineStartsTheLine) {
  const Paxina p = paxinagaleriasons();
  // The mode line comes before the items and is not built with l14, which the test name ties to
  // starting the line.
  const std::string fin = "<modo>2</modo>\n";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("21") + fin +
                l14("<galeria son=\"/home/ana/Sons/tambor forte.mp3\" texto=\"Tambor &lt;1&gt;\">"
                    "/home/ana/Imaxes/tambor.png</galeria>") +
                l14("<galeria son=\"\" texto=\"Frauta\">/home/ana/Imaxes/frauta.png</galeria>"));
  // Sound gallery items have no grande attribute; published, both picture and sound keep only the
  // adjusted file name.
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("21") + fin +
                l14("<galeria son=\"tambor_forte.mp3\" texto=\"Tambor &lt;1&gt;\">tambor.png</galeria>") +
                l14("<galeria son=\"\" texto=\"Frauta\">frauta.png</galeria>"));
  Paxina q = paxinatipo("21");
  // A sound with no picture writes no item, so only the mode and the cover line remain.
  q.campos[29] = "0";
  q.campos[14] = "/s/sen imaxe.mp3";  // no picture of its own and no page image either
  EXPECT_EQ(linhaspaxina(q, Forma::Local), tipo("21") + fin + l14("<ctapa>0</ctapa>"));
}

// ---- all types: write, read, write ----

TEST(Ligas, WriteReadWriteGivesTheSamePages) {
  std::vector<Paxina> paxinas = {paxinaligas(), paxinamenu(), paxinagaleria(), paxinagaleriasons()};
  // Type 28 row 1 has its text in field 20 and target "5" in field 3. Row 10 has its text in field
  // 29 and target in field 12, so rows reach at least 10.
  Paxina p = paxinatipo("28");
  p.campos[20] = "Un & <dous>";
  p.campos[3] = "5";
  p.campos[29] = "Dez";
  p.campos[12] = "http://a.b/?x=1&y=2";
  p.campos[14] = "/home/ana/botón.png";
  paxinas.push_back(p);
  p = paxinatipo("16");
  p.campos[1] = "/home/ana/Animacións/xogo de letras.swf";
  p.campos[18] = "640";
  p.campos[33] = "A \"b\"";
  p.campos[2] = "ben";
  paxinas.push_back(p);
  // p is reused, so the second external page differs from the first only in having an address
  // instead of a file.
  p.campos[1] = "http://a.b/?x=1&y=2";
  paxinas.push_back(p);
  Paxina m = paxinamenu();
  m.camposw[4] = "<p>a ]]> b</p>";
  m.campos[10] = "Catro";
  m.campos[25] = "/home/ana/catro.png";
  paxinas.push_back(m);
  // idaevoltatodas writes, reads and writes each page again, covering both CDATA splitting and an
  // option 4 given a picture.
  idaevoltatodas(paxinas, kRuta);
}

TEST(Ligas, ReadBackValues) {
  const Paxina l = idaevolta(paxinaligas(), Forma::Local);
  const Paxina p = paxinaligas();
  // Every link field of a full links page comes back exactly as it was.
  for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 19, 20, 21})
    EXPECT_EQ(l.campos[static_cast<size_t>(k)], p.campos[static_cast<size_t>(k)]) << k;
  EXPECT_EQ(l.camposw[1], p.camposw[1]);
  const Paxina m = idaevolta(paxinamenu(), Forma::Local);
  const Paxina n = paxinamenu();
  for (int k : {7, 8, 18, 19, 21, 22})
    EXPECT_EQ(m.campos[static_cast<size_t>(k)], n.campos[static_cast<size_t>(k)]) << k;
  EXPECT_EQ(m.camposw[1], n.camposw[1]);
  EXPECT_EQ(m.camposw[2], n.camposw[2]);
  const Paxina s = idaevolta(paxinagaleriasons(), Forma::Local);
  // Sound gallery items 1 and 6 come back as items 1 and 2 (caption field 20), and field 26 holds
  // mode "2".
  EXPECT_EQ(s.campos[1], "/home/ana/Imaxes/tambor.png");
  EXPECT_EQ(s.campos[13], "/home/ana/Sons/tambor forte.mp3");
  EXPECT_EQ(s.campos[19], "Tambor <1>");
  EXPECT_EQ(s.campos[2], "/home/ana/Imaxes/frauta.png");
  EXPECT_EQ(s.campos[20], "Frauta");
  EXPECT_EQ(s.campos[26], "2");
}

// ---- editor control tables ----

TEST(Ligas, ControlRows) {
  // Each row is found by type, control name, kind and field, and then its default and option bits
  // are checked. Colour controls have defaults with kConserva; check boxes (Marca) carry
  // kNonMostrar.
  struct Caso {
    int tipo;
    std::string control;
    Kind kind;
    int campo;
    std::string defecto;
    unsigned opcions;
  };
  const std::vector<Caso> casos = {
      {9, "Panel42", Kind::Esquerda, 9, "50", 0},
      {9, "Panel43", Kind::Esquerda, 10, "225", 0},
      {9, "Panel44", Kind::Esquerda, 11, "400", 0},
      {9, "Panel44", Kind::Arriba, 21, "300", 0},
      {9, "txtliga4", Kind::Texto, 4, "", 0},
      {9, "txtenla4", Kind::Texto, 7, "", 0},
      {9, "rtliga", Kind::Memo, 1, "", 0},
      {9, "Image25", Kind::Imaxe, 8, "", 0},
      {28, "Edit17", Kind::Texto, 29, "", 0},
      {28, "Edit24", Kind::Texto, 12, "", 0},
      {28, "Edit32", Kind::Texto, 25, "", 0},
      {28, "imxboton", Kind::Imaxe, 14, "", 0},
      {15, "txtmenu6", Kind::Texto, 12, "", 0},
      {15, "cboton", Kind::Cor, 18, "FDD284", kConserva},
      {15, "cbtexto", Kind::Cor, 19, "0000FF", kConserva},
      {15, "mhtml", Kind::Marca, 21, "", kNonMostrar},
      {16, "dimxexterna", Kind::Texto, 18, "", 0},
      {16, "dimyexterna", Kind::Texto, 6, "", 0},
      {16, "altimxexterna", Kind::Texto, 33, "", 0},
      {12, "gimax4", Kind::Imaxe, 4, "", 0},
      {12, "temimx", Kind::Imaxe, 10, "", 0},
      {12, "imxgaleriatx18", Kind::Son, 18, "", 0},
      {12, "txtgimax6", Kind::Texto, 24, "", 0},
      {12, "chvercimaxe", Kind::Marca, 29, "", kNonMostrar},
      {21, "txtson4", Kind::Son, 16, "", 0},
      {21, "sonimx6", Kind::Imaxe, 6, "", 0},
      {21, "txtsonimx1", Kind::Texto, 19, "", 0},
      {21, "chvercsons", Kind::Marca, 29, "", kNonMostrar},
  };
  for (const Caso &c : casos) {
    const ControlCampo *fila = filacontrol(familias::controisligas(), c.tipo, c.control, c.kind, c.campo);
    ASSERT_NE(fila, nullptr) << c.control;
    EXPECT_EQ(std::string(fila->defecto), c.defecto) << c.control;
    EXPECT_EQ(fila->opcions, c.opcions) << c.control;
  }
  // The play and remove buttons of the sound gallery's sound 4, and the large picture's name box.
  const ControlCampo *son = filacontrol(familias::controisligas(), 21, "txtson4");
  ASSERT_NE(son, nullptr);
  EXPECT_STREQ(son->boton, "SpeedButton45");
  EXPECT_STREQ(son->quitar, "SpeedButton44");
  // Field 10 is item 4's large picture, with its own name box and remove button.
  const ControlCampo *grande = filacontrol(familias::controisligas(), 12, "temimx", Kind::Imaxe, 10);
  ASSERT_NE(grande, nullptr);
  EXPECT_STREQ(grande->nome, "txtimaxg4");
  EXPECT_STREQ(grande->quitar, "SpeedButton56");
}
