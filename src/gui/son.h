#pragma once
// Sound preview: one sound at a time from a file, started and stopped by buttons.

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "saidason.h"

namespace tormid::gui {

/// The back end of the audio module (Qt Multimedia on its GStreamer plug-in), loaded from the
/// program's folder or the build's module folder; nullptr when the module cannot be loaded.
std::unique_ptr<SaidaSon> saidamultimedia();

/// The sound service of the main window: `sonar` and `pararson`.
class ServizoSon : public QObject {
  Q_OBJECT
 public:
  /// Opens `saida`; any failure (or no device) leaves the service inactive, never fatal.
  ServizoSon(std::unique_ptr<SaidaSon> saida, QObject *pai = nullptr);
  ~ServizoSon() override;

  /// `sonactivo`: an audio output device was found.
  bool activo() const { return activo_; }
  /// Plays a file; without a device hands it to `abrirexterno` (an empty name does nothing).
  void sonar(const QString &ruta);
  /// Stops the sound (only with a device).
  void pararson();

  /// Opens a file with the desktop's default application (tests replace it).
  std::function<void(const QUrl &)> abrirexterno;

  /// The back end used by the windows created from now on (tests install a fake one).
  static std::function<std::unique_ptr<SaidaSon>()> fabrica;

 private:
  std::unique_ptr<SaidaSon> saida_;
  bool activo_ = false;
};

}  // namespace tormid::gui
