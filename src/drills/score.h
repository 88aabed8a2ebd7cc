#pragma once

#include <cstdint>
#include <string>

namespace verbarium::drills {

// The one running score of the whole run, over every exercise. Counted in 32 bits so
// that a long session never wraps.
struct Score {
  std::int32_t AnsweredCount = 0;
  std::int32_t RightCount = 0;
  std::int32_t ScorePercent = 0;

  void CountRight();
  void CountWrong();
};

// right / answered × 100, rounded to the nearest whole number with halves to the even
// neighbour; 0 when nothing has been answered.
std::int32_t ScorePercentOf(std::int32_t right, std::int32_t answered);

// How every score label shows a percentage: a space, the number, "% ".
std::string ScoreText(std::int32_t percent);

}  // namespace verbarium::drills
