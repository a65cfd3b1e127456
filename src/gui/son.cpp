/*
 * Finds the audio back end in a loadable module and wraps it in a service for the sound preview.
 * ServizoSon checks for a device once, at construction; without one, playing hands the file to the
 * desktop and stopping does nothing. TForm1 creates the service on first need through the
 * replaceable `fabrica`.
 */
#include "son.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLibrary>
#include <QStringList>

#include "tormidf.h"

namespace tormid::gui {

std::unique_ptr<SaidaSon> saidamultimedia() {
  QStringList cartafoles{QCoreApplication::applicationDirPath()};
#ifdef TORMID_REL_MODULOS
  cartafoles << QCoreApplication::applicationDirPath() + QStringLiteral("/" TORMID_REL_MODULOS);
#endif
#ifdef TORMID_DIR_MODULOS
  cartafoles << QStringLiteral(TORMID_DIR_MODULOS);
#endif
  // Folders are tried in order, the program's own first; a folder whose module fails to load or
  // lacks the entry point is skipped.
  for (const QString &c : cartafoles) {
    QLibrary modulo(c + "/tormid_son");
    if (!modulo.load()) continue;
    auto crear = reinterpret_cast<CrearSaidaSon>(modulo.resolve(kNomeCrearSaidaSon));
    if (!crear) continue;
    // The module stays loaded for the life of the program: its back end's code lives there.
    return std::unique_ptr<SaidaSon>(crear());
  }
  return nullptr;
}

std::function<std::unique_ptr<SaidaSon>()> ServizoSon::fabrica = saidamultimedia;

ServizoSon::ServizoSon(std::unique_ptr<SaidaSon> saida, QObject *pai)
    : QObject(pai),
      abrirexterno([](const QUrl &url) { QDesktopServices::openUrl(url); }),
      saida_(std::move(saida)) {
  // A back end that throws while looking for its device counts as having none.
  try {
    activo_ = saida_ && saida_->dispositivo();
  } catch (...) {
    activo_ = false;
  }
}

ServizoSon::~ServizoSon() = default;

void ServizoSon::sonar(const QString &ruta) {
  if (!activo_) {
    if (!ruta.isEmpty() && abrirexterno) abrirexterno(QUrl::fromLocalFile(ruta));
    return;
  }
  // Back-end errors are swallowed, so a failing sound never reaches the event loop.
  try {
    saida_->tocar(ruta);
  } catch (...) {
  }
}

void ServizoSon::pararson() {
  if (!activo_) return;
  try {
    saida_->parar();
  } catch (...) {
  }
}

}  // namespace tormid::gui

// ---- the main window's sound preview ----

void TForm1::iniciarson() {
  if (servizoson) return;
  std::unique_ptr<tormid::gui::SaidaSon> saida;
  try {
    if (tormid::gui::ServizoSon::fabrica) saida = tormid::gui::ServizoSon::fabrica();
  } catch (...) {
  }
  servizoson = new tormid::gui::ServizoSon(std::move(saida), this);
  // Looks up the window's `abrirexterno` at each call, so replacing it later still applies here.
  servizoson->abrirexterno = [this](const QUrl &url) {
    if (abrirexterno)
      abrirexterno(url);
    else
      QDesktopServices::openUrl(url);
  };
  sonactivo = servizoson->activo();
}

void TForm1::sonar(const QString &ruta) {
  if (!servizoson) iniciarson();
  servizoson->sonar(ruta);
}

void TForm1::pararson() {
  if (servizoson) servizoson->pararson();
}

void TForm1::sonarcampo(int k) {
  // An index outside the page's fields does nothing.
  if (k < 0 || k >= tormid::kCampos) return;
  sonar(QString::fromStdString(libro.actual().campos[static_cast<size_t>(k)]));
}
