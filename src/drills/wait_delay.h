#pragma once

#include <cstdint>

namespace verbarium::base {
struct Settings;
}

namespace verbarium::drills {

// The pause after a verdict or a shown answer: returns after `seconds` while the windows
// stay live (events are processed, nothing spins). 0 or less returns at once, and so
// does a pause begun while the program is ending; ending the program during the pause
// ends it early. Any window may be closed while it runs: callers check what they touch
// afterwards.
void WaitDelay(std::int32_t seconds);
// The pause of settings.DelayFactor seconds.
void WaitDelay(const base::Settings& settings);

}  // namespace verbarium::drills
