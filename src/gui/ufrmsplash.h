#pragma once
// The splash window shown while the main window is built.

#include <QWidget>

class QLabel;

class Tfrmsplash : public QWidget {
  Q_OBJECT
 public:
  explicit Tfrmsplash(QWidget *parent = nullptr);
  QLabel *Image1 = nullptr;
  QLabel *lbsplash = nullptr;

 protected:
  void paintEvent(QPaintEvent *e) override;
};
