#pragma once
// The editors of the arrangement and label activities: classify images (7), drag images (14),
// labels (20), move images (23), labels 2 (30), series (32) and order images (35).

#include <QColor>
#include <functional>
#include <optional>

class QWidget;
class TForm1;

namespace tormid::gui {

/// Registers the seven editors (called from editores/familias.cpp).
void rexistrararranxos();

/// The colour dialog of the background swatches `bcarrastra` and `imcorfondo`: the chosen
/// colour, or nothing when cancelled. Tests replace it.
std::function<std::optional<QColor>(const QColor &inicial)> &escollercorarranxos();

}  // namespace tormid::gui
