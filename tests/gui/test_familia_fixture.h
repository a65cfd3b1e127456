#pragma once
// What the tests of the page editors share: a window whose dialogs are stand-ins, the fields of the
// current page, widget lookup by name, pictures and files in a temporary folder, a resource dropped
// on a control, mouse events, and the lines a page writes in the book file.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/escritor.h"
#include "core/familias/controis.h"
#include "core/lector.h"
#include "editores/informacion.h"
#include "recursos.h"
#include "test_marco_fixture.h"
#include "tormidf.h"

/// The whole text of a file, or "(unreadable)".
inline std::string lerficheiro(const QString &ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return "(unreadable)";
  return f.readAll().toStdString();
}

/// Where the lines of a page end in `linhaspaxina`.
enum class Peche {
  Linha,     ///< before the indentation of the closing line
  Etiqueta,  ///< at the closing tag: the result ends with that line's indentation
};

/// The lines of page `n` in book text `t`, after its opening line; "(no page)" when it has none.
inline std::string linhaspaxina(const std::string &t, int n = 1, Peche peche = Peche::Linha) {
  const std::string abre = "<paxina id=\"" + std::to_string(n) + "\" >\n";
  const size_t a = t.find(abre);
  if (a == std::string::npos) return "(no page)";
  const size_t b = t.find(peche == Peche::Linha ? "        </paxina>" : "</paxina>", a);
  return t.substr(a + abre.size(), b - a - abre.size());
}

/// A line of the book file indented by `sangria` spaces.
inline std::string linha(int sangria, const std::string &s) {
  return std::string(static_cast<size_t>(sangria), ' ') + s + "\n";
}
inline std::string l12(const std::string &s) { return linha(12, s); }
inline std::string l14(const std::string &s) { return linha(14, s); }

/// A colour as the book writes it: six upper-case hex digits.
inline QString hexde(const QColor &c) { return c.name().mid(1).toUpper(); }

/// A mouse event at `p` of `alvo`. With no buttons given, a release holds none and any other event
/// holds the left one; a move has no button of its own.
inline void rato(QWidget *alvo, QEvent::Type tipo, QPoint p, Qt::MouseButtons botons,
                 Qt::KeyboardModifiers mod = Qt::NoModifier) {
  const Qt::MouseButton b = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(tipo, QPointF(p), alvo->mapToGlobal(QPointF(p)), b, botons, mod);
  QCoreApplication::sendEvent(alvo, &e);
}
inline void rato(QWidget *alvo, QEvent::Type tipo, QPoint p) {
  rato(alvo, tipo, p, tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
}
/// A press and a release of the left button at `p`.
inline void clic(QWidget *alvo, QPoint p = {3, 3}) {
  rato(alvo, QEvent::MouseButtonPress, p);
  rato(alvo, QEvent::MouseButtonRelease, p);
}
/// A drag of `alvo` from `desde` to `ata`, both in the widget's coordinates at the press.
inline void arrastrar(QWidget *alvo, QPoint desde, QPoint ata) {
  rato(alvo, QEvent::MouseButtonPress, desde);
  rato(alvo, QEvent::MouseMove, ata);
  rato(alvo, QEvent::MouseButtonRelease, ata);
}
/// A drag of `asa` from `desde` by `d` (a handle that moves with its frame).
inline void desprazar(QWidget *asa, QPoint desde, QPoint d) { arrastrar(asa, desde, desde + d); }

/// Expects in `tab` a widget for every name of the control rows `filas` (the rows' buttons only when
/// `conboton`) and for each of `outros`.
inline void esperarcontrois(QWidget *tab, const tormid::ControisTipo *filas,
                            const std::vector<const char *> &outros, bool conboton = true) {
  ASSERT_NE(filas, nullptr);
  for (const tormid::ControlCampo &f : filas->controis)
    for (const char *nome : {f.control, f.nome, conboton ? f.boton : nullptr, f.quitar}) {
      if (nome) {
        EXPECT_NE(tab->findChild<QWidget *>(nome), nullptr) << nome;
      }
    }
  for (const char *nome : outros) EXPECT_NE(tab->findChild<QWidget *>(nome), nullptr) << nome;
}

/// Whether a drop follows a drag that the target refused.
enum class Caida {
  TrasEntrada,  ///< only after an accepted drag, as the toolkit delivers it
  Sempre,       ///< always, so that the drop handler's own checks are reached
};

/// Drags resource `ruta` onto `alvo` at `punto` and drops it there; true when the drop was taken.
inline bool soltarrecurso(QWidget *alvo, const QString &ruta, QPoint punto = {5, 5},
                          Caida caida = Caida::TrasEntrada) {
  std::unique_ptr<QMimeData> datos(tormid::gui::datosrecurso(ruta));
  QDragEnterEvent entra(punto, Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
  entra.setAccepted(false);
  QCoreApplication::sendEvent(alvo, &entra);
  if (!entra.isAccepted() && caida == Caida::TrasEntrada) return false;
  QDropEvent e(QPointF(punto), Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
  e.setAccepted(false);
  QCoreApplication::sendEvent(alvo, &e);
  return e.isAccepted();
}

/// How a test page comes to be.
enum class Alta {
  Engadida,    ///< appended after the current page (FormMarco::novapaxina)
  Escolledor,  ///< chosen in the type chooser, which sets the current page's type
};

/// The main window with its editors, the information dialogs replaced by recorders, and a temporary
/// folder. The default SetUp builds the window of FormMarco, in Galician, 1000×740; a test file with
/// another window overrides SetUp and fills `form` itself.
class FormFamilia : public FormMarco {
 protected:
  void SetUp() override {
    FormMarco::SetUp();
    ASSERT_TRUE(dir.isValid());
    form->aplicaidioma(0);
    form->resize(1000, 740);
  }
  void TearDown() override {
    FormMarco::TearDown();
    tormid::gui::dialogosinformacion() = gardados;
  }

  /// A window without the resource panel and the frame, its resources in the temporary folder,
  /// answering yes to every question, shown.
  void crearsenmarco() {
    ASSERT_TRUE(dir.isValid());
    form = std::make_unique<TForm1>();
    form->ponrecursos(dir.path() + "/");
    form->aplicaidioma(0);
    form->avisar = [](const QString &) {};
    form->preguntar = [](const QString &) { return true; };
    form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
    form->preguntarsn = form->preguntar;
    form->abrirexterno = [](const QUrl &) {};
    form->show();
  }

  /// The colour dialog of the information editors returns `proximacor` (none when invalid) and
  /// records the colour it was opened with.
  void finxircor() {
    tormid::gui::dialogosinformacion().escollercor = [this](TForm1 &,
                                                            const QColor &inicial) -> std::optional<QColor> {
      coresiniciais.push_back(inicial);
      if (!proximacor.isValid()) return std::nullopt;
      return proximacor;
    };
  }
  /// The visual and text editors of a viewer record the viewer instead of opening.
  void finxirvisores() {
    auto &d = tormid::gui::dialogosinformacion();
    d.editorvisual = [this](TForm1 &, tormid::TVisorHtml *v) { visuais.push_back(v); };
    d.editortexto = [this](TForm1 &, tormid::TVisorHtml *v) { textos.push_back(v); };
  }

  // ---- pages ----

  /// A new page of type t chosen in the chooser, with its editor shown; returns the editor tab.
  QWidget *nova(int t) {
    form->mostrarpestana(1);  // the chooser, as the Pages command shows it
    form->iniciatipo(t - 1);
    EXPECT_EQ(form->tipoactual, t);
    EXPECT_EQ(form->tipaxinas->currentIndex(), t + 6);
    return form->pestana(t + 6);
  }
  /// Commits the shown editor (by showing the neutral tab, as a page change does).
  void commit() { form->mostrarpestana(2); }
  /// A new page of type t, shown once and committed: its fields can then be set by hand.
  tormid::Paxina &paxinagardada(int t, Alta alta = Alta::Engadida) {
    if (alta == Alta::Escolledor)
      nova(t);
    else
      novapaxina(t);
    commit();
    return form->libro.actual();
  }
  /// Shows the current page in its editor; nothing changes when that editor is already shown.
  void reabrir() { form->abrirpaxina(false); }
  /// Commits the editor on screen and shows the current page again, as a page change does.
  void recargar() {
    commit();
    reabrir();
  }
  /// Shows the current page the way a page change does, checking its type.
  void mostrar() { form->abrirpaxina(true); }

  using FormMarco::paxina;
  /// The current page.
  tormid::Paxina &paxina() { return form->libro.actual(); }
  std::string &campo(int k) { return form->libro.actual().campos[static_cast<size_t>(k)]; }
  std::string &campow(int k) { return form->libro.actual().camposw[static_cast<size_t>(k)]; }

  // ---- widgets ----

  /// The widget `nome` anywhere in the window.
  template <class T = QWidget>
  T *w(const char *nome) {
    T *x = form->findChild<T *>(nome);
    EXPECT_NE(x, nullptr) << nome;
    return x;
  }
  template <class T = QWidget>
  T *w(const QString &nome) {
    return w<T>(nome.toLatin1().constData());
  }
  /// The widget `nome` of type t's tab.
  template <class T = QWidget>
  T *w(int t, const std::string &nome) {
    T *x = form->pestana(t + 6)->findChild<T *>(QString::fromStdString(nome));
    EXPECT_NE(x, nullptr) << nome;
    return x;
  }
  QLineEdit *edit(int t, const std::string &nome) { return w<QLineEdit>(t, nome); }
  QString texto(const char *nome) { return w<QLineEdit>(nome)->text(); }
  QString texto(int t, const std::string &nome) { return w<QLineEdit>(t, nome)->text(); }
  bool marcado(const char *nome) {
    auto *b = w<QAbstractButton>(nome);
    return b && b->isChecked();
  }

  // ---- files and resources ----

  std::string ruta(const char *nome) { return dir.filePath(nome).toStdString(); }
  /// A picture of ancho×alto filled with `cor` in the temporary folder; returns its path.
  QString novaimaxe(const QString &nome, int ancho, int alto, const QColor &cor) {
    const QString r = dir.filePath(nome);
    QImage im(ancho, alto, QImage::Format_RGB32);
    im.fill(cor);
    EXPECT_TRUE(im.save(r)) << r.toStdString();
    return r;
  }
  /// A picture filled with `corimaxe`; returns its path.
  std::string imaxe(const char *nome, int ancho = 30, int alto = 20) {
    return novaimaxe(nome, ancho, alto, corimaxe).toStdString();
  }
  /// A file holding `contido` in the temporary folder; returns its path.
  QString novoficheiro(const QString &nome, const QByteArray &contido) {
    const QString r = dir.filePath(nome);
    QFile f(r);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << r.toStdString();
    f.write(contido);
    return r;
  }

  /// Makes `r` the selected resource of list `lista`.
  void seleccionar(int lista, const std::string &r) {
    form->almacen.listaactiva = lista;
    form->almacen.recursoactual = r;
  }
  /// Drops the selected resource on `alvo` at `punto`; true when the drop was taken.
  bool soltar(QWidget *alvo, QPoint punto = {5, 5}) {
    return soltarrecurso(alvo, QString::fromStdString(form->almacen.recursoactual), punto, caida);
  }
  /// Selects `r` in list `lista` and drops it on `alvo` at `punto`.
  bool soltar(QWidget *alvo, int lista, const std::string &r, QPoint punto = {5, 5}) {
    seleccionar(lista, r);
    return soltar(alvo, punto);
  }
  bool soltar(QWidget *alvo, int lista, const QString &r, QPoint punto = {5, 5}) {
    return soltar(alvo, lista, r.toStdString(), punto);
  }

  // ---- the book file ----

  /// The lines of page `n` (the current one when none is given) in the local form of the book.
  std::string linhas(std::optional<int> n = std::nullopt) {
    tormid::prepararescritura(form->libro, tormid::Forma::Local);
    const std::string t = tormid::xerarlibro(form->libro, tormid::Forma::Local);
    return linhaspaxina(t, n.value_or(form->libro.paxinaactual), pechelinhas);
  }
  /// Saves through the window in the local form as libro.zuke; returns the file's text.
  std::string gardarlocal() {
    form->pasar();
    const QString local = dir.filePath("libro.zuke");
    EXPECT_TRUE(form->gardarlibro(local));
    return lerficheiro(local);
  }
  /// Reads the saved libro.zuke back and writes it again: both files must be equal. Returns the
  /// book read.
  tormid::Libro idaevolta() {
    const QString local = dir.filePath("libro.zuke"), outra = dir.filePath("outra.zuke");
    tormid::Libro lido;
    const tormid::ResultadoLectura r = tormid::cargar(lido, local.toStdString());
    EXPECT_TRUE(r.ok && r.libro) << r.motivo();
    tormid::Libro copia = lido;
    EXPECT_TRUE(tormid::gardalocal(copia, outra.toStdString()));
    EXPECT_EQ(lerficheiro(outra), lerficheiro(local));
    return lido;
  }
  /// Saves, reads back and writes again (see idaevolta); returns the saved lines of page 1.
  std::string gardar() {
    const std::string t = gardarlocal();
    idaevolta();
    return linhaspaxina(t);
  }
  /// Opens the saved libro.zuke in the window and shows its page 1.
  void abrirgardado() {
    ASSERT_TRUE(form->cargarlibro(dir.filePath("libro.zuke")));
    form->libro.paxinaactual = 1;
    mostrar();
  }

  QTemporaryDir dir;
  /// The fill of the pictures made by imaxe().
  QColor corimaxe{0, 0, 255};
  /// How soltar() delivers a drop the target's drag handler refused.
  Caida caida = Caida::TrasEntrada;
  /// Where linhas() ends a page.
  Peche pechelinhas = Peche::Linha;
  // The colour dialog's stand-in (finxircor) and the viewers' (finxirvisores).
  QColor proximacor;
  std::vector<QColor> coresiniciais;
  std::vector<tormid::TVisorHtml *> visuais, textos;
  /// The information dialogs as they were before the test (the window's own), restored at the end.
  tormid::gui::DialogosInformacion gardados = tormid::gui::dialogosinformacion();
};
