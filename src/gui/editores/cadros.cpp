// The editors of the squares, memory and formulas pages: squares (36), formulas (49) and
// memory (51).
//
// The rows of core/familias/controis_cadros.cpp show and store the plain controls; this unit
// builds the tabs and keeps what the rows cannot: the squares' painting grid with its colour
// panels, the formulas' grid (its handlers write the page record at once) and the memory's two
// picture slots, whose drops also mark the piece as used.

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVariant>
#include <array>
#include <string>

#include "core/familias/controis.h"
#include "core/recursos.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/preguntas.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

std::string &campo(Paxina &p, int k) { return p.campos[static_cast<size_t>(k)]; }

/// The characters (code points) of a field.
std::u32string caracteres(const std::string &s) { return QString::fromStdString(s).toStdU32String(); }

/// The c-th character (1-based) of a field, empty when it has none.
QString caracter(const std::string &s, int c) {
  const std::u32string u = caracteres(s);
  return c >= 1 && static_cast<size_t>(c) <= u.size() ? QString::fromUcs4(&u[static_cast<size_t>(c - 1)], 1)
                                                      : QString();
}

/// Replaces the c-th character of a field, padding a shorter field with `recheo` first.
void poncaracter(std::string &s, int c, const QString &x, char32_t recheo) {
  std::u32string u = caracteres(s);
  if (u.size() < static_cast<size_t>(c)) u.resize(static_cast<size_t>(c), recheo);
  const std::u32string novo = x.toStdU32String();
  u[static_cast<size_t>(c - 1)] = novo.empty() ? recheo : novo[0];
  s = QString::fromStdU32String(u).toStdString();
}

/// A grid of fixed cells without headers or scroll bars, that never edits its cells itself.
QTableWidget *reixa(QWidget *pai, const char *nome, int x, int y, int columnas, int filas, int lado) {
  auto *t = novo<QTableWidget>(pai, nome, x, y, columnas * lado + 2, filas * lado + 2);
  t->setColumnCount(columnas);
  t->setRowCount(filas);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setMinimumSectionSize(1);
  t->horizontalHeader()->setDefaultSectionSize(lado);
  t->verticalHeader()->setDefaultSectionSize(lado);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  for (int r = 0; r < filas; ++r)
    for (int c = 0; c < columnas; ++c) {
      auto *item = new QTableWidgetItem;
      item->setBackground(Qt::white);
      t->setItem(r, c, item);
    }
  return t;
}

// ---- type 36, squares ----

/// The colours of numbers 1 to 8, the colour panels `corpanel0` to `corpanel7` in order.
constexpr std::array<const char *, 8> kPaleta = {"FF0000", "00FF00", "0000FF", "FF8000",
                                                 "FFFF00", "C8A2C8", "FFFFFF", "000000"};
constexpr std::array<const char *, 8> kRotulosCor = {"1", "2", "3", "4", "5", "6", " 7", " 8"};
constexpr int kFilasCadros = 7, kColumnasCadros = 8;
/// The chosen painting colour (0 to 7), kept on the window for the whole run.
constexpr const char *kCorEscollida = "corcadros";

/// A square holding `valor`: its palette colour, white when empty; a character that is no
/// colour (from a book made elsewhere) shows grey and is kept as it is.
void poncadro(QTableWidgetItem *item, const QString &valor) {
  item->setData(Qt::UserRole, valor);
  QColor fondo = Qt::white;
  if (valor.size() == 1 && valor[0] >= QChar('1') && valor[0] <= QChar('8'))
    fondo = cor(std::string(kPaleta[static_cast<size_t>(valor[0].unicode() - '1')]));
  else if (!valor.isEmpty())
    fondo = QColor(192, 192, 192);
  item->setBackground(fondo);
}

QString valorcadro(const QTableWidgetItem *item) {
  return item ? item->data(Qt::UserRole).toString() : QString();
}

int corescollida(TForm1 &form) {
  const int i = form.property(kCorEscollida).toInt();
  return i >= 0 && i < 8 ? i : 0;
}

/// `corpanel0Click`: panel i becomes the painting colour and the bar moves under it.
void escollercor(TForm1 &form, QWidget *t, int i) {
  form.setProperty(kCorEscollida, i);
  if (auto *barra = filho<QWidget>(t, "marcapnc")) barra->move(48 + 40 * i, barra->y());
}

/// `pncadrosClick`: painting a square ends the random pattern; a painted square is emptied.
void pintarcadro(TForm1 &form, QWidget *t, int fila, int columna) {
  auto *grella = filho<QTableWidget>(t, "pncadros");
  QTableWidgetItem *item = grella ? grella->item(fila, columna) : nullptr;
  if (!item) return;
  if (auto *alea = filho<QCheckBox>(t, "chcadroalea"); alea && alea->isChecked()) alea->setChecked(false);
  poncadro(item, valorcadro(item).isEmpty() ? QString::number(corescollida(form) + 1) : QString());
}

void construircadros(TForm1 &form, QWidget *t) {
  auto *grella = reixa(t, "pncadros", 44, 52, kColumnasCadros, kFilasCadros, 40);
  grella->resize(325, 285);
  grella->setFocusPolicy(Qt::NoFocus);
  QObject::connect(grella, &QTableWidget::cellClicked, &form,
                   [&form, t](int fila, int columna) { pintarcadro(form, t, fila, columna); });

  for (int i = 0; i < 8; ++i) {
    const auto k = static_cast<size_t>(i);
    const QByteArray nome = "corpanel" + QByteArray::number(i);
    auto *panel = novo<QLabel>(t, nome.constData(), 48 + 40 * i, 376, 33, 33);
    panel->setText(kRotulosCor[k]);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setCursor(Qt::PointingHandCursor);
    ponercor(panel, kPaleta[k]);  // also gives the number a legible colour on the panel's
    aoclicar(panel, [&form, t, i] { escollercor(form, t, i); });
  }
  auto *barra = novo<QFrame>(t, "marcapnc", 48 + 40 * corescollida(form), 414, 33, 9);
  ponercor(barra, "000080");

  auto *tipo = novo<QGroupBox>(t, "GroupBox101", 400, 52, 200, 136);
  for (int i = 1; i <= 4; ++i)
    novo<QRadioButton>(tipo, ("chcadro" + QByteArray::number(i)).constData(), 12, 24 + 26 * (i - 1), 180, 22);
  if (auto *primeiro = filho<QRadioButton>(tipo, "chcadro1")) primeiro->setChecked(true);
  marca(t, "chcadroalea", 400, 200, 200);
  marca(t, "chcadroaleacor", 400, 228, 200);
}

void mostrarcadros(TForm1 &, QWidget *t, Paxina &p) {
  if (auto *grella = filho<QTableWidget>(t, "pncadros"))
    for (int r = 1; r <= kFilasCadros; ++r) {
      for (int c = 1; c <= kColumnasCadros; ++c) {
        const QString x = caracter(campo(p, r), c);
        if (QTableWidgetItem *item = grella->item(r - 1, c - 1)) poncadro(item, x == "0" ? QString() : x);
      }
    }
  if (auto *alea = filho<QCheckBox>(t, "chcadroalea")) alea->setChecked(campo(p, 26) != "1");
  // Another value of field 8 leaves the kind of task as it was.
  const std::string &forma = campo(p, 8);
  if (forma.size() == 1 && forma[0] >= '0' && forma[0] <= '3')
    if (auto *b = filho<QRadioButton>(t, ("chcadro" + std::to_string(forma[0] - '0' + 1)).c_str()))
      b->setChecked(true);
}

void gardarcadros(TForm1 &, QWidget *t, Paxina &p) {
  auto *alea = filho<QCheckBox>(t, "chcadroalea");
  auto *grella = filho<QTableWidget>(t, "pncadros");
  if (!grella || (alea && alea->isChecked())) return;  // a random pattern keeps the rows
  for (int r = 1; r <= kFilasCadros; ++r) {
    std::string fila;
    for (int c = 1; c <= kColumnasCadros; ++c) {
      const QString v = valorcadro(grella->item(r - 1, c - 1));
      fila += v.isEmpty() ? std::string("0") : v.toStdString();
    }
    campo(p, r) = fila;
  }
}

// ---- type 51, memory ----

struct SlotPeza {
  const char *imaxe, *nome, *quitar, *rotulo;
  int campo;          ///< the picture
  int marca;          ///< the field that records that the slot was used
  const char *valor;  ///< what it records
  int x;
};

constexpr SlotPeza kPezas[] = {
    {"cadros2imx1", "cadros2imxtx1", "cadros2imxbt1", "labelcadros2", 4, 1, "1", 250},
    {"cadros2imx2", "cadros2imxtx2", "cadros2imxbt2", "labelcadros2c", 5, 2, "2", 420},
};

void construircadros2(TForm1 &form, QWidget *t) {
  auto *numero = linha(t, "cadros2txnumero", 110, 20, 40);
  numero->setMaxLength(2);
  rotulo(t, "cadros2txlabel", QString(), 20, 21, 86);
  marca(t, "chcadros2alea", 20, 60, 200);
  marca(t, "chcadros2numeros", 20, 88, 200);
  marca(t, "cdr_visible", 20, 116, 200);

  for (const SlotPeza &s : kPezas) {
    rotulo(t, s.rotulo, QString(), s.x, 20, 150);
    auto *imaxe = cadroimaxe(t, s.imaxe, s.x, 44, 120, 120);
    auto *nome = caixanome(t, s.nome, s.x, 172, 120);
    auto *quitarbt = quitar(t, s.quitar, s.x + 124, 172, false);
    // `cadros2imx1DragDrop`: the drop, then the mark, whether or not a picture was stored.
    auto soltar = [&form, imaxe, nome, s] {
      form.ponerim(imaxe, nome, s.campo);
      campo(form.libro.actual(), s.marca) = s.valor;
    };
    form.alvorecurso(imaxe, Destino::Imaxe, soltar);
    form.alvorecurso(nome, Destino::Imaxe, soltar);
    // The remove button empties the picture only: the piece stays marked.
    QObject::connect(quitarbt, &QAbstractButton::clicked, &form,
                     [&form, imaxe, nome, s] { form.quitarim(imaxe, nome, s.campo, 0); });
  }
}

void mostrarcadros2(TForm1 &form, QWidget *t, Paxina &p) {
  for (const SlotPeza &s : kPezas)
    form.quitarim(filho<QLabel>(t, s.imaxe), filho<QLineEdit>(t, s.nome), &campo(p, s.campo), 1);
}

// ---- type 49, formulas ----

constexpr int kFilasFormula = 6, kColumnasFormula = 16, kLargoFormula = 17;
/// Flagged cells.
const QColor kAmarelo(255, 255, 128);

/// Pads a field on the right with `recheo` up to 17 characters; a longer one stays as it is.
void encher(std::string &s, char recheo) {
  const size_t n = caracteres(s).size();
  if (n < kLargoFormula) s.append(kLargoFormula - n, recheo);
}

/// `datosformulaDrawCell`: light yellow when the cell is flagged.
void cordacela(QTableWidgetItem *item, const std::string &bandeiras, int c) {
  item->setBackground(caracter(bandeiras, c) == "0" ? kAmarelo : QColor(Qt::white));
}

/// `datosformulaDblClick`: flips the flag of the cell.
void bandeira(TForm1 &form, QTableWidget *grella, int fila, int columna) {
  QTableWidgetItem *item = grella->item(fila, columna);
  if (!item) return;
  std::string &f = campo(form.libro.actual(), fila + 1);
  poncaracter(f, columna + 1, caracter(f, columna + 1) == "0" ? "1" : "0", U'1');
  cordacela(item, f, columna + 1);
}

/// `datosformulaUTF8KeyPress`: a character typed on the current cell; after a lone "i" or "s"
/// it becomes that mark's letter.
void teclear(TForm1 &form, QTableWidget *grella, QString tecla) {
  const int fila = grella->currentRow(), columna = grella->currentColumn();
  QTableWidgetItem *item = grella->item(fila, columna);
  if (!item) return;
  Paxina &p = form.libro.actual();
  const int r = fila + 1, c = columna + 1;
  const QString actual = item->text();
  if (actual == "i" || actual == "s") {
    poncaracter(campo(p, r + 18), c, actual, U'0');
    item->setText(tecla == " " ? tecla : actual + tecla);
  } else {
    poncaracter(campo(p, r + 18), c, "0", U'0');
    item->setText(tecla);
  }
  poncaracter(campo(p, r + 6), c, tecla, U' ');
}

void construirformula(TForm1 &form, QWidget *t) {
  auto *grella = reixa(t, "datosformula", 36, 72, kColumnasFormula, kFilasFormula, 36);
  QFont letra("Verdana");
  letra.setPixelSize(24);
  grella->setFont(letra);
  grella->setTabKeyNavigation(true);
  for (int r = 0; r < kFilasFormula; ++r)
    for (int c = 0; c < kColumnasFormula; ++c)
      grella->item(r, c)->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  grella->setStyleSheet("QTableWidget::item { padding-left: 2px; padding-top: 2px; }");
  QObject::connect(grella, &QTableWidget::cellDoubleClicked, &form,
                   [&form, grella](int fila, int columna) { bandeira(form, grella, fila, columna); });
  // Only character keys and backspace type into a cell; the rest (Tab, arrows, Enter, Escape)
  // keep their usual meaning in the grid.
  new Filtro(grella, [&form, grella](QEvent *e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() == Qt::Key_Backspace) {
      teclear(form, grella, " ");
      return true;
    }
    const QString x = k->text();
    if (x.isEmpty() || !x[0].isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
      return false;
    teclear(form, grella, x.left(x[0].isHighSurrogate() ? 2 : 1));
    return true;
  });

  static constexpr const char *kNumeros[] = {"Label129", "Label128", "Label127",
                                             "Label126", "Label125", "Label120"};
  QFont numero("Verdana");
  numero.setPixelSize(24);
  numero.setBold(true);
  for (int r = 0; r < kFilasFormula; ++r) {
    auto *l = novo<QLabel>(t, kNumeros[r], 16, 72 + 36 * r + 4, 20, 30);
    l->setText(QString::number(r + 1));
    l->setFont(numero);
    l->setStyleSheet("QLabel { color: blue; }");
  }
}

void mostrarformula(TForm1 &, QWidget *t, Paxina &p) {
  for (int r = 1; r <= kFilasFormula; ++r) {
    encher(campo(p, r + 6), ' ');
    encher(campo(p, r), '1');
    encher(campo(p, r + 18), '0');
  }
  auto *grella = filho<QTableWidget>(t, "datosformula");
  if (!grella) return;
  for (int r = 1; r <= kFilasFormula; ++r)
    for (int c = 1; c <= kColumnasFormula; ++c) {
      QTableWidgetItem *item = grella->item(r - 1, c - 1);
      if (!item) continue;
      const QString marca = caracter(campo(p, r + 18), c), letra = caracter(campo(p, r + 6), c);
      item->setText(marca == "0" ? letra : marca + letra);
      cordacela(item, campo(p, r), c);
    }
}

void gardarformula(TForm1 &, QWidget *, Paxina &p) {
  bool marcada = false;
  for (int r = 1; r <= kFilasFormula; ++r) marcada = marcada || campo(p, r).find('0') != std::string::npos;
  campo(p, 26) = marcada ? "1" : "0";
}

constexpr TipoEditor kTipos[] = {
    {36, construircadros, mostrarcadros, gardarcadros},
    {49, construirformula, mostrarformula, gardarformula},
    {51, construircadros2, mostrarcadros2, nullptr},
};

}  // namespace

void rexistrarcadros() { rexistrartipos(familias::controiscadros(), kTipos); }

}  // namespace tormid::gui
