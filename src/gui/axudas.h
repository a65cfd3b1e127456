#pragma once
// Captions, tool tips and hints of the controls that the language tables leave unlabelled (answer
// and clue boxes, the import range, the buttons of the resource panel and of the tool bar, how the
// gaps of a text are written, the optional column of the relating page), given in the interface
// language from the table of extra texts.

class QObject;

namespace tormid::gui {

/// Sets the captions and tool tips of the table's controls found under `raiz` (itself included)
/// in interface language n (0 to 11; English for any other n).
void poraxudas(QObject *raiz, int n);

}  // namespace tormid::gui
