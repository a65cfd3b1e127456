#include "tormidf.h"

TForm1::TForm1(QWidget *parent) : QMainWindow(parent) { setObjectName("Form1"); }

TForm1::~TForm1() = default;
