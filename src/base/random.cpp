#include "base/random.h"

#include <chrono>
#include <cmath>

namespace verbarium::base {

int Random::Draw(int n) {
  if (n <= 0) return 0;
  const int k = static_cast<int>(std::floor(Next() * n));
  return k < 0 ? 0 : (k >= n ? n - 1 : k);
}

ClockRandom::ClockRandom()
    : engine_(static_cast<std::uint64_t>(
          std::chrono::steady_clock::now().time_since_epoch().count() ^
          std::chrono::system_clock::now().time_since_epoch().count())) {}

double ClockRandom::Next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

double ScriptedRandom::Next() {
  if (values_.empty()) return 0.0;
  const double u = values_[next_ < values_.size() ? next_ : values_.size() - 1];
  ++next_;
  return u;
}

}  // namespace verbarium::base
