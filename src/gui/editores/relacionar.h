#pragma once
// The editors of the matching and classifying activities: classifying into two boxes (6),
// dragging texts (13), relating three columns (46) and classifying into named boxes (47).

#include <array>
#include <string>

namespace tormid::gui {

/// Registers the four editors (called from editores/familias.cpp).
void rexistrarrelacionar();

/// The box names of a type 47 page as its field 1 keeps them: the first name, then "," and each
/// later name that is not empty.
std::string xuntarcaixas(const std::array<std::string, 4> &caixas);
/// Field 1 of a type 47 page split at each ",": box k gets the k-th part, or nothing.
std::array<std::string, 4> separarcaixas(const std::string &campo);

}  // namespace tormid::gui
