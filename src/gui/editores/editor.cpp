/*
 * Keeps one Editor per page type in a map and moves page fields to and from a tab's widgets.
 * rexistrartipos merges a type's control rows with its build, show and store functions, while
 * rexistrarcontrois sets rows alone. The first call to editor() runs rexistrarfamilias once before
 * any lookup. The build wrapper always relabels the tab after building; mostrarcontrois and
 * gardarcontrois then walk the same rows, and each row's kind decides how its field is read or
 * written. Colour swatches keep their colour text in a "cor" property that ponercor sets and corde
 * reads back.
 */
#include "editores/editor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <cmath>
#include <cstdlib>
#include <map>

#include "axudas.h"
#include "core/textosui.h"
#include "encaixar.h"
#include "tormidf.h"
#include "visorhtml.h"

namespace tormid::gui {

namespace {

// A function-local static is built on first use, so registrations from other units work whatever
// order statics are initialised in.
std::map<int, Editor> &editores() {
  static std::map<int, Editor> taboa;
  return taboa;
}

QString q(const std::string &s) { return QString::fromStdString(s); }

/// A field read as an integer: its decimal value, or `senon` when it is not an integer.
int enteiro(const std::string &s, int senon) {
  bool ok = false;
  const int v = QString::fromStdString(s).trimmed().toInt(&ok);
  return ok ? v : senon;
}

// An index outside 0 to kCampos − 1 gets a shared scratch string that is emptied on each such
// call: reads see "", and anything written to it is lost at the next out-of-range call.
std::string &campo(Paxina &p, int k) {
  static std::string ningun;
  if (k < 0 || k >= kCampos) return ningun = {};
  return p.campos[static_cast<size_t>(k)];
}

// Wide fields are counted from 1, so k runs from 1 to kCamposW; 0 or a negative k gets the scratch
// string, as in campo.
std::string &campow(Paxina &p, int k) {
  static std::string ningun;
  if (k < 1 || k > kCamposW) return ningun = {};
  return p.camposw[static_cast<size_t>(k)];
}

/// Checks or unchecks a button, also the checked one of an exclusive group.
void marcar(QAbstractButton *b, bool si) {
  // An equal state returns early, so no toggle is emitted. Qt will not uncheck the checked button
  // of an exclusive group, so exclusivity is switched off around setChecked and then restored.
  if (b->isChecked() == si) return;
  const bool exclusivo = b->autoExclusive();
  b->setAutoExclusive(false);
  b->setChecked(si);
  b->setAutoExclusive(exclusivo);
}

// Widgets other than the three text boxes are read through their "text" property; a widget without
// one gives an empty string.
QString textode(QWidget *w) {
  if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
  if (auto *e = qobject_cast<QPlainTextEdit *>(w)) return e->toPlainText();
  if (auto *e = qobject_cast<QTextEdit *>(w)) return e->toPlainText();
  return w->property("text").toString();
}

// On a widget without a "text" property, setProperty adds a dynamic property of that name instead.
void ponertexto(QWidget *w, const QString &t) {
  if (auto *e = qobject_cast<QLineEdit *>(w))
    e->setText(t);
  else if (auto *e = qobject_cast<QPlainTextEdit *>(w))
    e->setPlainText(t);
  else if (auto *e = qobject_cast<QTextEdit *>(w))
    e->setPlainText(t);
  else
    w->setProperty("text", t);
}

}  // namespace

// A later registration of the same type replaces the whole entry, rows included.
void rexistrareditor(Editor e) { editores()[e.tipo] = std::move(e); }

void rexistrartipos(std::span<const ControisTipo> taboa, std::span<const TipoEditor> tipos) {
  for (const TipoEditor &d : tipos) {
    Editor e;
    e.tipo = d.tipo;
    // A type with no rows in taboa keeps the Editor's default rows.
    if (const ControisTipo *filas = controistipo(taboa, d.tipo)) e.controis = filas->controis;
    // The wrapper relabels even when the type has no build function, so every tab gets the current
    // texts.
    e.construir = [construir = d.construir](TForm1 &form, QWidget *pestana) {
      if (construir) construir(form, pestana);
      rotularpestana(form, pestana);
    };
    // Null show or store functions leave the Editor's own members in place rather than storing a
    // null function.
    if (d.mostrar) e.mostrar = d.mostrar;
    if (d.gardar) e.gardar = d.gardar;
    rexistrareditor(std::move(e));
  }
}

void rotularpestana(TForm1 &form, QWidget *pestana) {
  for (const Rotulo &r : rotulos()) {
    if (!r.control) continue;
    // Rows naming a control the tab lacks are skipped, so one label table serves every tab.
    auto *w = pestana->findChild<QWidget *>(QString::fromLatin1(r.control));
    if (!w) continue;
    const QString t = QString::fromStdString(textorotulo(r, form.textosui));
    switch (r.uso) {
      case Uso::Texto:
        // Group boxes take the text as their title; other widgets take it only when they already
        // have a "text" property, so no dynamic property is created here.
        if (auto *g = qobject_cast<QGroupBox *>(w))
          g->setTitle(t);
        else if (w->metaObject()->indexOfProperty("text") >= 0)
          w->setProperty("text", t);
        break;
      case Uso::Etiqueta:
        // A label is tied to its control through its buddy, as rotulo and etiqueta set it with
        // `de`, so one control can relabel several labels.
        for (QLabel *l : pestana->findChildren<QLabel *>())
          if (l->buddy() == w) l->setText(t);
        break;
      case Uso::Axuda:
        w->setToolTip(t);
        break;
      default:
        break;
    }
  }
  poraxudas(pestana, form.idiomaactual);
  encaixarrotulos(pestana);
}

void rexistrarcontrois(std::span<const ControisTipo> taboa) {
  for (const ControisTipo &c : taboa) {
    // operator[] creates a missing entry; an existing entry keeps its functions and only gets new
    // rows.
    Editor &e = editores()[c.tipo];
    e.tipo = c.tipo;
    e.controis = c.controis;
  }
}

Editor *editor(int tipo) {
  // The static's initialiser runs rexistrarfamilias exactly once, on the first call, and C++ makes
  // that first run thread-safe.
  static const bool rexistrado = [] {
    rexistrarfamilias();
    return true;
  }();
  (void)rexistrado;
  auto it = editores().find(tipo);
  // The pointer stays valid while the entry stays in the map, since std::map insertions move no
  // nodes; an unknown type gives nullptr.
  return it == editores().end() ? nullptr : &it->second;
}

QWidget *controlde(TForm1 &form, QWidget *pestana, const char *nome) {
  if (!nome) return nullptr;
  // The tab is searched before the whole form, so a name found in the tab wins; with no tab, only
  // the form is searched.
  if (pestana)
    if (auto *w = pestana->findChild<QWidget *>(nome)) return w;
  return form.findChild<QWidget *>(nome);
}

// Relative luminance: each sRGB channel is made linear and then weighted 0.2126, 0.7152 and
// 0.0722. For example, mid grey (0.5 per channel) gives about 0.214, above 0.18, so its caption is
// black; white gives 1.
double luminancia(const QColor &c) {
  auto lineal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}

void ponercor(QWidget *mostra, const QString &hex) {
  if (!mostra) return;
  const QString cor = hex.toUpper();
  // The upper-cased text is stored even when it is not a colour, so corde returns it unchanged; an
  // unreadable text then leaves the palette as it was. For example, "ff8000" is stored and painted
  // as "FF8000".
  mostra->setProperty("cor", cor);
  if (!QColor::isValidColorName("#" + cor)) return;
  mostra->setAutoFillBackground(true);
  QPalette paleta = mostra->palette();
  const QColor fondo("#" + cor);
  paleta.setColor(QPalette::Window, fondo);
  paleta.setColor(QPalette::Base, fondo);
  // The caption of the swatch stays legible on any colour: black on light ones, white on dark.
  const QColor letra = luminancia(fondo) < 0.18 ? Qt::white : Qt::black;
  paleta.setColor(QPalette::WindowText, letra);
  paleta.setColor(QPalette::Text, letra);
  mostra->setPalette(paleta);
}

QString corde(const QWidget *mostra) {
  // The text is upper-cased, so "ff8000" and "FF8000" compare equal; a null swatch or one with no
  // property gives "".
  return mostra ? mostra->property("cor").toString().toUpper() : QString();
}

void mostrarcontrois(TForm1 &form, QWidget *pestana, std::span<const ControlCampo> filas, Paxina &p) {
  for (const ControlCampo &c : filas) {
    if (c.opcions & kNonMostrar) continue;
    QWidget *w = controlde(form, pestana, c.control);
    if (!w) continue;
    // Memo and Html rows read the wide fields; all other kinds read the plain ones.
    const bool wide = c.kind == Kind::Memo || c.kind == Kind::Html;
    const std::string &f = wide ? campow(p, c.campo) : campo(p, c.campo);
    // With kConserva, an empty field leaves the control as it stands instead of showing the
    // default.
    if (f.empty() && (c.opcions & kConserva)) continue;
    const std::string valor = f.empty() ? std::string(c.defecto ? c.defecto : "") : f;
    switch (c.kind) {
      case Kind::Texto:
      case Kind::Memo:
        ponertexto(w, q(valor));
        break;
      case Kind::Html:
        w->setProperty(kPropiedadeHtml, q(valor));
        break;
      case Kind::Marca:
        // The box is checked when the value equals the row's si text; any other value unchecks it,
        // which marcar can do even inside an exclusive group.
        if (auto *b = qobject_cast<QAbstractButton *>(w)) marcar(b, valor == c.si);
        break;
      case Kind::Radio:
        if (auto *b = qobject_cast<QAbstractButton *>(w)) marcar(b, c.valor && valor == c.valor);
        break;
      case Kind::RadioNumero:
        // The values are compared as numbers, so "03" matches "3"; text that is not an integer
        // counts as 0.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
          marcar(b, c.valor && enteiro(valor, 0) == enteiro(c.valor, 0));
        break;
      case Kind::Combo:
        // The field is the item index; text that is not an integer selects index 0.
        if (auto *cb = qobject_cast<QComboBox *>(w)) cb->setCurrentIndex(enteiro(valor, 0));
        break;
      case Kind::Imaxe:
        form.quitarim(qobject_cast<QLabel *>(w), qobject_cast<QLineEdit *>(controlde(form, pestana, c.nome)),
                      &campo(p, c.campo), 1);
        break;
      case Kind::Son:
        form.quitarson(qobject_cast<QAbstractButton *>(controlde(form, pestana, c.boton)),
                       qobject_cast<QLineEdit *>(w), &campo(p, c.campo), 1);
        break;
      case Kind::Cor:
        ponercor(w, q(valor));
        break;
      case Kind::CorFondo: {
        // The page's own background is shown only when its field is non-empty and field 30 is "1";
        // otherwise the book's background is shown.
        const bool propio = !f.empty() && campo(p, 30) == "1";
        ponercor(w, propio ? q(f) : q(form.libro.prop.corfondo));
        break;
      }
      case Kind::CorTexto:
        ponercor(w, f.empty() ? q(form.libro.prop.cortexto) : q(f));
        break;
      case Kind::Esquerda:
      case Kind::Arriba:
      case Kind::Alto:
      case Kind::Ancho: {
        // Text that is not an integer reads as minimo − 1, so it falls to the default just as a
        // value under minimo does. With minimo 10, both "5" and "abc" give the defecto.
        int v = enteiro(f, c.minimo - 1);
        if (f.empty() || v < c.minimo) v = enteiro(c.defecto ? c.defecto : "", 0);
        if (c.kind == Kind::Esquerda) w->move(v, w->y());
        if (c.kind == Kind::Arriba) w->move(w->x(), v);
        if (c.kind == Kind::Alto) w->resize(w->width(), v);
        if (c.kind == Kind::Ancho) w->resize(v, w->height());
        break;
      }
    }
  }
}

void gardarcontrois(TForm1 &form, QWidget *pestana, std::span<const ControlCampo> filas, Paxina &p) {
  for (const ControlCampo &c : filas) {
    if (c.opcions & kNonGardar) continue;
    // Picture and sound rows are not written here.
    if (c.kind == Kind::Imaxe || c.kind == Kind::Son) continue;
    // A row with secampo ≥ 0 stores only while field secampo equals sevalor, where a null sevalor
    // means "".
    if (c.secampo >= 0 && campo(p, c.secampo) != (c.sevalor ? c.sevalor : "")) continue;
    QWidget *w = controlde(form, pestana, c.control);
    if (!w) continue;
    std::string &f = (c.kind == Kind::Memo || c.kind == Kind::Html) ? campow(p, c.campo) : campo(p, c.campo);
    switch (c.kind) {
      case Kind::Texto:
      case Kind::Memo: {
        f = textode(w).toStdString();
        // With kDefectoAoGardar, an emptied box stores its default instead of "".
        if (f.empty() && (c.opcions & kDefectoAoGardar) && c.defecto) f = c.defecto;
        break;
      }
      case Kind::Html:
        f = w->property(kPropiedadeHtml).toString().toStdString();
        break;
      case Kind::Marca:
        if (auto *b = qobject_cast<QAbstractButton *>(w)) f = b->isChecked() ? c.si : c.non;
        break;
      case Kind::Radio:
      case Kind::RadioNumero:
        // Only a checked radio writes its value. When several rows share a field, the checked one
        // wins; with none checked, the field keeps its value.
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isChecked() && c.valor) f = c.valor;
        break;
      case Kind::Combo:
        // No selection (index −1) stores "0".
        if (auto *cb = qobject_cast<QComboBox *>(w)) f = std::to_string(std::max(0, cb->currentIndex()));
        break;
      case Kind::Cor:
      case Kind::CorTexto:
        f = corde(w).toStdString();
        break;
      case Kind::CorFondo: {
        auto *marca = qobject_cast<QAbstractButton *>(controlde(form, pestana, c.nome));
        // The colour is stored only while the check box named by c.nome is checked; otherwise ""
        // is stored, which mostrarcontrois shows as the book's background.
        f = marca && marca->isChecked() ? corde(w).toStdString() : std::string();
        break;
      }
      case Kind::Esquerda:
        // Geometry rows store the widget's current position or size.
        f = std::to_string(w->x());
        break;
      case Kind::Arriba:
        f = std::to_string(w->y());
        break;
      case Kind::Alto:
        f = std::to_string(w->height());
        break;
      case Kind::Ancho:
        f = std::to_string(w->width());
        break;
      case Kind::Imaxe:
      case Kind::Son:
        break;
    }
  }
}

void ligarslots(TForm1 &form, QWidget *pestana, std::span<const ControlCampo> filas) {
  for (const ControlCampo &c : filas) {
    const int k = c.campo;
    if (c.kind == Kind::Imaxe) {
      auto *imaxe = qobject_cast<QLabel *>(controlde(form, pestana, c.control));
      auto *nome = qobject_cast<QLineEdit *>(controlde(form, pestana, c.nome));
      // A picture row needs its label; the name box may be missing and is then passed as null.
      if (!imaxe) continue;
      form.slotimaxe(imaxe, nome, k);
      if (auto *quitar = qobject_cast<QAbstractButton *>(controlde(form, pestana, c.quitar)))
        QObject::connect(quitar, &QAbstractButton::clicked, &form,
                         [&form, imaxe, nome, k] { form.quitarim(imaxe, nome, k, 0); });
    } else if (c.kind == Kind::Son) {
      auto *nome = qobject_cast<QLineEdit *>(controlde(form, pestana, c.control));
      auto *play = qobject_cast<QAbstractButton *>(controlde(form, pestana, c.boton));
      // A sound row needs its name box; the play button may be missing.
      if (!nome) continue;
      form.slotson(play, nome, k);
      if (auto *quitar = qobject_cast<QAbstractButton *>(controlde(form, pestana, c.quitar)))
        QObject::connect(quitar, &QAbstractButton::clicked, &form,
                         [&form, play, nome, k] { form.quitarson(play, nome, k, 0); });
      // Play sounds field k, which the lambda captures by value.
      if (play) QObject::connect(play, &QAbstractButton::clicked, &form, [&form, k] { form.sonarcampo(k); });
    }
  }
}

}  // namespace tormid::gui
