#pragma once
// Sound preview: one sound at a time from a file, started and stopped by buttons.

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace tormid::gui {

/// The audio back end behind the sound preview.
class SaidaSon {
 public:
  virtual ~SaidaSon() = default;
  /// Whether an audio output device exists.
  virtual bool dispositivo() = 0;
  /// Plays `ruta` from its start, cutting off the sound that plays.
  virtual void tocar(const QString &ruta) = 0;
  /// Stops the sound that plays (nothing when none).
  virtual void parar() = 0;
};

/// The back end of Qt Multimedia on its GStreamer plug-in.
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
