#pragma once
// A flat button drawn as a panel with a centred caption, with an idle, a hover and a marked colour.

#include <QColor>
#include <QLabel>

class Tpanelboton : public QLabel {
  Q_OBJECT
 public:
  explicit Tpanelboton(QWidget *parent = nullptr);

  QColor colornormal() const { return colornormal_; }
  QColor coloractivo() const { return coloractivo_; }
  QColor colorseleccionado() const { return colorseleccionado_; }
  bool activo() const { return activo_; }

  /// Stores the idle colour, paints with it at once and makes it the current colour.
  void setColornormal(const QColor &cor);
  /// Stores the hover colour only.
  void setColoractivo(const QColor &cor) { coloractivo_ = cor; }
  /// Stores the marked colour only.
  void setColorseleccionado(const QColor &cor) { colorseleccionado_ = cor; }
  /// Marks or unmarks: paints with the marked or the idle colour, which becomes the current one.
  void setActivo(bool activo);

  /// The colour the control returns to when the pointer leaves.
  QColor coloractual() const { return coloractual_; }
  /// The colour the control is painted with now.
  QColor colorpintado() const { return pintado_; }

  int tag = 0;

 signals:
  void clicado(Tpanelboton *boton);

 protected:
  void paintEvent(QPaintEvent *e) override;
  void enterEvent(QEnterEvent *e) override;
  void leaveEvent(QEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  void pintar(const QColor &cor);
  QColor colornormal_{Qt::black}, coloractivo_{Qt::black}, colorseleccionado_{Qt::black};
  QColor coloractual_{Qt::black}, pintado_{Qt::black};
  bool activo_ = false;
  bool premido_ = false;
};
