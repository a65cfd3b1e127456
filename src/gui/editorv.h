#pragma once
// The visual text editor: a page text as formatted text (face, size, colour, bold, italic,
// underline, paragraph alignment; links and pictures as plain-text markers). Accepting returns
// the text, as player HTML, into the display it came from.

#include <QColor>
#include <QDialog>
#include <QString>

#include "core/htmlrico.h"
#include "visorhtml.h"

class QAction;
class QColorDialog;
class QComboBox;
class QFontDialog;
class QFrame;
class QMenu;
class QTextEdit;
class QToolButton;

namespace tormid {

class Tfeditor1 : public QDialog {
  Q_OBJECT
 public:
  /// `estado` is the text under edit shared with the plain text editor; without one the window
  /// keeps its own.
  explicit Tfeditor1(EdicionTexto *estado = nullptr, QWidget *parent = nullptr);
  ~Tfeditor1() override;

  EdicionTexto &estado() { return *estado_; }

  /// Edits the HTML of `visor`: textoeditar := its HTML, controleditado := it, then the window
  /// is shown modally. When the text cannot be loaded the author is told and the window is not
  /// shown.
  void abrireditorvisual(TVisorHtml *visor);
  /// Makes a click on `visor` open this editor on it.
  void vincular(TVisorHtml *visor);

  /// Reloads the face list and the text; false (after telling the author) when the text holds
  /// a size or colour that cannot be read.
  bool FormShow();

  // Commands.
  void formatotexto(int estilo);  ///< 0 bold, 1 italic, 2 underline
  void alinear(Alineacion a);     ///< aligns every paragraph the selection (or the caret) is in
  void SpeedButton8Click();       ///< text colour
  void SpeedButton11Click();      ///< font dialog
  void cbtamanoSelect();
  void combofuentesSelect();
  void editorvisualSelectionChange();
  void btblancoClick(QFrame *mostra);
  void itemCopyClick();
  void itemPasteClick();
  void SpeedButton5Click();  ///< accept: the display receives the text; the window stays open
  void SpeedButton6Click();  ///< close

  /// Gives the buttons and swatches their tool tips in interface language n (0 to 11).
  void ponidioma(int n);

  /// The player HTML of the editor's text, as accept gives it to the display.
  QString htmlactual() const;

  QFrame *Panel1 = nullptr, *Panel2 = nullptr, *editorvisualp = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
              *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
              *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr,
              *SpeedButton10 = nullptr, *SpeedButton11 = nullptr;
  QComboBox *combofuentes = nullptr, *cbtamano = nullptr;
  QFrame *btblanco = nullptr, *btblanco1 = nullptr, *btblanco2 = nullptr;
  QTextEdit *editorvisual = nullptr;
  QMenu *menuparartf = nullptr;
  QAction *itemCopy = nullptr, *itemPaste = nullptr;
  QColorDialog *ColorDialog1 = nullptr;
  QFontDialog *dfuente = nullptr;

 protected:
  // Everything that waits for the author goes through these, so that tests never block.
  /// Shows the window modally.
  virtual int executar();
  /// Reports an error to the author.
  virtual void mensaxe(const QString &texto);
  /// Asks for a colour starting from `cor`; true and the chosen colour when confirmed.
  virtual bool escollercor(QColor &cor);
  /// Asks for a face and a size starting from them; true and the choice when confirmed.
  virtual bool escollerfonte(QString &face, int &tamano);
  /// The installed font families.
  virtual ListaFontes lerfontes();

  bool eventFilter(QObject *o, QEvent *e) override;

 private:
  /// Selects the character after the caret when nothing is selected.
  void ampliar();
  /// Attributes of the first selected character (or the one at the caret).
  TTextAttr atributosinicio() const;
  /// Applies `a` to the selection; with an empty selection (caret at the end of the text) it
  /// becomes the format of what is typed next.
  void aplicarseleccion(const TTextAttr &a);
  void colocarbotons();

  EdicionTexto propio_;
  EdicionTexto *estado_;
  bool avisofontes_ = false;  ///< the author was already told that the font lister failed
};

}  // namespace tormid
