#include "visorhtml.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <cstddef>
#include <vector>

namespace tormid {

TVisorHtml::TVisorHtml(QWidget *parent) : QFrame(parent), aceptacion_(&TVisorHtml::aceptatexto) {
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  navegador_ = new QTextBrowser(this);
  navegador_->setObjectName("navegador");
  navegador_->setOpenLinks(false);
  navegador_->setOpenExternalLinks(false);
  navegador_->setTextInteractionFlags(Qt::NoTextInteraction);
  navegador_->setFrameShape(QFrame::NoFrame);
  navegador_->viewport()->setCursor(Qt::PointingHandCursor);
  navegador_->viewport()->setAcceptDrops(true);
  navegador_->viewport()->installEventFilter(this);
  navegador_->setAcceptDrops(true);
  // Text before any font tag takes the player's default font.
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(12);
  navegador_->document()->setDefaultFont(f);
  l->addWidget(navegador_);
  setAcceptDrops(true);
  setCorFondo(fondo_);
  setCorTexto(texto_);
}

void TVisorHtml::setHtml(const QString &html) {
  // Rendering is the costly part of showing a long text (the toolkit parses and lays out the
  // whole of it): the same text, given again when a page is shown, is not rendered again.
  if (html == html_) return;
  html_ = html;
  mostrar();
}

namespace {

/// Every line break inside a paragraph of `doc` becomes the start of a paragraph of its own with
/// the same look: no spacing between the lines, the paragraph's first-line indent and top margin
/// on its first line and its bottom margin on its last. Positions do not change.
void partirlinhas(QTextDocument &doc) {
  QTextCursor c(&doc);
  c.beginEditBlock();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QString texto = b.text();
    if (!texto.contains(QChar::LineSeparator)) continue;
    const int base = b.position();
    const QTextBlockFormat f = b.blockFormat();
    QTextBlockFormat primeira = f, seguinte = f;
    primeira.setBottomMargin(0);
    seguinte.setTopMargin(0);
    seguinte.setBottomMargin(0);
    seguinte.setTextIndent(0);
    c.setPosition(base);
    c.setBlockFormat(primeira);
    for (qsizetype i = texto.indexOf(QChar::LineSeparator); i >= 0;
         i = texto.indexOf(QChar::LineSeparator, i + 1)) {
      c.setPosition(base + static_cast<int>(i));
      c.setPosition(base + static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
      const QTextCharFormat cf = c.charFormat();
      c.insertBlock(seguinte, cf);
    }
    QTextBlockFormat ultima = seguinte;
    ultima.setBottomMargin(f.bottomMargin());
    c.setBlockFormat(ultima);
    b = c.block();
  }
  c.endEditBlock();
}

}  // namespace

void TVisorHtml::mostrar() {
  // A long text shows quickly only as many short paragraphs: the toolkit lays a paragraph out
  // whole (at a cost that grows faster than its length) but a document of short ones a piece at
  // a time. So the text is read into a document not yet laid out, its line breaks become
  // paragraphs that look the same, and only then is it shown.
  QTextDocument *anterior = navegador_->document();
  auto *doc = new QTextDocument(navegador_);
  doc->setDefaultFont(anterior->defaultFont());
  doc->setHtml(htmlparamostrar(html_));
  partirlinhas(*doc);
  navegador_->setDocument(doc);  // deletes the previous one, also a child of the box
}

void TVisorHtml::setCorFondo(const QColor &c) {
  fondo_ = c;
  QPalette p = navegador_->palette();
  p.setColor(QPalette::Base, c);
  navegador_->setPalette(p);
}

void TVisorHtml::setCorTexto(const QColor &c) {
  texto_ = c;
  QPalette p = navegador_->palette();
  p.setColor(QPalette::Text, c);
  navegador_->setPalette(p);
}

const QTextDocument *TVisorHtml::documento() const { return navegador_->document(); }

namespace {

/// Player HTML lets its formatting tags cross (a font closed while an italic opened inside it is
/// still open) and keeps them open from one paragraph to the next, as a browser reads them; the
/// toolkit would end them at the crossing. Each crossing closes and reopens the tags it cuts, so
/// that the toolkit draws what a browser draws.
QString aninhar(const QString &html) {
  static const QRegularExpression etiqueta(QStringLiteral("<(/?)(font|b|i|u|p)(\\s[^<>]*)?>"),
                                           QRegularExpression::CaseInsensitiveOption);
  struct Aberta {
    QString nome, tag;
  };
  std::vector<Aberta> abertas;
  bool pendentes = false;  // open, but closed in the text before a paragraph's end
  QString r;
  r.reserve(html.size() + 64);
  auto pechar = [&](std::size_t desde) {
    for (std::size_t k = abertas.size(); k > desde; --k)
      r += QStringLiteral("</") + abertas[k - 1].nome + '>';
  };
  auto abrir = [&](std::size_t desde) {
    for (std::size_t k = desde; k < abertas.size(); ++k) r += abertas[k].tag;
    pendentes = false;
  };
  auto texto = [&](QStringView t) {
    if (pendentes && !t.trimmed().isEmpty()) abrir(0);
    r += t;
  };
  qsizetype desde = 0;
  auto it = etiqueta.globalMatch(html);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    texto(QStringView(html).mid(desde, m.capturedStart() - desde));
    desde = m.capturedEnd();
    const bool pecha = !m.capturedView(1).isEmpty();
    const QString nome = m.captured(2).toLower();
    if (nome == QLatin1String("p")) {
      if (!pendentes) pechar(0);
      r += m.capturedView();
      if (pecha)
        pendentes = !abertas.empty();
      else
        abrir(0);
      continue;
    }
    if (!pecha) {
      if (pendentes) abrir(0);
      abertas.push_back({nome, m.captured()});
      r += m.capturedView();
      continue;
    }
    std::size_t k = abertas.size();
    while (k > 0 && abertas[k - 1].nome != nome) --k;
    if (k == 0) continue;  // nothing of that name is open: a browser ignores it
    if (!pendentes) {
      pechar(k);
      r += m.capturedView();
    }
    abertas.erase(abertas.begin() + static_cast<std::ptrdiff_t>(k - 1));
    if (!pendentes) abrir(k - 1);
  }
  texto(QStringView(html).mid(desde));
  return r;
}

}  // namespace

QString TVisorHtml::htmlparamostrar(const QString &html) {
  static const QRegularExpression etiqueta(QStringLiteral("<font(\\s[^<>]*)?>"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tamano(QStringLiteral("(\\s)size\\s*=\\s*(\"|'|)([0-9]+)\\2(?=[\\s>/]|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
  QString r;
  r.reserve(html.size() + 32);
  qsizetype desde = 0;
  auto it = etiqueta.globalMatch(html);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    r += QStringView(html).mid(desde, m.capturedStart() - desde);
    QString tag = m.captured();
    const QRegularExpressionMatch t = tamano.match(tag);
    if (t.hasMatch()) {
      bool ok = false;
      qlonglong n = t.captured(3).toLongLong(&ok);
      if (!ok || n > 1000) n = 12;
      const QString novo =
          n == 0 ? QString() : t.captured(1) + QStringLiteral("style=\"font-size:%1pt\"").arg(n);
      tag.replace(t.capturedStart(), t.capturedLength(), novo);
    }
    r += tag;
    desde = m.capturedEnd();
  }
  r += QStringView(html).mid(desde);
  // A line break that ends a paragraph draws no empty line in a browser, and so in the player;
  // the toolkit would draw one.
  r = aninhar(r);
  static const QRegularExpression brfinal(
      QStringLiteral("<br\\s*/?>((?:\\s*</(?:font|b|i|u)\\s*>)*\\s*</p\\s*>)"),
      QRegularExpression::CaseInsensitiveOption);
  r.replace(brfinal, QStringLiteral("\\1"));
  return r;
}

QString TVisorHtml::rutade(const QMimeData &m) {
  if (m.hasUrls()) {
    for (const QUrl &u : m.urls())
      if (u.isLocalFile()) return u.toLocalFile();
  }
  if (m.hasText()) {
    const QString t = m.text().trimmed();
    const QUrl u(t);
    return u.isLocalFile() ? u.toLocalFile() : t;
  }
  return QString();
}

bool TVisorHtml::aceptatexto(const QMimeData &m) {
  const QString suf = QFileInfo(rutade(m)).suffix().toLower();
  return suf == QLatin1String("txt") || suf == QLatin1String("htm") || suf == QLatin1String("html");
}

bool TVisorHtml::eventFilter(QObject *o, QEvent *e) {
  if (o != navegador_->viewport()) return QFrame::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::MouseButtonRelease: {
      auto *me = static_cast<QMouseEvent *>(e);
      if (me->button() == Qt::LeftButton &&
          navegador_->viewport()->rect().contains(me->position().toPoint())) {
        emit premido();
        return true;
      }
      break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto *de = static_cast<QDragMoveEvent *>(e);
      if (de->mimeData() && aceptacion_ && aceptacion_(*de->mimeData()))
        de->acceptProposedAction();
      else
        de->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto *de = static_cast<QDropEvent *>(e);
      if (de->mimeData() && aceptacion_ && aceptacion_(*de->mimeData())) {
        de->acceptProposedAction();
        emit soltado(rutade(*de->mimeData()));
      } else {
        de->ignore();
      }
      return true;
    }
    default:
      break;
  }
  return QFrame::eventFilter(o, e);
}

}  // namespace tormid
