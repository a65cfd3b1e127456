#pragma once
// Painting a plain widget's background in one colour.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tormid::gui {

inline void pintarfondo(QWidget *w, const QColor &cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, cor);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace tormid::gui
