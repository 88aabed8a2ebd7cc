#include "vocab/list_formats.h"

#include <gtest/gtest.h>

#include "base/atomic_file.h"
#include "temp_folder.h"
#include "vocab/csv_list.h"
#include "vocab/list_format_captions.h"

namespace verbarium::vocab {
namespace {

using base::Language;
using testing::TempFolder;

TEST(Macrons, BecomeColonsOnTheWayInAndComeBackOnTheWayOut) {
  struct Case {
    const char* other;  // as another program writes it
    const char* ours;   // as a list file holds it
  };
  const Case cases[] = {
      {"amīcus", "ami:cus"},
      {"Āfrica", "A:frica"},
      {"rēx, lēgis", "re:x, le:gis"},
      {"ōra Ūmbria", "o:ra U:mbria"},
      {"Ēī Īō ȳȲ", "E:i: I:o: y:Y:"},
      {"no marks: none", "no marks: none"},  // a colon after a consonant stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MacronsToColons(c.other), c.ours) << c.other;
    EXPECT_EQ(ColonsToMacrons(c.ours), c.other) << c.ours;
  }
  // A vowel with the combining macron (U+0304) is a long vowel as well.
  EXPECT_EQ(MacronsToColons("ro\xCC\x84sa"), "ro:sa");
  // Greek and other letters go through as they are.
  EXPECT_EQ(MacronsToColons("λόγος"), "λόγος");
}

TEST(ImportedCard, HoldsOneLinePerFieldWithoutBrevesOrTheSpaceAround) {
  EXPECT_EQ(ImportedCard({"ām\r\nor", "love\nlike", "a\rb"}),
            (VocabRecord{"a:m or", "love like", "a b"}));
  EXPECT_EQ(ImportedCard({" \tmĕus\xC2\xA0", "\r\n  island\n ", "Ăd ŭ\xCC\x86"}),
            (VocabRecord{"meus", "island", "Ad u"}));
}

// A colon marks length only after a vowel and before a letter, the text's end or the
// punctuation that closes a word; before a space only where the text marks length elsewhere.
TEST(Macrons, OnlyAColonThatMarksLengthBecomesOne) {
  struct Case {
    const char* ours;
    const char* other;
  };
  const Case cases[] = {
      {"also: companion", "also: companion"},
      {"amo:, ama:re, ama:vi:, ama:tum", "amō, amāre, amāvī, amātum"},
      {"in Ro:ma: est", "in Rōmā est"},
      {"de: + abl.", "de: + abl."},  // nothing else marked: a colon, as it stands
      {"a: 2:30", "a: 2:30"},
      {"e:", "ē"},
      {"i: (go!)", "i: (go!)"},
      {"(a:)", "(ā)"},
      {"note:: x", "note:: x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColonsToMacrons(c.ours), c.other) << c.ours;
  }
  EXPECT_EQ(WithoutLengthMarks("ami:cus, also: friend"), "amicus, also friend");
  EXPECT_EQ(WithoutLengthMarks("also: friend"), "also: friend");
}

TEST(LanguagePair, LatinAgainstTheInterfaceLanguageElseTheFirstOtherElseTheFirstTwo) {
  const std::vector<ListLanguage> en_la_de = {{"English", "en"}, {"Latin", "la"}, {"German", "de"}};
  const std::vector<ListLanguage> fr_de = {{"French", "fr"}, {"German", "de"}};
  const std::vector<ListLanguage> de_la = {{"German", "de_DE"}, {"Latin", "LA"}};
  struct Case {
    const std::vector<ListLanguage>* languages;
    Language interface_language;
    LanguagePair expected;
  };
  const Case cases[] = {
      {&en_la_de, Language::German, {1, 2}},
      {&en_la_de, Language::French, {1, 0}},  // no French: English
      {&en_la_de, Language::Latin, {1, 0}},   // Latin against itself is no pair: English
      {&fr_de, Language::French, {0, 1}},     // no Latin: the first two
      {&de_la, Language::German, {1, 0}},     // locales compared by their language
      {&de_la, Language::Spanish, {1, 0}},    // no Spanish: the first other language
  };
  for (const Case& c : cases) {
    const LanguagePair pair = ChooseLanguagePair(*c.languages, c.interface_language);
    EXPECT_EQ(pair.word, c.expected.word) << base::LanguageName(c.interface_language);
    EXPECT_EQ(pair.translation, c.expected.translation) << base::LanguageName(c.interface_language);
  }
  EXPECT_EQ(ChooseLanguagePair({{"Latin", "la"}}, Language::English).word, -1);
}

VocabList Numbered(std::size_t count) {
  VocabList list;
  for (std::size_t i = 1; i <= count; ++i) {
    list.push_back({"verbum" + std::to_string(i), "word " + std::to_string(i), ""});
  }
  return list;
}

TEST(ListFiles, ALongListIsWrittenAsNumberedFilesOfThreeHundred) {
  TempFolder folder;
  const VocabList list = Numbered(650);
  const ListFilesResult result = WriteListFiles(folder / "words.lst", list, Language::English);
  ASSERT_TRUE(result.ok) << result.message;
  ASSERT_EQ(result.written.size(), 3u);
  EXPECT_EQ(result.message,
            "The list holds 650 cards, more than the 300 of a list file: it was saved as 3 files, "
            "words-1.lst to words-3.lst.");
  EXPECT_FALSE(std::filesystem::exists(folder / "words.lst"));
  EXPECT_EQ(ReadVocabList(folder / "words-1.lst"), VocabList(list.begin(), list.begin() + 300));
  EXPECT_EQ(ReadVocabList(folder / "words-2.lst"),
            VocabList(list.begin() + 300, list.begin() + 600));
  EXPECT_EQ(ReadVocabList(folder / "words-3.lst"), VocabList(list.begin() + 600, list.end()));

  // Exactly 300 is one file of the name given.
  const ListFilesResult one = WriteListFiles(folder / "full.lst", Numbered(300), Language::English);
  ASSERT_TRUE(one.ok);
  EXPECT_EQ(one.written, std::vector<std::filesystem::path>{folder / "full.lst"});
}

TEST(ListFiles, ACardNoListFileHoldsIsNamedAndLeftOutTheRestWritten) {
  TempFolder folder;
  VocabList list = Numbered(301);
  list[149].Translation = "λόγος";
  const ListFilesResult result = WriteListFiles(folder / "words.lst", list, Language::English);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.bad_record, 150u);
  EXPECT_EQ(result.message,
            "Card 150 (verbum150) was left out: it holds the character λ, which a list file "
            "cannot store.");
  // 300 cards are left: one file of the name given.
  VocabList rest = list;
  rest.erase(rest.begin() + 149);
  EXPECT_EQ(ReadVocabList(folder / "words.lst"), rest);
  EXPECT_FALSE(std::filesystem::exists(folder / "words-1.lst"));
  // Nothing a list file holds: nothing is written.
  const ListFilesResult none =
      WriteListFiles(folder / "greek.lst", {{"λόγος", "word", ""}}, Language::English);
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(std::filesystem::exists(folder / "greek.lst"));
}

TEST(ListFiles, ListToCsvToListGivesTheSameCardsWithTheColonsKept) {
  const VocabList list = {{"ami:cus", "friend, companion", "from amo"},
                          {"\"quo:\" vadis", "where are you going?", ""},
                          {"A:frica", "Africa", "terra; regio"}};
  for (const char delimiter : {',', ';', '\t'}) {
    const std::string csv = FormatCsv(list, delimiter);
    EXPECT_NE(csv.find("amīcus"), std::string::npos);  // macrons in the other program's file
    const CsvTable table = ParseCsv(csv);
    EXPECT_EQ(table.delimiter, delimiter);
    const ImportedList back = CardsFromCsv(table, DefaultColumns(table));
    EXPECT_EQ(back.cards, list);
    EXPECT_EQ(back.skipped, 0u);
  }
}

TEST(ImportNote, NamesThePairAndTheSkippedEntriesInTheInterfaceLanguage) {
  ImportedList list;
  list.cards = Numbered(2);
  list.skipped = 1;
  list.has_languages = true;
  list.word_language = {"Latin", "la"};
  list.translation_language = {"Deutsch", "de"};
  EXPECT_EQ(ImportNote(list, "w.kvtml", Language::English),
            "Latin (la) and Deutsch (de) were taken from w.kvtml. Cards read from w.kvtml: 2. "
            "Entries skipped for want of a word or a translation: 1.");
  EXPECT_EQ(ImportNote(list, "w.kvtml", Language::German),
            "Aus w.kvtml wurden Latin (la) und Deutsch (de) genommen. Aus w.kvtml gelesene "
            "Karten: 2. Übersprungene Einträge ohne Wort oder Übersetzung: 1.");
  ImportedList refused;
  refused.refusal = ImportRefusal::kEntities;
  EXPECT_EQ(ImportNote(refused, "bomb.kvtml", Language::Italian),
            "bomb.kvtml dichiara entità XML, di cui nessun elenco di vocaboli ha bisogno, e non "
            "è stato letto.");
}

TEST(ListFormatCaptions, EveryRowHasAllFiveColumnsWithTheSamePlaceholders) {
  for (const ui::CaptionRow& row : kListFormatCaptions.rows) {
    for (const std::string_view text : row.text) {
      EXPECT_FALSE(text.empty()) << row.name;
      for (const char* mark : {"%1", "%2", "%3", "%4", "%5"}) {
        EXPECT_EQ(text.find(mark) == std::string_view::npos,
                  row.text[0].find(mark) == std::string_view::npos)
            << row.name << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace verbarium::vocab
