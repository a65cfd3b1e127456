// The page editor framework: the show/commit cycle of the editors (`entrapaxina`, `pasar`), the
// common page lines, the numbered sound slots and frame dragging.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/catalogo.h"
#include "editores/editor.h"
#include "recursos.h"
#include "tormidf.h"

namespace {

/// Runs a function when the watched widget is pressed with the left button.
class FiltroClic : public QObject {
 public:
  // Parenting the filter to the widget deletes it with the widget.
  FiltroClic(QWidget *w, std::function<void()> f) : QObject(w), f_(std::move(f)) {
    w->installEventFilter(this);
  }

 protected:
  // A left press runs the function and is consumed, so the widget never sees it; every other event
  // passes through.
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
      f_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> f_;
};

// fromStdString reads the bytes as UTF-8.
QString q(const std::string &s) { return QString::fromStdString(s); }

template <class T>
T *crear(T *&w, QWidget *pai, const char *nome) {
  if (!w) {
    w = new T(pai);
    w->setObjectName(nome);
  }
  return w;
}

/// The prefix of a numbered slot control: its name without the field number and the two
/// letters of its role ("tx", "bp", "bc").
QString prefixoslot(const QString &nome, int n) {
  // Example: "abctx12" with n = 12 drops four characters, giving "abc"; "abctx5" with n = 5 drops
  // three.
  const int dixitos = n >= 10 ? 2 : 1;
  return nome.left(nome.size() - dixitos - 2);
}

}  // namespace

void TForm1::iniciarmarco() {
  // txgrson is created further down, so a second call returns here and nothing is built or
  // connected twice.
  if (txgrson) return;
  // Missing regions go on Panel112 when it exists, else on the form itself.
  QWidget *area = Panel112 ? Panel112 : this;
  // The regions come from the layout; anything missing is made here so the framework can run.
  if (!titular) {
    titular = new QLabel(area);
    titular->setObjectName("titular");
  }
  crear(pcab, area, "pcab");
  crear(ptxtpe, area, "ptxtpe");
  crear(panelsonavega, area, "panelsonavega");
  if (!pcab->layout()) {
    auto *h = new QHBoxLayout(pcab);
    h->setContentsMargins(2, 1, 2, 1);
  }
  if (!ptxtpe->layout()) {
    auto *h = new QHBoxLayout(ptxtpe);
    h->setContentsMargins(2, 1, 2, 1);
  }
  if (!panelsonavega->layout()) {
    auto *h = new QHBoxLayout(panelsonavega);
    h->setContentsMargins(2, 1, 2, 1);
  }
  // Adds w only when it is a direct child of pai and is not yet in pai's layout.
  auto engadir = [](QWidget *pai, QWidget *w) {
    if (w->parentWidget() == pai && pai->layout() && pai->layout()->indexOf(w) < 0)
      pai->layout()->addWidget(w);
  };
  // Only controls made here are added to the layouts; those found already stand in their own
  // place.
  const bool novobtproppax = !btproppax, novotxtcabe = !txtcabe, novobtmirar = !btmirar;
  crear(btproppax, pcab, "btproppax");
  crear(txtcabe, pcab, "txtcabe");
  crear(btmirar, pcab, "btmirar");
  if (novobtproppax) engadir(pcab, btproppax);
  if (novotxtcabe) engadir(pcab, txtcabe);
  if (novobtmirar) engadir(pcab, btmirar);
  const bool novotxtpe = !txtpe, novo64 = !Image64, novochpasam = !chpasam, novochpasa = !chpasa,
             novo68 = !Image68;
  crear(txtpe, ptxtpe, "txtpe");
  crear(Image64, ptxtpe, "Image64");
  crear(chpasam, ptxtpe, "chpasam");
  crear(chpasa, ptxtpe, "chpasa");
  crear(Image68, ptxtpe, "Image68");
  if (novotxtpe) engadir(ptxtpe, txtpe);
  if (novo64) engadir(ptxtpe, Image64);
  if (novochpasam) engadir(ptxtpe, chpasam);
  if (novochpasa) engadir(ptxtpe, chpasa);
  if (novo68) engadir(ptxtpe, Image68);
  if (!grson) {
    grson = new QWidget(panelsonavega);
    grson->setObjectName("grson");
    // The sound group goes first in a box layout, and at the end of any other kind.
    if (auto *l = qobject_cast<QBoxLayout *>(panelsonavega->layout()))
      l->insertWidget(0, grson);
    else if (panelsonavega->layout())
      panelsonavega->layout()->addWidget(grson);
  }

  // The arrow icons: a click toggles the check box beside them.
  if (Image64->pixmap().isNull()) Image64->setPixmap(style()->standardPixmap(QStyle::SP_ArrowLeft));
  if (Image68->pixmap().isNull()) Image68->setPixmap(style()->standardPixmap(QStyle::SP_ArrowRight));
  // The filters are parented to the icons, and the check at the start keeps them from being
  // installed twice.
  new FiltroClic(Image64, [this] { chpasam->toggle(); });
  new FiltroClic(Image68, [this] { chpasa->toggle(); });

  // The page sound group.
  auto *gs = grson->layout() ? grson->layout() : new QHBoxLayout(grson);
  gs->setContentsMargins(2, 1, 2, 1);
  txgrson = new QLabel(grson);
  txgrson->setObjectName("txgrson");
  SpeedButton21 = new QToolButton(grson);
  SpeedButton21->setObjectName("SpeedButton21");
  SpeedButton21->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
  autoson = new QCheckBox("Auto", grson);
  autoson->setObjectName("autoson");
  txtson = new QLineEdit(grson);
  txtson->setObjectName("txtson");
  txtson->setReadOnly(true);
  txtson->setStyleSheet("QLineEdit { background: #b4f0b4; }");
  plson = new QToolButton(grson);
  plson->setObjectName("plson");
  plson->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  plson->setEnabled(false);
  for (QWidget *w :
       {static_cast<QWidget *>(txgrson), static_cast<QWidget *>(SpeedButton21),
        static_cast<QWidget *>(autoson), static_cast<QWidget *>(txtson), static_cast<QWidget *>(plson)})
    gs->addWidget(w);

  // A sound set on the read-only edit goes through ponerson for field 36 with plson and txtson,
  // and field 37 takes the state of the Auto box at that moment.
  alvorecurso(txtson, tormid::Destino::Son, [this] {
    ponerson(plson, txtson, 36);
    libro.actual().campos[37] = autoson->isChecked() ? "1" : "0";
  });
  connect(SpeedButton21, &QToolButton::clicked, this, [this] {
    // setChecked does not emit clicked, so the handler below does not write field 37 for this
    // change.
    quitarson(plson, txtson, 36, 0);
    autoson->setChecked(false);
  });
  connect(autoson, &QCheckBox::clicked, this,
          [this](bool si) { libro.actual().campos[37] = si ? "1" : "0"; });
  connect(plson, &QToolButton::clicked, this, [this] { sonarcampo(36); });

  // The page pop-up panel: the link button and the evaluation messages.
  if (!proppax) {
    proppax = new QWidget(area);
    proppax->setObjectName("proppax");
    proppax->setAutoFillBackground(true);
  }
  // proppax is not in any layout: it floats over the area at this fixed place and is brought to
  // the front when shown.
  proppax->move(150, 80);
  auto *g = qobject_cast<QGridLayout *>(proppax->layout());
  if (!g) g = new QGridLayout(proppax);
  labelliga = new QLabel(proppax);
  labelliga->setObjectName("labelliga");
  labelliga->setStyleSheet("font-weight: bold;");
  labelmensa = new QLabel(proppax);
  labelmensa->setObjectName("labelmensa");
  labelmensa->setStyleSheet("font-weight: bold;");
  // Each row is a caption from the text table, with its edit as buddy, in columns 0 and 1 of the
  // given grid row.
  auto linha = [&](QLineEdit *&edit, const char *nome, int fila, int textoetiqueta) {
    auto *etiqueta = new QLabel(texto(textoetiqueta), proppax);
    etiqueta->setObjectName(QString("etiqueta") + nome);
    edit = new QLineEdit(proppax);
    edit->setObjectName(nome);
    etiqueta->setBuddy(edit);
    g->addWidget(etiqueta, fila, 0);
    g->addWidget(edit, fila, 1);
  };
  g->addWidget(labelliga, 0, 0, 1, 2);
  linha(proppaxltxt, "proppaxltxt", 1, 47);
  linha(proppaxld, "proppaxld", 2, 87);
  g->addWidget(labelmensa, 3, 0, 1, 2);
  linha(benpax, "benpax", 4, 53);
  linha(malpax, "malpax", 5, 54);
  proppax->adjustSize();
  proppax->hide();
  connect(btproppax, &QToolButton::clicked, this, [this] {
    // Toggles the panel; raise keeps it above the controls it overlaps.
    proppax->setVisible(proppax->isHidden());
    if (!proppax->isHidden()) proppax->raise();
  });

  // Captions and hints (the language change relabels them again).
  labelliga->setText(texto(213));
  labelmensa->setText(texto(52));
  txgrson->setText(texto(30));
  txtcabe->setPlaceholderText(texto(77));
  txtpe->setPlaceholderText(texto(78));
  btmirar->setToolTip(texto(62));

  // From here on, a tab change commits the page that was left and shows the one entered.
  aocambiarpestana = [this](int anterior, int nova) { cambiopestana(anterior, nova); };
}

void TForm1::vercomunes(bool mostrar) {
  if (!pcab) return;
  if (!mostrar) {
    // Acts only on a change of state. The pop-up proppax is hidden with the common lines but not
    // shown again with them; it stays hidden until its button is pressed.
    if (!pcab->isHidden()) {
      pcab->hide();
      if (ptxtpe) ptxtpe->hide();
      if (proppax) proppax->hide();
      if (panelsonavega) panelsonavega->hide();
    }
  } else if (pcab->isHidden()) {
    pcab->show();
    if (ptxtpe) ptxtpe->show();
    if (panelsonavega) panelsonavega->show();
  }
}

QWidget *TForm1::construireditor(int t) {
  if (!tipaxinas || t < 1 || t > tormid::kNumTipos) return nullptr;
  // Page types start at tab 7: type 1 is tab 7, and type t is tab t + 6.
  QWidget *pestana = tipaxinas->widget(t + 6);
  if (!pestana || pestana->property("construido").toBool()) return pestana;
  // The tab is marked before it is built, so each tab is built once however often it is shown or
  // committed.
  pestana->setProperty("construido", true);
  if (tormid::gui::Editor *e = tormid::gui::editor(t)) {
    if (e->construir) e->construir(*this, pestana);
    tormid::gui::ligarslots(*this, pestana, e->controis);
    // Widgets added to a tab that is already on screen stay hidden until shown; those the
    // editor did not hide on purpose are shown now.
    for (QWidget *w : pestana->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
      if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
  }
  return pestana;
}

void TForm1::entrapaxina(int modo, int t) {
  // Showing a page fills in the values its editor shows for empty fields, and committing it
  // writes them back in the editor's own form: of an unchanged book, that form counts as saved.
  const bool limpo = t != 0 && !libro.cambiado();
  tormid::Paxina &p = libro.actual();
  // Mode 1 shows a page tab with its common lines and sound; mode 3, used for the resources tab
  // with t = 0, hides them.
  if (modo == 1) {
    vercomunes(true);
    if (grson) grson->show();
    txtcabe->setText(q(p.campos[35]));
    txtpe->setText(q(p.campos[34]));
    proppaxltxt->setText(q(p.campos[38]));
    proppaxld->setText(q(p.campos[39]));
    benpax->setText(q(p.campos[40]));
    malpax->setText(q(p.campos[41]));
    // Only the file name of the sound in field 36 is shown.
    txtson->setText(q(tormid::nomearquivo(p.campos[36])));
    // Field 37 is "1" for automatic play; any other value leaves Auto unchecked.
    autoson->setChecked(p.campos[37] == "1");
    plson->setEnabled(!txtson->text().isEmpty());
  } else if (modo == 3) {
    vercomunes(false);
    if (grson) grson->hide();
    txtson->clear();
  }
  // The boxes are the inverse of the fields: "1" in field 31 or 32 unchecks the box, and any other
  // value, an empty field included, checks it.
  chpasa->setChecked(p.campos[31] != "1");
  chpasam->setChecked(p.campos[32] != "1");
  if (t != 0) {
    // Field 0 holds the page type as decimal text.
    p.campos[0] = std::to_string(t);
    // paxinaactual counts from 1 and the combo from 0; the blocker keeps selecting the current
    // page from emitting a change signal.
    if (numpaxinap && libro.paxinaactual >= 1 && libro.paxinaactual <= numpaxinap->count()) {
      const QSignalBlocker bloqueo(numpaxinap);
      numpaxinap->setCurrentIndex(libro.paxinaactual - 1);
    }
  }
  titular->clear();
  if (t == 0) {
    titular->setText(texto(4));
  } else {
    titular->setText(q(tormid::titulotipo(t, [this](int i) { return texto(i).toStdString(); })));
    QWidget *pestana = construireditor(t);
    if (tormid::gui::Editor *e = tormid::gui::editor(t)) {
      // The shared controls are filled first, then the editor's own mostrar hook runs on the built
      // tab.
      tormid::gui::mostrarcontrois(*this, pestana, e->controis, p);
      if (e->mostrar) e->mostrar(*this, pestana, p);
    }
  }
  // When the book had no changes and this type is the one on screen, the page is committed at once
  // and the book marked saved. The values filled in for empty fields therefore do not count as an
  // edit, so opening a saved book leaves it unchanged.
  if (limpo && tipoactual == t) {
    pasar(t);
    libro.marcargardado();
  }
}

void TForm1::pasar(int t) {
  // Type 0 is the resources tab, which has no page to commit.
  if (tipoactual == 0) return;
  tormid::Paxina &p = libro.actual();
  p.campos[0] = std::to_string(t);
  // The boxes are written back inverted, matching entrapaxina: a checked box gives "0".
  p.campos[31] = chpasa->isChecked() ? "0" : "1";
  p.campos[32] = chpasam->isChecked() ? "0" : "1";
  p.campos[35] = txtcabe->text().toStdString();
  p.campos[34] = txtpe->text().toStdString();
  p.campos[38] = proppaxltxt->text().toStdString();
  p.campos[39] = proppaxld->text().toStdString();
  p.campos[40] = benpax->text().toStdString();
  p.campos[41] = malpax->text().toStdString();
  // Type 4 pages keep field 37 as it was.
  if (t != 4) p.campos[37] = autoson->isChecked() ? "1" : "0";
  if (t == 27) return;  // all its controls are image slots, written when they change
  if (tormid::gui::Editor *e = tormid::gui::editor(t)) {
    QWidget *pestana = construireditor(t);
    // construireditor builds the tab first if it was never shown, so its controls exist to be
    // read.
    tormid::gui::gardarcontrois(*this, pestana, e->controis, p);
    if (e->gardar) e->gardar(*this, pestana, p);
  }
}

void TForm1::cambiopestana(int anterior, int nova) {
  // Tabs from 7 on are pages: leaving one commits it under the type still held in tipoactual,
  // before tipoactual changes.
  if (anterior >= 7) pasar(tipoactual);
  if (anterior == 4) ponrecursos();
  // Any other tab (below 7 and not 4) leaves tipoactual as it was.
  if (nova >= 7 && nova <= tormid::kNumTipos + 6) {
    tipoactual = nova - 6;
    entrapaxina(1, tipoactual);
  } else if (nova == 4) {
    tipoactual = 0;
    entrapaxina(3, 0);
  }
  marcartitulo();
}

// ---- numbered sound slots ----

void TForm1::ponparson(QLineEdit *edit) {
  if (!edit) return;
  const QString nome = edit->objectName();
  const int n = tormid::camposlot(nome.toStdString());
  if (n < 0) return;
  // The play button's name is the edit's prefix plus "bp" and n, so a prefix "abc" with n = 3
  // gives "abcbp3".
  const QString base = prefixoslot(nome, n) + "bp" + QString::number(n);
  auto *bp = findChild<QAbstractButton *>(base);
  ponerson(bp, edit, n);
}

void TForm1::borrarparson(QAbstractButton *bc) {
  if (!bc) return;
  const QString nome = bc->objectName();
  const int n = tormid::camposlot(nome.toStdString());
  if (n < 0) return;
  const QString prefixo = prefixoslot(nome, n);
  auto *bp = findChild<QAbstractButton *>(prefixo + "bp" + QString::number(n));
  auto *tx = findChild<QLineEdit *>(prefixo + "tx" + QString::number(n));
  quitarson(bp, tx, n, 0);
}

void TForm1::playparson(QAbstractButton *bp) {
  if (!bp) return;
  // The field that plays comes from campoplay on the button's name, not from a stored number.
  sonarcampo(tormid::campoplay(bp->objectName().toStdString()));
}

void TForm1::slotparson(QWidget *pai, const QString &prefixo, int n) {
  if (!pai) return;
  const QString num = QString::number(n);
  // findChild searches every descendant of pai, so the controls may sit in nested frames; a
  // control that is not found is left unconnected.
  auto *tx = pai->findChild<QLineEdit *>(prefixo + "tx" + num);
  auto *bp = pai->findChild<QAbstractButton *>(prefixo + "bp" + num);
  auto *bc = pai->findChild<QAbstractButton *>(prefixo + "bc" + num);
  if (tx) alvorecurso(tx, tormid::Destino::Son, [this, tx] { ponparson(tx); });
  if (bp) connect(bp, &QAbstractButton::clicked, this, [this, bp] { playparson(bp); });
  if (bc) connect(bc, &QAbstractButton::clicked, this, [this, bc] { borrarparson(bc); });
}

// ---- frame dragging ----

void TForm1::premeimaxe(QWidget *control, int x, int y) {
  if (!control) return;
  // The press point and the control's position are kept as the origin of the drag.
  arrastreimaxe = true;
  premeponto = QPoint(x, y);
  posicionimaxe = control->pos();
  if (auto *marco = findChild<QWidget *>("marcomvi");
      marco && marco->parentWidget() == control->parentWidget()) {
    marco->setGeometry(control->geometry().adjusted(-4, -4, 4, 4));
    marco->show();
    control->raise();
  }
}

void TForm1::moverimaxe(QWidget *control, QLineEdit *xd, QLineEdit *yd, int x, int y, int xoff, int yoff,
                        bool libre) {
  // Runs only while a drag is under way, between premeimaxe and panimxMouseUp.
  if (!arrastreimaxe || !control) return;
  // The left edge is the starting left edge plus the mouse's horizontal movement; unless libre is
  // set, it is held at 0 or more.
  int esquerda = posicionimaxe.x() + (x - premeponto.x());
  int arriba = control->y();
  if (!libre) {
    if (esquerda < 0) esquerda = 0;
    if (arriba < 0) arriba = 0;
  }
  control->move(esquerda, arriba);
  arriba = posicionimaxe.y() + (y - premeponto.y());
  control->move(esquerda, arriba);
  posicionimaxe = control->pos();
  if (auto *marco = findChild<QWidget *>("marcomvi");
      marco && marco->isVisibleTo(marco->parentWidget()) && marco->parentWidget() == control->parentWidget())
    marco->setGeometry(control->geometry().adjusted(-4, -4, 4, 4));
  // The coordinate edits show the position less the offsets, so a left edge of 50 with xoff 10
  // gives "40".
  if (xd) xd->setText(QString::number(esquerda - xoff));
  if (yd) yd->setText(QString::number(arriba - yoff));
}

// Ends the drag, so later moves are ignored until the next press.
void TForm1::panimxMouseUp() { arrastreimaxe = false; }
