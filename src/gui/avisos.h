#pragma once
// The kinds of the messages the editor shows, and the message box that shows each with its icon.

#include <QString>

class QWidget;

namespace tormid::gui {

/// What a message tells: a fact, something the author should see to (the work went on without
/// it), or a failure (the work was not done).
enum class Aviso { Informacion, Advertencia, Erro };

/// A message box captioned "Tormid" with the icon of `tipo` and an OK button.
void mostraraviso(QWidget *pai, Aviso tipo, const QString &texto);

}  // namespace tormid::gui
