#pragma once
// The editors of the link, menu, external activity and gallery pages: links (9), image gallery
// (12), menu (15), external activity (16), sound gallery (21) and links-2 (28), with the menu's
// page text display `htmlmenu`.

#include "visorhtml.h"

class QWidget;
class TForm1;

namespace tormid::gui {

/// Registers the six editors (called from `rexistrarfamilias`).
void rexistrarligas();

/// The text display of the menu page, built with its tab when needed.
TVisorHtml *htmlmenu(TForm1 &form);

/// `opcionmenu`: the menu option (1 to 6) whose text `htmlmenu` shows; 0 when none.
int opcionmenu(TForm1 &form);
/// `campoimxmenu`: the field of that option's picture (21 + `opcionmenu`).
int campoimxmenu(TForm1 &form);
/// Menu option k selected (its button or a click in its name box): the text shown so far goes to
/// its wide field, then option k's text and picture are shown.
void seleccionaropcionmenu(TForm1 &form, int k);

/// `moversin`: the drag step of a link button, for a pointer at (x, y) in the button's own
/// coordinates. While the drag flag is set the button follows the pointer, never left of or
/// above 0, and its new place is remembered.
void moversin(TForm1 &form, QWidget *control, int x, int y);

}  // namespace tormid::gui
