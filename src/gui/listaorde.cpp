/*
 * A single-selection list whose items can be dragged only within itself. A drop moves the current
 * item through moveritem, and every drag is kept as a copy so the view never deletes the source
 * row.
 */
#include "listaorde.h"

#include <QDropEvent>

TListaOrde::TListaOrde(QWidget *parent) : QListWidget(parent) {
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TListaOrde::moveritem(int desde, int ate) {
  if (desde < 0 || desde >= count()) return;
  // With five items, moving 1 to 3 takes item 1 out, leaving four, and inserts it at index 3,
  // where it stays.
  if (ate < 0 || ate >= count()) ate = count() - 1;
  if (ate == desde) return;
  QListWidgetItem *item = takeItem(desde);
  insertItem(ate, item);
  setCurrentItem(item);
}

void TListaOrde::dragEnterEvent(QDragEnterEvent *e) {
  if (e->source() == this)
    e->acceptProposedAction();
  else
    e->ignore();
}

void TListaOrde::dragMoveEvent(QDragMoveEvent *e) {
  if (e->source() == this) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void TListaOrde::dropEvent(QDropEvent *e) {
  if (e->source() != this) {
    e->ignore();
    return;
  }
  // A drop below the last item has no index; count() is then out of range, and moveritem sends the
  // item to the end.
  const QModelIndex alvo = indexAt(e->position().toPoint());
  moveritem(currentRow(), alvo.isValid() ? alvo.row() : count());
  // The item was moved here already: the drag must not remove anything at its source.
  e->setDropAction(Qt::CopyAction);
  e->accept();
}
