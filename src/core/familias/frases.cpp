#include "core/familias/familias.h"

namespace tormid::familias {

// No type of this family writes lines of its own yet.
std::span<const RexistroTipo> frases() { return {}; }

}  // namespace tormid::familias
