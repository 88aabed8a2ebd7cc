#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/lexicon.h"
#include "base/random.h"
#include "drills/noun_quiz/noun_quiz_captions.h"
#include "drills/noun_quiz/noun_quiz_drill.h"
#include "paradigm/declension.h"

namespace verbarium::drills {
namespace {

using base::ScriptedRandom;
using paradigm::DeclensionTables;
using paradigm::kCaseSlots;
using Decl = NounQuizDeclension;

// Builds the tables as the quiz does: vowel length always marked, whatever the setting
// left in the lexicon's stems.
void BuildQuizTables(DeclensionTables& tables, const base::Lexicon& lexicon,
                     const std::string& language, base::Random& random) {
  paradigm::BuildDeclensionTable(tables, lexicon, base::ParseLanguage(language), ":", random);
}

// One scripted value per class in build order, landing on `positions` (default 1).
void PushPositions(ScriptedRandom& random, const base::Lexicon& lexicon,
                   const std::map<int, int>& positions = {}) {
  for (int c : paradigm::kDeclensionBuildOrder) {
    const auto it = positions.find(c);
    const int position = it == positions.end() ? 1 : it->second;
    random.Push(
        ScriptedRandom::For(position - 1, std::max(paradigm::NounDrawCount(lexicon, c), 1)));
  }
}

void AddNoun(base::Lexicon& lexicon, int noun_class, bool shown, base::NounEntry noun) {
  base::StripOutColons(noun.MainStem, shown);
  base::StripOutColons(noun.SecondaryStem, shown);
  lexicon.Nouns[noun_class][++lexicon.NounCount[noun_class]] = std::move(noun);
}

// One noun per lexicon class, stems as the reader leaves them for the setting. Class 8
// holds sermo at 1 and canis at 2, whose nominative and genitive singular are one form.
base::Lexicon SmallLexicon(bool shown) {
  base::Lexicon lexicon;
  AddNoun(lexicon, 1, shown, {"f", "puell", "", "girl", "niña", "fille", "Mädchen"});
  AddNoun(lexicon, 2, shown, {"m", "hort", "", "garden", "jardín", "jardin", "Garten"});
  AddNoun(lexicon, 3, shown, {"m", "ag", "", "field", "campo", "champ", "Acker"});
  AddNoun(lexicon, 4, shown, {"n", "do:n", "", "gift", "regalo", "cadeau", "Geschenk"});
  AddNoun(lexicon, 8, shown, {"m", "sermo:", "sermo:n", "speech", "discurso", "discours", "Rede"});
  AddNoun(lexicon, 8, shown, {"m", "canis", "can", "dog", "perro", "chien", "Hund"});
  AddNoun(lexicon, 9, shown, {"n", "corpus", "", "body", "cuerpo", "corps", "Körper"});
  AddNoun(lexicon, 6, shown, {"n", "corn", "", "horn", "cuerno", "corne", "Horn"});
  AddNoun(lexicon, 7, shown, {"f", "r", "", "thing", "cosa", "chose", "Sache"});
  return lexicon;
}

base::Lexicon ShippedLexicon(bool shown) {
  base::Lexicon lexicon;
  EXPECT_FALSE(base::ReadNounLexicon(std::filesystem::path(VERBARIUM_SOURCE_DATA_DIR) / "nouns.cfg",
                                     shown, lexicon));
  return lexicon;
}

struct Quiz {
  explicit Quiz(bool shown, std::string language = "English")
      : Quiz(SmallLexicon(shown), std::move(language)) {}
  Quiz(base::Lexicon words, std::string language)
      : lexicon(std::move(words)),
        drill([this, language](
                  DeclensionTables& tables) { BuildQuizTables(tables, lexicon, language, random); },
              random) {}

  // Scripts the next question: class, slot, then the builder's noun draws.
  void Script(int noun_class, int slot, const std::map<int, int>& positions = {}) {
    random.Push(ScriptedRandom::For(noun_class - 1, kNounQuizClasses));
    random.Push(ScriptedRandom::For(slot, kNounQuizSlots));
    PushPositions(random, lexicon, positions);
  }
  void Ask(int noun_class, int slot, const std::map<int, int>& positions = {}) {
    Script(noun_class, slot, positions);
    drill.Ask();
  }

  base::Lexicon lexicon;
  ScriptedRandom random;
  NounQuizDrill drill;
};

NounQuizSlotFlags Flags(std::initializer_list<int> slots) {
  NounQuizSlotFlags flags{};
  for (int s : slots) flags[s] = true;
  return flags;
}

TEST(NounQuizIdentification, NamesEveryCaseAndNumberTheFormCanBe) {
  struct Case {
    const char* what;
    bool shown;
    const char* language;
    int noun_class;
    int slot;
    std::map<int, int> positions;
    const char* form;
    const char* identification;
  };
  // clang-format off
  const Case cases[] = {
      {"puellae", true, "English", 1, 1, {}, "puellae",
       "First Declension:singular Genitive Dative Plural Nominative"},
      {"puellae in German", true, "German", 1, 2, {}, "puellae",
       "1. Deklination:singular Genitive Dative Plural Nominative"},
      {"puella, vowel length hidden", false, "English", 1, 0, {}, "puella",
       "First Declension:singular Nominative"},
      {"puella: is the ablative alone", false, "English", 1, 4, {}, "puella:",
       "First Declension:singular Ablative"},
      {"sermo:", true, "English", 8, 0, {}, "sermo:", "Third Declension:singular Nominative"},
      {"sermo:ne:s", true, "English", 8, 5, {}, "sermo:ne:s",
       "Third Declension: Plural Nominative Accusative"},
      {"sermone:s, vowel length hidden", false, "English", 8, 8, {}, "sermone:s",
       "Third Declension: Plural Nominative Accusative"},
      {"canis: nominative and genitive are one form", true, "English", 8, 0, {{8, 2}}, "canis",
       "Third Declension:singular Nominative Genitive"},
      {"fru:ctus", true, "English", 5, 0, {}, "fru:ctus", "Fourth Declension:singular Nominative"},
      {"fru:ctus, vowel length hidden", false, "English", 5, 0, {}, "fru:ctus",
       "Fourth Declension:singular Nominative"},
      {"fru:ctu:s", true, "English", 5, 1, {}, "fru:ctu:s",
       "Fourth Declension:singular Genitive Plural Nominative Accusative"},
      {"fru:ctu:s, vowel length hidden", false, "English", 5, 8, {}, "fru:ctu:s",
       "Fourth Declension:singular Genitive Plural Nominative Accusative"},
      {"horti:", true, "Spanish", 2, 1, {}, "horti:",
       "Segunda declinación:singular Genitive Plural Nominative"},
      {"cornu:", true, "Latin", 6, 3, {}, "cornu:",
       "Quarta Declinatio:singular Nominative Dative Accusative Ablative"},
      {"re:s", true, "English", 7, 0, {}, "re:s",
       "Fifth Declension:singular Nominative Plural Nominative Accusative"},
      {"rei:", true, "French", 7, 1, {}, "rei:", "Fifth Declension:singular Genitive Dative"},
      {"agri:s", true, "English", 3, 7, {}, "agri:s", "Second Declension: Plural Dative Ablative"},
      {"dona, vowel length hidden", false, "English", 4, 5, {}, "dona",
       "Second Declension: Plural Nominative Accusative"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Quiz quiz(c.shown, c.language);
    quiz.Ask(c.noun_class, c.slot, c.positions);
    EXPECT_EQ(quiz.drill.noun_class(), c.noun_class);
    EXPECT_EQ(quiz.drill.slot(), c.slot);
    EXPECT_EQ(quiz.drill.form(), c.form);
    EXPECT_EQ(quiz.drill.identification(), c.identification);
  }
}

TEST(NounQuizIdentification, ShowsTheGlossLineOfTheDrawnNoun) {
  Quiz quiz(true);
  quiz.Ask(5, 3);
  EXPECT_EQ(quiz.drill.gloss_line(), "fru:ctus -us (m) = fruit");
  quiz.Ask(1, 0);
  EXPECT_EQ(quiz.drill.gloss_line(), "puella (f) = girl");
}

TEST(NounQuizIdentification, TheSixthFifthDeclensionNounIsFacies) {
  for (const char* language : {"English", "Spanish", "German", "Latin"}) {
    Quiz quiz(ShippedLexicon(true), language);
    quiz.Ask(7, 3, {{7, 6}});
    EXPECT_EQ(quiz.drill.form(), "faciem");
    EXPECT_EQ(quiz.drill.tables().NounForms[7][1], "facie:i:");
    const std::map<std::string, std::string> lines = {{"English", "facie:s (f) = face"},
                                                      {"Spanish", "facie:s (f) = cara"},
                                                      {"German", "facie:s (f) = Gesicht"},
                                                      {"Latin", "facie:s (f)"}};
    EXPECT_EQ(quiz.drill.gloss_line(), lines.at(language));
  }
  EXPECT_EQ(Quiz(ShippedLexicon(true), "English").lexicon.Nouns[7][6].MainStem, "faci");
}

TEST(NounQuizDrill, NeverAsksACellWithoutAForm) {
  struct Case {
    const char* what;
    int position;
    int slot;           // drawn first
    int redraw;         // among the cells with a form, when the drawn one has none
    int filled;         // how many of the nine asked cells have a form
    const char* form;   // then asked
    const char* identification;
  };
  // spes has no genitive, dative or ablative plural, fides no plural (A&G 98.a).
  const Case cases[] = {
      {"spe:s stands", 3, 5, -1, 7, "spe:s",
       "Fifth Declension:singular Nominative Plural Nominative Accusative"},
      {"no spe:rum", 3, 6, 6, 7, "spe:s",
       "Fifth Declension:singular Nominative Plural Nominative Accusative"},
      {"no spe:bus", 3, 7, 1, 7, "spei:", "Fifth Declension:singular Genitive Dative"},
      {"no fide:s in the plural", 4, 5, 0, 5, "fide:s", "Fifth Declension:singular Nominative"},
      {"no fidei: plural either", 4, 8, 3, 5, "fidem", "Fifth Declension:singular Accusative"},
      {"no acie:rum", 7, 6, 4, 7, "acie:", "Fifth Declension:singular Ablative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Quiz quiz(ShippedLexicon(true), "English");
    quiz.Script(7, c.slot, {{7, c.position}});
    const std::size_t scripted = 2 + paradigm::kDeclensionBuildOrder.size();
    if (c.redraw >= 0) quiz.random.Push(ScriptedRandom::For(c.redraw, c.filled));
    quiz.drill.Ask();
    EXPECT_EQ(quiz.random.drawn(), scripted + (c.redraw >= 0 ? 1 : 0));
    EXPECT_EQ(quiz.drill.form(), c.form);
    EXPECT_EQ(quiz.drill.identification(), c.identification);
  }
}

// The slots that share one form, typed from the endings with vowel length marked; every
// slot not listed stands alone.
const std::map<int, std::vector<std::set<int>>> kSharedForms = {
    {1, {{1, 2, 5}, {7, 9}}},         {2, {{1, 5}, {2, 4}, {7, 9}}},
    {3, {{1, 5}, {2, 4}, {7, 9}}},    {4, {{0, 3}, {2, 4}, {5, 8}, {7, 9}}},
    {5, {{1, 5, 8}, {7, 9}}},         {6, {{0, 2, 3, 4}, {5, 8}, {7, 9}}},
    {7, {{0, 5, 8}, {1, 2}, {7, 9}}}, {8, {{5, 8}, {7, 9}}},
};

// The cells a fifth-declension noun has no form in, by position: spes, species, facies
// and acies have only the nominative and accusative plural, fides no plural (A&G 98.a).
const std::map<int, std::set<int>> kFifthEmptyCells = {
    {3, {6, 7, 9}}, {4, {5, 6, 7, 8, 9}}, {5, {6, 7, 9}}, {6, {6, 7, 9}}, {7, {6, 7, 9}}};

std::set<int> EmptyCells(int noun_class, int position) {
  const auto it = kFifthEmptyCells.find(position);
  return noun_class == 7 && it != kFifthEmptyCells.end() ? it->second : std::set<int>{};
}

NounQuizSlotFlags ExpectedAnswer(int noun_class, int slot, const std::set<int>& empty = {}) {
  for (const std::set<int>& group : kSharedForms.at(noun_class)) {
    if (group.count(slot) == 0) continue;
    NounQuizSlotFlags flags{};
    for (int s : group) flags[s] = empty.count(s) == 0;
    return flags;
  }
  return Flags({slot});
}

std::string SlotList(const NounQuizSlotFlags& flags) {
  std::string text;
  for (int s = 0; s < kCaseSlots; ++s) {
    if (flags[s]) text += std::to_string(s) + " ";
  }
  return text;
}

TEST(NounQuizAnswerSlots, EveryShippedNounInBothVowelSettingsSharesTheFormsOfItsEndings) {
  for (const bool shown : {true, false}) {
    const base::Lexicon lexicon = ShippedLexicon(shown);
    for (int c = 1; c <= kNounQuizClasses; ++c) {
      for (int position = 1; position <= paradigm::NounDrawCount(lexicon, c); ++position) {
        if (!paradigm::IsAskedPosition(c, position)) continue;
        ScriptedRandom random;
        PushPositions(random, lexicon, {{c, position}});
        DeclensionTables tables;
        BuildQuizTables(tables, lexicon, "English", random);
        ASSERT_EQ(tables.NounPosition[c], position);
        const std::set<int> empty = EmptyCells(c, position);
        for (int slot = 0; slot < kCaseSlots; ++slot) {
          // A cell without a form is never asked.
          if (empty.count(slot) != 0) {
            EXPECT_EQ(tables.NounForms[c][slot], "") << "class " << c << " slot " << slot;
            continue;
          }
          const NounQuizSlotFlags answer = NounQuizAnswerSlots(tables, c, slot);
          EXPECT_EQ(SlotList(answer), SlotList(ExpectedAnswer(c, slot, empty)))
              << "class " << c << " position " << position << " slot " << slot << " ("
              << tables.NounForms[c][slot] << "), vowel length " << (shown ? "shown" : "hidden");
          for (int s = 0; s < kCaseSlots; ++s) {
            EXPECT_EQ(answer[s], tables.NounForms[c][s] == tables.NounForms[c][slot]);
          }
        }
      }
    }
  }
}

TEST(NounQuizAnswerSlots, OutsideTheTablesIsEmpty) {
  DeclensionTables tables;
  for (const auto& [noun_class, slot] :
       std::vector<std::pair<int, int>>{{0, 0}, {10, 0}, {1, -1}, {1, 10}}) {
    EXPECT_EQ(SlotList(NounQuizAnswerSlots(tables, noun_class, slot)), "")
        << noun_class << "/" << slot;
  }
}

TEST(NounQuizCaseText, WritesTheNumbersOnlyWhenOneOfTheirSlotsIsFlagged) {
  EXPECT_EQ(NounQuizCaseText(Flags({})), "");
  EXPECT_EQ(NounQuizCaseText(Flags({9})), " Plural Ablative");
  EXPECT_EQ(NounQuizCaseText(Flags({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})),
            "singular Nominative Genitive Dative Accusative Ablative Plural Nominative Genitive "
            "Dative Accusative Ablative");
}

TEST(NounQuizJudging, RightOnlyWithExactlyTheAnswerSlotsAndTheDrawnDeclension) {
  struct Case {
    const char* what;
    int noun_class;
    NounQuizSlotFlags answer;
    NounQuizSlotFlags ticked;
    Decl chosen;
    bool right;
  };
  const NounQuizSlotFlags puellae = Flags({1, 2, 5});
  const Case cases[] = {
      {"all three, first", 1, puellae, puellae, Decl::kFirst, true},
      {"one slot missing", 1, puellae, Flags({1, 2}), Decl::kFirst, false},
      {"one slot too many", 1, puellae, Flags({1, 2, 5, 9}), Decl::kFirst, false},
      {"nothing ticked", 1, puellae, Flags({}), Decl::kFirst, false},
      {"right slots, second", 1, puellae, puellae, Decl::kSecond, false},
      {"class 8 is third", 8, Flags({0}), Flags({0}), Decl::kThird, true},
      {"class 8 is not the i-stem", 8, Flags({0}), Flags({0}), Decl::kThirdIStem, false},
      {"class 6 is fourth", 6, Flags({5, 8}), Flags({5, 8}), Decl::kFourth, true},
      {"class 7 is not fourth", 7, Flags({1, 2}), Flags({1, 2}), Decl::kFourth, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsRightNounQuizAnswer(c.answer, c.noun_class, c.ticked, c.chosen), c.right) << c.what;
  }
}

TEST(NounQuizJudging, EachClassBelongsToOneDeclensionEntry) {
  const std::map<int, Decl> expected = {{1, Decl::kFirst},  {2, Decl::kSecond}, {3, Decl::kSecond},
                                        {4, Decl::kSecond}, {5, Decl::kFourth}, {6, Decl::kFourth},
                                        {7, Decl::kFifth},  {8, Decl::kThird}};
  for (const auto& [noun_class, declension] : expected) {
    for (int entry = 0; entry < kNounQuizDeclensions; ++entry) {
      const Decl chosen = static_cast<Decl>(entry);
      EXPECT_EQ(IsRightNounQuizAnswer(Flags({0}), noun_class, Flags({0}), chosen),
                chosen == declension)
          << "class " << noun_class << ", entry " << entry;
    }
  }
  const char* texts[] = {"First Declension",        "Second Declension", "Third Declension",
                         "Third i-stem Declension", "Fourth Declension", "Fifth Declension"};
  for (int entry = 0; entry < kNounQuizDeclensions; ++entry) {
    EXPECT_STREQ(NounQuizDeclensionText(static_cast<Decl>(entry)), texts[entry]);
  }
}

TEST(NounQuizDraw, StaysWithinClassesOneToEightAndSlotsZeroToEight) {
  std::set<int> classes;
  std::set<int> slots;
  for (const double u : {0.0, 0.05, 0.124, 0.125, 0.5, 0.874, 0.875, 0.99, 0.999999999}) {
    ScriptedRandom random({u, u});
    const NounQuizDraw draw = DrawNounQuizQuestion(NounQuizInclusion(), random);
    classes.insert(draw.noun_class);
    slots.insert(draw.slot);
  }
  for (int k = 0; k < 9; ++k) {
    ScriptedRandom random({ScriptedRandom::For(k % 8, 8), ScriptedRandom::For(k, 9)});
    const NounQuizDraw draw = DrawNounQuizQuestion(NounQuizInclusion(), random);
    EXPECT_EQ(draw.noun_class, k % 8 + 1);
    EXPECT_EQ(draw.slot, k);
    classes.insert(draw.noun_class);
    slots.insert(draw.slot);
  }
  EXPECT_EQ(classes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(NounQuizDraw, TheIncludedDeclensionsBoundTheClasses) {
  struct Case {
    std::vector<Decl> included;
    std::set<int> classes;
  };
  const Case cases[] = {
      {{Decl::kFifth}, {7}},
      {{Decl::kSecond}, {2, 3, 4}},
      {{Decl::kThird, Decl::kFourth}, {5, 6, 8}},
      {{Decl::kFirst, Decl::kSecond, Decl::kThird, Decl::kFourth, Decl::kFifth},
       {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    NounQuizInclusion inclusion;
    for (Decl d : kNounQuizIncludable) inclusion.Set(d, true);
    for (Decl d : kNounQuizIncludable) {
      if (std::find(c.included.begin(), c.included.end(), d) == c.included.end()) {
        inclusion.Set(d, false);
      }
    }
    std::set<int> drawn;
    for (double u = 0.0; u < 1.0; u += 0.01) {
      ScriptedRandom random({u, 0.0});
      drawn.insert(DrawNounQuizQuestion(inclusion, random).noun_class);
    }
    EXPECT_EQ(drawn, c.classes) << *c.classes.begin();
    const std::vector<int> listed = inclusion.Classes();
    EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), c.classes);
  }
}

TEST(NounQuizInclusion, KeepsOneDeclensionIncludedAndNeverTheIStem) {
  NounQuizInclusion inclusion;
  for (Decl d : kNounQuizIncludable) EXPECT_TRUE(inclusion.Includes(d));
  EXPECT_FALSE(inclusion.Includes(Decl::kThirdIStem));
  EXPECT_FALSE(inclusion.Set(Decl::kThirdIStem, true));
  EXPECT_FALSE(inclusion.Includes(Decl::kThirdIStem));
  for (Decl d : {Decl::kFirst, Decl::kSecond, Decl::kThird, Decl::kFourth}) {
    EXPECT_TRUE(inclusion.Set(d, false));
  }
  EXPECT_FALSE(inclusion.Set(Decl::kFifth, false));
  EXPECT_TRUE(inclusion.Includes(Decl::kFifth));
  EXPECT_EQ(inclusion.Classes(), std::vector<int>{7});
  EXPECT_TRUE(inclusion.Set(Decl::kFirst, true));
  EXPECT_TRUE(inclusion.Set(Decl::kFifth, false));
  EXPECT_EQ(inclusion.Classes(), std::vector<int>{1});
}

TEST(NounQuizDrill, ARightAnswerAsksTheNextQuestionAndAWrongOneTheSameAgain) {
  Quiz quiz(true);
  EXPECT_EQ(quiz.drill.state(), DrillState::kDone);
  quiz.Ask(1, 1);
  EXPECT_FALSE(quiz.drill.IdentificationShown());
  const std::uint64_t first = quiz.drill.asked_item();

  EXPECT_EQ(quiz.drill.Judge(Flags({1, 2}), Decl::kFirst), Verdict::kWrong);
  EXPECT_TRUE(quiz.drill.IdentificationShown());
  EXPECT_EQ(quiz.drill.Judge(Flags({1, 2, 5}), Decl::kFirst), Verdict::kNone);
  quiz.drill.AfterWrong();
  EXPECT_EQ(quiz.drill.state(), DrillState::kAsking);
  EXPECT_FALSE(quiz.drill.IdentificationShown());
  EXPECT_EQ(quiz.drill.asked_item(), first);
  EXPECT_EQ(quiz.drill.form(), "puellae");

  EXPECT_EQ(quiz.drill.Judge(Flags({1, 2, 5}), Decl::kFirst), Verdict::kRight);
  quiz.drill.AfterWrong();  // not the verdict being served: nothing
  EXPECT_EQ(quiz.drill.state(), DrillState::kJudging);
  quiz.Script(8, 5);
  quiz.drill.AfterRight();
  EXPECT_EQ(quiz.drill.state(), DrillState::kAsking);
  EXPECT_NE(quiz.drill.asked_item(), first);
  EXPECT_EQ(quiz.drill.form(), "sermo:ne:s");
  EXPECT_EQ(SlotList(quiz.drill.answer_slots()), "5 8 ");
  quiz.drill.AfterRight();  // no verdict is being served: the question stays
  EXPECT_EQ(quiz.drill.form(), "sermo:ne:s");
}

TEST(NounQuizDrill, QuestionMarkAndSkipShowTheIdentificationWithoutAVerdict) {
  Quiz quiz(true);
  quiz.Ask(7, 0);
  const std::uint64_t asked = quiz.drill.asked_item();
  ASSERT_TRUE(quiz.drill.BeginShowAnswer());
  EXPECT_TRUE(quiz.drill.IdentificationShown());
  EXPECT_EQ(quiz.drill.Judge(Flags({0, 5, 8}), Decl::kFifth), Verdict::kNone);
  EXPECT_FALSE(quiz.drill.BeginSkip());
  quiz.drill.EndShowAnswer();
  EXPECT_EQ(quiz.drill.state(), DrillState::kAsking);
  EXPECT_EQ(quiz.drill.asked_item(), asked);

  ASSERT_TRUE(quiz.drill.BeginSkip());
  EXPECT_TRUE(quiz.drill.IdentificationShown());
  quiz.Script(2, 4);
  quiz.drill.AfterSkip();
  EXPECT_NE(quiz.drill.asked_item(), asked);
  EXPECT_EQ(quiz.drill.form(), "horto:");
  EXPECT_FALSE(quiz.drill.IdentificationShown());

  EXPECT_EQ(quiz.drill.Judge(Flags({2, 4}), Decl::kSecond), Verdict::kRight);
  EXPECT_FALSE(quiz.drill.BeginShowAnswer());
  EXPECT_FALSE(quiz.drill.BeginSkip());
  quiz.drill.Quit();
  EXPECT_EQ(quiz.drill.state(), DrillState::kDone);
  EXPECT_EQ(quiz.drill.Judge(Flags({2, 4}), Decl::kSecond), Verdict::kNone);
}

TEST(NounQuizDrill, EveryQuestionBuildsFreshTablesInTheIncludedDeclensions) {
  Quiz quiz(true);
  quiz.drill.inclusion().Set(Decl::kFirst, false);
  quiz.drill.inclusion().Set(Decl::kSecond, false);
  quiz.drill.inclusion().Set(Decl::kThird, false);
  quiz.drill.inclusion().Set(Decl::kFourth, false);
  // Class 7 alone: any u draws it; the next draw is the slot.
  quiz.random.Push(0.0);
  quiz.random.Push(ScriptedRandom::For(2, kNounQuizSlots));
  PushPositions(quiz.random, quiz.lexicon);
  quiz.drill.Ask();
  EXPECT_EQ(quiz.drill.noun_class(), 7);
  EXPECT_EQ(quiz.drill.form(), "rei:");
  EXPECT_EQ(quiz.drill.identification(), "Fifth Declension:singular Genitive Dative");
  EXPECT_EQ(quiz.drill.tables().NounForms[1][0], "puella");  // every class was built
}

TEST(NounQuizCaptions, EveryLanguageShowsTheDesignedTexts) {
  using base::Language;
  const std::map<std::string, std::string> quiz = {{"NounQuiz", "Noun Quiz"},
                                                   {"NumberFrame", "Singular"},
                                                   {"Frame2", "Plural"},
                                                   {"AccusativeSingCheck", "Accusative"},
                                                   {"AblativePluralCheck", "Ablative"},
                                                   {"NQQuestion", "&?"},
                                                   {"NQOK", "&Ok"},
                                                   {"NQSkip", "&Skip"},
                                                   {"NQOptions", "O&ptions"},
                                                   {"NQCancel", "&Cancel"}};
  for (Language language : {Language::English, Language::French, Language::Italian, Language::Latin,
                            Language::German, Language::Spanish, Language::Unknown}) {
    for (const auto& [name, text] : quiz) {
      EXPECT_EQ(ui::CaptionText(kNounQuizCaptions, name, language), text)
          << name << " in " << base::LanguageName(language);
    }
    EXPECT_EQ(ui::CaptionText(kNounQuizIncludeCaptions, "NounQuizInclude", language),
              "Noun Quiz Options");
  }
}

}  // namespace
}  // namespace verbarium::drills
