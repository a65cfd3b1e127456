#pragma once
// The editors of the identification and choice pages: identify images (11), identify sounds
// (22), choose (24) and identify images 2 (44).

namespace tormid::gui {

/// Registers the four editors (called from editores/familias.cpp).
void rexistraridentificar();

}  // namespace tormid::gui
