#pragma once

#include <QString>
#include <functional>

namespace verbarium::ui {

// What the audio module offers. The module, and with it the whole audio stack, is loaded only
// when a sound is first played, so that a start without sound never loads it.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Whether the machine has an audio output at all.
  virtual bool HasOutput() = 0;
  // Plays the wave file once. `finished` runs when it has ended or could not be played; not
  // after the backend is destroyed.
  virtual void Play(const QString& path, std::function<void()> finished) = 0;
  virtual bool IsPlaying() const = 0;
};

// The module's one entry point: extern "C" SoundBackend* verbarium_make_sound_backend().
using MakeSoundBackend = SoundBackend* (*)();
inline constexpr const char* kMakeSoundBackendSymbol = "verbarium_make_sound_backend";

}  // namespace verbarium::ui
