#include "drills/score.h"

#include <limits>

namespace verbarium::drills {

namespace {

constexpr std::int32_t kCountLimit = std::numeric_limits<std::int32_t>::max();

}  // namespace

// Past two thousand million verdicts the score simply stops moving rather than wrap.
void Score::CountRight() {
  if (AnsweredCount == kCountLimit) return;
  ++AnsweredCount;
  ++RightCount;
  ScorePercent = ScorePercentOf(RightCount, AnsweredCount);
}

void Score::CountWrong() {
  if (AnsweredCount == kCountLimit) return;
  ++AnsweredCount;
  ScorePercent = ScorePercentOf(RightCount, AnsweredCount);
}

std::int32_t ScorePercentOf(std::int32_t right, std::int32_t answered) {
  if (answered <= 0) return 0;
  // Exact integer arithmetic: 100·right = q·answered + r, then round half to even.
  const std::int64_t scaled = static_cast<std::int64_t>(right) * 100;
  std::int64_t quotient = scaled / answered;
  const std::int64_t twice_remainder = (scaled % answered) * 2;
  if (twice_remainder > answered || (twice_remainder == answered && quotient % 2 != 0)) {
    ++quotient;
  }
  return static_cast<std::int32_t>(quotient);
}

std::string ScoreText(std::int32_t percent) { return " " + std::to_string(percent) + "% "; }

}  // namespace verbarium::drills
