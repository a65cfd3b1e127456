#include "son.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "tormidf.h"

namespace tormid::gui {

namespace {

/// QMediaPlayer with its audio output, created on the first sound.
class SaidaMultimedia : public SaidaSon {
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

std::unique_ptr<SaidaSon> saidamultimedia() { return std::make_unique<SaidaMultimedia>(); }

std::function<std::unique_ptr<SaidaSon>()> ServizoSon::fabrica = saidamultimedia;

ServizoSon::ServizoSon(std::unique_ptr<SaidaSon> saida, QObject *pai)
    : QObject(pai),
      abrirexterno([](const QUrl &url) { QDesktopServices::openUrl(url); }),
      saida_(std::move(saida)) {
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
  if (k < 0 || k >= tormid::kCampos) return;
  sonar(QString::fromStdString(libro.actual().campos[static_cast<size_t>(k)]));
}
