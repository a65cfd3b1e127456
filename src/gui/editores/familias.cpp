// The list of the families' editor registrations: one call per family editor unit.
#include "editores/editor.h"

namespace tormid::gui {

void rexistrarpreguntas();    // editores/preguntas.cpp
void rexistrarinformacion();  // editores/informacion.cpp
void rexistrarligas();        // editores/ligas.cpp
void rexistrarfrases();       // editores/frases.cpp
void rexistrarrelacionar();   // editores/relacionar.cpp
void rexistrarpuzles();       // editores/puzles.cpp
void rexistraridentificar();  // editores/identificar.cpp
void rexistrararranxos();     // editores/arranxos.cpp
void rexistrarcontas();       // editores/contas.cpp
void rexistrarcadros();       // editores/cadros.cpp
void rexistrarpaneis();       // editores/paneis.cpp

void rexistrarfamilias() {
  // Each family editor unit defines a registration function (for example
  // `void rexistrarinformacion();` declared here) and adds its call below.
  rexistrarpreguntas();
  rexistrarinformacion();
  rexistrarligas();
  rexistrarfrases();
  rexistrarrelacionar();
  rexistrarpuzles();
  rexistraridentificar();
  rexistrararranxos();
  rexistrarcontas();
  rexistrarcadros();
  rexistrarpaneis();
}

}  // namespace tormid::gui
