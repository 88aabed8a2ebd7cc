/*
 * Pins down the delay setting's arithmetic and texts: tenths of a second are turned into whole
 * seconds or a readable label, whole seconds into a scroll bar position, and a language into
 * captions. Each test calls free functions with literal inputs, so the tests share no state and
 * can run in any order.
 */
#include "app/delay_setting.h"

#include <gtest/gtest.h>

namespace verbarium::app {
namespace {
using base::Language;

TEST(DelayFactorFromTenths, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int tenths;
    int seconds;
  };
  // Exact halves separate this rule from rounding half up: 25 tenths is 2.5 and gives 2, while 35
  // is 3.5 and gives 4. Inputs of 5 or less give zero seconds.
  const Case cases[] = {{5, 0},  {15, 2}, {25, 2}, {35, 4}, {45, 4}, {95, 10},
                        {1, 0},  {4, 0},  {6, 1},  {14, 1}, {16, 2}, {20, 2},
                        {24, 2}, {26, 3}, {100, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(DelayFactorFromTenths(c.tenths), c.seconds) << c.tenths << " tenths";
  }
}

TEST(DelayScrollValueFor, StaysOnTheBar) {
  EXPECT_EQ(DelayScrollValueFor(2), 20);
  EXPECT_EQ(DelayScrollValueFor(10), 100);
  EXPECT_EQ(DelayScrollValueFor(11), 100);   // longer delays show at the bar's end
  EXPECT_EQ(DelayScrollValueFor(100), 100);
  EXPECT_EQ(DelayScrollValueFor(0), 1);      // "no pause" has no place on the bar
  // Multiplying the largest 32-bit int by ten would overflow, so the limit has to hold before or
  // without an int product.
  EXPECT_EQ(DelayScrollValueFor(2147483647), 100);
  EXPECT_EQ(DelayScrollValueFor(-5), 1);
}

TEST(DelayDisplayText, TenthsAsSeconds) {
  // The fraction appears only when it is nonzero, so 20 tenths reads "2", not "2.0".
  EXPECT_EQ(DelayDisplayText(25), "2.5 seconds");
  EXPECT_EQ(DelayDisplayText(20), "2 seconds");
  EXPECT_EQ(DelayDisplayText(5), "0.5 seconds");
  EXPECT_EQ(DelayDisplayText(100), "10 seconds");
  EXPECT_EQ(DelayDisplayText(1), "0.1 seconds");
}

TEST(DelayIntervalCaptions, ThreeSetsOfTexts) {
  // These languages, Unknown included, share the English texts.
  for (Language language :
       {Language::English, Language::French, Language::Italian, Language::Spanish,
        Language::Unknown}) {
    const DelayDialogCaptions c = DelayIntervalCaptions(language);
    EXPECT_EQ(c.title, "Set Delay Factor");
    EXPECT_EQ(c.test, "&Test");
    EXPECT_EQ(c.ok, "&OK");
    EXPECT_EQ(c.cancel, "&Cancel");
  }
  const DelayDialogCaptions german = DelayIntervalCaptions(Language::German);
  EXPECT_EQ(german.title, "Verzögerungsintervall");
  EXPECT_EQ(german.test, "&Probe");
  EXPECT_EQ(german.ok, "&OK");
  EXPECT_EQ(german.cancel, "&Abbruch");
  const DelayDialogCaptions latin = DelayIntervalCaptions(Language::Latin);
  EXPECT_EQ(latin.title, "Moram electronicam ordina!");
  EXPECT_EQ(latin.test, "&Probatio");
  EXPECT_EQ(latin.ok, "&Ita");
  EXPECT_EQ(latin.cancel, "&Reverte!");
}

TEST(DummyCaption, ByLanguage) {
  EXPECT_EQ(DummyCaption(Language::English), "Delay");
  EXPECT_EQ(DummyCaption(Language::German), "Verzögerung");
  EXPECT_EQ(DummyCaption(Language::Latin), "Mora");
  // Unlike the dialog captions, these three languages do not get the English word here.
  EXPECT_EQ(DummyCaption(Language::French), "Dilatio");
  EXPECT_EQ(DummyCaption(Language::Italian), "Dilatio");
  EXPECT_EQ(DummyCaption(Language::Spanish), "Dilatio");
}

}  // namespace
}  // namespace verbarium::app
