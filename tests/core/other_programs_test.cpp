// Vocabulary files as Quizlet, Anki, Excel, LibreOffice, KWordQuiz and Parley write them:
// each is read into the cards written here by hand, then goes into a list file and back
// out in its own format with nothing changed but what a list file cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"
#include "vocab/csv_list.h"
#include "vocab/list_files.h"

namespace verbarium::vocab {
namespace {

using base::Language;
using testing::TempFolder;

// UTF-16 as Excel's "Unicode Text" writes it: little endian with a byte order mark.
std::string Utf16(std::u16string_view text, bool big_endian, bool mark) {
  std::string out;
  auto put = [&](char16_t unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
  };
  if (mark) put(0xFEFF);
  for (const char16_t unit : text) put(unit);
  return out;
}

// A KVTML 2.0 document as Parley writes it, with the identifiers and entries given.
std::string Parley(const std::string& identifiers, const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
         "<kvtml version=\"2.0\">\n <information><generator>Parley</generator></information>\n"
         " <identifiers>\n" +
         identifiers + " </identifiers>\n <entries>\n" + entries + " </entries>\n</kvtml>\n";
}
std::string Id(int id, const std::string& name, const std::string& locale) {
  return "  <identifier id=\"" + std::to_string(id) + "\"><name>" + name + "</name><locale>" +
         locale + "</locale></identifier>\n";
}
std::string Entry(const std::vector<std::string>& texts) {
  std::string out = "  <entry id=\"0\">\n";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out += "   <translation id=\"" + std::to_string(i) + "\">\n    <text>" + texts[i] +
           "</text>\n   </translation>\n";
  }
  return out + "  </entry>\n";
}

struct Case {
  const char* point;  // which fault the file shows
  const char* name;   // the file's name: its extension says the format
  std::string bytes;
  VocabList cards;  // as read
  Language language = Language::English;
  // What comes back from the list file, when a list file cannot hold the cards as they are.
  std::optional<VocabList> through_list = std::nullopt;
  const char* notice = "";   // then said about a card, before the list file is written
  const char* written = "";  // in the file written back out in the file's own format
  std::size_t skipped = 0;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"1: a .tsv is cut at tabs, not at the commas of principal parts", "quizlet.tsv",
       "amōr, amāre, amāvī, amātum\tto love\nlaudō, laudāre, laudāvī, laudātum\tto praise\n",
       {{"amo:r, ama:re, ama:vi:, ama:tum", "to love", ""},
        {"laudo:, lauda:re, lauda:vi:, lauda:tum", "to praise", ""}},
       Language::English, std::nullopt, "", "laudō, laudāre, laudāvī, laudātum\tto praise"},
      {"1: Quizlet's tab export saved as .txt", "quizlet.txt",
       "amō, amāre\tto love\r\nvideō, vidēre\tto see\r\n",
       {{"amo:, ama:re", "to love", ""}, {"video:, vide:re", "to see", ""}},
       Language::English, std::nullopt, "", "amō, amāre\tto love"},
      {"1: a tab on every line of a .csv wins over its commas", "tabs.csv",
       "dominus, -ī\tlord, master\nservus, -ī\tslave, servant\n",
       {{"dominus, -i:", "lord, master", ""}, {"servus, -i:", "slave, servant", ""}}},
      {"1: a German CSV cut at semicolons, commas in its first column", "deutsch.csv",
       "amo, amare, amavi, amatum;lieben\r\nlaudo, laudare, laudavi, laudatum;loben\r\n",
       {{"amo, amare, amavi, amatum", "lieben", ""},
        {"laudo, laudare, laudavi, laudatum", "loben", ""}}},
      {"2: \">\" in a value is read back as a comma, and the card is named", "gt.csv",
       "magnus > maior > maximus,great\n",
       {{"magnus > maior > maximus", "great", ""}},
       Language::English,
       VocabList{{"magnus , maior , maximus", "great", ""}},
       "Card 1 (magnus > maior > maximus) holds \">\", which a list file reads back as a comma."},
      {"3: a colon before a space is punctuation, one before a letter a length mark",
       "colon.csv", "socius,also: companion\namīcus,friend\n",
       {{"socius", "also: companion", ""}, {"ami:cus", "friend", ""}},
       Language::English, std::nullopt, "", "socius,also: companion,\r\namīcus,friend,"},
      {"4: Excel's Unicode Text: UTF-16 LE with a byte order mark, tabs", "excel.txt",
       Utf16(u"Latin\tEnglish\r\nam\u012Bcus\tfriend\r\nr\u0113x\tking\r\n", false, true),
       {{"ami:cus", "friend", ""}, {"re:x", "king", ""}}},
      {"4: UTF-16 BE with a byte order mark", "be.txt",
       Utf16(u"aqua\twater\r\n", true, true), {{"aqua", "water", ""}}},
      {"4: UTF-16 LE without a byte order mark", "nomark.tsv",
       Utf16(u"rosa\trose\r\n", false, false), {{"rosa", "rose", ""}}},
      {"5: the space around each value goes", "spaces.csv", "   hortus   ,  garden  \n",
       {{"hortus", "garden", ""}}},
      {"5: KVTML's indented text goes without its line breaks and indentation", "parley.kvtml",
       Parley(Id(0, "Latin", "la") + Id(1, "English", "en"),
              Entry({"\n      \xC4\xABnsula\n    ", "island"})),
       {{"i:nsula", "island", ""}}},
      {"7: Anki's Notes in Plain Text: header lines, HTML, guid, note type, deck and tags",
       "anki-notes.txt",
       "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n"
       "#tags column:6\n"
       "f$Jk2@x\tBasic\tLatin::Lesson 1\tam&#299;cus\tfriend<br>companion\tnoun\n"
       "Q7a!c/d\tBasic\tLatin::Lesson 1\t<b>rosa</b>\trose &amp; flower&nbsp;\tnoun\n",
       {{"ami:cus", "friend companion", ""}, {"rosa", "rose & flower", ""}}},
      {"7: Anki's Cards in Plain Text", "anki-cards.txt",
       "#separator:tab\n#html:true\n<div>aqua</div>\tH<sub>2</sub>O &ndash; water\n",
       {{"aqua", "H2O \u2013 water", ""}}},
      {"7: Anki's header naming its columns and a comma", "anki-columns.csv",
       "#separator:comma\n#html:false\n#columns:Front,Back,Tags\n#tags column:3\n"
       "lupus,wolf,animals\n",
       {{"lupus", "wolf", ""}}},
      {"8: KVTML 1.0 of KWordQuiz and KVocTrain", "old.kvtml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       "<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n"
       "<kvtml encoding=\"UTF-8\" generator=\"kwordquiz 0.9.2\" cols=\"2\" lines=\"2\">\n"
       " <e><o l=\"en\" width=\"250\">friend</o><t l=\"la\" width=\"250\">amīcus</t></e>\n"
       " <e><o>water</o><t>aqua</t></e>\n"
       "</kvtml>\n",
       {{"ami:cus", "friend", ""}, {"aqua", "water", ""}}},
      {"9: German then Latin: Latin is the word", "de-la.kvtml",
       Parley(Id(0, "Deutsch", "de") + Id(1, "Latein", "la"), Entry({"Freund", "amīcus"})),
       {{"ami:cus", "Freund", ""}}},
      {"9: German, French, Latin (by its name only): Latin against the interface's French",
       "de-fr-la.kvtml",
       Parley(Id(0, "Deutsch", "de") + Id(1, "Français", "fr") + Id(2, "Latine", ""),
              Entry({"Freund", "ami", "amīcus"})),
       {{"ami:cus", "ami", ""}},
       Language::French},
      {"9: ... and against the first other language where the interface's is missing",
       "de-fr-la-it.kvtml",
       Parley(Id(0, "Deutsch", "de") + Id(1, "Français", "fr") + Id(2, "Latín", ""),
              Entry({"Freund", "ami", "amīcus"})),
       {{"ami:cus", "Freund", ""}},
       Language::Italian},
      {"9: a CSV header of German and Latin", "header.csv", "Deutsch;Latein\r\nFreund;amicus\r\n",
       {{"amicus", "Freund", ""}}},
      {"10: breves dropped, precomposed or combining", "breves.csv",
       "p\xC5\x8Fpulus,people\npo\xCC\x86pulus,poplar\n",
       {{"populus", "people", ""}, {"populus", "poplar", ""}}},
      {"10: a value in quotes of its own is kept with curly quotes", "quote.csv",
       "\"\"\"Carpe diem\"\"\",\"\"\"seize\"\" the day\"\n",
       {{"\"Carpe diem\"", "\"seize\" the day", ""}},
       Language::English,
       VocabList{{"“Carpe diem”", "“seize” the day", ""}},
       "Card 1 (\"Carpe diem\") was written with its double quotes as “ ”, which a list file "
       "keeps."},
      {"10: a card a list file cannot hold is named and left out, the rest kept", "greek.csv",
       "logos,\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\namicus,friend\n",
       {{"logos", "λόγος", ""}, {"amicus", "friend", ""}},
       Language::English,
       VocabList{{"amicus", "friend", ""}},
       "Card 1 (logos) was left out: it holds the character λ, which a list file cannot store."},
      {"12: Quizlet's export with \" - \" and \";\"", "quizlet-dash.txt",
       "amīcus - friend;puella - girl;rēx - king;",
       {{"ami:cus", "friend", ""}, {"puella", "girl", ""}, {"re:x", "king", ""}}},
      {"12: ... and with \" - \" and line ends", "quizlet-lines.txt",
       "amīcus - friend\npuella - girl\n", {{"ami:cus", "friend", ""}, {"puella", "girl", ""}}},
  };
  return cases;
}

TEST(OtherPrograms, FilesReadAsWrittenAndRoundTripThroughAListFile) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(std::string(c.point) + " (" + c.name + ")");
    TempFolder folder;
    folder.Write(c.name, c.bytes);
    const ListFile in = ReadListFile(folder / c.name, c.language);
    ASSERT_EQ(in.list.refusal, ImportRefusal::kNone) << ImportNote(in.list, c.name, c.language);
    EXPECT_EQ(in.list.cards, c.cards);
    EXPECT_EQ(in.list.skipped, c.skipped);
    if (in.table) {
      EXPECT_FALSE(NeedsColumnChoice(*in.table));
    }

    // Into a list file: Windows-1252 and CR LF, read back as the cards or as said.
    const ListFileWritten lst = WriteListFile(folder / "list.lst", in.list.cards, c.language);
    ASSERT_TRUE(lst.ok) << lst.message;
    EXPECT_NE(lst.message.find(c.notice), std::string::npos) << lst.message;
    if (*c.notice == 0) {
      EXPECT_TRUE(lst.notices.empty()) << lst.message;
    }
    const std::string bytes = folder.Read("list.lst");
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    const ListFile back = ReadListFile(folder / "list.lst", c.language);
    const VocabList expected = c.through_list.value_or(c.cards);
    EXPECT_EQ(back.list.cards, expected);

    // Back out in the file's own format: the same cards again.
    const std::string out_name = std::string("out") + std::filesystem::path(c.name).extension().string();
    ASSERT_TRUE(WriteListFile(folder / out_name, back.list.cards, c.language).ok);
    EXPECT_NE(folder.Read(out_name).find(c.written), std::string::npos) << folder.Read(out_name);
    EXPECT_EQ(ReadListFile(folder / out_name, c.language).list.cards, expected);
  }
}

TEST(OtherPrograms, FilesWithoutCardsAreRefusedWithOneSentence) {
  struct Refused {
    const char* point;
    const char* name;
    std::string bytes;
    ImportRefusal refusal;
    const char* says;
  };
  const Refused cases[] = {
      {"6: an empty file", "empty.csv", "", ImportRefusal::kEmpty, "empty.csv is empty"},
      {"6: only line ends", "blank.txt", "\r\n\r\n  \r\n", ImportRefusal::kEmpty, "is empty"},
      {"6: a picture named .csv", "picture.csv",
       std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0", 29),
       ImportRefusal::kBinary, "picture.csv is not a text file"},
      {"6: a KVTML without an entry", "none.kvtml",
       Parley(Id(0, "Latin", "la") + Id(1, "English", "en"), ""), ImportRefusal::kNoCards,
       "none.kvtml holds no entry with both a word and a translation"},
      {"6: a header row only", "header.csv", "Word,Translation,Hint\r\n", ImportRefusal::kNoCards,
       "holds no entry"},
      {"6: an empty list file", "empty.lst", "", ImportRefusal::kEmpty, "is empty"},
      {"8: a KVTML 1.0 with one column", "one.kvtml",
       "<kvtml encoding=\"UTF-8\"><e><o>amo</o></e></kvtml>", ImportRefusal::kOneLanguage,
       "fewer than two languages"},
      {"11: LibreOffice's own format", "list.ods", "PK\x03\x04 mimetype", ImportRefusal::kSpreadsheet,
       "list.ods is a spreadsheet, which Verbarium does not read: save it from your spreadsheet "
       "as CSV (Verbarium reads .lst, .kvtml, .csv, .tsv and .txt)."},
      {"11: Excel's own format", "list.xlsx", "PK\x03\x04", ImportRefusal::kSpreadsheet,
       "save it from your spreadsheet as CSV"},
      {"11: a word processor's file", "list.doc", "x", ImportRefusal::kUnknownFormat,
       "(.lst, .kvtml, .csv, .tsv, .txt)"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.point);
    TempFolder folder;
    folder.Write(c.name, c.bytes);
    const ListFile file = ReadListFile(folder / c.name, Language::English);
    EXPECT_EQ(file.list.refusal, c.refusal);
    EXPECT_TRUE(file.list.cards.empty());
    const std::string note = ImportNote(file.list, c.name, Language::English);
    EXPECT_NE(note.find(c.says), std::string::npos) << note;
    EXPECT_EQ(note.find(". "), std::string::npos) << "one sentence: " << note;
    // In every interface language, one sentence of its own.
    for (const Language language : {Language::Spanish, Language::German, Language::French,
                                    Language::Latin, Language::Italian}) {
      const std::string said = ImportNote(file.list, c.name, language);
      EXPECT_NE(said, note) << base::LanguageName(language);
      EXPECT_EQ(said.find(". "), std::string::npos) << said;
    }
  }
}

// Quizlet's " - " and ";" where a definition holds a ";" itself: not recognised, so the
// column window and convert --separators name the two separators.
TEST(OtherPrograms, SeparatorsNamedCutTheFileAgain) {
  const std::string bytes = "amīcus - friend; companion;puella - girl;";
  const CsvTable table = ParseListTable(bytes, ListFormat::kText);
  EXPECT_TRUE(NeedsColumnChoice(table));
  EXPECT_TRUE(table.field_separator.empty());
  const CsvTable cut = SplitAtSeparators(table, " - ", ";");
  EXPECT_EQ(cut.columns, 2u);
  const ImportedList list = CardsFromCsv(cut, DefaultColumns(cut));
  EXPECT_EQ(list.cards, (VocabList{{"ami:cus", "friend", ""}, {"puella", "girl", ""}}));
  EXPECT_EQ(list.skipped, 1u);  // " companion": no translation
  // By name: tab and newline.
  const CsvTable named =
      SplitAtSeparators(ParseListTable("rosa|rose\nlupus|wolf\n", ListFormat::kText), "pipe",
                        "newline");
  EXPECT_EQ(CardsFromCsv(named, DefaultColumns(named)).cards,
            (VocabList{{"rosa", "rose", ""}, {"lupus", "wolf", ""}}));
}

}  // namespace

void PrintTo(const VocabRecord& card, std::ostream* out) {
  *out << "{\"" << card.Word << "\", \"" << card.Translation << "\", \"" << card.Hint << "\"}";
}

}  // namespace verbarium::vocab
