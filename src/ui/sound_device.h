#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "ui/sound_backend.h"


namespace verbarium::ui {

// Whether the audio module can be loaded (it is loaded on the first sound, not before).
bool SoundModuleAvailable();

// One wave-audio device: give it a file, open it, play it once. A missing file or
// audio device plays nothing and reports nothing.
class SoundDevice : public QObject {
  Q_OBJECT
 public:
  explicit SoundDevice(QObject* parent = nullptr);
  ~SoundDevice() override;

  void SetFile(const QString& path);
  // Opening succeeds only for a file that exists.
  void Open();
  // Plays the file once if the device is open; otherwise does nothing.
  void Play();
  bool IsOpen() const { return open_; }
  // Whether a sound started by Play() is still playing.
  bool IsPlaying() const;
  // How often Play() was asked while the device was open: what a listener would have heard
  // had an audio output been there.
  int PlayRequests() const { return play_requests_; }

 signals:
  // A sound started by Play() has ended, or could not be played after all.
  void Finished();

 private:
  std::unique_ptr<SoundBackend> backend_;
  QString path_;
  bool open_ = false;
  int play_requests_ = 0;
};

}  // namespace verbarium::ui
