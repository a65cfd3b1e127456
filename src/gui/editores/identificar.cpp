// The editors of the identification and choice pages: identify images (11), identify sounds
// (22), choose (24) and identify images 2 (44).
//
// The rows of core/familias/controis_identificar.cpp show and store the names, texts and marks
// and wire the picture and sound slots; this unit builds the tabs under the rows' names and adds
// the rest: the mode buttons of types 11 and 22 and the cards' colour panel of type 24.

#include "editores/identificar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/familias/controis.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/informacion.h"
#include "editores/preguntas.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

constexpr int kTextoTexto = 63;  // "Texto": caption of the name and text boxes
constexpr int kCampoModo = 26;

QByteArray nomen(const char *base, int n) { return QByteArray(base) + QByteArray::number(n); }

size_t u(int k) { return static_cast<size_t>(k); }

/// A frame's background colour.
void pintar(QWidget *w, const QColor &c) {
  if (!w) return;
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

/// A numbered frame ("1 ", "2 ", ...).
QGroupBox *marco(QWidget *pai, const char *nome, int k, int x, int y, int ancho, int alto) {
  auto *g = novo<QGroupBox>(pai, nome, x, y, ancho, alto);
  g->setTitle(QString::number(k) + " ");
  return g;
}

/// A picture slot at (x, y) of a frame: the picture, its name box and its remove button.
void slotimaxe(QWidget *pai, const char *imaxe, const char *nome, const char *quitarnome, int x, int y,
               int ancho, int alto) {
  cadroimaxe(pai, imaxe, x, y, ancho, alto);
  caixanome(pai, nome, x, y + alto + 4, ancho - 28);
  quitar(pai, quitarnome, x + ancho - 24, y + alto + 4, false);
}

/// A sound slot at (x, y): its name box, play button and remove button, captioned above.
void slotson(TForm1 &form, QWidget *pai, const char *nome, const char *play, const char *quitarnome, int x,
             int y, int ancho) {
  auto *e = caixanome(pai, nome, x, y + 20, ancho - 54);
  rotulo(pai, nullptr, form.texto(30), x, y, ancho, e);
  boton(pai, play, QStyle::SP_MediaPlay, x + ancho - 50, y + 20, false);
  quitar(pai, quitarnome, x + ancho - 24, y + 20, false);
}

/// A name box captioned "Texto" at (x, y).
void caixatexto(TForm1 &form, QWidget *pai, const char *nome, int x, int y, int ancho) {
  auto *e = linha(pai, nome, x, y + 20, ancho);
  rotulo(pai, nullptr, form.texto(kTextoTexto), x, y, ancho, e);
}

// ---- the mode buttons of types 11 and 22 ----

/// The mode buttons of a type: its Radio rows on field 26, in order. Showing checks the button
/// of the field's value, or the first when no button has it; committing stores the value of the
/// checked button, or the value of button `senon` when none is checked.
struct Modos {
  int tipo;
  size_t senon;
};
constexpr Modos kModos[] = {{11, 0}, {22, 2}};

std::vector<const ControlCampo *> botonsmodo(int tipo) {
  std::vector<const ControlCampo *> b;
  if (const ControisTipo *ct = controistipo(familias::controisidentificar(), tipo))
    for (const ControlCampo &c : ct->controis)
      if (c.kind == Kind::Radio && c.campo == kCampoModo) b.push_back(&c);
  return b;
}

void mostrarmodo(QWidget *t, int tipo, const Paxina &p) {
  const auto b = botonsmodo(tipo);
  if (b.empty()) return;
  const ControlCampo *escollido = b.front();
  for (const ControlCampo *c : b)
    if (p.campos[kCampoModo] == c->valor) escollido = c;
  if (auto *r = filho<QRadioButton>(t, escollido->control)) r->setChecked(true);
}

void gardarmodo(QWidget *t, int tipo, Paxina &p) {
  const auto b = botonsmodo(tipo);
  size_t senon = 0;
  for (const Modos &m : kModos)
    if (m.tipo == tipo) senon = m.senon;
  if (b.empty() || senon >= b.size()) return;
  std::string valor = b[senon]->valor;
  for (const ControlCampo *c : b)
    if (auto *r = filho<QRadioButton>(t, c->control); r && r->isChecked()) {
      valor = c->valor;
      break;
    }
  p.campos[kCampoModo] = valor;
}

/// The group of mode buttons `nomes` with the captions `textos` at (x, y).
void grupomodo(TForm1 &form, QWidget *t, const char *grupo, std::initializer_list<const char *> nomes,
               std::initializer_list<int> textos, int x, int y) {
  const int ancho = 16 + 180 * static_cast<int>(nomes.size());
  auto *g = novo<QGroupBox>(t, grupo, x, y, ancho, 56);
  g->setTitle(form.texto(127));
  int i = 0;
  auto tx = textos.begin();
  for (const char *n : nomes) {
    auto *r = novo<QRadioButton>(g, n, 12 + 180 * i++, 24, 170, 22);
    r->setText(form.texto(*tx++));
  }
  if (auto *primeiro = filho<QRadioButton>(g, *nomes.begin())) primeiro->setChecked(true);
}

// ---- type 11, identify images ----

constexpr std::array<const char *, 5> kMarcosImaxes = {"GroupBox14", "GroupBox15", "GroupBox16", "GroupBox19",
                                                       "GroupBox18"};
constexpr std::array<const char *, 5> kImaxes = {"Image16", "Image5", "Image6", "Image9", "Image8"};
constexpr std::array<const char *, 5> kQuitarImaxes = {"SpeedButton46", "SpeedButton14", "SpeedButton15",
                                                       "SpeedButton47", "SpeedButton17"};

void construirimaxes(TForm1 &form, QWidget *t) {
  for (int k = 1; k <= 5; ++k) {
    const size_t i = u(k - 1);
    // Five frames side by side beside the resource panel.
    auto *g = marco(t, kMarcosImaxes[i], k, 8 + 146 * (k - 1), 8, 140, 236);
    slotimaxe(g, kImaxes[i], nomen("txtidimx", k).constData(), kQuitarImaxes[i], 8, 22, 124, 110);
    caixatexto(form, g, nomen("txtridimx", k).constData(), 8, 166, 124);
  }
  grupomodo(form, t, "boximaxeid", {"op1imaxeid", "op2imaxeid"}, {158, 107}, 8, 256);
}

void mostrarimaxes(TForm1 &, QWidget *t, Paxina &p) { mostrarmodo(t, 11, p); }
void gardarimaxes(TForm1 &, QWidget *t, Paxina &p) { gardarmodo(t, 11, p); }

// ---- type 22, identify sounds ----

constexpr std::array<const char *, 5> kMarcosSons = {"GroupBox20", "GroupBox21", "GroupBox22", "GroupBox25",
                                                     "GroupBox24"};
constexpr std::array<const char *, 5> kImaxesSons = {"Image22", "Image10", "Image11", "Image14", "Image13"};
constexpr std::array<const char *, 5> kQuitarImaxesSons = {"SpeedButton66", "SpeedButton50", "SpeedButton68",
                                                           "SpeedButton77", "SpeedButton74"};
constexpr std::array<const char *, 5> kPlaySons = {"SpeedButton65", "SpeedButton49", "SpeedButton67",
                                                   "SpeedButton76", "SpeedButton73"};
constexpr std::array<const char *, 5> kQuitarSons = {"SpeedButton64", "SpeedButton48", "SpeedButton51",
                                                     "SpeedButton75", "SpeedButton72"};

void construirsons(TForm1 &form, QWidget *t) {
  for (int k = 1; k <= 5; ++k) {
    const size_t i = u(k - 1);
    auto *g = marco(t, kMarcosSons[i], k, 8 + 146 * (k - 1), 8, 140, 282);
    slotimaxe(g, kImaxesSons[i], nomen("txtidsonimx", k).constData(), kQuitarImaxesSons[i], 8, 22, 124, 110);
    slotson(form, g, nomen("txtidson", k).constData(), kPlaySons[i], kQuitarSons[i], 8, 164, 124);
    caixatexto(form, g, nomen("txtidrson", k).constData(), 8, 212, 124);
  }
  grupomodo(form, t, "boxsonid", {"op1sonid", "op2sonid", "op3sonid"}, {158, 107, 26}, 8, 302);
}

void mostrarsons(TForm1 &, QWidget *t, Paxina &p) { mostrarmodo(t, 22, p); }
void gardarsons(TForm1 &, QWidget *t, Paxina &p) { gardarmodo(t, 22, p); }

// ---- type 44, identify images 2 ----

void construirimaxes2(TForm1 &form, QWidget *t) {
  constexpr int ancho = 236;  // three columns beside the resource panel
  for (int k = 1; k <= 3; ++k) {
    const int x = 8 + 244 * (k - 1);
    auto *num = novo<QLabel>(t, nullptr, x, 8, ancho, 20);
    num->setText(QString::number(k));
    num->setAlignment(Qt::AlignCenter);
    slotimaxe(t, nomen("imx", k).append("_arrastra2").constData(),
              nomen("tximx", k).append("_arrastra2").constData(), nomen("noimx", k).constData(), x, 30, ancho,
              160);
    auto *m = memo(t, nomen("texto", k).append("_arrastra2").constData(), x, 240, ancho, 100);
    rotulo(t, nullptr, form.texto(kTextoTexto), x, 220, ancho, m);
    slotson(form, t, nomen("txarr2son", k).constData(), nomen("iden2sonar", k).constData(),
            nomen("iden2sonbt", k).constData(), x, 348, ancho);
  }
}

// ---- type 24, choose ----

constexpr std::array<const char *, 6> kMarcosEscoller = {"GroupBox60", "GroupBox61", "GroupBox62",
                                                         "GroupBox63", "GroupBox64", "GroupBox65"};
constexpr std::array<const char *, 6> kImaxesEscoller = {"Image2",  "Image19", "Image20",
                                                         "Image21", "Image23", "Image24"};
constexpr std::array<const char *, 6> kQuitarEscoller = {"SpeedButton106", "SpeedButton126",
                                                         "SpeedButton144", "SpeedButton147",
                                                         "SpeedButton150", "SpeedButton153"};
constexpr const char *kCorInicial = "FFFFFF";

/// The six frames in the colour of `bcescolle`.
void coresescoller(QWidget *t) {
  const QColor c = cor(corde(filho<QWidget>(t, "bcescolle")), Qt::white);
  for (const char *n : kMarcosEscoller) pintar(filho<QWidget>(t, n), c);
}

void construirescoller(TForm1 &form, QWidget *t) {
  for (int k = 1; k <= 6; ++k) {
    const size_t i = u(k - 1);
    auto *g = marco(t, kMarcosEscoller[i], k, 8 + 212 * ((k - 1) % 3), 8 + 232 * ((k - 1) / 3), 204, 224);
    marca(g, nomen("chescolle", k).constData(), 8, 20, 40);
    slotimaxe(g, kImaxesEscoller[i], nomen("imescolle", k).constData(), kQuitarEscoller[i], 48, 20, 148, 110);
    caixatexto(form, g, nomen("txtescolle", k).constData(), 8, 162, 188);
  }
  auto *panel = mostra(t, "bcescolle", form.texto(44), 640, 8, 100, kCorInicial);
  aoclicar(panel, [&form, t, panel] {
    auto &escoller = dialogosinformacion().escollercor;
    if (!escoller) return;
    const auto c = escoller(form, cor(corde(panel), Qt::white));
    if (!c) return;
    ponercor(panel, q(hex(*c)));
    coresescoller(t);
  });
  coresescoller(t);
}

void mostrarescoller(TForm1 &, QWidget *t, Paxina &p) {
  auto *panel = filho<QWidget>(t, "bcescolle");
  if (!panel) return;
  const QColor actual = cor(corde(panel), Qt::white);
  std::string &f = p.campos[18];
  if (f.empty()) f = hex(actual);
  // A colour that cannot be read leaves the panel as it is; the commit then stores the panel's.
  ponercor(panel, q(hex(cor(f, actual))));
  coresescoller(t);
}

constexpr TipoEditor kTipos[] = {
    {11, construirimaxes, mostrarimaxes, gardarimaxes},
    {22, construirsons, mostrarsons, gardarsons},
    {24, construirescoller, mostrarescoller, nullptr},
    {44, construirimaxes2, nullptr, nullptr},
};

}  // namespace

void rexistraridentificar() { rexistrartipos(familias::controisidentificar(), kTipos); }

}  // namespace tormid::gui
