// The editors of the puzzle and pairs pages: puzzle (3), pairs (17) and the second pairs game
// (39).
//
// The rows of core/familias/controis_puzles.cpp show and store the plain controls and wire the
// picture and sound slots; this unit builds the tabs under the rows' names and adds the rest:
// the puzzle picture with its grid preview and its two pages, the colour panels of the pairs
// games with their defaults, and the second game's switch between pictures and sounds.

#include "editores/puzles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/familias/controis.h"
#include "core/recursos.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/informacion.h"
#include "editores/preguntas.h"
#include "recursos.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

constexpr int kTipoPuzle = 3;

QByteArray nomen(const char *base, int n) { return QByteArray(base) + QByteArray::number(n); }

/// A panel's background colour.
void pintar(QWidget *w, const QColor &c) {
  if (!w) return;
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

// ---- type 3, puzzle ----

const QColor kLaranxa(0xFF, 0x80, 0x40), kAzulClaro(0x84, 0xE1, 0xFD);

/// The integer typed in a box, 1 for a text that is not one.
int enteirode(const QLineEdit *e) {
  bool ok = false;
  const int v = e ? e->text().trimmed().toInt(&ok) : 1;
  return ok ? v : 1;
}

/// Shows the picture page (`Panel23`) or the background page (`Panel24`).
void paxinapuzle(QWidget *t, bool imaxe) {
  if (auto *w = filho<QWidget>(t, "Panel23")) w->setVisible(imaxe);
  if (auto *w = filho<QWidget>(t, "Panel24")) w->setVisible(!imaxe);
  pintar(filho<QWidget>(t, "Panel25"), imaxe ? kLaranxa : kAzulClaro);
  pintar(filho<QWidget>(t, "Panel26"), imaxe ? kAzulClaro : kLaranxa);
}

void limpargrella(QWidget *t) {
  if (auto *g = filho<QLabel>(t, "imagegre")) {
    g->clear();
    g->hide();
  }
}

/// The puzzle picture at its own size: the file shown in `Image1`, or what it shows when the
/// file cannot be read again.
QPixmap imaxepuzle(QLabel *image1) {
  QPixmap p;
  const QString ruta = image1->property("ruta").toString();
  if (!ruta.isEmpty() && p.load(ruta)) return p;
  return image1->pixmap();
}

/// `lineas`: the preview of r rows and c columns drawn over the puzzle picture.
void lineas(QWidget *t, int filas, int columnas) {
  auto *image1 = filho<QLabel>(t, "Image1");
  auto *gre = filho<QLabel>(t, "imagegre");
  if (!image1 || !gre || filas <= 0 || columnas <= 0) return;
  QPixmap p = imaxepuzle(image1);
  if (p.isNull()) return;
  {
    QPainter pintor(&p);
    pintor.setPen(QPen(Qt::black, 2));
    for (const QLine &l : linhasgrella(p.width(), p.height(), filas, columnas)) pintor.drawLine(l);
  }
  gre->setGeometry(image1->x(), image1->y(), p.width(), p.height());
  gre->setPixmap(p);
  gre->show();
  gre->raise();
}

/// The puzzle picture at its own size at the top left of `Image1`, where the preview lies.
void tamanopropio(QLabel *image1) {
  if (!image1) return;
  QPixmap p;
  const QString ruta = image1->property("ruta").toString();
  if (ruta.isEmpty() || !p.load(ruta)) return;
  image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image1->setPixmap(p);
}

/// The drop on the puzzle picture or on its preview.
void ponerpuzle(TForm1 &form, QWidget *t) {
  auto *image1 = filho<QLabel>(t, "Image1");
  form.ponerim(image1, filho<QLineEdit>(t, "impuzle"), 14);
  tamanopropio(image1);
  redebuxargrella(form);
}

void construirpuzle(TForm1 &form, QWidget *t) {
  auto *p25 = novo<QLabel>(t, "Panel25", 8, 8, 140, 26);
  auto *p26 = novo<QLabel>(t, "Panel26", 152, 8, 140, 26);
  for (QLabel *p : {p25, p26}) {
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setCursor(Qt::PointingHandCursor);
  }
  p25->setText(form.texto(126));
  p26->setText(form.texto(40));

  // The picture page: the picture with its preview, rows, columns, lines and shape.
  auto *p23 = novo<QFrame>(t, "Panel23", 8, 34, 700, 420);
  p23->setFrameShape(QFrame::StyledPanel);
  auto *image1 = cadroimaxe(p23, "Image1", 10, 10, 480, 360);
  image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto *gre = novo<QLabel>(p23, "imagegre", 10, 10, 1, 1);
  gre->hide();
  auto *impuzle = caixanome(p23, "impuzle", 10, 388, 200);
  rotulo(p23, nullptr, form.texto(126), 10, 370, 200, impuzle);
  auto *sb79 = quitar(p23, "SpeedButton79", 214, 388, false);
  auto *sb108 = boton(p23, "SpeedButton108", QStyle::SP_BrowserReload, 460, 388, false);
  sb108->setToolTip(form.texto(67));

  auto *filas = linha(p23, "filas", 590, 30, 60);
  rotulo(p23, "Label2", form.texto(65), 506, 31, 80, filas);
  auto *colum = linha(p23, "colum", 590, 60, 60);
  rotulo(p23, "Label13", form.texto(66), 506, 61, 80, colum);
  marca(p23, "reixa", 506, 96, 180)->setText(form.texto(67));
  auto *ch1 = novo<QRadioButton>(p23, "chpuzzle1", 506, 140, 22, 22);
  auto *ch2 = novo<QRadioButton>(p23, "chpuzzle2", 506, 180, 22, 22);
  ch1->setChecked(true);
  auto *shape29 = novo<QFrame>(p23, "Shape29", 534, 140, 40, 24);
  pintar(shape29, QColor(0x30, 0x60, 0xE0));
  auto *image69 = novo<QLabel>(p23, "Image69", 534, 176, 40, 30);
  image69->setPixmap(t->style()->standardPixmap(QStyle::SP_FileDialogListView));
  image69->setAlignment(Qt::AlignCenter);
  aopremer(shape29, [ch1] { ch1->setChecked(true); });
  aopremer(image69, [ch2] { ch2->setChecked(true); });

  // The background page: its picture and opacity.
  auto *p24 = novo<QFrame>(t, "Panel24", 8, 34, 700, 420);
  p24->setFrameShape(QFrame::StyledPanel);
  auto *image15 = cadroimaxe(p24, "Image15", 10, 10, 480, 360);
  auto *impfondo = caixanome(p24, "impfondo", 10, 388, 200);
  rotulo(p24, nullptr, form.texto(40), 10, 370, 200, impfondo);
  auto *sb97 = quitar(p24, "SpeedButton97", 214, 388, false);
  auto *tranp = linha(p24, "tranpfondo", 590, 30, 50);
  rotulo(p24, "Label20", form.texto(68), 506, 31, 80, tranp);
  rotulo(p24, nullptr, "%", 644, 31, 20);
  p24->hide();
  paxinapuzle(t, true);

  // The puzzle picture takes drops on itself, its preview and its name box; the background
  // picture is a plain slot of the rows.
  for (QWidget *alvo :
       {static_cast<QWidget *>(image1), static_cast<QWidget *>(gre), static_cast<QWidget *>(impuzle)})
    form.alvorecurso(alvo, Destino::Imaxe, [&form, t] { ponerpuzle(form, t); });
  QObject::connect(sb79, &QToolButton::clicked, &form, [&form, t, image1, impuzle] {
    form.quitarim(image1, impuzle, 14, 0);
    limpargrella(t);
  });
  (void)image15;
  (void)sb97;
  QObject::connect(sb108, &QToolButton::clicked, &form, [&form] { redebuxargrella(form); });
  aoclicar(p25, [t] { paxinapuzle(t, true); });
  aoclicar(p26, [t] { paxinapuzle(t, false); });
}

void mostrarpuzle(TForm1 &form, QWidget *t, Paxina &p) {
  limpargrella(t);
  paxinapuzle(t, true);
  form.quitarim(filho<QLabel>(t, "Image1"), filho<QLineEdit>(t, "impuzle"), &p.campos[14], 1);
  tamanopropio(filho<QLabel>(t, "Image1"));
  redebuxargrella(form);
  const bool segunda = p.campos[8] == "1";
  if (auto *b = filho<QRadioButton>(t, segunda ? "chpuzzle2" : "chpuzzle1")) b->setChecked(true);
}

void gardarpuzle(TForm1 &, QWidget *t, Paxina &p) {
  // Empty grid boxes show the "1" they were stored as.
  for (const char *nome : {"filas", "colum"})
    if (auto *e = filho<QLineEdit>(t, nome); e && e->text().isEmpty()) e->setText("1");
  auto *ch1 = filho<QRadioButton>(t, "chpuzzle1");
  p.campos[8] = ch1 && ch1->isChecked() ? "0" : "1";
}

// ---- types 17 and 39, the pairs games ----

/// A colour panel's caption in black or white, whichever reads better on its colour.
void contraste(QWidget *panel) {
  if (!panel) return;
  const QColor c = cor(corde(panel), Qt::white);
  const int brillo = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
  QPalette p = panel->palette();
  p.setColor(QPalette::WindowText, brillo < 128 ? Qt::white : Qt::black);
  panel->setPalette(p);
}

/// Fills an empty background field with the book's background colour and an empty cover field
/// with the cover panel's present colour, then shows both fields on their panels.
void corespares(TForm1 &form, QWidget *fondo, QWidget *tapa, Paxina &p) {
  if (p.campos[18].empty()) p.campos[18] = form.libro.prop.corfondo;
  if (p.campos[29].empty()) p.campos[29] = corde(tapa).toStdString();
  ponercor(fondo, q(p.campos[18]));
  ponercor(tapa, q(p.campos[29]));
  contraste(fondo);
  contraste(tapa);
}

/// The colour dialog on a panel; true when the author chose a colour.
bool escollerpanel(TForm1 &form, QWidget *panel) {
  auto &escoller = dialogosinformacion().escollercor;
  if (!escoller || !panel) return false;
  const auto c = escoller(form, cor(corde(panel), Qt::black));
  if (!c) return false;
  ponercor(panel, q(hex(*c)));
  contraste(panel);
  return true;
}

/// A colour panel with its caption, opening the colour dialog when clicked.
QLabel *panelcor(TForm1 &form, QWidget *pai, const char *nome, int texto, int x, int y,
                 std::function<void()> despois = {}) {
  auto *m = mostra(pai, nome, form.texto(texto), x, y, 110, "000000");
  contraste(m);
  aoclicar(m, [&form, m, despois] {
    if (escollerpanel(form, m) && despois) despois();
  });
  return m;
}

/// The time box with its caption over it and its unit beside it, `ancho` wide in all.
void tempo(TForm1 &form, QWidget *pai, const char *nome, const char *rotulotempo, const char *unidade, int x,
           int y, int ancho = 130) {
  auto *e = linha(pai, nome, x, y + 22, 50);
  rotulo(pai, rotulotempo, form.texto(101), x, y, ancho, e);
  rotulo(pai, unidade, form.texto(102), x + 56, y + 23, ancho - 56);
}

// ---- type 17, pairs ----

constexpr std::array<const char *, 6> kMarcosCara = {"GroupBox2",  "GroupBox46", "GroupBox47",
                                                     "GroupBox48", "GroupBox49", "GroupBox50"};
constexpr std::array<const char *, 6> kQuitarCara = {"SpeedButton1",  "SpeedButton16",  "SpeedButton20",
                                                     "SpeedButton99", "SpeedButton100", "SpeedButton101"};

/// The six frames in the colour of `caracol`.
void coresmarcos(QWidget *t) {
  const QColor c = cor(corde(filho<QWidget>(t, "caracol")), Qt::white);
  for (const char *n : kMarcosCara) pintar(filho<QWidget>(t, n), c);
}

void construirparellas(TForm1 &form, QWidget *t) {
  for (int k = 1; k <= 6; ++k) {
    const auto i = static_cast<size_t>(k - 1);
    auto *g = novo<QGroupBox>(t, kMarcosCara[i], 8 + 196 * ((k - 1) % 3), 8 + 196 * ((k - 1) / 3), 188, 188);
    g->setTitle(QString::number(k));
    cadroimaxe(g, nomen("caraim", k).constData(), 14, 22, 160, 112);
    auto *nome = caixanome(g, nomen("cara", k).constData(), 14, 156, 130);
    rotulo(g, nullptr, form.texto(126), 14, 137, 130, nome);
    quitar(g, kQuitarCara[i], 150, 156, false);
  }
  panelcor(form, t, "caracol", 40, 608, 8, [t] { coresmarcos(t); });
  panelcor(form, t, "caratapa", 103, 608, 56);
  tempo(form, t, "caratempo", "Label33", "Label34", 608, 110);
  coresmarcos(t);
}

void mostrarparellas(TForm1 &form, QWidget *t, Paxina &p) {
  corespares(form, filho<QWidget>(t, "caracol"), filho<QWidget>(t, "caratapa"), p);
  coresmarcos(t);
}

// ---- type 39, second pairs game ----

/// Places the picture slot of N: four columns of three (1 to 3, 7 to 9, 4 to 6, 10 to 12), so
/// that both pictures of a pair stand side by side; the text of pair k under picture k + 6.
void slotpar2(TForm1 &form, QWidget *area, int n) {
  static constexpr std::array<int, 4> kPrimeiro = {1, 7, 4, 10};
  int columna = 0;
  for (int c = 0; c < 4; ++c)
    if (n >= kPrimeiro[static_cast<size_t>(c)] && n < kPrimeiro[static_cast<size_t>(c)] + 3) columna = c;
  const int fila = n - kPrimeiro[static_cast<size_t>(columna)];
  const int x = 4 + 150 * columna + (columna >= 2 ? 16 : 0), y = 4 + 140 * fila;
  cadroimaxe(area, nomen("par2imx", n).constData(), x, y, 140, 80);
  caixanome(area, nomen("par2label", n).constData(), x, y + 84, 112);
  quitar(area, nomen("par2bot", n).constData(), x + 116, y + 84, false);
  if (n > 6) {
    auto *tx = linha(area, nomen("par2tx", n - 6).constData(), x - 150, y + 110, 290);
    tx->setPlaceholderText(form.texto(47));
  }
}

void verpanelparson(QWidget *t, bool sons) {
  if (auto *p = filho<QWidget>(t, "panelparson")) {
    p->setVisible(sons);
    if (sons) p->raise();
  }
}

void construirparellas2(TForm1 &form, QWidget *t) {
  auto *ch = marca(t, "chparson", 8, 8, 200);
  ch->setText(form.texto(34));

  // The twelve slots, then the colours and the time in a column beside them.
  auto *area = novo<QWidget>(t, "areapar2", 8, 36, 620, 424);
  for (int n = 1; n <= 12; ++n) slotpar2(form, area, n);

  auto *panel = novo<QFrame>(t, "panelparson", 8, 36, 620, 424);
  panel->setFrameShape(QFrame::StyledPanel);
  pintar(panel, panel->palette().color(QPalette::Window));
  for (int n = 1; n <= 12; ++n) {
    const int x = n <= 6 ? 12 : 312, y = 16 + 46 * ((n - 1) % 6);
    auto *tx = caixanome(panel, nomen("parsontx", n).constData(), x + 24, y, 220);
    rotulo(panel, nullptr, QString::number(n), x, y + 1, 22, tx);
    boton(panel, nomen("parsonbp", n).constData(), QStyle::SP_MediaPlay, x + 248, y, false);
    quitar(panel, nomen("parsonbr", n).constData(), x + 274, y, false);
  }
  panel->hide();

  panelcor(form, t, "fondopar2", 44, 632, 36)->resize(104, 40);
  panelcor(form, t, "carapar2", 103, 632, 84)->resize(104, 40);
  tempo(form, t, "tempopar2", "Label65", "Label66", 632, 138, 108);

  // The author's switch between pictures and sounds empties the twelve members of both kinds.
  QObject::connect(ch, &QCheckBox::clicked, &form, [&form, t, ch] {
    for (int n = 1; n <= 12; ++n) {
      form.quitarson(filho<QAbstractButton>(t, nomen("parsonbp", n).constData()),
                     filho<QLineEdit>(t, nomen("parsontx", n).constData()), n, 0);
      form.quitarim(filho<QLabel>(t, nomen("par2imx", n).constData()),
                    filho<QLineEdit>(t, nomen("par2label", n).constData()), n, 0);
    }
    verpanelparson(t, ch->isChecked());
  });
}

void mostrarparellas2(TForm1 &form, QWidget *t, Paxina &p) {
  const bool sons = p.campos[26] == "2";
  verpanelparson(t, sons);
  for (int n = 1; n <= 12; ++n) {
    auto *bp = filho<QAbstractButton>(t, nomen("parsonbp", n).constData());
    auto *stx = filho<QLineEdit>(t, nomen("parsontx", n).constData());
    auto *im = filho<QLabel>(t, nomen("par2imx", n).constData());
    auto *nome = filho<QLineEdit>(t, nomen("par2label", n).constData());
    std::string *f = &p.campos[static_cast<size_t>(n)];
    // The members of the other mode are only cleared from view: the fields belong to this one.
    form.quitarson(bp, stx, sons ? f : nullptr, 1);
    form.quitarim(im, nome, sons ? nullptr : f, 1);
  }
  if (!sons)
    for (int k = 1; k <= 6; ++k)
      if (auto *e = filho<QLineEdit>(t, nomen("par2tx", k).constData()))
        e->setText(q(p.campos[static_cast<size_t>(18 + k)]));
  corespares(form, filho<QWidget>(t, "fondopar2"), filho<QWidget>(t, "carapar2"), p);
}

constexpr TipoEditor kTipos[] = {
    {3, construirpuzle, mostrarpuzle, gardarpuzle},
    {17, construirparellas, mostrarparellas, nullptr},
    {39, construirparellas2, mostrarparellas2, nullptr},
};

}  // namespace

std::vector<QLine> linhasgrella(int ancho, int alto, int filas, int columnas) {
  std::vector<QLine> l;
  if (filas <= 0 || columnas <= 0) return l;
  // Rounded to the nearest, halves to the even neighbour.
  const int sx = static_cast<int>(std::nearbyint(static_cast<double>(ancho) / columnas)) + 1;
  const int sy = static_cast<int>(std::nearbyint(static_cast<double>(alto) / filas)) + 1;
  // Past the picture's edge nothing shows, so a huge count stops there.
  const long long ultimacolumna = std::min<long long>(columnas + 1LL, std::max(ancho, 0) + 2LL);
  const long long ultimafila = std::min<long long>(filas + 1LL, std::max(alto, 0) + 2LL);
  for (int i = 1; i <= ultimacolumna; ++i) l.emplace_back(i * sx, 0, i * sx, alto - 2);
  for (int j = 1; j <= ultimafila; ++j) l.emplace_back(0, j * sy, ancho - 2, j * sy);
  return l;
}

void redebuxargrella(TForm1 &form) {
  QWidget *t = form.pestana(kTipoPuzle + 6);
  limpargrella(t);
  auto *image1 = filho<QLabel>(t, "Image1");
  if (!image1 || imaxepuzle(image1).width() <= 1) return;
  lineas(t, enteirode(filho<QLineEdit>(t, "filas")), enteirode(filho<QLineEdit>(t, "colum")));
}

void rexistrarpuzles() { rexistrartipos(familias::controispuzles(), kTipos); }

}  // namespace tormid::gui
