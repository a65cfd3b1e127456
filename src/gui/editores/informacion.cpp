// The editors of the information pages: image and text (2), X-ray (5), text (29), template (38)
// and outline (42). The rows of controis_informacion.cpp show and commit the plain controls; this
// unit builds the tabs and adds what is more than a copy: the page colours, the frames dragged
// and resized with the mouse, the pictures sized to their files, the X-ray's circle and cover,
// the radio groups that keep their state for unknown values, and the outline's line breaks.

#include "editores/informacion.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/familias/controis.h"
#include "core/htmlrico.h"
#include "core/recursos.h"
#include "core/textosextra.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editortexto.h"
#include "editorv.h"
#include "recursos.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

/// The integer of a text, or `senon` when it is not one.
int enteiro(const QString &t, int senon) {
  bool ok = false;
  const int v = t.trimmed().toInt(&ok);
  return ok ? v : senon;
}
int enteiro(const std::string &t, int senon) { return enteiro(q(t), senon); }

/// A colour text normalised by `hexacor` and `corahex` (kept as it is when it cannot be read).
std::string normalizar(const std::string &t) {
  try {
    return corahex(hexacor(t));
  } catch (...) {
    return t;
  }
}

/// The size of the picture a slot shows (0 × 0 when none).
QSize tamanoimaxe(const QLabel *l) { return l && !l->pixmap().isNull() ? l->pixmap().size() : QSize(); }

/// Checks one button of an exclusive group (even when another is checked).
void marcar(QAbstractButton *b) {
  if (b) b->setChecked(true);
}

/// A resource dropped on `alvo` runs `f` with the drop point instead of the generic slot drop.
/// Installed after the generic wiring, so this filter sees the drop first; the acceptance while
/// dragging stays with the generic target.
void soltarimaxe(TForm1 &form, QWidget *alvo, std::function<void(QPoint)> f) {
  if (!alvo) return;
  new Filtro(alvo, [&form, f = std::move(f)](QEvent *e) {
    if (e->type() != QEvent::Drop) return false;
    auto *d = static_cast<QDropEvent *>(e);
    if (!d->mimeData()->hasFormat(kMimeRecurso) || !aceptaarrastre(Destino::Imaxe, form.almacen))
      return false;
    d->acceptProposedAction();
    f(d->position().toPoint());
    return true;
  });
}

/// Runs `f` once per tab, on its first show (after the generic wiring of its slots).
void unhavez(QWidget *pestana, const char *clave, const std::function<void()> &f) {
  if (!pestana || pestana->property(clave).toBool()) return;
  pestana->setProperty(clave, true);
  f();
}

// ---- text editors and colour dialog ----

/// The two text editor windows of a main window, made on first use and shared by its displays.
class Xanelas : public QObject {
 public:
  explicit Xanelas(TForm1 &form) : QObject(&form), form_(form) { setObjectName("xanelastexto"); }
  Tfeditor1 *visual() {
    if (!visual_) visual_ = new Tfeditor1(&estado_, &form_);
    visual_->ponidioma(form_.idiomaactual);
    return visual_;
  }
  Tfeditortexto *texto() {
    if (!texto_) texto_ = new Tfeditortexto(&estado_, &form_);
    texto_->ponidioma(form_.idiomaactual);
    return texto_;
  }
  static Xanelas &de(TForm1 &form) {
    auto *x = form.findChild<Xanelas *>("xanelastexto", Qt::FindDirectChildrenOnly);
    return x ? *x : *new Xanelas(form);
  }

 private:
  TForm1 &form_;
  EdicionTexto estado_;
  QPointer<Tfeditor1> visual_;
  QPointer<Tfeditortexto> texto_;
};

std::optional<QColor> pedircor(TForm1 &form, const QColor &inicial) {
  auto &d = dialogosinformacion();
  return d.escollercor ? d.escollercor(form, inicial) : std::nullopt;
}

// ---- the page colours (types 2, 29 and 38) ----

/// The controls of a type's page colours: the two swatches, the own-background check box and
/// the text control that shows them.
struct Cores {
  const char *fondo, *marca, *texto;
  std::function<void(QWidget *control, const QColor &fondo, const QColor &texto)> aplicar;
  const char *control;
};

void aplicarvisor(QWidget *w, const QColor &fondo, const QColor &texto) {
  if (auto *v = qobject_cast<TVisorHtml *>(w)) {
    v->setCorFondo(fondo);
    v->setCorTexto(texto);
  }
}

void aplicarmemo(QWidget *w, const QColor &fondo, const QColor &texto) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  w->setPalette(p);
}

const Cores kCoresImaxeTexto{"ctfondo", "snfd", "cttexto", aplicarvisor, "htmltexto"};
const Cores kCoresTextos{"Panel48", "sfdicta", "Panel56", aplicarmemo, "txdicta"};
const Cores kCoresPlantilla{"corfondoplan", "scorfondoplan", "cortexplan", aplicarvisor, "htmlplantilla"};

std::string corfondolibro(TForm1 &form) { return normalizar(form.libro.prop.corfondo); }
std::string cortextolibro(TForm1 &form) { return normalizar(form.libro.prop.cortexto); }

/// Show: the page's colour fields take the book's colours where they have none of their own,
/// the swatches and the check box show them and the text control takes them.
void mostrarcores(TForm1 &form, QWidget *pestana, const Cores &c, Paxina &p) {
  auto &f = p.campos;
  if (f[18].empty() || f[30] != "1") f[18] = corfondolibro(form);
  if (f[19].empty()) f[19] = cortextolibro(form);
  auto *fondo = filho<QWidget>(pestana, c.fondo);
  auto *texto = filho<QWidget>(pestana, c.texto);
  ponercor(fondo, q(normalizar(f[18])));
  ponercor(texto, q(normalizar(f[19])));
  if (auto *m = filho<QAbstractButton>(pestana, c.marca)) m->setChecked(f[30] == "1");
  c.aplicar(filho<QWidget>(pestana, c.control), cor(corde(fondo), Qt::white), cor(corde(texto)));
}

/// The swatches' and the check box's handlers.
void ligarcores(TForm1 &form, QWidget *pestana, const Cores &c) {
  auto *fondo = filho<QWidget>(pestana, c.fondo);
  auto *texto = filho<QWidget>(pestana, c.texto);
  auto *marca = filho<QAbstractButton>(pestana, c.marca);
  auto *control = filho<QWidget>(pestana, c.control);
  auto aplicar = [c, fondo, texto, control](const QColor &f) { c.aplicar(control, f, cor(corde(texto))); };
  aopremer(fondo, [&form, fondo, marca, aplicar] {
    const auto escollida = pedircor(form, cor(corde(fondo), Qt::white));
    if (!escollida) return;
    ponercor(fondo, q(hex(*escollida)));
    aplicar(*escollida);
    form.libro.actual().campos[18] = hex(*escollida);
    if (marca) marca->setChecked(true);
  });
  aopremer(texto, [&form, c, fondo, texto, control] {
    const auto escollida = pedircor(form, cor(corde(texto)));
    if (!escollida) return;
    ponercor(texto, q(hex(*escollida)));
    c.aplicar(control, cor(corde(fondo), Qt::white), *escollida);
    form.libro.actual().campos[19] = hex(*escollida);
  });
  if (marca)
    QObject::connect(marca, &QAbstractButton::clicked, &form, [&form, fondo, aplicar](bool si) {
      aplicar(si ? cor(corde(fondo), Qt::white) : cor(corfondolibro(form), Qt::white));
    });
}

/// The radio buttons of a group: the one whose value matches `valor` is checked; for any other
/// value the group keeps what it had.
void mostrarradio(QWidget *pestana, std::initializer_list<std::pair<const char *, const char *>> botons,
                  const std::string &valor) {
  for (const auto &[nome, v] : botons)
    if (valor == v) marcar(filho<QAbstractButton>(pestana, nome));
}

// ---- type 2, image and text ----

void construirimaxetexto(TForm1 &form, QWidget *t) {
  auto *baseim = novo<QFrame>(t, "baseim", 8, 8, 598, 350);
  baseim->setFrameShape(QFrame::Box);
  baseim->setAutoFillBackground(true);

  auto *bimax = novo<QFrame>(baseim, "bimax", 0, 0, 40, 40);
  auto *lb = new QVBoxLayout(bimax);
  lb->setContentsMargins(0, 0, 0, 0);
  auto *image3 = imaxe(bimax, "Image3", 0, 0, 40, 40);
  image3->setCursor(Qt::SizeAllCursor);
  image3->setFrameShape(QFrame::NoFrame);
  image3->setStyleSheet("QLabel { border: 1px dashed #808080; }");
  lb->addWidget(image3);

  auto *basetext = novo<QFrame>(baseim, "basetext", 50, 50, 252, 122);
  basetext->setFrameShape(QFrame::Box);
  auto *visor = visorpaxina(form, basetext, "htmltexto", 6, 6, 240, 110);
  visor->resize(basetext->width() - 12, basetext->height() - 12);
  // A new book empties the display.
  form.aoreiniciar.push_back([p = QPointer<TVisorHtml>(visor)] {
    if (p) p->baleirar();
  });
  auto *movtext = novo<QLabel>(basetext, "movtext", 0, 0, 24, 22);
  movtext->setAutoFillBackground(true);
  movtext->setStyleSheet("QLabel { background: #ff0000; }");
  movtext->setCursor(Qt::SizeAllCursor);
  movtext->raise();

  // One column at the right of the stage, narrow enough to fit beside the resource panel.
  const int x = 616;
  auto *txtimtxt = caixanome(t, "txtimtxt", x, 8, 94);
  quitar(t, "SpeedButton22", x + 98, 8);
  auto *autoimx = marca(t, "autoimx", x, 34, 60);
  autoimx->setText("Auto");
  auto *altimtx = linha(t, "altimtx", x + 30, 60, 90);
  etiqueta(t, "Label195", "Alt", x, 62, altimtx);
  auto *ctfondo = mostra(t, "ctfondo", "    " + form.texto(40), x, 96);
  auto *snfd = novo<QCheckBox>(ctfondo, "snfd", 4, 20, 20, 18);
  (void)snfd;
  mostra(t, "cttexto", form.texto(63), x, 142);
  auto *shtml = marca(t, "shtml", x, 188, 70);
  shtml->setText("HTML");
  shtml->setChecked(true);
  shtml->setEnabled(false);
  auto *editar = boton(t, "editar", QStyle::SP_FileDialogDetailedView, x, 214);
  (void)txtimtxt;
  for (const char *n : {"imtextox", "imtextoy", "textx", "texty"}) linha(t, n, x, 200, 50)->hide();

  QObject::connect(editar, &QToolButton::clicked, &form, [&form, visor] {
    if (dialogosinformacion().editortexto) dialogosinformacion().editortexto(form, visor);
  });

  // Dragging the picture frame and the text frame: both stay at 0 or more.
  auto arrastre = [&form](QWidget *asa, QWidget *marco, const char *xd, const char *yd, QWidget *t) {
    arrastrar(form, asa, marco, [&form, marco, xd, yd, t](QPoint p) {
      if (!form.arrastreimaxe) return false;
      auto *ex = filho<QLineEdit>(t, xd);
      auto *ey = filho<QLineEdit>(t, yd);
      form.moverimaxe(marco, ex, ey, p.x(), p.y(), 0, 0, false);
      if (marco->y() < 0) {
        marco->move(marco->x(), 0);
        form.posicionimaxe = marco->pos();
        if (ey) ey->setText("0");
      }
      return true;
    });
  };
  arrastre(image3, bimax, "imtextox", "imtextoy", t);
  arrastre(movtext, basetext, "textx", "texty", t);

  // Resizing the text frame from inside it; the display follows when the button is released.
  new Filtro(basetext, [basetext, visor](QEvent *e) {
    if (e->type() == QEvent::MouseMove) {
      auto *m = static_cast<QMouseEvent *>(e);
      const QPoint p = m->position().toPoint();
      if (m->buttons() == Qt::LeftButton && m->modifiers() == Qt::NoModifier && p.x() > 30 && p.y() > 30)
        basetext->resize(p.x(), p.y());
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
      visor->resize(basetext->width() - 12, basetext->height() - 12);
      visor->setHtml(visor->html());
      return true;
    }
    return e->type() == QEvent::MouseButtonPress;
  });

  ligarcores(form, t, kCoresImaxeTexto);
}

/// The picture frame takes the size of its picture, with `minimo` for a side shorter than
/// `menor`.
void axustarbimax(QWidget *t, int menor, int minimo) {
  auto *bimax = filho<QWidget>(t, "bimax");
  if (!bimax) return;
  const QSize s = tamanoimaxe(filho<QLabel>(t, "Image3"));
  bimax->resize(s.width() < menor ? minimo : s.width(), s.height() < menor ? minimo : s.height());
}

/// Makes a geometry field hold the value its frame shows: `defecto` when it is empty, not a
/// number or less than `minimo`.
void normalizarcampo(std::string &f, const char *defecto, int minimo) {
  const int v = enteiro(f, minimo - 1);
  if (f.empty() || v < minimo) f = defecto;
}

void mostrarimaxetexto(TForm1 &form, QWidget *t, Paxina &p) {
  unhavez(t, "soltarinformacion", [&form, t] {
    auto soltar = [&form, t](QPoint) {
      form.ponerim(filho<QLabel>(t, "Image3"), filho<QLineEdit>(t, "txtimtxt"), 14);
      axustarbimax(t, 20, 20);
    };
    soltarimaxe(form, filho<QLabel>(t, "Image3"), soltar);
    soltarimaxe(form, filho<QLineEdit>(t, "txtimtxt"), soltar);
  });
  auto &f = p.campos;
  normalizarcampo(f[28], "0", 0);
  normalizarcampo(f[29], "0", 0);
  normalizarcampo(f[8], "50", 0);
  normalizarcampo(f[9], "50", 0);
  normalizarcampo(f[10], "60", 30);
  normalizarcampo(f[11], "60", 30);
  auto ponertexto = [t](const char *nome, const std::string &v) {
    if (auto *e = filho<QLineEdit>(t, nome)) e->setText(q(v));
  };
  ponertexto("imtextox", f[28]);
  ponertexto("imtextoy", f[29]);
  ponertexto("textx", f[8]);
  ponertexto("texty", f[9]);
  mostrarcores(form, t, kCoresImaxeTexto, p);
  auto *basetext = filho<QWidget>(t, "basetext");
  if (auto *visor = filho<TVisorHtml>(t, "htmltexto"); visor && basetext) {
    visor->resize(basetext->width() - 12, basetext->height() - 12);
    visor->setHtml(q(p.camposw[1]));
  }
  axustarbimax(t, 10, 40);
}

// ---- type 5, X-ray ----

void construirraios(TForm1 &form, QWidget *t) {
  auto *stage = novo<QFrame>(t, "Panel27", 8, 8, 500, 380);
  stage->setFrameShape(QFrame::Box);
  auto *image17 = imaxe(stage, "Image17", 0, 0, 40, 40);
  image17->setCursor(Qt::SizeAllCursor);
  auto *image18 = imaxe(stage, "Image18", 0, 0, 40, 40);
  image18->setAttribute(Qt::WA_TranslucentBackground);
  image18->raise();
  auto *cbura = novo<QFrame>(stage, "cbura", 440, 8, 50, 50);
  cbura->setStyleSheet("QFrame { border: 2px solid #000000; border-radius: 25px; }");

  const int x = 516;
  // The name boxes leave their captions room for the longer languages' words.
  etiqueta(t, "Label190", "Imaxe ", x, 10, caixanome(t, "raitxt", x + 76, 8, 88));
  quitar(t, "SpeedButton18", x + 168, 8);
  etiqueta(t, "Label191", form.texto(40), x, 36, caixanome(t, "raitxtf", x + 76, 34, 88));
  quitar(t, "SpeedButton80", x + 168, 34);
  auto *raicol = mostra(t, "raicol", form.texto(103), x, 62, 90, "000000");
  raicol->setStyleSheet("QLabel { color: #ffffff; }");
  auto *rairesp = linha(t, "rairesp", x + 80, 110, 110);
  etiqueta(t, "Label27", form.texto(76), x, 112, rairesp);
  auto *raibur = linha(t, "raibur", x + 80, 136, 50);
  raibur->setText("50");
  etiqueta(t, "Label32", form.texto(75), x, 138, raibur);
  auto *sb107 = novo<QToolButton>(t, "SpeedButton107", x, 164, 80, 24);
  sb107->setText("Texto");
  auto *panel41 = novo<QFrame>(t, "Panel41", x, 192, 200, 190);
  auto *lp = new QVBoxLayout(panel41);
  lp->setContentsMargins(0, 0, 0, 0);
  auto *raitext = memo(panel41, "raitext", 0, 0, 200, 190);
  lp->addWidget(raitext);
  panel41->hide();

  QObject::connect(sb107, &QToolButton::clicked, &form,
                   [panel41] { panel41->setVisible(panel41->isHidden()); });

  aopremer(raicol, [&form, raicol] {
    const auto escollida = pedircor(form, cor(corde(raicol)));
    if (!escollida) return;
    ponercor(raicol, q(hex(*escollida)));
    form.libro.actual().campos[29] = hex(*escollida);
  });

  // The circle size: always a whole number (20 when the text is not one), shown by `cbura`.
  auto circulo = [raibur, cbura] {
    const int n = enteiro(raibur->text(), 20);
    const QString texto = QString::number(n);
    if (raibur->text() != texto) raibur->setText(texto);
    cbura->resize(n, n);
  };
  QObject::connect(raibur, &QLineEdit::textChanged, &form, circulo);
  QObject::connect(raibur, &QLineEdit::editingFinished, &form, circulo);

  // A text file of the text list fills the text box (drops land on its viewport).
  form.alvorecurso(raitext->viewport(), Destino::Raios, [&form, raitext] {
    if (!podecargartexto(form.almacen)) return;
    raitext->clear();
    QFile f(q(form.almacen.recursoactual));
    if (f.open(QIODevice::ReadOnly)) raitext->setPlainText(QString::fromUtf8(f.readAll()));
  });

  // Dragging the background picture: it stays at 0 or more on both axes.
  arrastrar(form, image17, image17, [&form, image17](QPoint p) {
    if (!form.arrastreimaxe) return false;
    const QPoint d = p - form.premeponto;
    image17->move(std::max(0, form.posicionimaxe.x() + d.x()), std::max(0, form.posicionimaxe.y() + d.y()));
    form.posicionimaxe = image17->pos();
    return true;
  });
}

/// The X-ray's pictures sized to their files, the background one labelled.
void axustarraios(TForm1 &form, QWidget *t) {
  for (const char *n : {"Image17", "Image18"})
    if (auto *l = filho<QLabel>(t, n)) {
      const QSize s = tamanoimaxe(l);
      l->resize(s.isEmpty() ? QSize(40, 40) : s);
    }
  pontextoim(filho<QLabel>(t, "Image17"), 0, 10, form.texto(40));
}

void mostrarraios(TForm1 &form, QWidget *t, Paxina &p) {
  unhavez(t, "soltarinformacion", [&form, t] {
    auto fondo = [&form, t](QWidget *alvo) {
      soltarimaxe(form, alvo, [&form, t](QPoint punto) {
        auto *image17 = filho<QLabel>(t, "Image17");
        form.ponerim(image17, filho<QLineEdit>(t, "raitxtf"), 6);
        if (image17) image17->move(punto);
        axustarraios(form, t);
      });
    };
    fondo(filho<QWidget>(t, "Image17"));
    fondo(filho<QWidget>(t, "raitxtf"));
    auto imaxe = [&form, t](QPoint) {
      form.ponerim(filho<QLabel>(t, "Image18"), filho<QLineEdit>(t, "raitxt"), 14);
      axustarraios(form, t);
    };
    soltarimaxe(form, filho<QWidget>(t, "Image18"), imaxe);
    soltarimaxe(form, filho<QWidget>(t, "raitxt"), imaxe);
  });
  axustarraios(form, t);
  auto *raicol = filho<QWidget>(t, "raicol");
  if (p.campos[29].empty()) p.campos[29] = corde(raicol).toStdString();
  ponercor(raicol, q(normalizar(p.campos[29])));
  auto *raitext = filho<QPlainTextEdit>(t, "raitext");
  if (auto *panel41 = filho<QWidget>(t, "Panel41"); panel41 && raitext)
    panel41->setVisible(!raitext->toPlainText().isEmpty());
  if (auto *cbura = filho<QWidget>(t, "cbura"); cbura && filho<QLineEdit>(t, "raibur")) {
    const int n = enteiro(filho<QLineEdit>(t, "raibur")->text(), 50);
    cbura->resize(n, n);
  }
}

// ---- type 29, text ----

void construirtextos(TForm1 &form, QWidget *t) {
  auto *txdicta = memo(t, "txdicta", 8, 30, 560, 360);
  etiqueta(t, "Label48", form.texto(47), 8, 8, txdicta);
  // Under the text, how a gap is written.
  auto *pista = novo<QLabel>(t, "pistaocos", 8, 394, 560, 36);
  pista->setWordWrap(true);
  pista->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pista->setText(QString::fromStdString(textoextra("pista.ocos", form.idiomaactual)));
  auto *grupo = novo<QGroupBox>(t, "GroupBox14", 580, 8, 160, 100);
  grupo->setTitle("Tipo");
  const std::array<std::pair<const char *, int>, 3> modos = {
      {{"moddicta1", 154}, {"moddicta2", 158}, {"moddicta3", 107}}};
  for (size_t i = 0; i < modos.size(); ++i)
    novo<QRadioButton>(grupo, modos[i].first, 8, 20 + 24 * static_cast<int>(i), 140, 22)
        ->setText(form.texto(modos[i].second));
  auto *icona = novo<QLabel>(t, "Image57", 580, 118, 22, 22);
  icona->setPixmap(t->style()->standardPixmap(QStyle::SP_FileDialogDetailedView).scaled(20, 20));
  auto *tamtextos = linha(t, "tamtextos", 606, 118, 50);
  tamtextos->setText("16");
  auto *panel48 = mostra(t, "Panel48", form.texto(40), 580, 150, 76);
  novo<QCheckBox>(panel48, "sfdicta", 4, 20, 20, 18);
  mostra(t, "Panel56", form.texto(47), 660, 150, 76);

  // The text size of the box follows `tamtextos` (12 when it is not a positive number).
  QObject::connect(tamtextos, &QLineEdit::textChanged, &form, [txdicta](const QString &texto) {
    int n = enteiro(texto, 12);
    if (n <= 0) n = 12;
    QFont f = txdicta->font();
    f.setPointSize(n);
    txdicta->setFont(f);
  });
  ligarcores(form, t, kCoresTextos);
}

void mostrartextos(TForm1 &form, QWidget *t, Paxina &p) {
  mostrarcores(form, t, kCoresTextos, p);
  const int modo = enteiro(p.campos[26], 0);
  mostrarradio(t, {{"moddicta1", "0"}, {"moddicta2", "1"}, {"moddicta3", "2"}}, std::to_string(modo));
}

// ---- type 38, template ----

void construirplantilla(TForm1 &form, QWidget *t) {
  auto *panel67 = novo<QFrame>(t, "Panel67", 8, 8, 610, 370);
  panel67->setFrameShape(QFrame::Box);
  auto *visor = visorpaxina(form, panel67, "htmlplantilla", 296, 76, 305, 285);
  const std::array<const char *, 4> opcions = {"opplan1", "opplan2", "opplan3", "opplan4"};
  const std::array<const char *, 4> imaxes = {"Image56", "Image65", "Image66", "Image67"};
  for (int i = 0; i < 4; ++i) {
    const int y = 10 + 88 * i;
    auto *opcion = novo<QRadioButton>(panel67, opcions[static_cast<size_t>(i)], 8, y + 30, 20, 20);
    auto *imx = cadroimaxe(panel67, imaxes[static_cast<size_t>(i)], 32, y, 80, 80);
    imx->setText(QString::number(i + 1));
    imx->setCursor(Qt::PointingHandCursor);
    aopremer(imx, [opcion] { opcion->setChecked(true); });
  }
  auto *resplan = linha(panel67, "resplan", 200, 10, 200);
  etiqueta(panel67, "Label196", form.texto(76), 120, 12, resplan);
  auto *planimx = novo<QLabel>(panel67, "planimx", 120, 40, 120, 90);
  planimx->setFrameShape(QFrame::Box);
  caixanome(panel67, "txplanimx", 120, 134, 120);
  quitar(panel67, "btplanimx", 244, 134);
  auto *alt = linha(panel67, "altimxplantilla", 150, 160, 120);
  etiqueta(panel67, "Label197", "Alt", 120, 162, alt);
  auto *labelboton = etiqueta(panel67, "labelboton", form.texto(213), 120, 192);
  labelboton->setStyleSheet("font-weight: bold;");
  auto *bttx = linha(panel67, "botonplantillatx", 170, 214, 110);
  etiqueta(panel67, "textobtplantilla", form.texto(47), 120, 216, bttx);
  linha(panel67, "botonplantillair", 120, 240, 160);
  mostra(panel67, "corfondoplan", form.texto(40), 120, 272, 76);
  novo<QCheckBox>(panel67, "scorfondoplan", 200, 282, 20, 18);
  mostra(panel67, "cortexplan", form.texto(47), 224, 272, 66);
  auto *sb104 = boton(panel67, "SpeedButton104", QStyle::SP_FileDialogDetailedView, 296, 48);
  QObject::connect(sb104, &QToolButton::clicked, &form, [&form, visor] {
    if (dialogosinformacion().editortexto) dialogosinformacion().editortexto(form, visor);
  });
  ligarcores(form, t, kCoresPlantilla);
}

void mostrarplantilla(TForm1 &form, QWidget *t, Paxina &p) {
  mostrarcores(form, t, kCoresPlantilla, p);
  mostrarradio(t, {{"opplan1", "0"}, {"opplan2", "1"}, {"opplan3", "2"}, {"opplan4", "3"}}, p.campos[8]);
}

// ---- type 42, outline ----

void construiresquema(TForm1 &form, QWidget *t) {
  auto *textoesq = memo(t, "textoesq", 8, 8, 420, 380);
  QFont f("Verdana");
  f.setPixelSize(16);
  textoesq->setFont(f);
  textoesq->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto *grupo = novo<QGroupBox>(t, "gresquema", 440, 8, 300, 160);
  grupo->setTitle(form.texto(194));
  const std::array<const char *, 3> botons = {"rbesq1", "rbesq2", "rbesq3"};
  const std::array<const char *, 3> imaxes = {"Image60", "Image63", "Image62"};
  for (int i = 0; i < 3; ++i) {
    const int x = 10 + 96 * i;
    auto *imx = cadroimaxe(grupo, imaxes[static_cast<size_t>(i)], x, 24, 80, 90);
    imx->setText(QString::number(i + 1));
    imx->setCursor(Qt::PointingHandCursor);
    auto *rb = novo<QRadioButton>(grupo, botons[static_cast<size_t>(i)], x + 30, 120, 24, 22);
    aopremer(imx, [rb] { rb->setChecked(true); });
  }
}

void mostraresquema(TForm1 &, QWidget *t, Paxina &p) {
  familias::mostraresquema(p);
  if (auto *e = filho<QPlainTextEdit>(t, "textoesq")) e->setPlainText(q(p.camposw[1]));
  const int forma = enteiro(p.campos[8], 0);
  mostrarradio(t, {{"rbesq1", "0"}, {"rbesq2", "1"}, {"rbesq3", "2"}}, std::to_string(forma));
}

void visualpordefecto(TForm1 &form, TVisorHtml *v) { Xanelas::de(form).visual()->abrireditorvisual(v); }
void textopordefecto(TForm1 &form, TVisorHtml *v) { Xanelas::de(form).texto()->abrireditortexto(v); }
std::optional<QColor> corpordefecto(TForm1 &form, const QColor &inicial) {
  const QColor c = QColorDialog::getColor(inicial, &form);
  return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

/// The rows of a type as this unit shows them: the radio buttons are left to the type's own
/// show step, because a field holding none of their values must leave the group as it was.
std::span<const ControlCampo> filas(int tipo) {
  static std::map<int, std::vector<ControlCampo>> copias;
  std::vector<ControlCampo> &v = copias[tipo];
  if (v.empty())
    if (const ControisTipo *c = controistipo(familias::controisinformacion(), tipo))
      for (ControlCampo r : c->controis) {
        if (r.kind == Kind::Radio || r.kind == Kind::RadioNumero) r.opcions |= kNonMostrar;
        v.push_back(r);
      }
  return v;
}

}  // namespace

TVisorPaxina *visorpaxina(TForm1 &form, QWidget *pai, const char *nome, int x, int y, int ancho, int alto) {
  auto *v = novo<TVisorPaxina>(pai, nome, x, y, ancho, alto);
  v->setCorFondo(Qt::white);
  QObject::connect(v, &TVisorHtml::premido, &form, [&form, v] {
    if (dialogosinformacion().editorvisual) dialogosinformacion().editorvisual(form, v);
  });
  QObject::connect(v, &TVisorHtml::soltado, &form, [v](const QString &ruta) {
    QFile f(ruta);
    if (!ruta.isEmpty() && f.open(QIODevice::ReadOnly)) v->setHtml(QString::fromUtf8(f.readAll()));
  });
  return v;
}

DialogosInformacion &dialogosinformacion() {
  static DialogosInformacion d{corpordefecto, visualpordefecto, textopordefecto};
  return d;
}

TVisorHtml *htmltexto(TForm1 &form) { return visor(form, 2, "htmltexto"); }
TVisorHtml *htmlplantilla(TForm1 &form) { return visor(form, 38, "htmlplantilla"); }

void pontextoim(QLabel *imaxe, int x, int y, const QString &texto) {
  if (!imaxe || imaxe->pixmap().isNull()) return;
  QPixmap copia = imaxe->pixmap();
  {
    QPainter g(&copia);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::black);
    g.setBrush(QColor(255, 255, 0));
    const int dereita = 9 * static_cast<int>(texto.toUtf8().size());
    g.drawRoundedRect(QRect(QPoint(x, y - 2), QPoint(dereita, 24)), 10, 10);
    g.drawText(QRect(x + 4, y, std::max(1, dereita - x), 40), Qt::AlignLeft | Qt::AlignTop, texto);
  }
  imaxe->setPixmap(copia);
}

void rexistrarinformacion() {
  const struct {
    int tipo;
    void (*construir)(TForm1 &, QWidget *);
    void (*mostrar)(TForm1 &, QWidget *, Paxina &);
  } tipos[] = {
      {2, construirimaxetexto, mostrarimaxetexto}, {5, construirraios, mostrarraios},
      {29, construirtextos, mostrartextos},        {38, construirplantilla, mostrarplantilla},
      {42, construiresquema, mostraresquema},
  };
  for (const auto &t : tipos) {
    Editor e;
    e.tipo = t.tipo;
    e.controis = filas(t.tipo);
    e.construir = t.construir;
    e.mostrar = t.mostrar;
    rexistrareditor(std::move(e));
  }
}

}  // namespace tormid::gui
