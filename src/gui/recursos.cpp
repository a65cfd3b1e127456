// The resource panel: the four resource lists of the resource folder, the preview, the panel's
// buttons, and the slot operations through which editors place and clear media.

#include "recursos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/tiporecurso.h"
#include "tormidf.h"

namespace tormid::gui {

// Builds the drag data for one resource file: the path in UTF-8 under the custom format
// kMimeRecurso, which the drop targets test for, plus the same path as a file URL. The object is
// newly allocated and handed to the caller.
QMimeData *datosrecurso(const QString &ruta) {
  auto *datos = new QMimeData;
  datos->setData(kMimeRecurso, ruta.toUtf8());
  // The page text displays take the path of a text file from the URL (never plain text, which
  // any line edit would paste).
  datos->setUrls({QUrl::fromLocalFile(ruta)});
  return datos;
}

// Parented to the target widget, so the filter lives and dies with it. The acceptance test is
// called at every drag event, so it always judges against the state of that moment.
AlvoRecurso::AlvoRecurso(QWidget *alvo, std::function<bool()> acepta, std::function<void()> aosoltar)
    : QObject(alvo), acepta_(std::move(acepta)), aosoltar_(std::move(aosoltar)) {
  alvo->setAcceptDrops(true);
  alvo->installEventFilter(this);
}

// DragEnter, DragMove and Drop are always consumed (true), accepted or not, so the target's own
// drag handling, such as a line edit taking dropped text, never sees a resource drag. Drops
// without kMimeRecurso, or refused by the test, are ignored. Every other event passes through.
bool AlvoRecurso::eventFilter(QObject *, QEvent *e) {
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto *d = static_cast<QDropEvent *>(e);
      if (d->mimeData()->hasFormat(kMimeRecurso) && acepta_())
        d->acceptProposedAction();
      else
        d->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto *d = static_cast<QDropEvent *>(e);
      if (d->mimeData()->hasFormat(kMimeRecurso) && acepta_()) {
        d->acceptProposedAction();
        // The drop action runs only after the event was accepted; it reads the resource from
        // elsewhere, not from the dropped data.
        aosoltar_();
      } else {
        d->ignore();
      }
      return true;
    }
    default:
      return false;
  }
}

const QPixmap &nojpg() {
  static const QPixmap imaxe = [] {
    QPixmap p(96, 72);
    p.fill(QColor(70, 70, 70));
    QPainter g(&p);
    g.setPen(QColor(230, 230, 230));
    for (int x = 6; x < 96; x += 14) {  // film perforations
      g.fillRect(x, 4, 7, 6, QColor(230, 230, 230));
      g.fillRect(x, 62, 7, 6, QColor(230, 230, 230));
    }
    QFont letra = g.font();
    letra.setBold(true);
    letra.setPixelSize(16);
    g.setFont(letra);
    g.drawText(QRect(0, 12, 96, 48), Qt::AlignCenter, "SWF");
    return p;
  }();
  return imaxe;
}

// Stores the path in the label's "ruta" property, so the shown file can be read back from the
// label. Labels that scale by themselves, null images and labels under 2 pixels take the picture
// unchanged. Otherwise it is centred and fitted inside the label keeping its proportions: 640 x
// 480 in the 126 x 108 preview becomes about 126 x 94.
void mostrarimaxe(QLabel *etiqueta, const QPixmap &imaxe, const QString &ruta) {
  if (!etiqueta) return;
  etiqueta->setProperty("ruta", ruta);
  if (etiqueta->hasScaledContents() || imaxe.isNull() || etiqueta->width() < 2 || etiqueta->height() < 2) {
    etiqueta->setPixmap(imaxe);
  } else {
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setPixmap(imaxe.scaled(etiqueta->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
}

// Clears both the picture and the "ruta" property, so the label no longer reports a file.
void limparimaxe(QLabel *etiqueta) {
  if (!etiqueta) return;
  etiqueta->clear();
  etiqueta->setProperty("ruta", QString());
}

// On an empty path or a file that does not load, returns false and leaves the label as it was;
// callers decide whether to clear it.
bool cargarimaxe(QLabel *etiqueta, const QString &ruta) {
  QPixmap imaxe;
  if (ruta.isEmpty() || !imaxe.load(ruta)) return false;
  mostrarimaxe(etiqueta, imaxe, ruta);
  return true;
}

namespace {

/// A file list of the resource folder whose items drag their full path.
class ListaRecursos : public QListWidget {
 public:
  // Drag only, one item at a time, so a drag always carries a single file.
  ListaRecursos(TForm1 *form, QWidget *pai) : QListWidget(pai), form_(form) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
  }

 protected:
  // Only the first item counts. The path is the resource folder joined to the item text by plain
  // concatenation, which is why the folder is kept with a trailing slash.
  QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override {
    if (items.isEmpty()) return nullptr;
    return datosrecurso(QString::fromStdString(form_->libro.dirrecursos) + items.first()->text());
  }
  // Both formats are announced, the resource format for the panel's own targets and the URI list
  // for the page text displays.
  QStringList mimeTypes() const override { return {kMimeRecurso, "text/uri-list"}; }

 private:
  TForm1 *form_;
};

QString nomede(const std::string &ruta) { return QString::fromStdString(tormid::nomearquivo(ruta)); }

}  // namespace

}  // namespace tormid::gui

using namespace tormid::gui;

namespace {

// A closed list panel is the header plus one pixel: 22 + 1 = 23.
constexpr int kAltoCabeceira = 22;

/// Follows the window's height: an open list panel is the window height minus 300 high.
class FiltroAltura : public QObject {
 public:
  explicit FiltroAltura(TForm1 *form) : QObject(form), form_(form) { form->installEventFilter(this); }

 protected:
  // On each resize of the form the open height is recomputed. A 700-pixel window gives 400; a
  // 250-pixel one gives 23, the closed height, since the result never goes below it. A panel is
  // open when its maximum height exceeds the closed height. Returns false, so the resize itself
  // goes on unchanged.
  bool eventFilter(QObject *o, QEvent *e) override {
    if (o == form_ && e->type() == QEvent::Resize) {
      form_->altoaberto = std::max(form_->altopechado, form_->height() - 300);
      for (int lista = 1; lista <= 4; ++lista)
        if (QListWidget *l = form_->listarecursos(lista);
            l && l->parentWidget()->maximumHeight() > form_->altopechado)
          l->parentWidget()->setFixedHeight(form_->altoaberto);
    }
    return false;
  }

 private:
  TForm1 *form_;
};

/// The masks of list `lista` as name filters ("*.jpg" ...).
QStringList filtros(int lista) {
  // The masks are split at ';' with empty parts dropped, so "*.jpg;*.png;" gives two filters.
  return QString::fromUtf8(tormid::mascaras(lista).data(),
                           static_cast<qsizetype>(tormid::mascaras(lista).size()))
      .split(';', Qt::SkipEmptyParts);
}

// Uses the form's avisar hook when one is set, so tests see no dialog; otherwise a standard
// information box.
void aviso(TForm1 *form, const QString &texto) {
  if (form->avisar)
    form->avisar(texto);
  else
    QMessageBox::information(form, "Tormid", texto);
}

// The same for yes/no questions: the hook's answer, or true only for Yes in a standard question
// box.
bool preguntasn(TForm1 *form, const QString &texto) {
  if (form->preguntarsn) return form->preguntarsn(texto);
  return QMessageBox::question(form, "Tormid", texto, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

// Maps a list number to its widget; any other number gives null.
QListWidget *TForm1::listarecursos(int lista) const {
  switch (lista) {
    case tormid::kImaxe:
      return flimaxe;
    case tormid::kSon:
      return flsons;
    case tormid::kAnima:
      return flanima;
    case tormid::kTexto:
      return fltextos;
    default:
      return nullptr;
  }
}

// Runs once: a second call finds flimaxe set and returns. Panel1 and its vertical layout are
// reused when they already exist.
void TForm1::iniciarrecursos() {
  if (flimaxe) return;
  if (!Panel1) {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedWidth(143);
  }
  auto *capa = qobject_cast<QVBoxLayout *>(Panel1->layout());
  if (!capa) {
    capa = new QVBoxLayout(Panel1);
    capa->setContentsMargins(0, 0, 0, 0);
  }
  capa->setSpacing(0);

  precur = new QLabel(Panel1);
  precur->setObjectName("precur");
  precur->setFixedHeight(20);
  precur->setStyleSheet("font-weight: bold;");
  capa->addWidget(precur);

  auto *botons = new QWidget(Panel1);
  botons->setObjectName("botonsrecursos");
  auto *fila = new QHBoxLayout(botons);
  fila->setContentsMargins(2, 2, 2, 2);
  fila->setSpacing(2);
  // Makes one auto-raise tool button in the button row, named for lookups, with a standard icon
  // and its click action.
  auto boton = [&](const char *nome, QStyle::StandardPixmap icona, auto accion) {
    auto *b = new QToolButton(botons);
    b->setObjectName(nome);
    b->setIcon(style()->standardIcon(icona));
    b->setAutoRaise(true);
    fila->addWidget(b);
    connect(b, &QToolButton::clicked, this, accion);
    return b;
  };
  btrefresca = boton("btrefresca", QStyle::SP_BrowserReload, [this] { refresca(); });
  btraer = boton("btraer", QStyle::SP_DialogOpenButton, [this] { traerarquivo(); });
  bteditaimx = boton("bteditaimx", QStyle::SP_FileDialogDetailedView, [this] { editarimaxe(); });
  btborrarrec = boton("btborrarrec", QStyle::SP_TrashIcon, [this] { borrarrecurso(); });
  fila->addStretch();
  capa->addWidget(botons);

  // The four arrays run in the same order, so index i gives a header, a list and the list number i
  // + 1 passed to the header and selection handlers.
  const char *cabeceiras[] = {"ALIMAXES", "ALSONS", "ALANIMA", "ALTEXTOS"};
  const char *listas[] = {"flimaxe", "flsons", "flanima", "fltextos"};
  QPushButton **cab[] = {&ALIMAXES, &ALSONS, &ALANIMA, &ALTEXTOS};
  QListWidget **fl[] = {&flimaxe, &flsons, &flanima, &fltextos};
  altopechado = kAltoCabeceira + 1;
  for (int i = 0; i < 4; ++i) {
    const int lista = i + 1;
    auto *panel = new QWidget(Panel1);
    panel->setObjectName(QString("panel") + listas[i]);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *c = new QPushButton(panel);
    c->setObjectName(cabeceiras[i]);
    c->setFixedHeight(kAltoCabeceira);
    c->setStyleSheet("text-align: left;");
    v->addWidget(c);
    auto *l = new ListaRecursos(this, panel);
    l->setObjectName(listas[i]);
    l->setMinimumHeight(1);  // a closed list leaves its header its whole height
    v->addWidget(l);
    // Every panel starts closed, at header height.
    panel->setFixedHeight(altopechado);
    capa->addWidget(panel);
    *cab[i] = c;
    *fl[i] = l;
    connect(c, &QPushButton::clicked, this, [this, lista] { premecabeceira(lista); });
    // Only a non-empty selection selects a resource. Clearing the selection with signals blocked,
    // as premecabeceira and refresca do, never reaches seleccionarrecurso.
    connect(l, &QListWidget::itemSelectionChanged, this, [this, l, lista] {
      const auto items = l->selectedItems();
      if (!items.isEmpty()) seleccionarrecurso(lista, items.first()->text());
    });
  }

  previaimx = new QWidget(Panel1);
  previaimx->setObjectName("previaimx");
  auto *pv = new QVBoxLayout(previaimx);
  pv->setContentsMargins(2, 4, 2, 2);
  Image7 = new QLabel(previaimx);
  Image7->setObjectName("Image7");
  Image7->setFixedSize(126, 108);
  Image7->setAlignment(Qt::AlignCenter);
  pv->addWidget(Image7, 0, Qt::AlignHCenter);
  infoimaxe = new QLabel(previaimx);
  infoimaxe->setObjectName("infoimaxe");
  infoimaxe->setAlignment(Qt::AlignCenter);
  pv->addWidget(infoimaxe);
  capa->addWidget(previaimx);

  auto *ps = new QWidget(Panel1);
  ps->setObjectName("panelprevisoson");
  auto *hs = new QHBoxLayout(ps);
  hs->setContentsMargins(2, 2, 2, 2);
  previosonido = new QToolButton(ps);
  previosonido->setObjectName("previosonido");
  previosonido->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  pararpreviosonido = new QToolButton(ps);
  pararpreviosonido->setObjectName("pararpreviosonido");
  pararpreviosonido->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  hs->addWidget(previosonido);
  hs->addWidget(pararpreviosonido);
  hs->addStretch();
  capa->addWidget(ps);
  capa->addStretch(1);
  // Plays whatever resource is current, whichever list it was picked from.
  connect(previosonido, &QToolButton::clicked, this,
          [this] { sonar(QString::fromStdString(almacen.recursoactual)); });
  connect(pararpreviosonido, &QToolButton::clicked, this, [this] { pararson(); });

  // Captions: the relabelling of the language change sets them again.
  precur->setText("   " + texto(32));
  // Header captions are texts 33 to 36, in the array order.
  for (int i = 0; i < 4; ++i) (*cab[i])->setText("  " + texto(33 + i));

  // Owned by the form, so it needs no other reference.
  new FiltroAltura(this);

  // Files added from outside appear when the author comes back to the program.
  connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState estado) {
    if (estado == Qt::ApplicationActive) refresca();
  });

  // Kept in a hook so tests can stand in for the dialog; an empty result means cancelled.
  dialogotraer = [this] {
    return QFileDialog::getOpenFileName(
        this, QString(), QString(),
        "IMG/AUDIO/VID/TXT (*.jpg *.jpeg *.gif *.png *.mp3 *.acc *.ogg *.swf *.flv *.mp4 *.f4v *.webm *.txt "
        "*.htm *.html)");
  };
  dialogocartafol = [this] { return QFileDialog::getExistingDirectory(this, texto(37)); };

  // At start: the working folder, all panels closed, nothing selected.
  if (libro.dirrecursos.empty()) {
    // The slash is added because resource paths are built by concatenation.
    QString dir = QDir::currentPath();
    if (!dir.endsWith('/')) dir += '/';
    libro.dirrecursos = dir.toStdString();
  }
  if (almacen.dirlibro.empty()) almacen.dirlibro = libro.dirrecursos;
  // The image preview and the sound buttons stay hidden until their list is opened.
  previaimx->hide();
  previosonido->hide();
  pararpreviosonido->hide();
  refresca();
}

// Takes the folder text from the txtdirrec line edit when one exists, else from the stored book
// property.
void TForm1::ponrecursos() {
  auto *edit = findChild<QLineEdit *>("txtdirrec");
  ponrecursos(edit ? edit->text() : QString::fromStdString(libro.prop.txtdirrec));
}

// tormid::rutarecursos turns the text into a folder path against the book's folder; an empty
// result leaves everything unchanged. Otherwise the book and the edit take the resolved path, the
// panels are shown, the preview and the selection are cleared and the lists are read again.
void TForm1::ponrecursos(const QString &texto) {
  const std::string ruta = tormid::rutarecursos(texto.toStdString(), almacen.dirlibro);
  if (ruta.empty()) return;
  libro.dirrecursos = ruta;
  libro.prop.txtdirrec = ruta;
  if (auto *edit = findChild<QLineEdit *>("txtdirrec")) edit->setText(QString::fromStdString(ruta));
  if (Panel1) Panel1->show();
  if (sprspl) sprspl->show();
  if (previaimx) previaimx->show();
  if (Image7) limparimaxe(Image7);
  if (infoimaxe) infoimaxe->clear();
  almacen.limpar();
  refresca();
}

// A cancelled dialog changes nothing. The edit first shows the chosen folder as picked;
// ponrecursos then replaces it with the resolved path.
void TForm1::escollercartafol() {
  if (!dialogocartafol) return;
  const QString dir = dialogocartafol();
  if (dir.isEmpty()) return;
  if (auto *edit = findChild<QLineEdit *>("txtdirrec")) edit->setText(dir);
  ponrecursos(dir);
}

// Signals are blocked so that clearing a list does not count as a selection change. With no
// resource folder the lists stay empty. Hidden files are listed too, sorted by name without regard
// to case.
void TForm1::refresca() {
  const QDir dir(QString::fromStdString(libro.dirrecursos));
  for (int lista = 1; lista <= 4; ++lista) {
    QListWidget *l = listarecursos(lista);
    if (!l) continue;
    const QSignalBlocker bloqueo(l);
    l->clear();
    if (libro.dirrecursos.empty()) continue;
    // Masks match regardless of letter case, as the classifier does.
    l->addItems(dir.entryList(filtros(lista), QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase));
  }
}

// A file that does not load clears only the size text and leaves the earlier picture in place.
// Otherwise the size reads as, for example, "640 x 480".
void TForm1::selecionaimaxe(const QString &ruta) {
  QPixmap imaxe;
  if (ruta.isEmpty() || !imaxe.load(ruta)) {
    if (infoimaxe) infoimaxe->clear();
    return;
  }
  mostrarimaxe(Image7, imaxe, ruta);
  if (infoimaxe) infoimaxe->setText(QString("%1 x %2").arg(imaxe.width()).arg(imaxe.height()));
}

// An empty name is ignored. For the image list the preview shows the almacen's current resource as
// seleccionar left it.
void TForm1::seleccionarrecurso(int lista, const QString &nome) {
  if (nome.isEmpty()) return;
  almacen.seleccionar(lista, libro.dirrecursos, nome.toStdString());
  if (lista == tormid::kImaxe) selecionaimaxe(QString::fromStdString(almacen.recursoactual));
}

// A panel counts as open when its maximum height is above the closed height; setFixedHeight sets
// both limits.
void TForm1::premecabeceira(int lista) {
  QListWidget *l = listarecursos(lista);
  if (!l) return;
  QWidget *panel = l->parentWidget();
  const bool aberto = panel->maximumHeight() > altopechado;
  auto preview = [this](bool ver) {
    if (previaimx) previaimx->setVisible(ver);
    if (!ver) {
      limparimaxe(Image7);
      if (infoimaxe) infoimaxe->clear();
    }
  };
  auto botonsson = [this](bool ver) {
    previosonido->setVisible(ver);
    pararpreviosonido->setVisible(ver);
  };
  // Closing clears the almacen's selection and hides that list's preview or sound buttons. Opening
  // closes the other three, sets the active list, and shows the preview only for images and the
  // sound buttons only for sounds.
  if (aberto) {
    panel->setFixedHeight(altopechado);
    almacen.limpar();
    if (lista == tormid::kImaxe) preview(false);
    if (lista == tormid::kSon) botonsson(false);
  } else {
    for (int outra = 1; outra <= 4; ++outra)
      if (outra != lista) listarecursos(outra)->parentWidget()->setFixedHeight(altopechado);
    panel->setFixedHeight(altoaberto);
    almacen.listaactiva = lista;
    preview(lista == tormid::kImaxe);
    botonsson(lista == tormid::kSon);
  }
  // Either way no resource stays current, and the list's selection is cleared with signals blocked
  // so it is not selected again.
  almacen.recursoactual.clear();
  const QSignalBlocker bloqueo(l);
  l->clearSelection();
  l->setCurrentItem(nullptr);
}

// Copies a chosen file into the resource folder, but only when the folder text is not empty. When
// source and target are the same file (same canonical path) nothing is copied.
void TForm1::traerarquivo() {
  if (!dialogotraer) return;
  const QString orixe = dialogotraer();
  if (orixe.isEmpty()) return;
  auto *edit = findChild<QLineEdit *>("txtdirrec");
  const QString dirrec = edit ? edit->text() : QString::fromStdString(libro.prop.txtdirrec);
  if (!dirrec.isEmpty()) {
    const QString destino = QString::fromStdString(libro.dirrecursos) + QFileInfo(orixe).fileName();
    bool copiado = false;
    const QFileInfo fo(orixe), fd(destino);
    if (!(fd.exists() && fo.canonicalFilePath() == fd.canonicalFilePath())) {
      // Copy beside the target first so that a failed copy leaves an older file as it was.
      const QString temporal = destino + ".tormid-copia";
      QFile::remove(temporal);
      // QFile::rename does not overwrite, so the old file is removed before the temporary copy
      // takes its name.
      if (QFile::copy(orixe, temporal)) {
        QFile::remove(destino);
        copiado = QFile::rename(temporal, destino);
        if (!copiado) QFile::remove(temporal);
      }
    }
    // The message appears whenever nothing was copied: same file, failed copy or failed rename.
    // The lists are read again in every case.
    if (!copiado) aviso(this, "O arquivo xa existe no almacén");
  }
  refresca();
}

// Acts only when the image list is active and a resource is selected; the editor hook is optional.
// The preview is reloaded afterwards to show any change, and the lists are read again.
void TForm1::editarimaxe() {
  if (almacen.listaactiva == tormid::kImaxe && !almacen.recursoactual.empty()) {
    const QString ruta = QString::fromStdString(almacen.recursoactual);
    if (editorimaxe) editorimaxe(ruta);
    selecionaimaxe(ruta);
  }
  refresca();
}

void TForm1::borrarrecurso() {
  if (almacen.recursoactual.empty()) return;
  // The question is text 143, then " :  ", then the file name alone.
  const QString pregunta = texto(143) + " :  " + nomede(almacen.recursoactual);
  if (!preguntasn(this, pregunta)) return;
  const QString ruta = QString::fromStdString(almacen.recursoactual);
  if (QFile::exists(ruta)) QFile::remove(ruta);
  limparimaxe(Image7);
  if (infoimaxe) infoimaxe->clear();
  refresca();
}

// ---- slot operations ----

namespace {

// Gives the field k of the current page, or null when k is outside 1 to kCampos - 1 or no page is
// current (paxinaactual below 1).
std::string *campode(tormid::Libro &libro, int k) {
  if (k <= 0 || k >= tormid::kCampos || libro.paxinaactual < 1) return nullptr;
  return &libro.actual().campos[static_cast<size_t>(k)];
}

}  // namespace

void TForm1::ponerim(QLabel *imaxe, QLineEdit *nome, std::string &destino) {
  if (!tormid::podeponerim(almacen)) return;
  const QString ruta = QString::fromStdString(almacen.recursoactual);
  if (tormid::tiporecurso(almacen.recursoactual) == tormid::kAnima)
    mostrarimaxe(imaxe, nojpg(), ruta);
  else if (!cargarimaxe(imaxe, ruta))
    limparimaxe(imaxe);
  if (nome) nome->setText(nomede(almacen.recursoactual));
  destino = almacen.recursoactual;
}

// When the field is out of range, the controls still change but the path goes into a local
// throwaway string, so the book is not touched.
void TForm1::ponerim(QLabel *imaxe, QLineEdit *nome, int k) {
  std::string baleiro;
  std::string *campo = campode(libro, k);
  ponerim(imaxe, nome, campo ? *campo : baleiro);
}

// modo 1 redraws the controls from the stored field; resources of type kNingun show only their
// name. modo 0 also empties the field. Any other value only clears the label and the name.
void TForm1::quitarim(QLabel *imaxe, QLineEdit *nome, std::string *campo, int modo) {
  limparimaxe(imaxe);
  if (nome) nome->clear();
  if (modo == 1) {
    if (campo && !campo->empty()) {
      if (nome) nome->setText(nomede(*campo));
      const int tipo = tormid::tiporecurso(*campo);
      if (tipo == tormid::kAnima)
        mostrarimaxe(imaxe, nojpg(), QString::fromStdString(*campo));
      else if (tipo != tormid::kNingun)
        cargarimaxe(imaxe, QString::fromStdString(*campo));
    }
  } else if (modo == 0 && campo) {
    campo->clear();
  }
}

void TForm1::quitarim(QLabel *imaxe, QLineEdit *nome, int k, int modo) {
  quitarim(imaxe, nome, campode(libro, k), modo);
}

// Same gate as for images, through podeponerson; placing a sound enables its play button.
void TForm1::ponerson(QAbstractButton *play, QLineEdit *nome, std::string &destino) {
  if (!tormid::podeponerson(almacen)) return;
  if (play) play->setEnabled(true);
  if (nome) nome->setText(nomede(almacen.recursoactual));
  destino = almacen.recursoactual;
}

void TForm1::ponerson(QAbstractButton *play, QLineEdit *nome, int k) {
  std::string baleiro;
  std::string *campo = campode(libro, k);
  ponerson(play, nome, campo ? *campo : baleiro);
}

// Play is disabled first. modo 1 shows the stored name and enables play when a path is stored;
// modo 0 clears the name and the field. Any other value only disables play and leaves the name as
// it is.
void TForm1::quitarson(QAbstractButton *play, QLineEdit *nome, std::string *campo, int modo) {
  if (play) play->setEnabled(false);
  if (modo == 1) {
    const std::string ruta = campo ? *campo : std::string();
    if (nome) nome->setText(nomede(ruta));
    if (play && !ruta.empty()) play->setEnabled(true);
  } else if (modo == 0) {
    if (nome) nome->clear();
    if (campo) campo->clear();
  }
}

void TForm1::quitarson(QAbstractButton *play, QLineEdit *nome, int k, int modo) {
  quitarson(play, nome, campode(libro, k), modo);
}

// A null target is skipped. Acceptance is asked of aceptaarrastre for this destination against the
// almacen at each drag event.
void TForm1::alvorecurso(QWidget *alvo, tormid::Destino destino, std::function<void()> aosoltar) {
  if (!alvo) return;
  new AlvoRecurso(
      alvo, [this, destino] { return tormid::aceptaarrastre(destino, almacen); }, std::move(aosoltar));
}

// The picture and the name edit both accept an image drop and do the same thing with it.
void TForm1::slotimaxe(QLabel *imaxe, QLineEdit *nome, int k) {
  auto soltar = [this, imaxe, nome, k] { ponerim(imaxe, nome, k); };
  alvorecurso(imaxe, tormid::Destino::Imaxe, soltar);
  alvorecurso(nome, tormid::Destino::Imaxe, soltar);
}

// Only the name edit is a drop target; the play button is just updated by the drop.
void TForm1::slotson(QAbstractButton *play, QLineEdit *nome, int k) {
  alvorecurso(nome, tormid::Destino::Son, [this, play, nome, k] { ponerson(play, nome, k); });
}
