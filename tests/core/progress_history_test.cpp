// The store's rows as the schedule and the weak-forms draw read them: the draw over a
// fixture store, and the cards' schedules kept across runs in the student's local days.
#include "progress/history.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "progress/figures.h"
#include "progress/store.h"
#include "temp_folder.h"

namespace verbarium::progress {
namespace {

using testing::TempFolder;

// 2026-12-18 00:00 UTC.
constexpr UtcSeconds kDec18 = 1797552000;
constexpr UtcSeconds kHour = 3600;
constexpr UtcSeconds kDay = 24 * kHour;
constexpr std::int32_t kRome = 3600;

// Verdicts on one cell, oldest first: 'x' wrong, 'o' right, '?' shown first; one a day
// ending the day before `kDec18`.
void Answer(Store& store, const Item& item, std::string_view answers) {
  UtcSeconds at = kDec18 - static_cast<UtcSeconds>(answers.size()) * kDay;
  for (char a : answers) {
    Verdict v;
    v.item = item;
    v.expected = "form";
    v.given = a == 'o' ? "form" : "wrong";
    v.right = a == 'o';
    v.shown_first = a == '?';
    v.at_ms = at * 1000;
    ASSERT_TRUE(store.Record(v));
    at += kDay;
  }
}

std::vector<std::string> Drawn(Store& store, Exercise exercise,
                               const std::function<bool(const Item&)>& live) {
  const std::vector<ItemHistory> items = ReadItemHistories(store, exercise);
  // u = 0 always takes the heaviest cell left in its group.
  base::ScriptedRandom random({0.0});
  std::vector<std::string> words;
  for (std::size_t i : DrawWeakItems(items, live, kDec18, random)) {
    words.push_back(items[i].item.word + " " + items[i].item.cell);
  }
  return words;
}

const auto kEveryWord = [](const Item&) { return true; };

TEST(WeakFormsFromTheStore, WorstFirstAndAJustMissedFormBeforeAJustRightOne) {
  TempFolder folder;
  std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
  ASSERT_TRUE(store);
  Answer(*store, NounItem(1, "rosa", 5), "xxxxx");        // 5 misses, never right: 25
  Answer(*store, NounItem(1, "rosa", 2), "x");            // 1 miss, never right: 5
  Answer(*store, NounItem(2, "dominus", 9), "xxxxxxxxo");  // heavy, but right last
  // "?" first counts as a miss: 1 miss, last right two days ago, 1 x (1 + 2/7).
  Answer(*store, NounItem(2, "dominus", 1), "oooo?");
  Answer(*store, NounItem(2, "dominus", 3), "oooooo");    // never missed: not drawn
  Answer(*store, VerbItem(1, "amare", 1, 3), "xxxxxxxxxx");  // another exercise
  EXPECT_EQ(Drawn(*store, Exercise::kDeclension, kEveryWord),
            (std::vector<std::string>{"rosa nom.pl", "rosa dat.sg", "dominus gen.sg",
                                      "dominus abl.pl"}));
}

TEST(WeakFormsFromTheStore, OnlyTheLastTenAnswersAndWordsStillInTheLexicon) {
  TempFolder folder;
  std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
  ASSERT_TRUE(store);
  Answer(*store, VerbItem(1, "amare", 1, 3), "xxxxxxxxxxoooooooooo");  // mastered since
  Answer(*store, VerbItem(1, "amare", 2, 1), "ox");
  Answer(*store, VerbItem(3, "regere", 1, 1), "xxxx");  // the word was removed
  const auto live = [](const Item& item) { return item.word != "regere"; };
  EXPECT_EQ(Drawn(*store, Exercise::kConjugation, live),
            (std::vector<std::string>{"amare t02.1sg"}));
}

TEST(WeakFormsFromTheStore, NoHistoryOrNothingMissedDrawsNothing) {
  TempFolder folder;
  std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
  ASSERT_TRUE(store);
  EXPECT_TRUE(Drawn(*store, Exercise::kPronouns, kEveryWord).empty());
  Answer(*store, PronounItem(1, 2, 3), "ooo");
  EXPECT_TRUE(Drawn(*store, Exercise::kPronouns, kEveryWord).empty());
}

CardKey Key(std::string word) { return {"ll-vcab.lst", std::move(word), "translation"}; }

TEST(CardsFromTheStore, DueOrderAndTheNewCardAllowanceAcrossRunsAndLocalMidnight) {
  TempFolder folder;
  std::vector<RunCard> cards;
  for (const char* w : {"amicus", "bellum", "cena", "dies", "equus", "filia"}) {
    cards.push_back({Key(w), false});
  }
  {
    std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
    ASSERT_TRUE(store);
    // Ten days ago "amicus" and "cena" were answered right, "bellum" wrong: a lapse-free
    // Good is due days later than an Again, so "bellum" is the most overdue now.
    const StudentClock then{kDec18 - 10 * kDay, kRome};
    SaveCardSchedule(*store, Key("amicus"), Review({}, Rating::Good, then), then);
    SaveCardSchedule(*store, Key("bellum"), Review({}, Rating::Again, then), then);
    SaveCardSchedule(*store, Key("cena"), Review({}, Rating::Good, then), then);
    // Today at 23:30 in Rome (22:30 UTC) "dies" was met for the first time.
    const StudentClock late{kDec18 + 22 * kHour + 30 * 60, kRome};
    SaveCardSchedule(*store, Key("dies"), Review({}, Rating::Good, late), late);
  }
  std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
  ASSERT_TRUE(store);
  const StudentClock late{kDec18 + 22 * kHour + 45 * 60, kRome};
  CardSchedules schedules = ReadCardSchedules(*store, late);
  ASSERT_EQ(schedules.size(), 4u);
  EXPECT_EQ(schedules[Key("dies")].first_review, kDec18 + 22 * kHour + 30 * 60);
  // An allowance of two new cards a day: "dies" used one of today's.
  DueQueue queue = DueCardsFirst(cards, schedules, late,
                                 NewCardsIntroducedToday(schedules, late), 2);
  std::vector<std::string> words;
  for (std::size_t i : queue.order) words.push_back(cards[i].key.word);
  EXPECT_EQ(words, (std::vector<std::string>{"bellum", "amicus", "cena", "equus"}));
  EXPECT_EQ(queue.due, 3u);

  // 00:15 in Rome is still 23:15 UTC of the same UTC day, but a new day for the student.
  const StudentClock after{kDec18 + 23 * kHour + 15 * 60, kRome};
  schedules = ReadCardSchedules(*store, after);
  EXPECT_EQ(NewCardsIntroducedToday(schedules, after), 0);
  EXPECT_EQ(DueCardsFirst(cards, schedules, after, 0, 2).order.size(), 5u);
}

// A store of version 3 holds its verdicts only; migrated, its items' recent answers and
// its days' tallies read as those of a store that recorded the same verdicts.
TEST(HistoriesFromTheStore, AMigratedStoreReadsAsOneThatRecordedItsVerdicts) {
  // Item 1: "xxoxo?x" oldest first; item 2: twelve answers, the oldest two wrong.
  struct Given {
    int item;
    char answer;
  };
  std::vector<Given> given;
  for (char a : std::string_view("xxoxo?x")) given.push_back({1, a});
  for (char a : std::string_view("xxoooooooooo")) given.push_back({2, a});
  const auto verdict_of = [](const Given& g, std::size_t n) {
    Verdict v;
    v.item = NounItem(1, g.item == 1 ? "puella:" : "agricola", 3);
    v.expected = "form";
    v.given = g.answer == 'o' ? "form" : "wrong";
    v.right = g.answer == 'o';
    v.shown_first = g.answer == '?';
    v.at_ms = (kDec18 - 30 * kDay + static_cast<UtcSeconds>(n) * 7 * kHour) * 1000;
    return v;
  };
  TempFolder recorded;
  TempFolder migrated;
  {
    std::unique_ptr<Store> store = Store::Open(recorded.path(), nullptr);
    ASSERT_TRUE(store);
    for (std::size_t n = 0; n < given.size(); ++n) ASSERT_TRUE(store->Record(verdict_of(given[n], n)));
  }
  {
    std::string sql = std::string(Migrations()[0]) + Migrations()[1] + Migrations()[2] +
                      "INSERT INTO items VALUES (1, 1, '1', 'puella', 'acc.sg', ''),"
                      " (2, 1, '1', 'agricola', 'acc.sg', '');";
    for (std::size_t n = 0; n < given.size(); ++n) {
      const Verdict v = verdict_of(given[n], n);
      sql += "INSERT INTO verdicts VALUES (" + std::to_string(n + 1) + ", " +
             std::to_string(v.at_ms) + ", " + std::to_string(given[n].item) + ", 'form', '" +
             v.given + "', " + std::to_string(int{v.right}) + ", " +
             std::to_string(int{v.shown_first}) + ", 0, 0, NULL, NULL);";
    }
    sql += "PRAGMA user_version = 3;";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((migrated / kStoreFileName).c_str(), &raw), SQLITE_OK);
    Connection db(raw);
    ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  const auto histories = [](const TempFolder& folder) {
    std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
    std::vector<std::pair<std::string, std::string>> out;
    for (const ItemHistory& h : ReadItemHistories(*store, Exercise::kDeclension)) {
      std::string answers;
      for (const CellAnswer& a : h.history.recent) answers += a.right ? 'o' : 'x';
      out.push_back({h.item.word + " " + answers + " " + std::to_string(h.history.recent[0].at),
                     std::to_string(h.history.last_right.value_or(-1))});
    }
    return out;
  };
  const auto expected = std::vector<std::pair<std::string, std::string>>{
      // Newest first; "?" counts as wrong.
      {"puella xxoxoxx " + std::to_string(kDec18 - 30 * kDay + 6 * 7 * kHour),
       std::to_string(kDec18 - 30 * kDay + 4 * 7 * kHour)},
      {"agricola oooooooooo " + std::to_string(kDec18 - 30 * kDay + 11 * 7 * kHour), ""}};
  const auto from_recorded = histories(recorded);
  // The agricola item was right its last ten times: not drawn, not read.
  ASSERT_EQ(from_recorded.size(), 1u);
  EXPECT_EQ(from_recorded[0], expected[0]);
  EXPECT_EQ(histories(migrated), from_recorded);
  const auto days = [](const TempFolder& folder) {
    std::string why;
    std::unique_ptr<FigureReader> reader = FigureReader::Open(folder.path(), &why);
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    const DayFigures figures = reader->Days(kDec18 * 1000, kRome);
    for (const DayFigure& d : figures.Of(std::nullopt)) {
      out.push_back({d.answers, d.right});
    }
    return out;
  };
  EXPECT_EQ(days(migrated), days(recorded));
}

// A due day saved at one UTC offset reads back as the same local day at another: the end
// of summer time (+2:00 to +1:00 in Rome, +1:00 to 0:00 in London, -4:00 to -5:00 in New
// York), its start, and journeys across the date line, each both ways.
TEST(CardsFromTheStore, ADueDayReadsBackAsTheSameLocalDayAtAnyOffset) {
  constexpr LocalDay kDue = 20402;  // 2025-11-10
  const std::int32_t h = 3600;
  const std::vector<std::pair<std::int32_t, std::int32_t>> moves = {
      {2 * h, 1 * h}, {1 * h, 0}, {-4 * h, -5 * h}, {14 * h, -11 * h}, {12 * h, -12 * h},
      {5 * h + 1800, 0}, {0, 0}};
  for (const auto& [first, second] : moves) {
    for (const auto& [saved_at, read_at] : {std::pair{first, second}, std::pair{second, first}}) {
      SCOPED_TRACE(std::to_string(saved_at) + " -> " + std::to_string(read_at));
      TempFolder folder;
      CardSchedule schedule = Review({}, Rating::Good, {kDec18, saved_at});
      schedule.due = kDue;
      {
        std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
        ASSERT_TRUE(store);
        ASSERT_TRUE(SaveCardSchedule(*store, Key("x"), schedule, {kDec18, saved_at}));
      }
      std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
      ASSERT_TRUE(store);
      const StudentClock reading{kDec18 + 3 * kHour, read_at};
      EXPECT_EQ(ReadCardSchedules(*store, reading)[Key("x")], schedule);
    }
  }
}

// A store of version 3 kept the due day as the UTC moment of the local midnight at the
// saving offset; opened now, every such row reads as the day it was saved for.
TEST(CardsFromTheStore, ADueDayOfAnEarlierStoreKeepsItsDay) {
  constexpr LocalDay kDue = 20402;
  for (std::int32_t offset : {0, 3600, 7200, -14400, -18000, 12 * 3600, -11 * 3600, 19800}) {
    SCOPED_TRACE(offset);
    TempFolder folder;
    {
      std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
      ASSERT_TRUE(store);
    }
    // Version 3's schema, with the row as version 3 wrote it.
    const std::string sql =
        std::string(Migrations()[0]) + Migrations()[1] + Migrations()[2] +
        "INSERT INTO cards VALUES ('l.lst', 'x', 'y', 2.5, 5.0, " +
        std::to_string((kDue * 86400 - offset) * 1000) + ", 1, 0, 0, 0); PRAGMA user_version = 3;";
    std::filesystem::remove(folder / kStoreFileName);
    {
      Connection db;
      sqlite3* raw = nullptr;
      ASSERT_EQ(sqlite3_open((folder / kStoreFileName).c_str(), &raw), SQLITE_OK);
      db = Connection(raw);
      ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
    ASSERT_TRUE(store);
    for (std::int32_t read_at : {offset, offset - 3600, offset + 3600}) {
      const StudentClock reading{kDec18, read_at};
      const CardKey key{"l.lst", "x", "y"};
      EXPECT_EQ(ReadCardSchedules(*store, reading)[key].due, kDue) << read_at;
    }
  }
}

}  // namespace
}  // namespace verbarium::progress
