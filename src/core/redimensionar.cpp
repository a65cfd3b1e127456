/*
 * Resizes a picture of packed 32-bit pixels with a separable bicubic filter. `pesos` computes,
 * once per axis, the source window and normalised weights of each destination pixel. `bicubico`
 * filters the rows into a double buffer at the new width, then filters that buffer's columns to
 * the new height, rounding and clamping each channel. `aporcento` and `conextension` are small
 * size and file-name helpers.
 */
#include "core/redimensionar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tormid {
namespace {

/// Keys' cubic convolution kernel with a = -0.5 (support 2).
double cubica(double x) {
  // With a = -0.5, the kernel is 1 at 0 and 0 at every other whole number, so an unscaled pass
  // reproduces its input.
  constexpr double a = -0.5;
  x = std::fabs(x);
  if (x < 1) return ((a + 2) * x - (a + 3)) * x * x + 1;
  if (x < 2) return ((a * x - 5 * a) * x + 8 * a) * x - 4 * a;
  return 0;
}

/// The source pixels and weights of each destination pixel along one axis.
struct Pesos {
  std::vector<int> inicio;     ///< first source pixel of destination pixel i
  std::vector<int> cantidade;  ///< how many source pixels it takes
  std::vector<double> peso;    ///< `ancho` weights per destination pixel
  int ancho = 0;
};

Pesos pesos(int orixe, int destino) {
  // When shrinking 400 to 100, escala is 4 and the kernel is stretched fourfold, so every source
  // pixel contributes; when enlarging, estirar stays 1.
  const double escala = static_cast<double>(orixe) / destino;
  const double estirar = std::max(1.0, escala);  // the filter widens when shrinking
  const double soporte = 2.0 * estirar;
  Pesos p;
  // Shrinking 400 to 100 gives soporte 8 and 18 weight slots per pixel; enlarging gives soporte 2
  // and 6 slots.
  p.ancho = static_cast<int>(std::ceil(soporte)) * 2 + 2;
  p.inicio.resize(static_cast<std::size_t>(destino));
  p.cantidade.resize(static_cast<std::size_t>(destino));
  p.peso.assign(static_cast<std::size_t>(destino) * static_cast<std::size_t>(p.ancho), 0.0);
  for (int i = 0; i < destino; ++i) {
    // The centre is in source coordinates, with pixel centres at +0.5: destination 0 at scale 4
    // sits at source 2.
    const double centro = (i + 0.5) * escala;
    // Windows are clipped to the picture's edges; the normalisation below makes the clipped
    // weights still sum to 1.
    const int desde = std::max(0, static_cast<int>(std::floor(centro - soporte)));
    const int ata = std::min(orixe, static_cast<int>(std::ceil(centro + soporte)));
    double total = 0;
    const std::size_t base = static_cast<std::size_t>(i) * static_cast<std::size_t>(p.ancho);
    int n = 0;
    for (int s = desde; s < ata && n < p.ancho; ++s, ++n) {
      const double w = cubica((s + 0.5 - centro) / estirar);
      p.peso[base + static_cast<std::size_t>(n)] = w;
      total += w;
    }
    if (total != 0)
      for (int k = 0; k < n; ++k) p.peso[base + static_cast<std::size_t>(k)] /= total;
    p.inicio[static_cast<std::size_t>(i)] = desde;
    p.cantidade[static_cast<std::size_t>(i)] = n;
  }
  return p;
}

// Rounds to the nearest whole number and clamps to 0..255, because the kernel's negative lobes can
// overshoot.
std::uint32_t canle(double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Pixeles bicubico(const Pixeles &orixe, int ancho, int alto) {
  Pixeles r;
  // Empty dimensions, or data whose length is not width × height, give an empty picture.
  if (orixe.ancho < 1 || orixe.alto < 1 || ancho < 1 || alto < 1) return r;
  if (orixe.datos.size() != static_cast<std::size_t>(orixe.ancho) * static_cast<std::size_t>(orixe.alto))
    return r;

  // Rows first (into doubles, one value per channel), then columns.
  const Pesos px = pesos(orixe.ancho, ancho), py = pesos(orixe.alto, alto);
  const std::size_t ow = static_cast<std::size_t>(ancho);
  // The intermediate stays unclamped in doubles, four per pixel, so the column pass sees the true
  // row values.
  std::vector<double> medio(ow * static_cast<std::size_t>(orixe.alto) * 4);
  for (int y = 0; y < orixe.alto; ++y) {
    const std::uint32_t *fila = orixe.datos.data() + static_cast<std::size_t>(y) * orixe.ancho;
    for (int x = 0; x < ancho; ++x) {
      double c[4] = {0, 0, 0, 0};
      const std::size_t base = static_cast<std::size_t>(x) * static_cast<std::size_t>(px.ancho);
      const int desde = px.inicio[static_cast<std::size_t>(x)];
      for (int k = 0; k < px.cantidade[static_cast<std::size_t>(x)]; ++k) {
        const std::uint32_t v = fila[desde + k];
        const double w = px.peso[base + static_cast<std::size_t>(k)];
        // The top byte is taken as alpha, matching its position when the pixel is packed again
        // below.
        c[0] += w * (v >> 24);
        c[1] += w * ((v >> 16) & 0xFF);
        c[2] += w * ((v >> 8) & 0xFF);
        c[3] += w * (v & 0xFF);
      }
      double *d = &medio[(static_cast<std::size_t>(y) * ow + static_cast<std::size_t>(x)) * 4];
      std::copy(c, c + 4, d);
    }
  }
  r.ancho = ancho;
  r.alto = alto;
  r.datos.resize(ow * static_cast<std::size_t>(alto));
  for (int y = 0; y < alto; ++y) {
    const std::size_t base = static_cast<std::size_t>(y) * static_cast<std::size_t>(py.ancho);
    const int desde = py.inicio[static_cast<std::size_t>(y)];
    for (int x = 0; x < ancho; ++x) {
      double c[4] = {0, 0, 0, 0};
      for (int k = 0; k < py.cantidade[static_cast<std::size_t>(y)]; ++k) {
        const double *s =
            &medio[(static_cast<std::size_t>(desde + k) * ow + static_cast<std::size_t>(x)) * 4];
        const double w = py.peso[base + static_cast<std::size_t>(k)];
        for (int j = 0; j < 4; ++j) c[j] += w * s[j];
      }
      // Premultiplied: no colour channel may exceed the alpha.
      const std::uint32_t a = canle(c[0]);
      const std::uint32_t rr = std::min(a, canle(c[1])), g = std::min(a, canle(c[2])),
                          b = std::min(a, canle(c[3]));
      r.datos[static_cast<std::size_t>(y) * ow + static_cast<std::size_t>(x)] =
          (a << 24) | (rr << 16) | (g << 8) | b;
    }
  }
  return r;
}

int aporcento(int lado, int porcento) {
  // The product is taken in long long so it cannot overflow int, then truncated: 50% of 333 gives
  // 166.
  return static_cast<int>(static_cast<long long>(porcento) * lado / 100);
}

std::string conextension(const std::string &ruta, const std::string &extension) {
  const std::size_t barra = ruta.find_last_of("/\\");
  const std::string nome = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
  const std::size_t punto = nome.rfind('.');
  // A dot at position 0, as in ".perfil", does not count as an extension, so the extension is
  // still appended.
  if (punto != std::string::npos && punto > 0) return ruta;  // "foto.jpg", and also "foto."
  return ruta + extension;
}

}  // namespace tormid
