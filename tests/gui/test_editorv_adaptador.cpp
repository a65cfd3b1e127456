// The adapter between the formatted-text model and the toolkit's document.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "adaptadortexto.h"
#include "core/htmlrico.h"

using namespace tormid;

namespace {

FormatoCaracter fmt(const char *face, int size, Cor c = {}, bool b = false, bool i = false, bool u = false) {
  FormatoCaracter f;
  f.face = face;
  f.size = size;
  f.color = c;
  f.bold = b;
  f.italic = i;
  f.underline = u;
  return f;
}

// The ASSERTs return from this helper on a mismatch in text, length or line count, so the loops
// never index past the shorter model.
void mesmomodelo(const TextoFormato &a, const TextoFormato &b) {
  ASSERT_EQ(a.texto(), b.texto());
  ASSERT_EQ(a.lonxitude(), b.lonxitude());
  ASSERT_EQ(a.numlineas(), b.numlineas());
  for (std::size_t n = 0; n < a.numlineas(); ++n) EXPECT_EQ(a.alineacion(n), b.alineacion(n)) << "line " << n;
  for (std::size_t k = 0; k < a.lonxitude(); ++k) EXPECT_EQ(a.formato(k), b.formato(k)) << "character " << k;
}

// The default font is set so that unformatted text reads back as verdana 14. The caller owns the
// document and wraps it in a unique_ptr.
QTextDocument *documento() {
  auto *d = new QTextDocument;
  QFont f("verdana");
  f.setPointSize(14);
  d->setDefaultFont(f);
  return d;
}

}  // namespace

TEST(AdaptadorTexto, ModelToDocumentAndBack) {
  const FormatoCaracter base = fmt("verdana", 14);
  TextoFormato t(base);
  t.engadir("Hola ", fmt("Arial", 12, Cor{255, 0, 0}, true));
  t.engadir("mundo", fmt("Courier", 20, Cor{0, 128, 255}, false, true, true));
  t.engadir("\n", fmt("Arial", 30));  // a line break with a format of its own
  t.engadir("\n");                    // an empty line
  t.engadir(
      "sol \xF0\x9F\x98\x80 \xC3\xA1\xC2\xA0"
      "b",
      fmt("Sans", 9, {}, false, false, true));
  t.engadir("\n", fmt("Arial", 12));
  t.poneralineacion(0, Alineacion::centro);
  t.poneralineacion(2, Alineacion::dereita);

  std::unique_ptr<QTextDocument> d(documento());
  modeloadocumento(t, *d);
  EXPECT_EQ(d->blockCount(), 4);
  EXPECT_EQ(d->findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(d->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
  mesmomodelo(documentoamodelo(*d), t);
  // And the HTML the two give is the same.
  EXPECT_EQ(ricoahtml(documentoamodelo(*d)), ricoahtml(t));
}

// Plain text with no character format reads back with the document's default font in black, and
// that is written as an explicit font tag.
TEST(AdaptadorTexto, TextWithoutFormatTakesTheDocumentsDefaultFontInBlack) {
  std::unique_ptr<QTextDocument> d(documento());
  d->setPlainText("abc");
  const TextoFormato t = documentoamodelo(*d);
  EXPECT_EQ(t.base(), fmt("verdana", 14));
  EXPECT_EQ(t.formato(1), fmt("verdana", 14));
  EXPECT_EQ(ricoahtml(t), R"(<font face="verdana" size="14" color="#000000">abc</font></p>)");
}

TEST(AdaptadorTexto, SizesTheDocumentCannotShow) {
  // Over 1000 points player HTML writes 12; below one point nothing can be shown.
  TextoFormato t(fmt("verdana", 14));
  t.engadir("a", fmt("Arial", 5000));
  t.engadir("b", fmt("Arial", -3));
  std::unique_ptr<QTextDocument> d(documento());
  modeloadocumento(t, *d);
  const TextoFormato v = documentoamodelo(*d);
  // Sizes come back changed: 5000 returns as 12 and -3 returns as 1.
  EXPECT_EQ(v.formato(0).size, 12);
  EXPECT_EQ(v.formato(1).size, 1);
}

TEST(AdaptadorTexto, LineSeparatorsAndPicturesOfTheDocument) {
  std::unique_ptr<QTextDocument> d(documento());
  QTextCursor c(d.get());
  // A line separator inside one block counts as a model break, and the picture character is
  // dropped. Both lines share the block, so both take its right alignment.
  c.insertText(QString("uno") + QChar::LineSeparator + "dos" + QChar::ObjectReplacementCharacter);
  QTextBlockFormat bf;
  bf.setAlignment(Qt::AlignRight);
  c.mergeBlockFormat(bf);
  const TextoFormato t = documentoamodelo(*d);
  EXPECT_EQ(t.texto(), "uno\ndos");
  ASSERT_EQ(t.numlineas(), 2u);
  EXPECT_EQ(t.alineacion(0), Alineacion::dereita);
  EXPECT_EQ(t.alineacion(1), Alineacion::dereita);
}

TEST(AdaptadorTexto, AttributesAndApplyingThemOnTheDocument) {
  std::unique_ptr<QTextDocument> d(documento());
  TextoFormato t(fmt("verdana", 14));
  t.engadir("ab\ncd", fmt("Arial", 12));
  modeloadocumento(t, *d);

  TTextAttr a;
  a.bold = true;
  a.color = Cor{0, 255, 0};
  a.alignment = Alineacion::centro;
  a.explicitos = atributo::bold | atributo::alignment;  // the colour is not explicit
  // In "ab\ncd", start 1 with length 3 covers 'b', the break at 2 and 'c'. Only the flags in
  // explicitos are applied, so the green colour is ignored, and both lines touched are centred.
  aplicaratributos(*d, a, 1, 3);                        // "b", the break and "c"

  const TextoFormato v = documentoamodelo(*d);
  EXPECT_EQ(v.formato(0), fmt("Arial", 12));
  EXPECT_EQ(v.formato(1), fmt("Arial", 12, {}, true));
  EXPECT_EQ(v.formato(2), fmt("Arial", 12, {}, true));
  EXPECT_EQ(v.formato(3), fmt("Arial", 12, {}, true));
  EXPECT_EQ(v.formato(4), fmt("Arial", 12));
  EXPECT_EQ(v.alineacion(0), Alineacion::centro);
  EXPECT_EQ(v.alineacion(1), Alineacion::centro);

  const TTextAttr b = atributosen(*d, 1);
  EXPECT_TRUE(b.bold);
  EXPECT_EQ(b.face, "Arial");
  EXPECT_EQ(b.alignment, Alineacion::centro);
  // Reading attributes at a position marks every attribute as explicit.
  EXPECT_EQ(b.explicitos, atributo::todos);
  // Past the end: the last character.
  EXPECT_EQ(static_cast<FormatoCaracter>(atributosen(*d, 99)), fmt("Arial", 12));

  // Only alignment, on the second line alone.
  TTextAttr al;
  al.alignment = Alineacion::dereita;
  al.explicitos = atributo::alignment;
  // Start 3 with length 1 covers only 'c', so only the second line changes alignment; bold set
  // earlier stays.
  aplicaratributos(*d, al, 3, 1);
  const TextoFormato w = documentoamodelo(*d);
  EXPECT_EQ(w.alineacion(0), Alineacion::centro);
  EXPECT_EQ(w.alineacion(1), Alineacion::dereita);
  EXPECT_EQ(w.formato(3), fmt("Arial", 12, {}, true));
}

TEST(AdaptadorTexto, AnEmptyDocument) {
  std::unique_ptr<QTextDocument> d(documento());
  TextoFormato t(fmt("verdana", 14));
  modeloadocumento(t, *d);
  EXPECT_TRUE(d->isEmpty());
  EXPECT_TRUE(documentoamodelo(*d).baleiro());
  EXPECT_EQ(ricoahtml(documentoamodelo(*d)), "");
  // With no character to read, the result falls back to the model's base format.
  EXPECT_EQ(static_cast<FormatoCaracter>(atributosen(*d, 0)), fmt("verdana", 14));
}
