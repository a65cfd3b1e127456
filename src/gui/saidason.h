#pragma once
// The audio back end behind the sound preview. The editor does not link an audio library: the
// back end lives in a module loaded on the first need (see son.cpp), so that start-up never pays
// for the audio stack and a machine without it still runs the editor.

#include <QString>

namespace tormid::gui {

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

}  // namespace tormid::gui

/// The module's one entry point: a new back end, owned by the caller (nullptr when it cannot start).
using CrearSaidaSon = tormid::gui::SaidaSon *(*)();
inline constexpr const char *kNomeCrearSaidaSon = "tormid_crearsaidason";
