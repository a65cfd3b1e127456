/*
 * Tests bicubic resampling of Pixeles buffers, which hold width, height and a row-major vector of
 * 32-bit pixels with alpha in the top byte and colour premultiplied by it. The checks cover
 * uniform colour, identity at the same size, edges and averaging, clamping of overshoot, and empty
 * input. aporcento and conextension, the size and file-name helpers of the resize dialog, are
 * tested at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/redimensionar.h"

using namespace tormid;

namespace {

// Builds a width × height buffer filled with one value; the size is multiplied in size_t.
Pixeles chea(int ancho, int alto, std::uint32_t cor) {
  return {ancho, alto,
          std::vector<std::uint32_t>(static_cast<size_t>(ancho) * static_cast<size_t>(alto), cor)};
}

// Row-major index: y * ancho + x.
std::uint32_t pixel(const Pixeles &p, int x, int y) {
  return p.datos[static_cast<size_t>(y) * static_cast<size_t>(p.ancho) + static_cast<size_t>(x)];
}

// Bits 16 to 23, the red channel in the tests' own colour comments.
int vermello(std::uint32_t v) { return static_cast<int>((v >> 16) & 0xFF); }

}  // namespace

// A 40 × 30 source is shrunk, enlarged and stretched to a thin 3 × 90. Every output pixel must
// equal the source value exactly, so no rounding drift is allowed.
TEST(Redimensionar, AnEvenColourStaysEvenAtAnySize) {
  const std::uint32_t cor = 0xFF3080C0;
  for (const auto &[ancho, alto] :
       std::vector<std::pair<int, int>>{{1, 1}, {7, 3}, {40, 30}, {200, 150}, {3, 90}}) {
    const Pixeles r = bicubico(chea(40, 30, cor), ancho, alto);
    ASSERT_EQ(r.ancho, ancho);
    ASSERT_EQ(r.alto, alto);
    for (std::uint32_t v : r.datos) ASSERT_EQ(v, cor) << ancho << "x" << alto;
  }
}

TEST(Redimensionar, TheSameSizeKeepsEveryPixel) {
  Pixeles p = chea(5, 4, 0);
  for (size_t i = 0; i < p.datos.size(); ++i)
    p.datos[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 12) << 16 | static_cast<std::uint32_t>(i * 7);
  EXPECT_EQ(bicubico(p, 5, 4).datos, p.datos);
}

TEST(Redimensionar, ShrinkingAveragesAndEnlargingKeepsTheEdges) {
  // Left half black, right half red: the halves keep their colours away from the edge, and the
  // edge falls in between (with the cubic's slight overshoot clamped).
  Pixeles p = chea(8, 2, 0xFF000000);
  for (int y = 0; y < 2; ++y)
    for (int x = 4; x < 8; ++x) p.datos[static_cast<size_t>(y * 8 + x)] = 0xFFFF0000;
  // Shrinking 8 columns to 4, each output pixel covers two source columns; the ends stay pure and
  // the middle rises from black toward red.
  const Pixeles menor = bicubico(p, 4, 1);
  EXPECT_EQ(vermello(pixel(menor, 0, 0)), 0);
  EXPECT_EQ(vermello(pixel(menor, 3, 0)), 255);
  EXPECT_GT(vermello(pixel(menor, 2, 0)), vermello(pixel(menor, 1, 0)));
  const Pixeles maior = bicubico(p, 32, 4);
  EXPECT_EQ(vermello(pixel(maior, 0, 0)), 0);
  EXPECT_EQ(vermello(pixel(maior, 31, 3)), 255);
  // Enlarging to 32 columns must never step back toward black from left to right.
  for (int x = 1; x < 32; ++x) EXPECT_GE(vermello(pixel(maior, x, 0)), vermello(pixel(maior, x - 1, 0))) << x;
  // A strong reduction still sees every source pixel: one red pixel in 100 leaves a trace.
  Pixeles punto = chea(100, 1, 0xFF000000);
  // Shrinking 100 to 2 makes each output pixel cover 50 sources; the single red pixel must raise
  // at least one result above zero.
  punto.datos[50] = 0xFFFF0000;
  EXPECT_GT(vermello(pixel(bicubico(punto, 2, 1), 1, 0)) + vermello(pixel(bicubico(punto, 2, 1), 0, 0)), 0);
}

TEST(Redimensionar, PremultipliedColoursNeverExceedTheirAlpha) {
  // Opaque white beside transparent: the cubic's overshoot must not make colour brighter than alpha.
  Pixeles p = chea(6, 1, 0);
  for (int x = 3; x < 6; ++x) p.datos[static_cast<size_t>(x)] = 0xFFFFFFFF;
  // Each channel must stay at or below the alpha byte.
  for (std::uint32_t v : bicubico(p, 23, 1).datos) {
    const std::uint32_t a = v >> 24;
    EXPECT_LE((v >> 16) & 0xFF, a);
    EXPECT_LE((v >> 8) & 0xFF, a);
    EXPECT_LE(v & 0xFF, a);
  }
}

// An empty source, a zero or negative target size, or data shorter than ancho × alto gives an
// empty result.
TEST(Redimensionar, NothingToResampleGivesAnEmptyPicture) {
  EXPECT_TRUE(bicubico(Pixeles{}, 10, 10).datos.empty());
  EXPECT_TRUE(bicubico(chea(4, 4, 0xFF000000), 0, 10).datos.empty());
  EXPECT_TRUE(bicubico(chea(4, 4, 0xFF000000), 10, -1).datos.empty());
  Pixeles curta = chea(4, 4, 0xFF000000);
  curta.datos.pop_back();  // fewer pixels than its size says
  EXPECT_TRUE(bicubico(curta, 2, 2).datos.empty());
}

TEST(Redimensionar, PerCentOfASide) {
  const struct {
    int lado, porcento, esperado;
  } casos[] = {{400, 50, 200}, {300, 50, 150},  {80, 1, 0}, {150, 1, 1},
               {333, 33, 109}, {400, 200, 800}, {0, 100, 0}};
  for (const auto &c : casos)
    EXPECT_EQ(aporcento(c.lado, c.porcento), c.esperado) << c.lado << " " << c.porcento;
}

TEST(Redimensionar, SaveAsAddsTheSourceExtensionOnlyWhenTheNameHasNone) {
  const struct {
    const char *ruta, *esperado;
  } casos[] = {
      {"/tmp/nova", "/tmp/nova.png"},       {"/tmp/nova.jpg", "/tmp/nova.jpg"},
      {"/tmp/nova.", "/tmp/nova."},         {"/tmp/un.cartafol/nova", "/tmp/un.cartafol/nova.png"},
      {"/tmp/.oculta", "/tmp/.oculta.png"}, {"nova", "nova.png"},
  };
  for (const auto &c : casos) EXPECT_EQ(conextension(c.ruta, ".png"), c.esperado) << c.ruta;
}
