/*
 * Resizes a picture file in a modal dialog and writes it back. TImaxeEscalada only stretches its
 * image over its own rectangle, so the dialog shows a size by resizing that widget, and
 * tamanoimaxe copies the resulting size into novo_. The slider scales base_, the two boxes set
 * each side directly, and fixar resamples the working image to novo_ and makes the box values the
 * new base. Saving always resamples the loaded image referencia_ to novo_ through redimensionar's
 * bicubic copy. abrir must succeed before any other call, since it fills both images and the three
 * sizes.
 */
#include "ctrlimx.h"

#include <unistd.h>

#include <QBuffer>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cstring>
#include <new>

#include "core/arquivo.h"
#include "core/fallos.h"
#include "core/redimensionar.h"
#include "core/textosextra.h"
#include "gif.h"

namespace tormid {

TImaxeEscalada::TImaxeEscalada(QWidget *parent) : QWidget(parent) {}

// With opaca set, paintEvent fills the widget white before drawing, so a picture without
// transparency shows no background through it.
void TImaxeEscalada::ponerimaxe(const QImage &im, bool opaca) {
  imaxe_ = im;
  opaca_ = opaca;
  update();
}

void TImaxeEscalada::baleirar() {
  imaxe_ = QImage();
  update();
}

// The whole image is drawn stretched to the widget's rectangle, so the widget's size is the size
// shown; without an image or with an empty widget nothing is painted.
void TImaxeEscalada::paintEvent(QPaintEvent *) {
  if (imaxe_.isNull() || width() < 1 || height() < 1) return;
  QPainter p(this);
  if (opaca_) p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), imaxe_);
}

// Converts to premultiplied ARGB and copies each row's ancho * 4 bytes into Pixeles, one entry per
// pixel with the rows packed end to end. For a 3×2 image the rows start at entries 0 and 3.
// bicubico's result is copied back row by row the same way.
QImage redimensionar(const QImage &orixe, QSize tamano) {
  // A null source or a side below 1 gives a null image, which every caller checks with isNull.
  if (orixe.isNull() || tamano.width() < 1 || tamano.height() < 1) return {};
  try {
    const QImage fonte = orixe.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Pixeles p;
    p.ancho = fonte.width();
    p.alto = fonte.height();
    p.datos.resize(static_cast<size_t>(p.ancho) * static_cast<size_t>(p.alto));
    for (int y = 0; y < p.alto; ++y)
      std::memcpy(p.datos.data() + static_cast<size_t>(y) * static_cast<size_t>(p.ancho),
                  fonte.constScanLine(y), static_cast<size_t>(p.ancho) * 4);
    const Pixeles r = bicubico(p, tamano.width(), tamano.height());
    QImage saida(r.ancho, r.alto, QImage::Format_ARGB32_Premultiplied);
    // The QImage could not be allocated at the requested size.
    if (saida.isNull()) return {};
    for (int y = 0; y < r.alto; ++y)
      std::memcpy(saida.scanLine(y), r.datos.data() + static_cast<size_t>(y) * static_cast<size_t>(r.ancho),
                  static_cast<size_t>(r.ancho) * 4);
    return saida;
  } catch (const std::bad_alloc &) {
    return {};  // a size far beyond memory: nothing made, the caller reports it
  }
}

// Builds three bands: the save buttons and size boxes, the zoom row, and the scroll area holding
// the picture. garda and mensaxe start as the real file dialog and message box.
TForm2::TForm2(const Textosui &textos, QWidget *parent) : QDialog(parent), textos_(textos) {
  setObjectName("Form2");
  resize(811, 514);
  garda = [this](const QString &ruta) { return QFileDialog::getSaveFileName(this, QString(), ruta); };
  mensaxe = [this](const QString &t) { QMessageBox::critical(this, QStringLiteral("Tormid"), t); };

  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  // autoDefault is off so that pressing Enter in a size box does not press one of the dialog's
  // buttons.
  auto boton = [this](QWidget *pai, const char *nome) {
    auto *b = new QPushButton(pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
  };
  auto edicion = [](QWidget *pai, const char *nome) {
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setFixedWidth(60);
    return e;
  };

  auto *arriba = new QWidget(this);
  arriba->setObjectName("Panel1");
  auto *la = new QHBoxLayout(arriba);
  la->setContentsMargins(4, 4, 4, 2);
  btgrd = boton(arriba, "btgrd");
  btgrdc = boton(arriba, "btgrdc");
  btccel = boton(arriba, "btccel");
  editim = new QLabel(arriba);
  editim->setObjectName("editim");
  limxa = new QLabel(arriba);
  imxa = edicion(arriba, "imxa");
  limxa->setBuddy(imxa);
  limxl = new QLabel(arriba);
  imxl = edicion(arriba, "imxl");
  limxl->setBuddy(imxl);
  for (QWidget *w :
       {static_cast<QWidget *>(btgrd), static_cast<QWidget *>(btgrdc), static_cast<QWidget *>(btccel)})
    la->addWidget(w);
  la->addWidget(editim, 1);
  for (QWidget *w : {static_cast<QWidget *>(limxa), static_cast<QWidget *>(imxa),
                     static_cast<QWidget *>(limxl), static_cast<QWidget *>(imxl)})
    la->addWidget(w);
  l->addWidget(arriba);

  auto *medio = new QWidget(this);
  medio->setObjectName("Panel2");
  auto *lm = new QHBoxLayout(medio);
  lm->setContentsMargins(4, 2, 4, 4);
  ltitulo = new QLabel(medio);
  ltitulo->setObjectName("ltitulo");
  bttamorg = boton(medio, "bttamorg");
  bttamorg->setText("1:1");
  barra = new QSlider(Qt::Horizontal, medio);
  barra->setObjectName("barra");
  // Percent of base_: 100 shows the picture at its base size, and the range goes from 1 to 200.
  barra->setRange(1, 200);
  barra->setSingleStep(2);
  barra->setValue(100);
  txtporc = edicion(medio, "txtporc");
  // Only moverbarra and amosarbase write the percentage shown here.
  txtporc->setReadOnly(true);
  btfixar = boton(medio, "btfixar");
  lm->addWidget(ltitulo);
  lm->addWidget(bttamorg);
  lm->addWidget(barra, 1);
  lm->addWidget(txtporc);
  lm->addWidget(btfixar);
  l->addWidget(medio);

  area = new QScrollArea(this);
  area->setObjectName("area");
  // The canvas is the scroll area's widget; tamanoimaxe keeps it 4 px larger than the picture
  // placed at (2, 2), leaving a 2 px margin on each side.
  auto *lenzo = new QWidget;
  imaxe = new TImaxeEscalada(lenzo);
  imaxe->setObjectName("imaxe");
  imaxe->move(2, 2);
  area->setWidget(lenzo);
  l->addWidget(area, 1);

  connect(barra, &QSlider::valueChanged, this, &TForm2::moverbarra);
  // Each keystroke in a size box resizes the picture at once.
  connect(imxa, &QLineEdit::textChanged, this, &TForm2::cambiaancho);
  connect(imxl, &QLineEdit::textChanged, this, &TForm2::cambiaalto);
  connect(btfixar, &QPushButton::clicked, this, &TForm2::fixar);
  connect(bttamorg, &QPushButton::clicked, this, &TForm2::tamanoorixinal);
  connect(btgrd, &QPushButton::clicked, this, &TForm2::gardar);
  connect(btgrdc, &QPushButton::clicked, this, &TForm2::gardarcomo);
  // Closing runs closeEvent, which empties the images through pechar.
  connect(btccel, &QPushButton::clicked, this, &QWidget::close);
}

void TForm2::rotular() {
  // Captions come from the language table by index; the title names the file, so ruta_ must be set
  // before this runs.
  auto t = [this](int i) { return QString::fromStdString(textos_[static_cast<size_t>(i)]); };
  setWindowTitle("Tormid [" + t(133) + ": " + QFileInfo(ruta_).fileName() + "]");
  ltitulo->setText(t(133));
  btgrd->setText(t(2));
  btgrd->setToolTip(t(2));
  btgrdc->setText(t(136));
  btgrdc->setToolTip(t(136));
  btccel->setText(t(137));
  btccel->setToolTip(t(137));
  btfixar->setText(t(131));
  limxa->setText(t(134));
  limxl->setText(t(135));
}

bool TForm2::abrir(const QString &ruta) {
  // Path, captions and extension are set before loading, so even a file that fails to load leaves
  // its name in the title.
  ruta_ = ruta;
  rotular();
  barra->setEnabled(true);
  editim->setText(QFileInfo(ruta).fileName());
  const QString sufixo = QFileInfo(ruta).suffix().toLower();
  // For example "Foto.JPG" gives ".jpg"; a file without a suffix gives an empty extension.
  extension_ = sufixo.isEmpty() ? QString() : "." + sufixo;
  QImage cargada(ruta);
  if (cargada.isNull()) return false;
  traballo_ = cargada;
  referencia_ = traballo_;
  // The working and reference images start as the same loaded picture, and base_ and cargado_ both
  // take its size.
  base_ = cargado_ = traballo_.size();
  amosarbase(traballo_);
  return true;
}

void TForm2::amosarbase(const QImage &im) {
  {
    // The blocker stops the slider's valueChanged, so moverbarra does not resize the picture back
    // to a percentage of the old base.
    const QSignalBlocker b(barra);
    barra->setValue(100);
  }
  txtporc->setText("100 %");
  tamanoimaxe(base_.width(), base_.height());
  // Setting these texts fires cambiaancho and cambiaalto, which resize the picture again to the
  // same base size.
  imxa->setText(QString::number(base_.width()));
  imxl->setText(QString::number(base_.height()));
  imaxe->ponerimaxe(im, extension_ == ".jpeg" || extension_ == ".jpg");  // a JPEG has no transparency
}

void TForm2::editar(const QString &ruta) {
  if (!abrir(ruta)) return;
  exec();
}

// novo_ is read back from the widget after the resize, so it holds the size the widget actually
// took.
void TForm2::tamanoimaxe(int ancho, int alto) {
  imaxe->resize(ancho, alto);
  novo_ = imaxe->size();
  imaxe->parentWidget()->resize(imaxe->width() + 4, imaxe->height() + 4);
}

// Surrounding spaces are ignored, so " 120 " gives 120; text such as "12a" shows a message through
// mensaxe and leaves v unchanged.
bool TForm2::enteiro(const QString &t, int &v) {
  bool ok = false;
  const int n = t.trimmed().toInt(&ok);
  if (!ok) {
    mensaxe(QStringLiteral("'%1' is not a valid integer value").arg(t));
    return false;
  }
  v = n;
  return true;
}

void TForm2::moverbarra(int porcento) {
  txtporc->setText(QString::number(porcento) + " %");
  // The picture and the boxes change only when both computed sides exceed 1; otherwise only the
  // percentage text changes.
  const int ancho = aporcento(base_.width(), porcento), alto = aporcento(base_.height(), porcento);
  if (ancho > 1 && alto > 1) {
    tamanoimaxe(ancho, alto);
    imxa->setText(QString::number(ancho));
    imxl->setText(QString::number(alto));
  }
}

void TForm2::cambiaancho(const QString &t) {
  int v = 0;
  // An empty box is ignored without a message, so the author can clear it before typing a new
  // width.
  if (t.isEmpty() || !enteiro(t, v)) return;
  tamanoimaxe(v, imaxe->height());
}

void TForm2::cambiaalto(const QString &t) {
  int v = 0;
  if (!t.isEmpty() && enteiro(t, v))
    tamanoimaxe(imaxe->width(), v);
  else
    novo_ = imaxe->size();  // the new height follows the picture even when the box is empty
}

// Both boxes must hold integers. The working image is resampled to novo_, and the box values
// become the new base, so the slider's 100 % now stands for the new size; a failed resample
// changes nothing.
void TForm2::fixar() {
  int ancho = 0, alto = 0;
  if (!enteiro(imxa->text(), ancho) || !enteiro(imxl->text(), alto)) return;
  const QImage nova = redimensionar(traballo_, novo_);
  if (nova.isNull()) return;
  traballo_ = nova;
  base_ = QSize(ancho, alto);
  amosarbase(traballo_);
}

void TForm2::tamanoorixinal() {
  // Only the base and the display go back to the loaded picture; traballo_ keeps any earlier
  // resampling.
  base_ = cargado_;
  amosarbase(referencia_);
}

bool TForm2::gardarimaxe(const QString &ruta) {
  // The loaded picture is resampled once to the shown size, so repeated fixar calls on the working
  // image do not add to what is saved.
  const QImage r = redimensionar(referencia_, novo_);
  const QString sufixo = QFileInfo(ruta).suffix().toLower();
  const std::string destino = ruta.toStdString();
  // The last failure is cleared first, so ultimofallo reports only what happens in this save.
  esquecerfallo();
  bool feito = false;
  if (r.isNull()) {
    feito = false;  // the size cannot be made
  } else if (sufixo == "gif") {
    feito = gravargif(r, ruta);
    if (!feito) {
      // The GIF writer gives no reason: the folder is asked for one.
      const std::string cartafol = QFileInfo(ruta).absolutePath().toStdString();
      // A missing folder is recorded with its own code and an unwritable one with errno; otherwise
      // no reason is recorded and the message ends with the path.
      if (::access(cartafol.c_str(), F_OK) != 0)
        anotarfallo(kFalloSenCartafol, destino);
      else if (::access(cartafol.c_str(), W_OK) != 0)
        anotarfallo(errno, destino);
    }
  } else {
    // Encoded in memory and written as a whole file, so that a failure has the system's reason
    // and leaves an earlier picture as it was.
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    // The format follows the target's suffix, PNG when there is none; if encoding fails, feito
    // stays false.
    if (r.save(&buffer, sufixo.isEmpty() ? "png" : sufixo.toLatin1().constData()))
      feito = escribirseguro(destino, std::string_view(datos.constData(), static_cast<size_t>(datos.size())),
                             Ligazon::Seguir);
  }
  if (feito) return true;
  // The text, the reason and the file; without a known reason, the file at least.
  const Fallo f = ultimofallo();
  QString m = QString::fromStdString(mensaxefallo(textoextra("gardarimaxe", idioma), f, idioma));
  if (!f.haino()) m += "\n" + ruta;
  mensaxe(m);
  return false;
}

// Writes over the file that was opened.
void TForm2::gardar() { gardarimaxe(ruta_); }

void TForm2::gardarcomo() {
  // An unset garda or a cancelled dialog gives an empty path, and nothing is saved.
  const QString escollida = garda ? garda(ruta_) : QString();
  if (escollida.isEmpty()) return;
  // The chosen path is passed through conextension with the source file's extension.
  gardarimaxe(QString::fromStdString(conextension(escollida.toStdString(), extension_.toStdString())));
}

// Releases the images; the sizes and the path stay as they were.
void TForm2::pechar() {
  imaxe->baleirar();
  traballo_ = QImage();
  referencia_ = QImage();
}

// Runs on every close, the cancel button included, so the images are always released.
void TForm2::closeEvent(QCloseEvent *e) {
  pechar();
  QDialog::closeEvent(e);
}

}  // namespace tormid
