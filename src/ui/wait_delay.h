#pragma once

#include <cstdint>

class QEventLoop;

namespace verbarium::base {
struct Settings;
}

namespace verbarium::ui {

// One pause that keeps the windows live: events are processed, nothing spins, the timer
// runs on the monotonic clock. End() (from an event handled during the pause) ends it
// early. Any window may be closed while it runs: callers check what they touch
// afterwards.
class Pause {
 public:
  Pause() = default;
  // Destroying a pause while it runs (its owner was closed meanwhile) ends it.
  ~Pause();
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;

  // Returns after `milliseconds` or at End(); 0 or less returns at once.
  void Run(std::int64_t milliseconds);
  void End();
  bool IsRunning() const { return loop_ != nullptr; }

 private:
  QEventLoop* loop_ = nullptr;
  bool* destroyed_ = nullptr;  // while a pause runs: set when the pause is destroyed
};

// The pause after a verdict or a shown answer: returns after `seconds`. 0 or less
// returns at once, and so does a pause begun while the program is ending; ending the
// program during the pause ends it early.
void WaitDelay(std::int32_t seconds);
// The pause of settings.DelayFactor seconds.
void WaitDelay(const base::Settings& settings);

}  // namespace verbarium::ui
