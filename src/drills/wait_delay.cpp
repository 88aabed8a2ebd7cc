#include "drills/wait_delay.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "base/settings.h"

namespace verbarium::drills {

void WaitDelay(std::int32_t seconds) {
  if (seconds <= 0) return;
  const std::int64_t milliseconds =
      std::min<std::int64_t>(std::int64_t{seconds} * 1000, std::numeric_limits<int>::max());
  // The timer runs on the monotonic clock, so the pause also ends across midnight or a
  // change of the wall clock; the nested loop sleeps until an event or the timer comes.
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(milliseconds));
  loop.exec();
}

void WaitDelay(const base::Settings& settings) { WaitDelay(settings.DelayFactor); }

}  // namespace verbarium::drills
