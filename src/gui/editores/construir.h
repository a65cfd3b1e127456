#pragma once
// The small makers the page-type editors build their tabs with: each control gets its row's
// name (`nome`, none when null) and a fixed place (x, y) in its parent, plus the event handlers
// and colour conversions those tabs share.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TForm1;

namespace tormid {
class TVisorHtml;
}

namespace tormid::gui {

/// The desktop's colour dialog: the chosen colour, or nothing when cancelled.
std::optional<QColor> dialogocor(const QColor &inicial);

/// A std::string as a QString.
inline QString q(const std::string &s) { return QString::fromStdString(s); }

/// An event filter made of a function (true swallows the event). Owned by the watched object.
class Filtro : public QObject {
 public:
  Filtro(QObject *o, std::function<bool(QEvent *)> f) : QObject(o), f_(std::move(f)) {
    o->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *, QEvent *e) override { return f_(e); }

 private:
  std::function<bool(QEvent *)> f_;
};

/// Runs `f` on a left press on `w`; `tragar` decides whether the press stops there.
void aopremer(QWidget *w, std::function<void()> f, bool tragar = true);
/// Runs `f` on a left release on `w` (the end of a click), which stops there.
void aoclicar(QWidget *w, std::function<void()> f);
/// Dragging `marco` by `asa` with the window's picture drag: a left press starts it, each move
/// runs `mover` with the pointer in `asa` (true stops the move there), the release ends it.
void arrastrar(TForm1 &form, QWidget *asa, QWidget *marco, std::function<bool(QPoint)> mover);

/// A widget of class T at (x, y) sized ancho × alto.
template <class T>
T *novo(QWidget *pai, const char *nome, int x, int y, int ancho, int alto) {
  auto *w = new T(pai);
  if (nome) w->setObjectName(nome);
  w->setGeometry(x, y, ancho, alto);
  return w;
}

/// The descendant of class T named `nome` of a tab (nullptr when none, or no tab).
template <class T>
T *filho(QWidget *pestana, const char *nome) {
  return pestana ? pestana->findChild<T *>(nome) : nullptr;
}

/// A one-line text box, 22 high.
QLineEdit *linha(QWidget *pai, const char *nome, int x, int y, int ancho);
/// The name box of a slot, 22 high: read only, it only receives drops.
QLineEdit *caixanome(QWidget *pai, const char *nome, int x, int y, int ancho = 150);
/// A plain text box.
QPlainTextEdit *memo(QWidget *pai, const char *nome, int x, int y, int ancho, int alto);
/// A check box, 22 high.
QCheckBox *marca(QWidget *pai, const char *nome, int x, int y, int ancho);
/// A caption ancho wide and 20 high; `de` makes it the label of that control (the relabelling
/// map finds it by its buddy).
QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, int x, int y, int ancho,
               QWidget *de = nullptr);
/// A caption sized to its text; `de` as for `rotulo`.
QLabel *etiqueta(QWidget *pai, const char *nome, const QString &texto, int x, int y, QWidget *de = nullptr);
/// A 24 × 22 tool button with a standard icon; `plano` keeps it flat until the pointer is on it.
QToolButton *boton(QWidget *pai, const char *nome, QStyle::StandardPixmap icona, int x, int y,
                   bool plano = true);
/// The remove button of a slot: `boton` with the discard icon.
QToolButton *quitar(QWidget *pai, const char *nome, int x, int y, bool plano = true);
/// A picture slot in a box, its picture centred.
QLabel *cadroimaxe(QWidget *pai, const char *nome, int x, int y, int ancho, int alto);
/// A frameless picture that fills its label (the editor sizes the label to the picture).
QLabel *imaxe(QWidget *pai, const char *nome, int x, int y, int ancho, int alto);
/// The hidden scratch picture of a tab, `temimx`, that takes the pictures dropped on name boxes
/// without a picture of their own.
QLabel *temimx(QWidget *pestana);
/// A colour swatch ancho × 40 showing colour text `cor` (RRGGBB), captioned at its top left.
QLabel *mostra(QWidget *pai, const char *nome, const QString &texto, int x, int y, int ancho = 90,
               const QString &cor = QStringLiteral("FFFFFF"));

/// A colour text (as `hexacor` reads it) as a colour; `senon` when it cannot be read.
QColor cor(const std::string &hex, const QColor &senon = Qt::black);
QColor cor(const QString &hex, const QColor &senon = Qt::black);
/// A colour as its text RRGGBB (`corahex`).
std::string hex(const QColor &c);

/// The page text display `nome` of type `tipo`'s tab, built with its tab when needed.
TVisorHtml *visor(TForm1 &form, int tipo, const char *nome);

}  // namespace tormid::gui
