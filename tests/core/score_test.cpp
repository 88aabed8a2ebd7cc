#include "drills/score.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace verbarium::drills {
namespace {

struct PercentCase {
  std::int32_t right;
  std::int32_t answered;
  std::int32_t percent;
};

TEST(ScorePercentTest, RoundsHalvesToTheEvenNeighbour) {
  const std::vector<PercentCase> cases = {
      {1, 8, 12},  // 12.5
      {3, 8, 38},  // 37.5
      {5, 8, 62},  // 62.5
      {7, 8, 88},  // 87.5
      {2, 3, 67},  // 66.67
      {1, 3, 33},  // 33.33
      {1, 1, 100},
      {0, 1, 0},
      {1, 2, 50},
      {0, 0, 0},
      {1, 200, 0},      // 0.5
      {3, 200, 2},      // 1.5
      {199, 200, 100},  // 99.5
      {std::numeric_limits<std::int32_t>::max() - 1, std::numeric_limits<std::int32_t>::max(), 100},
  };
  for (const PercentCase& c : cases) {
    EXPECT_EQ(ScorePercentOf(c.right, c.answered), c.percent) << c.right << " of " << c.answered;
  }
}

TEST(ScoreTextTest, IsASpaceTheNumberAndPercentSpace) {
  EXPECT_EQ(ScoreText(67), " 67% ");
  EXPECT_EQ(ScoreText(100), " 100% ");
  EXPECT_EQ(ScoreText(0), " 0% ");
}

TEST(ScoreTest, RunsOverEveryVerdict) {
  Score score;
  std::vector<std::string> texts;
  score.CountRight();
  texts.push_back(ScoreText(score.ScorePercent));
  score.CountWrong();
  texts.push_back(ScoreText(score.ScorePercent));
  score.CountRight();
  texts.push_back(ScoreText(score.ScorePercent));
  EXPECT_EQ(texts, (std::vector<std::string>{" 100% ", " 50% ", " 67% "}));
  EXPECT_EQ(score.AnsweredCount, 3);
  EXPECT_EQ(score.RightCount, 2);
}

TEST(ScoreTest, OneRightInEightAndThreeRightInEight) {
  Score one;
  one.CountRight();
  for (int i = 0; i < 7; ++i) one.CountWrong();
  EXPECT_EQ(one.ScorePercent, 12);
  Score three;
  for (int i = 0; i < 5; ++i) three.CountWrong();
  for (int i = 0; i < 3; ++i) three.CountRight();
  EXPECT_EQ(three.ScorePercent, 38);
}

// A 16-bit count would wrap at 32767 verdicts and show a negative score.
TEST(ScoreTest, CountsPastSixteenBits) {
  Score score;
  for (int i = 0; i < 40000; ++i) score.CountRight();
  score.CountWrong();
  EXPECT_EQ(score.AnsweredCount, 40001);
  EXPECT_EQ(score.RightCount, 40000);
  EXPECT_EQ(score.ScorePercent, 100);
}

TEST(ScoreTest, StopsAtTheLimitInsteadOfWrapping) {
  Score score;
  score.AnsweredCount = std::numeric_limits<std::int32_t>::max();
  score.RightCount = score.AnsweredCount - 1;
  score.CountRight();
  score.CountWrong();
  EXPECT_EQ(score.AnsweredCount, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(score.RightCount, std::numeric_limits<std::int32_t>::max() - 1);
  EXPECT_GE(score.ScorePercent, 0);
}

}  // namespace
}  // namespace verbarium::drills
