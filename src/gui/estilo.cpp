#include "estilo.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// A standard icon that asks the base style for its pictures on first use.
class IconaDiferida : public QIconEngine {
 public:
  IconaDiferida(const QStyle *estilo, QStyle::StandardPixmap icona, const QWidget *widget)
      : estilo_(estilo), icona_(icona), widget_(widget) {}

  void paint(QPainter *p, const QRect &r, QIcon::Mode modo, QIcon::State estado) override {
    real().paint(p, r, Qt::AlignCenter, modo, estado);
  }
  QPixmap pixmap(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override {
    return real().pixmap(tamano, modo, estado);
  }
  QPixmap scaledPixmap(const QSize &tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override {
    return real().pixmap(tamano, escala, modo, estado);
  }
  QSize actualSize(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override {
    return real().actualSize(tamano, modo, estado);
  }
  QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
    return real().availableSizes(modo, estado);
  }
  QIconEngine *clone() const override { return new IconaDiferida(*this); }
  QString key() const override { return QStringLiteral("IconaDiferida"); }

 private:
  QIcon &real() {
    if (!cargada_) {
      cargada_ = true;
      if (estilo_) icono_ = estilo_->standardIcon(icona_, nullptr, widget_.data());
    }
    return icono_;
  }
  QPointer<const QStyle> estilo_;
  QStyle::StandardPixmap icona_;
  QPointer<const QWidget> widget_;
  QIcon icono_;
  bool cargada_ = false;
};

}  // namespace

QIcon TEstilo::standardIcon(StandardPixmap icona, const QStyleOption *opcion, const QWidget *widget) const {
  // The option lives only during this call; the picture, made later, follows the widget alone
  // (for a standard icon the option tells little more than the layout direction).
  (void)opcion;
  return QIcon(new IconaDiferida(baseStyle(), icona, widget));
}
