#pragma once
// The application style: the platform's own, except that standard icons are loaded only when
// they are first painted, so that building the window does not decode icons nobody sees yet.

#include <QProxyStyle>

class TEstilo : public QProxyStyle {
  Q_OBJECT
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap icona, const QStyleOption *opcion = nullptr,
                     const QWidget *widget = nullptr) const override;
};
