#include "vocab/kvtml_list.h"

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "vocab/list_files.h"

namespace verbarium::vocab {
namespace {

using base::Language;
using testing::TempFolder;

// A KVTML 2.0 document with the given identifiers (id, name, locale) and entries.
std::string Document(const std::string& identifiers, const std::string& entries,
                     const std::string& prolog = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog +
         "<kvtml version=\"2.0\">\n"
         "  <information><generator>hand</generator><title>t</title></information>\n"
         "  <identifiers>" +
         identifiers +
         "</identifiers>\n"
         "  <entries>" +
         entries +
         "</entries>\n"
         "  <lessons><container><name>Lesson 1</name><entry id=\"0\"/></container></lessons>\n"
         "</kvtml>\n";
}

std::string Identifier(int id, const char* name, const char* locale) {
  return "<identifier id=\"" + std::to_string(id) + "\"><name>" + name + "</name><locale>" +
         locale + "</locale></identifier>";
}

std::string Translation(int id, const char* text, const char* comment = nullptr) {
  return "<translation id=\"" + std::to_string(id) + "\"><text>" + text + "</text>" +
         (comment ? std::string("<comment>") + comment + "</comment>" : "") + "</translation>";
}

std::string Entry(int id, const std::string& translations) {
  return "<entry id=\"" + std::to_string(id) + "\">" + translations + "</entry>";
}

TEST(Kvtml, TwoLanguagesWithCommentsMacronsAndAMissingTranslation) {
  const std::string doc = Document(
      Identifier(0, "Latin", "la") + Identifier(1, "English", "en"),
      Entry(0, Translation(0, "amīcus", "from amō") + Translation(1, "friend, companion")) +
          Entry(1, Translation(0, "aqua")) +  // no English
          Entry(2, Translation(0, "  ") + Translation(1, "nothing")) +
          Entry(3, Translation(0, "Rōma") + Translation(1, "Rome", "caput mundi")) +
          Entry(4, Translation(0, "a &amp; b") + Translation(1, "<![CDATA[x < y]]>")),
      "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n");
  const ImportedList list = ParseKvtml(doc, Language::English);
  ASSERT_EQ(list.refusal, ImportRefusal::kNone) << list.detail;
  EXPECT_EQ(list.cards, (VocabList{{"ami:cus", "friend, companion", "from amo:"},
                                   {"Ro:ma", "Rome", "caput mundi"},
                                   {"a & b", "x < y", ""}}));
  EXPECT_EQ(list.skipped, 2u);
  EXPECT_EQ(list.word_language.locale, "la");
  EXPECT_EQ(list.translation_language.name, "English");
}

TEST(Kvtml, ThreeLanguagesTakeLatinAgainstTheInterfaceLanguage) {
  const std::string doc = Document(
      Identifier(0, "English", "en") + Identifier(1, "Deutsch", "de") +
          Identifier(2, "Latina", "la"),
      Entry(0, Translation(0, "friend") + Translation(1, "Freund") + Translation(2, "amicus")));
  struct Case {
    Language language;
    VocabRecord card;
    const char* translation_locale;
  };
  const Case cases[] = {{Language::German, {"amicus", "Freund", ""}, "de"},
                        {Language::Spanish, {"amicus", "friend", ""}, "en"}};
  for (const Case& c : cases) {
    const ImportedList list = ParseKvtml(doc, c.language);
    ASSERT_EQ(list.cards.size(), 1u);
    EXPECT_EQ(list.cards[0], c.card);
    EXPECT_EQ(list.translation_language.locale, c.translation_locale);
  }
  // Without Latin, the first two.
  const std::string french_german =
      Document(Identifier(0, "Français", "fr") + Identifier(1, "Deutsch", "de"),
               Entry(0, Translation(0, "ami") + Translation(1, "Freund")));
  EXPECT_EQ(ParseKvtml(french_german, Language::German).cards, (VocabList{{"ami", "Freund", ""}}));
}

TEST(Kvtml, HostileAndBrokenFilesAreRefusedWithOneReason) {
  const std::string bomb =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n"
      " <!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
      " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
      " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
      " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
      " <!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
      " <!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
      " <!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n"
      "]>\n" +
      Document(Identifier(0, "Latin", "la") + Identifier(1, "English", "en"),
               Entry(0, Translation(0, "&g;") + Translation(1, "x")))
          .substr(39);
  const std::string external =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY secret SYSTEM "
      "\"file:///etc/passwd\">]>\n" +
      Document(Identifier(0, "Latin", "la") + Identifier(1, "English", "en"),
               Entry(0, Translation(0, "&secret;") + Translation(1, "x")))
          .substr(39);
  std::string deep = "<kvtml version=\"2.0\">";
  for (int i = 0; i < 10000; ++i) deep += "<entries>";
  struct Case {
    const char* name;
    std::string bytes;
    ImportRefusal refusal;
  };
  const Case cases[] = {
      {"entity bomb", bomb, ImportRefusal::kEntities},
      {"external entity", external, ImportRefusal::kEntities},
      {"deep nesting", deep, ImportRefusal::kTooDeep},
      {"an undeclared entity", Document(Identifier(0, "Latin", "la"), "&nbsp;"),
       ImportRefusal::kMalformed},
      {"not well-formed", "<kvtml version=\"2.0\"><entries></kvtml>", ImportRefusal::kMalformed},
      {"empty", "", ImportRefusal::kMalformed},
      {"another root", "<html><body/></html>", ImportRefusal::kNotKvtml},
      {"KVTML 1 with one column", "<kvtml version=\"1.0\"><e><o>amo</o></e></kvtml>",
       ImportRefusal::kOneLanguage},
      {"no entry", Document(Identifier(0, "Latin", "la") + Identifier(1, "English", "en"), ""),
       ImportRefusal::kNoCards},
      {"one language", Document(Identifier(0, "Latin", "la"), ""), ImportRefusal::kOneLanguage},
      {"too large", std::string(kMaxKvtmlBytes + 1, ' '), ImportRefusal::kTooLarge},
  };
  for (const Case& c : cases) {
    const ImportedList list = ParseKvtml(c.bytes, Language::English);
    EXPECT_EQ(list.refusal, c.refusal) << c.name;
    EXPECT_TRUE(list.cards.empty()) << c.name;
    EXPECT_EQ(ImportNote(list, "f.kvtml", Language::English).find(". "), std::string::npos)
        << c.name << ": one sentence";
  }
}

TEST(Kvtml, WritesTheDocumentTheKdeProgramsOpen) {
  EXPECT_EQ(
      FormatKvtml({{"ami:cus", "friend & companion", "from amo:"}, {"aqua", "water", ""}}, "words"),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
      "<kvtml version=\"2.0\">\n"
      "  <information>\n"
      "    <generator>Verbarium</generator>\n"
      "    <title>words</title>\n"
      "  </information>\n"
      "  <identifiers>\n"
      "    <identifier id=\"0\">\n"
      "      <name>Latin</name>\n"
      "      <locale>la</locale>\n"
      "    </identifier>\n"
      "    <identifier id=\"1\">\n"
      "      <name>English</name>\n"
      "      <locale>en</locale>\n"
      "    </identifier>\n"
      "  </identifiers>\n"
      "  <entries>\n"
      "    <entry id=\"0\">\n"
      "      <translation id=\"0\">\n"
      "        <text>amīcus</text>\n"
      "        <comment>from amō</comment>\n"
      "      </translation>\n"
      "      <translation id=\"1\">\n"
      "        <text>friend &amp; companion</text>\n"
      "      </translation>\n"
      "    </entry>\n"
      "    <entry id=\"1\">\n"
      "      <translation id=\"0\">\n"
      "        <text>aqua</text>\n"
      "      </translation>\n"
      "      <translation id=\"1\">\n"
      "        <text>water</text>\n"
      "      </translation>\n"
      "    </entry>\n"
      "  </entries>\n"
      "</kvtml>\n");
}

TEST(ListFiles, ListToKvtmlToListGivesTheSameFile) {
  TempFolder folder;
  const std::string lst =
      testing::CrLf({"amicus,friend> companion,from amo", "ro:sa,rose,\"  first declension \"",
                     "a:la,wing,: a colon first"});
  folder.Write("in.lst", lst);
  const ListFile in = ReadListFile(folder / "in.lst", Language::English);
  ASSERT_EQ(in.list.cards.size(), 3u);
  ASSERT_TRUE(WriteListFile(folder / "mid.kvtml", in.list.cards, Language::English).ok);
  EXPECT_NE(folder.Read("mid.kvtml").find("<text>rōsa</text>"), std::string::npos);
  const ListFile mid = ReadListFile(folder / "mid.kvtml", Language::French);
  // KVTML's values come in without the space around them.
  VocabList trimmed = in.list.cards;
  trimmed[1].Hint = "first declension";
  EXPECT_EQ(mid.list.cards, trimmed);
  ASSERT_TRUE(WriteListFile(folder / "out.lst", mid.list.cards, Language::English).ok);
  EXPECT_EQ(folder.Read("out.lst"),
            testing::CrLf({"amicus,friend> companion,from amo", "ro:sa,rose,first declension",
                           "a:la,wing,: a colon first"}));
}

TEST(ListFiles, FormatsGoByTheExtension) {
  TempFolder folder;
  const VocabList cards = {{"lu:na", "moon", ""}};
  for (const char* name : {"a.CSV", "a.tsv", "a.txt", "a.Kvtml", "a.lst"}) {
    ASSERT_TRUE(WriteListFile(folder / name, cards, Language::English).ok) << name;
    EXPECT_EQ(ReadListFile(folder / name, Language::English).list.cards, cards) << name;
  }
  EXPECT_EQ(folder.Read("a.tsv"), "\xEF\xBB\xBFWord\tTranslation\tHint\r\nlūna\tmoon\t\r\n");
  EXPECT_FALSE(WriteListFile(folder / "a.doc", cards, Language::English).ok);
  EXPECT_EQ(ReadListFile(folder / "a.doc", Language::English).list.refusal,
            ImportRefusal::kUnknownFormat);
  EXPECT_EQ(ReadListFile(folder / "missing.kvtml", Language::English).list.refusal,
            ImportRefusal::kUnreadable);
}

}  // namespace
}  // namespace verbarium::vocab
