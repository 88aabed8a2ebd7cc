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

TEST(CaptionFallbacks, EachTableFallsBackAsItSays) {
  const FallbackCase cases[] = {
      {"main", &app::kMainMenuCaptions, "ExitButton", Language::Latin, "&Egressus"},
      {"main", &app::kMainMenuCaptions, "ExitButton", Language::Italian, std::nullopt},
      {"main", &app::kMainMenuCaptions, "ExitButton", Language::Unknown, std::nullopt},
      {"declension chooser", &drills::kDeclinationChooseCaptions, "Command2", Language::Italian,
       "&Cancel"},
      {"declension chooser", &drills::kDeclinationChooseCaptions, "DeclinationList(8)",
       Language::French, "5eme déclension (fém., res -rei)"},
      {"declension drill", &drills::kDeclinationCaptions, "DeclQuitButton", Language::Unknown,
       "&Quit"},
      {"pronoun chooser", &drills::kPronounChooserCaptions, "PronounChooser", Language::French,
       "Select a Pronoun:"},
      {"pronoun drill", &drills::kPronounSingularCaptions, "PronounQuit", Language::English,
       "&Cancel"},
      {"pronoun drill", &drills::kPronounSingularCaptions, "PronounQuit", Language::French,
       "&Quit"},
      {"pronoun drill", &drills::kPronounSingularCaptions, "Pcontinue", Language::Italian, "&Ok"},
      {"Bravo", &drills::kBravoCaptions, "RightCaption", Language::Italian, "Right!"},
      {"Wrong", &drills::kWrongCaptions, "WrongCaption", Language::French, "Non!"},
      {"Wrong", &drills::kWrongCaptions, "NoSuchControl", Language::French, std::nullopt}};
  for (const FallbackCase& c : cases) {
    EXPECT_EQ(CaptionText(*c.table, c.control, c.language), c.expected)
        << c.table_name << ", " << c.control << ", " << base::LanguageName(c.language);
  }
}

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
