// Recovery copies of a changed book, and their offer after a session that did not end cleanly.
#include "core/recuperacion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>
#include <ctime>

#include "core/textosextra.h"
#include "tormidf.h"

namespace {

std::string s(const QString &t) { return t.toStdString(); }

}  // namespace

void TForm1::iniciarrecuperacion(const QString &cartafol, int intervalo) {
  QString dir = cartafol.isEmpty() ? QString::fromStdString(tormid::cartafolrecuperacion()) : cartafol;
  if (dir.isEmpty()) return;
  if (!dir.endsWith('/')) dir += '/';
  cartafolcopias = dir;
  clavecopia = QStringLiteral("%1-%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QDateTime::currentMSecsSinceEpoch());
  bloqueocopia_ = std::make_unique<tormid::BloqueoCopia>();
  bloqueocopia_->tomar(s(dir), s(clavecopia));
  // Sessions that were killed before they wrote a copy leave only their lock file behind.
  tormid::limparbloqueos(s(dir));
  if (!temporecuperacion) {
    temporecuperacion = new QTimer(this);
    connect(temporecuperacion, &QTimer::timeout, this, [this] { copiarrecuperacion(); });
  }
  temporecuperacion->start(intervalo);
  QTimer::singleShot(0, this, [this] { ofrecerrecuperacion(); });
}

bool TForm1::copiarrecuperacion() {
  if (cartafolcopias.isEmpty()) return false;
  comprobarcambios();  // the editor on show holds the latest typing
  if (!libroaberto() || !libro.cambiado()) {
    if (copiaescrita_) tormid::borrarcopia(s(cartafolcopias), s(clavecopia));
    copiaescrita_ = false;
    return false;
  }
  // A failed copy leaves the one before it; the next tick tries again.
  if (tormid::gardarcopia(libro, s(cartafolcopias), s(clavecopia), s(rutalibro), std::time(nullptr)))
    copiaescrita_ = true;
  return copiaescrita_;
}

bool TForm1::ofrecerrecuperacion() {
  if (cartafolcopias.isEmpty()) return false;
  for (const tormid::CopiaRecuperacion &c : tormid::copiasrecuperacion(s(cartafolcopias))) {
    if (QString::fromStdString(c.clave) == clavecopia) continue;
    auto bloqueo = std::make_unique<tormid::BloqueoCopia>();
    if (!bloqueo->tomar(s(cartafolcopias), c.clave)) continue;  // a running session's copy
    const QString orixinal = QString::fromStdString(c.rutalibro);
    const QString nome = orixinal.isEmpty()
                             ? QString::fromStdString(tormid::textoextra("librosennome", idiomaactual))
                             : orixinal;
    const QString cando = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(c.tempo))
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString pregunta =
        QString::fromStdString(tormid::textoextra("recuperarcopia", idiomaactual)).arg(nome, cando);
    // Offered copies, taken or not, stay on disk until a clean exit.
    copiasofrecidas_.push_back(std::move(bloqueo));
    if (preguntarsn(pregunta) && restaurarcopia(QString::fromStdString(c.rutacopia), orixinal)) return true;
  }
  return false;
}

bool TForm1::restaurarcopia(const QString &rutacopia, const QString &rutaorixinal) {
  completararranque();
  if (!panelpropiedades) iniciarpropiedades();
  if (!cargarlibro(rutacopia)) return false;
  // The copy stands for the book's own file: its folder, its name, its save dialog.
  rutalibro = rutaorixinal;
  if (!rutaorixinal.isEmpty()) {
    const QFileInfo f(rutaorixinal);
    almacen.dirlibro = s(f.absolutePath() + '/');
    libro.prop.txtlibro = s(f.completeBaseName());
  } else {
    almacen.dirlibro = libro.dirrecursos;
    libro.prop.txtlibro.clear();
  }
  // A resource folder that no longer exists was read as the copy's own folder: the book's folder
  // stands in for it, as when the book itself is opened.
  if (QString::fromStdString(libro.dirrecursos).startsWith(cartafolcopias) && !cartafolcopias.isEmpty())
    ponrecursos(QString::fromStdString(almacen.dirlibro));
  mostrarpropiedades();
  libro.marcarcambiado();
  marcartitulo();
  return true;
}

void TForm1::limparrecuperacion() {
  if (cartafolcopias.isEmpty()) return;
  if (temporecuperacion) temporecuperacion->stop();
  tormid::borrarcopia(s(cartafolcopias), s(clavecopia));
  copiaescrita_ = false;
  for (auto &b : copiasofrecidas_) {
    tormid::borrarcopia(s(cartafolcopias), b->clave());
    b->soltar(true);
  }
  copiasofrecidas_.clear();
  if (bloqueocopia_) bloqueocopia_->soltar(true);
  cartafolcopias.clear();
}
