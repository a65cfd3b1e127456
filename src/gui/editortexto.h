#pragma once
// The plain text editor: the HTML source of a page text, one line of the window per line break
// of the text. Accepting returns the text, as player HTML, into the display it came from.

#include <QDialog>

#include "visorhtml.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace tormid {

class Tfeditortexto : public QDialog {
  Q_OBJECT
 public:
  /// `estado` is the text under edit shared with the visual editor; without one the window
  /// keeps its own.
  explicit Tfeditortexto(EdicionTexto *estado = nullptr, QWidget *parent = nullptr);

  EdicionTexto &estado() { return *estado_; }

  /// Edits the HTML of `visor`: textoeditar := its HTML, controleditado := it, then the window
  /// is shown modally.
  void abrireditortexto(TVisorHtml *visor);

  /// Fills the text box from `textoeditar` (every `<br>` a line break).
  void FormShow();
  /// Accept: the box's text becomes player HTML, goes into `textoeditar` and into the display.
  /// The window stays open.
  void SpeedButton5Click();
  /// Close: nothing else changes.
  void SpeedButton6Click();

  /// The text box's text, lines joined by line feeds, every character as typed.
  QString textocaixa() const;

  /// Gives the buttons their tool tips in interface language n (0 to 11).
  void ponidioma(int n);

  QFrame *Panel1 = nullptr;
  QLabel *Label1 = nullptr;
  QToolButton *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
  QPlainTextEdit *editortexto = nullptr;

 protected:
  /// Shows the window modally; tests replace it so that nothing blocks.
  virtual int executar() { return exec(); }

 private:
  EdicionTexto propio_;
  EdicionTexto *estado_;
};

}  // namespace tormid
