// Book file lines and editor control tables of the identification and choice pages (types 11,
// 22, 24, 44).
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

const std::string kRuta = "/tmp/tormid-probas-identificar/libro.zuke";
const std::string kCartafol = "/tmp/tormid-probas-identificar/";

// Wraps the shared round-trip helper with this file's book path. Published read-backs are expected
// to return kCartafol plus the written file name, so kRuta and kCartafol must name the same
// folder.
Paxina idaevolta(const Paxina &p, Forma f) { return probas::idaevolta(p, f, kRuta); }

// Identify images: pictures in slots 1 and 3 (slot 2 has only a name), written names.
Paxina paxinaimaxes() {
  Paxina p = paxinatipo("11");
  // Field 26 holds the mode. Types 11 and 22 write it as the <modo> line.
  campo(p, 26) = "1";
  campo(p, 1) = "/home/ana/Imaxes/can pequeno.png";
  // The ampersand and double quotes check attribute escaping: they are expected as &amp; and
  // &quot; in both forms.
  campo(p, 6) = "O can & \"Tor\"";
  // Field 7 is the name for slot 2, which has no picture in field 2. No line is expected for it,
  // so the name is lost on read-back.
  campo(p, 7) = "sen imaxe";
  campo(p, 3) = "/home/ana/Imaxes/gato.gif";
  campo(p, 8) = "gato";
  return p;
}

// Identify sounds: items 1 and 4 complete, item 5 a picture without a name or sound.
Paxina paxinasons() {
  // In type 22, pictures sit in fields 1 to 5, names in 6 to 10 and sounds in 18 to 22. Item 1 is
  // therefore fields 1, 6 and 18.
  Paxina p = paxinatipo("22");
  campo(p, 26) = "4";
  campo(p, 1) = "/home/ana/Imaxes/vaca.png";
  campo(p, 6) = "vaca";
  campo(p, 18) = "/home/ana/Sons/vaca mu.mp3";
  campo(p, 4) = "/home/ana/Imaxes/ovella.jpg";
  campo(p, 9) = "ovella";
  campo(p, 21) = "/home/ana/Sons/ovella.wav";
  // Item 5 has only a picture, yet it still gets a line with empty nome and son attributes.
  campo(p, 5) = "/home/ana/Imaxes/pito.png";
  return p;
}

// Choose: cards 1 and 3 filled, card 1 a right one, blue cards.
Paxina paxinaescoller() {
  Paxina p = paxinatipo("24");
  // All six marks are set to "0" first, so empty cards write a 0 body instead of an empty one.
  // Only card 1 is then marked "1".
  for (int k = 1; k <= 6; ++k) campo(p, k) = "0";
  campo(p, 1) = "1";
  // Card texts live in fields 7 to 12 and card pictures in 19 to 24. Card 1 is fields 7 and 19;
  // card 3 is fields 9 and 21. The angle brackets test &lt; and &gt; escaping.
  campo(p, 7) = "Mazá <vermella>";
  campo(p, 19) = "/home/ana/Froitas/maza vermella.png";
  campo(p, 9) = "Pera";
  campo(p, 21) = "/home/ana/Froitas/pera.png";
  // Field 18 is the card colour, expected as the last line, <cfondo>.
  campo(p, 18) = "0000FF";
  return p;
}

// Identify images 2: two pictures, the first with a text of two lines and a sound.
Paxina paxinaimaxes2() {
  Paxina p = paxinatipo("44");
  campo(p, 1) = "/home/ana/Mapas/rio mino.png";
  // The raw newline is expected to stay unescaped inside the nome attribute and survive the
  // read-back.
  campo(p, 6) = "O Miño\nnace en Lugo";
  campo(p, 18) = "/home/ana/Sons/auga.mp3";
  campo(p, 3) = "/home/ana/Mapas/ulla.png";
  campo(p, 8) = "O Ulla";
  campo(p, 26) = "3";  // not written by this type
  return p;
}

}  // namespace

TEST(Identificar, RegistryHoldsTheFourTypes) {
  // Comparing whole sets fails on a missing type and on an extra one.
  EXPECT_EQ(tiposfamilia(familias::identificar(), Familia::Identificar), (std::set<int>{11, 22, 24, 44}));
}

// ---- type 11, identify images ----

TEST(Identificar, ImagesInBothForms) {
  const Paxina p = paxinaimaxes();
  // The local form keeps full paths. The published form keeps only the file name, with spaces
  // turned into underscores. For example, "can pequeno.png" becomes "can_pequeno.png". Slot 2
  // writes nothing because it has no picture.
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("11") + l14("<modo>1</modo>") +
                l14("<cousa nome=\"O can &amp; &quot;Tor&quot;\">/home/ana/Imaxes/can pequeno.png</cousa>") +
                l14("<cousa nome=\"gato\">/home/ana/Imaxes/gato.gif</cousa>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("11") + l14("<modo>1</modo>") +
                l14("<cousa nome=\"O can &amp; &quot;Tor&quot;\">can_pequeno.png</cousa>") +
                l14("<cousa nome=\"gato\">gato.gif</cousa>"));
}

TEST(Identificar, ImagesModeIsAlwaysWritten) {
  // A page never committed has no mode yet: the line is there, empty.
  EXPECT_EQ(linhaspaxina(paxinatipo("11"), Forma::Local), tipo("11") + l14("<modo></modo>"));
  // The mode is written exactly as stored. "3" is the value of the second radio row in the control
  // table below.
  Paxina p = paxinatipo("11");
  campo(p, 26) = "3";
  EXPECT_EQ(linhaspaxina(p, Forma::Local), tipo("11") + l14("<modo>3</modo>"));
}

TEST(Identificar, ImagesReadBackMovesPicturesUp) {
  // Read-back fills slots in the order the lines appear. The picture from slot 3 lands in slot 2
  // with its name in field 7, and fields 3 and 8 come back empty.
  const Paxina q = idaevolta(paxinaimaxes(), Forma::Local);
  const std::pair<int, const char *> esperados[] = {
      {26, "1"},
      {1, "/home/ana/Imaxes/can pequeno.png"},
      {6, "O can & \"Tor\""},
      {2, "/home/ana/Imaxes/gato.gif"},  // the third slot comes back as the second
      {7, "gato"},
      {3, ""},
      {8, ""},
  };
  for (const auto &[k, v] : esperados) EXPECT_EQ(q.campos[static_cast<size_t>(k)], v) << "field " << k;
  // In the published form, reading puts the book's folder in front of each bare file name.
  const Paxina pub = idaevolta(paxinaimaxes(), Forma::Publicada);
  EXPECT_EQ(pub.campos[1], kCartafol + "can_pequeno.png");
  EXPECT_EQ(pub.campos[2], kCartafol + "gato.gif");
}

TEST(Identificar, ImagesWithoutModeLineReadBackWithAnEmptyMode) {
  Libro l;
  l.paxinanova();
  // The page is written through a whole Libro so the <modo> line can be cut out of real file text.
  // This mimics a file that lacks that line.
  l.actual() = paxinaimaxes();
  std::string t = escribir(l, Forma::Local);
  const std::string modo = l14("<modo>1</modo>");
  const size_t i = t.find(modo);
  // ASSERT stops the test here, because erase at npos would throw std::out_of_range.
  ASSERT_NE(i, std::string::npos);
  t.erase(i, modo.size());
  const Paxina q = lerpaxina(t, kRuta);
  EXPECT_EQ(q.campos[26], "");
  EXPECT_EQ(q.campos[1], "/home/ana/Imaxes/can pequeno.png");
  // Writing the page again must restore an empty <modo></modo> line, so a missing mode never drops
  // the line for good.
  const std::string escrito = linhaspaxina(q, Forma::Local);
  EXPECT_NE(escrito.find(l14("<modo></modo>")), std::string::npos) << escrito;
}

// ---- type 22, identify sounds ----

TEST(Identificar, SoundsInBothForms) {
  const Paxina p = paxinasons();
  // Pictures, names and sounds travel together per item. In the published form each sound is
  // shortened like its picture ("vaca mu.mp3" becomes "vaca_mu.mp3"), while empty names and sounds
  // stay empty.
  EXPECT_EQ(
      linhaspaxina(p, Forma::Local),
      tipo("22") + l14("<modo>4</modo>") +
          l14("<cousa nome=\"vaca\" son=\"/home/ana/Sons/vaca mu.mp3\">/home/ana/Imaxes/vaca.png</cousa>") +
          l14("<cousa nome=\"ovella\" "
              "son=\"/home/ana/Sons/ovella.wav\">/home/ana/Imaxes/ovella.jpg</cousa>") +
          l14("<cousa nome=\"\" son=\"\">/home/ana/Imaxes/pito.png</cousa>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("22") + l14("<modo>4</modo>") +
                l14("<cousa nome=\"vaca\" son=\"vaca_mu.mp3\">vaca.png</cousa>") +
                l14("<cousa nome=\"ovella\" son=\"ovella.wav\">ovella.jpg</cousa>") +
                l14("<cousa nome=\"\" son=\"\">pito.png</cousa>"));
}

TEST(Identificar, SoundWithoutPictureIsLeftOut) {
  // Item 1 has a name and a sound but no picture in field 1, so it is skipped. Item 2 is the only
  // line written.
  Paxina p = paxinatipo("22");
  campo(p, 26) = "2";
  campo(p, 18) = "/s/un.mp3";
  campo(p, 6) = "un";
  campo(p, 2) = "/i/dous.png";
  campo(p, 7) = "dous";
  campo(p, 19) = "/s/dous.mp3";
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("22") + l14("<modo>2</modo>") +
                l14("<cousa nome=\"dous\" son=\"/s/dous.mp3\">/i/dous.png</cousa>"));
  // On read-back, item 2 moves up to slot 1 (fields 1, 6 and 18), leaving fields 2, 7 and 19
  // empty. The mode stays 2.
  const Paxina q = idaevolta(p, Forma::Local);
  EXPECT_EQ(q.campos[1], "/i/dous.png");
  EXPECT_EQ(q.campos[6], "dous");
  EXPECT_EQ(q.campos[18], "/s/dous.mp3");
  EXPECT_EQ(q.campos[2], "");
  EXPECT_EQ(q.campos[7], "");
  EXPECT_EQ(q.campos[19], "");
  EXPECT_EQ(q.campos[26], "2");
}

TEST(Identificar, SoundsReadBackInPublishedForm) {
  // Three lines were written, so they fill slots 1 to 3. The picture-only item from field 5 comes
  // back in slot 3 with an empty name (8) and sound (20), and slot 4 stays empty.
  const Paxina q = idaevolta(paxinasons(), Forma::Publicada);
  const std::pair<int, std::string> esperados[] = {
      {26, "4"},
      {1, kCartafol + "vaca.png"},
      {6, "vaca"},
      {18, kCartafol + "vaca_mu.mp3"},
      {2, kCartafol + "ovella.jpg"},
      {7, "ovella"},
      {19, kCartafol + "ovella.wav"},
      {3, kCartafol + "pito.png"},
      {8, ""},
      {20, ""},  // an empty sound stays empty: no folder in front of it
      {4, ""},
      {21, ""},
  };
  for (const auto &[k, v] : esperados) EXPECT_EQ(q.campos[static_cast<size_t>(k)], v) << "field " << k;
}

// ---- type 24, choose ----

TEST(Identificar, ChooseInBothForms) {
  const Paxina p = paxinaescoller();
  // An unfilled card from paxinaescoller has mark 0 and empty picture and text attributes.
  const std::string baleira = l14("<etiqueta imaxe=\"\" texto=\"\">0</etiqueta>");
  // Type 24 always writes six etiqueta lines in card order, then the colour. Unlike types 11 and
  // 22, empty cards are not skipped, so card 3 stays third.
  EXPECT_EQ(linhaspaxina(p, Forma::Local),
            tipo("24") +
                l14("<etiqueta imaxe=\"/home/ana/Froitas/maza vermella.png\" texto=\"Mazá "
                    "&lt;vermella&gt;\">1</etiqueta>") +
                baleira + l14("<etiqueta imaxe=\"/home/ana/Froitas/pera.png\" texto=\"Pera\">0</etiqueta>") +
                baleira + baleira + baleira + l14("<cfondo>0000FF</cfondo>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("24") +
                l14("<etiqueta imaxe=\"maza_vermella.png\" texto=\"Mazá &lt;vermella&gt;\">1</etiqueta>") +
                baleira + l14("<etiqueta imaxe=\"pera.png\" texto=\"Pera\">0</etiqueta>") + baleira +
                baleira + baleira + l14("<cfondo>0000FF</cfondo>"));
}

TEST(Identificar, ChooseWritesSixCardsEvenWhenEmpty) {
  // A page never committed: six empty cards and no colour.
  const std::string t = linhaspaxina(paxinatipo("24"), Forma::Local);
  std::string seis;
  for (int k = 0; k < 6; ++k) seis += l14("<etiqueta imaxe=\"\" texto=\"\"></etiqueta>");
  EXPECT_EQ(t, tipo("24") + seis);
}

TEST(Identificar, ChooseReadBackKeepsEveryCardInItsPlace) {
  // Each card keeps its index, so card 3 comes back in fields 9 and 21. Card 2's fields 8 and 20
  // stay empty, and the marks keep their positions.
  const Paxina q = idaevolta(paxinaescoller(), Forma::Local);
  const std::pair<int, const char *> esperados[] = {
      {1, "1"},
      {2, "0"},
      {3, "0"},
      {4, "0"},
      {5, "0"},
      {6, "0"},
      {7, "Mazá <vermella>"},
      {8, ""},
      {9, "Pera"},
      {19, "/home/ana/Froitas/maza vermella.png"},
      {20, ""},
      {21, "/home/ana/Froitas/pera.png"},
      {18, "0000FF"},
  };
  for (const auto &[k, v] : esperados) EXPECT_EQ(q.campos[static_cast<size_t>(k)], v) << "field " << k;
  // In the published form, only the non-empty picture gets the folder prefix. The empty card
  // picture stays empty and the marks are unchanged.
  const Paxina pub = idaevolta(paxinaescoller(), Forma::Publicada);
  EXPECT_EQ(pub.campos[19], kCartafol + "maza_vermella.png");
  EXPECT_EQ(pub.campos[20], "");
  EXPECT_EQ(pub.campos[1], "1");
}

// ---- type 44, identify images 2 ----

TEST(Identificar, Images2InBothForms) {
  const Paxina p = paxinaimaxes2();
  // No mode line, and the text keeps its line break inside the attribute.
  EXPECT_EQ(
      linhaspaxina(p, Forma::Local),
      tipo("44") +
          l14("<cousa nome=\"O Miño\nnace en Lugo\" son=\"/home/ana/Sons/auga.mp3\">/home/ana/Mapas/rio "
              "mino.png</cousa>") +
          l14("<cousa nome=\"O Ulla\" son=\"\">/home/ana/Mapas/ulla.png</cousa>"));
  EXPECT_EQ(linhaspaxina(p, Forma::Publicada),
            tipo("44") + l14("<cousa nome=\"O Miño\nnace en Lugo\" son=\"auga.mp3\">rio_mino.png</cousa>") +
                l14("<cousa nome=\"O Ulla\" son=\"\">ulla.png</cousa>"));
}

TEST(Identificar, Images2OnlyThreeItems) {
  // Five pictures are set, but only the first three are expected. ">/i/3.png<" checks that picture
  // 3 is the element body, and picture 4 must not appear anywhere.
  Paxina p = paxinatipo("44");
  for (int k = 1; k <= 5; ++k) campo(p, k) = "/i/" + std::to_string(k) + ".png";
  const std::string t = linhaspaxina(p, Forma::Local);
  EXPECT_NE(t.find(">/i/3.png<"), std::string::npos) << t;
  EXPECT_EQ(t.find("/i/4.png"), std::string::npos) << t;
  EXPECT_EQ(t.find("<modo>"), std::string::npos) << t;
}

TEST(Identificar, Images2ReadBackKeepsTheLineBreak) {
  // Field 26 comes back empty because type 44 never writes it. Item 2 had no sound, so field 19
  // stays empty.
  const Paxina q = idaevolta(paxinaimaxes2(), Forma::Local);
  EXPECT_EQ(q.campos[1], "/home/ana/Mapas/rio mino.png");
  EXPECT_EQ(q.campos[6], "O Miño\nnace en Lugo");
  EXPECT_EQ(q.campos[18], "/home/ana/Sons/auga.mp3");
  EXPECT_EQ(q.campos[2], "/home/ana/Mapas/ulla.png");
  EXPECT_EQ(q.campos[7], "O Ulla");
  EXPECT_EQ(q.campos[19], "");
  EXPECT_EQ(q.campos[26], "");
}

// ---- all types: write, read, write ----

TEST(Identificar, WriteReadWriteGivesTheSamePages) {
  // The list covers filled pages and never-committed pages of all four types before both extra
  // pages below are added.
  std::vector<Paxina> paxinas = {paxinaimaxes(),   paxinasons(),     paxinaescoller(), paxinaimaxes2(),
                                 paxinatipo("11"), paxinatipo("22"), paxinatipo("24"), paxinatipo("44")};
  Paxina p = paxinatipo("22");
  campo(p, 26) = "5";
  // Every item of a type 22 page is filled, through fields k, k+5 and k+17, with mode 5. Names
  // carry <, >, &, quotes and "]]>" so that any gap in escaping changes the text after reading.
  for (int k = 1; k <= 5; ++k) {
    campo(p, k) = "/i/imaxe " + std::to_string(k) + ".png";
    campo(p, k + 5) = "nome <" + std::to_string(k) + "> & ']]>'";
    campo(p, k + 17) = "/s/son " + std::to_string(k) + ".ogg";
  }
  paxinas.push_back(p);
  p = paxinaescoller();
  // Marks alternate: odd k gives "1", even k gives "0", so cards 1, 3 and 5 are marked. Texts go
  // to fields 7 to 12 and pictures to fields 19 to 24.
  for (int k = 1; k <= 6; ++k) {
    campo(p, k) = k % 2 ? "1" : "0";
    campo(p, k + 6) = "carta \"" + std::to_string(k) + "\"";
    campo(p, k + 18) = "/c/carta " + std::to_string(k) + ".png";
  }
  paxinas.push_back(p);
  // The pages are round-tripped through idaevoltatodas with this file's book path.
  idaevoltatodas(paxinas, kRuta);
}

// ---- editor control tables ----

TEST(Identificar, ControlRows) {
  // Each case gives the expected table row for one editor control: its kind, page field, option
  // flags, radio value, and the names of its label, play button and remove button.
  struct Caso {
    int tipo;
    std::string control;
    Kind kind;
    int campo;
    unsigned opcions;
    std::string valor, nome, boton, quitar;
  };
  // Both flags are expected on every radio row of field 26. The colour row carries only
  // kNonMostrar, and all other rows carry none.
  const unsigned man = kNonMostrar | kNonGardar;
  const std::vector<Caso> casos = {
      {11, "Image16", Kind::Imaxe, 1, 0, "", "txtidimx1", "", "SpeedButton46"},
      {11, "Image5", Kind::Imaxe, 2, 0, "", "txtidimx2", "", "SpeedButton14"},
      {11, "Image6", Kind::Imaxe, 3, 0, "", "txtidimx3", "", "SpeedButton15"},
      {11, "Image9", Kind::Imaxe, 4, 0, "", "txtidimx4", "", "SpeedButton47"},
      {11, "Image8", Kind::Imaxe, 5, 0, "", "txtidimx5", "", "SpeedButton17"},
      {11, "txtridimx1", Kind::Texto, 6, 0, "", "", "", ""},
      {11, "txtridimx5", Kind::Texto, 10, 0, "", "", "", ""},
      {11, "op1imaxeid", Kind::Radio, 26, man, "1", "", "", ""},
      {11, "op2imaxeid", Kind::Radio, 26, man, "3", "", "", ""},
      {22, "Image22", Kind::Imaxe, 1, 0, "", "txtidsonimx1", "", "SpeedButton66"},
      {22, "Image10", Kind::Imaxe, 2, 0, "", "txtidsonimx2", "", "SpeedButton50"},
      {22, "Image11", Kind::Imaxe, 3, 0, "", "txtidsonimx3", "", "SpeedButton68"},
      {22, "Image14", Kind::Imaxe, 4, 0, "", "txtidsonimx4", "", "SpeedButton77"},
      {22, "Image13", Kind::Imaxe, 5, 0, "", "txtidsonimx5", "", "SpeedButton74"},
      {22, "txtidson1", Kind::Son, 18, 0, "", "", "SpeedButton65", "SpeedButton64"},
      {22, "txtidson2", Kind::Son, 19, 0, "", "", "SpeedButton49", "SpeedButton48"},
      {22, "txtidson3", Kind::Son, 20, 0, "", "", "SpeedButton67", "SpeedButton51"},
      {22, "txtidson4", Kind::Son, 21, 0, "", "", "SpeedButton76", "SpeedButton75"},
      {22, "txtidson5", Kind::Son, 22, 0, "", "", "SpeedButton73", "SpeedButton72"},
      {22, "txtidrson1", Kind::Texto, 6, 0, "", "", "", ""},
      {22, "txtidrson5", Kind::Texto, 10, 0, "", "", "", ""},
      {22, "op1sonid", Kind::Radio, 26, man, "2", "", "", ""},
      {22, "op2sonid", Kind::Radio, 26, man, "4", "", "", ""},
      {22, "op3sonid", Kind::Radio, 26, man, "5", "", "", ""},
      {24, "chescolle1", Kind::Marca, 1, 0, "", "", "", ""},
      {24, "chescolle6", Kind::Marca, 6, 0, "", "", "", ""},
      {24, "txtescolle1", Kind::Texto, 7, 0, "", "", "", ""},
      {24, "txtescolle6", Kind::Texto, 12, 0, "", "", "", ""},
      {24, "Image2", Kind::Imaxe, 19, 0, "", "imescolle1", "", "SpeedButton106"},
      {24, "Image19", Kind::Imaxe, 20, 0, "", "imescolle2", "", "SpeedButton126"},
      {24, "Image20", Kind::Imaxe, 21, 0, "", "imescolle3", "", "SpeedButton144"},
      {24, "Image21", Kind::Imaxe, 22, 0, "", "imescolle4", "", "SpeedButton147"},
      {24, "Image23", Kind::Imaxe, 23, 0, "", "imescolle5", "", "SpeedButton150"},
      {24, "Image24", Kind::Imaxe, 24, 0, "", "imescolle6", "", "SpeedButton153"},
      {24, "bcescolle", Kind::Cor, 18, kNonMostrar, "", "", "", ""},
      {44, "imx1_arrastra2", Kind::Imaxe, 1, 0, "", "tximx1_arrastra2", "", "noimx1"},
      {44, "imx3_arrastra2", Kind::Imaxe, 3, 0, "", "tximx3_arrastra2", "", "noimx3"},
      {44, "texto1_arrastra2", Kind::Texto, 6, 0, "", "", "", ""},
      {44, "texto3_arrastra2", Kind::Texto, 8, 0, "", "", "", ""},
      {44, "txarr2son1", Kind::Son, 18, 0, "", "", "iden2sonar1", "iden2sonbt1"},
      {44, "txarr2son3", Kind::Son, 20, 0, "", "", "iden2sonar3", "iden2sonbt3"},
  };
  for (const Caso &c : casos) {
    // The trace adds the type and control name to any failure reported inside this pass of the
    // loop.
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.control);
    // Rows are looked up by page type and control name. ASSERT_NE stops the case before a null row
    // is dereferenced.
    const ControlCampo *fila = filacontrol(familias::controisidentificar(), c.tipo, c.control);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(fila->kind, c.kind);
    EXPECT_EQ(fila->campo, c.campo);
    EXPECT_EQ(fila->opcions, c.opcions);
    // An empty string in a case means that row string is expected to read as empty through cadea.
    EXPECT_EQ(cadea(fila->valor), c.valor);
    EXPECT_EQ(cadea(fila->nome), c.nome);
    EXPECT_EQ(cadea(fila->boton), c.boton);
    EXPECT_EQ(cadea(fila->quitar), c.quitar);
    // Only check-box rows are checked for their on and off strings. These match the "1" and "0"
    // that type 24 stores in fields 1 to 6.
    if (c.kind == Kind::Marca) {
      EXPECT_EQ(cadea(fila->si), "1");
      EXPECT_EQ(cadea(fila->non), "0");
    }
  }
}
