/*
 * The publishing tab gathers the export options from its controls, fills them with defaults when
 * shown, runs the export and reports one outcome. The constructor sets dialogs, messages and URL
 * opening as function members. showEvent calls entrar, which asks mostrarpublicar for defaults and
 * writes back only what changed. publicar checks the name with prepararpublicar, exports with
 * exportarlibro, then shows an icon and a report. Attachments live in libro_.prop.adxuntos and in
 * the list widget, index for index.
 */
#include "publicar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "core/recursosfaltan.h"
#include "core/scorm.h"
#include "core/textosextra.h"
#include "core/textosui.h"
#include "core/vista.h"

namespace {

// q and s convert between std::string and QString through Qt's fromStdString and toStdString.
QString q(const std::string &s) { return QString::fromStdString(s); }
std::string s(const QString &t) { return t.toStdString(); }

/// Sets the text only when it differs, so that change handlers run only on a real change.
void ponertexto(QLineEdit *e, const std::string &v) {
  if (e->text() != q(v)) e->setText(q(v));
}

}  // namespace

// construir must run before mostrar, because mostrar writes into the controls that construir
// creates.
TPublicar::TPublicar(tormid::Libro &libro, QWidget *parent) : QWidget(parent), libro_(libro) {
  setObjectName("publicar");
  preguntar = [this](const QString &t) {
    return QMessageBox::question(this, "Tormid", t, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  };
  avisar = [this](const QString &t) { tormid::gui::mostraraviso(this, tipoaviso, t); };
  escollercartafol = [this](const QString &titulo, const QString &inicial) {
    return QFileDialog::getExistingDirectory(this, titulo, inicial);
  };
  escollerarquivo = [this](const QString &filtro) {
    return QFileDialog::getOpenFileName(this, QString(), QString(), filtro);
  };
  escollerarquivos = [this] { return QFileDialog::getOpenFileNames(this, QString(), QString(), "*.* (*)"); };
  abrir = [](const QUrl &url) { QDesktopServices::openUrl(url); };
  construir();
  mostrar();
}

// Takes text i from the texto hook when one is set. Otherwise it reads the table of language 0,
// built once on first use. An index outside 0..kNumTextosui-1 gives an empty string.
QString TPublicar::tx(int i) const {
  if (texto) return texto(i);
  static const tormid::Textosui espanol = tormid::textosidioma(0);
  return i >= 0 && i < tormid::kNumTextosui ? q(espanol[static_cast<size_t>(i)]) : QString();
}

void TPublicar::construir() {
  setMinimumSize(700, 500);
  // Each helper places a control at fixed pixel coordinates, 22 high, and names it so it can be
  // found by object name. A label given a buddy moves focus to that control through its mnemonic.
  auto edit = [this](const char *nome, int x, int y, int w) {
    auto *e = new QLineEdit(this);
    e->setObjectName(nome);
    e->setGeometry(x, y, w, 22);
    return e;
  };
  auto rotulo = [this](const char *nome, QWidget *de, const QString &t, int x, int y, int w) {
    auto *l = new QLabel(t, this);
    if (nome) l->setObjectName(nome);
    l->setGeometry(x, y, w, 22);
    if (de) l->setBuddy(de);
    return l;
  };
  auto caixa = [this](const char *nome, const QString &t, int x, int y, int w) {
    auto *c = new QCheckBox(t, this);
    c->setObjectName(nome);
    c->setGeometry(x, y, w, 22);
    return c;
  };
  auto boton = [this](const char *nome, const QString &t, int x, int y) {
    auto *b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(t);
    b->setGeometry(x, y, 24, 22);
    return b;
  };
  auto cuberta = [this](const char *nome, const QRect &r) {
    auto *f = new QFrame(this);
    f->setObjectName(nome);
    f->setGeometry(r);
    f->setAutoFillBackground(true);  // the window colour, hiding what lies below
    return f;
  };

  Label31 = rotulo("Label31", nullptr, tx(55), 8, 8, 640);
  donde = edit("donde", 150, 36, 450);
  Label29 = rotulo("Label29", donde, tx(56), 8, 36, 140);
  btdonde = boton("btdonde", "...", 605, 36);
  btabrirdonde = boton("btabrirdonde", "", 632, 36);
  btabrirdonde->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  nlibro = edit("nlibro", 150, 64, 190);
  Label30 = rotulo("Label30", nlibro, tx(38), 8, 64, 140);
  nalmacen = edit("nalmacen", 490, 64, 160);
  Label28 = rotulo("Label28", nalmacen, tx(37), 350, 64, 140);

  // HTML output and the web player start checked, and both page dimensions start at 100%.
  sihtml = caixa("sihtml", "HTML", 8, 100, 130);
  sihtml->setChecked(true);
  txthtml = edit("txthtml", 150, 100, 190);
  txplant = edit("txplant", 420, 100, 230);
  rotulo(nullptr, txplant, "Plantilla", 350, 100, 70);
  btplant = boton("btplant", "...", 655, 100);
  txdimx = edit("txdimx", 150, 128, 60);
  txdimx->setText("100%");
  rotulo(nullptr, nullptr, "x", 214, 128, 10);
  txdimy = edit("txdimy", 226, 128, 60);
  txdimy->setText("100%");
  chweb = caixa("chweb", "Web player", 350, 128, 130);
  chweb->setChecked(true);

  empa = caixa("empa", tx(57), 8, 170, 130);
  txtempa = edit("txtempa", 150, 170, 190);
  chscorm = caixa("chscorm", "SCORM", 350, 170, 68);
  // The package kind: SCORM 1.2 or SCORM 2004 (4th Edition).
  versionscorm = new QComboBox(this);
  // The item data holds kScorm12 or kScorm2004, which opcions reads back through currentData. The
  // box stays disabled until chscorm is checked.
  versionscorm->setObjectName("versionscorm");
  versionscorm->setGeometry(419, 168, 56, 26);
  versionscorm->addItem("1.2", tormid::kScorm12);
  versionscorm->addItem("2004", tormid::kScorm2004);
  versionscorm->setAccessibleName("SCORM");
  versionscorm->setEnabled(false);
  edlomes = edit("edlomes", 506, 170, 144);
  rotulo(nullptr, edlomes, "LOM", 476, 170, 30);
  btlomes = boton("btlomes", "...", 655, 170);

  txtlicencia = edit("txtlicencia", 150, 214, 530);
  labellicencia = rotulo("labellicencia", txtlicencia, tx(219), 8, 214, 140);
  adxuntos = new QListWidget(this);
  adxuntos->setObjectName("adxuntos");
  adxuntos->setGeometry(150, 246, 500, 110);
  adxuntos->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbadxuntos = rotulo("lbadxuntos", adxuntos, tx(218), 8, 246, 140);
  btadxuntosad = boton("btadxuntosad", "+", 655, 246);
  btadxuntosbr = boton("btadxuntosbr", "-", 655, 274);

  // SpeedButton83 runs publicar, and SpeedButton164 opens the published page.
  SpeedButton83 = new QPushButton(tx(59), this);
  SpeedButton83->setObjectName("SpeedButton83");
  SpeedButton83->setGeometry(150, 376, 150, 32);
  SpeedButton164 = new QPushButton(tx(62), this);
  SpeedButton164->setObjectName("SpeedButton164");
  SpeedButton164->setGeometry(310, 376, 150, 32);
  progresoexporta = new QProgressBar(this);
  progresoexporta->setObjectName("progresoexporta");
  progresoexporta->setGeometry(150, 424, 500, 20);
  progresoexporta->setRange(0, 100);
  progresoexporta->setValue(0);
  // The status picture sits over the left end of the progress bar. After a run it is shown while
  // the bar is hidden.
  imaxebenexporta = new QLabel(this);
  imaxebenexporta->setObjectName("imaxebenexporta");
  imaxebenexporta->setGeometry(150, 416, 40, 40);
  imaxebenexporta->hide();  // its picture is made when it first shows
  // The resources whose files are missing, by page, refreshed each time the tab is shown.
  lstfaltan = new QListWidget(this);
  lstfaltan->setObjectName("lstfaltan");
  lstfaltan->setGeometry(150, 456, 500, 80);
  lbfaltan = rotulo("lbfaltan", lstfaltan, QString(), 8, 456, 140);
  lbfaltan->setWordWrap(true);
  lstfaltan->hide();
  lbfaltan->hide();

  // The covers lie over the controls that do not apply, with their labels and buttons.
  cubrehtml = cuberta("cubrehtml", QRect(145, 96, 540, 58));
  cubrezip = cuberta("cubrezip", QRect(145, 166, 540, 30));
  // Raising the covers puts them above the controls created earlier. Without this they would lie
  // beneath what they should hide.
  cubrehtml->raise();
  cubrezip->raise();

  // Field rules.
  connect(nlibro, &QLineEdit::textChanged, this,
          [this](const QString &t) { txthtml->setText(q(tormid::htmldelibro(s(t)))); });
  // A change of the book name sets txthtml from htmldelibro. A licence change writes the licence
  // to the book and works out the page name again, but not while mostrar is filling the controls.
  connect(txtlicencia, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (enchendo_) return;
    libro_.prop.txtlicencia = s(t);
    txthtml->setText(q(tormid::htmldelibro(s(nlibro->text()))));
  });
  connect(sihtml, &QCheckBox::toggled, this, [this] { cubrirhtml(); });
  connect(empa, &QCheckBox::toggled, this, [this] { cubrirzip(); });
  connect(chscorm, &QCheckBox::toggled, this, [this] { cubrirzip(); });
  connect(chscorm, &QCheckBox::toggled, versionscorm, &QWidget::setEnabled);
  // The filter catches FocusOut on these boxes, where eventFilter applies their leave rules.
  for (QLineEdit *e : {nlibro, txthtml, txtempa, edlomes, txtlicencia}) e->installEventFilter(this);

  // Buttons.
  connect(btdonde, &QToolButton::clicked, this, [this] {
    // A cancelled dialog, or no hook at all, gives an empty string, and the folder stays as it
    // was.
    const QString c = escollercartafol ? escollercartafol(tx(56), donde->text()) : QString();
    if (!c.isEmpty()) donde->setText(c);
  });
  connect(btabrirdonde, &QToolButton::clicked, this, [this] {
    if (!donde->text().isEmpty() && abrir) abrir(QUrl::fromLocalFile(donde->text()));
  });
  connect(btplant, &QToolButton::clicked, this, [this] {
    const QString f = escollerarquivo ? escollerarquivo(QString()) : QString();
    if (!f.isEmpty()) txplant->setText(f);
  });
  connect(btlomes, &QToolButton::clicked, this, [this] {
    const QString f = escollerarquivo ? escollerarquivo("xml (*.xml *.XML)") : QString();
    if (!f.isEmpty()) edlomes->setText(f);
  });
  connect(btadxuntosad, &QToolButton::clicked, this, [this] {
    const QStringList f = escollerarquivos ? escollerarquivos() : QStringList();
    // Each chosen path is appended to the book's list and to the widget, which keeps the two in
    // step.
    for (const QString &ruta : f) {
      libro_.prop.adxuntos.push_back(s(ruta));
      adxuntos->addItem(ruta);
    }
  });
  connect(btadxuntosbr, &QToolButton::clicked, this, [this] {
    auto &lista = libro_.prop.adxuntos;
    // The loop walks backwards so that removing row i does not shift rows still to be visited. The
    // same index is erased from the book's list when that list reaches it.
    for (int i = adxuntos->count() - 1; i >= 0; --i) {
      if (!adxuntos->item(i)->isSelected()) continue;
      delete adxuntos->takeItem(i);
      if (static_cast<size_t>(i) < lista.size()) lista.erase(lista.begin() + i);
    }
  });
  connect(SpeedButton83, &QPushButton::clicked, this, [this] { publicar(); });
  connect(SpeedButton164, &QPushButton::clicked, this, [this] { verpublicado(); });

  // Drops land on the list's viewport rather than on the list, so the filter is installed there.
  adxuntos->setAcceptDrops(true);
  adxuntos->viewport()->setAcceptDrops(true);
  adxuntos->viewport()->installEventFilter(this);

  // These calls match the covers to the starting boxes. With sihtml checked the HTML cover hides;
  // with empa unchecked the zip cover shows and txtempa is cleared.
  cubrirhtml();
  cubrirzip();
}

void TPublicar::mostrar() {
  // While enchendo_ is set, the licence handler does not write back the value just read from the
  // book.
  enchendo_ = true;
  txtlicencia->setText(q(libro_.prop.txtlicencia));
  adxuntos->clear();
  for (const std::string &r : libro_.prop.adxuntos) adxuntos->addItem(q(r));
  enchendo_ = false;
}

void TPublicar::baleirar() {
  // Clears the path and name fields and forgets the published page, so verpublicado warns until
  // the next publish.
  for (QLineEdit *e : {donde, nalmacen, nlibro, txthtml, txplant, txtempa, edlomes}) e->clear();
  htmlpublicado = false;
  mostrar();
}

tormid::OpcionsPublicar TPublicar::opcions() const {
  tormid::OpcionsPublicar o;
  o.donde = s(donde->text());
  o.nalmacen = s(nalmacen->text());
  o.nlibro = s(nlibro->text());
  o.sihtml = sihtml->isChecked();
  o.txthtml = s(txthtml->text());
  o.txplant = s(txplant->text());
  o.txdimx = s(txdimx->text());
  o.txdimy = s(txdimy->text());
  o.chweb = chweb->isChecked();
  o.empa = empa->isChecked();
  o.txtempa = s(txtempa->text());
  o.chscorm = chscorm->isChecked();
  // The SCORM kind comes from the selected item's data, not its text.
  o.versionscorm = versionscorm->currentData().toInt();
  o.edlomes = s(edlomes->text());
  return o;
}

void TPublicar::poneropcions(const tormid::OpcionsPublicar &o, const tormid::OpcionsPublicar *antes) {
  // With `antes`, only what differs from it is written, so that the rules that followed a change
  // (the page name following the book name) are kept. The book name goes first: its change rule
  // renames the page, which is then set as given.
  auto pon = [antes](QLineEdit *e, const std::string &v, std::string tormid::OpcionsPublicar::*campo) {
    // Example: antes.nlibro is "x", o.nlibro is "y", and txthtml is the same in both. nlibro is
    // set, its rule sets txthtml from "y", and pon leaves txthtml alone.
    if (!antes || antes->*campo != v) ponertexto(e, v);
  };
  pon(donde, o.donde, &tormid::OpcionsPublicar::donde);
  pon(nalmacen, o.nalmacen, &tormid::OpcionsPublicar::nalmacen);
  pon(nlibro, o.nlibro, &tormid::OpcionsPublicar::nlibro);
  pon(txthtml, o.txthtml, &tormid::OpcionsPublicar::txthtml);
  // The checkboxes are always set. toggled fires only on a real change, which then runs cubrirhtml
  // or cubrirzip.
  sihtml->setChecked(o.sihtml);
  empa->setChecked(o.empa);
  chscorm->setChecked(o.chscorm);
  // findData gives -1 when the kind is not listed, and max turns that into index 0, SCORM 1.2.
  versionscorm->setCurrentIndex(std::max(0, versionscorm->findData(o.versionscorm)));
  // txtempa is set after empa and chscorm because their toggles run cubrirzip, which overwrites
  // txtempa.
  pon(txtempa, o.txtempa, &tormid::OpcionsPublicar::txtempa);
}

void TPublicar::cubrirhtml() {
  cubrehtml->setVisible(!sihtml->isChecked());
  // With HTML off there is no page to open, so the view button is disabled.
  SpeedButton164->setEnabled(sihtml->isChecked());
}

void TPublicar::cubrirzip() {
  cubrezip->setVisible(!empa->isChecked());
  // When empa is checked, the package name is derived from the book name with zipdelibro;
  // otherwise it is emptied.
  txtempa->setText(empa->isChecked() ? q(tormid::zipdelibro(s(nlibro->text()))) : QString());
}

// Passes the typed name to tormid::sairnlibro together with the book's properties, and shows the
// name it returns. The hook runs only when the book's txtlibro ends up different.
void TPublicar::sairnlibro() {
  std::string nome = s(nlibro->text());
  const std::string antes = libro_.prop.txtlibro;
  tormid::sairnlibro(nome, libro_.prop);
  ponertexto(nlibro, nome);
  if (libro_.prop.txtlibro != antes && aocambiarpropiedades) aocambiarpropiedades();
}

void TPublicar::entrar() {
  if (titular) titular(tx(tormid::kTextoExportar));
  // antes is the snapshot of the controls, so poneropcions writes only the defaults that
  // mostrarpublicar changed.
  const tormid::OpcionsPublicar antes = opcions();
  tormid::OpcionsPublicar o = antes;
  tormid::mostrarpublicar(o, libro_.prop, libro_.nalmacen, almacen ? almacen->dirlibro : std::string());
  poneropcions(o, &antes);
  // Disables the view button even when sihtml did not toggle and so cubrirhtml did not run.
  if (!sihtml->isChecked()) SpeedButton164->setEnabled(false);
  progresoexporta->setValue(0);
  progresoexporta->show();
  imaxebenexporta->hide();
  mostrarfaltan();
}

int TPublicar::lingua() const { return idioma ? idioma() : 0; }

// Rebuilds the missing-resources list each time. The list and its label are hidden when nothing is
// missing.
void TPublicar::mostrarfaltan() {
  lstfaltan->clear();
  for (const std::string &l : tormid::linhasfaltan(tormid::recursosfaltan(libro_), lingua()))
    lstfaltan->addItem(q(l));
  lbfaltan->setText(q(tormid::textoextra("recursosfaltan", lingua())));
  const bool hai = lstfaltan->count() > 0;
  lstfaltan->setVisible(hai);
  lbfaltan->setVisible(hai);
}

void TPublicar::publicar() {
  if (pasar) pasar();
  tormid::OpcionsPublicar o = opcions();
  const std::string nomeantes = libro_.prop.txtlibro;
  // connome is false when there is no name. The options are written back in full, without antes,
  // so every adjusted value shows.
  const bool connome = tormid::prepararpublicar(o, libro_.prop);
  poneropcions(o);
  if (libro_.prop.txtlibro != nomeantes && aocambiarpropiedades) aocambiarpropiedades();
  if (!connome) {
    avisarcomo(tormid::gui::Aviso::Advertencia, tx(tormid::kTextoSenNome));
    return;
  }

  tormid::ChamadasPublicar c;
  // With no preguntar hook, every question counts as refused.
  c.preguntar = [this](int i) { return preguntar && preguntar(tx(i)); };
  c.avisar = [this](int i) {  // a folder could not be created: the text, the reason, the folder
    avisarcomo(tormid::gui::Aviso::Erro, q(tormid::mensaxefallo(s(tx(i)), tormid::ultimofallo(), lingua())));
  };
  c.progreso = [this](int v) {
    if (v == 0) {  // the folders are there: the run begins
      imaxebenexporta->hide();
      progresoexporta->show();
    }
    progresoexporta->setValue(v);
    // repaint paints the bar at once instead of scheduling an update while the export is running.
    progresoexporta->repaint();
  };
  if (almacen) o.dirlibro = almacen->dirlibro;
  ultimo = tormid::exportarlibro(libro_, o, zip, c);
  poneropcions(o);
  // An estado of 0 means a folder was missing and nothing was written, so no report follows.
  if (ultimo.estado == 0) return;  // a folder was missing: nothing was written

  // One outcome: published, published without some of its files, or not published.
  using tormid::gui::Aviso;
  const bool publicado = ultimo.estado == tormid::kTextoFinalizado;
  // Example: a finished run with 2 missing files and 1 left out gives nfaltan 3. That yields
  // Advertencia and the publicadofaltan text with %1 set to 3.
  const auto nfaltan = static_cast<int>(ultimo.faltan.size() + ultimo.omitidos.size());
  const Aviso fin = !publicado ? Aviso::Erro : nfaltan > 0 ? Aviso::Advertencia : Aviso::Informacion;
  const QString estado = fin == Aviso::Advertencia
                             ? q(tormid::textoextra("publicadofaltan", lingua())).arg(nfaltan)
                             : tx(ultimo.estado);
  // The report: what failed, what was left out, what went out from outside the book's folders.
  // Each failure with the system's reason after the status line; the run's own closing line
  // (nothing was published) follows as it is.
  QStringList informe;
  for (const auto &f : ultimo.fallos)
    informe << q(tormid::razonfallo(f, lingua()) + (f.ruta.empty() ? std::string() : ": " + f.ruta));
  // Entries of erros beyond the count of fallos are listed as they stand, after the failures that
  // carry their reasons.
  for (size_t i = ultimo.fallos.size(); i < ultimo.erros.size(); ++i) informe << q(ultimo.erros[i]);
  for (const auto &f : ultimo.faltan) informe << q(f.ruta + ": " + tormid::razonfallo(f, lingua()));
  for (const auto &e : ultimo.omitidos) informe << "Not published: " + q(e);
  for (const auto &e : ultimo.defora) informe << "Published from outside the book's folders: " + q(e);
  progresoexporta->hide();
  const QStyle::StandardPixmap icona = fin == Aviso::Erro          ? QStyle::SP_MessageBoxCritical
                                       : fin == Aviso::Advertencia ? QStyle::SP_MessageBoxWarning
                                                                   : QStyle::SP_DialogApplyButton;
  imaxebenexporta->setPixmap(style()->standardIcon(icona).pixmap(32, 32));
  imaxebenexporta->show();
  // Only a run that published HTML sets htmlpublicado; hideEvent and baleirar clear it.
  if (ultimo.htmlpublicado) htmlpublicado = true;
  if (titular) titular(estado);
  mostrarfaltan();
  // A run with nothing to report only shows its icon and title. Otherwise the status line heads
  // the message.
  if (!informe.isEmpty()) {
    informe.prepend(estado);
    avisarcomo(fin, informe.join('\n'));
  }
}

// The default avisar hook reads tipoaviso, so the kind is swapped for this one message and then
// restored.
void TPublicar::avisarcomo(tormid::gui::Aviso tipo, const QString &texto) {
  if (!avisar) return;
  const tormid::gui::Aviso antes = tipoaviso;
  tipoaviso = tipo;
  avisar(texto);
  tipoaviso = antes;
}

void TPublicar::verpublicado() {
  // No page was published since the tab was last shown, so tx(160) is shown as a warning.
  if (!htmlpublicado) {
    avisarcomo(tormid::gui::Aviso::Advertencia, tx(160));
    return;
  }
  QString ruta = donde->text();
  // Example: the folder "/out" and the page "libro.html" give "/out/libro.html". An empty folder
  // leaves only the page name.
  if (!ruta.isEmpty() && !ruta.endsWith('/')) ruta += '/';
  ruta += txthtml->text();
  if (QFileInfo(ruta).isFile()) {
    if (abrir) abrir(QUrl::fromLocalFile(ruta));
  } else {
    avisarcomo(tormid::gui::Aviso::Erro, tx(161));
  }
}

bool TPublicar::soltar(QWidget *destino) {
  // Accepts a drop only on the list or its viewport, and only when aceptaarrastre allows the
  // current resource. The resource goes to both lists.
  if (!almacen || (destino != adxuntos && destino != adxuntos->viewport())) return false;
  if (!tormid::aceptaarrastre(tormid::Destino::Adxuntos, *almacen)) return false;
  libro_.prop.adxuntos.push_back(almacen->recursoactual);
  adxuntos->addItem(q(almacen->recursoactual));
  return true;
}

bool TPublicar::eventFilter(QObject *o, QEvent *e) {
  switch (e->type()) {
    case QEvent::FocusOut:
      // The licence box shares the book name's leave rule. Leaving either txtempa or edlomes
      // applies the rule to txtempa.
      if (o == nlibro || o == txtlicencia) {
        sairnlibro();
      } else if (o == txthtml) {
        std::string t = s(txthtml->text());
        tormid::sairtxthtml(t);
        ponertexto(txthtml, t);
      } else if (o == txtempa || o == edlomes) {
        std::string t = s(txtempa->text());
        tormid::sairtxtempa(t);
        ponertexto(txtempa, t);
      }
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
      if (o == adxuntos->viewport()) {
        auto *d = static_cast<QDropEvent *>(e);
        if (almacen && tormid::aceptaarrastre(tormid::Destino::Adxuntos, *almacen))
          d->acceptProposedAction();
        else
          d->ignore();
        // Drag events over the viewport are consumed here, accepted or ignored by the same test
        // that soltar uses.
        return true;
      }
      break;
    case QEvent::Drop:
      if (o == adxuntos->viewport()) {
        if (soltar(adxuntos)) static_cast<QDropEvent *>(e)->acceptProposedAction();
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(o, e);
}

void TPublicar::showEvent(QShowEvent *e) {
  QWidget::showEvent(e);
  // Spontaneous shows, which the window system sends, skip entrar. Only shows sent by the
  // application refill the options.
  if (!e->spontaneous()) entrar();
}

void TPublicar::hideEvent(QHideEvent *e) {
  // Only an application-sent hide forgets the published page, so a spontaneous hide keeps the view
  // button usable.
  if (!e->spontaneous()) htmlpublicado = false;
  QWidget::hideEvent(e);
}

bool previsualizar(tormid::Libro &libro, const QString &dirtemporal,
                   const std::function<void(const QUrl &)> &abrir) {
  // escribirvista writes a view of the current page into dirtemporal. An empty path means it
  // failed, and the function returns false without opening anything.
  const std::string paxina = tormid::escribirvista(libro, s(dirtemporal), libro.paxinaactual);
  if (paxina.empty()) return false;
  if (abrir) abrir(QUrl::fromLocalFile(q(paxina)));
  return true;
}
