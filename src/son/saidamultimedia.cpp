// The audio module: the sound preview's back end on Qt Multimedia (GStreamer plug-in). Built as a
// module the editor loads on the first need, so that the editor itself links no audio library.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

#include "saidason.h"

namespace {

/// QMediaPlayer with its audio output, created on the first sound.
class SaidaMultimedia : public tormid::gui::SaidaSon {
 public:
  SaidaMultimedia() {
    // The ffmpeg plug-in ends the process when there is no audio device; GStreamer plays silently.
    if (qgetenv("QT_MEDIA_BACKEND") != "gstreamer") qputenv("QT_MEDIA_BACKEND", "gstreamer");
  }
  bool dispositivo() override { return !QMediaDevices::audioOutputs().isEmpty(); }
  void tocar(const QString &ruta) override {
    if (!reprodutor_) {
      reprodutor_ = std::make_unique<QMediaPlayer>();
      saida_ = std::make_unique<QAudioOutput>();
      reprodutor_->setAudioOutput(saida_.get());
    }
    reprodutor_->stop();
    const QUrl url = QUrl::fromLocalFile(ruta);
    if (reprodutor_->source() != url) reprodutor_->setSource(url);
    reprodutor_->play();
  }
  void parar() override {
    if (reprodutor_) reprodutor_->stop();
  }
  ~SaidaMultimedia() override {
    if (reprodutor_) reprodutor_->setAudioOutput(nullptr);
  }

 private:
  std::unique_ptr<QMediaPlayer> reprodutor_;
  std::unique_ptr<QAudioOutput> saida_;
};

}  // namespace

extern "C" Q_DECL_EXPORT tormid::gui::SaidaSon *tormid_crearsaidason() {
  try {
    return new SaidaMultimedia;
  } catch (...) {
    return nullptr;
  }
}
