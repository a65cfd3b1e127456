/*
 * Writes a picture as a single-frame GIF through giflib. The pixels are split into red, green and
 * blue planes and quantized to a palette of at most 256 entries. Transparent pixels are then
 * pointed at a reserved index, the palette is recomputed from the pixels' true colours, and the
 * file is written line by line. A file left half-written by a failure is removed.
 */
#include "gif.h"

#include <gif_lib.h>

#include <QFile>
#include <vector>

namespace tormid {

bool gravargif(const QImage &imaxe, const QString &ruta) {
  if (imaxe.isNull()) return false;
  // Converting to ARGB32 lets every row be read as QRgb words whatever the source format.
  const QImage im = imaxe.convertToFormat(QImage::Format_ARGB32);
  const int w = im.width(), h = im.height();
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  std::vector<GifByteType> r(n), g(n), b(n), indices(n);
  bool transparente = false;
  for (int y = 0; y < h; ++y) {
    const auto *fila = reinterpret_cast<const QRgb *>(im.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      r[i] = static_cast<GifByteType>(qRed(fila[x]));
      g[i] = static_cast<GifByteType>(qGreen(fila[x]));
      b[i] = static_cast<GifByteType>(qBlue(fila[x]));
      transparente = transparente || qAlpha(fila[x]) < 128;
    }
  }
  // The colours of the picture (one index kept for transparency when it needs one).
  int cores = transparente ? 255 : 256;
  std::vector<GifColorType> paleta(256);
  // GifQuantizeBuffer returns in cores the number of colours it used; asking for 255 when any
  // pixel is transparent leaves index 255 free for transparency.
  if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &cores, r.data(), g.data(),
                        b.data(), indices.data(), paleta.data()) != GIF_OK)
    return false;
  // Transparent pixels are given this index only after quantizing, so their colour never affects
  // the palette choice.
  const int transparencia = 255;
  if (transparente) {
    for (int y = 0; y < h; ++y) {
      const auto *fila = reinterpret_cast<const QRgb *>(im.constScanLine(y));
      for (int x = 0; x < w; ++x)
        if (qAlpha(fila[x]) < 128)
          indices[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = transparencia;
    }
  }
  // The quantizer works on five bits a channel: each colour of the palette becomes the mean of
  // the pixels given to it, so that white stays white and a flat red stays that red.
  {
    std::vector<unsigned long> suma(256 * 3, 0), conta(256, 0);
    for (size_t i = 0; i < n; ++i) {
      const size_t k = indices[i];
      suma[k * 3] += r[i];
      suma[k * 3 + 1] += g[i];
      suma[k * 3 + 2] += b[i];
      ++conta[k];
    }
    for (size_t k = 0; k < 256; ++k)
      if (conta[k]) {
        const auto media = [&](size_t c) {
          // A rounded mean: a sum of 10 over 4 pixels gives (10 + 2) / 4 = 3.
          return static_cast<GifByteType>((suma[k * 3 + c] + conta[k] / 2) / conta[k]);
        };
        paleta[k] = {media(0), media(1), media(2)};
      }
  }
  ColorMapObject *mapa = GifMakeMapObject(256, paleta.data());
  if (!mapa) return false;

  int erro = 0;
  const QByteArray nome = QFile::encodeName(ruta);
  GifFileType *f = EGifOpenFileName(nome.constData(), false, &erro);
  if (!f) {
    GifFreeMapObject(mapa);
    return false;
  }
  // The file is marked as GIF89, which the graphics control extension marking the transparent
  // index needs.
  EGifSetGifVersion(f, true);
  bool ok = EGifPutScreenDesc(f, w, h, 8, 0, mapa) == GIF_OK;
  if (ok && transparente) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.TransparentColor = transparencia;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ok = EGifPutExtension(f, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
  }
  ok = ok && EGifPutImageDesc(f, 0, 0, w, h, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < h; ++y)
    ok = EGifPutLine(f, indices.data() + static_cast<size_t>(y) * static_cast<size_t>(w), w) == GIF_OK;
  // ok also turns false when closing fails, even if every line was written.
  if (EGifCloseFile(f, &erro) != GIF_OK) ok = false;
  GifFreeMapObject(mapa);
  if (!ok) QFile::remove(ruta);
  return ok;
}

}  // namespace tormid
