// The audio module: plays wave files through Qt Multimedia.
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "ui/sound_backend.h"

namespace {

class QtSoundBackend : public verbarium::ui::SoundBackend {
 public:
  bool HasOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

  void Play(const QString& path, std::function<void()> finished) override {
    finished_ = std::move(finished);
    const QUrl source = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (!effect_ || effect_->source() != source) {
      effect_ = std::make_unique<QSoundEffect>();
      QSoundEffect* effect = effect_.get();
      QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
        if (effect->status() == QSoundEffect::Ready && play_pending_) {
          play_pending_ = false;
          effect->play();
        } else if (effect->status() == QSoundEffect::Error && play_pending_) {
          play_pending_ = false;
          Finish();
        }
      });
      QObject::connect(effect, &QSoundEffect::playingChanged, effect, [this, effect] {
        if (!effect->isPlaying() && !play_pending_) Finish();
      });
      effect->setSource(source);
    }
    if (effect_->status() == QSoundEffect::Ready) {
      effect_->play();
    } else if (effect_->status() != QSoundEffect::Error) {
      play_pending_ = true;  // still loading: play as soon as it is ready
    }
  }

  bool IsPlaying() const override { return effect_ && (play_pending_ || effect_->isPlaying()); }

 private:
  void Finish() {
    if (finished_) finished_();
  }

  std::unique_ptr<QSoundEffect> effect_;
  std::function<void()> finished_;
  bool play_pending_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT verbarium::ui::SoundBackend* verbarium_make_sound_backend() {
  return new QtSoundBackend;
}
