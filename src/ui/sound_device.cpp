#include "ui/sound_device.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#ifndef VERBARIUM_SOUND_MODULE_BUILD_PATH
#define VERBARIUM_SOUND_MODULE_BUILD_PATH ""
#endif

namespace verbarium::ui {

namespace {

constexpr const char* kModuleName = "verbarium-sound.so";

// The audio module, looked for beside the program (a build tree), in the installed tree's
// private library folder, and where this build made it (for the tests' programs).
MakeSoundBackend SoundModule() {
  static const MakeSoundBackend make = []() -> MakeSoundBackend {
    const QString here = QCoreApplication::applicationDirPath();
    const QStringList candidates = {here + "/" + kModuleName,
                                    here + "/../lib/verbarium/" + kModuleName,
                                    QString(VERBARIUM_SOUND_MODULE_BUILD_PATH)};
    for (const QString& candidate : candidates) {
      if (candidate.isEmpty() || !QFileInfo(candidate).isFile()) continue;
      QLibrary library(candidate);
      if (auto make_backend =
              reinterpret_cast<MakeSoundBackend>(library.resolve(kMakeSoundBackendSymbol))) {
        return make_backend;  // the library stays loaded for the run
      }
    }
    return nullptr;
  }();
  return make;
}

}  // namespace

bool SoundModuleAvailable() { return SoundModule() != nullptr; }

SoundDevice::SoundDevice(QObject* parent) : QObject(parent) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::SetFile(const QString& path) {
  path_ = path;
  open_ = false;
  backend_.reset();
}

void SoundDevice::Open() { open_ = !path_.isEmpty() && QFileInfo(path_).isFile(); }

void SoundDevice::Play() {
  if (!open_) return;
  ++play_requests_;
  if (!backend_) {
    const MakeSoundBackend make = SoundModule();
    if (make == nullptr) return;  // no audio module: nothing to play on, say nothing
    backend_.reset(make());
  }
  // Without an audio output there is nothing to play on; say nothing.
  if (!backend_->HasOutput()) return;
  backend_->Play(path_, [this] { emit Finished(); });
}

bool SoundDevice::IsPlaying() const { return backend_ && backend_->IsPlaying(); }

}  // namespace verbarium::ui
