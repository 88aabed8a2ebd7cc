#include "ui/wait_delay.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "base/settings.h"

namespace verbarium::ui {

void Pause::Run(std::int64_t milliseconds) {
  if (milliseconds <= 0 || loop_ != nullptr) return;
  const std::int64_t capped = std::min<std::int64_t>(milliseconds, std::numeric_limits<int>::max());
  // The timer runs on the monotonic clock, so the pause also ends across midnight or a
  // change of the wall clock; the nested loop sleeps until an event or the timer comes.
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(capped));
  bool destroyed = false;
  loop_ = &loop;
  destroyed_ = &destroyed;
  loop.exec();
  if (destroyed) return;
  loop_ = nullptr;
  destroyed_ = nullptr;
}

Pause::~Pause() {
  if (destroyed_ != nullptr) *destroyed_ = true;
  End();
}

void Pause::End() {
  if (loop_ != nullptr) loop_->quit();
}

void WaitDelay(std::int32_t seconds) {
  if (seconds <= 0) return;
  Pause pause;
  pause.Run(std::int64_t{seconds} * 1000);
}

void WaitDelay(const base::Settings& settings) { WaitDelay(settings.DelayFactor); }

}  // namespace verbarium::ui
