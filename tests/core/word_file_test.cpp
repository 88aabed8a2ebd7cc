// Word files: lessons, meanings per language, refused lines named and the rest read, lists
// opened as words; ReadEntry's choice among the three readers; `verbarium-lexicon words`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"
#include "tool_run.h"
#include "words/entry.h"
#include "words/word_file.h"

namespace verbarium {
namespace {

using paradigm::Case;
using paradigm::Features;
using paradigm::Number;
using paradigm::WordKind;
using testing::Quoted;
using testing::RunTool;
using testing::TempFolder;

constexpr const char* kSmallFile =
    "\xEF\xBB\xBF"  // a byte-order mark, as some editors write it
    "// Chapter one of my book\r\n"
    "re:x, re:gis m. = king | de: König | fr: roi\r\n"
    "# Lesson 1\r\n"
    "puella, -ae f. = girl | de: Mädchen | fr: fille | es: niña | it: fanciulla | la: virgo\r\n"
    "\r\n"
    "amō, amāre, amāvī, amātum\tlove\r\n"
    "re:x, re:gus m. = a genitive that fits nothing\r\n"
    "#Lesson 2\n"
    "bonus, -a, -um = good\n"
    "   \n"
    "// puer, pueri: m. = a line kept out\n"
    "hortor, horta:ri:, horta:tus sum = urge\n"
    "# Lesson 1\n"
    "servus, -i: m.\n";

TEST(WordFile, ReadsLessonsMeaningsAndNamesTheRefusedLine) {
  const words::WordFile file = words::ParseWordFile(kSmallFile, "chapter");
  EXPECT_EQ(file.lessons, (std::vector<std::string>{"chapter", "Lesson 1", "Lesson 2"}));
  ASSERT_EQ(file.words.size(), 6u);
  struct Expected {
    WordKind kind;
    std::string headword;
    std::string lesson;
    int line;
    std::string english;
  };
  const Expected expected[] = {
      {WordKind::Noun, "re:x", "chapter", 2, "king"},
      {WordKind::Noun, "puella", "Lesson 1", 4, "girl"},
      {WordKind::Verb, "amo:", "Lesson 1", 6, "love"},
      {WordKind::Adjective, "bonus", "Lesson 2", 9, "good"},
      {WordKind::Verb, "hortor", "Lesson 2", 12, "urge"},
      {WordKind::Noun, "servus", "Lesson 1", 14, ""},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].headword);
    const paradigm::Word& word = file.words[i];
    EXPECT_EQ(word.kind, expected[i].kind);
    EXPECT_EQ(word.headword, expected[i].headword);
    EXPECT_EQ(word.origin.lesson, expected[i].lesson);
    EXPECT_EQ(word.origin.line, expected[i].line);
    EXPECT_EQ(word.origin.file, "chapter");
    EXPECT_EQ(word.meaning.english, expected[i].english);
  }
  const paradigm::Meanings& girl = file.words[1].meaning;
  EXPECT_EQ(girl.For(base::Language::German), "Mädchen");
  EXPECT_EQ(girl.For(base::Language::French), "fille");
  EXPECT_EQ(girl.For(base::Language::Spanish), "niña");
  EXPECT_EQ(girl.For(base::Language::Italian), "fanciulla");
  EXPECT_EQ(girl.For(base::Language::Latin), "virgo");
  // Without a meaning in a language, the English one.
  EXPECT_EQ(file.words[0].meaning.For(base::Language::Spanish), "king");

  ASSERT_EQ(file.refused.size(), 1u);
  EXPECT_EQ(file.refused[0].line, 7);
  const std::string sentence = words::RefusedEntryText(file.refused[0], base::Language::English);
  EXPECT_EQ(sentence.rfind("line 7: ", 0), 0u) << sentence;
  EXPECT_NE(sentence.find("re:gus"), std::string::npos) << sentence;
  EXPECT_EQ(words::RefusedEntryText(file.refused[0], base::Language::German).rfind("Zeile 7: ", 0), 0u);

  // Two lessons chosen, or the whole file.
  EXPECT_EQ(file.WordsOf({"Lesson 1"}).size(), 3u);
  EXPECT_EQ(file.WordsOf({"Lesson 2", "chapter"}).size(), 3u);
  EXPECT_EQ(file.WordsOf({}).size(), 6u);
}

TEST(WordFile, MeaningsAfterTheBar) {
  struct Row {
    const char* text;
    const char* english;
    const char* german;
  };
  const Row rows[] = {
      {"love", "love", "love"},
      {"  love  |  de:  lieben  ", "love", "lieben"},
      {"de: lieben | en: love", "love", "lieben"},
      {"love | affection", "love | affection", "love | affection"},
      {"", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const paradigm::Meanings m = words::ReadMeanings(row.text);
    EXPECT_EQ(m.english, row.english);
    EXPECT_EQ(m.For(base::Language::German), row.german);
  }
}

// A file that marks length elsewhere: "corpus, corporis n." has no long vowel of its own,
// and its endings keep theirs (A&G 61: corpori:, corporibus; the ablative corpore short).
TEST(WordFile, AnEntryWithoutMarksInAMarkedFileKeepsItsEndingsLong) {
  const words::WordFile marked =
      words::ParseWordFile("re:x, re:gis m.\ncorpus, corporis n.\n", "f");
  ASSERT_EQ(marked.words.size(), 2u);
  const paradigm::Paradigm corpus = words::Inflect(marked.words[1]);
  const paradigm::Cell* dative = corpus.Find(Features{.grammatical_case = Case::Dative,
                                                      .number = Number::Singular});
  ASSERT_NE(dative, nullptr);
  EXPECT_EQ(dative->forms.front(), "corpori:");

  // A file with no marks at all keeps them out of every form.
  const words::WordFile bare = words::ParseWordFile("rex, regis m.\ncorpus, corporis n.\n", "f");
  ASSERT_EQ(bare.words.size(), 2u);
  const paradigm::Paradigm rex = words::Inflect(bare.words[0]);
  const paradigm::Cell* rex_dative =
      rex.Find(Features{.grammatical_case = Case::Dative, .number = Number::Singular});
  ASSERT_NE(rex_dative, nullptr);
  EXPECT_EQ(rex_dative->forms.front(), "regi");
}

TEST(WordFile, CardsOfAListBecomeWordsAndTheOthersAreListed) {
  const std::vector<words::WordCard> cards = {
      {"amo:, ama:re, ama:vi:, ama:tum", "love"},
      {"dog", "canis"},
      {"canis, canis m./f.", "dog"},
      {"", "nothing"},
  };
  const words::WordFile file = words::WordsFromCards(cards, "my list");
  ASSERT_EQ(file.words.size(), 2u);
  EXPECT_EQ(file.words[0].meaning.english, "love");
  EXPECT_EQ(file.words[1].origin.line, 3);
  EXPECT_EQ(file.lessons, (std::vector<std::string>{"my list"}));
  ASSERT_EQ(file.refused.size(), 2u);
  EXPECT_EQ(file.refused[0].line, 2);
  EXPECT_TRUE(file.refused[0].card);
  EXPECT_EQ(words::RefusedEntryText(file.refused[0], base::Language::English).rfind("card 2: ", 0), 0u);
  EXPECT_EQ(file.refused[1].refusal.kind, words::RefusalKind::kEmpty);
}

TEST(WordFile, AMissingFileIsUnreadableAndFilesAreFoundByExtension) {
  TempFolder folder;
  EXPECT_FALSE(words::ReadWordFile(folder / "none.words").unreadable.empty());
  EXPECT_FALSE(words::ReadWordFile(folder.path()).unreadable.empty());
  folder.Write("b.words", "puella, -ae f.\n");
  folder.Write("a.words", "");
  folder.Write("c.txt", "puella, -ae f.\n");
  const auto found = words::WordFilesIn(folder.path());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].filename(), "a.words");
  EXPECT_EQ(found[1].filename(), "b.words");
  EXPECT_EQ(words::ReadWordFile(found[1]).words.size(), 1u);
}

// Each reader answers for its own kind; a reader that knows the shape says why it cannot
// read it, which says more than "no entry at all".
TEST(ReadEntry, TheReaderThatKnowsTheShapeSaysWhy) {
  struct Row {
    const char* entry;
    bool read;
    WordKind kind;
    words::RefusalKind refusal;
  };
  const Row rows[] = {
      {"puella, -ae f.", true, WordKind::Noun, {}},
      {"  re:x, re:gis m.  ", true, WordKind::Noun, {}},
      {"bonus, -a, -um", true, WordKind::Adjective, {}},
      {"ācer, ācris, ācre", true, WordKind::Adjective, {}},
      {"amo:, ama:re, ama:vi:, ama:tum", true, WordKind::Verb, {}},
      {"sequor, sequi:, secu:tus sum", true, WordKind::Verb, {}},
      {"   ", false, {}, words::RefusalKind::kEmpty},
      {"hello world", false, {}, words::RefusalKind::kUnknownShape},
      {"re:x, re:gus m.", false, {}, words::RefusalKind::kNoGenitive},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    const words::EntryResult result = words::ReadEntry(row.entry);
    ASSERT_EQ(std::holds_alternative<paradigm::Word>(result), row.read);
    if (row.read) {
      EXPECT_EQ(std::get<paradigm::Word>(result).kind, row.kind);
    } else {
      EXPECT_EQ(std::get<words::Refusal>(result).kind, row.refusal);
    }
  }
  const words::Refusal unknown{words::RefusalKind::kUnknownShape, "hello world", ""};
  for (const base::Language language :
       {base::Language::English, base::Language::French, base::Language::Italian,
        base::Language::Latin, base::Language::German, base::Language::Spanish}) {
    const std::string text = words::RefusalText(unknown, language);
    EXPECT_NE(text.find("hello world"), std::string::npos) << base::LanguageName(language);
  }
}

TEST(WordsCommand, PrintsEachWordAndExitsOneOnARefusal) {
  TempFolder folder;
  folder.Write("good.words", "# One\nre:x, re:gis m. = king\namo:, ama:re, ama:vi:, ama:tum = love\n");
  const auto good = RunTool("words " + Quoted(folder / "good.words"));
  EXPECT_EQ(good.status, 0) << good.out;
  EXPECT_NE(good.out.find("# One\n"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("2\tnoun\t3\tm.\t"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("\tre:x, re:gis m.\tking\n"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("3\tverb\t1\t-\t"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("good.words: 2 words in 1 lesson, 0 refused"), std::string::npos);

  folder.Write("bad.words", "re:x, re:gis m.\nre:x, re:gus m.\n");
  const auto bad = RunTool("words " + Quoted(folder / "bad.words"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("line 2: "), std::string::npos) << bad.out;

  // A list of principal parts kept in a flash-card program opens as words too.
  folder.Write("parts.csv", "word,translation\n\"amo:, ama:re, ama:vi:, ama:tum\",love\ndog,canis\n");
  const auto list = RunTool("words " + Quoted(folder / "parts.csv"));
  EXPECT_EQ(list.status, 1) << list.out;
  EXPECT_NE(list.out.find("\tverb\t1\t"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("card 2: "), std::string::npos) << list.out;

  EXPECT_EQ(RunTool("words " + Quoted(folder / "none.words")).status, 1);
}

// table and find read the folder's word files beside its lexicon (here none).
TEST(WordsCommand, TableAndFindReadTheFolderWordFiles) {
  TempFolder folder;
  folder.Write("verbs.cfg", "");
  folder.Write("nouns.cfg", "");
  folder.Write("course.words", "hortor, horta:ri:, horta:tus sum = urge\nre:x, re:gis m. = king\n");
  const auto table = RunTool("table hortor " + Quoted(folder.path()) + " --vowel-length");
  EXPECT_EQ(table.status, 0) << table.out;
  // A&G 190: hortor, horta:ris, horta:tur; horta:tus sum.
  EXPECT_NE(table.out.find("horta:ris"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("horta:tus sum"), std::string::npos) << table.out;
  const auto find = RunTool("find regibus " + Quoted(folder.path()));
  EXPECT_EQ(find.status, 0) << find.out;
  EXPECT_NE(find.out.find("rex, dative plural"), std::string::npos) << find.out;
  EXPECT_EQ(RunTool("words").status, 2);
}

}  // namespace
}  // namespace verbarium
