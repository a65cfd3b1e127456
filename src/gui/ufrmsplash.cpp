/*
 * Builds a fixed-size frameless splash window: a white background, an emblem painted in code into
 * a pixmap, a centred caption on a teal band, and a one-pixel black outline drawn by paintEvent.
 * It ignores the mouse, takes no focus and opens centred on the primary screen.
 */
#include "ufrmsplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

Tfrmsplash::Tfrmsplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmsplash");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(188, 178);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  // The picture: a drawn emblem, so that the splash needs no image file.
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(32, 8, 125, 130);
  QPixmap emblema(125, 130);
  emblema.fill(Qt::white);
  {
    QPainter p(&emblema);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 128, 128));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(12, 10, 100, 110, 14, 14);
    p.setBrush(QColor(253, 210, 132));
    p.drawRect(24, 24, 76, 10);
    p.drawRect(56, 34, 12, 72);
  }
  Image1->setPixmap(emblema);

  lbsplash = new QLabel("Tormid 4.1 GTK2 [686]", this);
  lbsplash->setObjectName("lbsplash");
  lbsplash->setGeometry(0, 156, 188, 20);
  lbsplash->setAlignment(Qt::AlignCenter);
  lbsplash->setAutoFillBackground(true);
  QPalette pl = lbsplash->palette();
  pl.setColor(QPalette::Window, QColor(0, 128, 128));
  pl.setColor(QPalette::WindowText, Qt::white);
  lbsplash->setPalette(pl);
  QFont f("Sans");
  f.setPixelSize(16);
  lbsplash->setFont(f);

  // With no primary screen the window keeps its default position.
  if (QScreen *s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void Tfrmsplash::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setPen(Qt::black);
  // Shrinking by one pixel keeps the right and bottom edges of the outline inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
