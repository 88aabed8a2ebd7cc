#include "vocab/vocab_drill.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/random.h"
#include "temp_folder.h"

namespace verbarium::vocab {
namespace {

using base::ScriptedRandom;
using Next = VocabDrill::Next;
using Check = VocabDrill::Check;

// Cards whose translation is the word with a "-t" and whose hint is the word with a "-h";
// an empty word stays an empty card.
VocabSource Cards(const std::vector<std::string>& words) {
  VocabSource source;
  source.found = true;
  source.name = "test.lst";
  for (const std::string& w : words) {
    source.cards.push_back({w, w.empty() ? "" : w + "-t", w.empty() ? "" : w + "-h"});
  }
  return source;
}

struct Answered {
  std::vector<int> cards;  // the card on display before each answer, then after the last
  std::vector<Next> steps;
};

// Answers the card on display right `answers` times.
Answered AnswerRight(VocabDrill& drill, int answers) {
  Answered run;
  run.cards.push_back(drill.CurrentCard());
  for (int i = 0; i < answers; ++i) {
    if (drill.CheckVocabAnswer(drill.AskedAnswer()) != Check::kRight) break;
    run.steps.push_back(drill.NextCard());
    run.cards.push_back(drill.CurrentCard());
  }
  return run;
}

TEST(VocabDrill, NextCardInBothOrders) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::vector<int> omitted;
    std::vector<std::pair<int, int>> asked;  // position, CardAskCount before the run
    std::vector<std::pair<int, int>> wrong;  // position, CardWrongCount before the run
    VocabOrder order;
    std::vector<double> draws;
    int answers;
    std::vector<int> cards;
    std::vector<Next> steps;
  };
  const double k0of2 = ScriptedRandom::For(0, 2), k1of2 = ScriptedRandom::For(1, 2);
  const double k0of1 = ScriptedRandom::For(0, 1);
  const Case cases[] = {
      {"sequential goes on in order and wraps",
       {"a", "b", "c"},
       {},
       {},
       {},
       VocabOrder::kSequential,
       {},
       4,
       {1, 2, 3, 1, 2},
       {Next::kCard, Next::kCard, Next::kCard, Next::kCard}},
      {"sequential skips omitted cards and empty prompts",
       {"a", "", "c", "d"},
       {4},
       {},
       {},
       VocabOrder::kSequential,
       {},
       3,
       {1, 3, 1, 3},
       {Next::kCard, Next::kCard, Next::kCard}},
      {"sequential with one card asks it again",
       {"a"},
       {},
       {},
       {},
       VocabOrder::kSequential,
       {},
       2,
       {1, 1, 1},
       {Next::kCard, Next::kCard}},
      {"sequential starts on an omitted first card, then leaves it",
       {"a", "b"},
       {1},
       {},
       {},
       VocabOrder::kSequential,
       {},
       2,
       {1, 2, 2},
       {Next::kCard, Next::kCard}},
      {"sequential with only the omitted first card stops",
       {"a", ""},
       {1},
       {},
       {},
       VocabOrder::kSequential,
       {},
       1,
       {1},
       {}},
      // Random draws among the cards that qualify, in position order.
      {"random never repeats the card just answered",
       {"a", "b", "c"},
       {},
       {},
       {},
       VocabOrder::kRandom,
       {k0of2, k1of2, k0of2},
       3,
       {1, 2, 3, 1},
       {Next::kCard, Next::kCard, Next::kCard}},
      {"random skips omitted cards and empty prompts",
       {"a", "", "c", "d", "e"},
       {4},
       {},
       {},
       VocabOrder::kRandom,
       {k1of2, k0of2, k1of2},
       3,
       {1, 5, 1, 5},
       {Next::kCard, Next::kCard, Next::kCard}},
      {"random leaves out cards asked more than five times",
       {"a", "b", "c"},
       {},
       {{2, 6}},
       {},
       VocabOrder::kRandom,
       {k0of1, k0of1},
       2,
       {1, 3, 1},
       {Next::kCard, Next::kCard}},
      {"a card asked exactly five times still qualifies",
       {"a", "b"},
       {},
       {{2, 5}},
       {},
       VocabOrder::kRandom,
       {k0of1},
       1,
       {1, 2},
       {Next::kCard}},
      // None qualifies: the card with the most wrong answers not yet made good, once per
      // wrong answer, then the summary and a new round with the counts cleared.
      {"random way out asks the hardest card again",
       {"a", "b", "c"},
       {},
       {{1, 6}, {2, 6}, {3, 6}},
       {{2, 2}, {3, 1}},
       VocabOrder::kRandom,
       {k0of2},
       5,
       {1, 2, 3, 2, 1, 2},
       {Next::kCard, Next::kCard, Next::kCard, Next::kRoundEnd, Next::kCard}},
      // Most wrong answers on the card just answered: another owing card is asked first,
      // and where none owes, the round ends and the new one starts elsewhere.
      {"the way out passes over the card just answered",
       {"a", "b", "c"},
       {},
       {{1, 6}, {2, 6}, {3, 6}},
       {{1, 3}, {2, 1}},
       VocabOrder::kRandom,
       {k0of2},
       3,
       {1, 2, 1, 2},
       {Next::kCard, Next::kCard, Next::kRoundEnd}},
      {"the way out ends the round rather than repeat the only owing card",
       {"a", "b", "c"},
       {},
       {{2, 6}, {3, 6}},
       {{1, 2}},
       VocabOrder::kRandom,
       {k1of2},
       1,
       {1, 3},
       {Next::kRoundEnd}},
      {"random with one card ends a round after each answer",
       {"a"},
       {},
       {},
       {},
       VocabOrder::kRandom,
       {},
       2,
       {1, 1, 1},
       {Next::kRoundEnd, Next::kRoundEnd}},
      {"random with one card asks it again for each wrong answer",
       {"a"},
       {},
       {},
       {{1, 2}},
       VocabOrder::kRandom,
       {},
       3,
       {1, 1, 1, 1},
       {Next::kCard, Next::kCard, Next::kRoundEnd}},
      {"random with only the omitted first card stops",
       {"a", ""},
       {1},
       {},
       {},
       VocabOrder::kRandom,
       {},
       1,
       {1},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VocabRunState run;
    for (int p : c.omitted) run.cards[p].CardOmitted = true;
    for (auto [p, n] : c.asked) run.cards[p].CardAskCount = n;
    for (auto [p, n] : c.wrong) run.cards[p].CardWrongCount = n;
    ScriptedRandom random(c.draws);
    VocabDrill drill(run, random);
    drill.Load(Cards(c.words));
    drill.SetOrder(c.order);
    const Answered result = AnswerRight(drill, c.answers);
    EXPECT_EQ(result.cards, c.cards);
    EXPECT_EQ(result.steps, c.steps);
  }
}

TEST(VocabDrill, EveryCardOmittedOrEmptyEndsWithoutACard) {
  for (VocabOrder order : {VocabOrder::kSequential, VocabOrder::kRandom}) {
    VocabRunState run;
    ScriptedRandom random;
    VocabDrill drill(run, random);
    drill.SetOrder(order);
    drill.Load(Cards({"a", "", "c"}));
    run.cards[3].CardOmitted = true;
    EXPECT_TRUE(drill.CanAnswer());
    drill.SetCurrentOmitted(true);  // the student ticks the last card that could be asked
    EXPECT_TRUE(drill.CurrentOmitted());
    EXPECT_FALSE(drill.CanAnswer());
    EXPECT_EQ(drill.CheckVocabAnswer("a-t"), Check::kNone);
    EXPECT_EQ(drill.NoCardSentence(), "Every card of this list is empty or omitted.");
    drill.SetCurrentOmitted(false);  // and unticks it: the card may be answered again
    EXPECT_EQ(drill.CheckVocabAnswer("a-t"), Check::kRight);
    run.cards[1].CardOmitted = true;  // ticked while the verdict is served
    EXPECT_EQ(drill.NextCard(), Next::kNoCard);
    EXPECT_EQ(drill.CurrentCard(), 1);
    EXPECT_EQ(drill.state(), drills::DrillState::kAsking);
    EXPECT_FALSE(drill.CanAnswer());
  }
}

TEST(VocabDrill, EmptyOrMissingListsSaySoInOneSentence) {
  VocabRunState run;
  ScriptedRandom random;
  VocabDrill drill(run, random);
  drill.Load({{}, false, "ll-vcab.lst"});
  EXPECT_EQ(drill.NoCardSentence(), "The vocabulary list ll-vcab.lst could not be read.");
  EXPECT_EQ(drill.CheckVocabAnswer(""), Check::kNone);
  drill.Load({{}, true, "ll-vcab.lst"});
  EXPECT_EQ(drill.NoCardSentence(), "The vocabulary list ll-vcab.lst holds no cards.");
  EXPECT_EQ(drill.CurrentCard(), 0);
  EXPECT_EQ(drill.ShownText(), "");
  drill.Load(Cards({"", "", ""}));
  EXPECT_EQ(drill.NoCardSentence(), "Every card of this list is empty or omitted.");
  drill.Load(Cards({"", "b"}));  // nothing to show on the first card: the first that has
  EXPECT_EQ(drill.CurrentCard(), 2);
  EXPECT_EQ(drill.NoCardSentence(), "");

  testing::TempFolder folder;
  EXPECT_FALSE(ReadVocabSource(folder / "ll-vcab.lst").found);
  folder.Write("ll-vcab.lst", "");
  const VocabSource empty = ReadVocabSource(folder / "ll-vcab.lst");
  EXPECT_TRUE(empty.found);
  EXPECT_TRUE(empty.cards.empty());
  EXPECT_EQ(empty.name, "ll-vcab.lst");
}

TEST(VocabDrill, ChecksAnswersExactlyButForTheSpaceAround) {
  struct Case {
    const char* entry;
    Check check;
  };
  const Case cases[] = {
      {"friend", Check::kRight},  {"Friend", Check::kWrong}, {"friend ", Check::kRight},
      {" friend", Check::kRight}, {"", Check::kWrong},       {"?", Check::kShowAnswer},
      {"??", Check::kWrong},      {"fr iend", Check::kWrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    VocabRunState run;
    ScriptedRandom random;
    VocabDrill drill(run, random);
    drill.Load({{{"amicus", "friend", "amo"}, {"aqua", "water", ""}}, true, "a.lst"});
    EXPECT_EQ(drill.CheckVocabAnswer(c.entry), c.check);
    EXPECT_EQ(run.cards[1].CardWrongCount, c.check == Check::kWrong ? 1 : 0);
    EXPECT_EQ(drill.RoundWrong(), c.check == Check::kWrong ? 1 : 0);
    // No second verdict while one is served or the answer is shown.
    EXPECT_EQ(drill.CheckVocabAnswer("friend"), Check::kNone);
    if (c.check == Check::kWrong) {
      drill.AfterWrong();
      EXPECT_EQ(drill.CurrentCard(), 1);  // a wrong answer keeps the card
      EXPECT_EQ(drill.CheckVocabAnswer("friend"), Check::kRight);
    }
    if (c.check == Check::kShowAnswer) {
      drill.EndShowAnswer();
      EXPECT_EQ(drill.CheckVocabAnswer("friend"), Check::kRight);
    }
  }
}

// The drills' rule: with vowel length hidden no length mark counts; shown, every one does.
TEST(VocabDrill, LengthMarksCountOnlyWhileVowelLengthIsShown) {
  struct Case {
    bool shown;
    const char* expected;
    const char* entry;
    Check check;
  };
  const Case cases[] = {
      {false, "ami:cus", "amicus", Check::kRight},
      {false, "ami:cus", "ami:cus", Check::kRight},
      {false, "amicus", "ami:cus", Check::kRight},
      {false, "also: companion", "also: companion", Check::kRight},  // punctuation stays
      {false, "also: companion", "also companion", Check::kWrong},
      {false, "ami:cus", "amicos", Check::kWrong},
      {true, "ami:cus", "amicus", Check::kWrong},
      {true, "ami:cus", "  ami:cus ", Check::kRight},
      {true, "amicus", "ami:cus", Check::kWrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expected) + " / " + c.entry + (c.shown ? " shown" : " hidden"));
    VocabRunState run;
    ScriptedRandom random;
    VocabDrill drill(run, random);
    drill.SetVowelLengthShown(c.shown);
    drill.Load({{{"amicus", c.expected, ""}}, true, "a.lst"});
    EXPECT_EQ(drill.CheckVocabAnswer(c.entry), c.check);
  }
}

TEST(VocabDrill, PromptDirections) {
  struct Case {
    const char* name;
    PromptChoice prompt;
    std::vector<double> draws;
    VocabRecord card;
    std::string shown;
    std::string answer;
  };
  const Case cases[] = {
      {"in English", PromptChoice::kInEnglish, {}, {"amicus", "friend", "amo"}, "amicus", "friend"},
      {"in Latin", PromptChoice::kInLatin, {}, {"amicus", "friend", "amo"}, "friend", "amicus"},
      {"mixed, English drawn",
       PromptChoice::kMixed,
       {0.2},
       {"amicus", "friend", "amo"},
       "amicus",
       "friend"},
      {"mixed, Latin drawn",
       PromptChoice::kMixed,
       {0.7},
       {"amicus", "friend", "amo"},
       "friend",
       "amicus"},
      {"mixed shows the side there is",
       PromptChoice::kMixed,
       {0.2},
       {"", "friend", "amo"},
       "friend",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VocabRunState run;
    ScriptedRandom random(c.draws);
    VocabDrill drill(run, random);
    drill.Load({{{"x", "y", "z"}, c.card}, true, "a.lst"});
    drill.SetPrompt(c.prompt);
    ASSERT_EQ(drill.CheckVocabAnswer(drill.AskedAnswer()), Check::kRight);
    drill.NextCard();
    EXPECT_EQ(drill.CurrentCard(), 2);
    EXPECT_EQ(drill.ShownText(), c.shown);
    EXPECT_EQ(drill.AskedAnswer(), c.answer);
    EXPECT_EQ(drill.CardNote(), "amo");  // the hint shows in every direction
  }

  // In Latin, a card without a translation has nothing to show and is passed over, also
  // when the choice is made while it is on display.
  VocabRunState run;
  ScriptedRandom random;
  VocabDrill drill(run, random);
  drill.Load({{{"amicus", "", ""}, {"aqua", "water", ""}, {"rosa", "", ""}}, true, "a.lst"});
  drill.SetPrompt(PromptChoice::kInLatin);
  EXPECT_EQ(drill.CurrentCard(), 2);
  EXPECT_EQ(drill.ShownText(), "water");
  ASSERT_EQ(drill.CheckVocabAnswer("aqua"), Check::kRight);
  EXPECT_EQ(drill.NextCard(), Next::kCard);
  EXPECT_EQ(drill.CurrentCard(), 2);
  drill.SetPrompt(PromptChoice::kInEnglish);
  EXPECT_EQ(drill.ShownText(), "aqua");
}

TEST(VocabDrill, FlagsAndCountsStayWithTheirPositionsUpToThreeHundred) {
  std::vector<std::string> words;
  for (int i = 1; i <= 300; ++i) words.push_back("w" + std::to_string(i));
  VocabRunState run;
  for (int p = 2; p <= 299; ++p) run.cards[p].CardOmitted = p != 180 && p != 260;
  ScriptedRandom random;
  {
    VocabDrill drill(run, random);
    drill.Load(Cards(words));
    EXPECT_EQ(AnswerRight(drill, 4).cards, (std::vector<int>{1, 180, 260, 300, 1}));
    ASSERT_EQ(drill.CheckVocabAnswer("wrong"), Check::kWrong);
    drill.AfterWrong();
    ASSERT_EQ(drill.CheckVocabAnswer("w1-t"), Check::kRight);
    drill.NextCard();
    ASSERT_EQ(drill.CurrentCard(), 180);
    ASSERT_EQ(drill.CheckVocabAnswer("wrong"), Check::kWrong);
    drill.AfterWrong();
    drill.SetCurrentOmitted(true);
  }
  EXPECT_EQ(run.cards[180].CardAskCount, 2);
  EXPECT_EQ(run.cards[300].CardAskCount, 1);
  EXPECT_EQ(run.cards[180].CardWrongCount, 1);
  EXPECT_TRUE(run.cards[180].CardOmitted);

  // Reopened, and on a shorter list: the first card again, the flags where they were.
  VocabDrill drill(run, random);
  drill.Load(Cards(std::vector<std::string>(words.begin(), words.begin() + 200)));
  EXPECT_EQ(drill.CurrentCard(), 1);
  EXPECT_EQ(drill.Flags(1).CardWrongCount, 1);
  EXPECT_EQ(AnswerRight(drill, 1).cards, (std::vector<int>{1, 1}));  // 180 omitted, 260 gone

  // More than 300 cards: every one is asked, and has flags of its own.
  words.push_back("w301");
  drill.Load(Cards(words));
  EXPECT_EQ(drill.CardCount(), 301);
  for (int p = 2; p <= 300; ++p) run.cards[p].CardOmitted = true;
  EXPECT_EQ(AnswerRight(drill, 2).cards, (std::vector<int>{1, 301, 1}));
  EXPECT_EQ(drill.Flags(301).CardAskCount, 1);
}

// Answers the card on display wrong `wrong` times, then right.
Next AnswerAfterWrongs(VocabDrill& drill, int wrong) {
  for (int i = 0; i < wrong; ++i) {
    EXPECT_EQ(drill.CheckVocabAnswer("no"), Check::kWrong);
    drill.AfterWrong();
  }
  EXPECT_EQ(drill.CheckVocabAnswer(drill.AskedAnswer()), Check::kRight);
  return drill.NextCard();
}

// In random order no card follows itself while another may be asked, whatever mix of
// right and wrong answers, re-asks and round ends leads there.
TEST(VocabDrill, RandomOrderNeverRepeatsACard) {
  for (int cards = 2; cards <= 4; ++cards) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(::testing::Message() << cards << " cards, seed " << seed);
      std::minstd_rand engine(seed);
      ScriptedRandom random;
      for (int i = 0; i < 200; ++i) random.Push((engine() % 1000) / 1000.0);
      VocabRunState run;
      VocabDrill drill(run, random);
      drill.SetOrder(VocabOrder::kRandom);
      const std::vector<std::string> words = {"a", "b", "c", "d"};
      drill.Load(Cards({words.begin(), words.begin() + cards}));
      int previous = drill.CurrentCard();
      for (int answer = 0; answer < 60; ++answer) {
        ASSERT_NE(AnswerAfterWrongs(drill, engine() % 3 == 0 ? 1 : 0), Next::kNoCard);
        ASSERT_NE(drill.CurrentCard(), previous);
        previous = drill.CurrentCard();
      }
    }
  }
}

TEST(VocabDrill, RoundSummaryAndFreshCounts) {
  VocabRunState run;
  ScriptedRandom random({ScriptedRandom::For(0, 3)});
  VocabDrill drill(run, random);
  drill.Load(Cards({"amicus", "aqua", "rosa", "puer", "lupus"}));
  // Sequentially: 2, 3, 1, 3 and 0 wrong answers on the five cards.
  for (int wrong : {2, 3, 1, 3}) AnswerAfterWrongs(drill, wrong);
  ASSERT_EQ(drill.CurrentCard(), 5);
  // In random order, with every other card asked too often and every wrong answer made
  // good, the next answer ends the round.
  drill.SetOrder(VocabOrder::kRandom);
  for (int p = 1; p <= 4; ++p) {
    run.cards[p].CardAskCount = 6;
    run.cards[p].reasked = run.cards[p].CardWrongCount;
  }
  run.cards[3].CardOmitted = true;
  ASSERT_EQ(AnswerAfterWrongs(drill, 0), Next::kRoundEnd);
  const RoundSummary& summary = drill.summary();
  EXPECT_EQ(summary.asked, 5);
  EXPECT_EQ(summary.wrong, 9);
  EXPECT_EQ(summary.hardest,
            (std::vector<HardCard>{{2, "aqua", 3}, {4, "puer", 3}, {1, "amicus", 2}}));
  EXPECT_EQ(RoundSummaryText(summary),
            "Round complete: 5 cards asked, 9 answers wrong. Hardest cards: aqua (3), puer (3), "
            "amicus (2). A new round begins.");
  // The new round: counts cleared, omit flags kept, its first card counted.
  EXPECT_EQ(drill.CurrentCard(), 1);
  EXPECT_EQ(run.cards[1].CardAskCount, 1);
  EXPECT_EQ(run.cards[4].CardWrongCount, 0);
  EXPECT_EQ(run.cards[1].reasked, 0);
  EXPECT_EQ(drill.RoundAsked(), 1);
  EXPECT_EQ(drill.RoundWrong(), 0);
  EXPECT_TRUE(run.cards[3].CardOmitted);
}

// The summary counts the round under way on this list, not what another list saw before.
TEST(VocabDrill, RoundSummaryCountsOnlyThisList) {
  VocabRunState run;
  ScriptedRandom random({ScriptedRandom::For(1, 2)});
  VocabDrill drill(run, random);
  // Another list first: four cards shown, two wrong answers.
  drill.Load(Cards({"x", "y"}));
  for (int wrong : {1, 0, 1}) AnswerAfterWrongs(drill, wrong);
  EXPECT_EQ(drill.RoundAsked(), 4);
  EXPECT_EQ(drill.RoundWrong(), 2);

  // This list, in random order, where cards 2 and 3 were asked often in the earlier
  // rounds: card 1 shown, one wrong answer, then nothing may be drawn and nothing is owed
  // but by the card just answered, so the round ends.
  drill.SetOrder(VocabOrder::kRandom);
  drill.Load(Cards({"amicus", "aqua", "rosa"}));
  run.cards[2].CardAskCount = 6;
  run.cards[3].CardAskCount = 6;
  ASSERT_EQ(AnswerAfterWrongs(drill, 1), Next::kRoundEnd);
  EXPECT_EQ(RoundSummaryText(drill.summary()),
            "Round complete: 1 card asked, 1 answer wrong. Hardest card: amicus (1). A new round "
            "begins.");
  EXPECT_EQ(drill.CurrentCard(), 3);  // not the card just answered
}

TEST(VocabDrill, RoundSummaryText) {
  EXPECT_EQ(RoundSummaryText({1, 0, {}}),
            "Round complete: 1 card asked, no answer wrong. A new round begins.");
  EXPECT_EQ(RoundSummaryText({4, 1, {{3, "rosa", 1}}}),
            "Round complete: 4 cards asked, 1 answer wrong. Hardest card: rosa (1). A new round "
            "begins.");
}

}  // namespace
}  // namespace verbarium::vocab

namespace verbarium::vocab {
namespace {

// 2026-12-18 00:00 UTC.
constexpr progress::UtcSeconds kDec18 = 1797552000;

TEST(VocabDrillDueOrder, DueCardsThenTheAllowanceThenTheEndOmitFlagsHonoured) {
  VocabRunState run;
  ScriptedRandom random;
  VocabDrill drill(run, random);
  CardBook book;
  book.new_per_day = 1;
  book.clock = [] { return progress::StudentClock{kDec18 + 12 * 3600, 0}; };
  // "b" overdue by three days, "d" by one, "c" due in a week; "a" and "e" new.
  auto due = [](progress::LocalDay day) {
    progress::CardSchedule s;
    s.stability = 4;
    s.difficulty = 5;
    s.due = day;
    s.reviews = 1;
    s.first_review = s.last_review = kDec18 - 20 * 86400;
    return s;
  };
  const progress::LocalDay today = 20805;
  book.schedules[{"test.lst", "b", "b-t"}] = due(today - 3);
  book.schedules[{"test.lst", "c", "c-t"}] = due(today + 7);
  book.schedules[{"test.lst", "d", "d-t"}] = due(today - 1);
  book.schedules[{"test.lst", "f", "f-t"}] = due(today - 5);
  drill.UseCardBook(&book);
  drill.SetOrder(VocabOrder::kDueFirst);
  drill.Load(Cards({"a", "b", "c", "d", "e", "f"}));
  run.cards[6].CardOmitted = true;  // "f", the most overdue, is omitted
  // Omitted after loading: passed over when its turn comes.
  drill.Load(Cards({"a", "b", "c", "d", "e", "f"}));

  const Answered answered = AnswerRight(drill, 3);
  EXPECT_EQ(answered.cards, (std::vector<int>{2, 4, 1, 1}));
  EXPECT_EQ(answered.steps, (std::vector<Next>{Next::kCard, Next::kCard, Next::kRunEnd}));
  EXPECT_FALSE(drill.CanAnswer());
  EXPECT_EQ(drill.NoCardSentence(), drill.RunSentence());
  EXPECT_EQ(drill.RunSentence(), "You reviewed 3 cards; the next card falls due tomorrow.");
}

TEST(VocabDrillDueOrder, AReviewRatesAgainWhenTheAnswerWasShownFirst) {
  VocabRunState run;
  ScriptedRandom random;
  VocabDrill drill(run, random);
  CardBook book;
  book.clock = [] { return progress::StudentClock{kDec18, 0}; };
  drill.UseCardBook(&book);
  drill.Load(Cards({"a", "b"}));
  drill.NoteShownAnswer();
  ASSERT_EQ(drill.CheckVocabAnswer("a-t"), Check::kRight);
  const std::optional<CardReview> shown = drill.TakeReview();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->key, (progress::CardKey{"test.lst", "a", "a-t"}));
  // A first Again: S0 = w0 = 0.212 days, due the next day at the earliest.
  EXPECT_NEAR(shown->schedule.stability, 0.212, 1e-9);
  EXPECT_EQ(book.schedules.at(shown->key).reviews, 1);
  // The "?" counted once: the next answer on the same card is a Good.
  EXPECT_FALSE(drill.TakeReview());
  const std::optional<CardReview> again = drill.ReviewCurrent(true);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->schedule.reviews, 2);
  EXPECT_EQ(again->schedule.lapses, 0);
  EXPECT_GT(again->schedule.stability, 0.212);
}

}  // namespace
}  // namespace verbarium::vocab
