// The shell of the main window: regions, tool bar, tabs, form-level keys, save, help, close,
// interface texts and the modes that the tool bar switches.
#include "tormidf.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "axudas.h"
#include "core/catalogo.h"
#include "core/escritor.h"
#include "core/fallos.h"
#include "core/textosextra.h"
#include "core/vista.h"
#include "ctrlimx.h"
#include "encaixar.h"
#include "panelboton.h"
#include "pintar.h"
#include "propiedades.h"
#include "tormidapp.h"

namespace {

constexpr const char *kVersion = "Tormid  v4.1";

// Names and captions of tabs 0 to 6 of `tipaxinas`.
constexpr struct {
  const char *nome, *titulo;
} kPestanasFixas[7] = {{"TabSheet3", "inicio"},       {"TabSheet22", "escoller"}, {"TabSheet2", "pasar"},
                       {"TabSheet30", "cambiarorde"}, {"TabSheet1", "identif"},   {"TabSheet5", "exporta"},
                       {"TabSheet44", "engadir"}};

QWidget *panel(QWidget *pai, const char *nome) {
  auto *w = new QWidget(pai);
  w->setObjectName(nome);
  return w;
}

QToolButton *botonbarra(QWidget *pai, const char *nome) {
  auto *b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The arrow icons of the footer line, drawn here (a few pixels) rather than loaded.
QPixmap frecha(bool dereita) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 96, 160));
  const QPolygon triangulo = dereita ? QPolygon({QPoint(4, 2), QPoint(13, 8), QPoint(4, 14)})
                                     : QPolygon({QPoint(12, 2), QPoint(3, 8), QPoint(12, 14)});
  g.drawPolygon(triangulo);
  return p;
}

// The help and close icons of the tool bar, drawn here: the window shows them at once, and
// drawing them costs less than decoding pictures before the first paint.
QIcon iconabarra(bool axuda) {
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  if (axuda) {
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 96, 160));
    g.drawEllipse(2, 2, 20, 20);
    g.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    g.drawArc(QRectF(8, 6, 8, 7), 180 * 16, -270 * 16);
    g.drawLine(QPointF(12, 13), QPointF(12, 14.5));
    g.drawPoint(QPointF(12, 18));
  } else {
    g.setPen(QPen(QColor(170, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(6, 6, 18, 18);
    g.drawLine(18, 6, 6, 18);
  }
  return QIcon(p);
}

using tormid::gui::pintarfondo;

}  // namespace

TForm1::TForm1(QWidget *parent, Construcion modo) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(kVersion);

  // Dialogs; tests replace these.
  preguntar = [this](const QString &t) {
    return QMessageBox::question(this, "Tormid", t, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
  };
  preguntarsn = [this](const QString &t) {
    QMessageBox caixa(QMessageBox::Warning, "Tormid", t, QMessageBox::Yes | QMessageBox::No, this);
    return caixa.exec() == QMessageBox::Yes;
  };
  preguntargardar = [this](const QString &t) {
    return QMessageBox::question(
        this, "Tormid", t, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  };
  avisar = [this](const QString &t) { tormid::gui::mostraraviso(this, tipoaviso, t); };
  dialogogardar = [this](const QString &anterior) {
    return QFileDialog::getSaveFileName(this, QString(), anterior, "Tormid (*.zuke *.zuk *.xml);;* (*)");
  };
  abrirexterno = [](const QUrl &url) { QDesktopServices::openUrl(url); };
  editorimaxe = [this](const QString &ruta) {
    tormid::TForm2 editor(textosui, this);
    editor.idioma = idiomaactual;
    editor.editar(ruta);
  };

  // Folders.
  dirprograma = QCoreApplication::applicationDirPath() + "/";
  // The settings are the user's own, in the user's settings folder. Earlier versions kept them in
  // the home folder for an installed program and beside the program otherwise: read from there
  // while the new folder has none.
  if (dirprograma.contains("/usr/")) {
    QString casa = QDir::homePath();
    if (casa.isEmpty()) casa = QDir::tempPath();
    dirdatosvello = casa + "/";
  } else {
    dirdatosvello = dirprograma;
  }
  dirdatos = QString::fromStdString(tormid::cartafolconfig());
  if (dirdatos.isEmpty()) dirdatos = dirdatosvello;

  construirventa();

  resize(tamanoinicial(screen() ? screen()->logicalDotsPerInch() : 96.0));
  setMinimumSize(790, 560);
  if (screen()) move(screen()->availableGeometry().center() - rect().center());

  // The default tab rule until the page editor framework installs its own: an editor tab shows
  // the common page lines, the book properties hide them.
  aocambiarpestana = [this](int, int nova) {
    if (nova >= 7 && nova <= 57) {
      tipoactual = nova - 6;
      pcab->show();
      ptxtpe->show();
      panelsonavega->show();
      titular->setText(QString::fromStdString(
          tormid::titulotipo(tipoactual, [this](int i) { return textosui[static_cast<size_t>(i)]; })));
    } else if (nova == 4) {
      tipoactual = 0;
      ocultarcomunes();
      titular->setText(texto(4));
    }
  };

  // Start-up language (settings file or language file in the data folder).
  // The interface language alone: a book keeps its pupils' language whatever the interface speaks.
  int xogadorui = 0;
  const int n = tormid::leridiomaen(dirdatos.toStdString(), textosui, xogadorui, dirdatosvello.toStdString());
  idiomaactual = n;
  tormid::traducirkit(n);
  if (const tormid::Idioma *id = tormid::idioma(n)) bidioma->setText(QString::fromUtf8(id->nome));
  if (n >= 0 && n < comboidiomas->count()) {
    QSignalBlocker b(comboidiomas);
    comboidiomas->setCurrentIndex(n);
  }

  libro.inicializar();
  libro.prop.idiomaxogador = xogadorui;  // a new book speaks to its pupils as the interface does

  for (QToolButton *b : {bgardar, bgardarnome, btinserir, bgardarcomo, bconf, bpaxinas}) b->setEnabled(false);
  Panel1->hide();
  mostrarpestana(0);
  ocultarcomunes();

  if (modo == Construcion::Completa) {
    completararranque();
  } else {
    rotular(this);  // the start screen's captions; the rest is labelled when it is built
  }
  libro.marcargardado();

  qApp->installEventFilter(this);
}

TForm1::~TForm1() {
  if (qApp) qApp->removeEventFilter(this);
  limparsaida();
  // The child widgets outlive this window's members (the book among them): Qt destroys them
  // after this body. Nothing they signal on their way out may reach back here, and the
  // properties panel, whose hiding stores the resource folder into the book, goes first.
  for (QObject *o : findChildren<QObject *>()) disconnect(o, nullptr, this, nullptr);
  delete panelpropiedades;
  panelpropiedades = nullptr;
}

namespace {

/// The tab bar of `tipaxinas`, which never shows: it measures no captions, so that adding and
/// removing the 58 tabs does not lay out every caption again each time.
class BarraOculta : public QTabBar {
 protected:
  QSize tabSizeHint(int) const override { return {1, 1}; }
  QSize minimumTabSizeHint(int) const override { return {1, 1}; }
};

/// The page control of the editor pane: tabs whose headers never show. The pane scrolls for the
/// size of the tab on show alone (a stack counts its largest page, hidden or not): its layout's
/// minimum, or for a tab of hand-placed controls the room they take.
class PestanasOcultas : public QTabWidget {
 public:
  PestanasOcultas() {
    setTabBar(new BarraOculta);
    tabBar()->hide();
  }
  QSize minimumSizeHint() const override {
    const QWidget *w = currentWidget();
    if (!w) return {};
    QSize s = w->minimumSizeHint().expandedTo(w->minimumSize());
    if (!w->layout()) {
      const QRect r = w->childrenRect();
      s = s.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
    }
    return s;
  }
  QSize sizeHint() const override { return minimumSizeHint(); }
};

}  // namespace

QSize TForm1::tamanoinicial(double ppp) { return ppp > 100.0 ? QSize(1000, 740) : QSize(892, 636); }

void TForm1::construirventa() {
  QFont letra("Verdana");
  letra.setPixelSize(11);
  setFont(letra);
  pintarfondo(this, QColor(132, 225, 253));

  construirbarra();

  auto *divisor = new QSplitter(Qt::Horizontal, this);
  divisor->setObjectName("divisor");
  divisor->setHandleWidth(5);
  divisor->setChildrenCollapsible(false);
  setCentralWidget(divisor);

  Panel1 = panel(divisor, "Panel1");
  Panel1->setMinimumWidth(60);
  Panel112 = panel(divisor, "Panel112");
  divisor->addWidget(Panel1);
  divisor->addWidget(Panel112);
  divisor->setStretchFactor(0, 0);
  divisor->setStretchFactor(1, 1);
  divisor->setSizes({143, 744});
  sprspl = divisor->handle(1);
  sprspl->setObjectName("sprspl");

  auto *area = new QVBoxLayout(Panel112);
  area->setContentsMargins(0, 0, 0, 0);
  area->setSpacing(0);

  titular = new QLabel(Panel112);
  titular->setObjectName("titular");
  titular->setFixedHeight(19);
  QFont ft("Verdana");
  ft.setPixelSize(13);
  ft.setBold(true);
  titular->setFont(ft);
  pintarfondo(titular, QColor(255, 255, 204));
  titular->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(titular, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { popm->popup(titular->mapToGlobal(p)); });
  area->addWidget(titular);

  // Editor pane: a scroll box around the tabs, whose headers never show.
  modelos = new QScrollArea(Panel112);
  modelos->setObjectName("modelos");
  modelos->setWidgetResizable(true);
  modelos->setFrameShape(QFrame::NoFrame);
  tipaxinas = new PestanasOcultas;
  tipaxinas->setObjectName("tipaxinas");
  tipaxinas->setDocumentMode(true);
  construirpestanas();
  modelos->setWidget(tipaxinas);
  area->addWidget(modelos, 1);
}

void TForm1::construircomunes() {
  // The page lines around the editor pane, which the start screen does not show.
  auto *area = qobject_cast<QVBoxLayout *>(Panel112->layout());
  // Header line.
  pcab = panel(Panel112, "pcab");
  pcab->setFixedHeight(24);
  auto *lcab = new QHBoxLayout(pcab);
  lcab->setContentsMargins(2, 1, 2, 1);
  lcab->setSpacing(2);
  btproppax = botonbarra(pcab, "btproppax");
  btproppax->setArrowType(Qt::DownArrow);
  txtcabe = new QLineEdit(pcab);
  txtcabe->setObjectName("txtcabe");
  btmirar = botonbarra(pcab, "btmirar");
  btmirar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  lcab->addWidget(btproppax);
  lcab->addWidget(txtcabe, 1);
  lcab->addWidget(btmirar);
  area->insertWidget(area->indexOf(titular) + 1, pcab);

  // Footer line.
  ptxtpe = panel(Panel112, "ptxtpe");
  ptxtpe->setFixedHeight(26);
  auto *lpe = new QHBoxLayout(ptxtpe);
  lpe->setContentsMargins(2, 1, 2, 1);
  lpe->setSpacing(3);
  txtpe = new QLineEdit(ptxtpe);
  txtpe->setObjectName("txtpe");
  Image64 = new QLabel(ptxtpe);
  Image64->setObjectName("Image64");
  Image64->setPixmap(frecha(false));
  chpasam = new QCheckBox(ptxtpe);
  chpasam->setObjectName("chpasam");
  Image68 = new QLabel(ptxtpe);
  Image68->setObjectName("Image68");
  Image68->setPixmap(frecha(true));
  chpasa = new QCheckBox(ptxtpe);
  chpasa->setObjectName("chpasa");
  lpe->addWidget(txtpe, 1);
  lpe->addWidget(Image64);
  lpe->addWidget(chpasam);
  lpe->addWidget(Image68);
  lpe->addWidget(chpasa);
  area->addWidget(ptxtpe);

  // Bottom bar: the page sound at the left, the navigation bar at the right.
  panelsonavega = panel(Panel112, "panelsonavega");
  panelsonavega->setFixedHeight(38);
  auto *lbarra = new QHBoxLayout(panelsonavega);
  lbarra->setContentsMargins(2, 2, 2, 2);
  lbarra->setSpacing(4);
  grson = panel(panelsonavega, "grson");
  lbarra->addWidget(grson);
  lbarra->addStretch(1);
  construirnavega(panelsonavega);
  lbarra->addWidget(navega);
  area->addWidget(panelsonavega);

  // Page pop-up panel, floating over the editor area.
  proppax = panel(Panel112, "proppax");
  proppax->setGeometry(150, 80, 320, 170);
  pintarfondo(proppax, QColor(255, 255, 225));
  proppax->hide();
  ocultarcomunes();
}

void TForm1::construirbarra() {
  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName("ToolBar2");
  ToolBar2->setMovable(false);
  ToolBar2->setFloatable(false);
  ToolBar2->setFixedHeight(36);
  ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
  {
    // A command that is not available yet reads dimmed but still legible on the window's blue.
    QPalette p = ToolBar2->palette();
    for (QPalette::ColorRole r : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
      p.setColor(QPalette::Disabled, r, QColor(72, 88, 100));
    ToolBar2->setPalette(p);
  }
  ToolBar2->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ToolBar2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { popm->popup(ToolBar2->mapToGlobal(p)); });
  addToolBar(Qt::TopToolBarArea, ToolBar2);

  struct Boton {
    QToolButton **destino;
    const char *nome;
    void (TForm1::*orde)();
  };
  const Boton botons[] = {
      {&SpeedButton135, "SpeedButton135", &TForm1::novolibro},
      {&SpeedButton137, "SpeedButton137", nullptr},
      {&bconf, "bconf", &TForm1::propiedades},
      {&bgardar, "bgardar", &TForm1::gardarrapido},
      {&bgardarnome, "bgardarnome", &TForm1::gardar},
      {&bgardarcomo, "bgardarcomo", &TForm1::exportar},
      {&bpaxinas, "bpaxinas", &TForm1::paxinas},
      {&btinserir, "btinserir", nullptr},
      {&SpeedButton133, "SpeedButton133", &TForm1::axuda},
      {&SpeedButton169, "SpeedButton169", nullptr},
  };
  for (const Boton &b : botons) {
    QToolButton *t = botonbarra(ToolBar2, b.nome);
    *b.destino = t;
    ToolBar2->addWidget(t);
    if (b.orde) connect(t, &QToolButton::clicked, this, [this, o = b.orde] { (this->*o)(); });
  }
  connect(SpeedButton137, &QToolButton::clicked, this, [this] {
    if (ordeabrir) ordeabrir();
  });
  connect(btinserir, &QToolButton::clicked, this, [this] {
    if (ordeimportar) ordeimportar();
  });
  connect(SpeedButton169, &QToolButton::clicked, this, &QWidget::close);

  // The interface language, within reach with a book open: the button shows the language in its
  // own name and opens the list of the twelve, which changes it as the start screen's list does.
  bidioma = botonbarra(ToolBar2, "bidioma");
  bidioma->setPopupMode(QToolButton::InstantPopup);
  auto *menuidiomas = new QMenu(bidioma);
  menuidiomas->setObjectName("menuidiomas");
  for (const tormid::Idioma &id : tormid::idiomas())
    connect(menuidiomas->addAction(QString::fromUtf8(id.nome)), &QAction::triggered, this,
            [this, n = id.indice] { gardaidioma(n); });
  bidioma->setMenu(menuidiomas);
  ToolBar2->insertWidget(ToolBar2->actions().at(ToolBar2->actions().size() - 2), bidioma);
  SpeedButton133->setToolButtonStyle(Qt::ToolButtonIconOnly);
  SpeedButton133->setIcon(iconabarra(true));
  SpeedButton169->setToolButtonStyle(Qt::ToolButtonIconOnly);
  SpeedButton169->setIcon(iconabarra(false));

  // Language menu: the twelve languages, each in its own name, then the version item.
  popm = new QMenu(this);
  popm->setObjectName("popm");
  for (const tormid::Idioma &id : tormid::idiomas()) {
    QAction *a = popm->addAction(QString::fromUtf8(id.menutexto));
    a->setObjectName(id.menu);
    connect(a, &QAction::triggered, this, [this, n = id.indice] { gardaidioma(n); });
  }
  Tormidv270 = popm->addAction(kVersion);
  Tormidv270->setObjectName("Tormidv270");
  connect(Tormidv270, &QAction::triggered, this, &TForm1::versionmenu);

  // A right click anywhere on the tool bar, its buttons included, opens the language menu.
  for (QWidget *w : ToolBar2->findChildren<QWidget *>()) w->setContextMenuPolicy(Qt::NoContextMenu);
}

void TForm1::construirpestanas() {
  // Tab 0: start screen.
  for (int i = 0; i < 7; ++i) {
    auto *p = new QWidget;
    p->setObjectName(kPestanasFixas[i].nome);
    tipaxinas->addTab(p, kPestanasFixas[i].titulo);
  }
  QWidget *inicio = pestana(0);
  Label1 = new QLabel(kVersion, inicio);
  Label1->setObjectName("Label1");
  Label1->setGeometry(24, 24, 300, 24);
  QFont grande("Verdana");
  grande.setPixelSize(18);
  Label1->setFont(grande);
  Label36 = new QLabel(inicio);
  Label36->setObjectName("Label36");
  Label36->setGeometry(24, 70, 420, 60);
  Label36->setWordWrap(true);
  Label44 = new QLabel(QString::fromUtf8("© Tormid, 2026"), inicio);
  Label44->setObjectName("Label44");
  Label44->setGeometry(24, 140, 420, 20);
  auto *Bevel5 = new QFrame(inicio);
  Bevel5->setObjectName("Bevel5");
  Bevel5->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel5->setGeometry(464, 22, 232, 41);
  comboidiomas = new QComboBox(inicio);
  comboidiomas->setObjectName("comboidiomas");
  comboidiomas->setGeometry(468, 26, 224, 33);
  comboidiomas->setMaxVisibleItems(20);
  QFont fc("Sans");
  fc.setPixelSize(16);
  comboidiomas->setFont(fc);
  {
    QSignalBlocker b(comboidiomas);
    for (const tormid::Idioma &id : tormid::idiomas()) comboidiomas->addItem(QString::fromUtf8(id.nome));
    comboidiomas->setCurrentIndex(0);
  }
  connect(comboidiomas, &QComboBox::activated, this, [this](int i) { gardaidioma(i); });

  // Tab 1: the chooser panel (its buttons come with the interface texts).
  auto *lt = new QVBoxLayout(pestana(1));
  lt->setContentsMargins(0, 0, 0, 0);
  paneltipos = panel(pestana(1), "paneltipos");
  paneltipos->setMinimumSize(720, 550);
  lt->addWidget(paneltipos);

  connect(tipaxinas, &QTabWidget::currentChanged, this, &TForm1::pestanacambiada);
}

void TForm1::construirpestanaseditor() {
  construirorde(pestana(3));

  // Tabs 7 to 57: one empty page per page type; the editors are built on their first show.
  for (const tormid::TipoPaxina &t : tormid::tipospaxina()) {
    auto *p = new QWidget;
    p->setObjectName(t.pestana);
    tipaxinas->addTab(p, t.nome);
  }
}

QWidget *TForm1::pestana(int indice) const { return tipaxinas ? tipaxinas->widget(indice) : nullptr; }

void TForm1::mostrarpestana(int indice) {
  if (indice < 0 || indice >= tipaxinas->count()) return;
  tipaxinas->setCurrentIndex(indice);
}

void TForm1::prepararpublicar() {
  if (!panelpublicar) iniciarpublicar();
}

void TForm1::completararranque() {
  if (completo_) return;
  completo_ = true;
  // What the parts fill in as they are built (the working folder as resource folder) is no
  // change of the author's.
  const bool intacto = !libro.cambiado();
  construircomunes();
  construirpestanaseditor();
  // The areas fill their parts of the layout.
  iniciarrecursos();
  iniciarmarco();
  iniciarabrir();
  // Relabels the window and builds the chooser.
  cambiartextos();
  if (intacto) libro.marcargardado();
}

void TForm1::trasprimeirapintura() {
  completararranque();
  iniciarpropiedades();
  prepararpublicar();
  iniciarson();
}

void TForm1::pestanacambiada(int nova) {
  const int anterior = pestanavisible_;
  if (nova == anterior) return;
  pestanavisible_ = nova;
  if (nova == 4) iniciarpropiedades();
  if (nova == 5) prepararpublicar();
  if (aocambiarpestana) aocambiarpestana(anterior, nova);
  if (anterior == 1) navega->setEnabled(true);
  if (nova == 1) {
    ocultarcomunes();
    titular->clear();
  }
  // The pane measures the tab now on show, built by now.
  tipaxinas->updateGeometry();
  QEvent medir(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(modelos, &medir);
}

void TForm1::ocultarcomunes() {
  for (QWidget *w : {pcab, ptxtpe, proppax, panelsonavega})
    if (w) w->hide();
}

// ---- interface texts ----

QString TForm1::texto(int i) const {
  if (i < 0 || i >= tormid::kNumTextosui) return {};
  return QString::fromStdString(textosui[static_cast<size_t>(i)]);
}

void TForm1::aplicaidioma(int n) {
  if (n >= 0 && n < comboidiomas->count()) {
    QSignalBlocker b(comboidiomas);
    comboidiomas->setCurrentIndex(n);
  }
  int xogadorui = 0;
  tormid::aplicaidioma(n, textosui, xogadorui);
  idiomaactual = n;
  cambiartextos();
}

void TForm1::gardaidioma(int n) {
  int xogadorui = 0;
  tormid::gardaidioma(dirdatos.toStdString(), n, textosui, xogadorui);
  if (n >= 0 && n < comboidiomas->count()) {
    QSignalBlocker b(comboidiomas);
    comboidiomas->setCurrentIndex(n);
  }
  idiomaactual = n;
  cambiartextos();
}

void TForm1::cambiartextos() {
  tormid::traducirkit(idiomaactual);  // the toolkit's dialogs and standard buttons
  if (const tormid::Idioma *id = tormid::idioma(idiomaactual)) bidioma->setText(QString::fromUtf8(id->nome));
  construirescolledor();
  // Each button of the chooser says in one line what its type of page is.
  for (int b = 0; b < tormid::kNumTipos; ++b)
    if (Tpanelboton *t = botonstipo[static_cast<size_t>(b)])
      t->setToolTip(
          QString::fromStdString(tormid::textoextra("tipo." + std::to_string(b + 1), idiomaactual)));
  // The title bar of the editor or properties on show speaks the new language too.
  if (tipoactual > 0 && pestanavisible_ == tipoactual + 6)
    titular->setText(QString::fromStdString(
        tormid::titulotipo(tipoactual, [this](int i) { return textosui[static_cast<size_t>(i)]; })));
  else if (pestanavisible_ == 4)
    titular->setText(texto(4));

  rotular(this);
}

void TForm1::rotular(QObject *raiz) {
  if (!raiz) return;
  // Every named object under `raiz` (itself included), once; and the label of each labelled edit.
  QHash<QString, QObject *> porNome;
  QHash<QObject *, QLabel *> etiquetas;
  auto todos = raiz->findChildren<QObject *>();
  todos.prepend(raiz);
  porNome.reserve(todos.size());
  for (QObject *o : todos) {
    const QString nome = o->objectName();
    if (!nome.isEmpty() && !porNome.contains(nome)) porNome.insert(nome, o);
    if (auto *l = qobject_cast<QLabel *>(o); l && l->buddy()) etiquetas.insert(l->buddy(), l);
  }
  for (const tormid::Rotulo &r : tormid::rotulos()) {
    if (!r.control) continue;
    QObject *o = porNome.value(QString::fromLatin1(r.control));
    if (!o) continue;
    const QString t = QString::fromStdString(tormid::textorotulo(r, textosui));
    switch (r.uso) {
      case tormid::Uso::Texto:
        if (qobject_cast<QLineEdit *>(o)) break;  // an edit's text is the author's, never a caption
        if (auto *g = qobject_cast<QGroupBox *>(o))
          g->setTitle(t);
        else if (o->metaObject()->indexOfProperty("text") >= 0)
          o->setProperty("text", t);
        break;
      case tormid::Uso::Etiqueta:
        if (QLabel *l = etiquetas.value(o)) l->setText(t);
        break;
      case tormid::Uso::Axuda:
        o->setProperty("toolTip", t);
        break;
      default:
        break;
    }
  }
  tormid::gui::poraxudas(raiz, idiomaactual);
  tormid::gui::encaixarrotulos(qobject_cast<QWidget *>(raiz));
}

// ---- commands ----

bool TForm1::gardarlibro(const QString &ruta) {
  const tormid::Propiedades antes = libro.prop;
  std::string erro;
  tormid::esquecerfallo();
  if (!tormid::gardalocal(libro, ruta.toStdString(), &erro)) {
    libro.prop = antes;
    // The interface text, then the system's reason and the file.
    avisarcomo(tormid::gui::Aviso::Erro, QString::fromStdString(tormid::mensaxefallo(
                                             texto(123).toStdString(), tormid::ultimofallo(), idiomaactual)));
    return false;
  }
  libro.marcargardado();
  rutalibro = ruta;
  marcartitulo();
  // The saved file holds the work now: this session's recovery copy is no longer needed.
  if (copiaescrita_) copiarrecuperacion();
  return true;
}

void TForm1::avisarcomo(tormid::gui::Aviso tipo, const QString &t) {
  if (!avisar) return;
  const tormid::gui::Aviso antes = tipoaviso;
  tipoaviso = tipo;
  avisar(t);
  tipoaviso = antes;
}

QString TForm1::nomesuxerido() const {
  if (!nomegardado.isEmpty()) return nomegardado;
  if (!rutalibro.isEmpty()) return rutalibro;
  const QString dir = QString::fromStdString(almacen.dirlibro);
  const QString nome = QString::fromStdString(libro.prop.txtlibro);
  if (dir.isEmpty() || nome.isEmpty()) return dir;
  return dir + nome + ".zuke";
}

TForm1::Cambios TForm1::preguntarcambios() {
  if (tipoactual > 0 || tipaxinas->currentIndex() == 4) {
    const int lembrada = tipaxinas->currentIndex();
    mostrarpestana(2);  // stores the shown editor into its page
    mostrarpestana(lembrada);
  }
  marcartitulo();
  if (!libroaberto() || !libro.cambiado()) return Cambios::Ningun;
  const int r = preguntargardar(QString::fromStdString(tormid::textoextra("gardarcambios", idiomaactual)));
  if (r == QMessageBox::Discard) return Cambios::Seguir;
  if (r != QMessageBox::Save) return Cambios::Cancelar;
  gardarrapido();
  return libro.cambiado() ? Cambios::Cancelar : Cambios::Seguir;
}

void TForm1::comprobarcambios() {
  if (tipoactual > 0 && tipaxinas && tipaxinas->currentIndex() >= 7) pasar(tipoactual);
  marcartitulo();
}

bool TForm1::libroaberto() const { return (bgardar && bgardar->isEnabled()) || libro.numpaxinas > 0; }

void TForm1::marcartitulo() {
  const QString t = libroaberto() && libro.cambiado() ? "* " + titulobase : titulobase;
  if (windowTitle() != t) setWindowTitle(t);
}

namespace {
// The file name part of `ruta` holds a dot.
bool tenextension(const QString &ruta) {
  const int barra = ruta.lastIndexOf('/');
  return ruta.indexOf('.', barra + 1) >= 0;
}
}  // namespace

void TForm1::gardar() {
  const int lembrada = tipaxinas->currentIndex();
  mostrarpestana(2);  // stores the shown editor into its page
  QString ruta = dialogogardar(nomesuxerido());
  if (!ruta.isEmpty()) {
    if (!tenextension(ruta)) ruta += ".zuke";
    nomegardado = ruta;
    // A book saved for the first time takes the saved file's name.
    if (gardarlibro(ruta) && libro.prop.txtlibro.empty()) {
      libro.prop.txtlibro = QFileInfo(ruta).completeBaseName().toStdString();
      libro.marcargardado();  // the name is not written to the file
      mostrarpropiedades();
    }
  }
  mostrarpestana(lembrada);
}

void TForm1::gardarrapido() {
  if (nomegardado.isEmpty() || !tenextension(nomegardado)) {
    gardar();
    return;
  }
  const int lembrada = tipaxinas->currentIndex();
  mostrarpestana(2);
  gardarlibro(nomegardado);
  mostrarpestana(lembrada);
}

void TForm1::axuda() {
  // The manual lies beside the program (or in its "manual" folder) or, once installed, in the data
  // folder relative to it. The current language's manual comes first, then the English one.
  QStringList cartafoles{dirprograma, dirprograma + QStringLiteral("manual/")};
#ifdef TORMID_REL_DATOS
  cartafoles << dirprograma + QStringLiteral(TORMID_REL_DATOS "/")
             << dirprograma + QStringLiteral(TORMID_REL_DATOS "/manual/");
#endif
  QStringList nomes{texto(tormid::kTextoManual)};
  const QString ingles = QString::fromLatin1(tormid::idioma(tormid::idiomadecodigo("ENG"))->manual);
  if (!nomes.contains(ingles)) nomes << ingles;
  for (const QString &nome : nomes) {
    if (nome.isEmpty()) continue;
    for (const QString &c : cartafoles) {
      for (const char *ext : {".htm", ".pdf"}) {
        if (QFileInfo::exists(c + nome + ext)) {
          abrirexterno(QUrl::fromLocalFile(c + nome + ext));
          return;
        }
      }
    }
  }
  if (preguntarsn(texto(159))) abrirexterno(QUrl(QString::fromLatin1(tormid::kwebtormid)));
}

void TForm1::propiedades() { mostrarpestana(4); }

void TForm1::exportar() {
  if (libro.paxinaactual <= 0) return;
  panelsonavega->hide();
  mostrarpestana(5);
}

void TForm1::versionmenu() {
  mostrarpestana(0);
  ocultarcomunes();
  titular->clear();
}

bool TForm1::teclaformulario(int tecla) {
  const bool barra = !panelsonavega->isHidden();
  switch (tecla) {
    case Qt::Key_PageUp:
      if (barra) seguinte();
      return barra;
    case Qt::Key_PageDown:
      if (barra) anterior();
      return barra;
    case Qt::Key_End:
      if (barra) ultima();
      return barra;
    case Qt::Key_Home:
      if (barra) primeira();
      return barra;
    case Qt::Key_F1:
      axuda();
      return true;
    case Qt::Key_F2:
      novolibro();
      return true;
    case Qt::Key_F3:
      if (ordeabrir) ordeabrir();
      return true;
    case Qt::Key_F4:
      gardarrapido();
      return true;
    case Qt::Key_F5:
      exportar();
      return true;
    case Qt::Key_F6:
      propiedades();
      return true;
    case Qt::Key_F7:
      paxinas();
      return true;
    case Qt::Key_F8:
      novapaxina();
      return true;
    case Qt::Key_F9:
      if (barra) clonar();
      return barra;
    case Qt::Key_F10:
      if (barra) borrarpaxina();
      return barra;
    case Qt::Key_F11:
      if (barra) reordenar();
      return barra;
    default:
      return false;
  }
}

bool TForm1::eventFilter(QObject *obxecto, QEvent *e) {
  switch (e->type()) {
    case QEvent::Paint:
      if (obxecto == this && !publicarprogramado_) {
        publicarprogramado_ = true;
        QTimer::singleShot(0, this, &TForm1::trasprimeirapintura);
      }
      break;
    case QEvent::MouseButtonPress:
      if (!completo_) {
        auto *w = qobject_cast<QWidget *>(obxecto);
        if (w && w->window() == this) completararranque();
      }
      break;
    case QEvent::KeyPress: {
      auto *w = qobject_cast<QWidget *>(obxecto);
      if (!w || w->window() != this) break;
      completararranque();
      // A key that the focused control leaves unaccepted travels up to its parents; the key table
      // acts once, on the first receiver.
      const bool propagada = e == ultimatecla_ && receptortecla_ && obxecto != receptortecla_.data() &&
                             receptortecla_->isWidgetType() &&
                             w->isAncestorOf(static_cast<QWidget *>(receptortecla_.data()));
      ultimatecla_ = e;
      receptortecla_ = obxecto;
      const auto *k = static_cast<QKeyEvent *>(e);
      const int tecla = k->key();
      // Ctrl+S saves, Ctrl+Shift+S saves under a new name; the key goes no further.
      if (tecla == Qt::Key_S && (k->modifiers() & Qt::ControlModifier)) {
        if (!propagada) (k->modifiers() & Qt::ShiftModifier) ? gardar() : gardarrapido();
        return true;
      }
      // Page Up and Page Down belong to the key table whatever control has the focus: a list
      // or a box that also moves on them would undo the page change.
      if (!propagada && teclaformulario(tecla) && (tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown))
        return true;
      break;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
      // Shortly after the author stops typing or clicking, the title shows whether the book
      // changed, the editor on show included.
      if (auto *w = qobject_cast<QWidget *>(obxecto); w && w->window() == this && completo_) {
        if (!tempotitulo_) {
          tempotitulo_ = new QTimer(this);
          tempotitulo_->setSingleShot(true);
          tempotitulo_->setInterval(400);
          connect(tempotitulo_, &QTimer::timeout, this, &TForm1::comprobarcambios);
        }
        tempotitulo_->start();
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(obxecto, e);
}

void TForm1::closeEvent(QCloseEvent *e) {
  const Cambios c = preguntarcambios();
  if (c == Cambios::Cancelar || (c == Cambios::Ningun && !preguntar(texto(195)))) {
    e->ignore();
    return;
  }
  limparrecuperacion();
  e->accept();
}

void TForm1::limparsaida() {
  // The preview folder, when a preview made it, with all it holds; every failure is ignored.
  if (dirtemporal.isEmpty()) return;
  tormid::limparvista(dirtemporal.toStdString());
  dirtemporal.clear();
}
