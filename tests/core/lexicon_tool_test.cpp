// Runs the real verbarium-lexicon command on small fixture folders.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>
#include <cstdio>
#include <string>

#include "progress/store.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace verbarium {
namespace {

using testing::CrLf;
using testing::Quoted;
using testing::RunTool;
using testing::TempFolder;
using testing::ToolRun;

std::string CleanVerbs() {
  return CrLf({"Verbs", "1", "am", "ama:t", "ama:v", "love", "loved", "loved", "loving", "--",
               "--", "0", "--", "--", "0", "--", "--", "0", "--", "--", "0"});
}

std::string CleanNouns() {
  return CrLf({"Nouns", "0", "--", "--", "0", "--", "--", "1", "m", "sermo:", "sermo:n", "speech",
               "discurso", "discours", "Rede", "--", "--", "0", "0", "--", "--", "0", "--", "--",
               "0", "--", "--", "0"});
}

std::string CleanSettings() {
  std::string text = CrLf({"6", "0", "0", "2", "English", "NGDAAb", "Sequential", "2", "-1"});
  for (int i = 0; i < 29; ++i) text += i == 0 || i == 8 ? "-1\r\n" : "0\r\n";
  return text;
}

TEST(LexiconTool, CleanFolderReadsCompletely) {
  TempFolder folder;
  folder.Write("verbs.cfg", CleanVerbs());
  folder.Write("nouns.cfg", CleanNouns());
  folder.Write("ll-vcab.lst", CrLf({"amicus,friend> companion,from amo", "aqua,water,aquatic"}));
  folder.Write("grammix.ini", CleanSettings());
  const ToolRun run = RunTool("check " + Quoted(folder.path()));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out,
            "verbs.cfg: read completely: First 1, Second 0, Third 0, ThirdIo 0, Fourth 0 verbs\n"
            "nouns.cfg: read completely: class 1 0, class 2 0, class 8 1, class 3 0, class 4 0, "
            "class 9 0, class 6 0, class 7 0 nouns\n"
            "ll-vcab.lst: read completely: 2 cards\n"
            "grammix.ini: read completely: 38 settings, language English, pause 2 s\n"
            "progress.sqlite: missing (the program starts a new store)\n");
}

TEST(LexiconTool, SaysWhereAndWhyEachFileStopped) {
  struct Case {
    const char* file;
    std::string text;
    std::string expected_line;
  };
  std::string bad_count = CleanVerbs();
  bad_count.replace(bad_count.find("--\r\n--\r\n0"), 10, "--\r\n--\r\nx");
  std::string short_nouns = CleanNouns();
  short_nouns.resize(short_nouns.find("discurso"));
  std::string too_many = CrLf({"Verbs", "16"});
  for (int i = 0; i < 16 * 7; ++i) too_many += "f\r\n";
  std::string cut_settings = CleanSettings();
  cut_settings.resize(cut_settings.find("Sequential"));
  const Case cases[] = {
      {"verbs.cfg", bad_count,
       "verbs.cfg: reading stopped at line 12, count of Second verbs: 'x' is not a number "
       "(the program then reads no nouns at all)\n"},
      {"verbs.cfg", too_many,
       "verbs.cfg: reading stopped at line 108, First verb 16: more than 15 verbs in a class "
       "(the program then reads no nouns at all)\n"},
      {"nouns.cfg", short_nouns,
       "nouns.cfg: reading stopped at line 13, noun 1 of class 8, field SpanNTrans: "
       "the file ends here\n"},
      {"ll-vcab.lst", CrLf({"amicus,friend,from amo", "aqua,water", "via,road,viaduct"}),
       "ll-vcab.lst: line 2 holds 2 fields instead of 3, so every card after it is shifted; "
       "2 cards read\n"},
      {"grammix.ini", cut_settings,
       "grammix.ini: reading stopped at line 7, DrillOrder: the file ends here "
       "(the program uses its default settings)\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write(c.file, c.text);
    const ToolRun run = RunTool("check " + Quoted(folder.path()));
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_NE(run.out.find(c.expected_line), std::string::npos) << run.out;
  }
}

TEST(LexiconTool, ReportsMissingFilesAndUsageErrors) {
  TempFolder folder;
  const ToolRun run = RunTool("check " + Quoted(folder.path()));
  EXPECT_EQ(run.status, 1);  // without verbs.cfg the program reads no nouns
  EXPECT_NE(run.out.find("verbs.cfg: missing (the program then reads no nouns at all)\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("ll-vcab.lst: missing\n"), std::string::npos);

  for (const char* bad : {"", "conjugate", "check a b", "check --vowel-length", "pronouns x"}) {
    EXPECT_EQ(RunTool(bad).status, 2) << bad;
  }
  EXPECT_EQ(RunTool("check " + Quoted(folder / "nowhere")).status, 2);
  EXPECT_EQ(RunTool("nouns --help").status, 0);
}

TEST(LexiconTool, ShippedDataReadsCompletely) {
  const ToolRun run = RunTool(std::string("check '") + VERBARIUM_SOURCE_DATA_DIR + "'");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* file : {"verbs.cfg", "nouns.cfg", "ll-vcab.lst"}) {
    EXPECT_NE(run.out.find(std::string(file) + ": read completely"), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace verbarium

namespace verbarium {
namespace {

// Lines of tab-separated output, as fields.
std::vector<std::vector<std::string>> Rows(const std::string& out) {
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    std::string line = out.substr(start, end - start);
    std::vector<std::string> fields;
    std::size_t f = 0;
    while (true) {
      const std::size_t tab = line.find('\t', f);
      fields.push_back(line.substr(f, tab - f));
      if (tab == std::string::npos) break;
      f = tab + 1;
    }
    rows.push_back(std::move(fields));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

TEST(LexiconTool, VerbsPrintsEveryVerbWithAllItsSlots) {
  const std::string data = std::string("'") + VERBARIUM_SOURCE_DATA_DIR + "'";
  const ToolRun plain = RunTool("verbs " + data);
  ASSERT_EQ(plain.status, 0);
  std::map<std::pair<std::string, std::string>, int> slots;
  std::map<std::string, std::string> first_verb;  // "conjugation slot" -> form, position 1
  for (const auto& row : Rows(plain.out)) {
    ASSERT_EQ(row.size(), 4u);
    ++slots[{row[0], row[1]}];
    if (row[1] == "1" || row[1] == "0") first_verb[row[0] + " " + row[2]] = row[3];
  }
  for (const auto& [verb, count] : slots) EXPECT_EQ(count, 126) << verb.first << " " << verb.second;
  EXPECT_EQ(slots.size(), 14u + 14 + 14 + 13 + 14 + 3);
  EXPECT_EQ(first_verb["1 1"], "amo");
  EXPECT_EQ(first_verb["1 24"], "amaverunt");
  EXPECT_EQ(first_verb["3 62"], "duc");   // the bare imperative
  EXPECT_EQ(first_verb["6 1"], "sum");

  const ToolRun marked = RunTool("verbs " + data + " --vowel-length");
  ASSERT_EQ(marked.status, 0);
  EXPECT_NE(marked.out.find("1\t1\t19\tama:vi:\n"), std::string::npos);
  EXPECT_NE(marked.out.find("3\t1\t62\tdu:c\n"), std::string::npos);
  // Mended forms (Allen and Greenough 184, 187, 200), nutrio where scio stood.
  for (const char* line : {"1\t1\t72\tamantur\n", "4\t1\t65\taudi:te\n", "4\t6\t1\tnu:trio:\n",
                           "4\t6\t65\tnu:tri:te\n", "8\t0\t73\tfere:bar\n"}) {
    EXPECT_NE(marked.out.find(line), std::string::npos) << line;
  }
}

TEST(LexiconTool, NounsPrintsWhatTheDeclensionDrillAsks) {
  const std::string data = std::string("'") + VERBARIUM_SOURCE_DATA_DIR + "'";
  const ToolRun run = RunTool("nouns " + data + " --vowel-length");
  ASSERT_EQ(run.status, 0);
  std::map<std::string, std::string> cell;  // "class position slot" -> form
  std::map<std::string, int> positions;      // class -> nouns printed
  for (const auto& row : Rows(run.out)) {
    ASSERT_EQ(row.size(), 4u);
    cell[row[0] + " " + row[1] + " " + row[2]] = row[3];
    if (row[2] == "gloss") ++positions[row[0]];
  }
  // Class 8 never asks positions 6 to 9; the built-in classes ask their own nouns.
  EXPECT_EQ(positions["8"], 6);
  EXPECT_EQ(positions["5"], 5);
  EXPECT_EQ(cell.count("8 7 0"), 0u);
  EXPECT_EQ(cell["8 10 gloss"].empty(), false);
  EXPECT_EQ(cell["1 8 9"], "dea:bus");
  EXPECT_EQ(cell["5 1 2"], "fru:ctui:");
  EXPECT_EQ(cell["5 1 gloss"], "fru:ctus -us (m) = fruit");
  EXPECT_EQ(cell["9 4 5"], "maria");
  EXPECT_EQ(cell["9 5 6"], "anima:lium");

  // The fifth declension as the grammars give it (A&G 96-98): rei:, and the plural cells
  // spes and fides lack printed empty, as a verb's empty cells are.
  EXPECT_EQ(cell["7 1 1"], "rei:");
  EXPECT_EQ(cell["7 2 1"], "die:i:");
  EXPECT_EQ(cell["7 2 gloss"], "die:s (m) = day");
  EXPECT_EQ(cell["7 3 5"], "spe:s");
  for (const char* empty : {"7 3 6", "7 3 7", "7 3 9", "7 4 5", "7 4 8", "7 7 6"}) {
    ASSERT_EQ(cell.count(empty), 1u) << empty;
    EXPECT_EQ(cell[empty], "") << empty;
  }
  EXPECT_EQ(cell["7 7 1"], "acie:i:");
  EXPECT_EQ(cell["7 7 gloss"], "acie:s (f) = sharp edge; line of battle");

  const ToolRun plain = RunTool("nouns " + data);
  EXPECT_NE(plain.out.find("8\t1\t1\tsermonis\n"), std::string::npos);
  EXPECT_NE(plain.out.find("7\t3\t6\t\n"), std::string::npos);
}

TEST(LexiconTool, PronounsPrintsTheHundredFiftyCells) {
  const ToolRun run = RunTool("pronouns --vowel-length");
  ASSERT_EQ(run.status, 0);
  const auto rows = Rows(run.out);
  EXPECT_EQ(rows.size(), 150u);
  EXPECT_EQ(rows.front(), (std::vector<std::string>{"1", "1", "ego"}));
  EXPECT_NE(RunTool("pronouns").out.find("1\t4\tme\n"), std::string::npos);
}

}  // namespace
}  // namespace verbarium

namespace verbarium {
namespace {

TEST(LexiconTool, AFolderWithoutVerbsStillPrintsTheIrregularVerbs) {
  testing::TempFolder folder;
  const ToolRun run = RunTool("verbs " + Quoted(folder.path()));
  ASSERT_EQ(run.status, 0);
  const auto rows = Rows(run.out);
  EXPECT_EQ(rows.size(), 3u * 126);
  EXPECT_NE(run.out.find("6\t0\t1\tsum\n"), std::string::npos);
  EXPECT_NE(run.out.find("8\t0\t85\tlatus sum\n"), std::string::npos);
}

TEST(LexiconTool, ConvertGoesByTheExtensionsAndReportsTheCards) {
  TempFolder folder;
  folder.Write("in.kvtml",
               "<kvtml version=\"2.0\"><identifiers>"
               "<identifier id=\"0\"><name>Latin</name><locale>la</locale></identifier>"
               "<identifier id=\"1\"><name>English</name><locale>en</locale></identifier>"
               "</identifiers><entries>"
               "<entry id=\"0\"><translation id=\"0\"><text>am\xC4\x81re</text>"
               "<comment>1st</comment></translation><translation id=\"1\"><text>to love, to "
               "like</text></translation></entry>"
               "<entry id=\"1\"><translation id=\"0\"><text>aqua</text></translation></entry>"
               "</entries></kvtml>");
  ToolRun run =
      RunTool("convert " + Quoted(folder / "in.kvtml") + " " + Quoted(folder / "out.lst"));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out,
            "Latin (la) and English (en) were taken from in.kvtml. Cards read from in.kvtml: 1. "
            "Entries skipped for want of a word or a translation: 1.\n"
            "Cards exported to out.lst: 1.\n"
            "Cards written: 1; skipped: 1.\n");
  EXPECT_EQ(folder.Read("out.lst"), CrLf({"ama:re,to love> to like,1st"}));

  // A wide table by the columns chosen; a long one as numbered list files.
  std::string csv = "n;la;en;x\r\n";
  for (int i = 1; i <= 301; ++i) csv += std::to_string(i) + ";w" + std::to_string(i) + ";t;h\r\n";
  folder.Write("wide.csv", csv);
  run = RunTool("convert " + Quoted(folder / "wide.csv") + " " + Quoted(folder / "wide.lst") +
                " --columns 2,3");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("wide.csv has 4 columns: 2,3 taken as word, translation and hint."),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("it was saved as 2 files, wide-1.lst to wide-2.lst."), std::string::npos);
  EXPECT_EQ(folder.Read("wide-2.lst"), CrLf({"w301,t,"}));

  // Refusals: a hostile file, a card a list file cannot hold, a format nobody reads.
  folder.Write("bomb.kvtml", "<!DOCTYPE kvtml [<!ENTITY a \"a\">]><kvtml version=\"2.0\"/>");
  run = RunTool("convert " + Quoted(folder / "bomb.kvtml") + " " + Quoted(folder / "b.lst"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "bomb.kvtml declares XML entities, which no vocabulary list needs, and was not read.\n");
  folder.Write("greek.tsv", "logos\t\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\r\n");
  run = RunTool("convert " + Quoted(folder / "greek.tsv") + " " + Quoted(folder / "g.lst"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Card 1 (logos) holds the character"), std::string::npos) << run.out;
  EXPECT_FALSE(std::filesystem::exists(folder / "g.lst"));
  EXPECT_EQ(RunTool("convert " + Quoted(folder / "in.kvtml") + " out.doc").status, 2);
  EXPECT_EQ(RunTool("convert " + Quoted(folder / "in.kvtml")).status, 2);
}

// Three verdicts at known times: two declension answers, one card whose texts need quotes.
void WriteFixtureStore(const std::filesystem::path& folder) {
  std::unique_ptr<progress::Store> store = progress::Store::Open(folder, nullptr);
  ASSERT_TRUE(store);
  progress::Verdict right;
  right.item = progress::NounItem(1, "puella:", 7);
  right.expected = "puelli:s";
  right.given = "puelli:s";
  right.right = true;
  right.seconds = 2.5;
  right.vowel_length = true;
  right.at_ms = 1'700'000'000'000;  // 2023-11-14T22:13:20Z
  progress::Verdict wrong = right;
  wrong.given = "puellae";
  wrong.right = false;
  wrong.diagnosis = "other-cell";
  wrong.diagnosis_cells = "gen.sg dat.sg nom.pl";
  wrong.at_ms += 86'400'000;
  progress::Verdict card;
  card.item = progress::CardItem("my, list.lst", "amicus", "friend, \"pal\"", true);
  card.expected = "amicus";
  card.given = "amicus";
  card.right = true;
  card.shown_first = true;
  card.seconds = 0.125;
  card.at_ms = wrong.at_ms + 1;
  ASSERT_TRUE(store->Record(right) && store->Record(wrong) && store->Record(card));
}

TEST(LexiconTool, ProgressSummarizesAndExportsTheStore) {
  TempFolder folder;
  WriteFixtureStore(folder.path());
  const std::string before = folder.Read("progress.sqlite");

  const ToolRun check = RunTool("check " + Quoted(folder.path()));
  EXPECT_NE(check.out.find("progress.sqlite: opens: 3 verdicts from 2023-11-14 to 2023-11-15 "
                           "(UTC)\n"),
            std::string::npos)
      << check.out;

  const ToolRun summary = RunTool("progress " + Quoted(folder.path()));
  EXPECT_EQ(summary.status, 0);
  EXPECT_EQ(summary.out,
            "declension: 2 verdicts, 50.0% right\n"
            "vocabulary: 1 verdict, 100.0% right\n"
            "all: 3 verdicts, 66.7% right\n");

  const ToolRun csv = RunTool("progress " + Quoted(folder.path()) + " --csv");
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.out,
            "id,time_utc,exercise,paradigm,word,cell,detail,expected,given,right,shown_first,"
            "seconds,vowel_length,diagnosis,diagnosis_cells\r\n"
            "1,2023-11-14T22:13:20.000Z,declension,1,puella,dat.pl,,puelli:s,puelli:s,1,0,"
            "2.500,1,,\r\n"
            "2,2023-11-15T22:13:20.000Z,declension,1,puella,dat.pl,,puelli:s,puellae,0,0,"
            "2.500,1,other-cell,gen.sg dat.sg nom.pl\r\n"
            "3,2023-11-15T22:13:20.001Z,vocabulary,\"my, list.lst\",amicus,word,"
            "\"friend, \"\"pal\"\"\",amicus,amicus,1,1,0.125,0,,\r\n");
  // Read only: the store is as it was, and nothing was made beside it.
  EXPECT_TRUE(folder.Read("progress.sqlite") == before);
  EXPECT_FALSE(std::filesystem::exists(folder / "progress.sqlite-wal"));
  EXPECT_FALSE(std::filesystem::exists(folder / "progress.sqlite-shm"));
}

TEST(LexiconTool, ProgressSaysWhyAStoreCannotBeReadAndLeavesItAlone) {
  struct Case {
    std::string bytes;
    const char* why;
  } cases[] = {
      {"puella,girl\r\n", "cannot be read: file is not a database"},
      {"", "cannot be read: it holds no progress store"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write("progress.sqlite", c.bytes);
    for (const char* command : {"check ", "progress ", "progress --csv "}) {
      const ToolRun run = RunTool(command + Quoted(folder.path()));
      EXPECT_EQ(run.status, 1) << command;
      EXPECT_NE(run.out.find(c.why), std::string::npos) << run.out;
    }
    EXPECT_EQ(folder.Read("progress.sqlite"), c.bytes);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      ++files;
    }
    EXPECT_EQ(files, 1u);
  }
}

}  // namespace
}  // namespace verbarium
