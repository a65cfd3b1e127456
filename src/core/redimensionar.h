#pragma once
// Resizing pictures: the bicubic resampling and the size arithmetic of the image editor. The
// pixels come from whatever decoded the file; here they are only numbers.

#include <cstdint>
#include <string>
#include <vector>

namespace tormid {

/// A picture as 32-bit pixels 0xAARRGGBB with premultiplied alpha, row by row.
struct Pixeles {
  int ancho = 0;
  int alto = 0;
  std::vector<std::uint32_t> datos;  ///< ancho × alto pixels
};

/// `orixe` resampled to ancho × alto with bicubic filtering (Keys' cubic, a = -0.5). When
/// shrinking, the filter widens with the reduction so that every source pixel counts. An empty
/// source or a size below 1 gives an empty picture.
Pixeles bicubico(const Pixeles &orixe, int ancho, int alto);

/// A side at p per cent: p × lado div 100 (integer division).
int aporcento(int lado, int porcento);

/// The path of "save as": `ruta` with `extension` (".png") appended when its file name has no
/// extension of its own.
std::string conextension(const std::string &ruta, const std::string &extension);

}  // namespace tormid
