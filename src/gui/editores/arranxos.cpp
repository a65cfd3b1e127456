// The editors of the arrangement and label activities: classify images (7), drag images (14),
// labels (20), move images (23), labels 2 (30), series (32) and order images (35).
//
// The rows of core/familias/controis_arranxos.cpp show and store the plain controls, the slots
// and the places of the movable items; this unit builds the tabs under the rows' names and adds
// the rest: the background swatches and the frames that take their colour, the box pairs of
// the classified pictures, the six small pictures of move images with their selection,
// placeholders and drag, the markers and label panels dragged on the picture, the labels that
// take a dropped file's path, and the movable picture of labels 2.

#include "editores/arranxos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/familias/controis.h"
#include "core/recursos.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/ligas.h"
#include "editores/preguntas.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

// For example nome("arrimx", 3) gives "arrimx3".
QByteArray nome(const char *prefixo, int n) { return QByteArray(prefixo) + QByteArray::number(n); }

// A writable reference to field k of the page; the show and save functions read and change the
// page through it.
std::string &campo(Paxina &p, int k) { return p.campos[static_cast<size_t>(k)]; }

/// A field as an integer; `senon` when it is not one.
int enteiro(const std::string &s, int senon) {
  bool ok = false;
  // Surrounding spaces are ignored, so " 42 " gives 42, while "4x" or an empty field gives senon.
  const int v = q(s).trimmed().toInt(&ok);
  return ok ? v : senon;
}

/// A picture that takes the size of its picture, at most `maximo`; `baleiro` when it has none.
void axustar(QLabel *l, QSize maximo, QSize baleiro) {
  if (!l) return;
  const QPixmap px = l->pixmap();
  // Each side is capped on its own: a 300×120 picture with maximo 200×200 gives a 200×120 label.
  l->resize(px.isNull() ? baleiro : px.size().boundedTo(maximo));
}

/// A page picture on a picture area: frameless, as large as its picture within the area.
QLabel *imaxearea(QWidget *area, const char *n) {
  // The label starts at (0, 0) covering the whole area, aligned to the top left.
  auto *l = imaxe(area, n, 0, 0, area->width(), area->height());
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QFrame *areaimaxe(QWidget *t, const char *n, int ancho, int alto) {
  // A boxed frame at (8, 8) inside the tab, holding a page picture and whatever is placed on it.
  auto *a = novo<QFrame>(t, n, 8, 8, ancho, alto);
  a->setFrameShape(QFrame::Box);
  return a;
}

/// The colour dialog on a swatch; when confirmed the swatch and `marcos` take the colour.
void escollercor(QWidget *t, const char *mostra, std::initializer_list<const char *> marcos) {
  QWidget *m = filho<QWidget>(t, mostra);
  if (!m) return;
  // The dialog starts from the swatch's current colour, with white handed to cor as the fallback;
  // a cancelled dialog returns with nothing changed.
  const std::optional<QColor> c = escollercorarranxos()(cor(corde(m), Qt::white));
  if (!c) return;
  const QString h = q(hex(*c));
  ponercor(m, h);
  for (const char *n : marcos) ponercor(filho<QWidget>(t, n), h);
}

// Paints the frames without the dialog, as used when a page is shown.
void pintarmarcos(QWidget *t, const QString &h, std::initializer_list<const char *> marcos) {
  for (const char *n : marcos) ponercor(filho<QWidget>(t, n), h);
}

// ---- type 14, drag images ----

constexpr std::initializer_list<const char *> kMarcosArrastra = {"GroupBox17", "GroupBox23", "GroupBox37",
                                                                 "GroupBox39", "GroupBox40", "GroupBox54"};

// Two group boxes hold three slot frames each; i % 3 picks the column and the title. For i = 4 the
// frame is the second in the dragged box, titled "2", with picture arrimx5.
void construirarrastra(TForm1 &form, QWidget *t) {
  const char *marcos[6] = {"GroupBox17", "GroupBox23", "GroupBox37",
                           "GroupBox39", "GroupBox40", "GroupBox54"};
  const char *quitares[6] = {"SpeedButton102", "SpeedButton85", "SpeedButton84",
                             "SpeedButton82",  "SpeedButton86", "SpeedButton87"};
  auto *fixas = novo<QGroupBox>(t, "GroupBox53", 8, 8, 470, 190);
  fixas->setTitle(form.texto(91));
  auto *movidas = novo<QGroupBox>(t, "GroupBox38", 8, 206, 470, 190);
  movidas->setTitle(form.texto(92));
  // Slots 1 to 3 are the fixed pictures, 4 to 6 the dragged ones.
  for (int i = 0; i < 6; ++i) {
    QGroupBox *grupo = i < 3 ? fixas : movidas;
    auto *m = novo<QGroupBox>(grupo, marcos[i], 8 + 152 * (i % 3), 20, 146, 162);
    m->setTitle(QString::number(i % 3 + 1));
    cadroimaxe(m, nome("arrimx", i + 1).constData(), 8, 20, 130, 100);
    caixanome(m, nome("imarrtxt", i + 1).constData(), 8, 128, 104);
    quitar(m, quitares[i], 114, 128);
  }
  // Three texts, each with a sound box and play and remove buttons: SpeedButton156 and 157 for k =
  // 1, up to 160 and 161 for k = 3.
  for (int k = 1; k <= 3; ++k) {
    const int y = 8 + 92 * (k - 1);
    auto *texto = linha(t, nome("txtarrastra", k).constData(), 490, y + 20, 200);
    rotulo(t, nullptr, form.texto(63) + " " + QString::number(k), 490, y, 200, texto);
    caixanome(t, nome("txtarson", k).constData(), 490, y + 48, 146);
    boton(t, nome("SpeedButton", 154 + 2 * k).constData(), QStyle::SP_MediaPlay, 640, y + 48);
    quitar(t, nome("SpeedButton", 155 + 2 * k).constData(), 666, y + 48);
  }
  // The swatch starts with this colour, which mostrararrastra uses for a page whose field 18 is
  // empty.
  auto *bc = mostra(t, "bcarrastra", form.texto(40), 490, 300, 120, "84E1FD");
  aoclicar(bc, [t] { escollercor(t, "bcarrastra", kMarcosArrastra); });
}

void mostrararrastra(TForm1 &, QWidget *t, Paxina &p) {
  // An empty colour field takes the swatch's current colour, which is the construction default or
  // the colour of the page shown last on this tab.
  if (campo(p, 18).empty()) campo(p, 18) = corde(filho<QWidget>(t, "bcarrastra")).toStdString();
  ponercor(filho<QWidget>(t, "bcarrastra"), q(campo(p, 18)));
  pintarmarcos(t, q(campo(p, 18)), kMarcosArrastra);
}

// ---- type 7, classify images ----

constexpr std::array<const char *, 6> kMarcosClasifica = {"GroupBox31", "GroupBox32", "GroupBox33",
                                                          "GroupBox36", "GroupBox57", "GroupBox99"};
constexpr std::initializer_list<const char *> kMarcosClasificaLista = {
    "GroupBox31", "GroupBox32", "GroupBox33", "GroupBox36", "GroupBox57", "GroupBox99"};
/// The radio pair of picture k: "Caja 1", then "Caja 2".
constexpr std::array<std::pair<const char *, const char *>, 6> kCaixas = {{
    {"checkbox17", "checkbox18"},
    {"checkbox20", "checkbox19"},
    {"checkbox22", "checkbox21"},
    {"checkbox24", "checkbox23"},
    {"checkbox26", "checkbox25"},
    {"checkbox28", "checkbox27"},
}};

// Two boxes, 300 px apart, each with a name, a picture, a remove button and a percentage field;
// box 2 uses trp4 at x = 308.
void construirclasifica(TForm1 &form, QWidget *t) {
  const char *quitares[6] = {"SpeedButton92", "SpeedButton93",  "SpeedButton94",
                             "SpeedButton78", "SpeedButton105", "SpeedButton109"};
  for (int k = 1; k <= 2; ++k) {
    const int x = 8 + 300 * (k - 1);
    auto *n = linha(t, nome("nomcaixaim", k).constData(), x, 28, 190);
    rotulo(t, nullptr, form.texto(78 + k), x, 8, 190, n);
    cadroimaxe(t, nome("caimclimx", k).constData(), x, 58, 110, 80);
    quitar(t, k == 1 ? "SpeedButton90" : "SpeedButton91", x + 114, 58);
    auto *o = linha(t, nome("trp", k + 2).constData(), x + 114, 116, 44);
    rotulo(t, nullptr, form.texto(68), x + 114, 94, 100, o);
    rotulo(t, nullptr, "%", x + 162, 117, 20);
  }
  for (int i = 0; i < 6; ++i) {
    // Six picture frames 115 px apart, each with its picture, remove button and the two radio
    // buttons that choose a box.
    auto *m = novo<QGroupBox>(t, kMarcosClasifica[static_cast<size_t>(i)], 8 + 115 * i, 150, 110, 130);
    m->setTitle(QString::number(i + 1));
    cadroimaxe(m, nome("climx", i + 1).constData(), 6, 20, 72, 60);
    quitar(m, quitares[i], 82, 20);
    novo<QRadioButton>(m, kCaixas[static_cast<size_t>(i)].first, 6, 84, 100, 20)->setText(form.texto(79));
    novo<QRadioButton>(m, kCaixas[static_cast<size_t>(i)].second, 6, 104, 100, 20)->setText(form.texto(80));
  }
  // A drop on the frame of picture 4 or 6 places the picture in that frame's slot.
  for (auto [marco, k] : {std::pair{"GroupBox36", 4}, std::pair{"GroupBox99", 6}}) {
    // The slot passed to ponerim is k + 2: 6 for picture 4 and 8 for picture 6.
    QLabel *imx = filho<QLabel>(t, nome("climx", k).constData());
    form.alvorecurso(filho<QWidget>(t, marco), Destino::Imaxe,
                     [&form, imx, k] { form.ponerim(imx, nullptr, k + 2); });
  }
  marca(t, "chimxclac", 8, 292, 180)->setText(form.texto(74));
  marca(t, "chimxcla", 200, 292, 180)->setText(form.texto(112));
  auto *m = mostra(t, "imcorfondo", form.texto(44), 400, 288, 120);
  aoclicar(m, [t] { escollercor(t, "imcorfondo", kMarcosClasificaLista); });
}

void mostrarclasifica(TForm1 &form, QWidget *t, Paxina &p) {
  // An empty colour field takes the book's background colour.
  if (campo(p, 18).empty()) campo(p, 18) = form.libro.prop.corfondo;
  ponercor(filho<QWidget>(t, "imcorfondo"), q(campo(p, 18)));
  pintarmarcos(t, q(campo(p, 18)), kMarcosClasificaLista);
  for (size_t i = 0; i < kCaixas.size(); ++i) {
    // Fields 19 to 24 hold the box of pictures 1 to 6: "2" checks the second radio button, and any
    // other value, empty included, the first.
    const bool caixa2 = campo(p, 19 + static_cast<int>(i)) == "2";
    if (auto *b = filho<QRadioButton>(t, caixa2 ? kCaixas[i].second : kCaixas[i].first)) b->setChecked(true);
  }
  // The check box is ticked unless field 26 is exactly "1".
  if (auto *ch = filho<QCheckBox>(t, "chimxcla")) ch->setChecked(campo(p, 26) != "1");
}

void gardarclasifica(TForm1 &, QWidget *t, Paxina &p) {
  for (size_t i = 0; i < kCaixas.size(); ++i) {
    auto *b = filho<QRadioButton>(t, kCaixas[i].first);
    // A checked first button writes "1"; anything else, a missing button included, writes "2".
    campo(p, 19 + static_cast<int>(i)) = b && b->isChecked() ? "1" : "2";
  }
}

// ---- types 35 and 32, order images and series: a row of picture slots and a check box ----

void filaimaxes(QWidget *t, int n, const char *imx, const char *tx, const char *sufixotx,
                const std::array<const char *, 5> &quitares) {
  // Columns are 138 px apart. The caption box is named from tx and k, plus sufixotx when given:
  // "txordeaimx2" for order images, "imserie2tx" for series.
  for (int k = 1; k <= n; ++k) {
    const int x = 8 + 138 * (k - 1);
    rotulo(t, nullptr, QString::number(k), x, 8, 130);
    cadroimaxe(t, nome(imx, k).constData(), x, 28, 130, 100);
    const QByteArray caixa = sufixotx ? nome(tx, k) + sufixotx : nome(tx, k);
    caixanome(t, caixa.constData(), x, 134, 104);
    quitar(t, quitares[static_cast<size_t>(k - 1)], x + 106, 134);
  }
}

void construirordena(TForm1 &form, QWidget *t) {
  filaimaxes(t, 5, "imxordea", "txordeaimx", nullptr,
             {"SpeedButton197", "SpeedButton193", "SpeedButton194", "SpeedButton195", "SpeedButton196"});
  marca(t, "modoordeaimx", 8, 170, 200)->setText(form.texto(155));
}

void construirseries(TForm1 &form, QWidget *t) {
  filaimaxes(t, 4, "imserie", "imserie", "tx",
             {"SpeedButton182", "SpeedButton183", "SpeedButton184", "SpeedButton185", nullptr});
  marca(t, "chserie", 8, 170, 200)->setText(form.texto(167));
}

// ---- type 23, move images ----

constexpr QSize kMaximoMovida(200, 200), kPlaceholder(40, 40);

/// Picture k's numbered placeholder: a white square with a black border and the digit.
QPixmap marcador(int k) {
  // A 40×40 white square; the border is drawn at width - 1 so it stays inside, and the digit sits
  // in a 20×20 box at (10, 10).
  QPixmap px(kPlaceholder);
  px.fill(Qt::white);
  QPainter pintor(&px);
  pintor.setPen(Qt::black);
  pintor.drawRect(0, 0, px.width() - 1, px.height() - 1);
  pintor.drawText(QRect(10, 10, 20, 20), Qt::AlignLeft | Qt::AlignTop, QString::number(k));
  return px;
}

// Small picture k is "imxmov1" to "imxmov6"; plain "imxmov" is the background picture on the area.
QLabel *movida(QWidget *t, int k) { return filho<QLabel>(t, nome("imxmov", k).constData()); }

void rodear(QWidget *t, QWidget *imx) {
  if (auto *m = filho<QWidget>(t, "marcomvi"); m && imx) {
    // The frame is 4 px larger than the picture on each side, and the picture is raised above it
    // so only the border shows.
    m->setGeometry(imx->geometry().adjusted(-4, -4, 4, 4));
    m->show();
    imx->raise();
  }
}

// The selection is a property on the tab: 1 to 6 is a picture, 0 none.
void seleccionar(QWidget *t, int k) { t->setProperty("seleccionada", k); }

void placeholder(QLabel *imx, int k) {
  if (!imx) return;
  imx->setPixmap(marcador(k));
  // The placeholder has no file, so the "ruta" property is cleared.
  imx->setProperty("ruta", QString());
  imx->resize(kPlaceholder);
}

/// The remove operation on the selected picture: its field emptied and its placeholder shown.
void quitarmovida(TForm1 &form, QWidget *t) {
  const int k = t->property("seleccionada").toInt();
  // With nothing selected (0) or any value outside 1 to 6 nothing happens.
  if (k < 1 || k > 6) return;
  QLabel *imx = movida(t, k);
  form.quitarim(imx, filho<QLineEdit>(t, "etiqimx"), k, 0);
  placeholder(imx, k);
}

void construirmove(TForm1 &form, QWidget *t) {
  // The selection frame is created hidden and stays so until a picture is selected or dragged.
  QFrame *area = areaimaxe(t, "Panelmoveimx", 560, 410);
  imaxearea(area, "imxmov");
  auto *marco = novo<QFrame>(area, "marcomvi", 0, 0, 48, 48);
  marco->setStyleSheet("QFrame#marcomvi { border: 2px solid #cc0000; }");
  marco->hide();
  seleccionar(t, 0);

  const int x = 576;
  auto *nomeimx = caixanome(t, "imxmovnom", x, 28, 96);
  rotulo(t, nullptr, form.texto(126), x, 8, 120, nomeimx);
  quitar(t, "SpeedButton81", x + 98, 28);
  auto *etiq = caixanome(t, "etiqimx", x, 84, 96);
  auto *numero = rotulo(t, "etiqimxnum", QString(), x, 64, 120, etiq);
  quitar(t, "SpeedButton103", x + 98, 84);
  auto *cx = caixanome(t, "movimxcorx", x + 16, 116, 40);
  rotulo(t, nullptr, "X:", x, 117, 16, cx);
  auto *cy = caixanome(t, "movimxcory", x + 76, 116, 40);
  rotulo(t, nullptr, "Y:", x + 60, 117, 16, cy);
  auto *opcions = novo<QGroupBox>(t, "GroupBox69", x, 150, 144, 96);
  opcions->setTitle(form.texto(86));
  auto *ver = marca(opcions, "movimxver", 8, 20, 132);
  ver->setText(form.texto(112));
  auto *senorde = marca(opcions, "senorde", 8, 44, 132);
  senorde->setText(form.texto(113));
  marca(opcions, "libre", 8, 68, 132)->setText(form.texto(155));
  // "Ver destino" and "Sin orden" exclude each other; "Libre" goes with either.
  QObject::connect(ver, &QCheckBox::toggled, senorde, [senorde](bool si) {
    // Unticking the other box fires its toggled with false, which does nothing, so the two
    // handlers do not loop.
    if (si) senorde->setChecked(false);
  });
  QObject::connect(senorde, &QCheckBox::toggled, ver, [ver](bool si) {
    if (si) ver->setChecked(false);
  });
  QObject::connect(filho<QAbstractButton>(t, "SpeedButton103"), &QAbstractButton::clicked, &form,
                   [&form, t] { quitarmovida(form, t); });

  for (int k = 1; k <= 6; ++k) {
    // The six small pictures start 40×40 in a column at x = 400, at y = 50, 100 and so on up to
    // 300.
    QLabel *imx = imaxe(area, nome("imxmov", k).constData(), 400, 50 * k, 40, 40);
    imx->setCursor(Qt::SizeAllCursor);
    form.alvorecurso(imx, Destino::Imaxe, [&form, t, imx, etiq, numero, k] {
      // After a drop the picture takes its own size, at most 200×200, and becomes the selected
      // one, framed and numbered.
      form.ponerim(imx, etiq, k);
      axustar(imx, kMaximoMovida, kPlaceholder);
      numero->setText(" " + QString::number(k) + " ");
      rodear(t, imx);
      seleccionar(t, k);
    });
    arrastrar(form, imx, imx, [&form, t, imx, cx, cy](QPoint p) {
      moversin(form, imx, p.x(), p.y());
      // The coordinate boxes follow only while form.arrastreimaxe is set, and the callback returns
      // that flag to arrastrar.
      if (form.arrastreimaxe) {
        rodear(t, imx);
        cx->setText(QString::number(imx->x()));
        cy->setText(QString::number(imx->y()));
      }
      return form.arrastreimaxe;
    });
    // Runs before the drag's own press handling, which then shows the frame.
    aopremer(
        imx,
        [&form, t, etiq, numero, k] {
          numero->setText(" " + QString::number(k) + " ");
          // The name comes from field k of the book's current page.
          etiq->setText(q(nomearquivo(form.libro.actual().campos[static_cast<size_t>(k)])));
          seleccionar(t, k);
        },
        false);
  }
  // Raised after the pictures are made so the frame lies above them; rodear then lifts the
  // selected picture above it.
  marco->raise();
}

void mostrarmove(TForm1 &form, QWidget *t, Paxina &p) {
  // Showing a page first clears the name, number and coordinate boxes and hides the frame.
  for (const char *n : {"etiqimx", "movimxcorx", "movimxcory"})
    if (auto *e = filho<QLineEdit>(t, n)) e->clear();
  if (auto *l = filho<QLabel>(t, "etiqimxnum")) l->clear();
  if (auto *m = filho<QWidget>(t, "marcomvi")) m->hide();
  if (auto *area = filho<QWidget>(t, "Panelmoveimx"))
    axustar(filho<QLabel>(t, "imxmov"), area->size(), area->size());
  for (int k = 1; k <= 6; ++k) {
    QLabel *imx = movida(t, k);
    if (!imx) continue;
    form.quitarim(imx, nullptr, &campo(p, k), 1);
    axustar(imx, kMaximoMovida, kPlaceholder);
    // After the loop the selection is the highest empty slot, since each empty slot selects itself
    // to get its placeholder.
    if (campo(p, k).empty()) {
      // An empty slot starts from the common place of new pictures.
      seleccionar(t, k);
      quitarmovida(form, t);
      // X goes in field k + 6 and Y in field k + 18: for k = 2, fields 8 and 20.
      campo(p, k + 6) = "420";
      campo(p, k + 18) = "10";
      imx->move(420, 10);
    }
  }
}

void gardarmove(TForm1 &, QWidget *t, Paxina &p) {
  std::string modo = "0";
  const std::pair<const char *, const char *> opcions[] = {
      {"movimxver", "1"}, {"senorde", "2"}, {"libre", "3"}};
  // Later boxes override earlier ones, so "Libre" with either other box ticked stores "3"; no box
  // ticked stores "0".
  for (auto [n, v] : opcions)
    if (auto *b = filho<QCheckBox>(t, n); b && b->isChecked()) modo = v;
  campo(p, 26) = modo;
}

// ---- type 20, labels ----

constexpr std::array<const char *, 6> kArribaPunto = {"10", "40", "90", "130", "170", "210"};

/// A label that moves on the picture area: pressing it starts a drag from its own place.
void movible(TForm1 &form, QWidget *w) {
  w->setCursor(Qt::SizeAllCursor);
  // The label is both the handle and what moves.
  arrastrar(form, w, w, [&form, w](QPoint p) {
    moversin(form, w, p.x(), p.y());
    return form.arrastreimaxe;
  });
}

void construiretiquetas(TForm1 &form, QWidget *t) {
  QFrame *area = areaimaxe(t, "Paneletiquetas", 520, 410);
  imaxearea(area, "Imxetiq");
  for (int k = 1; k <= 6; ++k) {
    // The six markers all start at (400, 10) on top of one another.
    auto *punto = novo<QLabel>(area, nome("punto", k).constData(), 400, 10, 20, 20);
    punto->setText(QString::number(k));
    punto->setAlignment(Qt::AlignCenter);
    punto->setFrameShape(QFrame::Panel);
    punto->setFrameShadow(QFrame::Raised);
    punto->setStyleSheet("QLabel { background: #ffff80; }");
    movible(form, punto);
  }
  const int x = 536;
  auto *n = caixanome(t, "nomimxetiq", x, 28, 130);
  rotulo(t, nullptr, form.texto(126), x, 8, 130, n);
  quitar(t, "borraimxetiq", x + 132, 28);
  auto *grupo = novo<QGroupBox>(t, "GroupBox34", x, 56, 164, 188);
  grupo->setTitle(form.texto(25));
  for (int k = 1; k <= 6; ++k) {
    const int y = 20 + 27 * (k - 1);
    auto *e = linha(grupo, nome("etiq", k).constData(), 24, y, 132);
    rotulo(grupo, nullptr, QString::number(k), 8, y + 1, 14, e);
    // A picture dropped on a label makes its full path the label's text.
    form.alvorecurso(e, Destino::Imaxe, [&form, e] {
      // The label takes the path only when podeponerim accepts the resource store's current entry.
      if (podeponerim(form.almacen)) e->setText(q(form.almacen.recursoactual));
    });
  }
  auto *modos = novo<QGroupBox>(t, "GroupBox55", x, 248, 164, 176);
  modos->setTitle(form.texto(127));
  // Caption indices of modes 1 to 9, in order.
  const int textos[9] = {108, 105, 109, 110, 111, 47, 170, 29, 214};
  for (int m = 1, y = 18; m <= 9; ++m) {
    auto *r = novo<QRadioButton>(modos, nome("modoetiq", m).constData(), 8, y, 152, 19);
    r->setText(form.texto(textos[m - 1]));
    if (m == 4) {
      // y is not advanced for the hidden mode, so mode 5 takes its place in the list.
      r->hide();  // the sound mode is not offered
      continue;
    }
    y += 19;
  }
}

void mostraretiquetas(TForm1 &, QWidget *t, Paxina &p) {
  const std::string &modo = campo(p, 26);
  // A single digit from 2 to 9 chooses that mode; anything else, empty, "1" or "10" included,
  // chooses mode 1.
  const int n = modo.size() == 1 && modo[0] >= '2' && modo[0] <= '9' ? modo[0] - '0' : 1;
  if (auto *r = filho<QRadioButton>(t, nome("modoetiq", n).constData())) r->setChecked(true);
  for (int k = 1; k <= 6; ++k) {
    // An empty X becomes "400" and an empty Y comes from kArribaPunto: for k = 3, fields 9 and 21
    // get "400" and "90".
    if (campo(p, k + 6).empty()) campo(p, k + 6) = "400";
    if (campo(p, k + 18).empty()) campo(p, k + 18) = kArribaPunto[static_cast<size_t>(k - 1)];
  }
  if (auto *area = filho<QWidget>(t, "Paneletiquetas"))
    axustar(filho<QLabel>(t, "Imxetiq"), area->size(), area->size());
}

// ---- type 30, labels 2 ----

void ponerposicion(QWidget *t, QWidget *imx, int x, int y) {
  // Moves the picture and mirrors its place in the X and Y boxes.
  imx->move(x, y);
  if (auto *e = filho<QLineEdit>(t, "imxetiq2x")) e->setText(QString::number(x));
  if (auto *e = filho<QLineEdit>(t, "imxetiq2y")) e->setText(QString::number(y));
}

void construiretiquetas2(TForm1 &form, QWidget *t) {
  QFrame *area = areaimaxe(t, "Paneletiquetas2", 570, 410);
  auto *imx = imaxe(area, "imxetiq2", 0, 0, 200, 150);
  imx->setCursor(Qt::SizeAllCursor);
  for (int k = 1; k <= 6; ++k) {
    // Panels Panel49 to Panel54 each hold an edit Edit18 to Edit23, starting at y = 50 and 40 px
    // apart.
    auto *panel = novo<QFrame>(area, nome("Panel", 48 + k).constData(), 470, 10 + 40 * k, 96, 28);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    linha(panel, nome("Edit", 17 + k).constData(), 12, 3, 80);
    movible(form, panel);
  }

  const int x = 586;
  auto *n = caixanome(t, "nomimxetiq2", x, 28, 86);
  rotulo(t, nullptr, form.texto(126), x, 8, 110, n);
  auto *borrar = quitar(t, "SpeedButton173", x + 88, 28);
  auto *ex = linha(t, "imxetiq2x", x + 14, 60, 40);
  rotulo(t, nullptr, "X", x, 61, 12, ex);
  auto *ey = linha(t, "imxetiq2y", x + 72, 60, 40);
  rotulo(t, nullptr, "Y", x + 58, 61, 12, ey);
  auto *tam = linha(t, "etq2tam", x, 92, 32);
  // The size box takes at most two characters.
  tam->setMaxLength(2);
  auto *modos = novo<QGroupBox>(t, "GroupBox82", x, 124, 154, 86);
  modos->setTitle(form.texto(127));
  // The buttons appear in the order chetiq21, chetiq23, chetiq22, which differs from their
  // numbering.
  novo<QRadioButton>(modos, "chetiq21", 8, 18, 140, 20)->setText(form.texto(108));
  novo<QRadioButton>(modos, "chetiq23", 8, 40, 140, 20)->setText(form.texto(158));
  novo<QRadioButton>(modos, "chetiq22", 8, 62, 140, 20)->setText(form.texto(107));

  // The drop point within the picture, remembered before the drop is handled.
  auto onde = std::make_shared<QPoint>();
  form.alvorecurso(imx, Destino::Imaxe, [&form, t, imx, n, onde] {
    form.ponerim(imx, n, 14);
    axustar(imx, imx->parentWidget()->size(), QSize(200, 150));
    // A drop point left of or above the picture is held at 0.
    ponerposicion(t, imx, std::max(0, onde->x()), std::max(0, onde->y()));
  });
  // The filter returns false, so the drop still goes on to its normal handling; the shared point
  // is kept alive by both lambdas after the constructor returns.
  new Filtro(imx, [onde](QEvent *e) {
    if (e->type() == QEvent::Drop) *onde = static_cast<QDropEvent *>(e)->position().toPoint();
    return false;
  });
  // A picture dropped on the name box is loaded without moving the picture.
  form.alvorecurso(n, Destino::Imaxe, [&form, imx, n] {
    form.ponerim(imx, n, 14);
    axustar(imx, imx->parentWidget()->size(), QSize(200, 150));
  });
  QObject::connect(borrar, &QAbstractButton::clicked, &form, [&form, t, imx, n] {
    // Removing the picture also puts it back at (0, 0), with both boxes showing 0.
    form.quitarim(imx, n, 14, 0);
    ponerposicion(t, imx, 0, 0);
  });
  arrastrar(form, imx, imx, [&form, t, imx](QPoint p) {
    moversin(form, imx, p.x(), p.y());
    if (form.arrastreimaxe) ponerposicion(t, imx, imx->x(), imx->y());
    return form.arrastreimaxe;
  });
  // The label panels are raised so they stay above the picture when it is dragged under them.
  for (int k = 1; k <= 6; ++k) filho<QWidget>(t, nome("Panel", 48 + k).constData())->raise();
}

void mostraretiquetas2(TForm1 &form, QWidget *t, Paxina &p) {
  QLabel *imx = filho<QLabel>(t, "imxetiq2");
  if (!imx) return;
  form.quitarim(imx, filho<QLineEdit>(t, "nomimxetiq2"), &campo(p, 14), 1);
  axustar(imx, imx->parentWidget()->size(), QSize(200, 150));
  // Fields 28 and 29 hold the picture's X and Y, with "0" for an empty field.
  for (int k : {28, 29})
    if (campo(p, k).empty()) campo(p, k) = "0";
  imx->move(enteiro(campo(p, 28), 0), enteiro(campo(p, 29), 0));
}

// Each row gives the activity type and its build, show and save functions, with nullptr where a
// step has nothing to do.
constexpr TipoEditor kTipos[] = {
    {7, construirclasifica, mostrarclasifica, gardarclasifica},
    {14, construirarrastra, mostrararrastra, nullptr},
    {20, construiretiquetas, mostraretiquetas, nullptr},
    {23, construirmove, mostrarmove, gardarmove},
    {30, construiretiquetas2, mostraretiquetas2, nullptr},
    {32, construirseries, nullptr, nullptr},
    {35, construirordena, nullptr, nullptr},
};

}  // namespace

std::function<std::optional<QColor>(const QColor &)> &escollercorarranxos() {
  // The dialog is kept in a static std::function returned by reference, so it can be replaced;
  // escollercor calls through it.
  static std::function<std::optional<QColor>(const QColor &)> f = dialogocor;
  return f;
}

// Registers kTipos together with the control rows of the arrangement family.
void rexistrararranxos() { rexistrartipos(familias::controisarranxos(), kTipos); }

}  // namespace tormid::gui
