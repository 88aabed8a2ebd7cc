// verbarium-lexicon table and find on the shipped lexicon, against the builders run here.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "base/lexicon.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/grammar_labels.h"
#include "paradigm/marks.h"
#include "lexicon_folder.h"
#include "tool_run.h"

namespace verbarium {
namespace {

namespace pd = paradigm;
using base::Language;
using testing::Quoted;
using testing::RunTool;
using testing::ToolRun;

const std::filesystem::path kData = testing::ShippedLexiconFolder();
constexpr const char* kCaseHeaders[] = {"Nominative", "Genitive", "Dative", "Accusative",
                                        "Ablative"};

// One row of a printed table: its header and its cells.
using Row = std::vector<std::string>;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// `text` cut at each tab, every field kept.
std::vector<std::string> SplitTabs(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// `text` without its leading blanks, cut where two or more blanks stand together.
std::vector<std::string> SplitColumns(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t at = text.find_first_not_of(' ');
  while (at != std::string::npos) {
    const std::size_t gap = text.find("  ", at);
    parts.push_back(text.substr(at, gap == std::string::npos ? gap : gap - at));
    at = gap == std::string::npos ? gap : text.find_first_not_of(' ', gap);
  }
  return parts;
}

// The texts between each `open` and the next `close` in `text`.
std::vector<std::string> Between(const std::string& text, const std::string& open,
                                 const std::string& close) {
  std::vector<std::string> found;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    at += open.size();
    const std::size_t end = text.find(close, at);
    if (end == std::string::npos) break;
    found.push_back(text.substr(at, end - at));
  }
  return found;
}

// The rows whose header is one of `headers`, as each format prints them.
std::vector<Row> TsvRows(const std::string& out, const std::vector<std::string>& headers) {
  std::vector<Row> rows;
  for (const std::string& line : SplitLines(out)) {
    Row row = SplitTabs(line);
    if (row.size() < 2) continue;  // a block's heading
    if (std::find(headers.begin(), headers.end(), row[0]) != headers.end()) rows.push_back(row);
  }
  return rows;
}

std::vector<Row> HtmlRows(const std::string& out) {
  std::vector<Row> rows;
  for (const std::string& line : SplitLines(out)) {
    if (!line.starts_with("<tr><th scope=\"row\">")) continue;
    Row row = Between(line, "<th scope=\"row\">", "</th>");
    for (const std::string& cell : Between(line, "<td>", "</td>")) row.push_back(cell);
    rows.push_back(row);
  }
  return rows;
}

// Text: a noun's case lines are "Case  singular  plural".
std::vector<Row> TextCaseRows(const std::string& out) {
  std::vector<Row> rows;
  for (const std::string& line : SplitLines(out)) {
    Row row = SplitColumns(line);
    if (row.size() == 3 && std::find(std::begin(kCaseHeaders), std::end(kCaseHeaders), row[0]) !=
                               std::end(kCaseHeaders)) {
      rows.push_back(row);
    }
  }
  return rows;
}

// Text: a verb's tense is a line with its name, then lines "  1st sg.  form  1st pl.  form";
// gathered into one row per tense, persons in order.
std::vector<Row> TextTenseRows(const std::string& out, const std::vector<std::string>& tenses) {
  std::vector<Row> rows;
  for (const std::string& line : SplitLines(out)) {
    const std::size_t first = line.find_first_not_of(' ');
    const std::string trimmed = first == std::string::npos ? "" : line.substr(first);
    if (std::find(tenses.begin(), tenses.end(), trimmed) != tenses.end() &&
        line.starts_with("  ") && !line.starts_with("   ")) {
      rows.push_back({trimmed, "", "", "", "", "", ""});
      continue;
    }
    if (rows.empty() || !line.starts_with("    ")) continue;
    const Row parts = SplitColumns(trimmed);
    if (parts.empty()) continue;
    const int person = parts[0][0] - '0';  // "1st sg." .. "3rd sg."
    if (parts.size() >= 2) rows.back()[person] = parts[1];
    if (parts.size() >= 4) rows.back()[person + 3] = parts[3];
  }
  return rows;
}

std::unique_ptr<base::Lexicon> Lexicon(bool marked) {
  auto lexicon = std::make_unique<base::Lexicon>();
  base::ReadVerbLexicon(kData / "verbs.cfg", marked, *lexicon);
  base::ReadNounLexicon(kData / "nouns.cfg", marked, *lexicon);
  return lexicon;
}

std::string Arguments(const std::string& word, const char* format, bool marked) {
  return "table '" + word + "' " + Quoted(kData) + " --format " + format +
         (marked ? " --vowel-length" : "");
}

TEST(LexiconTableTool, NounOfEachClassInEachFormat) {
  for (bool marked : {false, true}) {
    const auto lexicon = Lexicon(marked);
    const std::string mark = marked ? ":" : "";
    for (int noun_class = 1; noun_class < pd::kNounClassRows; ++noun_class) {
      const pd::DeclinedNoun noun =
          pd::DeclineNoun(&lexicon->Nouns[noun_class][1], noun_class, 1, Language::English, mark);
      std::vector<Row> expected;
      for (int c = 0; c < 5; ++c)
        expected.push_back({kCaseHeaders[c], noun.forms[c], noun.forms[c + 5]});
      // Named without its colons: the tool takes either.
      const std::string word = pd::WithVowelMark(noun.forms[0], "");
      const std::vector<std::string> headers(std::begin(kCaseHeaders), std::end(kCaseHeaders));
      const ToolRun tsv = RunTool(Arguments(word, "tsv", marked));
      const ToolRun html = RunTool(Arguments(word, "html", marked));
      const ToolRun text = RunTool(Arguments(word, "text", marked));
      for (const ToolRun* run : {&tsv, &html, &text}) ASSERT_EQ(run->status, 0) << word << run->out;
      EXPECT_EQ(TsvRows(tsv.out, headers), expected) << word;
      EXPECT_EQ(HtmlRows(html.out), expected) << word;
      EXPECT_EQ(TextCaseRows(text.out), expected) << word;
      EXPECT_NE(text.out.find(noun.gloss_line.value_or("?")), std::string::npos) << text.out;
      EXPECT_NE(html.out.find("<th scope=\"col\">Plural</th>"), std::string::npos);
    }
  }
}

TEST(LexiconTableTool, VerbOfEachConjugationInEachFormat) {
  std::vector<std::string> tenses;
  for (int tense = 1; tense <= pd::kTenseCount; ++tense) {
    tenses.push_back(pd::TenseNameFor(Language::English, tense));
  }
  for (bool marked : {false, true}) {
    const auto lexicon = Lexicon(marked);
    for (int conjugation = 1; conjugation <= pd::kThirdIoConjugation; ++conjugation) {
      const base::VerbClass group = *pd::LexiconGroupOf(conjugation);
      const pd::ConjugatedVerb verb =
          pd::ConjugateVerb(lexicon->Verb(group, 1), conjugation, marked ? ":" : "");
      std::vector<Row> expected;
      for (int tense = 1; tense <= pd::kTenseCount; ++tense) {
        Row row{tenses[tense - 1]};
        for (int person = 1; person <= pd::kPersonCount; ++person) {
          row.push_back(verb.forms[pd::VerbSlot(tense, person)]);
        }
        expected.push_back(row);
      }
      // Named by the infinitive for odd conjugations, by the first form for even ones.
      const std::string word = conjugation % 2 ? verb.infinitive : verb.forms[1];
      const ToolRun tsv = RunTool(Arguments(word, "tsv", marked));
      const ToolRun html = RunTool(Arguments(word, "html", marked));
      const ToolRun text = RunTool(Arguments(word, "text", marked));
      for (const ToolRun* run : {&tsv, &html, &text}) ASSERT_EQ(run->status, 0) << word << run->out;
      EXPECT_EQ(TsvRows(tsv.out, tenses), expected) << word;
      EXPECT_EQ(HtmlRows(html.out), expected) << word;
      EXPECT_EQ(TextTenseRows(text.out, tenses), expected) << word;
    }
  }
}

TEST(LexiconTableTool, FindListsEveryWordAndCellOfASharedForm) {
  const ToolRun run = RunTool("find regis " + Quoted(kData));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "rex, genitive singular\n"
            "rego, present indicative, second person singular\n");
  const ToolRun none = RunTool("find puellus " + Quoted(kData));
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "No word of the lexicon makes \"puellus\".\n");
}

// A passive perfect cell shown "ama:tus -a -um sum" is found by each gender's form, with
// or without the marks, and by the text as shown (Allen and Greenough 184).
TEST(LexiconTableTool, FindsThePassivePerfectByEachGendersForm) {
  for (const char* form :
       {"\"amatus sum\"", "\"ama:ta sum\"", "\"amatum sum\"", "\"ama:tus -a -um sum\""}) {
    SCOPED_TRACE(form);
    const ToolRun run = RunTool(std::string("find ") + form + " " + Quoted(kData));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "amo, passive perfect, first person singular\n");
  }
  const ToolRun feminine = RunTool("find \"amatae estis\" " + Quoted(kData));
  EXPECT_EQ(feminine.status, 1);  // the plural cells show the masculine only
}

TEST(LexiconTableTool, UnknownWordNamesTheClosestInOneSentence) {
  const ToolRun run = RunTool("table puela " + Quoted(kData));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(SplitLines(run.out).size(), 1u) << run.out;
  EXPECT_TRUE(run.out.starts_with("The lexicon holds no word \"puela\"; the closest are puella"))
      << run.out;
  EXPECT_EQ(RunTool("table puella " + Quoted(kData) + " --format pdf").status, 2);
  EXPECT_EQ(RunTool("table").status, 2);
}

}  // namespace
}  // namespace verbarium
