#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/engadir.h"
#include "core/lector.h"

using namespace tormid;

namespace {

const std::string kLector = std::string(TORMID_FIXTURES) + "/lector/";
const std::string kOutro = kLector + "outro.zuk";  // 3 pages, published form, `recursos` "recursos"

/// A book of n pages of type 2 whose headers are "P1", "P2", ...; page `actual` is current.
Libro librocon(int n, int actual) {
  Libro l;
  l.prop.txttitulo = "Meu libro";
  l.prop.corfondo = "abcdef";
  l.dirrecursos = "/meus/recursos/";
  for (int i = 1; i <= n; ++i) {
    l.paxinanova();
    l.actual().campos[0] = "2";
    l.actual().campos[35] = "P" + std::to_string(i);
  }
  l.paxinaactual = actual;
  return l;
}

}  // namespace

TEST(Engadir, CountingThePagesOfAFile) {
  const ContaEngadir c = paraengadir(kOutro);
  EXPECT_TRUE(c.ok);
  EXPECT_EQ(c.paxinas, 3);
  const ContaEngadir mal = paraengadir(kLector + "mal_atributo.zuk");
  EXPECT_FALSE(mal.ok);
  EXPECT_EQ(mal.mensaxe, kLector + "mal_atributo.zuk: Attribute x already used.");
  char modelo[] = "/tmp/tormid-engadir-XXXXXX";
  const std::string dir = std::string(mkdtemp(modelo)) + "/";
  std::ofstream(dir + "so_config.zuk") << "<zuk><config/></zuk>";
  EXPECT_FALSE(paraengadir(dir + "so_config.zuk").ok);  // a root with fewer than two children
  EXPECT_FALSE(paraengadir(dir + "nada.zuk").ok);
  std::filesystem::remove_all(dir);
}

TEST(Engadir, PublishedFormSourceAfterTheCurrentPage) {
  Libro l = librocon(4, 2);
  l.paxina(1).campos[34] = "a &amp; b";  // a page already in the book is not decoded again
  const ResultadoEngadir r = engadir(l, kOutro, "1", "3");
  ASSERT_TRUE(r.ok && r.libro) << r.motivo();
  EXPECT_EQ(r.inseridas, 3);
  EXPECT_EQ(r.lidas, 3);
  EXPECT_FALSE(r.cortado);
  ASSERT_EQ(l.numpaxinas, 7);
  EXPECT_EQ(l.paxinaactual, 1);
  EXPECT_EQ(l.paxina(2).campos[35], "P2");
  EXPECT_EQ(l.paxina(3).campos[35], "Un & dous");
  EXPECT_EQ(l.paxina(3).campos[14], kLector + "recursos/Festa.jpg");
  EXPECT_EQ(l.paxina(4).campos[35], "Dous &amp; tres");  // decoded once
  EXPECT_EQ(l.paxina(4).campos[36], "http://son.org/b.mp3");
  EXPECT_EQ(l.paxina(5).campos[35], "Tres");
  EXPECT_EQ(l.paxina(6).campos[35], "P3");
  EXPECT_EQ(l.paxina(7).campos[35], "P4");
  EXPECT_EQ(l.paxina(1).campos[34], "a &amp; b");
  // Nothing of the other book's properties comes along; the book takes its name.
  EXPECT_EQ(l.prop.txttitulo, "Meu libro");
  EXPECT_EQ(l.prop.corfondo, "abcdef");
  EXPECT_EQ(l.prop.txmenu[0], "");
  EXPECT_EQ(l.dirrecursos, "/meus/recursos/");
  EXPECT_EQ(l.prop.txtlibro, "outro");
  EXPECT_TRUE(l.valido());
}

TEST(Engadir, LocalFormSourceKeepsItsFullPaths) {
  Libro l = librocon(1, 1);
  const ResultadoEngadir r = engadir(l, kLector + "local.zuke", "1", "2");
  ASSERT_TRUE(r.libro);
  ASSERT_EQ(l.numpaxinas, 3);
  EXPECT_EQ(l.paxina(2).campos[14], "/home/autor/libro/recursos/Festa de Nadal.jpg");
  EXPECT_EQ(l.paxina(3).campos[14], "/home/autor/libro/recursos/raios.png");
}

TEST(Engadir, RangeIsCutToTheRoomLeft) {
  struct {
    int paxinas;
    std::string desde, ata;
    int inseridas, ultima, lidas;
    bool cortado;
  } casos[] = {
      {97, "1", "5", 2, 2, 2, true},  // cut to 1 to 2
      {99, "1", "3", 0, 0, 0, true},  // no room: nothing inserted, `engadeata` shows first - 1
      {99, "3", "3", 0, 2, 0, true},
      {10, "2", "5", 4, 5, 2, false},  // beyond the end of the file: the rest stay empty
      {10, "x", "", 1, 1, 1, false},   // boxes without integers count as 1
      {10, "3", "2", 0, 2, 0, false},  // a reversed range inserts nothing
  };
  for (const auto &c : casos) {
    Libro l = librocon(c.paxinas, c.paxinas / 2);
    const Libro antes = l;
    const ResultadoEngadir r = engadir(l, kOutro, c.desde, c.ata);
    const std::string caso = std::to_string(c.paxinas) + " " + c.desde + "-" + c.ata;
    ASSERT_TRUE(r.libro) << caso;
    EXPECT_EQ(r.inseridas, c.inseridas) << caso;
    EXPECT_EQ(r.ultima, c.ultima) << caso;
    EXPECT_EQ(r.lidas, c.lidas) << caso;
    EXPECT_EQ(r.cortado, c.cortado) << caso;
    EXPECT_EQ(l.numpaxinas, c.paxinas + c.inseridas) << caso;
    EXPECT_LE(l.numpaxinas, kMaxPaxinas);
    EXPECT_TRUE(l.valido()) << caso;
    const int p = c.paxinas / 2;
    for (int i = 1; i <= p; ++i) EXPECT_EQ(l.paxina(i), antes.paxina(i)) << caso << " page " << i;
    for (int i = p + 1; i <= c.paxinas; ++i)
      EXPECT_EQ(l.paxina(i + c.inseridas), antes.paxina(i)) << caso << " page " << i;
    for (int i = p + 1 + r.lidas; i <= p + c.inseridas; ++i)
      EXPECT_TRUE(l.paxina(i).baleira()) << caso << " page " << i;
  }
}

TEST(Engadir, AFileThatDoesNotReadLeavesTheEmptyPages) {
  Libro l = librocon(5, 5);
  const ResultadoEngadir r = engadir(l, kLector + "mal_atributo.zuk", "1", "2");
  EXPECT_TRUE(r.feito);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.motivo(), kLector + "mal_atributo.zuk: Attribute x already used.");
  EXPECT_EQ(r.inseridas, 2);
  EXPECT_EQ(l.numpaxinas, 7);
  EXPECT_EQ(l.paxinaactual, 6);  // the first inserted page, inside the book
  EXPECT_TRUE(l.paxina(6).baleira());
  EXPECT_TRUE(l.paxina(7).baleira());
  EXPECT_TRUE(l.valido());

  // A full book and a missing file: nothing moves, and the current page stays in the book.
  Libro cheo = librocon(99, 99);
  const ResultadoEngadir r2 = engadir(cheo, "/nonexistent/x.zuk", "1", "1");
  EXPECT_FALSE(r2.ok);
  EXPECT_EQ(cheo.numpaxinas, 99);
  EXPECT_EQ(cheo.paxinaactual, 99);
  EXPECT_TRUE(cheo.valido());

  // No file named: nothing at all.
  Libro l3 = librocon(3, 2);
  EXPECT_FALSE(engadir(l3, "", "1", "2").feito);
  EXPECT_EQ(l3.numpaxinas, 3);
  EXPECT_EQ(l3.paxinaactual, 2);
}

TEST(Engadir, ANonBookInsertsEmptyPages) {
  Libro l = librocon(2, 1);
  const ResultadoEngadir r = engadir(l, kLector + "non_libro.xml", "1", "1");
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(r.libro);
  EXPECT_EQ(r.motivo(), kLector + "non_libro.xml: not a book");
  EXPECT_EQ(l.numpaxinas, 3);
  EXPECT_TRUE(l.paxina(2).baleira());
  EXPECT_TRUE(l.valido());
}

TEST(Engadir, AnImportIsAChangeToSave) {
  Libro l = librocon(2, 1);
  l.marcargardado();
  ASSERT_FALSE(l.cambiado());
  ASSERT_TRUE(engadir(l, kOutro, "1", "2").ok);
  EXPECT_TRUE(l.cambiado());  // closing now asks whether to save the imported pages
}
