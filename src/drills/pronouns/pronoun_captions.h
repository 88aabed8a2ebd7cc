#pragma once

#include <array>
#include <string_view>

#include "base/language.h"
#include "ui/caption_table.h"

namespace verbarium::drills {

// The captions of the pronoun chooser: its title, PronounChooseOK, PronounChooseCancel
// and the five rows of PronounChooseList. French, Italian and any unknown language use
// the English ones (the French column is empty).
extern const ui::CaptionTable kPronounChooserCaptions;

// The captions of the pronoun drill window: its title, Pcontinue, PronounQuit, Label16.
// French and Italian (and unknown languages) keep the window's own design texts (the
// French column is empty).
extern const ui::CaptionTable kPronounSingularCaptions;

// The group titles of PronounSingLabel, one row per group base ("1", "4", "7", "10",
// "13"); French, Italian and unknown languages use the English titles (the French
// column is empty).
extern const ui::CaptionTable kPronounGroupTitles;

// The group title for a group base (1, 4, 7, 10, 13; any other base gives the first
// group's).
std::string_view PronounGroupTitle(int group_base, base::Language language);

// The captions of Frame1..Frame3 for a group and page (0 singular, 1 plural), the same in
// every language.
std::array<const char*, 3> PronounFrameCaptions(int group_base, int page);

// The case labels beside each frame, nominative to ablative.
inline constexpr std::array<const char*, 5> kPronounCaseLabels = {"N", "G", "D", "A", "Ab"};

inline constexpr const char* kPluralLabelCaption = "Plural";

}  // namespace verbarium::drills
