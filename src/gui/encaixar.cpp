#include "encaixar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace tormid::gui {
namespace {

// The text as shown: a mnemonic "&" is not drawn, "&&" draws one "&".
QString sinmnemonico(QString t) {
  t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  t.remove('&');
  t.replace(QChar(1), QChar('&'));
  return t;
}

// Widgets that take room of their own in a line of controls, shown or not (frames and panels
// behind a control do not).
bool ocupa(const QWidget *irmao, const QWidget *w) {
  if (irmao == w || irmao->isWindow()) return false;
  return !irmao->geometry().contains(w->geometry());
}

}  // namespace

int anchorotulo(const QWidget *w) {
  if (!w) return 0;
  if (auto *l = qobject_cast<const QLabel *>(w)) {
    if (l->wordWrap() || l->text().isEmpty()) return 0;
    return l->sizeHint().width();
  }
  if (auto *g = qobject_cast<const QGroupBox *>(w)) {
    if (g->title().isEmpty()) return 0;
    const int marxe = g->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, g);
    return g->fontMetrics().horizontalAdvance(sinmnemonico(g->title())) + 2 * marxe + 8;
  }
  if (auto *b = qobject_cast<const QCheckBox *>(w)) return b->text().isEmpty() ? 0 : b->sizeHint().width();
  if (auto *b = qobject_cast<const QRadioButton *>(w)) return b->text().isEmpty() ? 0 : b->sizeHint().width();
  if (auto *b = qobject_cast<const QToolButton *>(w)) {
    if (b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly) return 0;
    return b->sizeHint().width();
  }
  if (auto *b = qobject_cast<const QPushButton *>(w)) {
    if (b->text().isEmpty()) return 0;
    // The style's size for the text, without the least width it gives every captioned button.
    QStyleOptionButton o;
    o.initFrom(b);
    o.features = b->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    QSize conteido(b->fontMetrics().horizontalAdvance(sinmnemonico(b->text())), b->fontMetrics().height());
    if (!b->icon().isNull()) conteido.rwidth() += b->iconSize().width() + 4;
    return b->style()->sizeFromContents(QStyle::CT_PushButton, &o, conteido, b).width();
  }
  return 0;
}

void encaixarrotulos(QWidget *raiz) {
  if (!raiz) return;
  QList<QWidget *> todos = raiz->findChildren<QWidget *>();
  todos.prepend(raiz);
  for (QWidget *w : todos) {
    QWidget *pai = w->parentWidget();
    if (!pai || w->isWindow() || pai->layout()) continue;
    const int preciso = anchorotulo(w);
    const QRect g = w->geometry();
    if (preciso <= g.width()) continue;
    // Room to the right and to the left, up to the controls on the same line.
    int dereita = pai->contentsRect().right(), esquerda = pai->contentsRect().left();
    for (QObject *o : pai->children()) {
      auto *irmao = qobject_cast<QWidget *>(o);
      if (!irmao || !ocupa(irmao, w)) continue;
      const QRect ig = irmao->geometry();
      if (ig.bottom() < g.top() || ig.top() > g.bottom()) continue;
      if (ig.left() > g.left()) dereita = std::min(dereita, ig.left() - 2);
      if (ig.right() < g.right()) esquerda = std::max(esquerda, ig.right() + 2);
    }
    // A control already reaching past a neighbour keeps its size.
    dereita = std::max(dereita, g.right());
    esquerda = std::min(esquerda, g.left());
    const auto *l = qobject_cast<const QLabel *>(w);
    const Qt::Alignment al = l ? l->alignment() : Qt::AlignLeft;
    QRect n = g;
    if (al & Qt::AlignRight) {
      n.setLeft(std::max(esquerda, g.right() - preciso + 1));
    } else if (al & Qt::AlignHCenter) {
      const int falta = (preciso - g.width() + 1) / 2;
      n.setLeft(std::max(esquerda, g.left() - falta));
      n.setRight(std::min(dereita, g.right() + falta));
    } else {
      n.setRight(std::min(dereita, g.left() + preciso - 1));
      // A label with no more room on its right takes what it lacks from its left.
      if (l && n.width() < preciso) n.setLeft(std::max(esquerda, n.right() - preciso + 1));
    }
    if (n.width() > g.width() && n.left() <= g.left() && n.right() >= g.right()) w->setGeometry(n);
  }
}

}  // namespace tormid::gui
