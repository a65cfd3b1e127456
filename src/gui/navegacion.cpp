// Navigation bar, page list, page commands, the page-type chooser, the reorder tab and New book.
#include <QCollator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/catalogo.h"
#include "listaorde.h"
#include "panelboton.h"
#include "pintar.h"
#include "tormidf.h"

namespace {

using tormid::gui::pintarfondo;

}  // namespace

// ---- navigation bar ----

void TForm1::construirnavega(QWidget *pai) {
  // Builds the navigation strip: a table of nine tool buttons is turned into widgets left to
  // right, each stored through its member pointer and wired to its command, and the page-number
  // combo is added last.
  navega = new QWidget(pai);
  navega->setObjectName("navega");
  pintarfondo(navega, QColor(253, 210, 132));
  auto *l = new QHBoxLayout(navega);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(1);

  // One row per button: where to store the created button, its object name, fixed width, standard
  // icon and the TForm1 command it runs.
  struct Boton {
    QToolButton **destino;
    const char *nome;
    int ancho;
    QStyle::StandardPixmap icona;
    void (TForm1::*orde)();
  };
  const Boton botons[] = {
      {&SpeedButton13, "SpeedButton13", 33, QStyle::SP_DialogSaveButton, &TForm1::gardarrapido},
      {&SpeedButton167, "SpeedButton167", 33, QStyle::SP_FileDialogListView, &TForm1::reordenar},
      {&btclona, "btclona", 31, QStyle::SP_FileLinkIcon, &TForm1::clonar},
      {&SpeedButton11, "SpeedButton11", 33, QStyle::SP_FileIcon, &TForm1::novapaxina},
      {&SpeedButton8, "SpeedButton8", 33, QStyle::SP_MediaSkipBackward, &TForm1::primeira},
      {&SpeedButton9, "SpeedButton9", 33, QStyle::SP_MediaSeekBackward, &TForm1::anterior},
      {&SpeedButton10, "SpeedButton10", 33, QStyle::SP_MediaSeekForward, &TForm1::seguinte},
      {&SpeedButton12, "SpeedButton12", 33, QStyle::SP_MediaSkipForward, &TForm1::ultima},
      {&SpeedButton7, "SpeedButton7", 31, QStyle::SP_TrashIcon, &TForm1::borrarpaxina},
  };
  for (const Boton &b : botons) {
    auto *t = new QToolButton(navega);
    t->setObjectName(b.nome);
    t->setFixedSize(b.ancho, 29);
    t->setAutoRaise(true);
    t->setFocusPolicy(Qt::NoFocus);
    t->setIcon(style()->standardIcon(b.icona));
    *b.destino = t;
    l->addWidget(t);
    // The member-function pointer is captured by value, so each button calls its own row's
    // command.
    connect(t, &QToolButton::clicked, this, [this, o = b.orde] { (this->*o)(); });
  }
  numpaxinap = new QComboBox(navega);
  numpaxinap->setObjectName("numpaxinap");
  numpaxinap->setFixedSize(56, 25);
  numpaxinap->setFocusPolicy(Qt::ClickFocus);
  l->addWidget(numpaxinap);
  // The combo's index counts from 0 and pages from 1, so choosing item 0 asks for page 1.
  connect(numpaxinap, &QComboBox::activated, this, [this](int i) { saltaapaxina(i + 1); });
}

// Keeps the combo in step with the book. The items are rebuilt only when their count differs from
// numpaxinas, then the current page is selected.
void TForm1::encherlistapaxinas() {
  // The combo's signals stay blocked while it is cleared, refilled and reselected.
  QSignalBlocker b(numpaxinap);
  if (numpaxinap->count() != libro.numpaxinas) {
    numpaxinap->clear();
    for (int i = 1; i <= libro.numpaxinas; ++i) numpaxinap->addItem(QString::number(i));
  }
  // Page 3 selects item 2. An empty book, with paxinaactual 0, gives index -1 and so no selection.
  numpaxinap->setCurrentIndex(libro.paxinaactual - 1);
}

// Shows the editor for the current page's type, read from field 0 as text. Its tab is the type
// plus 6, so type 2 opens tab 8. Only with comprobada is a type above kNumTipos written back into
// the page as kNumTipos.
void TForm1::abrirpaxina(bool comprobada) {
  if (libro.paxinaactual < 1) return;
  std::string &campo0 = libro.actual().campos[0];
  if (campo0.empty()) return;  // no editor: the neutral tab stays
  int t = tormid::tipodecampo(campo0);
  if (comprobada && t > tormid::kNumTipos) {
    campo0 = std::to_string(tormid::kNumTipos);
    t = tormid::kNumTipos;
  }
  // A type that is not a number of the catalogue has no editor to show.
  if (!tormid::tipopaxina(t)) return;
  mostrarpestana(t + 6);
}

// Returns at once when n is already current. The clamp's upper end is at least 1 so its range
// stays valid on an empty book, which then returns. For example, 5 pages and n = 9 give page 5.
void TForm1::saltaapaxina(int n) {
  if (n == libro.paxinaactual) return;
  n = std::clamp(n, 1, std::max(libro.numpaxinas, 1));
  if (libro.numpaxinas < 1) return;
  // Tab 2 is shown while paxinaactual still names the page being left, as in clonar, where this
  // step stores the shown editor.
  mostrarpestana(2);
  libro.paxinaactual = n;
  encherlistapaxinas();
  abrirpaxina(true);
}

// Stops at the last page and also at page 100. Moving forward opens the page with the type check.
void TForm1::seguinte() {
  if (libro.numpaxinas <= 0 || libro.paxinaactual >= libro.numpaxinas || libro.paxinaactual >= 100) return;
  mostrarpestana(2);
  libro.paxinaactual += 1;
  encherlistapaxinas();
  abrirpaxina(true);
}

// Moving back opens the page without the type check.
void TForm1::anterior() {
  if (libro.paxinaactual <= 1) return;
  mostrarpestana(2);
  libro.paxinaactual -= 1;
  encherlistapaxinas();
  abrirpaxina(false);
}

void TForm1::primeira() {
  if (libro.paxinaactual <= 1) return;
  mostrarpestana(2);
  libro.paxinaactual = 1;
  encherlistapaxinas();
  abrirpaxina(false);
}

void TForm1::ultima() {
  // Unlike seguinte, this guard looks at the current page's range rather than at the page count,
  // and then jumps to numpaxinas.
  if (libro.paxinaactual < 1 || libro.paxinaactual > tormid::kMaxPaxinas) return;
  mostrarpestana(2);
  libro.paxinaactual = libro.numpaxinas;
  encherlistapaxinas();
  abrirpaxina(false);
}

// The type chooser on tab 1 is shown only while the book is below kMaxPaxinas; otherwise nothing
// happens.
void TForm1::novapaxina() {
  if (libro.numpaxinas < tormid::kMaxPaxinas) mostrarpestana(1);
}

void TForm1::clonar() {
  // The current page is read before tab 2 stores the editor. With no page, or when clonaractual
  // fails, tab 2 simply stays shown.
  const int p = libro.paxinaactual;
  mostrarpestana(2);  // stores the shown editor
  if (p < 1 || !libro.clonaractual()) return;
  encherlistapaxinas();
  abrirpaxina(false);
}

QString TForm1::preguntaborrar(int n) const {
  // Page 4 gives text 115 followed by "4?".
  QString t = texto(115) + QString::number(n) + "?";
  // Spanish and Asturian open a question with its own mark.
  if ((idiomaactual == 0 || idiomaactual == 8) && !t.startsWith(QChar(0xBF))) t.prepend(QChar(0xBF));
  return t;
}

void TForm1::borrarpaxina() {
  if (libro.paxinaactual <= 0) return;
  if (!preguntar(preguntaborrar(libro.paxinaactual))) return;
  // The deletion happens only after the user confirms it.
  libro.borraractual();
  encherlistapaxinas();
  tipoactual = 0;  // the editor being hidden must not be stored over the page now in its place
  mostrarpestana(2);
  // If a page is still current after the deletion, its editor opens; an emptied book goes to the
  // new-page chooser instead.
  if (libro.paxinaactual > 0)
    abrirpaxina(false);
  else
    novapaxina();
}

// Shows Panel1, then the current page's editor, type-checked, when that page has a type in field
// 0. A page with an empty type field, or a book with no pages, shows tab 1.
void TForm1::paxinas() {
  Panel1->show();
  if (libro.paxinaactual > 0) {
    encherlistapaxinas();
    if (!libro.actual().campos[0].empty()) {
      mostrarpestana(2);
      abrirpaxina(true);
    } else {
      mostrarpestana(1);
    }
  } else {
    mostrarpestana(1);
  }
}

void TForm1::novolibro() {
  // A changed book asks whether to save it; only an unchanged one asks the erase question.
  const Cambios c = preguntarcambios();
  if (c == Cambios::Cancelar) return;
  // Cancel stops here. So does a "no" to the erase question, which is asked only for an unchanged
  // book that has pages.
  if (c == Cambios::Ningun && libro.paxinaactual > 0 && !preguntarsn(texto(116))) return;
  nomegardado.clear();
  rutalibro.clear();
  tipoactual = 0;
  libro.inicializar();
  libro.prop.idiomaxogador = tormid::xogadordeidioma(idiomaactual);  // the interface's, to begin with
  numpaxinap->clear();
  // Runs the registered reset steps in order, skipping empty ones.
  for (auto &paso : aoreiniciar)
    if (paso) paso();
  panelsonavega->hide();
  Panel1->show();
  for (QToolButton *b : {bgardar, bgardarnome, btinserir, bgardarcomo, bconf, bpaxinas}) b->setEnabled(true);
  ponrecursos();
  mostrarpestana(4);
  // The book is marked saved only after all setup, so a fresh book counts as unchanged.
  libro.marcargardado();
  marcartitulo();
}

// ---- reorder tab ----

void TForm1::construirorde(QWidget *pestana3) {
  // The list fills the left side with stretch 1, and the apply button sits in a column on the
  // right, held at the top by the stretch below it.
  auto *l = new QHBoxLayout(pestana3);
  l->setContentsMargins(73, 6, 12, 12);
  l->setSpacing(12);
  auto *lista = new TListaOrde(pestana3);
  ListBox1 = lista;
  ListBox1->setObjectName("ListBox1");
  QFont f("Verdana");
  f.setPixelSize(13);
  ListBox1->setFont(f);
  ListBox1->setMinimumSize(372, 446);
  pintarfondo(ListBox1, Qt::white);
  ListBox1->setUniformItemSizes(true);
  l->addWidget(ListBox1, 1);
  auto *col = new QVBoxLayout;
  SpeedButton168 = new QToolButton(pestana3);
  SpeedButton168->setObjectName("SpeedButton168");
  SpeedButton168->setMinimumSize(90, 29);
  col->addWidget(SpeedButton168);
  col->addStretch(1);
  l->addLayout(col);
  connect(SpeedButton168, &QToolButton::clicked, this, &TForm1::aplicarorde);
}

// Refills the list from itensorde(libro), one row of fixed height 23 per item.
void TForm1::encherorde() {
  ListBox1->clear();
  const QIcon icona = style()->standardIcon(QStyle::SP_FileIcon);
  for (const std::string &item : tormid::itensorde(libro)) {
    auto *i = new QListWidgetItem(icona, QString::fromStdString(item), ListBox1);
    i->setSizeHint(QSize(0, 23));
  }
}

void TForm1::reordenar() {
  // The list is emptied before tab 3 is shown and refilled after it.
  ListBox1->clear();
  mostrarpestana(3);  // stores the shown editor
  encherorde();
  titular->setText(texto(5));
  ocultarcomunes();
}

// Reads the rows top to bottom in their current order, turns their texts back into an order with
// ordedeitens and applies it only when the book has more than one page. reordenar then rebuilds
// the list from the book.
void TForm1::aplicarorde() {
  if (libro.numpaxinas > 1) {
    std::vector<std::string> itens;
    for (int i = 0; i < ListBox1->count(); ++i) itens.push_back(ListBox1->item(i)->text().toStdString());
    libro.aplicarorde(tormid::ordedeitens(itens));
  }
  reordenar();
}

// ---- page-type chooser ----

void TForm1::construirescolledor() {
  // Rebuilds the chooser. numbotonstipo is 0 until the first build ends, so old buttons are
  // deleted only on later calls. The type loop runs from 0 to numbotonstipo inclusive, which
  // covers kNumTipos entries.
  if (numbotonstipo > 0) {
    for (auto *&b : botonscategoria) {
      delete b;
      b = nullptr;
    }
    for (int i = 0; i <= numbotonstipo; ++i) {
      delete botonstipo[static_cast<size_t>(i)];
      botonstipo[static_cast<size_t>(i)] = nullptr;
    }
  }
  // The panel stays hidden while its buttons are replaced and is shown again at the end.
  paneltipos->hide();

  QFont fcat("verdana", 9);
  for (int i = 0; i < 6; ++i) {
    auto *b = new Tpanelboton(paneltipos);
    b->setObjectName(QStringLiteral("botonscategoria%1").arg(i));
    // Category buttons are spaced 30 px apart from y = 5, so category 2 sits at y = 65.
    b->setGeometry(1, 30 * i + 5, 96, 24);
    b->setText(texto(tormid::textocategoria(i)));
    b->setFont(fcat);
    b->setColornormal(QColor(0, 242, 255));
    b->setColoractivo(QColor(234, 253, 159));
    b->setColorseleccionado(QColor(222, 191, 160));
    b->tag = i;
    connect(b, &Tpanelboton::clicado, this, [this](Tpanelboton *p) { marcarcategoria(p->tag); });
    botonscategoria[static_cast<size_t>(i)] = b;
  }

  // The sort key is the caption plus "=" and the type index, so equal captions still sort by
  // index. b is the 0-based type index.
  struct Entrada {
    QString texto;
    int b;
  };
  std::vector<Entrada> entradas;
  for (int b = 0; b < tormid::kNumTipos; ++b) {
    // Types are numbered from 1, and buttons from 0.
    const QString nome = texto(tormid::tipopaxina(b + 1)->textoescoller);
    entradas.push_back({nome + "=" + QString::number(b), b});
  }
  // The chooser's order follows the current locale's collation, ignoring case.
  QCollator orde{QLocale()};
  orde.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(entradas.begin(), entradas.end(),
                   [&](const Entrada &x, const Entrada &y) { return orde.compare(x.texto, y.texto) < 0; });

  QFont ftipo("verdana", 10, QFont::Bold);
  for (int j = 0; j < tormid::kNumTipos; ++j) {
    const Entrada &e = entradas[static_cast<size_t>(j)];
    auto *b = new Tpanelboton(paneltipos);
    // There are 17 buttons per column. For example, j = 20 goes to column 1 at x = 312, row 3 at y
    // = 100. Column 2 and beyond all use x = 518.
    const int columna = j / 17;
    b->setGeometry(columna == 0 ? 107 : columna == 1 ? 312 : 518, (j % 17) * 32 + 4, 200, 26);
    b->setFont(ftipo);
    b->setObjectName(QStringLiteral("btipo%1").arg(j));
    // Cuts at the last "=", so a caption that itself contains "=" keeps it. "Puzzle=12" is shown
    // as "Puzzle".
    b->setText(e.texto.left(e.texto.lastIndexOf('=')));
    b->tag = e.b;
    b->setColornormal(QColor(129, 225, 254));
    b->setColoractivo(QColor(234, 253, 159));
    b->setColorseleccionado(QColor(222, 191, 160));
    connect(b, &Tpanelboton::clicado, this, [this](Tpanelboton *p) { iniciatipo(p->tag); });
    // Buttons are stored by type index, not by sorted position, so type t is always found at t -
    // 1.
    botonstipo[static_cast<size_t>(e.b)] = b;
  }
  // Marks that buttons now exist, for the next rebuild's deletion loop.
  numbotonstipo = tormid::kNumTipos - 1;
  paneltipos->show();
}

// Unmarks every type button, then marks those whose type numbers, counted from 1, belong to
// category k.
void TForm1::marcarcategoria(int k) {
  for (Tpanelboton *b : botonstipo)
    if (b) b->setActivo(false);
  for (int t : tormid::membroscategoria(k))
    if (Tpanelboton *b = botonstipo[static_cast<size_t>(t - 1)]) b->setActivo(true);
}

// b is the 0-based index from the button's tag. The new page gets type b + 1 in field 0, and its
// editor tab is the type plus 6, so b = 1 opens tab 8.
void TForm1::iniciatipo(int b) {
  if (b < 0 || b >= tormid::kNumTipos) return;
  // At 99 pages nothing is inserted, and the current page keeps its type.
  if (!libro.paxinanova(1)) return;
  const int t = b + 1;
  libro.actual().campos[0] = std::to_string(t);
  // A type-39 page starts with field 26 set to "1".
  if (t == 39) libro.actual().campos[26] = "1";
  if (t == 2) {
    // The text of a new image-and-text page stands beside the picture, at a size to write in.
    auto &f = libro.actual().campos;
    f[8] = "310";   // left
    f[9] = "10";    // top
    f[10] = "320";  // height
    f[11] = "280";  // width
  }
  encherlistapaxinas();
  mostrarpestana(t + 6);
}
