#pragma once
// Captions that fit: the width a control's caption needs, and the widening of controls placed by
// hand whose caption (in a long language) needs more room than they were given.

class QWidget;

namespace tormid::gui {

/// The width that the caption of `w` needs to show whole, with the control's own parts (check
/// mark, icon, margins, frame); 0 for a control that shows no caption of one line (edits, lists,
/// pictures, empty captions, word-wrapped labels, icon-only buttons).
int anchorotulo(const QWidget *w);

/// Widens every control under `raiz` (itself included) that is placed by hand (its parent has no
/// layout) and whose caption does not fit, as far as the room beside it allows: up to the next
/// control on its line or the edge of its parent, towards the side its caption is aligned away
/// from. A control never shrinks.
void encaixarrotulos(QWidget *raiz);

}  // namespace tormid::gui
