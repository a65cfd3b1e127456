#pragma once
// The image editor: changes the pixel size of a picture of the resource folder and writes it
// back over the file or to a new one. Shown modally from the resource panel.

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "core/textosui.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;

namespace tormid {

/// The picture of the editor: draws its image scaled to its own size (the visible part only).
class TImaxeEscalada : public QWidget {
 public:
  explicit TImaxeEscalada(QWidget *parent = nullptr);
  void ponerimaxe(const QImage &im, bool opaca);
  const QImage &imaxe() const { return imaxe_; }
  void baleirar();

 protected:
  void paintEvent(QPaintEvent *e) override;

 private:
  QImage imaxe_;
  bool opaca_ = false;
};

class TForm2 : public QDialog {
 public:
  explicit TForm2(const Textosui &textos, QWidget *parent = nullptr);

  /// Opens the file for editing: false (and nothing to show) when it cannot be loaded.
  bool abrir(const QString &ruta);
  /// Opens the file and shows the window modally; returns at once when it cannot be loaded.
  void editar(const QString &ruta);

  // What the controls do (tests call them directly).
  void moverbarra(int porcento);          ///< the slider moved to p
  void cambiaancho(const QString &t);     ///< `imxa` changed
  void cambiaalto(const QString &t);      ///< `imxl` changed
  void fixar();                           ///< `btfixar`: apply the new size
  void tamanoorixinal();                  ///< `bttamorg`: back to the size as loaded
  bool gardarimaxe(const QString &ruta);  ///< the reference picture at the new size, saved
  void gardar();                          ///< `btgrd`: over the file
  void gardarcomo();                      ///< `btgrdc`: under another name
  void pechar();                          ///< empties the picture and the two images

  QSize novotamano() const { return novo_; }
  QSize basetamano() const { return base_; }
  const QImage &traballo() const { return traballo_; }

  /// The save dialog `garda`: the chosen path, empty when cancelled (tests replace it).
  std::function<QString(const QString &ruta)> garda;
  /// Messages (conversion errors, a failed save); tests replace it.
  std::function<void(const QString &texto)> mensaxe;
  /// The interface language of the messages (0 to 11; English by default).
  int idioma = 5;

  QPushButton *btgrd, *btgrdc, *btccel, *bttamorg, *btfixar;
  QLabel *editim, *ltitulo, *limxa, *limxl;
  QLineEdit *imxa, *imxl, *txtporc;
  QSlider *barra;
  QScrollArea *area;
  TImaxeEscalada *imaxe;

 protected:
  void closeEvent(QCloseEvent *e) override;

 private:
  void rotular();
  /// Shows `im` at the base size with the slider at 100 %.
  void amosarbase(const QImage &im);
  /// The picture takes a size; the new size follows it.
  void tamanoimaxe(int ancho, int alto);
  bool enteiro(const QString &t, int &v);

  const Textosui &textos_;
  QString ruta_;
  QString extension_;  ///< the source file's extension in lower case, with its dot
  QImage traballo_;    ///< the working image (what "Aplicar" resamples)
  QImage referencia_;  ///< the image as loaded (what is saved)
  QSize base_;         ///< what 100 % of the slider stands for
  QSize novo_;         ///< the size shown and saved
  QSize cargado_;      ///< the size as loaded, for "1:1"
};

/// The image's pixels resampled to `tamano` with bicubic filtering (null when it cannot be made).
QImage redimensionar(const QImage &orixe, QSize tamano);

}  // namespace tormid
