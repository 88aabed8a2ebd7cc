#include "vocab/vocab_list.h"

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "unreadable_files.h"

namespace verbarium::vocab {
namespace {

using testing::TempFolder;

TEST(VocabList, WritesTheDocumentedLineAndReadsItBack) {
  TempFolder folder;
  const VocabList list = {{"amicus", "friend, companion", "from amo"},
                          {"aqua", "water", "aquarium> aquatic"}};
  ASSERT_TRUE(WriteVocabList(folder / "a.lst", list).ok);
  EXPECT_EQ(folder.Read("a.lst"), "amicus,friend> companion,from amo\r\naqua,water,aquarium> aquatic\r\n");
  const VocabList back = ReadVocabList(folder / "a.lst");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], list[0]);
  EXPECT_EQ(back[1].Hint, "aquarium, aquatic");  // a typed ">" comes back as ","
}

TEST(VocabList, KeepsSpacesAndQuotesThroughAWriteAndARead) {
  TempFolder folder;
  const VocabList list = {{" amicus", "friend ", "said \"amice\""}, {"a", "b", ""}};
  ASSERT_TRUE(WriteVocabList(folder / "a.lst", list).ok);
  EXPECT_EQ(folder.Read("a.lst"), "\" amicus\",\"friend \",said \"amice\"\r\na,b,\r\n");
  EXPECT_EQ(ReadVocabList(folder / "a.lst"), list);
}

TEST(VocabList, ReadsFieldsThreeAtATime) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"incomplete last record dropped", "a,b,c\r\nd,e\r\n", {"a"}},
      {"line ends carry no meaning", "a,b\r\nc,d,e,f\r\n", {"a", "d"}},
      {"quoted field keeps its comma", "\"x, y\",friend,z\r\n", {"x, y"}},
      {"lone LF", "a,b,c\nd,e,f\n", {"a", "d"}},
      {"no final line end", "a,b,c", {"a"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words;
    for (const VocabRecord& r : ParseVocabList(c.text)) words.push_back(r.Word);
    EXPECT_EQ(words, c.words) << c.name;
  }
  EXPECT_EQ(ParseVocabList("\"a\",\"friend, companion\",h\r\n")[0].Translation,
            "friend, companion");
  EXPECT_TRUE(ReadVocabList("/nonexistent/ll-vcab.lst").empty());
}

TEST(VocabList, StopsAfterThreeHundredRecords) {
  std::string text;
  for (int i = 1; i <= 301; ++i) text += "w" + std::to_string(i) + ",t,h\r\n";
  const VocabList list = ParseVocabList(text);
  ASSERT_EQ(list.size(), 300u);
  EXPECT_EQ(list.back().Word, "w300");
}

TEST(VocabList, RefusesACharacterTheFileCannotHoldAndKeepsTheOldFile) {
  TempFolder folder;
  folder.Write("a.lst", "old,file,kept\r\n");
  const VocabList list = {{"caf\u00E9", "coffee", ""}, {"am\u0101re", "to love", ""}};
  const WriteResult result = WriteVocabList(folder / "a.lst", list);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.bad_record, 2u);
  EXPECT_EQ(result.bad_character, "\u0101");
  EXPECT_NE(result.message.find("2"), std::string::npos);
  EXPECT_EQ(folder.Read("a.lst"), "old,file,kept\r\n");

  // Windows-1252 letters are stored as single bytes.
  ASSERT_TRUE(WriteVocabList(folder / "b.lst", {list[0]}).ok);
  EXPECT_EQ(folder.Read("b.lst"), "caf\xE9,coffee,\r\n");
  EXPECT_EQ(ReadVocabList(folder / "b.lst")[0].Word, "caf\u00E9");

  // What would come back different, or break the cards after it, is refused too.
  for (const VocabRecord& bad : {VocabRecord{"a", "two\r\nlines", ""},
                                 VocabRecord{"a", "b", "\"Carpe diem\", said Horace"},
                                 VocabRecord{"  \"a", "b", "c"}}) {
    const WriteResult refused = WriteVocabList(folder / "a.lst", {list[0], bad});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.bad_record, 2u);
    EXPECT_EQ(folder.Read("a.lst"), "old,file,kept\r\n");
  }

  const WriteResult unwritable = WriteVocabList(folder / "missing" / "c.lst", {list[0]});
  EXPECT_FALSE(unwritable.ok);
  EXPECT_EQ(unwritable.bad_record, 0u);
}


TEST(VocabList, RefusesWhatWouldNotReadBackWithTheCardAndTheReason) {
  TempFolder folder;
  folder.Write("a.lst", "old,file,kept\r\n");
  struct Case {
    const char* name;
    VocabList list;
    std::size_t bad_record;
    const char* reason;
  };
  VocabList full(kVocabCapacity, VocabRecord{"w", "t", "h"});
  VocabList over = full;
  over.push_back({"w301", "t", "h"});
  const Case cases[] = {
      {"a quote and a trailing space", {{"a", "b", "c"}, {"a\" ", "b", "c"}}, 2,
       "a double quote together with a space at its start or end"},
      {"a leading space and a quote", {{" a\"", "b", "c"}}, 1,
       "a double quote together with a space at its start or end"},
      {"a 301st card", over, 301, "past the 300 cards a list file holds"},
  };
  for (const Case& c : cases) {
    const WriteResult result = WriteVocabList(folder / "a.lst", c.list);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.bad_record, c.bad_record) << c.name;
    EXPECT_NE(result.message.find("Card " + std::to_string(c.bad_record) + " "),
              std::string::npos)
        << result.message;
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
    EXPECT_EQ(folder.Read("a.lst"), "old,file,kept\r\n") << c.name;
  }
  // Three hundred cards are a full list, and they all come back.
  ASSERT_TRUE(WriteVocabList(folder / "a.lst", full).ok);
  EXPECT_EQ(ReadVocabList(folder / "a.lst"), full);
}

TEST(VocabList, AFileThatCannotBeReadGivesNoCardsAndSaysWhy) {
  for (const testing::Unreadable& kind : testing::UnreadableKinds()) {
    TempFolder folder;
    kind.make(folder / "ll-vcab.lst");
    std::optional<base::ReadFailure> why;
    EXPECT_TRUE(ReadVocabList(folder / "ll-vcab.lst", &why).empty()) << kind.name;
    ASSERT_TRUE(why.has_value()) << kind.name;
    EXPECT_NE(why->reason.find(kind.cause), std::string::npos) << kind.name;
    const auto type = std::filesystem::symlink_status(folder / "ll-vcab.lst").type();
    EXPECT_FALSE(WriteVocabList(folder / "ll-vcab.lst", {{"a", "b", "c"}}).ok) << kind.name;
    EXPECT_EQ(std::filesystem::symlink_status(folder / "ll-vcab.lst").type(), type);
  }
}

TEST(VocabList, SavesThroughASymbolicLinkAndKeepsTheLink) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "lists");
  folder.Write("lists/latin.lst", "old,file,kept\r\n");
  std::filesystem::create_symlink("lists/latin.lst", folder / "ll-vcab.lst");
  const VocabList list = {{"amicus", "friend", "from amo"}};
  ASSERT_TRUE(WriteVocabList(folder / "ll-vcab.lst", list).ok);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "ll-vcab.lst"));
  EXPECT_EQ(ReadVocabList(folder / "lists" / "latin.lst"), list);
  // No temporary file is left in either folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "lists"), {}), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

}  // namespace
}  // namespace verbarium::vocab
