#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSoundEffect;

namespace verbarium::ui {

// One wave-audio device: give it a file, open it, play it once. A missing file or
// audio device plays nothing and reports nothing.
class SoundDevice : public QObject {
  Q_OBJECT
 public:
  explicit SoundDevice(QObject* parent = nullptr);
  ~SoundDevice() override;

  void SetFile(const QString& path);
  void Open();
  void Play();
  bool IsOpen() const { return open_; }
  // Whether a sound started by Play() is still playing.
  bool IsPlaying() const;

 private:
  std::unique_ptr<QSoundEffect> effect_;
  QString path_;
  bool open_ = false;
};

}  // namespace verbarium::ui
