// The editors of the number pages: clock (25), operations (26), operations 2 (33), fractions
// (40) and fractions 2 (41).
//
// The rows of core/familias/controis_contas.cpp show and store the plain controls and wire the
// fractions' picture slot; this unit builds the tabs and keeps what the rows cannot: the
// clock's faces and its mode code (mode radio and "Aleatorio" together), the operation panels
// (only the chosen panel's boxes are shown), the old multiplication code of operations 2 and
// the sign boxes of the fractions.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtMath>
#include <array>
#include <string>

#include "core/familias/controis.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/preguntas.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

// Returns field k of the page by reference, so callers can read or overwrite it; k must already be
// a valid index.
std::string &campo(Paxina &p, int k) { return p.campos[static_cast<size_t>(k)]; }

/// A field read as an integer, `senon` when it is not one.
int enteiro(const std::string &s, int senon) {
  // The text is trimmed and read in base 10, so " 12 " gives 12, while "", "1.5" or "12a" give
  // senon.
  bool ok = false;
  const int v = QString::fromStdString(s).trimmed().toInt(&ok);
  return ok ? v : senon;
}

// A radio button 22 high with its caption. Radios sharing a parent are auto-exclusive, so each set
// of choices below gets its own group box or button group.
QRadioButton *opcion(QWidget *pai, const char *nome, const QString &texto, int x, int y, int ancho) {
  auto *b = novo<QRadioButton>(pai, nome, x, y, ancho, 22);
  b->setText(texto);
  return b;
}

/// Checks button `nome` of the tab (its exclusive group unchecks the others).
void marcar(QWidget *t, const char *nome) {
  // A missing button is skipped, so a name with no button changes nothing.
  if (auto *b = filho<QAbstractButton>(t, nome)) b->setChecked(true);
}

// Returns false both when the button is unchecked and when the tab has no button of that name.
bool marcado(QWidget *t, const char *nome) {
  auto *b = filho<QAbstractButton>(t, nome);
  return b && b->isChecked();
}

// An unnamed 20 × 22 label with centred text, used for the signs between number boxes.
QLabel *signo(QWidget *pai, const QString &s, int x, int y) {
  auto *l = novo<QLabel>(pai, nullptr, x, y, 20, 22);
  l->setText(s);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// ---- type 25, clock ----

/// A clock face at ten past ten, one look per face.
QPixmap esfera(int n) {
  // Face n is drawn on an 80-pixel square. n 3 and 4 get a rounded square, the rest a circle; odd
  // n get a pale yellow fill and even n a pale blue. n 1, 2 and 5 show the numbers 1 to 12, the
  // others tick marks, long where h % 3 == 0 and short elsewhere. Only n 6 gets a red centre dot.
  constexpr int kLado = 80;
  QPixmap px(kLado, kLado);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(kLado / 2.0, kLado / 2.0);
  const double r = kLado / 2.0 - 3;
  const bool cadrado = n == 3 || n == 4;
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(n % 2 ? QColor(255, 250, 220) : QColor(220, 235, 255));
  if (cadrado)
    p.drawRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 8, 8);
  else
    p.drawEllipse(c, r, r);
  for (int h = 1; h <= 12; ++h) {
    const double a = qDegreesToRadians(h * 30.0);
    // Angles run clockwise from twelve because y grows downwards: h = 3 gives 90° and u = (1, 0).
    const QPointF u(std::sin(a), -std::cos(a));
    if (n <= 2 || n == 5) {
      p.setFont(QFont(p.font().family(), 7));
      const QPointF at = c + u * (r - 9);
      p.drawText(QRectF(at.x() - 8, at.y() - 6, 16, 12), Qt::AlignCenter, QString::number(h));
    } else {
      p.drawLine(c + u * (r - (h % 3 ? 4 : 8)), c + u * (r - 1));
    }
  }
  auto agulla = [&](double graos, double longo, double groso) {
    const double a = qDegreesToRadians(graos);
    p.setPen(QPen(Qt::black, groso, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(a), -std::cos(a)) * longo);
  };
  // The hour hand at 305° (just past ten) and the minute hand at 60° (ten minutes) give the
  // ten-past-ten pose; the hour hand is shorter and thicker.
  agulla(305, r * 0.5, 3);
  agulla(60, r * 0.75, 2);
  if (n == 6) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(c, 3, 3);
  }
  return px;
}

// The faces left to right, the picture above each radio and the face code it stores.
struct Cara {
  const char *imaxe, *radio;
  int codigo;
};
// The fifth and sixth radios store 6 and 5, in that order. Each picture is drawn from its own
// code, so the face above a radio always matches what the radio stores.
constexpr Cara kCaras[] = {
    {"Image48", "chhora1", 1}, {"Image50", "chhora2", 2}, {"Image49", "chhora3", 3},
    {"Image51", "chhora4", 4}, {"Image58", "chhora5", 6}, {"Image57", "chhora6", 5},
};

// The mode radios and their codes without and with "Aleatorio".
struct ModoReloxo {
  const char *radio;
  int codigo, aleatorio;
};
// Field 26 holds one number for both choices: chhoram2 stores 1 alone and 5 with "Aleatorio",
// while chhoram3 stores 2 alone and 3 with it.
constexpr ModoReloxo kModos[] = {{"chhoram1", 0, 4}, {"chhoram2", 1, 5}, {"chhoram3", 2, 3}};

void construirreloxo(TForm1 &form, QWidget *t) {
  // Faces and modes sit in separate group boxes so their radios are exclusive only within each
  // box. Each 80-wide picture is at x = 14 + 108·i, with its radio below at x + 32.
  auto *formas = novo<QGroupBox>(t, "GroupBox66", 8, 8, 664, 150);
  formas->setTitle(form.texto(145));
  for (size_t i = 0; i < std::size(kCaras); ++i) {
    const int x = 14 + 108 * static_cast<int>(i);
    auto *im = novo<QLabel>(formas, kCaras[i].imaxe, x, 24, 80, 80);
    im->setPixmap(esfera(kCaras[i].codigo));
    opcion(formas, kCaras[i].radio, QString(), x + 32, 114, 22);
  }
  auto *modos = novo<QGroupBox>(t, "GroupBox67", 8, 166, 220, 110);
  modos->setTitle(form.texto(127));
  opcion(modos, "chhoram1", form.texto(158), 12, 24, 200);
  opcion(modos, "chhoram2", form.texto(156), 12, 50, 200);
  opcion(modos, "chhoram3", form.texto(155), 12, 76, 200);
  marca(t, "chkhalea", 244, 176, 200)->setText(form.texto(167));
  auto *hora = linha(t, "txthora1", 244, 236, 160);
  rotulo(t, nullptr, form.texto(146), 244, 214, 172, hora);
  auto *palabras = linha(t, "txthora2", 424, 236, 248);
  rotulo(t, nullptr, form.texto(147), 424, 214, 248, palabras);
  auto *texto = memo(t, "Memo3", 8, 306, 664, 120);
  rotulo(t, "Label26", form.texto(63), 8, 284, 200, texto);
}

void mostrarreloxo(TForm1 &, QWidget *t, Paxina &p) {
  // A field 8 that is not a number counts as face 1; a number matching no face checks nothing.
  const int cara = enteiro(campo(p, 8), 1);
  for (const Cara &c : kCaras)
    if (c.codigo == cara) marcar(t, c.radio);
  const int modo = enteiro(campo(p, 26), 0);
  // For example, field 26 = "5" checks chhoram2, because 5 is its "Aleatorio" code.
  for (const ModoReloxo &m : kModos)
    if (modo == m.codigo || modo == m.aleatorio) marcar(t, m.radio);
  // The check box is on when field 4 is "1" or when field 26 holds one of the "Aleatorio" codes 3,
  // 4 or 5.
  if (auto *aleatorio = filho<QCheckBox>(t, "chkhalea")) {
    const std::string &m = campo(p, 26);
    aleatorio->setChecked(campo(p, 4) == "1" || m == "3" || m == "4" || m == "5");
  }
}

void gardarreloxo(TForm1 &, QWidget *t, Paxina &p) {
  // Only field 26 is written here; with no mode radio checked, it keeps its value. For example,
  // chhoram1 checked with "Aleatorio" stores "4".
  const bool aleatorio = marcado(t, "chkhalea");
  for (const ModoReloxo &m : kModos)
    if (marcado(t, m.radio)) {
      campo(p, 26) = std::to_string(aleatorio ? m.aleatorio : m.codigo);
      return;
    }
}

// ---- type 26, operations ----

// A panel: its radio, the operation it stores, the sign between its boxes and the boxes,
// which show fields 2, 3, 4, 5 in order.
struct Operacion {
  const char *radio, *codigo, *signo;
  std::array<const char *, 4> caixas;
};
// Field 8 holds the code in the second column, while the sign is only shown. A nullptr ends a
// panel's boxes, so only the sum panel has four boxes.
constexpr Operacion kOperacions[] = {
    {"chopera1", "+", "+", {"txtsuma1", "txtsuma2", "txtsuma3", "txtsuma4"}},
    {"chopera2", "-", "\u2212", {"txtresta1", "txtresta2", nullptr, nullptr}},
    {"chopera3", "x", "\u00d7", {"txtmulti1", "txtmulti2", nullptr, nullptr}},
    {"chopera4", "/", ":", {"txtdivi1", "txtdivi2", nullptr, nullptr}},
    {"chopera5", "d", "\u00f7", {"txtdivd1", "txtdivd2", nullptr, nullptr}},
};

void construiropera(TForm1 &form, QWidget *t) {
  // Each radio lives in its own panel frame, out of reach of auto-exclusivity, so the button group
  // makes the five radios mutually exclusive.
  auto *grupo = new QButtonGroup(t);
  grupo->setObjectName("grupoopera");
  int y = 8;
  for (const Operacion &o : kOperacions) {
    auto *panel = novo<QFrame>(t, nullptr, 8, y, 560, 40);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *radio = opcion(panel, o.radio, QString(), 10, 9, 22);
    grupo->addButton(radio);
    int x = 40;
    // Boxes are 100 wide every 128 pixels from x = 40, each sign 24 to the left of its box: the
    // sum's boxes start at 40, 168, 296 and 424 and its signs at 144, 272 and 400.
    for (size_t i = 0; i < o.caixas.size() && o.caixas[i]; ++i) {
      if (i > 0) signo(panel, QString::fromUtf8(o.signo), x - 24, 9);
      auto *caixa = linha(panel, o.caixas[i], x, 9, 100);
      // Focusing a box selects its panel; the filter returns false so the focus event still
      // reaches the box.
      new Filtro(caixa, [radio](QEvent *e) {
        if (e->type() == QEvent::FocusIn) radio->setChecked(true);
        return false;
      });
      x += 128;
    }
    // Panels are 40 high on a 46-pixel step, so after the five panels the mode box starts at y = 8
    // + 5·46 + 4 = 242.
    y += 46;
  }
  auto *modos = novo<QGroupBox>(t, "GroupBox68", 8, y + 4, 560, 56);
  modos->setTitle(form.texto(127));
  opcion(modos, "chnumero1", form.texto(158), 12, 24, 160);
  opcion(modos, "chnumero2", form.texto(107), 180, 24, 160);
  opcion(modos, "chnumero3", form.texto(190), 348, 24, 200);
}

void mostraropera(TForm1 &, QWidget *t, Paxina &p) {
  // Every panel's boxes are emptied first, so after a page change only the chosen operation's
  // boxes show values.
  for (const Operacion &o : kOperacions)
    for (const char *c : o.caixas)
      if (auto *caixa = c ? filho<QLineEdit>(t, c) : nullptr) caixa->clear();
  for (const Operacion &o : kOperacions) {
    // For example, field 8 = "-" checks chopera2 and puts fields 2 and 3 into txtresta1 and
    // txtresta2. A code matching no panel leaves every box empty and checks no radio here.
    if (campo(p, 8) != o.codigo) continue;
    marcar(t, o.radio);
    for (size_t i = 0; i < o.caixas.size(); ++i)
      if (auto *caixa = o.caixas[i] ? filho<QLineEdit>(t, o.caixas[i]) : nullptr)
        caixa->setText(q(campo(p, static_cast<int>(i) + 2)));
  }
}

// ---- type 33, operations 2 ----

void construiroperaalea(TForm1 &form, QWidget *t) {
  rotulo(t, "Label52", form.texto(176), 8, 8, 200);
  // The captions " 1 " and " 2 " are buddies of txalea1 and txalea2, so the relabelling finds them
  // through those boxes.
  rotulo(t, "Label62", " 1 ", 8, 33, 24, linha(t, "txalea1", 34, 32, 60));
  rotulo(t, "Label63", " 2 ", 8, 63, 24, linha(t, "txalea2", 34, 62, 60));
  auto *modos = novo<QGroupBox>(t, "GroupBox97", 8, 100, 260, 110);
  modos->setTitle(form.texto(127));
  opcion(modos, "chalea2", form.texto(158), 12, 24, 240);
  opcion(modos, "chalea1", form.texto(107), 12, 50, 240);
  opcion(modos, "chalea23", form.texto(190), 12, 76, 240);
  // All nine operation radios share this group box, so checking one unchecks the others.
  auto *operacions = novo<QGroupBox>(t, "GroupBox98", 280, 8, 400, 202);
  operacions->setTitle(form.texto(127));
  const QString levando = form.texto(177) + " " + form.texto(182);
  const QString restando = form.texto(178) + " " + form.texto(182);
  const QString exacta = form.texto(180) + " " + form.texto(181);
  struct Radio {
    const char *nome;
    QString texto;
    int x, y;
  };
  // The second column repeats the captions texto(180) and exacta at y 102 and 128, below the pair
  // at 24 and 50; the disabled drawing at y 80 sits between the two pairs.
  const Radio radios[] = {
      {"chalea3", form.texto(177), 12, 24},  {"chalea7", levando, 12, 50},
      {"chalea4", form.texto(178), 12, 76},  {"chalea8", restando, 12, 102},
      {"chalea5", form.texto(179), 12, 128}, {"chalea6", form.texto(180), 200, 24},
      {"chalea9", exacta, 200, 50},          {"chalea10", form.texto(180), 200, 102},
      {"chalea11", exacta, 200, 128},
  };
  for (const Radio &r : radios) opcion(operacions, r.nome, r.texto, r.x, r.y, 186);
  // The second division layout.
  auto *segunda = rotulo(operacions, nullptr, QStringLiteral("\u2500\u2500\u2510"), 200, 80, 186);
  segunda->setEnabled(false);
}

void mostraroperaalea(TForm1 &, QWidget *t, Paxina &p) {
  // Only field 8 = "2" is handled here, by checking chalea5.
  if (campo(p, 8) == "2") marcar(t, "chalea5");
}

// ---- types 40 and 41, fractions ----

/// The sign box between two fractions: it starts on "+".
QComboBox *caixasigno(QWidget *pai, const char *nome, int x, int y) {
  auto *c = novo<QComboBox>(pai, nome, x, y, 56, 24);
  // The items are "+", "-", "x" and "/" in that order, so "+" is current in a new box.
  c->addItems({"+", "-", "x", "/"});
  return c;
}

/// A fraction: its numerator box over its denominator box.
void fraccion(QWidget *pai, const char *arriba, const char *abaixo, int x, int y) {
  // The rule sits 28 below the numerator's top and the denominator 36 below it, all 70 wide.
  linha(pai, arriba, x, y, 70)->setAlignment(Qt::AlignCenter);
  auto *raia = novo<QFrame>(pai, nullptr, x, y + 28, 70, 2);
  raia->setFrameShape(QFrame::HLine);
  linha(pai, abaixo, x, y + 36, 70)->setAlignment(Qt::AlignCenter);
}

void construirfraccion(TForm1 &form, QWidget *t) {
  auto *g = novo<QGroupBox>(t, "grFracciones", 8, 8, 440, 110);
  g->setTitle(form.texto(191));
  // Left to right: the first fraction at x 16, the sign box at 106, the second fraction at 182,
  // "=" at 266 and the result at 300.
  fraccion(g, "editfrac1", "editfrac2", 16, 30);
  caixasigno(g, "modofrac1", 106, 46);
  fraccion(g, "editfrac3", "editfrac4", 182, 30);
  signo(g, "=", 266, 47);
  fraccion(g, "editfrac5", "editfrac6", 300, 30);
  auto *modos = novo<QGroupBox>(t, "grTipoFracciones", 8, 126, 240, 84);
  modos->setTitle(form.texto(127));
  opcion(modos, "chkfrac1", form.texto(158), 12, 24, 220);
  opcion(modos, "chkfrac2", form.texto(190), 12, 50, 220);
  cadroimaxe(t, "fracimaxe", 466, 16, 200, 150);
  auto *nome = caixanome(t, "fractexto", 466, 188, 170);
  rotulo(t, nullptr, form.texto(126), 466, 168, 200, nome);
  quitar(t, "fracquita", 640, 188, false);
}

void construiraleafrac(TForm1 &form, QWidget *t) {
  auto *g = novo<QGroupBox>(t, "fraleafracciones", 8, 8, 440, 130);
  g->setTitle(form.texto(192));
  rotulo(g, "labelafrac", form.texto(176), 16, 24, 200);
  fraccion(g, "editafrac1", "editafrac2", 16, 48);
  caixasigno(g, "modoafrac", 106, 64);
  marca(g, "chkafracigualden", 190, 64, 240)->setText(form.texto(193));
  auto *modos = novo<QGroupBox>(t, "grtipoafrac", 8, 146, 240, 84);
  modos->setTitle(form.texto(127));
  opcion(modos, "chkalfrac1", form.texto(158), 12, 24, 220);
  opcion(modos, "chkalfrac2", form.texto(190), 12, 50, 220);
}

/// Shows the operation sign: a page without one gets "+" at once; the entry equal to it is
/// selected, none when the list lacks it.
void mostrarsigno(QWidget *t, const char *nome, Paxina &p) {
  // Showing writes to the page: an empty field 8 becomes "+" before the lookup. findText returns
  // −1 for a sign not in the list, and index −1 leaves no selection; for example, "x" selects
  // index 2.
  if (campo(p, 8).empty()) campo(p, 8) = "+";
  if (auto *c = filho<QComboBox>(t, nome)) c->setCurrentIndex(c->findText(q(campo(p, 8)), Qt::MatchExactly));
}

/// Stores the selected sign; with none selected field 8 keeps its value.
void gardarsigno(QWidget *t, const char *nome, Paxina &p) {
  // With index −1 (nothing selected), field 8 is left untouched.
  if (auto *c = filho<QComboBox>(t, nome); c && c->currentIndex() >= 0)
    campo(p, 8) = c->currentText().toStdString();
}

// Types 26 and 33 give no store function, so rexistrartipos leaves the Editor's own store member
// in place. Types 40 and 41 share the sign code and differ only in the box name.
constexpr TipoEditor kTipos[] = {
    {25, construirreloxo, mostrarreloxo, gardarreloxo},
    {26, construiropera, mostraropera, nullptr},
    {33, construiroperaalea, mostraroperaalea, nullptr},
    {40, construirfraccion, [](TForm1 &, QWidget *t, Paxina &p) { mostrarsigno(t, "modofrac1", p); },
     [](TForm1 &, QWidget *t, Paxina &p) { gardarsigno(t, "modofrac1", p); }},
    {41, construiraleafrac, [](TForm1 &, QWidget *t, Paxina &p) { mostrarsigno(t, "modoafrac", p); },
     [](TForm1 &, QWidget *t, Paxina &p) { gardarsigno(t, "modoafrac", p); }},
};

}  // namespace

// Pairs these functions with the number pages' control rows, matched by type number.
void rexistrarcontas() { rexistrartipos(familias::controiscontas(), kTipos); }

}  // namespace tormid::gui
