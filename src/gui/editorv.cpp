/*
 * Builds the visual rich-text editor: a toolbar of formatting buttons and hidden font boxes, a
 * QTextEdit, and a strip of background swatches. Opening copies a display's HTML into the
 * EdicionTexto state; FormShow parses it through htmlamarcas and htmlarico into a TextoFormato
 * model and loads that into the document. Each formatting command follows one order: ampliar,
 * atributosinicio, change one attribute, narrow explicitos to it, then aplicarseleccion. Applying
 * runs the document back through documentoamodelo, ricoahtml and marcasahtml into the display.
 * eventFilter ties the toolbar resize, swatch clicks and viewport mouse releases to the dialog.
 */
#include "editorv.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDialog>
#include <QFrame>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "adaptadortexto.h"
#include "core/textosextra.h"

namespace tormid {

namespace {

// Which picture icona draws, one for each drawn toolbar button.
enum class Debuxo { negra, cursiva, sublinado, esquerda, centro, dereita, cor, fonte };

// The pictures of the toolbar buttons, drawn here so that the window needs no image files.
QIcon icona(Debuxo d) {
  // Transparent 20×20 canvas, so only the strokes show on the raised button.
  QPixmap px(20, 20);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f(QStringLiteral("Serif"));
  f.setPixelSize(16);
  // letra sets the font on each call, so bold, italic, underline or size changes made to f in the
  // switch before calling it are used.
  auto letra = [&](const QString &s, const QColor &c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRect(0, 0, 20, 18), Qt::AlignCenter, s);
  };
  // Four 2-pixel lines at y 4, 8, 12 and 16, widths 16, 10, 16, 10; a negative shift starts them
  // at x 2, zero centres them and a positive one ends them at x 18. Example: width 10 centred runs
  // 5–15, right-aligned 8–18.
  auto linas = [&](int desprazamento) {
    p.setPen(QPen(Qt::black, 2));
    const int anchos[] = {16, 10, 16, 10};
    for (int i = 0; i < 4; ++i) {
      const int w = anchos[i];
      const int x = desprazamento < 0 ? 2 : desprazamento == 0 ? (20 - w) / 2 : 18 - w;
      p.drawLine(x, 4 + 4 * i, x + w, 4 + 4 * i);
    }
  };
  switch (d) {
    case Debuxo::negra:
      f.setBold(true);
      letra(QStringLiteral("B"), Qt::black);
      break;
    case Debuxo::cursiva:
      f.setItalic(true);
      letra(QStringLiteral("I"), Qt::black);
      break;
    case Debuxo::sublinado:
      f.setUnderline(true);
      letra(QStringLiteral("U"), Qt::black);
      break;
    case Debuxo::esquerda:
      linas(-1);
      break;
    case Debuxo::centro:
      linas(0);
      break;
    case Debuxo::dereita:
      linas(1);
      break;
    case Debuxo::cor:
      letra(QStringLiteral("A"), Qt::black);
      // A red bar under the letter marks the colour command.
      p.fillRect(2, 16, 16, 4, Qt::red);
      break;
    case Debuxo::fonte:
      // Two letters at 13 pixels instead of the 16 used for single letters.
      f.setPixelSize(13);
      letra(QStringLiteral("Aa"), Qt::darkBlue);
      break;
  }
  return QIcon(px);
}

// Every toolbar button is 28×28 at y 2, inside the 33-pixel panel; only the left edge varies.
QToolButton *boton(QWidget *pai, const char *nome, int esquerda, const QIcon &ic) {
  auto *b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setAutoRaise(true);
  b->setIcon(ic);
  b->setGeometry(esquerda, 2, 28, 28);
  return b;
}

// The swatch's colour lives in its Window palette role; btblancoClick reads it back from there,
// and auto-fill is needed for that role to be painted.
QFrame *mostra(QWidget *pai, const char *nome, int esquerda, const QColor &c) {
  auto *m = new QFrame(pai);
  m->setObjectName(nome);
  m->setFrameShape(QFrame::Box);
  m->setGeometry(esquerda, 3, 25, 20);
  m->setAutoFillBackground(true);
  QPalette p = m->palette();
  p.setColor(QPalette::Window, c);
  m->setPalette(p);
  m->setCursor(Qt::PointingHandCursor);
  return m;
}

}  // namespace

// estado_ is either the shared state or propio_, so no member checks it for null.
Tfeditor1::Tfeditor1(EdicionTexto *estado, QWidget *parent)
    : QDialog(parent, Qt::Tool), estado_(estado ? estado : &propio_) {
  setObjectName("Tfeditor1");
  setWindowTitle(QStringLiteral(" "));
  setSizeGripEnabled(true);
  resize(587, 497);

  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  // Toolbar.
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(33);
  SpeedButton1 = boton(Panel1, "SpeedButton1", 0, icona(Debuxo::negra));
  SpeedButton2 = boton(Panel1, "SpeedButton2", 29, icona(Debuxo::cursiva));
  SpeedButton3 = boton(Panel1, "SpeedButton3", 59, icona(Debuxo::sublinado));
  // Hidden and without an icon; no signal is connected to it.
  SpeedButton4 = boton(Panel1, "SpeedButton4", 89, QIcon());
  SpeedButton4->hide();
  SpeedButton7 = boton(Panel1, "SpeedButton7", 118, icona(Debuxo::esquerda));
  SpeedButton10 = boton(Panel1, "SpeedButton10", 148, icona(Debuxo::centro));
  SpeedButton9 = boton(Panel1, "SpeedButton9", 178, icona(Debuxo::dereita));
  SpeedButton8 = boton(Panel1, "SpeedButton8", 208, icona(Debuxo::cor));
  combofuentes = new QComboBox(Panel1);
  combofuentes->setObjectName("combofuentes");
  combofuentes->setEditable(true);
  // NoInsert keeps typed names out of the list, which FormShow rebuilds on each opening.
  combofuentes->setInsertPolicy(QComboBox::NoInsert);
  combofuentes->setGeometry(246, 5, 125, 23);
  combofuentes->setEditText(QStringLiteral("Verdana"));
  combofuentes->hide();
  SpeedButton11 = boton(Panel1, "SpeedButton11", 376, icona(Debuxo::fonte));
  cbtamano = new QComboBox(Panel1);
  cbtamano->setObjectName("cbtamano");
  cbtamano->setEditable(true);
  cbtamano->setInsertPolicy(QComboBox::NoInsert);
  cbtamano->setGeometry(423, 5, 50, 23);
  // The preset sizes; any other integer typed in is accepted by cbtamanoSelect.
  cbtamano->addItems({"8", "10", "12", "14", "16", "18", "20", "24", "28", "32", "46", "54"});
  cbtamano->setEditText(QStringLiteral("12"));
  cbtamano->hide();
  // Both start at x 0; colocarbotons moves them to the right end of the panel.
  SpeedButton5 = boton(Panel1, "SpeedButton5", 0, style()->standardIcon(QStyle::SP_DialogApplyButton));
  SpeedButton6 = boton(Panel1, "SpeedButton6", 0, style()->standardIcon(QStyle::SP_DialogCloseButton));
  // The filter repositions the apply and close buttons whenever Panel1 is resized.
  Panel1->installEventFilter(this);
  l->addWidget(Panel1);

  // The text.
  editorvisualp = new QFrame(this);
  editorvisualp->setObjectName("editorvisualp");
  auto *lt = new QVBoxLayout(editorvisualp);
  lt->setContentsMargins(0, 0, 0, 0);
  l->addWidget(editorvisualp, 1);

  // Background swatches.
  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFixedHeight(26);
  btblanco = mostra(Panel2, "btblanco", 36, Qt::white);
  btblanco1 = mostra(Panel2, "btblanco1", 66, QColor(0, 128, 255));
  btblanco2 = mostra(Panel2, "btblanco2", 96, QColor(51, 51, 51));
  // A QFrame has no click signal, so the swatches' clicks are caught in eventFilter.
  for (QFrame *m : {btblanco, btblanco1, btblanco2}) m->installEventFilter(this);
  l->addWidget(Panel2);

  ColorDialog1 = new QColorDialog(Qt::black, this);
  ColorDialog1->setObjectName("ColorDialog1");
  dfuente = new QFontDialog(this);
  dfuente->setObjectName("dfuente");

  menuparartf = new QMenu(this);
  menuparartf->setObjectName("menuparartf");
  itemCopy = menuparartf->addAction(QStringLiteral("Copiar"));
  itemCopy->setObjectName("itemCopy");
  itemPaste = menuparartf->addAction(QStringLiteral("Pegar"));
  itemPaste->setObjectName("itemPaste");

  // FormCreate: the editing control, with its own font.
  editorvisual = new QTextEdit(editorvisualp);
  editorvisual->setObjectName("editorvisual");
  QFont fe(QStringLiteral("verdana"));
  fe.setPointSize(14);
  editorvisual->setFont(fe);
  // Set on both the widget and its document, so text with no explicit font shows in 14-point
  // Verdana.
  editorvisual->document()->setDefaultFont(fe);
  editorvisual->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // CustomContextMenu replaces the built-in menu with menuparartf, shown at the click point mapped
  // to screen coordinates.
  editorvisual->setContextMenuPolicy(Qt::CustomContextMenu);
  // Mouse releases in the viewport refresh the font boxes after a click or drag.
  editorvisual->viewport()->installEventFilter(this);
  lt->addWidget(editorvisual);

  connect(SpeedButton1, &QToolButton::clicked, this, [this] { formatotexto(0); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { formatotexto(1); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { formatotexto(2); });
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { alinear(Alineacion::esquerda); });
  connect(SpeedButton10, &QToolButton::clicked, this, [this] { alinear(Alineacion::centro); });
  connect(SpeedButton9, &QToolButton::clicked, this, [this] { alinear(Alineacion::dereita); });
  connect(SpeedButton8, &QToolButton::clicked, this, &Tfeditor1::SpeedButton8Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &Tfeditor1::SpeedButton11Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &Tfeditor1::SpeedButton5Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &Tfeditor1::SpeedButton6Click);
  connect(cbtamano, &QComboBox::textActivated, this, &Tfeditor1::cbtamanoSelect);
  connect(combofuentes, &QComboBox::textActivated, this, &Tfeditor1::combofuentesSelect);
  connect(editorvisual, &QTextEdit::selectionChanged, this, &Tfeditor1::editorvisualSelectionChange);
  // Both signals refresh the boxes, so they follow the caret as well as the selection.
  connect(editorvisual, &QTextEdit::cursorPositionChanged, this, &Tfeditor1::editorvisualSelectionChange);
  connect(editorvisual, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { menuparartf->popup(editorvisual->viewport()->mapToGlobal(p)); });
  connect(itemCopy, &QAction::triggered, this, &Tfeditor1::itemCopyClick);
  connect(itemPaste, &QAction::triggered, this, &Tfeditor1::itemPasteClick);

  // Places the buttons for the panel's width at construction; later widths come through the Resize
  // filter.
  colocarbotons();
  ponidioma(0);
}

void Tfeditor1::ponidioma(int n) {
  // The three swatches share one tool-tip key.
  const std::pair<QWidget *, const char *> axudas[] = {
      {SpeedButton1, "axuda.negra"},    {SpeedButton2, "axuda.cursiva"}, {SpeedButton3, "axuda.sublinado"},
      {SpeedButton7, "axuda.esquerda"}, {SpeedButton10, "axuda.centro"}, {SpeedButton9, "axuda.dereita"},
      {SpeedButton8, "axuda.cortexto"}, {SpeedButton11, "axuda.fonte"},  {SpeedButton5, "axuda.aplicartexto"},
      {SpeedButton6, "axuda.pechar"},   {btblanco, "axuda.fondoeditor"}, {btblanco1, "axuda.fondoeditor"},
      {btblanco2, "axuda.fondoeditor"},
  };
  for (const auto &[w, clave] : axudas) w->setToolTip(QString::fromStdString(textoextra(clave, n)));
}

Tfeditor1::~Tfeditor1() = default;

// Close sits 30 pixels from the right edge and apply 60. Example: a width of 587 puts close at x
// 557 and apply at 527.
void Tfeditor1::colocarbotons() {
  const int w = Panel1->width();
  SpeedButton6->move(w - 30, 2);
  SpeedButton5->move(w - 60, 2);
}

// Only a left click on a swatch is consumed; Resize and viewport releases still reach QDialog's
// own filter.
bool Tfeditor1::eventFilter(QObject *o, QEvent *e) {
  if (o == Panel1 && e->type() == QEvent::Resize) {
    colocarbotons();
  } else if (e->type() == QEvent::MouseButtonRelease) {
    auto *me = static_cast<QMouseEvent *>(e);
    if (o == editorvisual->viewport()) {
      editorvisualSelectionChange();
    } else if (me->button() == Qt::LeftButton && (o == btblanco || o == btblanco1 || o == btblanco2)) {
      btblancoClick(static_cast<QFrame *>(o));
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// ---- opening ----

void Tfeditor1::abrireditorvisual(TVisorHtml *visor) {
  if (!visor) return;
  estado_->textoeditar = visor->html();
  estado_->controleditado = visor;
  // A parse failure has already been reported, so the window is not shown.
  if (!FormShow()) return;
  executar();
}

void Tfeditor1::vincular(TVisorHtml *visor) {
  if (!visor) return;
  // Each call adds a connection; pressing the display then opens the editor on that display.
  connect(visor, &TVisorHtml::premido, this, [this, visor] { abrireditorvisual(visor); });
}

bool Tfeditor1::FormShow() {
  const ListaFontes lf = lerfontes();
  // avisofontes_ limits the warning to once per editor; the list returned is still loaded below.
  if (!lf.ok && !avisofontes_) {
    avisofontes_ = true;
    mensaxe(QStringLiteral("No se pudo ejecutar fc-list (%1): se ofrece una lista corta de fuentes.")
                .arg(QString::fromStdString(lf.erro)));
  }
  // clear() would empty the edit text, so the current face is saved and put back.
  const QString cara = combofuentes->currentText();
  combofuentes->clear();
  for (const std::string &f : lf.fontes) combofuentes->addItem(QString::fromStdString(f));
  combofuentes->setEditText(cara);

  QTextDocument *doc = editorvisual->document();
  // The model starts from the document's default character format, the 14-point Verdana set in the
  // constructor.
  TextoFormato t(formatode(QTextCharFormat(), *doc));
  // Empty text skips parsing and loads the empty model, clearing the document.
  if (!estado_->textoeditar.isEmpty()) {
    try {
      htmlarico(htmlamarcas(estado_->textoeditar.toStdString()), t);
    } catch (const std::exception &e) {
      mensaxe(QString::fromStdString(e.what()));
      // On an exception the document keeps its previous contents.
      return false;
    }
  }
  modeloadocumento(t, *doc);
  // The caret starts at the beginning of the loaded text.
  editorvisual->setTextCursor(QTextCursor(doc));
  editorvisual->setFocus();
  return true;
}

int Tfeditor1::executar() {
  // Centres the dialog on the available area of its screen before the modal run.
  if (const QScreen *s = screen()) move(s->availableGeometry().center() - rect().center());
  return exec();
}

void Tfeditor1::mensaxe(const QString &texto) {
  QMessageBox::critical(this, QStringLiteral("Tormid"), texto);
}

bool Tfeditor1::escollercor(QColor &cor) {
  ColorDialog1->setCurrentColor(cor);
  // Cancel leaves cor unchanged; an accepted but invalid colour also returns false.
  if (ColorDialog1->exec() != QDialog::Accepted) return false;
  cor = ColorDialog1->selectedColor();
  return cor.isValid();
}

bool Tfeditor1::escollerfonte(QString &face, int &tamano) {
  QFont f(face);
  // A size of 0 or less leaves the font's default size in the dialog.
  if (tamano > 0) f.setPointSize(tamano);
  dfuente->setCurrentFont(f);
  if (dfuente->exec() != QDialog::Accepted) return false;
  const QFont s = dfuente->selectedFont();
  face = s.family();
  // Fonts with no point size keep the old tamano; face is replaced on every accept.
  if (s.pointSize() > 0) tamano = s.pointSize();
  return true;
}

ListaFontes Tfeditor1::lerfontes() { return listafontes(); }

// ---- commands ----

void Tfeditor1::ampliar() {
  // With no selection, selects the one character after the caret so the command changes it; at the
  // end of the document movePosition fails and the caret stays.
  QTextCursor c = editorvisual->textCursor();
  if (c.hasSelection()) return;
  if (c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor)) editorvisual->setTextCursor(c);
}

TTextAttr Tfeditor1::atributosinicio() const {
  const QTextCursor c = editorvisual->textCursor();
  const QTextDocument &doc = *editorvisual->document();
  // characterCount includes the final paragraph separator, so a position below count − 1 has a
  // character after it. Example: for "ab" the count is 3; a caret at 2 takes the typing format
  // below.
  if (c.hasSelection() || c.position() < doc.characterCount() - 1)
    return atributosen(doc, c.selectionStart());
  // The caret is after the last character: what would be typed there.
  TTextAttr a;
  static_cast<FormatoCaracter &>(a) = formatode(editorvisual->currentCharFormat(), doc);
  a.alignment = alineacionde(c.blockFormat().alignment());
  a.explicitos = atributo::todos;
  return a;
}

void Tfeditor1::aplicarseleccion(const TTextAttr &a) {
  const QTextCursor c = editorvisual->textCursor();
  if (c.hasSelection())
    aplicaratributos(*editorvisual->document(), a, c.selectionStart(), c.selectionEnd() - c.selectionStart());
  else
    editorvisual->mergeCurrentCharFormat(formatoexplicito(a));
}

// The toggle is decided by the first selected character: if it is bold, the whole selection
// becomes plain. explicitos is narrowed so only the toggled attribute is written.
void Tfeditor1::formatotexto(int estilo) {
  ampliar();
  TTextAttr a = atributosinicio();
  switch (estilo) {
    case 0:
      a.bold = !a.bold;
      a.explicitos = atributo::bold;
      break;
    case 1:
      a.italic = !a.italic;
      a.explicitos = atributo::italic;
      break;
    case 2:
      a.underline = !a.underline;
      a.explicitos = atributo::underline;
      break;
    default:
      // ampliar has already run, so an unknown style can leave one character selected.
      return;
  }
  aplicarseleccion(a);
}

void Tfeditor1::alinear(Alineacion al) {
  QTextDocument *doc = editorvisual->document();
  const QTextCursor c = editorvisual->textCursor();
  QTextBlock b = doc->findBlock(c.selectionStart());
  QTextBlock ultimo = doc->findBlock(c.selectionEnd());
  // A selection that ends where a paragraph begins does not reach into that paragraph.
  if (c.hasSelection() && ultimo != b && c.selectionEnd() == ultimo.position()) ultimo = ultimo.previous();
  // bf sets only the alignment, so merging keeps each paragraph's other block properties.
  QTextBlockFormat bf;
  bf.setAlignment(aliniamentoqt(al));
  // Walks from the first paragraph to ultimo inclusive.
  for (; b.isValid(); b = b.next()) {
    QTextCursor(b).mergeBlockFormat(bf);
    if (b == ultimo) break;
  }
}

void Tfeditor1::SpeedButton8Click() {
  QColor c = ColorDialog1->currentColor();
  // Cancelling leaves the text and caret as they were; the widening happens only after a colour is
  // chosen.
  if (!escollercor(c)) return;
  ampliar();
  TTextAttr a = atributosinicio();
  // Only red, green and blue are kept; the colour's alpha is dropped.
  a.color = Cor{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue())};
  a.explicitos = atributo::color;
  aplicarseleccion(a);
}

void Tfeditor1::SpeedButton11Click() {
  ampliar();
  TTextAttr a = atributosinicio();
  QString face = QString::fromStdString(a.face);
  int tamano = a.size;
  // On cancel, face and size keep the values read at the selection start and are still applied to
  // the whole selection.
  if (escollerfonte(face, tamano)) {
    a.face = face.toStdString();
    a.size = tamano;
  }
  a.explicitos = atributo::face | atributo::size;
  aplicarseleccion(a);
}

void Tfeditor1::cbtamanoSelect() {
  ampliar();
  TTextAttr a = atributosinicio();
  bool ok = false;
  // Surrounding spaces are trimmed, so "14 " counts as 14.
  const int n = cbtamano->currentText().trimmed().toInt(&ok);
  if (!ok) {
    // Nothing is applied, but ampliar may already have selected a character.
    mensaxe(QStringLiteral("'%1' is not a valid integer value").arg(cbtamano->currentText()));
    return;
  }
  a.size = n;
  a.explicitos = atributo::size;
  aplicarseleccion(a);
}

void Tfeditor1::combofuentesSelect() {
  ampliar();
  TTextAttr a = atributosinicio();
  // The text is used as typed, whether or not it appears in the list.
  a.face = combofuentes->currentText().toStdString();
  a.explicitos = atributo::face;
  aplicarseleccion(a);
}

void Tfeditor1::editorvisualSelectionChange() {
  // The boxes follow the caret; the selection is not widened here, so a click only places it.
  const TTextAttr a = atributosinicio();
  // The boxes show the first selected character, or the typing format at the end of the text.
  combofuentes->setEditText(QString::fromStdString(a.face));
  cbtamano->setEditText(QString::number(a.size));
}

void Tfeditor1::btblancoClick(QFrame *m) {
  if (!m) return;
  QPalette p = editorvisual->palette();
  // Only the view's background changes; the document, and so htmlactual, are not affected.
  p.setColor(QPalette::Base, m->palette().color(QPalette::Window));
  editorvisual->setPalette(p);
}

void Tfeditor1::itemCopyClick() { editorvisual->copy(); }

void Tfeditor1::itemPasteClick() { editorvisual->paste(); }

QString Tfeditor1::htmlactual() const {
  // The reverse of FormShow's chain: document to model, model to rich HTML, then to the display's
  // HTML.
  return QString::fromStdString(marcasahtml(ricoahtml(documentoamodelo(*editorvisual->document()))));
}

void Tfeditor1::SpeedButton5Click() {
  // The display is updated and the window stays open; textoeditar keeps the HTML read when the
  // editor opened.
  if (estado_->controleditado) estado_->controleditado->setHtml(htmlactual());
}

// Closes without touching the display.
void Tfeditor1::SpeedButton6Click() { reject(); }

}  // namespace tormid
