#pragma once
// The book properties tab: every book-wide value of the book, shown and edited.
// Each edit writes its value straight into the book's properties, which own it.

#include <QColor>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/libro.h"
#include "core/recursos.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QFrame;

class TPropiedades : public QWidget {
  Q_OBJECT
 public:
  TPropiedades(tormid::Libro &libro, QWidget *parent = nullptr);

  /// Fills every control from the book (after New, Open, or a change made elsewhere).
  void mostrar();
  /// Shows the evaluation messages again (saving may fill in their defaults).
  void mostraravaliacion();
  /// The half-scale placement of the background picture of an opened book.
  void colocarfondo();

  /// Where drops take their file from: the resource lists' selection.
  const tormid::Almacen *almacen = nullptr;
  /// The colour dialog `dcolor`, starting at the given colour; nothing when cancelled.
  std::function<std::optional<QColor>(const QColor &)> escollercor;
  /// Plays a sound file through the sound preview.
  std::function<void(const std::string &)> sonar;
  /// Runs when the text colour or the background colour changes (`colorcape`).
  std::function<void()> colorcape;
  /// Runs on every change of the book name, with the new window caption.
  std::function<void(const QString &)> aocambiarnome;
  /// Runs when the tab is left (applies the resource folder typed in `txtdirrec`).
  std::function<void()> aosair;

  // Controls, named as everywhere else in the program.
  QLineEdit *txttitulo, *txtsub, *txtautor, *txtiden, *txcaracter, *txtag, *tipolibro, *txtenlacefinal;
  QCheckBox *desordenpax, *binfor, *bson, *bmaxi, *pel;
  QGroupBox *GroupBox1, *GroupBox58;
  QFrame *bcorfondo, *bcorbanda, *bcornave, *bcortexto, *bcormensa;
  QCheckBox *chbanda, *chbarra;
  QLabel *logo;
  QLineEdit *txtlogo, *saltologo;
  QToolButton *SpeedButton5;
  QFrame *Panel19, *Panel22, *Panel58;
  QLabel *bimaxe, *Image53;
  QLabel *imaxe;
  QLineEdit *txtimaxe, *trpf, *fondox, *fondoy;
  QToolButton *SpeedButton6;
  QLineEdit *nomimbarra;
  QToolButton *SpeedButton174;
  QLineEdit *skin1, *skin2;
  QToolButton *noskin1, *noskin2;
  QCheckBox *chskin1, *chskin2;
  QLineEdit *axuda;
  QLineEdit *soncontinuo, *sonvol;
  QToolButton *btsoncontinuo, *brsoncontinuo;
  QCheckBox *chkrepiteson;
  QCheckBox *chkben, *chkmal;
  QLineEdit *txtben, *txtmal, *benson, *malson;
  QToolButton *bnson, *mlson, *SpeedButton165, *SpeedButton166;
  QToolButton *btmenu;
  QFrame *panelmenu;
  std::array<QLineEdit *, tormid::kFilasMenu> txmenu{}, txliga{};
  QCheckBox *chhorizontal, *chdereita;
  QLineEdit *txtlibro, *txtdirrec;
  QComboBox *cbidiomalibro;  ///< the pupils' language: the player's own texts and the page's lang
  QLabel *labelidiomalibro;
  QToolButton *btdirrec;  ///< the resource folder chooser beside `txtdirrec`

  /// Pretends that `pantalla` was dropped on `destino` (used by the drop handler and by tests).
  bool soltar(QWidget *destino);

 protected:
  bool eventFilter(QObject *obxecto, QEvent *evento) override;
  void hideEvent(QHideEvent *evento) override;

 private:
  tormid::Libro &libro_;
  bool enchendo_ = false;  ///< true while `mostrar` fills the controls
  QPoint inicioarrastre_, orixearrastre_;
  bool arrastrando_ = false;

  tormid::Propiedades &p() { return libro_.prop; }
  void construir();
  void pintarcores();
  void corclick(QFrame *panel);
  bool cargarimaxe(QLabel *destino, const std::string &ruta, QSize *tamano = nullptr);
  void ligar(QLineEdit *edit, std::string tormid::Propiedades::*campo);
  void ligar(QCheckBox *caixa, bool tormid::Propiedades::*campo);
};
