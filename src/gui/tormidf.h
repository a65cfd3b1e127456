#pragma once
// The main window: owns the book and every command.

#include <QMainWindow>

#include "core/libro.h"

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget *parent = nullptr);
  ~TForm1() override;

  tormid::Libro libro;
};
