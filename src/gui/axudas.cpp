#include "axudas.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "core/textosextra.h"

namespace tormid::gui {
namespace {

struct Axuda {
  const char *control;  ///< object name; a name ending in '#' stands for the names ending 1 to `ata`
  int ata;
  const char *clave;  ///< key of the extra text
  bool rotulo;        ///< the caption of a label rather than a tool tip
};

constexpr Axuda kaxudas[] = {
    {"txtmult#", 4, "axuda.resposta", false},
    {"txtmulta#", 4, "axuda.textoresposta", false},
    {"chktest#", 4, "axuda.correcta", false},
    {"sopae#", 8, "axuda.pista", false},
    {"tamtextos", 0, "axuda.tamanotexto", false},
    {"btrefresca", 0, "axuda.refrescar", false},
    {"btraer", 0, "axuda.traer", false},
    {"bteditaimx", 0, "axuda.editarimaxe", false},
    {"btborrarrec", 0, "axuda.borrarrecurso", false},
    {"labelengadedesde", 0, "rotulo.desde", true},
    {"labelengadeata", 0, "rotulo.ata", true},
    {"engadedesde", 0, "rotulo.desde", false},
    {"engadeata", 0, "rotulo.ata", false},
    {"labelidiomalibro", 0, "rotulo.idiomalibro", true},
    {"cbidiomalibro", 0, "axuda.idiomalibro", false},
};

void poner(QObject *o, const Axuda &a, const QString &t) {
  if (a.rotulo) {
    if (auto *l = qobject_cast<QLabel *>(o)) l->setText(t);
  } else if (auto *w = qobject_cast<QWidget *>(o)) {
    w->setToolTip(t);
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
