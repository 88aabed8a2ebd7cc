#include "ui/sound_device.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace verbarium::ui {

SoundDevice::SoundDevice(QObject* parent) : QObject(parent) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::SetFile(const QString& path) {
  path_ = path;
  open_ = false;
  play_pending_ = false;
  effect_.reset();
}

void SoundDevice::Open() { open_ = !path_.isEmpty() && QFileInfo(path_).isFile(); }

void SoundDevice::Play() {
  if (!open_) return;
  ++play_requests_;
  // Without an audio output there is nothing to play on; say nothing.
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  if (!effect_) {
    effect_ = std::make_unique<QSoundEffect>();
    connect(effect_.get(), &QSoundEffect::statusChanged, this, [this] {
      if (!effect_) return;
      if (effect_->status() == QSoundEffect::Ready && play_pending_) {
        play_pending_ = false;
        effect_->play();
      } else if (effect_->status() == QSoundEffect::Error && play_pending_) {
        play_pending_ = false;
        emit Finished();
      }
    });
    connect(effect_.get(), &QSoundEffect::playingChanged, this, [this] {
      if (effect_ && !effect_->isPlaying() && !play_pending_) emit Finished();
    });
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath()));
  }
  if (effect_->status() == QSoundEffect::Ready) {
    effect_->play();
  } else if (effect_->status() != QSoundEffect::Error) {
    play_pending_ = true;  // still loading: play as soon as it is ready
  }
}

bool SoundDevice::IsPlaying() const { return effect_ && (play_pending_ || effect_->isPlaying()); }

}  // namespace verbarium::ui
