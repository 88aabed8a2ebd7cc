#include "ui/caption_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "app/main_menu_captions.h"
#include "drills/declension/declension_captions.h"
#include "drills/feedback_captions.h"
#include "drills/pronouns/pronoun_captions.h"

namespace verbarium::ui {
namespace {

using base::Language;

// Each table's language fallbacks, read through one control of it.
struct FallbackCase {
  const char* table_name;
  const CaptionTable* table;
  const char* control;
  Language language;
  std::optional<std::string_view> expected;  // none: the captions stay as they are
};

class CaptionFallbacks : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(CaptionFallbacks, EachTableFallsBackAsItSays) {
  const FallbackCase& c = GetParam();
  EXPECT_EQ(CaptionText(*c.table, c.control, c.language), c.expected) << c.table_name;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CaptionFallbacks,
    ::testing::Values(
        FallbackCase{"main", &app::kMainMenuCaptions, "ExitButton", Language::Latin, "&Egressus"},
        FallbackCase{"main", &app::kMainMenuCaptions, "ExitButton", Language::Italian,
                     std::nullopt},
        FallbackCase{"main", &app::kMainMenuCaptions, "ExitButton", Language::Unknown,
                     std::nullopt},
        FallbackCase{"declension chooser", &drills::kDeclinationChooseCaptions, "Command2",
                     Language::Italian, "&Cancel"},
        FallbackCase{"declension chooser", &drills::kDeclinationChooseCaptions,
                     "DeclinationList(8)", Language::French, "5eme déclension (fém., res -rei)"},
        FallbackCase{"declension drill", &drills::kDeclinationCaptions, "DeclQuitButton",
                     Language::Unknown, "&Quit"},
        FallbackCase{"pronoun chooser", &drills::kPronounChooserCaptions, "PronounChooser",
                     Language::French, "Select a Pronoun:"},
        FallbackCase{"pronoun drill", &drills::kPronounSingularCaptions, "PronounQuit",
                     Language::English, "&Cancel"},
        FallbackCase{"pronoun drill", &drills::kPronounSingularCaptions, "PronounQuit",
                     Language::French, "&Quit"},
        FallbackCase{"pronoun drill", &drills::kPronounSingularCaptions, "Pcontinue",
                     Language::Italian, "&Ok"},
        FallbackCase{"Bravo", &drills::kBravoCaptions, "RightCaption", Language::Italian, "Right!"},
        FallbackCase{"Wrong", &drills::kWrongCaptions, "WrongCaption", Language::French, "Non!"},
        FallbackCase{"Wrong", &drills::kWrongCaptions, "NoSuchControl", Language::French,
                     std::nullopt}));

TEST(PronounGroupTitle, FallsBackToEnglishAndToTheFirstGroup) {
  EXPECT_EQ(drills::PronounGroupTitle(13, Language::French),
            "Relatives: qui-quae-quod (who/which)");
  EXPECT_EQ(drills::PronounGroupTitle(7, Language::Latin), "Pronomina Demonstrativa: hic-haec-hoc");
  EXPECT_EQ(drills::PronounGroupTitle(2, Language::German), "Persönliche Pronomen: ego, tu, ***");
}

TEST(DesignedCaption, IsTheTextBeforeAnyLanguage) {
  EXPECT_EQ(DesignedCaption(app::kMainMenuCaptions, "VersionLabel"), "Versio V");
  EXPECT_EQ(DesignedCaption(drills::kDeclinationChooseCaptions, "DeclinationChoose"),
            "Choose a Declension!");
  EXPECT_EQ(DesignedCaption(drills::kBravoCaptions, "Bravo"), "");
}

}  // namespace
}  // namespace verbarium::ui
