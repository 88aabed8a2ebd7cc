#include "drills/conjugation/conjugation_drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/lexicon.h"
#include "base/random.h"
#include "drills/conjugation/conjugation_captions.h"
#include "paradigm/conjugation.h"

namespace verbarium::drills {
namespace {

using base::Language;
using base::ScriptedRandom;
using paradigm::ConjugationTables;
using paradigm::VerbSlot;
using Next = ConjugationDrill::Next;

// Every cell named after where it stands ("c1 t3 p2" is conjugation 1, tense 3, person 2),
// with the gaps of the real tables: the imperative has only the two second persons, velle
// none at all, and esse and velle no forms past the imperative.
std::unique_ptr<ConjugationTables> NamedCells() {
  auto tables = std::make_unique<ConjugationTables>();
  for (int c = 1; c <= paradigm::kFerre; ++c) {
    for (int t = 1; t <= paradigm::kTenseCount; ++t) {
      for (int p = 1; p <= paradigm::kPersonCount; ++p) {
        const bool active_only = c == paradigm::kEsse || c == paradigm::kVelle;
        bool exists = !(active_only && t > paradigm::kLastActiveTense);
        if (t == paradigm::kImperative) exists = c != paradigm::kVelle && (p == 2 || p == 5);
        tables->VerbForms[c][VerbSlot(t, p)] =
            exists ? "c" + std::to_string(c) + " t" + std::to_string(t) + " p" + std::to_string(p)
                   : "";
      }
    }
  }
  return tables;
}

struct Asked {
  int conjugation, tense, person;
  bool operator==(const Asked&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Asked& a) {
  return out << "{c" << a.conjugation << " t" << a.tense << " p" << a.person << "}";
}

// Answers every asked box right until the drill ends.
struct DrillRun {
  std::vector<Asked> asked;
  std::vector<ConjugationDrill::Step> steps;
};
DrillRun AnswerAll(ConjugationDrill& drill) {
  DrillRun run;
  for (int guard = 0; guard < 1000 && drill.state() != DrillState::kDone; ++guard) {
    run.asked.push_back({drill.CurrentConjugation(), drill.CurrentTense(), drill.CurrentPerson()});
    EXPECT_EQ(drill.SlotOffset(), (drill.CurrentTense() - 1) * 6 + drill.CurrentPerson());
    EXPECT_EQ(drill.Judge(drill.ExpectedAnswer()), Verdict::kRight);
    run.steps.push_back(drill.AfterRight());
  }
  return run;
}

// Draws that pick box 0, 1, ... 5 in turn in every tense: the first box of a tense is
// drawn, then one draw per answer finds the next free box.
void PushBoxesInOrder(ScriptedRandom& random, int tenses) {
  for (int t = 0; t < tenses; ++t) {
    for (int box = 0; box < kConjugationBoxes; ++box) random.Push(ScriptedRandom::For(box, 6));
  }
}

TEST(ConjugationDrillTest, ChooserEntriesStartTheirConjugationOrTense) {
  const std::vector<std::pair<int, int>> conjugations = {
      {0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 0}, {9, 0}, {-1, 0}};
  for (const auto& [position, conjugation] : conjugations) {
    EXPECT_EQ(ConjugationOfEntry(position), conjugation) << position;
  }
  const std::vector<std::pair<int, int>> tenses = {{0, 1},   {10, 11}, {14, 15},
                                                   {20, 21}, {21, 0},  {-1, 0}};
  for (const auto& [entry, tense] : tenses) EXPECT_EQ(TenseOfEntry(entry), tense) << entry;
}

// The chooser lists by language, with their fallbacks; the drill window's captions stay
// as made in Italian.
TEST(ConjugationDrillTest, CaptionTablesAndTheirFallbacks) {
  struct Case {
    const ui::CaptionTable* table;
    const char* name;
    Language language;
    std::optional<std::string_view> text;
  };
  const std::vector<Case> cases = {
      {&kConjugationChooseCaptions, "ConjugationList(3)", Language::Italian,
       "3rd Conjugation -io (jacio - jacere)"},
      {&kConjugationChooseCaptions, "ConjugationList(4)", Language::Unknown,
       "4th Conjugation (audio - audi:re)"},
      {&kConjugationChooseCaptions, "ConjugationList(8)", Language::German,
       "EINE BESONDERE ZEITFORM"},
      {&kConjugationChooseCaptions, "ConjugationList(0)", Language::French,
       "Conjugation 1º (amo - ama:re)"},
      {&kConjugationChooseCaptions, "ConjugationList(7)", Language::Spanish,
       "Ferre (llevar, sportar)"},
      {&kConjugationChooseCaptions, "ConjugationList(8)", Language::Latin,
       "Tempus et Modum elige!"},
      {&kConjugationChooseCaptions, "ConjugationChoose", Language::French,
       "Choisez Vous une conjugation!"},
      {&kConjugationChooseCaptions, "cchok", Language::Latin, "&Ita"},
      {&kConjugationChooseCaptions, "Command2", Language::Italian, "&Cancel"},
      {&kTenseMoodChooserCaptions, "TenseMood(14)", Language::French, "Passive Perfect Indicative"},
      {&kTenseMoodChooserCaptions, "TenseMood(16)", Language::Italian, "Passive Future Perfect"},
      {&kTenseMoodChooserCaptions, "TenseMood(16)", Language::Spanish,
       "Futuro de subjuntivo pasivo"},
      {&kTenseMoodChooserCaptions, "TenseMood(0)", Language::German, "Präsens Indikativ"},
      {&kTenseMoodChooserCaptions, "TenseMood(3)", Language::Latin,
       "Praeteritum Perfectum Indicativum"},
      {&kTenseMoodChooserCaptions, "TenseMoodOK", Language::Latin, "&Sic"},
      {&kTenseMoodChooserCaptions, "TenseMoodLabel", Language::French, "Select a Tense/Mood"},
      {&kConjugationCaptions, "Cquit", Language::French, "&Non"},
      {&kConjugationCaptions, "Plural", Language::German, "Merhzahl"},
      {&kConjugationCaptions, "HelpLabel", Language::English, "Help=F1"},
      {&kConjugationCaptions, "ThirdPerson", Language::Latin, "iii"},
      {&kConjugationCaptions, "Ccontinue", Language::Italian, std::nullopt},
      {&kConjugationCaptions, "Ccontinue", Language::Unknown, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::CaptionText(*c.table, c.name, c.language), c.text)
        << c.name << " in " << base::LanguageName(c.language);
  }
  for (int entry = 0; entry < kConjugationEntries; ++entry) {
    EXPECT_TRUE(ui::CaptionText(kConjugationChooseCaptions,
                                "ConjugationList(" + std::to_string(entry) + ")",
                                Language::English));
  }
  for (int entry = 0; entry < kTenseMoodEntries; ++entry) {
    EXPECT_TRUE(ui::CaptionText(kTenseMoodChooserCaptions,
                                "TenseMood(" + std::to_string(entry) + ")", Language::Spanish));
  }
  const std::vector<std::pair<const char*, const char*>> designed = {
      {"Ccontinue", "&Ok"},    {"Cquit", "&Quit"},        {"FirstPerson", "1st"},
      {"SecondPerson", "2nd"}, {"ThirdPerson", "3rd"},    {"Singular", "Singular"},
      {"Plural", "Plural"},    {"HelpLabel", "Help = F1"}};
  for (const auto& [name, text] : designed) {
    EXPECT_EQ(ui::DesignedCaption(kConjugationCaptions, name), text) << name;
  }
}

// The tables as the verb engine builds them have the gaps the drill is made for: the
// imperative's persons other than the second, velle's whole imperative, and nothing of
// esse and velle past it. The first box asks the stem with its marked ending.
TEST(ConjugationDrillTest, BuiltTablesAsTheDrillAsksThem) {
  base::Lexicon lexicon;
  lexicon.Count(base::VerbClass::First) = 1;
  lexicon.Verb(base::VerbClass::First, 1) = {"am",    "ama:t", "ama:v", "love",
                                             "loved", "loved", "loving"};
  auto tables = std::make_unique<ConjugationTables>();
  ScriptedRandom random;
  paradigm::RunVerbEngine(*tables, lexicon, Language::English, ":", random);

  ConjugationDrill first =
      ConjugationDrill::ForConjugation(*tables, 1, DrillOrder::kSequential, random);
  EXPECT_EQ(first.ExpectedAnswer(), "amo:");
  EXPECT_EQ(first.Judge("amo"), Verdict::kWrong);
  EXPECT_EQ(first.GlossCaption(Language::English), "I love");

  for (int c = 1; c <= paradigm::kFerre; ++c) {
    SCOPED_TRACE(c);
    for (int p = 1; p <= paradigm::kPersonCount; ++p) {
      const bool second_person = p == 2 || p == 5;
      EXPECT_EQ(tables->Form(c, paradigm::kImperative, p).empty(),
                c == paradigm::kVelle || !second_person)
          << p;
    }
    if (c == paradigm::kEsse || c == paradigm::kVelle) {
      for (int t = paradigm::kLastActiveTense + 1; t <= paradigm::kTenseCount; ++t) {
        for (int p = 1; p <= paradigm::kPersonCount; ++p) EXPECT_EQ(tables->Form(c, t, p), "");
      }
    } else {
      EXPECT_NE(tables->Form(c, paradigm::kTenseCount, 6), "");
    }
  }
  EXPECT_EQ(tables->Form(paradigm::kEsse, paradigm::kImperative, 5), "este");
}

// A drill from a conjugation entry in sequential order: every tense box by box, esse and
// velle to box 4 of the imperative (velle's five empty boxes passed by empty checks).
TEST(ConjugationDrillTest, SequentialConjugationRunsEachTenseBoxByBox) {
  struct Case {
    int conjugation;
    std::size_t asked;
  };
  const auto tables = NamedCells();
  for (const Case& c : std::vector<Case>{
           {1, 126}, {2, 126}, {3, 126}, {4, 126}, {5, 126}, {6, 65}, {7, 65}, {8, 126}}) {
    SCOPED_TRACE(c.conjugation);
    ScriptedRandom random;
    ConjugationDrill drill =
        ConjugationDrill::ForConjugation(*tables, c.conjugation, DrillOrder::kSequential, random);
    const DrillRun run = AnswerAll(drill);
    ASSERT_EQ(run.asked.size(), c.asked);
    for (std::size_t i = 0; i < run.asked.size(); ++i) {
      ASSERT_EQ(run.asked[i],
                (Asked{c.conjugation, static_cast<int>(i / 6) + 1, static_cast<int>(i % 6)}))
          << i;
      const Next expected = i + 1 == c.asked ? Next::kDrillOver
                            : i % 6 == 5     ? Next::kNextTense
                                             : Next::kNextBox;
      EXPECT_EQ(run.steps[i].next, expected) << i;
      EXPECT_FALSE(run.steps[i].conjugation_completed);
    }
    EXPECT_EQ(drill.EndChooser(), ConjugationChooser::kConjugationChoose);
    EXPECT_EQ(drill.CurrentPerson(), 0);
    EXPECT_EQ(random.drawn(), 0u);
  }
}

TEST(ConjugationDrillTest, EsseEndsOnEsteAndVelleOnItsFifthEmptyBox) {
  const auto tables = NamedCells();
  tables->VerbForms[paradigm::kEsse][VerbSlot(paradigm::kImperative, 5)] = "este";
  ScriptedRandom random;
  ConjugationDrill esse =
      ConjugationDrill::ForConjugation(*tables, paradigm::kEsse, DrillOrder::kSequential, random);
  std::string last;
  while (esse.state() != DrillState::kDone) {
    last = esse.ExpectedAnswer();
    esse.Judge(last);
    esse.AfterRight();
  }
  EXPECT_EQ(last, "este");

  ConjugationDrill velle =
      ConjugationDrill::ForConjugation(*tables, paradigm::kVelle, DrillOrder::kSequential, random);
  const DrillRun run = AnswerAll(velle);
  ASSERT_EQ(run.asked.size(), 65u);
  for (std::size_t i = 60; i < 65; ++i) EXPECT_EQ(tables->Form(7, 11, run.asked[i].person + 1), "");
}

// One tense through conjugations 1, 2, 3, 4, 5; each change of conjugation (and the end)
// is marked for the beep. Sequential order ends at ConjugationChoose, random order at
// TenseMoodChooser.
TEST(ConjugationDrillTest, ParticularTenseRunsTheFiveRegularConjugations) {
  struct Case {
    DrillOrder order;
    ConjugationChooser end;
  };
  const auto tables = NamedCells();
  const int passive_perfect = TenseOfEntry(14);
  for (const Case& c :
       std::vector<Case>{{DrillOrder::kSequential, ConjugationChooser::kConjugationChoose},
                         {DrillOrder::kRandom, ConjugationChooser::kTenseMoodChooser}}) {
    SCOPED_TRACE(static_cast<int>(c.order));
    ScriptedRandom random;
    // Random order: box 0 is asked first without a draw; then the boxes in turn.
    for (int box = 1; box < 6; ++box) random.Push(ScriptedRandom::For(box, 6));
    PushBoxesInOrder(random, 4);
    ConjugationDrill drill = ConjugationDrill::ForTense(*tables, passive_perfect, c.order, random);
    EXPECT_TRUE(drill.ParticularTenseMode());
    const DrillRun run = AnswerAll(drill);
    ASSERT_EQ(run.asked.size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
      ASSERT_EQ(run.asked[i], (Asked{static_cast<int>(i / 6) + 1, 15, static_cast<int>(i % 6)}))
          << i;
      const Next expected = i == 29      ? Next::kDrillOver
                            : i % 6 == 5 ? Next::kNextConjugation
                                         : Next::kNextBox;
      EXPECT_EQ(run.steps[i].next, expected) << i;
      EXPECT_EQ(run.steps[i].conjugation_completed, i % 6 == 5) << i;
    }
    EXPECT_EQ(drill.EndChooser(), c.end);
  }
}

// A generator that is not scripted box by box: whatever it draws, every box of a tense is
// answered exactly once before the tense changes.
class CyclingRandom : public base::Random {
 public:
  explicit CyclingRandom(std::vector<double> values) : values_(std::move(values)) {}
  double Next() override { return values_[next_++ % values_.size()]; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

TEST(ConjugationDrillTest, RandomOrderAsksEveryBoxOfATenseOnce) {
  struct Case {
    int conjugation;
    bool particular;
    std::size_t asked;
  };
  const auto tables = NamedCells();
  for (const Case& c : std::vector<Case>{{1, false, 126}, {8, false, 126}, {1, true, 30}}) {
    SCOPED_TRACE(c.conjugation);
    CyclingRandom random({0.71, 0.05, 0.71, 0.93, 0.38, 0.52, 0.05, 0.2, 0.66, 0.93, 0.999});
    ConjugationDrill drill =
        c.particular
            ? ConjugationDrill::ForTense(*tables, 4, DrillOrder::kRandom, random)
            : ConjugationDrill::ForConjugation(*tables, c.conjugation, DrillOrder::kRandom, random);
    const DrillRun run = AnswerAll(drill);
    ASSERT_EQ(run.asked.size(), c.asked);
    for (std::size_t first = 0; first < run.asked.size(); first += 6) {
      std::vector<int> boxes;
      for (std::size_t i = first; i < first + 6; ++i) {
        EXPECT_EQ(run.asked[i].tense, run.asked[first].tense);
        EXPECT_EQ(run.asked[i].conjugation, run.asked[first].conjugation);
        boxes.push_back(run.asked[i].person);
      }
      std::sort(boxes.begin(), boxes.end());
      EXPECT_EQ(boxes, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "from ask " << first;
    }
    // The first box of a drill from a conjugation entry is drawn (0.71 → box 4).
    EXPECT_EQ(run.asked.front().person, c.particular ? 0 : 4);
    EXPECT_EQ(run.asked.back().tense, c.particular ? 4 : 21);
  }
}

TEST(ConjugationDrillTest, RandomOrderRedrawsDoneBoxesAndAsksAWrongOneAgain) {
  const auto tables = NamedCells();
  ScriptedRandom random(
      {ScriptedRandom::For(3, 6), ScriptedRandom::For(3, 6), ScriptedRandom::For(1, 6)});
  ConjugationDrill drill =
      ConjugationDrill::ForConjugation(*tables, 1, DrillOrder::kRandom, random);
  EXPECT_EQ(drill.BoxDone(), (std::array<bool, 6>{}));
  EXPECT_EQ(drill.CurrentPerson(), 3);
  EXPECT_EQ(drill.PreviousBox(), 3);
  EXPECT_EQ(drill.SlotOffset(), 3);

  EXPECT_EQ(drill.Judge("c1 t1 p3"), Verdict::kWrong);
  const auto item = drill.asked_item();
  drill.AfterWrong();
  EXPECT_EQ(drill.CurrentPerson(), 3);
  EXPECT_NE(drill.asked_item(), item);
  EXPECT_EQ(drill.BoxDone(), (std::array<bool, 6>{}));

  EXPECT_EQ(drill.Judge("c1 t1 p4"), Verdict::kRight);
  EXPECT_EQ(drill.AfterRight().next, Next::kNextBox);
  EXPECT_EQ(drill.CurrentPerson(), 1);
  EXPECT_EQ(drill.PreviousBox(), 1);
  EXPECT_EQ(drill.SlotOffset(), 1);
  EXPECT_EQ(drill.BoxDone(), (std::array<bool, 6>{false, false, false, true, false, false}));
  EXPECT_EQ(random.drawn(), 3u);
}

// Random order, esse and velle: an answer late in the imperative ends the drill while
// boxes are left (esse past box 4, velle anywhere); a completed imperative ends it too,
// rather than asking esse's passive, which has no forms.
TEST(ConjugationDrillTest, RandomOrderEndsEsseAndVelleInTheImperative) {
  struct Case {
    const char* name;
    int conjugation;
    std::vector<int> imperative_draws;  // first box, then one draw per answer
    std::vector<int> imperative_asked;
  };
  const auto tables = NamedCells();
  const std::vector<Case> cases = {
      {"esse in turn", 6, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
      {"esse box 5 first", 6, {5, 0}, {5}},
      {"esse box 5 third", 6, {1, 2, 5, 0}, {1, 2, 5}},
      {"velle", 7, {3, 0}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    PushBoxesInOrder(random, 10);
    for (int box : c.imperative_draws) random.Push(ScriptedRandom::For(box, 6));
    ConjugationDrill drill =
        ConjugationDrill::ForConjugation(*tables, c.conjugation, DrillOrder::kRandom, random);
    const DrillRun run = AnswerAll(drill);
    ASSERT_EQ(run.asked.size(), 60 + c.imperative_asked.size());
    std::vector<int> asked;
    for (std::size_t i = 60; i < run.asked.size(); ++i) {
      EXPECT_EQ(run.asked[i].tense, 11);
      asked.push_back(run.asked[i].person);
    }
    EXPECT_EQ(asked, c.imperative_asked);
    EXPECT_EQ(run.steps.back().next, Next::kDrillOver);
    EXPECT_EQ(drill.EndChooser(), ConjugationChooser::kConjugationChoose);
  }
}

// The comparison is exact: marks, blanks and capitals count, and an empty box passes an
// empty cell.
TEST(ConjugationDrillTest, JudgesExactly) {
  struct Case {
    const char* expected;
    const char* entry;
    Verdict verdict;
  };
  const std::vector<Case> cases = {
      {"amo:", "amo:", Verdict::kRight},
      {"amo:", "amo", Verdict::kWrong},  // vowel length shown: the mark must be typed
      {"amo", "amo", Verdict::kRight},   // vowel length hidden
      {"amo:", "amo: ", Verdict::kWrong},
      {"amo:", " amo:", Verdict::kWrong},
      {"amo:", "Amo:", Verdict::kWrong},
      {"ama:tus -a -um sum", "ama:tus -a -um sum", Verdict::kRight},
      {"ama:tus -a -um sum", "ama:tus -a -um  sum", Verdict::kWrong},
      // The cell shows the participle's three endings; each gender's form is right
      // (Allen and Greenough 184, the perfect passive "ama:tus (-a, -um) sum").
      {"ama:tus -a -um sum", "ama:tus sum", Verdict::kRight},
      {"ama:tus -a -um sum", "ama:ta sum", Verdict::kRight},
      {"ama:tus -a -um sum", "ama:tum sum", Verdict::kRight},
      {"monitus -a -um erit", "monitum erit", Verdict::kRight},
      {"ama:tus -a -um sum", "ama:tae sum", Verdict::kWrong},
      {"ama:tus -a -um sum", "ama:tus -a sum", Verdict::kWrong},
      {"ama:tus -a -um sum", "amata sum", Verdict::kWrong},  // the marks still count
      {"ama:tus -a -um sum", "ama:ta es", Verdict::kWrong},
      {"ductus sum", "ducta sum", Verdict::kWrong},  // a cell of one form takes that form
      {"", "", Verdict::kRight},
      {"", " ", Verdict::kWrong},
      {"", "?", Verdict::kWrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expected) + " | " + c.entry);
    auto tables = std::make_unique<ConjugationTables>();
    tables->VerbForms[1][VerbSlot(1, 1)] = c.expected;
    ScriptedRandom random;
    ConjugationDrill drill =
        ConjugationDrill::ForConjugation(*tables, 1, DrillOrder::kSequential, random);
    EXPECT_EQ(drill.Judge(c.entry), c.verdict);
    EXPECT_EQ(drill.state(), DrillState::kJudging);
    EXPECT_EQ(drill.Judge(c.expected), Verdict::kNone);  // no second verdict
  }
}

TEST(ConjugationDrillTest, ShowingTheAnswerOfAnEmptyCell) {
  const auto tables = NamedCells();
  ScriptedRandom random;
  ConjugationDrill drill =
      ConjugationDrill::ForTense(*tables, paradigm::kImperative, DrillOrder::kSequential, random);
  EXPECT_EQ(drill.CurrentPerson(), 0);
  EXPECT_TRUE(drill.AskedCellEmpty());
  EXPECT_TRUE(drill.BeginShowAnswer());
  EXPECT_EQ(drill.Judge(""), Verdict::kNone);
  drill.EndShowAnswer();
  EXPECT_EQ(drill.Judge(""), Verdict::kRight);
  drill.AfterRight();
  EXPECT_FALSE(drill.AskedCellEmpty());
  EXPECT_EQ(drill.ExpectedAnswer(), "c1 t11 p2");
}

TEST(ConjugationDrillTest, StartAndQuit) {
  struct Case {
    const char* name;
    bool particular;
    int number;
    int conjugation, tense;
    ConjugationChooser back_to;
  };
  const std::vector<Case> cases = {
      {"conjugation 5", false, 5, 5, 1, ConjugationChooser::kConjugationChoose},
      {"conjugation out of range", false, 9, 1, 1, ConjugationChooser::kConjugationChoose},
      {"tense 15", true, 15, 1, 15, ConjugationChooser::kTenseMoodChooser},
      {"tense out of range", true, 22, 1, 1, ConjugationChooser::kTenseMoodChooser},
  };
  const auto tables = NamedCells();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    ConjugationDrill drill =
        c.particular
            ? ConjugationDrill::ForTense(*tables, c.number, DrillOrder::kSequential, random)
            : ConjugationDrill::ForConjugation(*tables, c.number, DrillOrder::kSequential, random);
    EXPECT_EQ(drill.CurrentConjugation(), c.conjugation);
    EXPECT_EQ(drill.CurrentTense(), c.tense);
    drill.Judge(drill.ExpectedAnswer());
    drill.AfterRight();
    const auto item = drill.asked_item();
    drill.Quit();
    EXPECT_EQ(drill.state(), DrillState::kDone);
    EXPECT_NE(drill.asked_item(), item);
    EXPECT_EQ(drill.CurrentTense(), 1);
    EXPECT_EQ(drill.CurrentPerson(), 0);
    EXPECT_EQ(drill.EndChooser(), c.back_to);
  }
}

// The gloss of the asked form, from the words of the last build.
TEST(ConjugationDrillTest, GlossOfTheAskedForm) {
  struct Case {
    Language language;
    int tense, person;
    std::optional<std::string> caption;
  };
  const std::vector<Case> cases = {
      {Language::English, 1, 2, "he, she, it loves"},
      {Language::English, 2, 3, "we were loving"},
      {Language::English, 4, 0, "I loved,  have loved"},
      {Language::English, 12, 2, "he, she, it is loved"},
      {Language::English, 15, 4, "all of you  were loved,  have been loved"},
      {Language::English, 18, 1, "if you were loved"},
      {Language::English, 11, 1, std::nullopt},
      {Language::Spanish, 1, 2, std::nullopt},
      {Language::Latin, 3, 0, std::nullopt},
  };
  auto tables = NamedCells();
  const std::array<const char*, 6> persons = {"I",  "you",        "he, she, it",
                                              "we", "all of you", "they"};
  for (int p = 0; p < 6; ++p) tables->PersonGlosses[p + 1] = persons[p];
  tables->VerbGlossBase[1] = "love";
  tables->VerbGlossPast[1] = "loved";
  tables->VerbGlossParticiple[1] = "loved";
  tables->VerbGlossIng[1] = "loving";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tense * 10 + c.person);
    ScriptedRandom random;
    ConjugationDrill drill =
        ConjugationDrill::ForTense(*tables, c.tense, DrillOrder::kSequential, random);
    for (int p = 0; p < c.person; ++p) {
      drill.Judge(drill.ExpectedAnswer());
      drill.AfterRight();
    }
    ASSERT_EQ(drill.CurrentPerson(), c.person);
    EXPECT_EQ(drill.GlossCaption(c.language), c.caption);
  }
}

}  // namespace
}  // namespace verbarium::drills

namespace verbarium::drills {
namespace {

// The diagnosis names the asked person right: box k asks the person k + 1, so the
// imperfect of the asked person is "the imperfect", its person unsaid.
TEST(ConjugationDrillTest, DiagnosesAgainstTheAskedPerson) {
  const base::VerbEntry amo{"am", "ama:t", "ama:v", "love", "loved", "loved", "loving"};
  auto tables = std::make_unique<ConjugationTables>();
  tables->VerbForms[paradigm::kFirstConjugation] =
      paradigm::ConjugateVerb(amo, paradigm::kFirstConjugation, "").forms;
  ScriptedRandom random;
  ConjugationDrill drill = ConjugationDrill::ForConjugation(*tables, paradigm::kFirstConjugation,
                                                            DrillOrder::kSequential, random);
  ASSERT_EQ(drill.ExpectedAnswer(), "amo");
  ASSERT_EQ(drill.Judge("amo"), Verdict::kRight);
  drill.AfterRight();
  ASSERT_EQ(drill.ExpectedAnswer(), "amas");
  const auto said = drill.DiagnoseAnswer("amabas", "", false);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(DiagnosisCode(said[0].kind), "other_tense");
  EXPECT_EQ(StoredCells(said[0]), "impf.2sg");
  EXPECT_EQ(DiagnosisLine(said, Language::English), "That is the imperfect.");
  const auto person = drill.DiagnoseAnswer("amat", "", false);
  ASSERT_FALSE(person.empty());
  EXPECT_EQ(StoredCells(person[0]), "pres.3sg");
}

}  // namespace
}  // namespace verbarium::drills
