#include "core/familias/controis.h"

namespace tormid::familias {

// The editors of this family have no control rows yet.
std::span<const ControisTipo> controiscadros() { return {}; }

}  // namespace tormid::familias
