#pragma once
// The page text display: shows a page text held as player HTML, reports clicks (the main window
// opens the visual text editor on it) and accepts drops from the text list.
//
// The display keeps the HTML exactly as it was given (`html()`); only the copy it renders is
// adapted, because the toolkit reads font sizes on the 1-7 scale while player HTML gives points.

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <functional>

class QMimeData;
class QTextBrowser;
class QTextDocument;

namespace tormid {

class TVisorHtml : public QFrame {
  Q_OBJECT
 public:
  /// Decides whether a drag may be dropped on the display.
  using Aceptacion = std::function<bool(const QMimeData &)>;

  explicit TVisorHtml(QWidget *parent = nullptr);

  /// The stored HTML text, exactly as last given.
  QString html() const { return html_; }
  /// Stores `html` and shows it (nothing to do when it is the text already shown).
  void setHtml(const QString &html);
  /// Empties the display.
  void baleirar() { setHtml(QString()); }

  /// Background colour (white at first) and the colour of text without a colour of its own.
  void setCorFondo(const QColor &c);
  void setCorTexto(const QColor &c);
  QColor corFondo() const { return fondo_; }
  QColor corTexto() const { return texto_; }

  /// Replaces the drop acceptance rule (the default is `aceptatexto`).
  void setAceptacion(Aceptacion a) { aceptacion_ = std::move(a); }

  /// The document being rendered, as the display shows it.
  const QTextDocument *documento() const;

  /// The HTML the toolkit renders for `html`: in every font tag a size N in points becomes a
  /// point-size style (sizes over 1000 are shown as 12, a size 0 is left out), and a line break
  /// that ends a paragraph is left out, as a browser draws no empty line for it; the rest is kept.
  static QString htmlparamostrar(const QString &html);
  /// The file path a drag carries: its first local file, else its text; empty when neither.
  static QString rutade(const QMimeData &m);
  /// The default rule: the drag carries a path ending in ".txt", ".htm" or ".html".
  static bool aceptatexto(const QMimeData &m);

 signals:
  /// The display was clicked with the left button.
  void premido();
  /// Something the acceptance rule accepted was dropped; `ruta` is its path (may be empty
  /// when the drag carried none).
  void soltado(const QString &ruta);

 protected:
  bool eventFilter(QObject *o, QEvent *e) override;

 private:
  void mostrar();

  QTextBrowser *navegador_ = nullptr;
  QString html_;
  QColor fondo_ = Qt::white, texto_ = Qt::black;
  Aceptacion aceptacion_;
};

/// The text under edit and the display it came from, shared by the two text editor windows.
struct EdicionTexto {
  QString textoeditar;
  QPointer<TVisorHtml> controleditado;
};

}  // namespace tormid
