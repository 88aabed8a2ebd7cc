#include "progress/class_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "progress/item.h"
#include "progress/store.h"
#include "reference/class_report_html.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace verbarium {
namespace {

namespace fs = std::filesystem;
using progress::ClassCellKey;
using progress::Item;
using testing::TempFolder;

// Midnight UTC that starts 2027-01-04: 20,822 days after 1970-01-01 (2026-12-18 is day
// 20,805, seventeen days before), times 86,400,000 ms.
constexpr std::int64_t kJan4 = 1'799'020'800'000;
constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kHour = 3'600'000;

struct Given {
  Item item;
  bool right;
  std::int64_t at;
  bool shown_first = false;
  const char* diagnosis = nullptr;
  const char* cells = "";
  const char* expected = "x";
  const char* given = "y";
};

void Record(progress::Store& store, const Given& g) {
  progress::Verdict v;
  v.item = g.item;
  v.right = g.right;
  v.at_ms = g.at;
  v.shown_first = g.shown_first;
  v.expected = g.expected;
  v.given = g.given;
  if (g.diagnosis != nullptr) {
    v.diagnosis = g.diagnosis;
    v.diagnosis_cells = g.cells;
  }
  ASSERT_TRUE(store.Record(v));
}

const Item kGenPl = progress::NounItem(1, "puella", 6);  // gen.pl, first declension
const Item kNomSg = progress::NounItem(1, "puella", 0);
const Item kAmat = progress::VerbItem(1, "amare", 1, 3);  // t01.3sg
const Item kAmicus = progress::CardItem("latin1.lst", "amicus", "friend", true);

const ClassCellKey kGenPlKey{1, "1", "gen.pl", ""};
const ClassCellKey kNomSgKey{1, "1", "nom.sg", ""};
const ClassCellKey kAmatKey{2, "1", "t01.3sg", ""};
const ClassCellKey kEgoKey{3, "1", "c1.nom.sg", ""};
const ClassCellKey kAmicusKey{6, "latin1.lst", "", "amicus"};

// A class of three students, a dozen answers each, counted by hand (see each fixture),
// with a damaged store and a CSV that is no progress export among the inputs.
class ClassFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // anna: a working folder whose store stays open (a running program): 12 answers,
    // 7 right. gen.pl 1 of 4 (two of the wrong ones diagnosed as the dative plural),
    // nom.sg 4 of 4, t01.3sg 2 of 4 (one right answer came after "?": wrong). Jan 4 and 5.
    fs::create_directories(folder_ / "anna");
    anna_ = progress::Store::Open(folder_ / "anna", nullptr);
    ASSERT_TRUE(anna_);
    const std::int64_t a = kJan4 + 9 * kHour;
    for (const Given& g : std::vector<Given>{
             {kGenPl, true, a},
             {kGenPl, false, a + 1, false, "other_cell", "dat.pl", "puella:rum", "puellis"},
             {kGenPl, false, a + 2, false, "other_cell", "dat.pl", "puella:rum", "puellis"},
             {kGenPl, false, a + 3},
             {kNomSg, true, a + 4},
             {kNomSg, true, a + 5},
             {kNomSg, true, kJan4 + kDay + 1},
             {kNomSg, true, kJan4 + kDay + 2},
             {kAmat, true, kJan4 + kDay + 3},
             {kAmat, true, kJan4 + kDay + 4},
             {kAmat, true, kJan4 + kDay + 5, true},
             {kAmat, false, kJan4 + kDay + 6},
         }) {
      Record(*anna_, g);
    }

    // bruno: a CSV of another version: its columns in another order, one column more
    // (session), several fewer (no id, seconds, vowel_length). 12 answers, 7 right:
    // gen.pl 2 of 6 (three diagnosed as the dative plural), the pronoun ego 5 of 6 (its
    // wrong answer holds a comma, quoted). Four on Jan 3, eight on Jan 6.
    folder_.Write("bruno.csv",
                  testing::CrLf({
                      "right,exercise,time_utc,session,cell,paradigm,word,given,expected,"
                      "diagnosis_cells,diagnosis,shown_first",
                      "1,declension,2027-01-03T10:00:00.000Z,7,gen.pl,1,puella,,,,,0",
                      "0,declension,2027-01-03T10:01:00.000Z,7,gen.pl,1,puella,puellis,"
                      "puella:rum,dat.pl,other_cell,0",
                      "1,pronouns,2027-01-03T10:02:00.000Z,7,c1.nom.sg,1,,ego,ego,,,0",
                      "1,pronouns,2027-01-03T10:03:00.000Z,7,c1.nom.sg,1,,ego,ego,,,0",
                      "1,declension,2027-01-06T10:00:00.000Z,8,gen.pl,1,puella,,,,,0",
                      "0,declension,2027-01-06T10:01:00.000Z,8,gen.pl,1,puella,puellis,"
                      "puella:rum,dat.pl,other_cell,0",
                      "0,declension,2027-01-06T10:02:00.000Z,8,gen.pl,1,puella,puellis,"
                      "puella:rum,dat.pl,other_cell,0",
                      "0,declension,2027-01-06T10:03:00.000Z,8,gen.pl,1,puella,puellae,"
                      "puella:rum,,,0",
                      "1,pronouns,2027-01-06T10:04:00.000Z,8,c1.nom.sg,1,,ego,ego,,,0",
                      "1,pronouns,2027-01-06T10:05:00.000Z,8,c1.nom.sg,1,,ego,ego,,,0",
                      "1,pronouns,2027-01-06T10:06:00.000Z,8,c1.nom.sg,1,,ego,ego,,,0",
                      "0,pronouns,2027-01-06T10:07:00.000Z,8,c1.nom.sg,1,,\"ego, tu\",ego,,,0",
                  }));

    // carla: a store given as a file, closed: 12 answers, 9 right, all on Jan 2. gen.pl
    // 3 of 3, t01.3sg 5 of 5, the card amicus 1 of 4 (one wrong diagnosed one letter off).
    fs::create_directories(folder_ / "c");
    {
      std::unique_ptr<progress::Store> carla = progress::Store::Open(folder_ / "c", nullptr);
      ASSERT_TRUE(carla);
      const std::int64_t c = kJan4 - 2 * kDay + 8 * kHour;
      for (int i = 0; i < 3; ++i) Record(*carla, {kGenPl, true, c + i});
      for (int i = 0; i < 5; ++i) Record(*carla, {kAmat, true, c + 10 + i});
      Record(*carla, {kAmicus, true, c + 20});
      Record(*carla, {kAmicus, false, c + 21, false, "one_letter", "", "amicus", "amcus"});
      Record(*carla, {kAmicus, false, c + 22});
      Record(*carla, {kAmicus, false, c + 23});
    }
    fs::rename(folder_ / "c" / "progress.sqlite", folder_ / "carla.sqlite");

    // dora: a store whose pages after the first are overwritten: damaged.
    fs::create_directories(folder_ / "dora");
    {
      std::unique_ptr<progress::Store> dora = progress::Store::Open(folder_ / "dora", nullptr);
      ASSERT_TRUE(dora);
      for (int i = 0; i < 200; ++i) Record(*dora, {kGenPl, i % 2 == 0, kJan4 + i});
    }
    {
      std::fstream file(folder_ / "dora" / "progress.sqlite",
                        std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(4096);
      const std::string garbage(4096 * 6, '\x5a');
      file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    // A spreadsheet of something else.
    folder_.Write("marks.csv", testing::CrLf({"student,mark", "anna,8"}));
  }

  std::vector<progress::ClassInput> Inputs() const {
    return {progress::ParseClassInput((folder_ / "anna").string()),
            progress::ParseClassInput((folder_ / "bruno.csv").string()),
            progress::ParseClassInput((folder_ / "carla.sqlite").string()),
            progress::ParseClassInput((folder_ / "dora").string()),
            progress::ParseClassInput((folder_ / "marks.csv").string())};
  }

  static const progress::ClassCell* CellOf(const progress::ClassReport& report,
                                           const ClassCellKey& key) {
    for (const progress::ClassCell& cell : report.cells) {
      if (cell.key == key) return &cell;
    }
    return nullptr;
  }

  TempFolder folder_;
  std::unique_ptr<progress::Store> anna_;
};

TEST_F(ClassFixture, CountsEveryCellAndStudentByHand) {
  const progress::ClassReport report = progress::MakeClassReport(Inputs());

  ASSERT_EQ(report.students.size(), 3u);
  EXPECT_EQ(report.tally.answers, 36);
  EXPECT_EQ(report.tally.right, 23);

  // Each cell: answers, right, students, students below half right. The weakest first:
  // amicus 1/4, gen.pl 6/13, t01.3sg 7/9 (anna's 2 of 4 is half, not below), ego 5/6,
  // nom.sg 4/4.
  struct Expected {
    ClassCellKey key;
    std::int64_t answers, right;
    int students, below_half;
  };
  const std::vector<Expected> expected = {
      {kAmicusKey, 4, 1, 1, 1}, {kGenPlKey, 13, 6, 3, 2}, {kAmatKey, 9, 7, 2, 0},
      {kEgoKey, 6, 5, 1, 0},    {kNomSgKey, 4, 4, 1, 0},
  };
  ASSERT_EQ(report.cells.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].key.cell + expected[i].key.word);
    const progress::ClassCell& cell = report.cells[i];
    EXPECT_EQ(cell.key, expected[i].key);
    EXPECT_EQ(cell.tally.answers, expected[i].answers);
    EXPECT_EQ(cell.tally.right, expected[i].right);
    EXPECT_EQ(cell.students, expected[i].students);
    EXPECT_EQ(cell.below_half, expected[i].below_half);
  }

  // Per student: named by folder, file name; answers, right, days, last day, weakest.
  struct Student {
    const char* name;
    std::int64_t answers, right;
    int days;
    std::int64_t last_day;
    std::vector<ClassCellKey> weakest;
  };
  const std::vector<Student> students = {
      {"anna", 12, 7, 2, kJan4 + kDay, {kGenPlKey, kAmatKey, kNomSgKey}},
      {"bruno", 12, 7, 2, kJan4 + 2 * kDay, {kGenPlKey, kEgoKey}},
      // Equal shares: the cell answered more often first.
      {"carla", 12, 9, 1, kJan4 - 2 * kDay, {kAmicusKey, kAmatKey, kGenPlKey}},
  };
  for (std::size_t i = 0; i < students.size(); ++i) {
    const progress::StudentFigures& s = report.students[i];
    SCOPED_TRACE(students[i].name);
    EXPECT_EQ(s.name, students[i].name);
    EXPECT_EQ(s.tally.answers, students[i].answers);
    EXPECT_EQ(s.tally.right, students[i].right);
    EXPECT_EQ(s.days_active, students[i].days);
    EXPECT_EQ(s.last_ms / kDay * kDay, students[i].last_day);
    std::vector<ClassCellKey> weakest;
    for (const auto& [key, tally] : s.weakest) weakest.push_back(key);
    EXPECT_EQ(weakest, students[i].weakest);
  }

  // The damaged store and the other spreadsheet: named, one sentence each, nothing counted.
  ASSERT_EQ(report.refused.size(), 2u);
  EXPECT_EQ(report.refused[0].name, "dora");
  EXPECT_NE(report.refused[0].why.find("progress.sqlite cannot be read"), std::string::npos)
      << report.refused[0].why;
  EXPECT_EQ(report.refused[1].name, "marks");
  EXPECT_EQ(report.refused[1].why.find("marks.csv is no progress export"), 0u)
      << report.refused[1].why;

  // Confusions: anna's two and bruno's three datives for the genitive plural; carla's
  // one letter. The form given most often, with the one expected.
  ASSERT_EQ(report.confusions.size(), 2u);
  const progress::ClassConfusion& first = report.confusions[0];
  EXPECT_EQ(first.exercise, 1);
  EXPECT_EQ(first.asked, "gen.pl");
  EXPECT_EQ(first.code, "other_cell");
  EXPECT_EQ(first.cells, "dat.pl");
  EXPECT_EQ(first.count, 5);
  EXPECT_EQ(first.students, 2);
  EXPECT_EQ(first.expected, "puella:rum");
  EXPECT_EQ(first.given, "puellis");
  EXPECT_EQ(report.confusions[1].code, "one_letter");
  EXPECT_EQ(report.confusions[1].asked, "word");
  EXPECT_EQ(report.confusions[1].count, 1);
}

TEST_F(ClassFixture, SinceCountsFromThatDayOn) {
  // From Jan 4: all of anna's, bruno's eight of Jan 6 (gen.pl 1 of 4, ego 3 of 4), none of
  // carla's, who stays in the report with nothing.
  const progress::ClassReport report =
      progress::MakeClassReport(Inputs(), progress::DateMs("2027-01-04"));
  ASSERT_EQ(report.students.size(), 3u);
  EXPECT_EQ(report.students[1].tally.answers, 8);
  EXPECT_EQ(report.students[1].tally.right, 4);
  EXPECT_EQ(report.students[1].days_active, 1);
  EXPECT_EQ(report.students[2].tally.answers, 0);
  EXPECT_EQ(report.tally.answers, 20);
  EXPECT_EQ(CellOf(report, kGenPlKey)->tally.answers, 8);
  EXPECT_EQ(CellOf(report, kGenPlKey)->tally.right, 2);
}

TEST_F(ClassFixture, ReadsAStoreInUseWithoutTouchingTheFolder) {
  // anna's store is open: its verdicts are in the journal, not yet in the file.
  const auto listing = [this] {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : fs::directory_iterator(folder_ / "anna")) {
      files[entry.path().filename().string()] = entry.file_size();
    }
    return files;
  };
  const std::map<std::string, std::uintmax_t> before = listing();
  ASSERT_TRUE(before.contains("progress.sqlite-wal"));
  const progress::ClassReport report =
      progress::MakeClassReport({progress::ParseClassInput((folder_ / "anna").string())});
  ASSERT_EQ(report.students.size(), 1u);
  EXPECT_EQ(report.students[0].tally.answers, 12);
  EXPECT_EQ(listing(), before);

  // A closed store read as a file leaves nothing beside it either.
  progress::MakeClassReport({progress::ParseClassInput((folder_ / "carla.sqlite").string())});
  EXPECT_FALSE(fs::exists(folder_ / "carla.sqlite-wal"));
  EXPECT_FALSE(fs::exists(folder_ / "carla.sqlite-shm"));
}

TEST(ClassInput, NamesByFolderFileOrGivenName) {
  TempFolder folder;
  fs::create_directories(folder / "anna");
  const struct {
    std::string argument;
    std::string name;
  } cases[] = {
      {(folder / "anna").string(), "anna"},
      {(folder / "anna").string() + "/", "anna"},
      {(folder / "anna" / "progress.sqlite").string(), "anna"},
      {(folder / "bruno.csv").string(), "bruno"},
      {"Anna B.=" + (folder / "anna").string(), "Anna B."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(progress::ParseClassInput(c.argument).name, c.name) << c.argument;
  }
  EXPECT_EQ(progress::ParseClassInput("Anna B.=" + (folder / "anna").string()).path,
            folder / "anna");
}

TEST(ClassInput, DatesAreDaysOrNothing) {
  EXPECT_EQ(progress::DateMs("2027-01-04"), kJan4);
  EXPECT_EQ(progress::DateMs("1970-01-01"), 0);
  for (const char* bad : {"", "2027-1-4", "2027-13-01", "04.01.2027", "2027-01-04T00:00"}) {
    EXPECT_FALSE(progress::DateMs(bad)) << bad;
  }
}

TEST_F(ClassFixture, PageIsSelfContainedAndEscapesNames) {
  std::vector<progress::ClassInput> inputs = Inputs();
  inputs[0].name = "<b>anna</b>";
  const progress::ClassReport report = progress::MakeClassReport(inputs);
  const std::string html =
      reference::ClassReportHtml(report, base::Language::English, base::CaseOrder::kNGDAAb);
  for (const char* absent : {"<script", "src=", "href=", "url(", "@import", "<b>anna"}) {
    EXPECT_EQ(html.find(absent), std::string::npos) << absent;
  }
  EXPECT_NE(html.find("&lt;b&gt;anna&lt;/b&gt;"), std::string::npos);
  EXPECT_NE(html.find("<caption>"), std::string::npos);
  EXPECT_NE(html.find("<th scope=\"row\">"), std::string::npos);
  EXPECT_NE(html.find("@media print"), std::string::npos);
  // gen.pl of the first declension: 6 of 13, 46%, two students below half; the
  // scale's colour at 6/13 is between orange and white.
  EXPECT_NE(html.find("46%<br><span class=\"of\">6/13</span><br><span class=\"of\">2 below half"),
            std::string::npos);
  EXPECT_NE(html.find("genitive plural, first declension (puella)"), std::string::npos);
  // The damaged store is named on the page.
  EXPECT_NE(html.find("dora"), std::string::npos);
}

TEST_F(ClassFixture, CsvHoldsTheSameFigures) {
  const std::string csv = progress::ClassReportCsv(progress::MakeClassReport(Inputs()));
  EXPECT_EQ(csv.find("kind,name,exercise,paradigm,cell,word,answers,right,share_right,"), 0u);
  for (const char* row : {"class,,,,,,36,23,0.639,3,",
                          "cell,,declension,1,gen.pl,,13,6,0.462,3,2,",
                          "cell,,vocabulary,latin1.lst,,amicus,4,1,0.250,1,1,",
                          "student,anna,,,,,12,7,0.583,,,2,2027-01-05,",
                          "student_cell,carla,vocabulary,latin1.lst,,amicus,4,1,0.250,",
                          "confusion,,declension,,gen.pl,,5,,,2,,,,other_cell,dat.pl,puella:rum,"
                          "puellis,",
                          "refused,marks,"}) {
    EXPECT_NE(csv.find(row), std::string::npos) << row;
  }
}

TEST_F(ClassFixture, CheckerWritesThePageAndNamesWhatItSkipped) {
  const std::string html = (folder_ / "class.html").string();
  const testing::ToolRun run =
      testing::RunTool("class " + (folder_ / "anna").string() + " " +
                       (folder_ / "bruno.csv").string() + " " + (folder_ / "dora").string() +
                       " --html " + html);
  EXPECT_EQ(run.status, 1) << run.out;  // one input was not read
  EXPECT_NE(run.out.find("dora: progress.sqlite cannot be read"), std::string::npos) << run.out;
  EXPECT_NE(TempFolder::ReadFile(html).find("<caption>"), std::string::npos);

  const testing::ToolRun summary = testing::RunTool("class " + (folder_ / "bruno.csv").string());
  EXPECT_EQ(summary.status, 0) << summary.out;
  EXPECT_NE(summary.out.find("1 student, 12 answers, 58.3% right"), std::string::npos)
      << summary.out;
  EXPECT_NE(summary.out.find("bruno: 58.3% right of 12, 2 days, last 2027-01-06"),
            std::string::npos)
      << summary.out;
  EXPECT_EQ(testing::RunTool("class --since yesterday " + html).status, 2);
  // An output that is an input is refused, and the input stays as it was.
  const std::string csv = (folder_ / "bruno.csv").string();
  const std::string before = TempFolder::ReadFile(csv);
  EXPECT_EQ(testing::RunTool("class " + csv + " --csv " + csv).status, 2);
  EXPECT_EQ(TempFolder::ReadFile(csv), before);
}

// The page as a real browser engine lays it out: its tables read back as text from the
// DOM Chromium builds. Skipped where no Chromium is installed (it is not a build
// dependency).
TEST_F(ClassFixture, BrowserReadsTheTablesBack) {
  std::string browser;
  for (const char* name : {"chromium", "chromium-browser"}) {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/snap/bin/"}) {
      if (browser.empty() && fs::exists(std::string(dir) + name)) browser = std::string(dir) + name;
    }
  }
  if (browser.empty()) GTEST_SKIP() << "no Chromium installed";
  const fs::path page = folder_ / "class.html";
  {
    std::ofstream(page) << reference::ClassReportHtml(progress::MakeClassReport(Inputs()),
                                                      base::Language::English,
                                                      base::CaseOrder::kNGDAAb);
  }
  const std::string command = "timeout 60 " + browser +
                              " --headless --no-sandbox --disable-gpu --dump-dom 'file://" +
                              page.string() + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string dom;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) dom.append(buffer, n);
  pclose(pipe);
  // The text of each table row, its cells joined by " | ".
  std::vector<std::string> rows;
  std::string row;
  std::string cell;
  for (std::size_t at = 0; at < dom.size();) {
    if (dom[at] != '<') {
      const std::size_t end = dom.find('<', at);
      cell += dom.substr(at, end - at);
      at = end;
      continue;
    }
    const std::size_t end = dom.find('>', at);
    const std::string tag = dom.substr(at + 1, dom.find_first_of(" >", at) - at - 1);
    if (tag == "/td" || tag == "/th") {
      row += (row.empty() ? "" : " | ") + cell;
    } else if (tag == "td" || tag == "th") {
      cell.clear();
    } else if (tag == "br") {
      cell += ' ';
    } else if (tag == "/tr") {
      rows.push_back(row);
      row.clear();
    }
    at = end + 1;
  }
  const auto has = [&rows](std::string_view text) {
    return std::find(rows.begin(), rows.end(), text) != rows.end();
  };
  ASSERT_FALSE(rows.empty()) << dom.substr(0, 400);
  // The weakest cells of the nouns: gen.pl, then nom.sg.
  EXPECT_TRUE(has("genitive plural, first declension (puella) | 46% 6/13 | 13 | 3 | 2")) << dom;
  EXPECT_TRUE(has("nominative singular, first declension (puella) | 100% 4/4 | 4 | 1 | 0"));
  // The first declension's map: the genitive row, singular never asked.
  EXPECT_TRUE(has("Genitive | \u2013never asked | 46% 6/13 2 below half"));
  EXPECT_TRUE(has("carla | 75% 9/12 | 12 | 1 | 2027-01-02 | amicus (latin1.lst) (1/4) "
                  "third person singular, present, first conjugation (5/5) genitive plural, "
                  "first declension (puella) (3/3)"));
}

}  // namespace
}  // namespace verbarium
