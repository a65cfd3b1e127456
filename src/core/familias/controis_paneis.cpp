#include "core/familias/controis.h"

namespace tormid::familias {

// The editors of this family have no control rows yet.
std::span<const ControisTipo> controispaneis() { return {}; }

}  // namespace tormid::familias
