/*
 * Maps each message kind to a QMessageBox icon and shows the box modally, so the call returns only
 * when the author closes it.
 */
#include "avisos.h"

#include <QMessageBox>

namespace tormid::gui {

void mostraraviso(QWidget *pai, Aviso tipo, const QString &texto) {
  // An error gets the critical icon, a warning the warning icon, and anything else the information
  // icon.
  const QMessageBox::Icon icona = tipo == Aviso::Erro          ? QMessageBox::Critical
                                  : tipo == Aviso::Advertencia ? QMessageBox::Warning
                                                               : QMessageBox::Information;
  QMessageBox caixa(icona, QStringLiteral("Tormid"), texto, QMessageBox::Ok, pai);
  caixa.exec();
}

}  // namespace tormid::gui
