// Every control visible, every caption whole: the window's default size shows the widest editor and
// the properties tab, and in each of the twelve languages no caption is cut off or overlaps its
// neighbour.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/textosui.h"
#include "encaixar.h"
#include "tormidapp.h"
#include "tormidf.h"

namespace {

using tormid::gui::anchorotulo;

/// A name for a control in a failure message: its object name, or its class and its parent's name.
QString nomede(const QWidget *w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  QString n = QString::fromLatin1(w->metaObject()->className());
  if (auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty()) n += " \"" + l->text() + "\"";
  if (const QWidget *p = w->parentWidget()) n += " in " + nomede(p);
  return n;
}

QString rotulode(const QWidget *w) {
  if (auto *l = qobject_cast<const QLabel *>(w)) return l->text();
  if (auto *g = qobject_cast<const QGroupBox *>(w)) return g->title();
  if (auto *b = qobject_cast<const QAbstractButton *>(w)) return b->text();
  return {};
}

/// A control that takes room of its own: a caption next to it must not cover it.
bool econtrol(const QWidget *w) {
  return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
         qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
         qobject_cast<const QAbstractScrollArea *>(w) ||
         (qobject_cast<const QLabel *>(w) && anchorotulo(w) > 0);
}

/// Where the caption of `w` is drawn, in w's coordinates.
QRect rectorotulo(const QWidget *w, int preciso) {
  const QRect r = w->rect();
  const int ancho = std::min(preciso, r.width());
  Qt::Alignment al = Qt::AlignLeft;
  if (auto *l = qobject_cast<const QLabel *>(w)) al = l->alignment();
  if (al & Qt::AlignRight) return QRect(r.right() - ancho + 1, 0, ancho, r.height());
  if (al & Qt::AlignHCenter) return QRect((r.width() - ancho) / 2, 0, ancho, r.height());
  return QRect(0, 0, ancho, r.height());
}

/// One caption that does not show whole.
struct Corte {
  QString control, texto, motivo;
};

/// The captions under `raiz` (shown, in a shown window) that are wider than their control, run
/// past an ancestor's edge, or cover a neighbouring control.
std::vector<Corte> cortes(QWidget *raiz) {
  std::vector<Corte> r;
  for (QWidget *w : raiz->findChildren<QWidget *>()) {
    if (!w->isVisible() || w->isWindow()) continue;
    const int preciso = anchorotulo(w);
    if (preciso == 0) continue;
    if (preciso > w->width()) {
      r.push_back({nomede(w), rotulode(w), QString("needs %1 px, has %2").arg(preciso).arg(w->width())});
      continue;
    }
    const QRect texto = rectorotulo(w, preciso);
    // Cut off by a container.
    for (QWidget *a = w->parentWidget(); a && !a->isWindow(); a = a->parentWidget()) {
      // What a scroll area holds is shown by scrolling.
      if (auto *s = qobject_cast<QAbstractScrollArea *>(a->parentWidget()); s && s->viewport() == a) break;
      const QRect ra(w->mapTo(a, texto.topLeft()), texto.size());
      if (!a->rect().contains(ra)) {
        r.push_back({nomede(w), rotulode(w), "cut off by " + nomede(a)});
        break;
      }
    }
    // Covering a neighbour.
    const QRect ta(w->mapToParent(texto.topLeft()), texto.size());
    for (QObject *o : w->parentWidget()->children()) {
      auto *v = qobject_cast<QWidget *>(o);
      if (!v || v == w || !v->isVisible() || !econtrol(v)) continue;
      // A neighbouring caption takes only the room of its text.
      const int outro = anchorotulo(v);
      const QRect ocupado =
          qobject_cast<QLabel *>(v) && outro > 0
              ? QRect(v->mapToParent(rectorotulo(v, outro).topLeft()), rectorotulo(v, outro).size())
              : v->geometry();
      const QRect sobre = ocupado.intersected(ta);
      // Antialiased edges may touch: a covered strip of a pixel or two is not an overlap.
      if (sobre.width() > 2 && sobre.height() > 2) {
        r.push_back({nomede(w), rotulode(w), "covers " + nomede(v)});
        break;
      }
    }
  }
  return r;
}

/// Languages whose tables still hold captions too long for their controls, with the reason; their
/// failures are listed but do not fail the check. Empty when every language fits.
const std::map<int, const char *> kpendentes = {};

class Rotulos : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->dirdatos = datos.path() + "/";  // the language choice is written here, not beside the tests
    form->avisar = [](const QString &) {};
    form->preguntar = [](const QString &) { return true; };
    form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
    form->preguntarsn = form->preguntar;
    form->resize(TForm1::tamanoinicial(96.0));
    form->show();
  }
  void TearDown() override {
    form.reset();
    tormid::traducirkit(0);
  }
  /// A book with one page of each type, page k of type k.
  void todoslostipos() {
    form->mostrarpestana(1);
    for (int t = 1; t <= 51; ++t) {
      form->mostrarpestana(1);
      form->iniciatipo(t - 1);
    }
  }

  QTemporaryDir datos;
  std::unique_ptr<TForm1> form;
};

TEST_F(Rotulos, EveryLanguageShowsEveryCaptionWholeAtTheDefaultSize) {
  todoslostipos();
  for (int n = 0; n < tormid::kNumIdiomas; ++n) {
    form->gardaidioma(n);  // as the author picks a language
    std::vector<std::pair<QString, Corte>> achados;
    auto revisar = [&](const QString &onde) {
      QCoreApplication::processEvents();
      for (const Corte &c : cortes(form.get())) achados.push_back({onde, c});
    };
    for (int tab : {0, 1, 3, 4, 5, 6}) {
      form->mostrarpestana(tab);
      revisar(QString("tab %1").arg(tab));
    }
    for (int k = 1; k <= 51; ++k) {
      form->saltaapaxina(k);
      revisar(QString("editor of type %1").arg(form->tipoactual));
    }
    // One report per control and text.
    std::set<QString> vistos;
    QStringList informe;
    for (const auto &[onde, c] : achados)
      if (vistos.insert(c.control + c.texto + c.motivo).second)
        informe << QString("  %1: %2 \"%3\" %4").arg(onde, c.control, c.texto, c.motivo);
    const QString lingua = QString::fromUtf8(tormid::idioma(n)->nome);
    if (kpendentes.count(n)) {
      if (!informe.isEmpty())
        std::printf("Still too long in %s (%s):\n%s\n", qPrintable(lingua), kpendentes.at(n),
                    qPrintable(informe.join('\n')));
      continue;
    }
    EXPECT_TRUE(informe.isEmpty()) << qPrintable(lingua) << ":\n" << qPrintable(informe.join('\n'));
  }
}

/// Contrast ratio of two colours (1 to 21), as legibility is measured.
double contraste(const QColor &a, const QColor &b) {
  auto lum = [](const QColor &c) {
    auto l = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * l(c.redF()) + 0.7152 * l(c.greenF()) + 0.0722 * l(c.blueF());
  };
  const double x = lum(a), y = lum(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

/// The shown controls of `pestana` that do not lie whole inside it (what a scroll area shows in
/// part is not counted).
QStringList foradavista(QWidget *pestana) {
  QStringList r;
  for (QWidget *w : pestana->findChildren<QWidget *>()) {
    if (!w->isVisible() || !econtrol(w)) continue;
    bool desprazable = false;
    for (QWidget *a = w->parentWidget(); a && a != pestana; a = a->parentWidget())
      if (auto *s = qobject_cast<QAbstractScrollArea *>(a->parentWidget()); s && s->viewport() == a)
        desprazable = true;
    if (desprazable) continue;
    const QRect g(w->mapTo(pestana, QPoint(0, 0)), w->size());
    if (!pestana->rect().contains(g))
      r << QString("%1 at (%2, %3) %4 x %5 in %6 x %7")
               .arg(nomede(w))
               .arg(g.x())
               .arg(g.y())
               .arg(g.width())
               .arg(g.height())
               .arg(pestana->width())
               .arg(pestana->height());
  }
  return r;
}

TEST_F(Rotulos, TheDefaultSizeShowsEveryEditorAndThePropertiesWhole) {
  todoslostipos();
  QCoreApplication::processEvents();
  for (int k = 1; k <= 51; ++k) {
    form->saltaapaxina(k);
    QCoreApplication::processEvents();
    QWidget *t = form->pestana(form->tipoactual + 6);
    ASSERT_TRUE(t && t->isVisible()) << k;
    EXPECT_EQ(foradavista(t), QStringList()) << "editor of type " << form->tipoactual;
  }
  form->propiedades();
  QCoreApplication::processEvents();
  EXPECT_EQ(foradavista(form->pestana(4)), QStringList()) << "properties";
  EXPECT_GE(form->minimumWidth(), 790);
  EXPECT_GE(form->minimumHeight(), 560);
}

/// The window as a Debian desktop shows it: the desktop's font, DejaVu Sans at its default size,
/// for the whole program, and a new book open, with its resource panel beside the editor pane.
class Escritorio : public Rotulos {
 protected:
  void SetUp() override {
    anterior = QApplication::font();
    QApplication::setFont(QFont("DejaVu Sans", 10));
    Rotulos::SetUp();
    form->novolibro();
  }
  void TearDown() override {
    Rotulos::TearDown();
    QApplication::setFont(anterior);
  }
  /// What does not fit in the editor pane as tab `indice` shows: scroll bars, or controls that
  /// lie outside what the pane shows.
  QStringList naonocabe(int indice) {
    form->mostrarpestana(indice);
    QCoreApplication::processEvents();
    QStringList r;
    QScrollArea *pano = form->modelos;
    if (pano->horizontalScrollBar()->isVisible() || pano->verticalScrollBar()->isVisible())
      r << QString("scroll bars: the tab needs %1 x %2, the pane shows %3 x %4")
               .arg(form->tipaxinas->minimumSizeHint().width())
               .arg(form->tipaxinas->minimumSizeHint().height())
               .arg(pano->viewport()->width())
               .arg(pano->viewport()->height());
    QWidget *pestana = form->pestana(indice);
    const QRect visto(pestana->mapFrom(pano->viewport(), QPoint(0, 0)), pano->viewport()->size());
    for (const QString &f : foradavista(pestana)) r << f;
    for (QWidget *w : pestana->findChildren<QWidget *>()) {
      if (!w->isVisible() || !econtrol(w) || w->parentWidget() != pestana) continue;
      if (!visto.contains(w->geometry())) r << nomede(w) + " outside the pane";
    }
    return r;
  }
  QFont anterior;
};

TEST_F(Escritorio, EveryTabFitsTheDefaultWindowWithTheDesktopFont) {
  ASSERT_EQ(QFontInfo(QApplication::font()).family(), "DejaVu Sans");
  EXPECT_EQ(form->size(), QSize(892, 636));
  ASSERT_TRUE(form->Panel1->isVisible());
  // The tool bar shows every button whole in every language, the language button among them.
  for (int n = 0; n < tormid::kNumIdiomas; ++n) {
    form->aplicaidioma(n);
    QCoreApplication::processEvents();
    for (QToolButton *b :
         {form->SpeedButton135, form->SpeedButton137, form->bconf, form->bgardar, form->bgardarcomo,
          form->bpaxinas, form->btinserir, form->bidioma, form->SpeedButton133, form->SpeedButton169})
      EXPECT_TRUE(b->isVisible() && form->ToolBar2->rect().contains(b->geometry()))
          << b->objectName().toStdString() << " in language " << n;
  }
  form->aplicaidioma(0);
  todoslostipos();
  // The start screen, the chooser, the order, the properties, the publish tab, the import tab.
  for (int tab : {0, 1, 3, 4, 5, 6}) {
    const QStringList r = naonocabe(tab);
    EXPECT_TRUE(r.isEmpty()) << "tab " << tab << ": " << qPrintable(r.join("; "));
  }
  for (int k = 1; k <= 51; ++k) {
    form->saltaapaxina(k);
    const QStringList r = naonocabe(form->tipoactual + 6);
    EXPECT_TRUE(r.isEmpty()) << "editor of type " << form->tipoactual << ": " << qPrintable(r.join("; "));
  }
}

TEST(TamanoVentana, TheWindowOpensMaximisedOnlyWhenTheScreenIsTooSmall) {
  const QSize t = TForm1::tamanoinicial(96.0);
  EXPECT_FALSE(tormid::abrirmaximizada(t, QRect(0, 0, 1920, 1040)));
  EXPECT_FALSE(tormid::abrirmaximizada(t, QRect(0, 0, t.width() + 20, t.height() + 60)));
  EXPECT_TRUE(tormid::abrirmaximizada(t, QRect(0, 0, 1024, t.height() - 1)));
  EXPECT_TRUE(tormid::abrirmaximizada(t, QRect(0, 0, t.width() - 1, 1200)));
  EXPECT_TRUE(tormid::abrirmaximizada(TForm1::tamanoinicial(120.0), QRect(0, 0, 1024, 740)));
}

TEST_F(Rotulos, CaptionsAreLegibleOnTheirBackground) {
  // Commands not available yet (no book) read dimmed but legible on the tool bar.
  form->mostrarpestana(0);
  int apagados = 0;
  for (QToolButton *b : form->ToolBar2->findChildren<QToolButton *>()) {
    if (b->isEnabled() || b->text().isEmpty()) continue;
    ++apagados;
    const QColor letra = b->palette().color(QPalette::Disabled, b->foregroundRole());
    const QColor fondo = form->ToolBar2->palette().color(QPalette::Window);
    EXPECT_GE(contraste(letra, fondo), 4.5)
        << b->objectName().toStdString() << " " << letra.name().toStdString();
  }
  EXPECT_GT(apagados, 0);
  // Captions on a coloured ground, the colour swatches among them (the text swatch of a new page
  // is the book's black text colour).
  todoslostipos();
  int pintados = 0;
  for (int k = 1; k <= 51; ++k) {
    form->saltaapaxina(k);
    QWidget *t = form->pestana(form->tipoactual + 6);
    for (QLabel *l : t->findChildren<QLabel *>()) {
      if (!l->isVisible() || !l->autoFillBackground() || anchorotulo(l) == 0) continue;
      ++pintados;
      const QColor letra = l->palette().color(l->foregroundRole());
      const QColor fondo = l->palette().color(l->backgroundRole());
      EXPECT_GE(contraste(letra, fondo), 4.5)
          << "type " << form->tipoactual << " " << nomede(l).toStdString() << " \"" << l->text().toStdString()
          << "\" " << letra.name().toStdString() << " on " << fondo.name().toStdString();
    }
  }
  EXPECT_GT(pintados, 0);
}

}  // namespace
