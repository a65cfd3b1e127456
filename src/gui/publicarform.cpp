// The publish tab and the page preview on the main window.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/vista.h"
#include "publicar.h"
#include "tormidf.h"

void TForm1::iniciarpublicar() {
  QWidget *pestana5 = pestana(5);
  auto *l = new QVBoxLayout(pestana5);
  l->setContentsMargins(0, 0, 0, 0);
  panelpublicar = new TPublicar(libro, pestana5);
  l->addWidget(panelpublicar);
  l->addStretch(1);
  panelpublicar->texto = [this](int i) { return texto(i); };
  panelpublicar->idioma = [this] { return idiomaactual; };
  panelpublicar->titular = [this](const QString &t) { titular->setText(t); };
  panelpublicar->preguntar = [this](const QString &t) { return preguntar(t); };
  panelpublicar->avisar = [this](const QString &t) { avisarcomo(panelpublicar->tipoaviso, t); };
  panelpublicar->abrir = [this](const QUrl &url) { abrirexterno(url); };
  panelpublicar->pasar = [this] { pasar(); };
  panelpublicar->almacen = &almacen;
  panelpublicar->aocambiarpropiedades = [this] { mostrarpropiedades(); };
  aoreiniciar.push_back([this] { panelpublicar->baleirar(); });
  connect(btmirar, &QAbstractButton::clicked, this, [this] { previsualizar(); });
}

void TForm1::previsualizar() {
  if (libro.paxinaactual < 1) return;
  const int pestanaeditor = tipaxinas->currentIndex();
  mostrarpestana(2);  // commits the editor
  // The preview folder is made by the first preview of the session and kept until the exit.
  if (dirtemporal.isEmpty()) dirtemporal = QString::fromStdString(tormid::cartafolvista());
  ::previsualizar(libro, dirtemporal, abrirexterno);
  mostrarpestana(pestanaeditor);
}
