#include "vocab/vocab_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"

namespace verbarium::vocab {
namespace {

using testing::TempFolder;

VocabList Four() {
  return {{"amicus", "friend", "amo"},
          {"aqua", "water", "aquarium"},
          {"rosa", "rose", ""},
          {"puer", "boy", "puerile"}};
}

std::vector<std::string> Words(const VocabList& list) {
  std::vector<std::string> words;
  for (const VocabRecord& r : list) words.push_back(r.Word);
  return words;
}

TEST(VocabEditor, EditsTheWorkingCopy) {
  using WordList = std::vector<std::string>;
  struct Case {
    const char* name;
    void (*steps)(VocabEditor&);
    WordList words;
    int selected;
    bool dirty;
  };
  const Case cases[] = {
      {"loaded: first selected, clean",
       [](VocabEditor&) {},
       {"amicus", "aqua", "rosa", "puer"},
       0,
       false},
      {"insert third",
       [](VocabEditor& e) {
         e.Select(2);
         ASSERT_TRUE(e.BeginInsert());
         ASSERT_TRUE(e.Accept({"lupus", "wolf", "lupine"}));
       },
       {"amicus", "aqua", "lupus", "rosa", "puer"},
       2,
       true},
      {"insert with nothing selected goes last",
       [](VocabEditor& e) {
         e.New();
         ASSERT_TRUE(e.BeginInsert());
         ASSERT_TRUE(e.Accept({"lupus", "wolf", ""}));
       },
       {"lupus"},
       0,
       true},
      {"edit of the selected card",
       [](VocabEditor& e) {
         e.Select(1);
         ASSERT_TRUE(e.Accept({"aqua", "water, rain", "aquarium"}));
       },
       {"amicus", "aqua", "rosa", "puer"},
       1,
       true},
      {"accept of an unchanged card changes nothing",
       [](VocabEditor& e) {
         e.Select(3);
         EXPECT_FALSE(e.Accept(e.Boxes()));
       },
       {"amicus", "aqua", "rosa", "puer"},
       3,
       false},
      {"delete the last card selects the new last",
       [](VocabEditor& e) {
         e.Select(3);
         ASSERT_TRUE(e.Delete());
       },
       {"amicus", "aqua", "rosa"},
       2,
       true},
      {"delete in the middle selects the card below",
       [](VocabEditor& e) {
         e.Select(1);
         ASSERT_TRUE(e.Delete());
       },
       {"amicus", "rosa", "puer"},
       1,
       true},
      {"cancel drops the insertion and the former selection comes back",
       [](VocabEditor& e) {
         e.Select(3);
         ASSERT_TRUE(e.BeginInsert());
         e.Cancel();
       },
       {"amicus", "aqua", "rosa", "puer"},
       3,
       false},
      {"new list, first card by Accept alone",
       [](VocabEditor& e) {
         e.New();
         EXPECT_FALSE(e.Accept({}));
         ASSERT_TRUE(e.Accept({"lupus", "wolf", ""}));
       },
       {"lupus"},
       0,
       true},
      {"discard goes back to what was read",
       [](VocabEditor& e) {
         ASSERT_TRUE(e.Delete());
         ASSERT_TRUE(e.Accept({"x", "y", "z"}));
         e.Discard();
       },
       {"amicus", "aqua", "rosa", "puer"},
       0,
       false},
      {"deleting every card",
       [](VocabEditor& e) {
         for (int i = 0; i < 4; ++i) ASSERT_TRUE(e.Delete());
         EXPECT_FALSE(e.Delete());
       },
       {},
       -1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VocabEditor editor;
    editor.Load(Four(), "four.lst");
    c.steps(editor);
    EXPECT_EQ(Words(editor.EditList()), c.words);
    EXPECT_EQ(editor.selected(), c.selected);
    EXPECT_EQ(editor.dirty(), c.dirty);
    EXPECT_FALSE(editor.inserting());
  }
}

TEST(VocabEditor, WhileInsertingThePlaceholderStandsAndNothingElseMoves) {
  VocabEditor editor;
  editor.Load(Four(), "four.lst");
  editor.Select(2);
  ASSERT_TRUE(editor.BeginInsert());
  EXPECT_EQ(editor.InsertPosition(), 2);
  EXPECT_EQ(editor.Rows(),
            (std::vector<std::string>{"amicus", "aqua", kInsertPlaceholder, "rosa", "puer"}));
  EXPECT_EQ(editor.selected(), 2);
  EXPECT_EQ(editor.Boxes(), VocabRecord{});
  EXPECT_FALSE(editor.BeginInsert());
  EXPECT_FALSE(editor.Delete());
  editor.Select(0);
  EXPECT_EQ(editor.selected(), 2);
  TempFolder folder;
  const VocabEditor::SaveOutcome saved = editor.Save(folder / "x.lst");
  EXPECT_FALSE(saved.ok);
  EXPECT_FALSE(std::filesystem::exists(folder / "x.lst"));
}

TEST(VocabEditor, HoldsALongListAndSavesItAsNumberedFiles) {
  VocabEditor editor;
  editor.Load(VocabList(301, {"w", "t", "h"}), "");
  EXPECT_EQ(editor.EditList().size(), 301u);
  ASSERT_TRUE(editor.BeginInsert());
  ASSERT_TRUE(editor.Accept({"new", "card", ""}));
  TempFolder folder;
  const VocabEditor::SaveOutcome saved = editor.Save(folder / "long");
  ASSERT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(saved.message,
            "The list holds 302 cards, more than the 300 of a list file: it was saved as 2 files, "
            "long-1.lst to long-2.lst.");
  EXPECT_FALSE(editor.dirty());
  EXPECT_EQ(ReadVocabList(folder / "long-2.lst"), (VocabList{{"w", "t", "h"}, {"w", "t", "h"}}));
}

TEST(VocabEditor, SavesToTheChosenPathWithTheListExtension) {
  struct Case {
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {"mine", "mine.lst"},           {"mine.lst", "mine.lst"},     {"MINE.LST", "MINE.LST"},
      {"notes.txt", "notes.txt.lst"}, {"sub/deep", "sub/deep.lst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    VocabEditor editor;
    editor.Load(Four(), folder / "four.lst");
    editor.Select(2);
    ASSERT_TRUE(editor.BeginInsert());
    ASSERT_TRUE(editor.Accept({"lupus", "wolf, dog", "lupine"}));
    const VocabEditor::SaveOutcome saved = editor.Save(folder / c.typed);
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(saved.path, folder / c.written);
    EXPECT_EQ(editor.path(), folder / c.written);
    EXPECT_FALSE(editor.dirty());
    EXPECT_EQ(TempFolder::ReadFile(folder / c.written),
              "amicus,friend,amo\r\naqua,water,aquarium\r\nlupus,wolf> dog,lupine\r\n"
              "rosa,rose,\r\npuer,boy,puerile\r\n");
  }
}

TEST(VocabEditor, ACardNoListFileHoldsIsNamedAndKeptUnsavedTheRestWritten) {
  TempFolder folder;
  folder.Write("four.lst", "old,file,kept\r\n");
  VocabEditor editor;
  editor.Load(Four(), folder / "four.lst");
  editor.Select(3);
  ASSERT_TRUE(editor.Accept({"puer", "boy \u2192 man", ""}));  // an arrow: not in Windows-1252
  editor.Select(0);
  const VocabEditor::SaveOutcome saved = editor.Save(folder / "four.lst");
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.bad_row, 3);
  EXPECT_EQ(editor.selected(), 3);  // the card to mend is shown
  EXPECT_NE(saved.message.find("4"), std::string::npos) << saved.message;
  EXPECT_NE(saved.message.find("puer"), std::string::npos) << saved.message;
  EXPECT_NE(saved.message.find("The other cards were saved to four.lst."), std::string::npos)
      << saved.message;
  EXPECT_TRUE(editor.dirty());  // the card left out is still only here
  EXPECT_EQ(editor.EditList().size(), 4u);
  EXPECT_EQ(folder.Read("four.lst"), "amicus,friend,amo\r\naqua,water,aquarium\r\nrosa,rose,\r\n");
}

}  // namespace
}  // namespace verbarium::vocab
