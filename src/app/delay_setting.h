#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/language.h"
#include "ui/caption_table.h"

namespace verbarium::app {

// The delay dialog's scroll bar counts tenths of a second.
inline constexpr int kDelayScrollMin = 1;
inline constexpr int kDelayScrollMax = 100;
inline constexpr int kDelayScrollLargeStep = 5;

// Where the bar stands for a DelayFactor of whole seconds. The bar cannot go past ten
// seconds, so a longer delay shows at the bar's end (and a 0 at its start).
int DelayScrollValueFor(std::int32_t delay_factor);

// The whole seconds that OK commits for a bar value: tenths / 10 with halves going to
// the even neighbour.
std::int32_t DelayFactorFromTenths(int tenths);

// "2.5 seconds", "2 seconds", "0.5 seconds".
std::string DelayDisplayText(int tenths);

// The caption tables of the delay dialog (its title, DelayTest, DelayOK, DelayCancel:
// German and Latin have their own, every other language the English ones) and of its
// pause window (Label1).
extern const ui::CaptionTable kDelayIntervalCaptions;
extern const ui::CaptionTable kDummyCaptions;

struct DelayDialogCaptions {
  std::string_view title;
  std::string_view test;
  std::string_view ok;
  std::string_view cancel;
};
DelayDialogCaptions DelayIntervalCaptions(base::Language language);

// The pause window's label.
std::string_view DummyCaption(base::Language language);

}  // namespace verbarium::app
