// The book properties tab on the main window.
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/htmlrico.h"
#include "propiedades.h"
#include "tormidf.h"

// Builds the properties panel into tab 4 only once: later calls return at once because
// panelpropiedades is already set. The hooks then tie the panel to the main window's sound
// preview, caption, colours and resource folder.
void TForm1::iniciarpropiedades() {
  if (panelpropiedades) return;
  QWidget *pestana4 = pestana(4);
  auto *l = new QVBoxLayout(pestana4);
  l->setContentsMargins(0, 0, 0, 0);
  panelpropiedades = new TPropiedades(libro, pestana4);
  l->addWidget(panelpropiedades);
  l->addStretch(1);
  panelpropiedades->almacen = &almacen;
  panelpropiedades->sonar = [this](const std::string &ruta) { sonar(QString::fromStdString(ruta)); };
  panelpropiedades->colorcape = [this] { colorcape(); };
  panelpropiedades->aocambiarnome = [this](const QString &titulo) {
    titulobase = titulo;
    marcartitulo();
  };
  // Leaving the tab also applies the folder typed, so a folder typed without pressing Enter still
  // takes effect.
  panelpropiedades->aosair = [this] { ponrecursos(panelpropiedades->txtdirrec->text()); };
  // The folder typed applies on Enter and when the box loses focus, as well as when the tab is left.
  connect(panelpropiedades->txtdirrec, &QLineEdit::editingFinished, this,
          [this] { ponrecursos(panelpropiedades->txtdirrec->text()); });
  connect(panelpropiedades->btdirrec, &QToolButton::clicked, this, &TForm1::escollercartafol);
  // Adds a refill to aoreiniciar, so the controls are filled from the book again whenever those
  // functions run.
  aoreiniciar.push_back([this] { mostrarpropiedades(); });
  rotular(panelpropiedades);
}

void TForm1::mostrarpropiedades() {
  if (panelpropiedades) panelpropiedades->mostrar();
}

// Converts the book's hex background and text colours with hexacor and paints them as the Base and
// Text of txtcabe and txtpe. A box that is null is skipped.
void TForm1::colorcape() {
  const tormid::Cor fondo = tormid::hexacor(libro.prop.corfondo);
  const tormid::Cor letra = tormid::hexacor(libro.prop.cortexto);
  for (QLineEdit *e : {txtcabe, txtpe}) {
    if (!e) continue;
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, QColor(fondo.r, fondo.g, fondo.b));
    pal.setColor(QPalette::Text, QColor(letra.r, letra.g, letra.b));
    e->setPalette(pal);
  }
}
