#pragma once
// Captions and tool tips of the controls that the language tables leave unlabelled (answer and
// clue boxes, the import range, the resource panel's buttons), given in the interface language
// from the table of extra texts.

class QObject;

namespace tormid::gui {

/// Sets the captions and tool tips of the table's controls found under `raiz` (itself included)
/// in interface language n (0 to 11; English for any other n).
void poraxudas(QObject *raiz, int n);

}  // namespace tormid::gui
