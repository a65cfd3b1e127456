#pragma once
// The editors of the text activities: multiple choice (1), word search (4), questions (10),
// secret word (19), spelling (43) and dictation (45).

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TForm1;

namespace tormid::gui {

/// Registers the six editors (called from editores/familias.cpp).
void rexistrarpreguntas();

/// The colour dialog of the word search's grid swatch `fondosopa`: the chosen colour, or
/// nothing when cancelled. Tests replace it.
std::function<std::optional<QColor>(const QColor &inicial)> &escollercorsopa();

/// Reads a text file for a text memo: UTF-8, or ISO-8859-1 when the bytes are not UTF-8;
/// carriage returns dropped and the final line feed left out. Nothing when it cannot be read.
std::optional<QString> lertextomemo(const QString &ruta);

}  // namespace tormid::gui
