#include "axudas.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "core/textosextra.h"

namespace tormid::gui {
namespace {

/// Where a text goes: a tool tip, the caption of a label, or the grey text an empty box shows.
enum class Onde { Axuda, Rotulo, Suxestion };

struct Axuda {
  const char *control;  ///< object name; a name ending in '#' stands for the names ending 1 to `ata`
  int ata;
  const char *clave;  ///< key of the extra text
  Onde onde;
};

constexpr Onde A = Onde::Axuda, R = Onde::Rotulo, S = Onde::Suxestion;

constexpr Axuda kaxudas[] = {
    {"txtmult#", 4, "axuda.resposta", A},
    {"txtmulta#", 4, "axuda.textoresposta", A},
    {"chktest#", 4, "axuda.correcta", A},
    {"sopae#", 8, "axuda.pista", A},
    {"tamtextos", 0, "axuda.tamanotexto", A},
    {"btrefresca", 0, "axuda.refrescar", A},
    {"btraer", 0, "axuda.traer", A},
    {"bteditaimx", 0, "axuda.editarimaxe", A},
    {"btborrarrec", 0, "axuda.borrarrecurso", A},
    {"labelengadedesde", 0, "rotulo.desde", R},
    {"labelengadeata", 0, "rotulo.ata", R},
    {"engadedesde", 0, "rotulo.desde", A},
    {"engadeata", 0, "rotulo.ata", A},
    // The tool bar.
    {"SpeedButton135", 0, "barra.novo", A},
    {"SpeedButton137", 0, "barra.abrir", A},
    {"bconf", 0, "barra.propiedades", A},
    {"bgardar", 0, "barra.gardar", A},
    {"bgardarnome", 0, "barra.gardarnome", A},
    {"bgardarcomo", 0, "barra.publicar", A},
    {"bpaxinas", 0, "barra.paxinas", A},
    {"btinserir", 0, "barra.importar", A},
    {"SpeedButton133", 0, "barra.axuda", A},
    {"SpeedButton169", 0, "barra.pechar", A},
    {"bidioma", 0, "barra.idioma", A},
    // Text page: how gaps are written.
    {"pistaocos", 0, "pista.ocos", R},
    // Relating: the optional third column.
    {"relacionadocon", 0, "axuda.relacionadocon", A},
    {"relaciona3tx#", 6, "axuda.relacionadocon", A},
    {"relaciona3tx#", 6, "relaciona.opcional", S},
    // Properties: the pupils' language.
    {"labelidiomalibro", 0, "rotulo.idiomalibro", R},
    {"cbidiomalibro", 0, "axuda.idiomalibro", A},
};

void poner(QObject *o, const Axuda &a, const QString &t) {
  switch (a.onde) {
    case Onde::Rotulo:
      if (auto *l = qobject_cast<QLabel *>(o)) l->setText(t);
      break;
    case Onde::Suxestion:
      if (auto *e = qobject_cast<QLineEdit *>(o)) e->setPlaceholderText(t);
      break;
    case Onde::Axuda:
      if (auto *w = qobject_cast<QWidget *>(o)) w->setToolTip(t);
      break;
  }
}

// Every object named `nome` under `raiz`, itself included.
QList<QObject *> buscar(QObject *raiz, const QString &nome) {
  QList<QObject *> r = raiz->findChildren<QObject *>(nome);
  if (raiz->objectName() == nome) r.prepend(raiz);
  return r;
}

}  // namespace

void poraxudas(QObject *raiz, int n) {
  if (!raiz) return;
  for (const Axuda &a : kaxudas) {
    const QString t = QString::fromStdString(textoextra(a.clave, n));
    const QString nome = QString::fromLatin1(a.control);
    if (!nome.endsWith('#')) {
      for (QObject *o : buscar(raiz, nome)) poner(o, a, t);
      continue;
    }
    for (int i = 1; i <= a.ata; ++i)
      for (QObject *o : buscar(raiz, nome.chopped(1) + QString::number(i))) poner(o, a, t);
  }
}

}  // namespace tormid::gui
