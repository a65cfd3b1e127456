// The editors of the link, menu, external activity and gallery pages: links (9), image gallery
// (12), menu (15), external activity (16), sound gallery (21) and links-2 (28).
//
// The rows of core/familias/controis_ligas.cpp show and store the plain controls and wire the
// picture and sound slots; this unit builds the tabs under the rows' names and adds the rest:
// the link buttons dragged on the page image and the drops on their text boxes, the menu's
// options with their texts, pictures and colours, the external activity typed or dropped, and
// the galleries' check boxes.

#include "editores/ligas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <array>
#include <optional>
#include <string>

#include "core/familias/controis.h"
#include "core/htmlrico.h"
#include "core/recursos.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/informacion.h"
#include "editores/preguntas.h"
#include "recursos.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

constexpr int kTipoMenu = 15;

// The page open in the book; every edit this unit makes from a callback is written straight into
// it, not into the page the editor was shown with.
Paxina &actual(TForm1 &form) { return form.libro.actual(); }

// ---- type 9, links ----

constexpr std::array<const char *, 3> kPaneisLiga = {"Panel42", "Panel43", "Panel44"};
// Link panel i holds text box kTextosLiga[i], and a picture dropped on that box goes to page field
// 2 + i.
constexpr std::array<const char *, 3> kTextosLiga = {"txtliga1", "txtliga2", "txtliga4"};
constexpr std::array<const char *, 3> kEnlaces = {"txtenla1", "txtenla2", "txtenla4"};

/// `Panel45`: only its toggle button shows when it is 20 high.
void altopanel45(QWidget *t, bool aberto) {
  // 260 is the 20-high toggle button plus the 240-high `rtliga` memo below it, so the open panel
  // shows both and the closed one only the button.
  if (auto *p = filho<QWidget>(t, "Panel45")) p->resize(p->width(), aberto ? 260 : 20);
}

// Builds the links tab: a 604 × 360 stage with the page image, three draggable numbered link
// panels on it, the collapsible `Panel45`, a group of three link boxes and the button-image group
// underneath.
void construirligas(TForm1 &form, QWidget *t) {
  auto *stage = novo<QFrame>(t, "Panel36", 8, 8, 604, 360);
  stage->setFrameShape(QFrame::Box);
  imaxe(stage, "Image35", 0, 0, 604, 360);
  auto *txtimliga = caixanome(t, "txtimliga", 0, 0, 10);
  txtimliga->hide();
  quitar(t, "SpeedButton154", 0, 0)->hide();
  temimx(t);

  for (size_t i = 0; i < kPaneisLiga.size(); ++i) {
    // Panels sit at x = 50, 225 and 400 on y = 300; each is 150 wide, so the last ends at 550,
    // inside the 604-wide stage.
    auto *panel = novo<QFrame>(stage, kPaneisLiga[i], 50 + 175 * static_cast<int>(i), 300, 150, 32);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::SizeAllCursor);
    auto *texto = linha(panel, kTextosLiga[i], 22, 5, 122);
    rotulo(panel, nullptr, QString::number(i + 1), 6, 6, 14, texto);
    // Fields 2, 3 and 4 for the first, second and third panel.
    const int campo = 2 + static_cast<int>(i);
    // A picture dropped on the text box: its file name in the box, its path in the field until
    // the next commit stores the box.
    form.alvorecurso(texto, Destino::Imaxe,
                     [&form, t, texto, campo] { form.ponerim(filho<QLabel>(t, "temimx"), texto, campo); });
    // The panel is both the handle and the widget moved; each drag step goes through moversin, and
    // the value handed back is form.arrastreimaxe, the same flag moversin checks before moving
    // anything.
    arrastrar(form, panel, panel, [&form, panel](QPoint p) {
      moversin(form, panel, p.x(), p.y());
      return form.arrastreimaxe;
    });
  }

  auto *panel45 = novo<QFrame>(stage, "Panel45", 300, 2, 300, 20);
  panel45->setFrameShape(QFrame::Box);
  panel45->setAutoFillBackground(true);
  auto *sb163 = novo<QToolButton>(panel45, "SpeedButton163", 0, 0, 300, 20);
  sb163->setText(form.texto(63));
  memo(panel45, "rtliga", 0, 20, 300, 240);
  QObject::connect(sb163, &QToolButton::clicked, &form,
                   [t, panel45] { altopanel45(t, panel45->height() < 40); });

  auto *enlaces = novo<QGroupBox>(t, "GroupBox70", 8, 372, 470, 50);
  enlaces->setTitle(form.texto(149));
  for (size_t i = 0; i < kEnlaces.size(); ++i) {
    // Boxes start at x = 8, 162 and 316; each number label takes 16 pixels and its box the next
    // 134, ending 150 further on.
    const int x = 8 + 154 * static_cast<int>(i);
    auto *e = linha(enlaces, kEnlaces[i], x + 16, 20, 134);
    rotulo(enlaces, nullptr, QString::number(i + 1), x, 21, 14, e);
  }
  auto *grupo = novo<QGroupBox>(t, "GroupBox71", 486, 372, 126, 50);
  grupo->setTitle(form.texto(148));
  cadroimaxe(grupo, "Image25", 8, 18, 80, 28);
  quitar(grupo, "SpeedButton155", 94, 20);
  // Raising the panels and then `Panel45` puts them above `Image35` in the stage's stacking order,
  // with `Panel45` on top of the link panels.
  for (const char *n : kPaneisLiga) filho<QWidget>(t, n)->raise();
  panel45->raise();
}

// `Panel45` opens when the page has text in camposw[1] and closes when it has none.
void mostrarligas(TForm1 &, QWidget *t, Paxina &p) { altopanel45(t, !p.camposw[1].empty()); }

// ---- type 28, links-2 ----

void construirligas2(TForm1 &form, QWidget *t) {
  // Each pair names the left and right boxes of one numbered row, in row order 1 to 10.
  static constexpr std::array<std::pair<const char *, const char *>, 10> kFilas = {{
      {"Edit4", "Edit2"},
      {"Edit7", "Edit10"},
      {"Edit11", "Edit12"},
      {"Edit13", "Edit14"},
      {"Edit15", "Edit16"},
      {"Edit32", "Edit28"},
      {"Edit31", "Edit27"},
      {"Edit30", "Edit26"},
      {"Edit29", "Edit25"},
      {"Edit17", "Edit24"},
  }};
  rotulo(t, "Label46", form.texto(36), 32, 8, 200);
  rotulo(t, "Label47", form.texto(29), 272, 8, 200);
  for (size_t i = 0; i < kFilas.size(); ++i) {
    // Rows at y = 32, 64, … 320, every 32 pixels.
    const int y = 32 + 32 * static_cast<int>(i);
    auto *texto = linha(t, kFilas[i].first, 32, y, 230);
    rotulo(t, nullptr, QString::number(i + 1), 8, y + 1, 22, texto);
    linha(t, kFilas[i].second, 272, y, 230);
  }
  auto *grupo = novo<QGroupBox>(t, "GroupBox80", 516, 8, 180, 170);
  grupo->setTitle(form.texto(148));
  cadroimaxe(grupo, "imxboton", 10, 22, 160, 110);
  caixanome(grupo, "nomimxboton", 10, 138, 130);
  quitar(grupo, "SpeedButton172", 146, 138);
}

// ---- type 15, menu ----

constexpr std::array<int, 6> kTopMarca = {134, 181, 228, 275, 322, 370};

// The menu's tab is looked up under the menu type plus 6; null when it has not been built.
QWidget *pestanamenu(TForm1 &form) { return form.pestana(kTipoMenu + 6); }

// For example nomek("txtmenu", 3) gives "txtmenu3".
QString nomek(const char *base, int k) { return QString::fromLatin1(base) + QString::number(k); }

/// A swatch's caption in black or white, whichever reads better on its colour.
void contraste(QWidget *mostra, const QColor &c) {
  if (!mostra) return;
  // Weighted brightness from 0 to 255: the default button colour FDD284 gives (299·253 + 587·210 +
  // 114·132) / 1000 = 213, so a black caption; pure blue 0000FF gives 29, so a white one.
  const int brillo = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
  mostra->setStyleSheet(brillo < 128 ? "QLabel { color: #ffffff; }" : "QLabel { color: #000000; }");
}

/// The six option boxes in the buttons' colours.
void corescaixas(QWidget *t) {
  // FDD284 and blue are the same colours construirmenu gives the two swatches at first.
  const QColor fondo = cor(corde(filho<QWidget>(t, "cboton")), QColor(0xFD, 0xD2, 0x84));
  const QColor texto = cor(corde(filho<QWidget>(t, "cbtexto")), Qt::blue);
  contraste(filho<QWidget>(t, "cboton"), fondo);
  contraste(filho<QWidget>(t, "cbtexto"), texto);
  // Boxes `txtmenu1` to `txtmenu6`; any not found is skipped.
  for (int k = 1; k <= 6; ++k)
    if (auto *e = t->findChild<QLineEdit *>(nomek("txtmenu", k))) {
      QPalette p = e->palette();
      p.setColor(QPalette::Base, fondo);
      p.setColor(QPalette::Text, texto);
      e->setPalette(p);
    }
}

/// The picture of the selected option in `imxmenu`.
void mostrarimxmenu(TForm1 &form, QWidget *t) {
  // Shows the picture stored in the field campoimxmenu names (22 to 27 for options 1 to 6).
  form.quitarim(filho<QLabel>(t, "imxmenu"), filho<QLineEdit>(t, "imxmenutxt"), campoimxmenu(form), 1);
}

// k must be 1 to 6; it picks the marker's top from kTopMarca, where rows lie 47 apart (48 for the
// last).
void pormarca(QWidget *t, int k) {
  if (auto *m = filho<QWidget>(t, "marcamenu")) m->move(m->x(), kTopMarca[static_cast<size_t>(k - 1)]);
}

// Builds the menu tab. `opcionmenu` starts at 0, so gardarmenu stores nothing until mostrarmenu or
// a click selects an option.
void construirmenu(TForm1 &form, QWidget *t) {
  t->setProperty("opcionmenu", 0);
  t->setProperty("campoimxmenu", 22);
  rotulo(t, "Label7", form.texto(93), 8, 8, 200);
  auto *cboton = mostra(t, "cboton", form.texto(40), 8, 30, 90, "FDD284");
  auto *cbtexto = mostra(t, "cbtexto", form.texto(63), 104, 30, 90, "0000FF");
  rotulo(t, "Label11", form.texto(94), 8, 108, 200);

  auto *marcador = novo<QFrame>(t, "marcamenu", 4, kTopMarca[0], 188, 33);
  marcador->setFrameShape(QFrame::Box);
  marcador->setLineWidth(2);
  marcador->setStyleSheet("QFrame#marcamenu { border: 2px solid #cc0000; }");
  for (int k = 1; k <= 6; ++k) {
    // Each option's button and box sit 5 pixels below the marker's top for that row, so the
    // 33-high marker frames them.
    const int y = kTopMarca[static_cast<size_t>(k - 1)];
    const QByteArray nomeboton = nomek("boton", k).toLatin1(), nomecaixa = nomek("txtmenu", k).toLatin1();
    auto *b = novo<QToolButton>(t, nomeboton.constData(), 8, y + 5, 26, 23);
    b->setText(QString::number(k));
    auto *caixa = linha(t, nomecaixa.constData(), 38, y + 5, 150);
    caixa->setAutoFillBackground(true);
    // A click on either the number button or the option box selects that option.
    QObject::connect(b, &QToolButton::clicked, &form, [&form, k] { seleccionaropcionmenu(form, k); });
    aopremer(
        caixa, [&form, k] { seleccionaropcionmenu(form, k); }, false);
  }
  // Lowering keeps the marker frame behind the buttons and boxes, so it does not cover them or
  // take their clicks.
  marcador->lower();

  auto *grupo = novo<QGroupBox>(t, "GroupBox104", 255, 4, 410, 106);
  grupo->setTitle(form.texto(126));  // "Imagen"
  auto *imxmenu = cadroimaxe(grupo, "imxmenu", 10, 20, 110, 78);
  auto *imxmenutxt = caixanome(grupo, "imxmenutxt", 130, 48, 200);
  auto *imxmenubc = quitar(grupo, "imxmenubc", 336, 48);
  // A picture dropped on the image or on its name box goes into the field of the option selected
  // at the moment of the drop.
  auto ponerimxmenu = [&form, imxmenu, imxmenutxt] { form.ponerim(imxmenu, imxmenutxt, campoimxmenu(form)); };
  form.alvorecurso(imxmenu, Destino::Imaxe, ponerimxmenu);
  form.alvorecurso(imxmenutxt, Destino::Imaxe, ponerimxmenu);
  QObject::connect(imxmenubc, &QToolButton::clicked, &form, [&form, imxmenu, imxmenutxt] {
    form.quitarim(imxmenu, imxmenutxt, campoimxmenu(form), 0);
  });

  auto *mhtml = marca(t, "mhtml", 255, 124, 80);
  mhtml->setText("HTML");
  mhtml->setChecked(true);
  // Always checked and disabled here; mostrarmenu then sets the check from field 21 of the page.
  mhtml->setEnabled(false);
  auto *visor = visorpaxina(form, t, "htmlmenu", 255, 152, 410, 260);
  // A new book empties the display.
  form.aoreiniciar.push_back([p = QPointer<TVisorHtml>(visor)] {
    if (p) p->baleirar();
  });
  auto *sb98 = boton(t, "SpeedButton98", QStyle::SP_FileDialogDetailedView, 641, 124);
  QObject::connect(sb98, &QToolButton::clicked, &form, [&form, visor] {
    // Both here and for the colour dialog, an unset member of the dialogs does nothing.
    if (dialogosinformacion().editortexto) dialogosinformacion().editortexto(form, visor);
  });

  // The swatches: the colour dialog on their colour; the boxes take the chosen one at once,
  // the fields at the next commit.
  for (QLabel *m : {cboton, cbtexto})
    aopremer(
        m,
        [&form, t, m] {
          auto &escoller = dialogosinformacion().escollercor;
          if (!escoller) return;
          // The dialog opens on the swatch's colour, or on white when that cannot be read.
          const auto escollida = escoller(form, cor(corde(m), Qt::white));
          if (!escollida) return;
          // The swatch takes the chosen colour as hex; corescaixas then repaints the option boxes
          // and both swatch captions to match.
          ponercor(m, q(hex(*escollida)));
          corescaixas(t);
        },
        true);
  corescaixas(t);
}

// Shows the menu page on option 1. The property is set directly instead of through
// seleccionaropcionmenu, which would first save the display's current HTML into this page's
// fields.
void mostrarmenu(TForm1 &form, QWidget *t, Paxina &p) {
  t->setProperty("opcionmenu", 1);
  if (auto *v = filho<TVisorHtml>(t, "htmlmenu")) {
    v->baleirar();
    v->setHtml(q(p.camposw[1]));
  }
  auto *cboton = filho<QWidget>(t, "cboton");
  auto *cbtexto = filho<QWidget>(t, "cbtexto");
  // A page with empty colour fields takes the swatches' current colours, so those fields are
  // filled before the page is next committed.
  if (p.campos[18].empty()) p.campos[18] = corde(cboton).toStdString();
  if (p.campos[19].empty()) p.campos[19] = corde(cbtexto).toStdString();
  ponercor(cbtexto, q(p.campos[19]));
  ponercor(cboton, q(p.campos[18]));
  corescaixas(t);
  t->setProperty("campoimxmenu", 22);
  pormarca(t, 1);
  mostrarimxmenu(form, t);
  // Checked unless field 21 is "0"; an empty field also counts as checked.
  if (auto *m = filho<QAbstractButton>(t, "mhtml")) m->setChecked(p.campos[21] != "0");
}

// Stores only the open option's HTML, in camposw[k]; the other options were stored as the author
// switched away from them in seleccionaropcionmenu.
void gardarmenu(TForm1 &form, QWidget *t, Paxina &p) {
  const int k = opcionmenu(form);
  if (k < 1 || k > 6) return;
  if (auto *v = filho<TVisorHtml>(t, "htmlmenu")) p.camposw[static_cast<size_t>(k)] = v->html().toStdString();
}

// ---- type 16, external activity ----

void mostrarimage42(QWidget *t, bool si) {
  // `Image42` is the icon that marks that the page has an activity.
  if (auto *i = filho<QWidget>(t, "Image42")) i->setVisible(si);
}

void construirexterna(TForm1 &form, QWidget *t) {
  auto *grupo = novo<QGroupBox>(t, "GroupBox35", 8, 8, 600, 290);
  grupo->setTitle(form.texto(95));
  auto *shp1 = novo<QFrame>(grupo, "shp1", 14, 26, 120, 90);
  shp1->setFrameShape(QFrame::Box);
  shp1->setFrameShadow(QFrame::Sunken);
  auto *image42 = novo<QLabel>(shp1, "Image42", 1, 1, 118, 88);
  image42->setAlignment(Qt::AlignCenter);
  image42->setPixmap(t->style()->standardPixmap(QStyle::SP_DesktopIcon));
  // Mouse events pass through the icon to `shp1` beneath it.
  image42->setAttribute(Qt::WA_TransparentForMouseEvents);
  image42->hide();
  auto *txtext = linha(grupo, "txtext", 196, 40, 340);
  rotulo(grupo, nullptr, "Nome", 146, 41, 46, txtext);
  auto *sb96 = quitar(grupo, "SpeedButton96", 542, 40);

  auto *dimx = linha(grupo, "dimxexterna", 196, 80, 60);
  linha(grupo, "dimyexterna", 276, 80, 60);
  rotulo(grupo, "Label75", form.texto(188), 146, 60, 200, dimx);
  rotulo(grupo, nullptr, "x", 262, 81, 12);

  rotulo(grupo, "Label14", form.texto(97), 14, 140, 200);
  auto *edit53 = linha(grupo, "Edit53", 120, 166, 200);
  rotulo(grupo, "Label15", form.texto(53), 24, 167, 92, edit53);
  auto *edit54 = linha(grupo, "Edit54", 120, 196, 200);
  rotulo(grupo, "Label16", form.texto(99), 24, 197, 92, edit54);
  auto *alt = linha(grupo, "altimxexterna", 120, 240, 300);
  rotulo(grupo, nullptr, "Alt", 14, 241, 92, alt);

  // A picture or animation of the lists dropped on the area or the box.
  auto soltar = [&form, t, txtext] {
    // Only when the dragged resource can be placed: the box then shows its file name and field 1
    // takes its full path.
    if (!podeponerim(form.almacen)) return;
    mostrarimage42(t, true);
    txtext->setText(q(nomearquivo(form.almacen.recursoactual)));
    actual(form).campos[1] = form.almacen.recursoactual;
  };
  form.alvorecurso(shp1, Destino::Imaxe, soltar);
  form.alvorecurso(txtext, Destino::Imaxe, soltar);
  // A typed address. Emptying the box empties the activity too, so that the page never keeps
  // an activity the author no longer sees.
  QObject::connect(txtext, &QLineEdit::textEdited, &form, [&form, t](const QString &texto) {
    mostrarimage42(t, !texto.isEmpty());
    actual(form).campos[1] = texto.toStdString();
  });
  QObject::connect(sb96, &QToolButton::clicked, &form, [&form, t, txtext, edit53, edit54] {
    txtext->clear();
    edit53->clear();
    edit54->clear();
    mostrarimage42(t, false);
    // The remove button empties fields 1, 2 and 3 together with the three boxes.
    for (size_t k : {1u, 2u, 3u}) actual(form).campos[k].clear();
  });
}

// An empty field 1 clears the box and hides the icon. A value starting with "http" is shown whole
// as an address; any other value is shown by its file name.
void mostrarexterna(TForm1 &, QWidget *t, Paxina &p) {
  const std::string &f = p.campos[1];
  auto *txtext = filho<QLineEdit>(t, "txtext");
  if (f.empty()) {
    if (txtext) txtext->clear();
    mostrarimage42(t, false);
    return;
  }
  mostrarimage42(t, true);
  if (txtext) txtext->setText(q(f.compare(0, 4, "http") == 0 ? f : nomearquivo(f)));
}

// ---- types 12 and 21, the galleries ----

/// The six groups of a gallery, captioned "1 " to "6 ": three above, three below.
QGroupBox *grupogaleria(QWidget *t, int k) {
  // Columns at x = 8, 214, 420 and rows at y = 4, 190; for example k = 5 gives i = 4, so x = 8 +
  // 206·1 = 214 and y = 4 + 186 = 190.
  const int i = k - 1;
  auto *g = novo<QGroupBox>(t, nullptr, 8 + 206 * (i % 3), 4 + 186 * (i / 3), 200, 182);
  g->setTitle(QString::number(k) + " ");
  return g;
}

void construirgaleriaimaxes(TForm1 &form, QWidget *t) {
  static constexpr std::array<const char *, 6> kQuitarImaxe = {
      "SpeedButton29", "SpeedButton31", "SpeedButton33", "SpeedButton57", "SpeedButton55", "SpeedButton53"};
  static constexpr std::array<const char *, 6> kQuitarGrande = {
      "SpeedButton28", "SpeedButton30", "SpeedButton32", "SpeedButton56", "SpeedButton54", "SpeedButton52"};
  temimx(t);
  for (int k = 1; k <= 6; ++k) {
    const auto i = static_cast<size_t>(k - 1);
    auto *g = grupogaleria(t, k);
    cadroimaxe(g, nomek("gimax", k).toLatin1().constData(), 8, 20, 150, 64);
    quitar(g, kQuitarImaxe[i], 166, 20);
    auto *grande = caixanome(g, nomek("txtimaxg", k).toLatin1().constData(), 8, 106, 154);
    rotulo(g, nullptr, "Imaxe grande", 8, 87, 150, grande);
    quitar(g, kQuitarGrande[i], 166, 106);
    linha(g, nomek("txtgimax", k).toLatin1().constData(), 8, 132, 184)->setPlaceholderText(form.texto(47));
    // Groups 1 to 6 name their sound controls with 13 to 18, for example `imxgaleriatx13`.
    const QString n = QString::number(12 + k);
    caixanome(g, ("imxgaleriatx" + n).toLatin1().constData(), 8, 156, 128)
        ->setPlaceholderText(form.texto(30));
    boton(g, ("imxgaleriabp" + n).toLatin1().constData(), QStyle::SP_MediaPlay, 140, 156);
    quitar(g, ("imxgaleriabc" + n).toLatin1().constData(), 166, 156);
  }
  // Its check comes from field 29 through mostrarcadros.
  auto *ch = marca(t, "chvercimaxe", 630, 8, 110);
  ch->setText(form.texto(74));
}

void construirgaleriasons(TForm1 &form, QWidget *t) {
  static constexpr std::array<const char *, 6> kQuitarImaxe = {
      "SpeedButton58", "SpeedButton59", "SpeedButton60", "SpeedButton61", "SpeedButton62", "SpeedButton63"};
  static constexpr std::array<const char *, 6> kPlay = {"SpeedButton35", "SpeedButton37", "SpeedButton39",
                                                        "SpeedButton45", "SpeedButton43", "SpeedButton41"};
  static constexpr std::array<const char *, 6> kQuitarSon = {
      "SpeedButton34", "SpeedButton36", "SpeedButton38", "SpeedButton44", "SpeedButton42", "SpeedButton40"};
  for (int k = 1; k <= 6; ++k) {
    const auto i = static_cast<size_t>(k - 1);
    auto *g = grupogaleria(t, k);
    cadroimaxe(g, nomek("sonimx", k).toLatin1().constData(), 8, 20, 150, 84);
    quitar(g, kQuitarImaxe[i], 166, 20);
    linha(g, nomek("txtsonimx", k).toLatin1().constData(), 8, 110, 184)->setPlaceholderText(form.texto(47));
    auto *son = caixanome(g, nomek("txtson", k).toLatin1().constData(), 8, 154, 128);
    rotulo(g, nullptr, "Son", 8, 135, 150, son);
    boton(g, kPlay[i], QStyle::SP_MediaPlay, 140, 154);
    quitar(g, kQuitarSon[i], 166, 154);
  }
  auto *ch = marca(t, "chvercsons", 630, 8, 110);
  ch->setText(form.texto(74));
}

/// "Ver cuadros": checked unless the field is "0".
void mostrarcadros(QWidget *t, const char *nome, const Paxina &p) {
  // An empty field also counts as checked.
  if (auto *c = filho<QAbstractButton>(t, nome)) c->setChecked(p.campos[29] != "0");
}

}  // namespace

TVisorHtml *htmlmenu(TForm1 &form) { return visor(form, kTipoMenu, "htmlmenu"); }

// 0 when the menu tab has not been built yet, which gardarmenu treats as no option.
int opcionmenu(TForm1 &form) {
  QWidget *t = pestanamenu(form);
  return t ? t->property("opcionmenu").toInt() : 0;
}

int campoimxmenu(TForm1 &form) {
  QWidget *t = pestanamenu(form);
  return t ? t->property("campoimxmenu").toInt() : 0;
}

// Builds the menu editor if needed. The display's HTML is saved into the previous option's field
// before `opcionmenu` changes; doing it after would write the text into option k's field. Option
// k's picture lives in field 21 + k, so options 1 to 6 use fields 22 to 27.
void seleccionaropcionmenu(TForm1 &form, int k) {
  QWidget *t = form.construireditor(kTipoMenu);
  if (!t || k < 1 || k > 6) return;
  pormarca(t, k);
  Paxina &p = actual(form);
  auto *v = filho<TVisorHtml>(t, "htmlmenu");
  const int anterior = opcionmenu(form);
  if (anterior >= 1 && anterior <= 6 && v) p.camposw[static_cast<size_t>(anterior)] = v->html().toStdString();
  t->setProperty("opcionmenu", k);
  if (v) v->setHtml(q(p.camposw[static_cast<size_t>(k)]));
  t->setProperty("campoimxmenu", 21 + k);
  mostrarimxmenu(form, t);
}

// Does nothing unless a drag is under way. The new corner is the start position plus the pointer's
// offset from the press point, held at 0 or more on each axis. For example a start of (100, 300),
// a press at (10, 10) and a pointer at (40, 5) give (130, 295). The result becomes the new
// posicionimaxe.
void moversin(TForm1 &form, QWidget *control, int x, int y) {
  if (!form.arrastreimaxe || !control) return;
  const int esquerda = std::max(0, form.posicionimaxe.x() + (x - form.premeponto.x()));
  const int arriba = std::max(0, form.posicionimaxe.y() + (y - form.premeponto.y()));
  control->move(esquerda, arriba);
  form.posicionimaxe = QPoint(esquerda, arriba);
}

// Pairs each type with its build, show and store functions over the link rows; nullptr means the
// rows alone show or store. Type 28 needs neither.
void rexistrarligas() {
  const TipoEditor tipos[] = {
      {9, construirligas, mostrarligas, nullptr},
      {12, construirgaleriaimaxes,
       [](TForm1 &, QWidget *t, Paxina &p) { mostrarcadros(t, "chvercimaxe", p); }, nullptr},
      {15, construirmenu, mostrarmenu, gardarmenu},
      {16, construirexterna, mostrarexterna, nullptr},
      {21, construirgaleriasons, [](TForm1 &, QWidget *t, Paxina &p) { mostrarcadros(t, "chvercsons", p); },
       nullptr},
      {28, construirligas2, nullptr, nullptr},
  };
  rexistrartipos(familias::controisligas(), tipos);
}

}  // namespace tormid::gui
