#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <variant>
#include <string>
#include <vector>

#include "base/lexicon.h"
#include "progress/figures.h"
#include "progress/item.h"
#include "progress/store.h"
#include "progress/verdicts_csv.h"
#include "paradigm/lexicon_words.h"
#include "words/entry.h"
#include "reference/progress_window_maps.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace verbarium {
namespace {

namespace fs = std::filesystem;
using progress::CellFigure;
using progress::Exercise;
using progress::Item;
using reference::MapKind;
using testing::TempFolder;

// 2026-12-18 12:00 UTC, day 20805 since 1970.
constexpr std::int64_t kNow = 1'797'595'200'000;
constexpr std::int64_t kToday = 20805;
constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kHour = 3'600'000;

using Pair = std::pair<std::int64_t, std::int64_t>;

struct Answer {
  Item item;
  std::string given;
  bool right;
  std::int64_t at;
  const char* diagnosis = nullptr;
  const char* cells = "";
};

Answer Right(Item item, std::int64_t at) { return {std::move(item), "", true, at}; }
Answer Wrong(Item item, std::string given, std::int64_t at, const char* diagnosis = nullptr,
             const char* cells = "") {
  return {std::move(item), std::move(given), false, at, diagnosis, cells};
}

void Record(progress::Store& store, const Answer& answer) {
  progress::Verdict verdict;
  verdict.item = answer.item;
  verdict.expected = "x";
  verdict.given = answer.given.empty() ? "x" : answer.given;
  verdict.right = answer.right;
  verdict.at_ms = answer.at;
  if (answer.diagnosis != nullptr) {
    verdict.diagnosis = answer.diagnosis;
    verdict.diagnosis_cells = answer.cells;
  }
  ASSERT_TRUE(store.Record(verdict));
}

// A month of one student, small enough to count by hand.
//  - dative plural, first declension: twelve answers over two nouns, the oldest two wrong
//    (outside the last ten), then in the last ten three wrong: 7 of 10;
//  - genitive plural, third declension (sermo): sermo 3 of 4 and gryps, a noun no longer
//    in the lexicon, 1 of 1: 4 of 5;
//  - a verb, a pronoun, both quizzes and a vocabulary list with schedules.
class FixtureStore : public ::testing::Test {
 protected:
  void SetUp() override {
    std::unique_ptr<progress::Store> store = progress::Store::Open(folder_.path(), nullptr);
    ASSERT_TRUE(store);
    const Item puella = progress::NounItem(1, "puella", 7);  // dat.pl
    const Item rosa = progress::NounItem(1, "ro:sa", 7);
    // Midnight UTC twenty days ago, then one answer an hour.
    std::int64_t t = kNow - 20 * kDay - 12 * kHour;
    const std::vector<Answer> answers = {
        Wrong(puella, "puellas", t += kHour),
        Wrong(rosa, "rosas", t += kHour),
        Right(puella, t += kHour),
        Wrong(rosa, "rosae", t += kHour, "other_cell", "gen.sg,dat.sg,nom.pl"),
        Right(rosa, t += kHour),
        Right(puella, t += kHour),
        Wrong(puella, "puellarum", t += kHour, "other_cell", "gen.pl"),
        Right(rosa, t += kHour),
        Right(puella, t += kHour),
        Right(rosa, t += kHour),
        Wrong(puella, "puellarum", t += kHour, "other_cell", "gen.pl"),
        Right(puella, t += kHour),
        // gen.pl of the third declension.
        Right(progress::NounItem(8, "sermo:", 6), t += kHour),
        Right(progress::NounItem(8, "sermo", 6), t += kHour),
        Wrong(progress::NounItem(8, "sermo", 6), "sermonis", t += kHour, "one_letter"),
        Right(progress::NounItem(8, "sermo", 6), t += kHour),
        Right(progress::NounItem(8, "gryps", 6), t += kHour),
        // Yesterday: the imperfect subjunctive of amare, the genitive of hic.
        Right(progress::VerbItem(1, "ama:re", 8, 3), kNow - kDay),
        Wrong(progress::VerbItem(1, "amare", 8, 3), "amabat", kNow - kDay + 1, "other_tense",
              "impf.3sg"),
        Wrong(progress::PronounItem(7, 8, 2), "hic", kNow - kDay + 2),
        // Today: the quizzes. amabat read as a perfect, then rightly; amabant rightly.
        Wrong(progress::VerbQuizItem("amabat", 1, 9, 1, 4, 3), "", kNow - 3 * kHour, "quiz_reading",
              "perf.3sg>impf.3sg"),
        Right(progress::VerbQuizItem("amabat", 1, 9, 1, 2, 3), kNow - 2 * kHour),
        Right(progress::VerbQuizItem("amabant", 1, 12, 1, 2, 6), kNow - 2 * kHour + 1),
        // The noun quiz folds the classes of a declension: horti (2) and pueri (3) are
        // both the second declension's genitive.
        Right(progress::NounQuizItem("puellae", 1, 1, "First", {}), kNow - kHour),
        Right(progress::NounQuizItem("horti", 2, 1, "Second", {}), kNow - kHour + 1),
        Wrong(progress::NounQuizItem("puerorum", 3, 6, "Third", {}), "", kNow - kHour + 2),
        Wrong(progress::NounQuizItem("rei", 7, 1, "Fifth", {}), "", kNow - kHour + 3),
        // Seventy days ago: outside the chart.
        Right(progress::CardItem("ll-vcab.lst", "canis", "dog", true), kNow - 70 * kDay),
        Right(progress::CardItem("ll-vcab.lst", "canis", "dog", true), kNow - 1),
        Wrong(progress::CardItem("ll-vcab.lst", "amicus", "friend", true), "amicvs", kNow - 5),
        Wrong(progress::CardItem("ll-vcab.lst", "amicus", "friend", false), "Friend", kNow - 4),
        Right(progress::CardItem("ll-vcab.lst", "amicus", "friend", true), kNow - 3),
        Wrong(progress::CardItem("ll-vcab.lst", "puer", "boy", true), "puere", kNow - 2),
    };
    for (const Answer& answer : answers) Record(*store, answer);
    // amicus learning, canis known, lupus scheduled but never reviewed, puer unscheduled.
    ASSERT_TRUE(store->SaveCard({"ll-vcab.lst", "amicus", "friend", 4.9, 6.0, kNow, 3, 1, kNow}));
    ASSERT_TRUE(store->SaveCard({"ll-vcab.lst", "canis", "dog", 30.5, 3.0, kNow, 4, 0, kNow}));
    ASSERT_TRUE(store->SaveCard({"ll-vcab.lst", "lupus", "wolf", 0, 0, 0, 0, 0, 0}));
    store.reset();
    std::string why;
    reader_ = progress::FigureReader::Open(folder_.path(), &why);
    ASSERT_TRUE(reader_) << why;
  }

  progress::GridFigures Grid(MapKind kind, std::size_t index) {
    return reader_->Grid(
        reference::MapGrids(kind, base::Language::English, base::CaseOrder::kNGDAAb)
            .at(index)
            .query);
  }

  TempFolder folder_;
  std::unique_ptr<progress::FigureReader> reader_;
};

TEST_F(FixtureStore, EachMapsCellsOverTheirLastTenAnswers) {
  struct Case {
    const char* what;
    MapKind kind;
    std::size_t grid;  // in the map's order
    const char* key;
    std::optional<CellFigure> figure;  // none: never asked
  } const cases[] = {
      {"two nouns' last ten; the two oldest misses left out", MapKind::kNouns, 0, "dat.pl",
       CellFigure{10, 7, {"puellarum", "rosae"}}},
      {"never asked", MapKind::kNouns, 0, "nom.sg", std::nullopt},
      {"with and without colons one noun; a removed noun counts", MapKind::kNouns, 4, "gen.pl",
       CellFigure{5, 4, {"sermonis"}}},
      {"another class's same cell is apart", MapKind::kNouns, 5, "gen.pl", std::nullopt},
      {"a verb cell", MapKind::kVerbs, 0, "t08.3sg", CellFigure{2, 1, {"amabat"}}},
      {"a pronoun cell", MapKind::kPronouns, 2, "c8.gen.sg", CellFigure{1, 0, {"hic"}}},
      {"verb quiz: a tense's persons together", MapKind::kVerbQuiz, 0, "t02/1",
       CellFigure{3, 2, {"x"}}},
      {"noun quiz: the classes of a declension together", MapKind::kNounQuiz, 0, "gen/2",
       CellFigure{2, 1, {"x"}}},
      {"noun quiz: the fifth declension", MapKind::kNounQuiz, 0, "gen/5", CellFigure{1, 0, {"x"}}},
      {"noun quiz: never asked", MapKind::kNounQuiz, 0, "abl/3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const progress::GridFigures grid = Grid(c.kind, c.grid);
    const auto found = grid.find(c.key);
    if (!c.figure) {
      EXPECT_EQ(found, grid.end());
      continue;
    }
    ASSERT_NE(found, grid.end());
    EXPECT_EQ(found->second, *c.figure);
  }
}

TEST_F(FixtureStore, CellsAreNamedWithTheirFigures) {
  const auto grids =
      reference::MapGrids(MapKind::kNouns, base::Language::English, base::CaseOrder::kNGDAAb);
  const progress::GridFigures first = reader_->Grid(grids[0].query);
  const progress::GridFigures third = reader_->Grid(grids[4].query);
  // Dative plural is row 2, plural column 1; genitive row 1.
  EXPECT_EQ(reference::CellText(&first.at("dat.pl")), "7/10");
  EXPECT_EQ(
      reference::CellTooltip(grids[0], 2, 1, &first.at("dat.pl"), base::Language::English),
      "dative plural, first declension (puella): 7 of 10 right; last wrong: puellarum, rosae");
  EXPECT_EQ(reference::CellSpoken(grids[4], 1, 1, &third.at("gen.pl"), base::Language::English),
            "genitive plural, third declension (sermo), 4 of 5 right");
  EXPECT_EQ(reference::CellText(nullptr), "\u2013");
  EXPECT_EQ(reference::CellSpoken(grids[0], 0, 0, nullptr, base::Language::English),
            "nominative singular, first declension (puella), never asked");
  const auto german =
      reference::MapGrids(MapKind::kNouns, base::Language::German, base::CaseOrder::kNGDAAb);
  EXPECT_EQ(reference::CellTooltip(german[4], 1, 1, &third.at("gen.pl"), base::Language::German),
            "Genitiv Plural, 3. Deklination (sermo): 4 von 5 richtig; zuletzt falsch: sermonis");
  // N-A-G-D-Ab puts the accusative second.
  const auto nagdab =
      reference::MapGrids(MapKind::kNouns, base::Language::English, base::CaseOrder::kNAGDAb);
  EXPECT_EQ(nagdab[0].keys[1][1], "acc.pl");
  EXPECT_EQ(nagdab[0].rows[1], "Accusative");
}

TEST_F(FixtureStore, WordsStayUnderTheNameTheyWereAskedBy) {
  base::Lexicon lexicon;
  base::ReadNounLexicon(fs::path(VERBARIUM_SOURCE_DATA_DIR) / "nouns.cfg", false, lexicon);
  const auto nouns = reference::LexiconNouns(lexicon);
  EXPECT_TRUE(nouns.contains({"1", "puella"}));
  EXPECT_TRUE(nouns.contains({"8", "sermo"}));
  EXPECT_FALSE(nouns.contains({"8", "gryps"}));

  std::vector<std::string> words;
  for (const progress::WordFigure& word : reader_->Words(Exercise::kDeclension)) {
    words.push_back(word.paradigm + " " + word.word + " " + reference::CellText(&word.figure));
  }
  // rosa was stored without its colons; gryps, gone from the lexicon, keeps its row.
  EXPECT_EQ(words,
            (std::vector<std::string>{"1 puella 4/7", "1 rosa 3/5", "8 gryps 1/1", "8 sermo 3/4"}));
}

TEST_F(FixtureStore, VocabularyListsFromTheCardScheduleAndTheVerdicts) {
  EXPECT_EQ(reader_->Lists(), std::vector<std::string>{"ll-vcab.lst"});
  const progress::ListFigures list = reader_->List("ll-vcab.lst");
  // lupus (never reviewed) and puer (answered, not scheduled) are new.
  EXPECT_EQ(list.new_cards, 2);
  EXPECT_EQ(list.learning, 1);
  EXPECT_EQ(list.known, 1);
  ASSERT_EQ(list.missed_most.size(), 2u);
  EXPECT_EQ(list.missed_most[0].word, "amicus");
  EXPECT_EQ(list.missed_most[0].wrong, 2);
  EXPECT_EQ(list.missed_most[0].asked, 3);
  EXPECT_EQ(list.missed_most[1].word, "puer");
  EXPECT_TRUE(reader_->List("other.lst").missed_most.empty());
}

TEST_F(FixtureStore, AnswersPerLocalDay) {
  const progress::DayFigures days = reader_->Days(kNow, 0);
  ASSERT_EQ(days.Of(std::nullopt).size(), 60u);
  EXPECT_EQ(days.first_day, kToday - 59);
  const auto on = [&](std::optional<Exercise> exercise, std::int64_t day) {
    const progress::DayFigure& figure =
        days.Of(exercise)[static_cast<std::size_t>(day - days.first_day)];
    EXPECT_EQ(figure.day, day);
    return std::pair(figure.answers, figure.right);
  };
  // Today: 3 verb quiz, 4 noun quiz, 5 cards; the card of seventy days ago is not read.
  EXPECT_EQ(on(std::nullopt, kToday), Pair(12, 6));
  EXPECT_EQ(on(Exercise::kVocabulary, kToday), Pair(5, 2));
  EXPECT_EQ(on(Exercise::kConjugation, kToday - 1), Pair(2, 1));
  EXPECT_EQ(on(std::nullopt, kToday - 1), Pair(3, 1));
  EXPECT_EQ(on(Exercise::kDeclension, kToday - 20), Pair(17, 11));
  // Thirteen hours east it is 01:00 tomorrow: the day began at 11:00 UTC, so the noun
  // quiz (from 11:00) and the cards fall on it, the verb quiz (9:00, 10:00) the day before.
  const progress::DayFigures east = reader_->Days(kNow, 13 * 3600);
  EXPECT_EQ(east.first_day, kToday + 1 - 59);
  EXPECT_EQ(east.Of(std::nullopt).back().answers, 4 + 5);
}

TEST_F(FixtureStore, MostFrequentConfusionsInWords) {
  const std::vector<progress::Confusion> nouns = reader_->Confusions(Exercise::kDeclension);
  ASSERT_EQ(nouns.size(), 3u);
  EXPECT_EQ(nouns[0].count, 2);
  const auto english = [](const progress::Confusion& c) {
    return reference::ConfusionSentence(c, base::Language::English);
  };
  EXPECT_EQ(english(nouns[0]), "dative plural and genitive plural confused 2 times");
  EXPECT_EQ(english(nouns[1]),
            "dative plural and genitive singular or dative singular or nominative plural "
            "confused once");
  EXPECT_EQ(english(nouns[2]), "one letter off once");
  EXPECT_EQ(english(reader_->Confusions(Exercise::kConjugation).at(0)),
            "third person singular, imperfect subjunctive and third person singular, imperfect "
            "confused once");
  EXPECT_EQ(english(reader_->Confusions(Exercise::kVerbQuiz).at(0)),
            "third person singular, imperfect taken for third person singular, perfect once");
  EXPECT_EQ(reference::ConfusionSentence(nouns[0], base::Language::German),
            "Dativ Plural und Genitiv Plural 2-mal verwechselt");
  EXPECT_TRUE(reader_->Confusions(Exercise::kPronouns).empty());
}

// File → Export Progress... writes what the checker's `progress --csv` prints.
TEST_F(FixtureStore, TheExportIsTheCheckersCsv) {
  const testing::ToolRun run =
      testing::RunTool("progress " + testing::Quoted(folder_.path()) + " --csv");
  ASSERT_EQ(run.status, 0);
  const fs::path target = folder_ / "export.csv";
  std::string why;
  ASSERT_TRUE(progress::WriteVerdictsCsv(folder_.path(), target, &why)) << why;
  std::ifstream in(target, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, run.out);
  // The header and one line per verdict, each ended by CR LF.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1 + 33);
  EXPECT_NE(written.find(",amicvs,0,"), std::string::npos);
}

TEST(ProgressFigures, NoStoreIsNoReader) {
  TempFolder folder;
  std::string why;
  EXPECT_FALSE(progress::FigureReader::Open(folder.path(), &why));
  EXPECT_FALSE(why.empty());
}

// A store of the first schema, with verdicts, gains the readers' indexes on opening and
// its verdicts are read by them.
TEST(ProgressFigures, AStoreOfTheFirstSchemaGainsTheIndexes) {
  TempFolder folder;
  const fs::path path = folder / progress::kStoreFileName;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string sql = progress::Migrations()[0];
    sql +=
        "INSERT INTO items VALUES (1, 1, '1', 'puella', 'gen.pl', '');"
        "INSERT INTO verdicts VALUES (1, 1797595200000, 1, 'puellarum', 'puellis', 0, 0, 900,"
        " 0, 'other_cell', 'dat.pl,abl.pl');"
        "PRAGMA user_version = 1;";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  ASSERT_TRUE(progress::Store::Open(folder.path(), nullptr));
  std::string why;
  const auto reader = progress::FigureReader::Open(folder.path(), &why);
  ASSERT_TRUE(reader) << why;
  EXPECT_EQ(reader->Grid({Exercise::kDeclension, {"1"}, {}}).at("gen.pl"),
            (CellFigure{1, 0, {"puellis"}}));
  EXPECT_EQ(reader->Confusions(Exercise::kDeclension).at(0).cells, "dat.pl,abl.pl");
  EXPECT_EQ(reader->Days(kNow, 0).Of(std::nullopt).back().answers, 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_schema"
                               " WHERE type = 'index' AND tbl_name = 'verdicts' ORDER BY name)",
                               -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
               "verdicts_by_day verdicts_by_item verdicts_wrong");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

TEST(ProgressFigures, ShareColoursRunFromOrangeToBlue) {
  // ColorBrewer's PuOr/RdBu ends: #e66101 and #2166ac, a near-white #f7f7f7 between.
  EXPECT_EQ(reference::ShareColour(0), (reference::Rgb{230, 97, 1}));
  EXPECT_EQ(reference::ShareColour(0.5), (reference::Rgb{247, 247, 247}));
  EXPECT_EQ(reference::ShareColour(1), (reference::Rgb{33, 102, 172}));
  EXPECT_EQ(reference::ShareColour(std::nan("")), reference::ShareColour(0));
  // WCAG 2 contrast ratios: white on the blue end 5.9:1 (black 3.6:1), black on the
  // orange end 6.1:1 (white 3.5:1).
  EXPECT_EQ(reference::TextColourOn({33, 102, 172}), (reference::Rgb{255, 255, 255}));
  EXPECT_EQ(reference::TextColourOn({230, 97, 1}), (reference::Rgb{0, 0, 0}));
  EXPECT_EQ(reference::TextColourOn({247, 247, 247}), (reference::Rgb{0, 0, 0}));
}

TEST(ProgressFigures, CsvFieldsAreQuotedAsRfc4180Says) {
  EXPECT_EQ(progress::CsvField("plain"), "plain");
  EXPECT_EQ(progress::CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(progress::CsvField("say \"ave\""), "\"say \"\"ave\"\"\"");
  EXPECT_EQ(progress::CsvField("two\nlines"), "\"two\nlines\"");
}

// The word files' words, as the My Words drills store them: exercise declension or
// conjugation, paradigm "words noun", "words adjective", "words verb", the entry without
// its colons, the cell by its features' key.
TEST(ProgressFigures, TheWordFilesWordsHaveTheirOwnMaps) {
  TempFolder folder;
  {
    std::unique_ptr<progress::Store> store = progress::Store::Open(folder.path(), nullptr);
    ASSERT_TRUE(store);
    const auto item = [](Exercise exercise, const char* paradigm, const char* word,
                         const char* cell) {
      Item made;
      made.exercise = exercise;
      made.paradigm = paradigm;
      made.word = word;
      made.cell = cell;
      return made;
    };
    const Item gen_pl = item(Exercise::kDeclension, "words noun", "rex, regis m.", "gen.pl");
    const Item voc_sg = item(Exercise::kDeclension, "words noun", "rex, regis m.", "voc.sg");
    const Item bonae = item(Exercise::kDeclension, "words adjective", "bonus, -a, -um",
                            "pos.gen.sg.f");
    const Item amabat = item(Exercise::kConjugation, "words verb",
                             "amo, amare, amavi, amatum", "t02.3sg");
    std::int64_t t = kNow - kDay;
    for (const Answer& answer :
         {Right(gen_pl, ++t), Wrong(gen_pl, "regium", ++t), Right(voc_sg, ++t),
          Wrong(bonae, "bonai", ++t), Right(amabat, ++t),
          // The lexicon's puella beside them.
          Right(progress::NounItem(1, "puella", 6), ++t)}) {
      Record(*store, answer);
    }
  }
  std::string why;
  const std::unique_ptr<progress::FigureReader> reader =
      progress::FigureReader::Open(folder.path(), &why);
  ASSERT_TRUE(reader) << why;

  // "Words asked:" lists each word by its entry with its share right.
  std::vector<std::string> words;
  for (const progress::WordFigure& word : reader->Words(Exercise::kDeclension)) {
    words.push_back(word.word + " " + reference::CellText(&word.figure));
  }
  EXPECT_EQ(words, (std::vector<std::string>{"puella 1/1", "bonus, -a, -um 0/1",
                                             "rex, regis m. 2/3"}));

  const auto nouns =
      reference::MapGrids(MapKind::kNouns, base::Language::English, base::CaseOrder::kNGDAAb);
  ASSERT_EQ(nouns.size(), 13u);  // nine noun classes, then the word files' four
  const reference::MapGrid& my_nouns = nouns[9];
  EXPECT_EQ(my_nouns.title, "My Words: nouns");
  // The five cases, the vocative and the locative (A&G 49).
  EXPECT_EQ(my_nouns.rows, (std::vector<std::string>{"Nominative", "Genitive", "Dative",
                                                     "Accusative", "Ablative", "Vocative",
                                                     "Locative"}));
  EXPECT_EQ(my_nouns.names[1][1], "genitive plural, My Words: nouns");
  const progress::GridFigures noun_figures = reader->Grid(my_nouns.query);
  EXPECT_EQ(my_nouns.keys[1][1], "gen.pl");
  EXPECT_EQ(noun_figures.at(my_nouns.keys[1][1]), (CellFigure{2, 1, {"regium"}}));
  EXPECT_EQ(noun_figures.at(my_nouns.keys[5][0]), (CellFigure{1, 1, {}}));
  EXPECT_EQ(noun_figures.size(), 2u);  // not puella's dative of the lexicon

  const reference::MapGrid& positive = nouns[10];
  EXPECT_EQ(positive.title, "My Words: adjectives (positive)");
  const progress::GridFigures adjective_figures = reader->Grid(positive.query);
  EXPECT_EQ(positive.keys[1][1], "pos.gen.sg.f");
  EXPECT_EQ(adjective_figures.at(positive.keys[1][1]), (CellFigure{1, 0, {"bonai"}}));

  const auto verbs = reference::MapGrids(MapKind::kVerbs, base::Language::English,
                                         base::CaseOrder::kNGDAAb);
  const reference::MapGrid& my_verbs = verbs.back();
  EXPECT_EQ(my_verbs.title, "My Words: verbs");
  // Second row: the imperfect indicative active; third column: the third person singular.
  EXPECT_EQ(my_verbs.keys[1][2], "t02.3sg");
  EXPECT_EQ(reader->Grid(my_verbs.query).at("t02.3sg"), (CellFigure{1, 1, {}}));
}

// Every cell the My Words drills ask of a noun, an adjective and a verb's finite forms
// has its place in a map: regis (A&G 79), bonus (A&G 110), amo (A&G 184), hortor
// (A&G 190), nothing left off the grids.
TEST(ProgressFigures, EveryCellOfAWordFilesWordHasItsPlace) {
  const auto keys_of = [](const std::vector<reference::MapGrid>& grids, std::size_t from) {
    std::set<std::string> keys;
    for (std::size_t g = from; g < grids.size(); ++g) {
      for (const auto& row : grids[g].keys) keys.insert(row.begin(), row.end());
    }
    return keys;
  };
  const auto nouns =
      reference::MapGrids(MapKind::kNouns, base::Language::English, base::CaseOrder::kNGDAAb);
  const auto verbs =
      reference::MapGrids(MapKind::kVerbs, base::Language::English, base::CaseOrder::kNGDAAb);
  const std::set<std::string> nominal = keys_of(nouns, 9);
  const std::set<std::string> verbal = keys_of(verbs, verbs.size() - 1);
  for (const char* entry : {"re:x, re:gis m.", "bonus, -a, -um", "a:cer, a:cris, a:cre",
                            "amo:, ama:re, ama:vi:, ama:tum", "hortor, horta:ri:, horta:tus sum",
                            "Ro:ma, -ae f."}) {
    const words::EntryResult read = words::ReadEntry(entry);
    ASSERT_TRUE(std::holds_alternative<paradigm::Word>(read)) << entry;
    const paradigm::Paradigm p = words::Inflect(std::get<paradigm::Word>(read));
    int placed = 0;
    for (const paradigm::Cell& cell : p.cells) {
      const paradigm::Features& f = cell.features;
      if (f.verbal != paradigm::Verbal::None) continue;  // the verbals and adverbs: the list
      const std::string key = paradigm::CellKey(f);
      const bool found = p.word.kind == paradigm::WordKind::Verb ? verbal.contains(key)
                                                                 : nominal.contains(key);
      EXPECT_TRUE(found) << entry << ": " << key;
      ++placed;
    }
    EXPECT_GT(placed, 0) << entry;
  }
}

}  // namespace
}  // namespace verbarium
