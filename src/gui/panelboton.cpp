/*
 * A QLabel is drawn as a raised panel filled with one colour and shown as a clickable button. Of
 * its three stored colours, hover is painted on enter, and leave restores the current colour.
 * setActivo switches the current colour between the marked and idle ones. clicado fires only when
 * a left press and its release both happen inside the control.
 */
#include "panelboton.h"

#include <QMouseEvent>
#include <QPainter>

Tpanelboton::Tpanelboton(QWidget *parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

void Tpanelboton::pintar(const QColor &cor) {
  // Repaints only when the colour actually changes.
  if (pintado_ == cor) return;
  pintado_ = cor;
  update();
}

void Tpanelboton::setColornormal(const QColor &cor) {
  colornormal_ = cor;
  coloractual_ = cor;
  pintar(cor);
}

void Tpanelboton::setActivo(bool activo) {
  activo_ = activo;
  coloractual_ = activo ? colorseleccionado_ : colornormal_;
  pintar(coloractual_);
}

void Tpanelboton::paintEvent(QPaintEvent *e) {
  {
    QPainter p(this);
    p.fillRect(rect(), pintado_);
  }
  QLabel::paintEvent(e);
}

void Tpanelboton::enterEvent(QEnterEvent *e) {
  pintar(coloractivo_);
  QLabel::enterEvent(e);
}

void Tpanelboton::leaveEvent(QEvent *e) {
  pintar(coloractual_);
  QLabel::leaveEvent(e);
}

void Tpanelboton::mousePressEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton) premido_ = true;
  QLabel::mousePressEvent(e);
}

void Tpanelboton::mouseReleaseEvent(QMouseEvent *e) {
  // A release outside the control, or one without a left press first, emits nothing; the flag is
  // cleared in every case.
  const bool clic = premido_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  premido_ = false;
  QLabel::mouseReleaseEvent(e);
  if (clic) emit clicado(this);
}
