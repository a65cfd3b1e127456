/*
 * Edits the properties of the book passed in. construir lays out fixed-position controls and links
 * each to a Propiedades field, so edits write straight into the book. mostrar loads those fields
 * back with enchendo_ set, which stops the links from writing them again. Colour swatches, the
 * half-scale screen sketch and the drop targets all go through eventFilter. Dropped resources come
 * from almacen's current resource via soltar. Each outside hook (escollercor, sonar,
 * aocambiarnome, colorcape, aosair) is checked before it is called.
 */
#include "propiedades.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/htmlrico.h"
#include "core/textosui.h"
#include "core/tiporecurso.h"
#include "pintar.h"

using tormid::Propiedades;

namespace {

// These convert between std::string and QString as UTF-8.
QString q(const std::string &s) { return QString::fromStdString(s); }
std::string s(const QString &t) { return t.toStdString(); }

// The colour comes from hexacor and is always opaque.
QColor qcor(const std::string &hex) {
  const tormid::Cor c = tormid::hexacor(hex);
  return QColor(c.r, c.g, c.b);
}

// Reads the window colour that pintarcores gave the swatch, which is the colour dialog's starting
// value.
QColor cor(const QWidget *w) { return w->palette().color(QPalette::Window); }

// Text that is not an integer, including empty text or a lone "-", gives 0.
int enteiro(const QString &t) {
  bool ok = false;
  const int v = t.toInt(&ok);
  return ok ? v : 0;
}

}  // namespace

TPropiedades::TPropiedades(tormid::Libro &libro, QWidget *parent) : QWidget(parent), libro_(libro) {
  setObjectName("propiedades");
  // Cancelling the dialog yields an invalid colour, mapped to nullopt so corclick changes nothing.
  escollercor = [this](const QColor &inicial) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(inicial, this);
    if (!c.isValid()) return std::nullopt;
    return c;
  };
  construir();
  mostrar();
}

void TPropiedades::construir() {
  setMinimumSize(740, 560);  // beside the resource panel in the default window
  // Each helper creates a child at fixed coordinates, 22 px high.
  auto edit = [this](QWidget *pai, const char *nome, int x, int y, int w) {
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setGeometry(x, y, w, 22);
    return e;
  };
  auto rotulo = [](QWidget *pai, QWidget *de, const QString &texto, int x, int y, int w) {
    auto *l = new QLabel(texto, pai);
    l->setGeometry(x, y, w, 22);
    if (de) l->setBuddy(de);
    return l;
  };
  auto nomeado = [](QLabel *l, const char *nome) {
    l->setObjectName(nome);
    return l;
  };
  auto caixa = [this](QWidget *pai, const char *nome, const QString &texto, int x, int y, int w = 110) {
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->setGeometry(x, y, w, 22);
    return c;
  };
  auto boton = [](QWidget *pai, const char *nome, const QString &texto, int x, int y) {
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setGeometry(x, y, 24, 22);
    return b;
  };
  auto panelcor = [](QWidget *pai, const char *nome, int x, int y, int w, int h) {
    auto *f = new QFrame(pai);
    f->setObjectName(nome);
    f->setFrameShape(QFrame::Box);
    f->setGeometry(x, y, w, h);
    return f;
  };

  txtlibro = edit(this, "txtlibro", 110, 4, 200);
  rotulo(this, txtlibro, "Nombre del libro", 8, 4, 100);
  txtdirrec = edit(this, "txtdirrec", 480, 4, 228);
  rotulo(this, txtdirrec, "Directorio de recursos", 330, 4, 150);
  btdirrec = boton(this, "btdirrec", "...", 710, 4);
  txttitulo = edit(this, "txttitulo", 110, 32, 200);
  rotulo(this, txttitulo, "Título", 8, 32, 100);
  txtsub = edit(this, "txtsub", 480, 32, 254);
  rotulo(this, txtsub, "Subtítulo", 330, 32, 150);
  txtautor = edit(this, "txtautor", 110, 60, 200);
  rotulo(this, txtautor, "Autor", 8, 60, 100);
  txtiden = edit(this, "txtiden", 480, 60, 254);
  rotulo(this, txtiden, "Identificación", 330, 60, 150);
  txcaracter = edit(this, "txcaracter", 110, 88, 120);
  rotulo(this, txcaracter, "Letras", 8, 88, 100);
  txtag = edit(this, "txtag", 280, 88, 80);
  rotulo(this, txtag, "Tag", 240, 88, 40);
  tipolibro = edit(this, "tipolibro", 370, 88, 30);
  txtenlacefinal = edit(this, "txtenlacefinal", 480, 88, 214);
  rotulo(this, txtenlacefinal, "Enlace", 420, 88, 60);
  btmenu = boton(this, "btmenu", "[+]", 700, 88);
  btmenu->setFixedWidth(34);

  txtlogo = edit(this, "txtlogo", 110, 116, 130);
  txtlogo->setReadOnly(true);
  rotulo(this, txtlogo, "Logotipo", 8, 116, 100);
  saltologo = edit(this, "saltologo", 300, 116, 150);
  rotulo(this, saltologo, "Enlace", 245, 116, 55);
  SpeedButton5 = boton(this, "SpeedButton5", "x", 455, 116);
  desordenpax = caixa(this, "desordenpax", "Sin orden", 490, 116, 100);
  binfor = caixa(this, "binfor", "Informe", 590, 116, 76);
  bson = caixa(this, "bson", "Sonido", 666, 116, 74);
  bmaxi = caixa(this, "bmaxi", "Maximizar", 590, 144, 90);
  pel = caixa(this, "pel", "Máscara", 680, 144, 60);
  pel->hide();  // only an opened book sets it
  axuda = edit(this, "axuda", 110, 144, 340);
  rotulo(this, axuda, "Archivo de ayuda", 8, 144, 100);

  txtimaxe = edit(this, "txtimaxe", 116, 172, 104);  // leaves its neighbours' captions room
  txtimaxe->setReadOnly(true);
  rotulo(this, txtimaxe, "Imagen de fondo", 8, 172, 100);
  trpf = edit(this, "trpf", 300, 172, 40);
  rotulo(this, trpf, "Opacidad", 245, 172, 55);
  (new QLabel("%", this))->setGeometry(342, 172, 12, 22);
  // The validator accepts only an optional minus sign and digits, and is shared by both offset
  // boxes. Empty text or "-" still pass and read as 0.
  auto *enteiros = new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), this);
  fondox = edit(this, "fondox", 370, 172, 45);
  fondox->setValidator(enteiros);
  rotulo(this, fondox, "X", 355, 172, 15);
  fondoy = edit(this, "fondoy", 435, 172, 45);
  fondoy->setValidator(enteiros);
  rotulo(this, fondoy, "Y", 420, 172, 15);
  SpeedButton6 = boton(this, "SpeedButton6", "x", 485, 172);

  nomimbarra = edit(this, "nomimbarra", 110, 200, 130);
  nomimbarra->setReadOnly(true);
  rotulo(this, nomimbarra, "Barra", 8, 200, 100);
  SpeedButton174 = boton(this, "SpeedButton174", "x", 245, 200);
  // The pupils' language, each listed under its own name; the item holds its player number.
  cbidiomalibro = new QComboBox(this);
  cbidiomalibro->setObjectName("cbidiomalibro");
  cbidiomalibro->setGeometry(390, 200, 120, 22);
  for (const tormid::Idioma &i : tormid::idiomas())
    cbidiomalibro->addItem(QString::fromUtf8(i.nome), i.numxogador);
  labelidiomalibro =
      nomeado(rotulo(this, cbidiomalibro, "Idioma del alumnado", 280, 200, 108), "labelidiomalibro");
  nomeado(rotulo(this, nullptr, "Skins", 520, 172, 40), "Label89");
  skin1 = edit(this, "skin1", 560, 172, 100);
  skin1->setReadOnly(true);
  noskin1 = boton(this, "noskin1", "x", 665, 172);
  skin2 = edit(this, "skin2", 560, 200, 100);
  skin2->setReadOnly(true);
  noskin2 = boton(this, "noskin2", "x", 665, 200);
  chskin1 = caixa(this, "chskin1", "1", 690, 172, 50);
  chskin2 = caixa(this, "chskin2", "2", 690, 200, 50);

  // The half-scale sketch of the player's screen.
  logo = new QLabel(this);
  logo->setObjectName("logo");
  logo->setGeometry(8, 230, 120, 44);
  logo->setFrameShape(QFrame::Box);
  logo->setScaledContents(true);
  Panel19 = panelcor(this, "Panel19", 8, 280, 300, 225);
  // Panel22 is the band strip near the top and Panel58 the bar at the bottom that holds Image53.
  // pintarcores colours them.
  Panel22 = panelcor(Panel19, "Panel22", 0, 12, 300, 14);
  Panel58 = panelcor(Panel19, "Panel58", 0, 203, 300, 22);
  Image53 = new QLabel(Panel58);
  Image53->setObjectName("Image53");
  Image53->setGeometry(0, 0, 300, 22);
  Image53->setScaledContents(true);
  // bimaxe stays zero-sized until a background picture is placed; imaxe fills it.
  bimaxe = new QLabel(Panel19);
  bimaxe->setObjectName("bimaxe");
  bimaxe->setGeometry(0, 0, 0, 0);
  imaxe = new QLabel(bimaxe);
  imaxe->setObjectName("imaxe");
  imaxe->setScaledContents(true);
  imaxe->setCursor(Qt::SizeAllCursor);
  // The band and the bar are raised so they stay above the background picture, which was created
  // after them.
  Panel22->raise();
  Panel58->raise();

  GroupBox1 = new QGroupBox("Colores", this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(320, 232, 190, 150);
  bcorfondo = panelcor(GroupBox1, "bcorfondo", 70, 22, 30, 20);
  nomeado(rotulo(GroupBox1, nullptr, "Fondo", 8, 22, 60), "Label21");
  bcorbanda = panelcor(GroupBox1, "bcorbanda", 70, 52, 30, 20);
  nomeado(rotulo(GroupBox1, nullptr, "Banda", 8, 52, 60), "Label38");
  chbanda = caixa(GroupBox1, "chbanda", "", 110, 52, 24);
  bcornave = panelcor(GroupBox1, "bcornave", 70, 82, 30, 20);
  nomeado(rotulo(GroupBox1, nullptr, "Barra", 8, 82, 60), "Label39");
  chbarra = caixa(GroupBox1, "chbarra", "", 110, 82, 24);
  bcortexto = panelcor(GroupBox1, "bcortexto", 70, 112, 30, 20);
  nomeado(rotulo(GroupBox1, nullptr, "Texto", 8, 112, 60), "Label40");

  soncontinuo = edit(this, "soncontinuo", 580, 232, 104);
  soncontinuo->setReadOnly(true);
  rotulo(this, soncontinuo, "Sonido", 520, 232, 60);
  btsoncontinuo = boton(this, "btsoncontinuo", "▶", 689, 232);
  brsoncontinuo = boton(this, "brsoncontinuo", "x", 716, 232);
  sonvol = edit(this, "sonvol", 580, 260, 40);
  chkrepiteson = caixa(this, "chkrepiteson", "↻", 630, 260, 60);

  GroupBox58 = new QGroupBox("Evaluación", this);
  GroupBox58->setObjectName("GroupBox58");
  GroupBox58->setGeometry(312, 390, 428, 110);
  chkben = caixa(GroupBox58, "chkben", "", 8, 24, 24);
  txtben = edit(GroupBox58, "txtben", 100, 24, 130);
  rotulo(GroupBox58, txtben, "Correcto", 32, 24, 68);
  benson = edit(GroupBox58, "benson", 290, 24, 80);
  benson->setReadOnly(true);
  rotulo(GroupBox58, benson, "Sonido", 236, 24, 54);
  bnson = boton(GroupBox58, "bnson", "▶", 372, 24);
  SpeedButton165 = boton(GroupBox58, "SpeedButton165", "x", 398, 24);
  chkmal = caixa(GroupBox58, "chkmal", "", 8, 52, 24);
  txtmal = edit(GroupBox58, "txtmal", 100, 52, 130);
  rotulo(GroupBox58, txtmal, "Incorrecto", 32, 52, 68);
  malson = edit(GroupBox58, "malson", 290, 52, 80);
  malson->setReadOnly(true);
  rotulo(GroupBox58, malson, "Sonido", 236, 52, 54);
  mlson = boton(GroupBox58, "mlson", "▶", 372, 52);
  SpeedButton166 = boton(GroupBox58, "SpeedButton166", "x", 398, 52);
  bcormensa = panelcor(GroupBox58, "bcormensa", 100, 80, 30, 20);

  // The book's menu, shown and hidden with [+].
  panelmenu = new QFrame(this);
  panelmenu->setObjectName("panelmenu");
  panelmenu->setFrameShape(QFrame::Panel);
  // The panel height fits a 30 px header, kFilasMenu rows of 28 px and 36 px for the two
  // checkboxes.
  panelmenu->setGeometry(305, 86, 310, 30 + 28 * tormid::kFilasMenu + 36);
  tormid::gui::pintarfondo(panelmenu, QColor(240, 240, 240));
  nomeado(rotulo(panelmenu, nullptr, "Texto", 10, 6, 90), "Label50");
  nomeado(rotulo(panelmenu, nullptr, "Enlace", 110, 6, 190), "Label51");
  for (int i = 0; i < tormid::kFilasMenu; ++i) {
    txmenu[static_cast<size_t>(i)] = edit(panelmenu, "", 10, 30 + 28 * i, 90);
    txmenu[static_cast<size_t>(i)]->setObjectName(QString("txmenu%1").arg(i));
    txliga[static_cast<size_t>(i)] = edit(panelmenu, "", 110, 30 + 28 * i, 190);
    txliga[static_cast<size_t>(i)]->setObjectName(QString("txliga%1").arg(i));
  }
  chhorizontal = caixa(panelmenu, "chhorizontal", "—", 10, 30 + 28 * tormid::kFilasMenu + 4, 60);
  chdereita = caixa(panelmenu, "chdereita", "|", 110, 30 + 28 * tormid::kFilasMenu + 4, 60);
  panelmenu->hide();
  panelmenu->raise();

  // Values go straight to the book's properties.
  ligar(txttitulo, &Propiedades::txttitulo);
  ligar(txtsub, &Propiedades::txtsub);
  ligar(txtautor, &Propiedades::txtautor);
  ligar(txtiden, &Propiedades::txtiden);
  ligar(txcaracter, &Propiedades::txcaracter);
  ligar(txtag, &Propiedades::txtag);
  ligar(tipolibro, &Propiedades::tipolibro);
  ligar(txtenlacefinal, &Propiedades::txtenlacefinal);
  ligar(saltologo, &Propiedades::saltologo);
  ligar(trpf, &Propiedades::trpf);
  ligar(fondox, &Propiedades::fondox);
  ligar(fondoy, &Propiedades::fondoy);
  ligar(sonvol, &Propiedades::sonvol);
  ligar(txtben, &Propiedades::txtben);
  ligar(txtmal, &Propiedades::txtmal);
  ligar(txtlibro, &Propiedades::txtlibro);
  ligar(txtdirrec, &Propiedades::txtdirrec);
  ligar(desordenpax, &Propiedades::desordenpax);
  ligar(binfor, &Propiedades::binfor);
  ligar(bson, &Propiedades::bson);
  ligar(bmaxi, &Propiedades::bmaxi);
  ligar(pel, &Propiedades::pel);
  ligar(chbanda, &Propiedades::chbanda);
  ligar(chbarra, &Propiedades::chbarra);
  ligar(chskin1, &Propiedades::chskin1);
  ligar(chskin2, &Propiedades::chskin2);
  ligar(chkrepiteson, &Propiedades::chkrepiteson);
  ligar(chkben, &Propiedades::chkben);
  ligar(chkmal, &Propiedades::chkmal);
  ligar(chhorizontal, &Propiedades::chhorizontal);
  ligar(chdereita, &Propiedades::chdereita);
  // Stores the chosen item's player number, not its index, except while loading.
  connect(cbidiomalibro, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!enchendo_ && i >= 0) p().idiomaxogador = cbidiomalibro->itemData(i).toInt();
  });
  for (int i = 0; i < tormid::kFilasMenu; ++i) {
    const auto k = static_cast<size_t>(i);
    connect(txmenu[k], &QLineEdit::textChanged, this, [this, k](const QString &t) {
      if (!enchendo_) p().txmenu[k] = s(t);
    });
    connect(txliga[k], &QLineEdit::textChanged, this, [this, k](const QString &t) {
      if (!enchendo_) p().txliga[k] = s(t);
    });
  }
  // This hook ignores enchendo_, so it also fires while loading. The book name itself is written
  // by the ligar link on txtlibro.
  connect(txtlibro, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (aocambiarnome) aocambiarnome("Tormid  v4.1      [ " + t + " ]");
  });
  // Typing in the help box makes the typed text the help path.
  connect(axuda, &QLineEdit::textEdited, this, [this](const QString &t) {
    // textEdited fires only on typing, so mostrar's setText does not reach this.
    p().axuda = s(t);
    p().axudaruta = s(t);
  });
  connect(btmenu, &QToolButton::clicked, this, [this] { panelmenu->setVisible(!panelmenu->isVisible()); });

  // Clicks on the colour swatches reach eventFilter, which opens the colour chooser.
  for (QFrame *panel : {bcorfondo, bcortexto, bcorbanda, bcornave, bcormensa}) {
    panel->installEventFilter(this);
    panel->setCursor(Qt::PointingHandCursor);
  }
  imaxe->installEventFilter(this);
  // These widgets take drops through eventFilter. imaxe is also filtered for dragging.
  for (QWidget *w :
       {static_cast<QWidget *>(logo), static_cast<QWidget *>(imaxe), static_cast<QWidget *>(Panel19),
        static_cast<QWidget *>(nomimbarra), static_cast<QWidget *>(skin1), static_cast<QWidget *>(skin2),
        static_cast<QWidget *>(axuda), static_cast<QWidget *>(soncontinuo), static_cast<QWidget *>(benson),
        static_cast<QWidget *>(malson)}) {
    w->setAcceptDrops(true);
    w->installEventFilter(this);
  }

  // Remove buttons.
  connect(SpeedButton5, &QToolButton::clicked, this, [this] {
    logo->clear();
    txtlogo->clear();
    p().logo.clear();
  });
  // Removing the background also collapses the sketch and sets the offsets to "0", which the ligar
  // links write into the book.
  connect(SpeedButton6, &QToolButton::clicked, this, [this] {
    imaxe->clear();
    txtimaxe->clear();
    bimaxe->setGeometry(0, 0, 0, 0);
    fondox->setText("0");
    fondoy->setText("0");
    p().imaxefondo.clear();
  });
  connect(SpeedButton174, &QToolButton::clicked, this, [this] {
    Image53->clear();
    nomimbarra->clear();
    p().imbarra.clear();
  });
  connect(noskin1, &QToolButton::clicked, this, [this] {
    skin1->clear();
    p().skin1.clear();
  });
  connect(noskin2, &QToolButton::clicked, this, [this] {
    skin2->clear();
    p().skin2.clear();
  });
  // Groups each sound's play button, remove button, name box and field, captured by value in the
  // lambdas.
  struct Son {
    QToolButton *play, *borrar;
    QLineEdit *nome;
    std::string Propiedades::*ruta;
  };
  for (const Son &so : {Son{btsoncontinuo, brsoncontinuo, soncontinuo, &Propiedades::soncontinuo},
                        Son{bnson, SpeedButton165, benson, &Propiedades::benson},
                        Son{mlson, SpeedButton166, malson, &Propiedades::malson}}) {
    connect(so.borrar, &QToolButton::clicked, this, [this, so] {
      // Removing a sound disables its play button until a new one is dropped.
      so.play->setEnabled(false);
      so.nome->clear();
      (p().*so.ruta).clear();
    });
    connect(so.play, &QToolButton::clicked, this, [this, so] {
      // Plays only when a sound hook is set and the field holds a path.
      if (sonar && !(p().*so.ruta).empty()) sonar(p().*so.ruta);
    });
  }
}

// Every change writes the whole text into the member through the pointer-to-member, except while
// enchendo_ is set.
void TPropiedades::ligar(QLineEdit *edit, std::string Propiedades::*campo) {
  connect(edit, &QLineEdit::textChanged, this, [this, campo](const QString &t) {
    if (!enchendo_) p().*campo = s(t);
  });
}

// Same rule for checkboxes, written on toggled.
void TPropiedades::ligar(QCheckBox *caixa, bool Propiedades::*campo) {
  connect(caixa, &QCheckBox::toggled, this, [this, campo](bool v) {
    if (!enchendo_) p().*campo = v;
  });
}

// The background colour paints both its swatch and the sketch, the band paints Panel22 and the bar
// Panel58. The text and message colours paint only their swatches.
void TPropiedades::pintarcores() {
  tormid::gui::pintarfondo(bcorfondo, qcor(p().corfondo));
  tormid::gui::pintarfondo(Panel19, qcor(p().corfondo));
  tormid::gui::pintarfondo(bcorbanda, qcor(p().corbanda));
  tormid::gui::pintarfondo(Panel22, qcor(p().corbanda));
  tormid::gui::pintarfondo(bcornave, qcor(p().cornavega));
  tormid::gui::pintarfondo(Panel58, qcor(p().cornavega));
  tormid::gui::pintarfondo(bcortexto, qcor(p().cortexto));
  tormid::gui::pintarfondo(bcormensa, qcor(p().cormensaxes));
}

// Returns false and leaves destino unchanged when the path is empty or the file does not load. The
// size is written only when asked for.
bool TPropiedades::cargarimaxe(QLabel *destino, const std::string &ruta, QSize *tamano) {
  QPixmap px;
  if (ruta.empty() || !px.load(q(ruta))) return false;
  destino->setPixmap(px);
  if (tamano) *tamano = px.size();
  return true;
}

void TPropiedades::mostrar() {
  // enchendo_ stays set until every control is filled, so the links do not echo these values back
  // into the book.
  enchendo_ = true;
  const Propiedades &pr = p();
  txttitulo->setText(q(pr.txttitulo));
  txtsub->setText(q(pr.txtsub));
  txtautor->setText(q(pr.txtautor));
  txtiden->setText(q(pr.txtiden));
  txcaracter->setText(q(pr.txcaracter));
  txtag->setText(q(pr.txtag));
  tipolibro->setText(q(pr.tipolibro));
  txtenlacefinal->setText(q(pr.txtenlacefinal));
  desordenpax->setChecked(pr.desordenpax);
  binfor->setChecked(pr.binfor);
  bson->setChecked(pr.bson);
  bmaxi->setChecked(pr.bmaxi);
  pel->setChecked(pr.pel);
  chbanda->setChecked(pr.chbanda);
  chbarra->setChecked(pr.chbarra);
  txtlogo->setText(q(tormid::nomearquivo(pr.logo)));
  saltologo->setText(q(pr.saltologo));
  // Cleared first, so a picture that fails to load leaves it empty instead of showing the previous
  // one.
  logo->clear();
  cargarimaxe(logo, pr.logo);
  txtimaxe->setText(q(tormid::nomearquivo(pr.imaxefondo)));
  trpf->setText(q(pr.trpf));
  fondox->setText(q(pr.fondox));
  fondoy->setText(q(pr.fondoy));
  nomimbarra->setText(q(tormid::nomearquivo(pr.imbarra)));
  Image53->clear();
  cargarimaxe(Image53, pr.imbarra);
  skin1->setText(q(tormid::nomearquivo(pr.skin1)));
  skin2->setText(q(tormid::nomearquivo(pr.skin2)));
  chskin1->setChecked(pr.chskin1);
  chskin2->setChecked(pr.chskin2);
  axuda->setText(q(pr.axuda));
  soncontinuo->setText(q(tormid::nomearquivo(pr.soncontinuo)));
  btsoncontinuo->setEnabled(!pr.soncontinuo.empty());
  sonvol->setText(q(pr.sonvol));
  chkrepiteson->setChecked(pr.chkrepiteson);
  chkben->setChecked(pr.chkben);
  txtben->setText(q(pr.txtben));
  benson->setText(q(tormid::nomearquivo(pr.benson)));
  bnson->setEnabled(!pr.benson.empty());
  chkmal->setChecked(pr.chkmal);
  txtmal->setText(q(pr.txtmal));
  malson->setText(q(tormid::nomearquivo(pr.malson)));
  mlson->setEnabled(!pr.malson.empty());
  for (size_t i = 0; i < txmenu.size(); ++i) {
    txmenu[i]->setText(q(pr.txmenu[i]));
    txliga[i]->setText(q(pr.txliga[i]));
  }
  chhorizontal->setChecked(pr.chhorizontal);
  chdereita->setChecked(pr.chdereita);
  txtlibro->setText(q(pr.txtlibro));
  txtdirrec->setText(q(pr.txtdirrec));
  // Any result below 0 selects the first language.
  cbidiomalibro->setCurrentIndex(std::max(0, tormid::idiomadexogador(pr.idiomaxogador)));
  pintarcores();
  // Runs after the offset boxes are filled, because it reads them.
  colocarfondo();
  enchendo_ = false;
  if (aocambiarnome) aocambiarnome("Tormid  v4.1      [ " + txtlibro->text() + " ]");
  if (colorcape) colorcape();
}

// Refreshes only the two message texts, under the same loading guard.
void TPropiedades::mostraravaliacion() {
  enchendo_ = true;
  txtben->setText(q(p().txtben));
  txtmal->setText(q(p().txtmal));
  enchendo_ = false;
}

// Places the background in the sketch at half scale. With no picture, or one of zero width, the
// sketch collapses.
void TPropiedades::colocarfondo() {
  imaxe->clear();
  QSize tamano;
  if (!cargarimaxe(imaxe, p().imaxefondo, &tamano) || tamano.width() <= 0) {
    bimaxe->setGeometry(0, 0, 0, 0);
    return;
  }
  // Half scale, rounding halves to the even number.
  auto metade = [](int v) { return static_cast<int>(std::nearbyint(v / 2.0)); };
  // Offsets are stored at full scale. fondox "101" and a 640 px wide picture give x 50 (50.5
  // rounds to even) and width 320.
  bimaxe->setGeometry(metade(enteiro(fondox->text())), metade(enteiro(fondoy->text())),
                      metade(tamano.width()), metade(tamano.height()));
  imaxe->setGeometry(0, 0, bimaxe->width(), bimaxe->height());
}

// Turns the chosen colour into hex and stores it in the field for that swatch. Picking a band or
// bar colour also ticks its checkbox, which the link writes to the book.
void TPropiedades::corclick(QFrame *panel) {
  const auto escollida = escollercor ? escollercor(cor(panel)) : std::nullopt;
  if (!escollida) return;
  const std::string hex = tormid::corahex(tormid::Cor{static_cast<std::uint8_t>(escollida->red()),
                                                      static_cast<std::uint8_t>(escollida->green()),
                                                      static_cast<std::uint8_t>(escollida->blue())});
  if (panel == bcorfondo) {
    p().corfondo = hex;
  } else if (panel == bcortexto) {
    p().cortexto = hex;
  } else if (panel == bcorbanda) {
    p().corbanda = hex;
    chbanda->setChecked(true);
  } else if (panel == bcornave) {
    p().cornavega = hex;
    chbarra->setChecked(true);
  } else if (panel == bcormensa) {
    p().cormensaxes = hex;
  }
  pintarcores();
  // colorcape is not called for the band and bar colours.
  if (panel != bcorbanda && panel != bcornave && colorcape) colorcape();
}

namespace {

// The help box takes Axuda resources and the three sound boxes take Son resources. Every other
// filtered widget takes Imaxe resources.
bool aceptasoltar(const TPropiedades &pp, QObject *o, const tormid::Almacen &a) {
  using tormid::Destino;
  if (o == pp.axuda) return tormid::aceptaarrastre(Destino::Axuda, a);
  if (o == pp.soncontinuo || o == pp.benson || o == pp.malson) return tormid::aceptaarrastre(Destino::Son, a);
  return tormid::aceptaarrastre(Destino::Imaxe, a);
}

}  // namespace

// Places almacen's current resource on the widget it was dropped on. Each target applies its own
// checks and returns false with nothing changed when they fail.
bool TPropiedades::soltar(QWidget *destino) {
  if (!almacen) return false;
  const tormid::Almacen &a = *almacen;
  const std::string &r = a.recursoactual;
  const std::string nome = tormid::nomearquivo(r);
  if (destino == logo) {
    // The logo needs the image list to be active and the file to load.
    if (a.listaactiva != tormid::kImaxe || !cargarimaxe(logo, r)) return false;
    txtlogo->setText(q(nome));
    p().logo = r;
    return true;
  }
  if (destino == imaxe || destino == Panel19) {
    QSize tamano;
    // The background checks the resource's own type rather than the active list.
    if (tormid::tiporecurso(r) != tormid::kImaxe || nome.empty() || !cargarimaxe(imaxe, r, &tamano))
      return false;
    txtimaxe->setText(q(nome));
    p().imaxefondo = r;
    // The sketch takes half the picture's size, rounded, with 5 px used for a side under 5. For
    // example, 640 × 3 gives 320 × 5. Only the size is set; the position is kept.
    const int w = tamano.width() < 5 ? 5 : static_cast<int>(std::nearbyint(tamano.width() / 2.0));
    const int h = tamano.height() < 5 ? 5 : static_cast<int>(std::nearbyint(tamano.height() / 2.0));
    bimaxe->resize(w, h);
    imaxe->setGeometry(0, 0, w, h);
    return true;
  }
  if (destino == nomimbarra) {
    if (a.listaactiva != tormid::kImaxe || nome.empty() || !cargarimaxe(Image53, r)) return false;
    nomimbarra->setText(q(nome));
    p().imbarra = r;
    return true;
  }
  if (destino == skin1 || destino == skin2) {
    // Skins accept any non-empty path, with no type check.
    if (r.empty()) return false;
    (destino == skin1 ? skin1 : skin2)->setText(q(nome));
    (destino == skin1 ? p().skin1 : p().skin2) = r;
    return true;
  }
  if (destino == axuda) {
    if (a.listaactiva != tormid::kTexto) return false;
    // The full path goes to axudaruta; the field and the box get only the file name.
    p().axudaruta = r;
    p().axuda = nome;
    axuda->setText(q(nome));
    return true;
  }
  struct Son {
    QLineEdit *nome;
    QToolButton *play;
    std::string Propiedades::*ruta;
  };
  for (const Son &so : {Son{soncontinuo, btsoncontinuo, &Propiedades::soncontinuo},
                        Son{benson, bnson, &Propiedades::benson}, Son{malson, mlson, &Propiedades::malson}}) {
    if (destino != so.nome) continue;
    // A sound needs both an active sound list and a sound-type resource.
    if (a.listaactiva != tormid::kSon || tormid::tiporecurso(r) != tormid::kSon) return false;
    so.play->setEnabled(true);
    so.nome->setText(q(nome));
    p().*so.ruta = r;
    return true;
  }
  return false;
}

// Handles swatch clicks, dragging the background in the sketch, and drags and drops of resources
// onto the filtered widgets.
bool TPropiedades::eventFilter(QObject *o, QEvent *e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (auto *panel = qobject_cast<QFrame *>(o);
          panel && (panel == bcorfondo || panel == bcortexto || panel == bcorbanda || panel == bcornave ||
                    panel == bcormensa)) {
        corclick(panel);
        return true;
      }
      if (o == imaxe) {
        arrastrando_ = true;
        // The press point is kept in imaxe's own coordinates.
        inicioarrastre_ = static_cast<QMouseEvent *>(e)->pos();
        orixearrastre_ = bimaxe->pos();
        return true;
      }
      break;
    case QEvent::MouseMove:
      if (o == imaxe && arrastrando_) {
        // The press point is in the picture's own coordinates, which move with it.
        const QPoint d = static_cast<QMouseEvent *>(e)->pos() - inicioarrastre_;
        // imaxe moves with bimaxe, so each event's offset from the fixed press point is the
        // movement since the last one. A press at (10,10) and a move to (13,10) shift the picture
        // 3 px right.
        bimaxe->move(bimaxe->pos() + d);
        fondox->setText(QString::number(bimaxe->x()));
        fondoy->setText(QString::number(bimaxe->y()));
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (o == imaxe && arrastrando_) {
        arrastrando_ = false;
        // While dragging, the boxes showed sketch coordinates. On release they are doubled to full
        // scale, which colocarfondo halves again, so a sketch position of (40,25) becomes 80 and
        // 50.
        fondoy->setText(QString::number(2 * bimaxe->y()));
        fondox->setText(QString::number(2 * bimaxe->x()));
        return true;
      }
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
      // Once almacen is set, drag events are always consumed, either accepted or ignored. Without
      // it they pass on.
      if (almacen && aceptasoltar(*this, o, *almacen)) {
        static_cast<QDropEvent *>(e)->acceptProposedAction();
        return true;
      }
      if (almacen) {
        static_cast<QDropEvent *>(e)->ignore();
        return true;
      }
      break;
    case QEvent::Drop:
      if (auto *w = qobject_cast<QWidget *>(o); w && almacen) {
        // The drop is consumed even when soltar refuses it, but it is accepted only on success.
        if (soltar(w)) static_cast<QDropEvent *>(e)->acceptProposedAction();
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(o, e);
}

void TPropiedades::hideEvent(QHideEvent *e) {
  // The hook runs on every hide, before the base handler.
  if (aosair) aosair();
  QWidget::hideEvent(e);
}
