/*
 * Tests file-name helpers for resources. tiporecurso sorts a name into list 1 to 4 by its
 * extension, and mascaras gives each list's file dialog filter. rutarecursos turns typed folder
 * text into a path. aceptaarrastre decides whether a drop target takes the selected resource of an
 * Almacen, and the slot functions copy that selection into page fields. camposlot and campoplay
 * read field numbers out of control names.
 */
#include <gtest/gtest.h>

#include "core/recursos.h"
#include "core/tiporecurso.h"

using namespace tormid;

// Extensions match regardless of case. A short fragment counts when it is part of a listed
// extension, and when it fits several lists the lower number wins: "a.m" fits mp3 and mp4 and
// gives 2. A dot in a folder name, an unlisted ".wav" and a longer "jpgx" give 0.
TEST(TipoRecurso, ClassifiesByExtensionSubstring) {
  const struct {
    const char *nome;
    int tipo;
  } casos[] = {
      {"foto.jpg", 1},
      {"foto.JPG", 1},
      {"/a/b/c.jpeg", 1},
      {"x.Png", 1},
      {"a.g", 1},
      {"a.jp", 1},
      {"son.mp3", 2},
      {"son.acc", 2},
      {"son.OGG", 2},
      {"son.wav", 0},
      {"peli.swf", 3},
      {"peli.webm", 3},
      {"a.f", 3},
      {"peli.mp4", 3},
      {"t.txt", 4},
      {"t.htm", 4},
      {"t.html", 4},
      {"sen", 0},
      {"punto.", 0},
      {".", 0},
      {"", 0},
      {"/dir.jpg/ficheiro", 0},
      {"dobre.txt.png", 1},
      {"a.p", 1},
      {"a.m", 2},
      {"a.jpgx", 0},
      {"c:\\d.x\\e.mp3", 2},
      {"a.*", 0},
  };
  for (const auto &c : casos) EXPECT_EQ(tiporecurso(c.nome), c.tipo) << c.nome;
}

// List numbers outside 1 to 4 give an empty filter.
TEST(TipoRecurso, MasksOfTheLists) {
  EXPECT_EQ(mascaras(1), "*.jpg;*.jpeg;*.gif;*.png");
  EXPECT_EQ(mascaras(2), "*.mp3;*.acc;*.ogg");
  EXPECT_EQ(mascaras(3), "*.swf;*.flv;*.mp4;*.f4v;*.webm");
  EXPECT_EQ(mascaras(4), "*.txt;*.htm;*.html");
  EXPECT_EQ(mascaras(0), "");
  EXPECT_EQ(mascaras(5), "");
}

// Text with no "/" is joined to the book's folder. The result always ends in "/", except that
// empty text stays empty.
TEST(Almacen, FolderOfTheTypedText) {
  const struct {
    const char *texto, *dirlibro, *ruta;
  } casos[] = {
      {"recursos", "/home/a/libros/", "/home/a/libros/recursos/"},
      {"/tmp/r", "/home/a/libros/", "/tmp/r/"},
      {"/tmp/r/", "/home/a/libros/", "/tmp/r/"},
      {"sub/dir", "/home/a/", "sub/dir/"},  // a "/" anywhere: taken as typed
      {"", "/home/a/", ""},
  };
  for (const auto &c : casos) EXPECT_EQ(rutarecursos(c.texto, c.dirlibro), c.ruta) << c.texto;
}

// A name ending in "/" is a folder, not a file, and is refused wherever a file is needed.
TEST(Almacen, DropAcceptanceTable) {
  using D = Destino;
  const struct {
    D destino;
    int lista;
    const char *recurso;
    bool acepta;
  } casos[] = {
      {D::Imaxe, 1, "/r/a.jpg", true},  {D::Imaxe, 3, "/r/a.swf", true},  {D::Imaxe, 0, "/r/a.jpg", true},
      {D::Imaxe, 2, "/r/a.mp3", false}, {D::Imaxe, 4, "/r/a.txt", false}, {D::Imaxe, 1, "/r/", false},
      {D::Imaxe, 1, "", false},         {D::Son, 2, "/r/a.mp3", true},    {D::Son, 2, "/r/", false},
      {D::Son, 1, "/r/a.jpg", false},   {D::Son, 2, "/r/a.jpg", true},  // the drop itself refuses it
      {D::Memo, 4, "/r/a.txt", true},   {D::Memo, 4, "", false},          {D::Memo, 1, "/r/a.jpg", false},
      {D::Axuda, 4, "", true},          {D::Axuda, 1, "/r/a.jpg", false}, {D::Adxuntos, 2, "/r/a.mp3", true},
      {D::Adxuntos, 0, "/r/x", true},   {D::Adxuntos, 1, "", false},      {D::Raios, 0, "", true},
  };
  for (const auto &c : casos) {
    // A fresh Almacen per case keeps selections from leaking between rows.
    Almacen a;
    a.listaactiva = c.lista;
    a.recursoactual = c.recurso;
    EXPECT_EQ(aceptaarrastre(c.destino, a), c.acepta)
        << static_cast<int>(c.destino) << " " << c.lista << " " << c.recurso;
  }
}

// seleccionar stores list, folder and name, and the setters join folder and name into the field.
// ponersoncampo refuses a non-sound file even when the sounds list is active. Each refusal returns
// false and leaves the field as it was.
TEST(Almacen, SlotFieldOperations) {
  Paxina p;
  Almacen a;
  a.seleccionar(kAnima, "/r/", "peli.swf");
  EXPECT_TRUE(ponerimcampo(a, p, 14));
  EXPECT_EQ(p.campos[14], "/r/peli.swf");
  a.seleccionar(kSon, "/r/", "son.mp3");
  EXPECT_FALSE(ponerimcampo(a, p, 14));  // a sound on an image slot changes nothing
  EXPECT_EQ(p.campos[14], "/r/peli.swf");
  EXPECT_TRUE(ponersoncampo(a, p, 36));
  EXPECT_EQ(p.campos[36], "/r/son.mp3");
  a.seleccionar(kSon, "/r/", "non_son.txt");  // listed under sounds but not a sound
  EXPECT_FALSE(ponersoncampo(a, p, 36));
  EXPECT_EQ(p.campos[36], "/r/son.mp3");
  quitarcampo(p, 36);
  EXPECT_EQ(p.campos[36], "");
  p.campos[0] = "2";
  quitarcampo(p, 0);  // field 0 is never cleared by a slot
  EXPECT_EQ(p.campos[0], "2");
  a.limpar();
  EXPECT_EQ(a.listaactiva, 0);
  EXPECT_EQ(a.recursoactual, "");
}

// The two parsers differ on "x99", giving 99 and 9, so they cannot stand in for each other.
TEST(Almacen, FieldNumbersFromControlNames) {
  const struct {
    const char *nome;
    int slot, play;
  } casos[] = {
      {"parsonbp1", 1, 1},
      {"parsonbp10", 10, 10},
      {"parsonbp12", 12, 12},
      {"imxgaleriatx13", 13, 13},
      {"imxgaleriabp15", 15, 15},
      {"parsonbp7", 7, 7},
      {"x99", 99, 9},
      {"sen", -1, -1},
      {"", -1, -1},
  };
  for (const auto &c : casos) {
    EXPECT_EQ(camposlot(c.nome), c.slot) << c.nome;
    EXPECT_EQ(campoplay(c.nome), c.play) << c.nome;
  }
}
