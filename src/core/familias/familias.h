#pragma once
// Each family of page types lists the writers of its types here; the registry joins them.

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "core/escritor.h"
#include "core/libro.h"

namespace tormid::familias {

/// Indent of a page's type lines.
inline constexpr int kSangria = 14;

/// Index of field n.
inline std::size_t z(int n) { return static_cast<std::size_t>(n); }

/// The two box backgrounds of the classifying pages: pictures in fields 9 and 10, their
/// opacities in fields 27 and 28; a box without a picture writes nothing.
void fondoscaixas(const std::array<std::string, kCampos> &c, Escritura &out);

std::span<const RexistroTipo> informacion();  // 2, 5, 29, 38, 42
std::span<const RexistroTipo> ligas();        // 9, 12, 15, 16, 21, 28
std::span<const RexistroTipo> preguntas();    // 1, 4, 10, 19, 43, 45
std::span<const RexistroTipo> frases();       // 8, 18, 34, 48, 50
std::span<const RexistroTipo> relacionar();   // 6, 13, 46, 47
std::span<const RexistroTipo> puzles();       // 3, 17, 39
std::span<const RexistroTipo> identificar();  // 11, 22, 24, 44
std::span<const RexistroTipo> arranxos();     // 7, 14, 20, 23, 30, 32, 35
std::span<const RexistroTipo> contas();       // 25, 26, 33, 40, 41
std::span<const RexistroTipo> cadros();       // 36, 49, 51
std::span<const RexistroTipo> paneis();       // 27, 31, 37

}  // namespace tormid::familias
