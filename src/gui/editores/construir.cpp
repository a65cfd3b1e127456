/*
 * Builds the editor widgets at fixed pixel positions, each through `novo` under its parent with
 * the given name, and converts colours between hex strings and QColor. Mouse handling is added by
 * installing a `Filtro` on the widget, whose callback returns true to consume an event and false
 * to let the widget see it. `arrastrar` ties a drag to the form: the press goes to `premeimaxe`,
 * moves go to the caller's function, and the release goes to `panimxMouseUp`.
 */
#include "editores/construir.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>
#include <cstdint>

#include "core/htmlrico.h"
#include "editores/editor.h"
#include "tormidf.h"
#include "visorhtml.h"

namespace tormid::gui {

namespace {

// The cast to QMouseEvent happens only after the type check passes, so other event types are never
// read as mouse events.
bool premaesquerda(QEvent *e, QEvent::Type tipo) {
  return e->type() == tipo && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
}

}  // namespace

// QColorDialog returns an invalid colour when cancelled, which becomes an empty optional.
std::optional<QColor> dialogocor(const QColor &inicial) {
  const QColor c = QColorDialog::getColor(inicial);
  if (!c.isValid()) return std::nullopt;
  return c;
}

// Fires on the left press. `tragar` decides whether the widget still receives that press. Every
// other event passes through untouched.
void aopremer(QWidget *w, std::function<void()> f, bool tragar) {
  new Filtro(w, [f = std::move(f), tragar](QEvent *e) {
    if (!premaesquerda(e, QEvent::MouseButtonPress)) return false;
    f();
    return tragar;
  });
}

// Fires on the left release rather than the press, and always consumes that release.
void aoclicar(QWidget *w, std::function<void()> f) {
  new Filtro(w, [f = std::move(f)](QEvent *e) {
    if (!premaesquerda(e, QEvent::MouseButtonRelease)) return false;
    f();
    return true;
  });
}

// Left presses and all moves and releases are handled here; anything else reaches `asa` as usual.
void arrastrar(TForm1 &form, QWidget *asa, QWidget *marco, std::function<bool(QPoint)> mover) {
  new Filtro(asa, [&form, marco, mover = std::move(mover)](QEvent *e) {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton) return false;
        // The press position is relative to `asa`, not to `marco`.
        form.premeimaxe(marco, m->position().toPoint().x(), m->position().toPoint().y());
        return true;
      }
      case QEvent::MouseMove:
        // The caller's `mover` decides whether each move is consumed.
        return mover(static_cast<QMouseEvent *>(e)->position().toPoint());
      case QEvent::MouseButtonRelease:
        // Releases of any mouse button end the drag, not only the left one.
        form.panimxMouseUp();
        return true;
      default:
        return false;
    }
  });
}

QLineEdit *linha(QWidget *pai, const char *nome, int x, int y, int ancho) {
  return novo<QLineEdit>(pai, nome, x, y, ancho, 22);
}

QLineEdit *caixanome(QWidget *pai, const char *nome, int x, int y, int ancho) {
  auto *e = linha(pai, nome, x, y, ancho);
  e->setReadOnly(true);
  return e;
}

QPlainTextEdit *memo(QWidget *pai, const char *nome, int x, int y, int ancho, int alto) {
  return novo<QPlainTextEdit>(pai, nome, x, y, ancho, alto);
}

QCheckBox *marca(QWidget *pai, const char *nome, int x, int y, int ancho) {
  return novo<QCheckBox>(pai, nome, x, y, ancho, 22);
}

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, int x, int y, int ancho, QWidget *de) {
  auto *l = novo<QLabel>(pai, nome, x, y, ancho, 20);
  l->setText(texto);
  if (de) l->setBuddy(de);
  return l;
}

QLabel *etiqueta(QWidget *pai, const char *nome, const QString &texto, int x, int y, QWidget *de) {
  auto *l = novo<QLabel>(pai, nome, x, y, 120, 20);
  l->setText(texto);
  // The width of 120 is only a starting size: `adjustSize` fits the label to its text.
  l->adjustSize();
  if (de) l->setBuddy(de);
  return l;
}

QToolButton *boton(QWidget *pai, const char *nome, QStyle::StandardPixmap icona, int x, int y, bool plano) {
  auto *b = novo<QToolButton>(pai, nome, x, y, 24, 22);
  b->setIcon(pai->style()->standardIcon(icona));
  b->setAutoRaise(plano);
  return b;
}

QToolButton *quitar(QWidget *pai, const char *nome, int x, int y, bool plano) {
  return boton(pai, nome, QStyle::SP_DialogDiscardButton, x, y, plano);
}

QLabel *cadroimaxe(QWidget *pai, const char *nome, int x, int y, int ancho, int alto) {
  auto *l = novo<QLabel>(pai, nome, x, y, ancho, alto);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

QLabel *imaxe(QWidget *pai, const char *nome, int x, int y, int ancho, int alto) {
  auto *l = novo<QLabel>(pai, nome, x, y, ancho, alto);
  l->setScaledContents(true);
  return l;
}

// A hidden 1x1 label named `temimx`, created on the given tab.
QLabel *temimx(QWidget *pestana) {
  auto *l = novo<QLabel>(pestana, "temimx", 0, 0, 1, 1);
  l->hide();
  return l;
}

QLabel *mostra(QWidget *pai, const char *nome, const QString &texto, int x, int y, int ancho,
               const QString &cor) {
  auto *m = novo<QLabel>(pai, nome, x, y, ancho, 40);
  m->setText(texto);
  m->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m->setFrameShape(QFrame::Box);
  m->setCursor(Qt::PointingHandCursor);
  ponercor(m, cor);
  return m;
}

QColor cor(const std::string &hex, const QColor &senon) {
  // Any exception thrown while parsing the hex string yields `senon` instead.
  try {
    const Cor c = hexacor(hex);
    return QColor(c.r, c.g, c.b);
  } catch (...) {
    return senon;
  }
}

QColor cor(const QString &hex, const QColor &senon) { return cor(hex.toStdString(), senon); }

std::string hex(const QColor &c) {
  return corahex(Cor{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                     static_cast<std::uint8_t>(c.blue())});
}

// Returns null when no editor tab exists for `tipo`, or when that tab has no viewer named `nome`.
TVisorHtml *visor(TForm1 &form, int tipo, const char *nome) {
  QWidget *t = form.construireditor(tipo);
  return t ? t->findChild<TVisorHtml *>(nome) : nullptr;
}

}  // namespace tormid::gui
