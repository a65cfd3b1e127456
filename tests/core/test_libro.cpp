/*
 * Tests the page book Libro and the page-type catalogue. The librocon helper builds books whose
 * pages carry type "2" in field 0, a letter in field 35 and a "w<n>" wide field, so each page can
 * be traced by its letter after it moves. Most tests set paxinaactual by hand and then call
 * paxinanova, borraractual, clonaractual or aplicarorde. They then check numpaxinas, the new
 * current page and valido. The cambiado tests pair marcargardado with single edits to find which
 * edits count against the last saved state.
 */
#include <gtest/gtest.h>

#include "core/catalogo.h"
#include "core/libro.h"

using namespace tormid;

namespace {

// paxinanova puts the new page after the current one and makes it current, as the insert tests
// show. Repeated calls therefore append pages in order; for n = 3 the letters are A, B, C and the
// wide fields are w1, w2, w3.
Libro librocon(int n) {
  Libro l;
  for (int i = 1; i <= n; ++i) {
    l.paxinanova();
    l.actual().campos[0] = "2";
    // Page i gets letter 'A' + i - 1, so i = 2 gives "B"; past 26 pages the letters run out of the
    // alphabet.
    l.actual().campos[35] = std::string(1, static_cast<char>('A' + i - 1));
    l.actual().camposw[1] = "w" + std::to_string(i);
  }
  return l;
}

}  // namespace

TEST(Libro, NewBookIsEmpty) {
  Libro l;
  EXPECT_EQ(l.numpaxinas, 0);
  EXPECT_EQ(l.paxinaactual, 0);
  // Every position up to kPosicions can be read, not only the pages in use, and on a new book each
  // one is empty.
  for (int i = 1; i <= kPosicions; ++i) EXPECT_TRUE(l.paxina(i).baleira()) << i;
  EXPECT_TRUE(l.valido());
}

TEST(Libro, InsertIntoEmptyBookMakesPageOne) {
  Libro l;
  ASSERT_TRUE(l.paxinanova());
  EXPECT_EQ(l.numpaxinas, 1);
  EXPECT_EQ(l.paxinaactual, 1);
}

TEST(Libro, InsertAfterPageThreeOfFive) {
  Libro l = librocon(5);
  l.paxinaactual = 3;
  // These are copied before the insert so the shift can be checked: old pages 4 and 5 must
  // reappear as 5 and 6.
  const Paxina p3 = l.paxina(3), p4 = l.paxina(4), p5 = l.paxina(5);
  ASSERT_TRUE(l.paxinanova());
  EXPECT_EQ(l.paxinaactual, 4);
  EXPECT_EQ(l.numpaxinas, 6);
  EXPECT_TRUE(l.paxina(4).baleira());
  EXPECT_EQ(l.paxina(3), p3);
  EXPECT_EQ(l.paxina(5), p4);
  EXPECT_EQ(l.paxina(6), p5);
  EXPECT_TRUE(l.valido());
}

TEST(Libro, DeleteCases) {
  struct Caso {
    int paxinas, actual, novoactual;
    std::string primeira;
  };
  // Each case is (pages, current before, current after, letter of page 1). Deleting page 3 of 3
  // moves current back to 2. Deleting page 1 keeps current at 1, now "B". Deleting the only page
  // leaves current 0 and page 1 empty.
  for (const Caso &c : {Caso{3, 1, 1, "B"}, Caso{3, 3, 2, "A"}, Caso{1, 1, 0, ""}, Caso{3, 2, 1, "A"}}) {
    Libro l = librocon(c.paxinas);
    l.paxinaactual = c.actual;
    ASSERT_TRUE(l.borraractual());
    EXPECT_EQ(l.numpaxinas, c.paxinas - 1);
    EXPECT_EQ(l.paxinaactual, c.novoactual);
    EXPECT_EQ(l.paxina(1).campos[35], c.primeira);
    EXPECT_TRUE(l.valido());
  }
}

TEST(Libro, CloneCopiesIndependently) {
  Libro l = librocon(2);
  l.paxinaactual = 2;
  // The clone goes after the current page and becomes current. Changing its field 35 later must
  // leave page 2's "B", so the two pages share no storage.
  ASSERT_TRUE(l.clonaractual());
  EXPECT_EQ(l.numpaxinas, 3);
  EXPECT_EQ(l.paxinaactual, 3);
  EXPECT_EQ(l.paxina(3), l.paxina(2));
  l.paxina(3).campos[35] = "changed";
  EXPECT_EQ(l.paxina(2).campos[35], "B");
}

TEST(Libro, NeverPasses99Pages) {
  Libro l;
  for (int i = 0; i < 150; ++i) {
    // The argument asks for that many pages at once. Each pass adds 1 to 3 pages and then a clone,
    // so the loop keeps pushing against the page limit.
    l.paxinanova(i % 3 + 1);
    l.actual().campos[0] = "1";
    l.clonaractual();
    ASSERT_LE(l.numpaxinas, kMaxPaxinas);
    ASSERT_TRUE(l.valido());
  }
  // A request that would cross the limit is refused whole, so the book can stop at 97 or 98
  // instead of 99.
  EXPECT_GE(l.numpaxinas, 97);
  const int n = l.numpaxinas;
  l.paxinaactual = n;
  // Both insert and clone must fail only once the book is completely full.
  if (n == 99) {
    EXPECT_FALSE(l.paxinanova());
    EXPECT_FALSE(l.clonaractual());
  }
  Libro cheo;
  // The count is set directly, without making pages. From 97, asking for 3 would give 100 and
  // changes nothing, while asking for 2 lands exactly on 99.
  cheo.numpaxinas = 97;
  cheo.paxinaactual = 97;
  EXPECT_FALSE(cheo.paxinanova(3));
  EXPECT_EQ(cheo.numpaxinas, 97);
  EXPECT_TRUE(cheo.paxinanova(2));
  EXPECT_EQ(cheo.numpaxinas, 99);
}

TEST(Libro, ReorderThroughItems) {
  Libro l = librocon(3);
  const Paxina a = l.paxina(1), c = l.paxina(3);
  auto itens = itensorde(l);
  // Each item is a two-digit page number, " >" and the page letter.
  ASSERT_EQ(itens, (std::vector<std::string>{"01 >A", "02 >B", "03 >C"}));
  std::vector<std::string> novos = {"03 >C", "01 >A", "02 >B"};
  // ordedeitens turns the items back into page numbers, here 3, 1, 2. aplicarorde then puts old
  // page 3 first and moves A and B down one place.
  l.aplicarorde(ordedeitens(novos));
  EXPECT_EQ(l.paxina(1), c);
  EXPECT_EQ(l.paxina(2), a);
  EXPECT_EQ(l.paxina(3).campos[35], "B");
  // Neither of these items is read as its number; both come out as 1.
  EXPECT_EQ(ordedeitens({"xx >?", "7"}), (std::vector<int>{1, 1}));
}

TEST(Libro, ResetKeepsLicenceSkinChecksAndMask) {
  Libro l = librocon(4);
  l.prop.txtlicencia = "CC BY";
  l.prop.chskin1 = true;
  l.prop.pel = true;
  l.prop.txttitulo = "T";
  l.prop.corfondo = "FF0000";
  l.prop.adxuntos = {"a.pdf"};
  // The reset empties the pages and sets defaults such as "ffffff" for corfondo, chkben true and
  // sonvol "100". Licence text, chskin1 and pel survive, while title and attachments are cleared.
  l.inicializar();
  EXPECT_EQ(l.numpaxinas, 0);
  EXPECT_EQ(l.prop.txtlicencia, "CC BY");
  EXPECT_TRUE(l.prop.chskin1);
  EXPECT_TRUE(l.prop.pel);
  EXPECT_EQ(l.prop.txttitulo, "");
  EXPECT_EQ(l.prop.corfondo, "ffffff");
  EXPECT_TRUE(l.prop.adxuntos.empty());
  EXPECT_TRUE(l.prop.chkben);
  EXPECT_EQ(l.prop.sonvol, "100");
  EXPECT_TRUE(l.valido());
}

TEST(Catalogo, CategoriesMatchTheChooserLists) {
  const std::vector<std::vector<int>> esperado = {
      {2, 5, 9, 12, 15, 16, 20, 21, 27, 28, 30, 38, 42, 48},
      {1, 4, 6, 8, 10, 13, 18, 19, 20, 22, 24, 29, 30, 34, 37, 38, 42, 43, 44, 45, 46, 47, 48, 49, 50},
      {3, 4, 5, 7, 12, 14, 16, 17, 20, 21, 22, 23, 24, 27, 30, 32, 35, 38, 39, 44, 50, 51},
      {25, 26, 31, 33, 40, 41, 49, 51},
      {3, 4, 17, 19, 36, 39, 51}};
  // Category k lists the type numbers that belong to it, in ascending order; k = 5 is past the
  // last category and gives an empty list.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(membroscategoria(k), esperado[static_cast<size_t>(k)]) << k;
  EXPECT_TRUE(membroscategoria(5).empty());
  // Type 11 is in no category: its category mask is 0.
  EXPECT_EQ(tipopaxina(11)->categorias, 0u);
  for (int t = 1; t <= kNumTipos; ++t) EXPECT_EQ(tipopaxina(t)->tipo, t);
  EXPECT_EQ(tipopaxina(0), nullptr);
  EXPECT_EQ(tipopaxina(52), nullptr);
}

TEST(Catalogo, TitlesComposeTexts) {
  // Each text index comes back as "t<index>", so the result shows which texts a title uses. Type
  // 35 joins texts 171 and 33 with a space, and type 33 adds a literal " 2".
  auto texto = [](int i) { return "t" + std::to_string(i); };
  EXPECT_EQ(titulotipo(33, texto), "t151 2");
  EXPECT_EQ(titulotipo(35, texto), "t171 t33");
  EXPECT_EQ(titulotipo(36, texto), "t175");
  EXPECT_EQ(titulotipo(39, texto), "t102");
  EXPECT_EQ(titulotipo(8, texto), "t85");
  EXPECT_EQ(titulotipo(2, texto), "t7");
}

TEST(Catalogo, TypeField) {
  // Only a string made wholly of digits is read; an empty string, letters or trailing letters
  // ("3a") give 0.
  EXPECT_EQ(tipodecampo("12"), 12);
  EXPECT_EQ(tipodecampo(""), 0);
  EXPECT_EQ(tipodecampo("x"), 0);
  EXPECT_EQ(tipodecampo("3a"), 0);
}

TEST(Libro, ChangedSinceSavedCountsContentNotMoving) {
  struct Caso {
    const char *nome;
    void (*mudar)(Libro &);
    bool cambiado;
  };
  // Each case makes one change after a save. Moving the current page or writing a value that is
  // already there does not count. Writing to a position past the three pages does count, and so
  // does emptying a page.
  const Caso casos[] = {
      {"page field", [](Libro &l) { l.paxina(2).campos[35] = "Z"; }, true},
      {"wide field", [](Libro &l) { l.paxina(1).camposw[1] = "x"; }, true},
      {"page count", [](Libro &l) { l.paxinanova(); }, true},
      {"property", [](Libro &l) { l.prop.txttitulo = "Os ríos"; }, true},
      {"resource folder", [](Libro &l) { l.dirrecursos = "/tmp/outro/"; }, true},
      {"current page", [](Libro &l) { l.paxinaactual = 1; }, false},
      {"same value again", [](Libro &l) { l.paxina(1).campos[35] = "A"; }, false},
      {"position past the pages", [](Libro &l) { l.paxina(kPosicions).campos[0] = "2"; }, true},
      {"page emptied", [](Libro &l) { l.paxina(3).baleirar(); }, true},
  };
  EXPECT_FALSE(Libro().cambiado());  // a new book is its own saved state
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Libro l = librocon(3);
    EXPECT_TRUE(l.cambiado());  // pages added since the book was made
    l.marcargardado();
    EXPECT_FALSE(l.cambiado());
    c.mudar(l);
    EXPECT_EQ(l.cambiado(), c.cambiado);
    l.marcargardado();
    EXPECT_FALSE(l.cambiado());
  }
}

TEST(Libro, MarkedChangedStaysChangedUntilSaved) {
  Libro l = librocon(1);
  l.marcargardado();
  // marcarcambiado forces the changed state even with no edit. Only marcargardado on that same
  // object clears it, so the copy stays changed.
  l.marcarcambiado();
  EXPECT_TRUE(l.cambiado());
  Libro copia = l;  // a copy keeps the mark
  EXPECT_TRUE(copia.cambiado());
  l.marcargardado();
  EXPECT_FALSE(l.cambiado());
  EXPECT_TRUE(copia.cambiado());
}
