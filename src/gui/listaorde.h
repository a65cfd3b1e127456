#pragma once
// The reorder list: items are moved by dragging them inside the list, nowhere else.

#include <QListWidget>

class TListaOrde : public QListWidget {
 public:
  explicit TListaOrde(QWidget *parent = nullptr);
  /// Moves item `desde` to the place of item `ate`; `ate` outside the items moves it to the end.
  void moveritem(int desde, int ate);

 protected:
  void dragEnterEvent(QDragEnterEvent *e) override;
  void dragMoveEvent(QDragMoveEvent *e) override;
  void dropEvent(QDropEvent *e) override;
};
