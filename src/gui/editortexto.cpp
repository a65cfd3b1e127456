/*
 * Builds the source-text dialog: a header strip with a blue "<HTML>" label and apply/close buttons
 * above a plain text box that never wraps. abrireditortexto copies a display's HTML and the
 * display itself into the EdicionTexto state, FormShow turns that HTML into editable lines, and
 * the modal run lets the user edit. Applying converts the box back with textoahtml, stores it in
 * textoeditar and pushes it into the display, leaving the window open. Because estado_ may point
 * at state shared with the visual editor, textoeditar and controleditado are what both windows
 * read and write.
 */
#include "editortexto.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/htmlrico.h"
#include "core/textosextra.h"

namespace tormid {

// estado_ falls back to propio_, so the rest of the class can use estado_ without checking for
// null.
Tfeditortexto::Tfeditortexto(EdicionTexto *estado, QWidget *parent)
    : QDialog(parent, Qt::Tool), estado_(estado ? estado : &propio_) {
  setObjectName("Tfeditortexto");
  setWindowTitle(QStringLiteral(" "));
  setSizeGripEnabled(true);
  resize(463, 480);

  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(33);
  auto *lp = new QHBoxLayout(Panel1);
  lp->setContentsMargins(16, 2, 4, 2);
  Label1 = new QLabel(QStringLiteral("<HTML>"), Panel1);
  Label1->setObjectName("Label1");
  // PlainText keeps the label's angle brackets from being read as markup.
  Label1->setTextFormat(Qt::PlainText);
  QFont fl(QStringLiteral("Verdana"));
  fl.setBold(true);
  Label1->setFont(fl);
  QPalette pl = Label1->palette();
  pl.setColor(QPalette::WindowText, Qt::blue);
  Label1->setPalette(pl);
  lp->addWidget(Label1);
  lp->addStretch(1);
  SpeedButton5 = new QToolButton(Panel1);
  SpeedButton5->setObjectName("SpeedButton5");
  SpeedButton5->setAutoRaise(true);
  SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  SpeedButton6 = new QToolButton(Panel1);
  SpeedButton6->setObjectName("SpeedButton6");
  SpeedButton6->setAutoRaise(true);
  SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  lp->addWidget(SpeedButton5);
  lp->addWidget(SpeedButton6);
  l->addWidget(Panel1);

  editortexto = new QPlainTextEdit(this);
  editortexto->setObjectName("editortexto");
  editortexto->setFont(QFont(QStringLiteral("Verdana")));
  editortexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // No wrapping, so each line of the box is exactly one line break of the text.
  editortexto->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPalette pe = editortexto->palette();
  pe.setColor(QPalette::Text, Qt::black);
  editortexto->setPalette(pe);
  l->addWidget(editortexto, 1);

  ponidioma(0);
  connect(SpeedButton5, &QToolButton::clicked, this, &Tfeditortexto::SpeedButton5Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &Tfeditortexto::SpeedButton6Click);
}

void Tfeditortexto::abrireditortexto(TVisorHtml *visor) {
  // A null display leaves the state untouched and shows nothing.
  if (!visor) return;
  estado_->textoeditar = visor->html();
  estado_->controleditado = visor;
  FormShow();
  executar();
}

void Tfeditortexto::FormShow() {
  // brasaltos turns the stored HTML into the lines shown, so the box holds a line-based form of
  // textoeditar rather than the HTML as stored.
  editortexto->setPlainText(QString::fromStdString(brasaltos(estado_->textoeditar.toStdString())));
  editortexto->setFocus();
}

QString Tfeditortexto::textocaixa() const {
  // toPlainText() would turn non-breaking spaces into plain ones.
  QString s = editortexto->document()->toRawText();
  // toRawText ends blocks with Unicode paragraph or line separators; both become '\n' so that
  // textoahtml sees ordinary line breaks.
  s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  s.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return s;
}

void Tfeditortexto::SpeedButton5Click() {
  // The stored text is the converted HTML, not the raw box text, so a later FormShow starts from
  // what the display received.
  const QString html = QString::fromStdString(textoahtml(textocaixa().toStdString()));
  estado_->textoeditar = html;
  if (estado_->controleditado) estado_->controleditado->setHtml(html);
}

// reject() only closes; textoeditar and the display keep whatever the last apply left.
void Tfeditortexto::SpeedButton6Click() { reject(); }

void Tfeditortexto::ponidioma(int n) {
  SpeedButton5->setToolTip(QString::fromStdString(textoextra("axuda.aplicartexto", n)));
  SpeedButton6->setToolTip(QString::fromStdString(textoextra("axuda.pechar", n)));
}

}  // namespace tormid
