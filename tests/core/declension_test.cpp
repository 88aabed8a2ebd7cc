#include "paradigm/declension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/lexicon.h"
#include "base/random.h"
#include "base/settings.h"

namespace verbarium::paradigm {
namespace {

using base::Language;
using base::NounEntry;
using base::ScriptedRandom;
using Forms = std::array<const char*, kCaseSlots>;

NounEntry Noun(std::string gender, std::string main, std::string secondary, std::string en,
               std::string es = "", std::string fr = "", std::string de = "") {
  return {gender, main, secondary, en, es, fr, de};
}

// A small lexicon, stems stripped as the reader leaves them, and the mark of the setting:
// class 1 has eight nouns (dea at 8), class 8 ten (sermo at 1, homo at 10), class 9
// five (mare and animal at 4 and 5), classes 2, 3 and 4 one each, 6 and 7 their own.
struct NounState {
  explicit NounState(bool shown, std::string language = "English")
      : random(std::make_unique<ScriptedRandom>()) {
    settings.ShowVowelLength = shown ? base::kOn : base::kOff;
    settings.InterfaceLanguage = std::move(language);
    mark = base::VowelMarkFor(settings);
    Add(1, Noun("f", "puell", "", "girl", "niña", "fille", "Mädchen"));
    for (const char* stem : {"ros", "aqu", "terr", "vi", "silv", "naut"}) {
      Add(1, Noun("f", stem, "", stem));
    }
    Add(1, Noun("f", "de", "", "goddess", "diosa", "déesse", "Göttin"));
    Add(2, Noun("m", "hort", "", "garden", "jardín", "jardin", "Garten"));
    Add(3, Noun("m", "ag", "", "field", "campo", "champ", "Acker"));
    Add(4, Noun("n", "do:n", "", "gift", "regalo", "cadeau", "Geschenk"));
    Add(8, Noun("m", "sermo", "sermon", "speech", "discurso", "discours", "Rede"));
    for (int n = 2; n <= 9; ++n) {
      Add(8, Noun("m", "nom" + std::to_string(n), "obl" + std::to_string(n), "filler"));
    }
    Add(8, Noun("m", "homo:", "homin", "man", "hombre", "homme", "Mensch"));
    Add(9, Noun("n", "corpus", "", "body", "cuerpo", "corps", "Körper"));
    Add(9, Noun("n", "tempus", "", "time", "tiempo", "temps", "Zeit"));
    Add(9, Noun("n", "no:men", "", "name", "nombre", "nom", "Name"));
    Add(9, Noun("n", "mare", "", "sea", "mar", "mer", "Meer"));
    Add(9, Noun("n", "animal", "", "animal", "animal", "animal", "Tier"));
    Add(6, Noun("n", "corn", "", "horn"));
    Add(6, Noun("n", "gen", "", "knee"));
    for (const char* stem : {"r", "di", "sp", "fid", "speci", "faci", "requi"}) {
      Add(7, Noun("f", stem, "", stem));
    }
  }

  void Add(int noun_class, NounEntry noun) {
    const bool shown = base::IsOn(settings.ShowVowelLength);
    base::StripOutColons(noun.MainStem, shown);
    base::StripOutColons(noun.SecondaryStem, shown);
    const int position = ++lexicon.NounCount[noun_class];
    lexicon.Nouns[noun_class][position] = std::move(noun);
  }

  // Scripts one draw per class in build order landing on `positions` (default 1),
  // with the counts the classes draw from.
  void DrawPositions(const std::map<int, int>& positions) {
    const std::map<int, int> draw_counts = {{1, lexicon.NounCount[1]},
                                            {2, lexicon.NounCount[2]},
                                            {3, lexicon.NounCount[3]},
                                            {4, lexicon.NounCount[4]},
                                            {8, lexicon.NounCount[8]},
                                            {9, lexicon.NounCount[9]},
                                            {5, 5},
                                            {6, 2},
                                            {7, 7}};
    for (int c : {1, 2, 3, 4, 8, 9, 5, 6, 7}) {
      const auto it = positions.find(c);
      const int position = it == positions.end() ? 1 : it->second;
      random->Push(ScriptedRandom::For(position - 1, std::max(draw_counts.at(c), 1)));
    }
  }

  void Build(const std::map<int, int>& positions = {}) {
    DrawPositions(positions);
    BuildTable();
  }
  // One build with the draws scripted as they stand.
  void BuildTable() {
    BuildDeclensionTable(declension, lexicon, base::LanguageOf(settings), mark, *random);
  }

  DeclensionTables& tables() { return declension; }
  std::size_t drawn() const { return random->drawn(); }
  base::Settings settings;
  base::Lexicon lexicon;
  std::unique_ptr<ScriptedRandom> random;
  std::string mark;
  DeclensionTables declension;
};

void ExpectForms(const CaseRow& actual, const Forms& expected, const std::string& what) {
  for (int slot = 0; slot < kCaseSlots; ++slot) {
    EXPECT_EQ(actual[slot], expected[slot]) << what << ", slot " << slot;
  }
}

TEST(BuildDeclensionTable, DeclinesEveryClassInBothVowelLengthSettings) {
  struct Case {
    const char* name;
    int noun_class;
    int position;
    bool shown;
    Forms forms;
  };
  // clang-format off
  const Case cases[] = {
      {"puell", 1, 1, true,
       {"puella", "puellae", "puellae", "puellam", "puella:", "puellae", "puella:rum", "puelli:s",
        "puella:s", "puelli:s"}},
      {"puell", 1, 1, false,
       {"puella", "puellae", "puellae", "puellam", "puella", "puellae", "puellarum", "puellis",
        "puellas", "puellis"}},
      {"de at 8", 1, 8, true,
       {"dea", "deae", "deae", "deam", "dea:", "deae", "dea:rum", "dea:bus", "dea:s", "dea:bus"}},
      {"de at 8", 1, 8, false,
       {"dea", "deae", "deae", "deam", "dea", "deae", "dearum", "deabus", "deas", "deabus"}},
      {"ros at 2", 1, 2, true,
       {"rosa", "rosae", "rosae", "rosam", "rosa:", "rosae", "rosa:rum", "rosi:s", "rosa:s",
        "rosi:s"}},
      {"hort", 2, 1, true,
       {"hortus", "horti:", "horto:", "hortum", "horto:", "horti:", "horto:rum", "horti:s",
        "horto:s", "horti:s"}},
      {"hort", 2, 1, false,
       {"hortus", "horti", "horto", "hortum", "horto", "horti", "hortorum", "hortis", "hortos",
        "hortis"}},
      {"ag", 3, 1, true,
       {"ager", "agri:", "agro:", "agrum", "agro:", "agri:", "agro:rum", "agri:s", "agro:s",
        "agri:s"}},
      {"do:n", 4, 1, true,
       {"do:num", "do:ni:", "do:no:", "do:num", "do:no:", "do:na", "do:no:rum", "do:ni:s",
        "do:na", "do:ni:s"}},
      {"do:n", 4, 1, false,
       {"donum", "doni", "dono", "donum", "dono", "dona", "donorum", "donis", "dona", "donis"}},
      {"fru:ct", 5, 1, true,
       {"fru:ctus", "fru:ctu:s", "fru:ctui:", "fru:ctum", "fru:ctu:", "fru:ctu:s", "fru:ctuum",
        "fru:ctibus", "fru:ctu:s", "fru:ctibus"}},
      {"fru:ct", 5, 1, false,
       {"fructus", "fructus", "fructui", "fructum", "fructu", "fructus", "fructuum", "fructibus",
        "fructus", "fructibus"}},
      {"man", 5, 2, true,
       {"manus", "manu:s", "manui:", "manum", "manu:", "manu:s", "manuum", "manibus", "manu:s",
        "manibus"}},
      {"corn", 6, 1, true,
       {"cornu:", "cornu:s", "cornu:", "cornu:", "cornu:", "cornua", "cornuum", "cornibus",
        "cornua", "cornibus"}},
      {"corn", 6, 1, false,
       {"cornu", "cornus", "cornu", "cornu", "cornu", "cornua", "cornuum", "cornibus", "cornua",
        "cornibus"}},
      {"r", 7, 1, true,
       {"re:s", "rei:", "rei:", "rem", "re:", "re:s", "re:rum", "re:bus", "re:s", "re:bus"}},
      {"di", 7, 2, false,
       {"dies", "diei", "diei", "diem", "die", "dies", "dierum", "diebus", "dies", "diebus"}},
      {"sermo/sermon", 8, 1, true,
       {"sermo", "sermonis", "sermoni:", "sermonem", "sermone", "sermone:s", "sermonum",
        "sermonibus", "sermone:s", "sermonibus"}},
      {"sermo/sermon", 8, 1, false,
       {"sermo", "sermonis", "sermoni", "sermonem", "sermone", "sermones", "sermonum",
        "sermonibus", "sermones", "sermonibus"}},
      {"homo:/homin at 10", 8, 10, true,
       {"homo:", "hominis", "homini:", "hominem", "homine", "homine:s", "hominum", "hominibus",
        "homine:s", "hominibus"}},
      {"corpus", 9, 1, true,
       {"corpus", "corporis", "corpori:", "corpus", "corpore", "corpora", "corporum",
        "corporibus", "corpora", "corporibus"}},
      {"no:men", 9, 3, true,
       {"no:men", "no:minis", "no:mini:", "no:men", "no:mine", "no:mina", "no:minum",
        "no:minibus", "no:mina", "no:minibus"}},
      {"no:men", 9, 3, false,
       {"nomen", "nominis", "nomini", "nomen", "nomine", "nomina", "nominum", "nominibus",
        "nomina", "nominibus"}},
      {"mare at 4", 9, 4, true,
       {"mare", "maris", "mari:", "mare", "mari:", "maria", "marium", "maribus", "maria",
        "maribus"}},
      {"mare at 4", 9, 4, false,
       {"mare", "maris", "mari", "mare", "mari", "maria", "marium", "maribus", "maria",
        "maribus"}},
      {"animal at 5", 9, 5, true,
       {"animal", "anima:lis", "anima:li:", "animal", "anima:li:", "anima:lia", "anima:lium",
        "anima:libus", "anima:lia", "anima:libus"}},
      {"animal at 5", 9, 5, false,
       {"animal", "animalis", "animali", "animal", "animali", "animalia", "animalium",
        "animalibus", "animalia", "animalibus"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    NounState s(c.shown);
    s.Build({{c.noun_class, c.position}});
    ASSERT_EQ(s.tables().NounPosition[c.noun_class], c.position) << c.name;
    ExpectForms(s.tables().NounForms[c.noun_class], c.forms,
                std::string(c.name) + (c.shown ? " shown" : " hidden"));
  }
}

TEST(BuildDeclensionTable, KeepsTheStemsOfTheChosenNoun) {
  NounState s(true);
  s.Build({{8, 10}, {9, 3}, {5, 1}, {7, 5}});
  const DeclensionTables& t = s.tables();
  EXPECT_EQ(t.MainStem[8], "homo:");
  EXPECT_EQ(t.SecondaryStem[8], "homin");
  EXPECT_EQ(t.MainStem[9], "no:men");
  EXPECT_EQ(t.SecondaryStem[9], "no:min");
  EXPECT_EQ(t.MainStem[5], "fru:ct");
  EXPECT_EQ(t.MainStem[7], "speci");
  for (int c : {1, 2, 3, 4, 5, 6, 7}) EXPECT_EQ(t.SecondaryStem[c], "") << c;
}

TEST(BuildDeclensionTable, SetsVowelMarkWhenVowelLengthIsShown) {
  NounState s(true);
  s.Build();
  EXPECT_EQ(s.mark, ":");
  EXPECT_EQ(s.tables().NounEndings[2][1], "i:");
  EXPECT_EQ(s.tables().NounForms[5][0], "fru:ctus");

  // Hidden vowel length gives no mark.
  NounState hidden(false);
  hidden.Build();
  EXPECT_EQ(hidden.mark, "");
  EXPECT_EQ(hidden.tables().NounEndings[2][1], "i");
}

TEST(BuildDeclensionTable, EndingTableOfEveryClassAsItStands) {
  // The endings of one build, vowel length shown, class by class.
  const std::map<int, Forms> endings = {
      {1, {"a", "ae", "ae", "am", "a:", "ae", "a:rum", "i:s", "a:s", "i:s"}},
      {2, {"us", "i:", "o:", "um", "o:", "i:", "o:rum", "i:s", "o:s", "i:s"}},
      {3, {"er", "ri:", "ro:", "rum", "ro:", "ri:", "ro:rum", "ri:s", "ro:s", "ri:s"}},
      {4, {"um", "i:", "o:", "um", "o:", "a", "o:rum", "i:s", "a", "i:s"}},
      {5, {"us", "u:s", "ui:", "um", "u:", "u:s", "uum", "ibus", "u:s", "ibus"}},
      {6, {"u:", "u:s", "u:", "u:", "u:", "ua", "uum", "ibus", "ua", "ibus"}},
      {7, {"e:s", "ei:", "ei:", "em", "e:", "e:s", "e:rum", "e:bus", "e:s", "e:bus"}},  // res
      {8, {"", "is", "i:", "em", "e", "e:s", "um", "ibus", "e:s", "ibus"}},
      {9, {"", "is", "i:", "", "e", "a", "um", "ibus", "a", "ibus"}},
  };
  NounState s(true);
  s.Build();
  for (const auto& [c, row] : endings) {
    ExpectForms(s.tables().NounEndings[c], row, "class " + std::to_string(c));
  }
  // The position rules change one build's endings only.
  s.Build({{1, 8}, {9, 5}});
  EXPECT_EQ(s.tables().NounEndings[1][7], "a:bus");
  EXPECT_EQ(s.tables().NounEndings[9][4], "i:");
  s.Build();
  ExpectForms(s.tables().NounEndings[1], endings.at(1), "class 1 after position 8");
  ExpectForms(s.tables().NounEndings[9], endings.at(9), "class 9 after an i-stem");
}

TEST(BuildDeclensionTable, DrawsTheClassesInTheirOrder) {
  NounState s(false);
  // One distinct draw for each class, in the order 1, 2, 3, 4, 8, 9, 5, 6, 7.
  s.random = std::make_unique<ScriptedRandom>(std::vector<double>{
      ScriptedRandom::For(6, 8), ScriptedRandom::For(0, 1), ScriptedRandom::For(0, 1),
      ScriptedRandom::For(0, 1), ScriptedRandom::For(2, 10), ScriptedRandom::For(1, 5),
      ScriptedRandom::For(3, 5), ScriptedRandom::For(1, 2), ScriptedRandom::For(4, 7)});
  s.BuildTable();
  const std::map<int, int> expected = {{1, 7}, {2, 1}, {3, 1}, {4, 1}, {8, 3},
                                       {9, 2}, {5, 4}, {6, 2}, {7, 5}};
  for (const auto& [c, position] : expected) {
    EXPECT_EQ(s.tables().NounPosition[c], position) << "class " << c;
  }
  EXPECT_EQ(s.drawn(), 9u);
  EXPECT_EQ(s.tables().NounForms[5][0], "passus");
  EXPECT_EQ(s.tables().NounForms[7][0], "species");
}

// Class 8 as drawn when the generator first lands on `first` and then on `second`.
int Class8Position(int count, int first, int second = 1) {
  NounState s(false);
  s.lexicon.NounCount[8] = static_cast<std::int16_t>(count);
  for (int i = 0; i < 4; ++i) s.random->Push(0.0);  // classes 1 to 4
  s.random->Push(ScriptedRandom::For(first - 1, count));
  s.random->Push(ScriptedRandom::For(second - 1, count));
  s.BuildTable();
  return s.tables().NounPosition[8];
}

TEST(BuildDeclensionTable, ClassEightNeverYieldsPositionsSixToNine) {
  for (int first = 1; first <= 7; ++first) {
    const int position = Class8Position(7, first, 3);
    EXPECT_TRUE(position >= 1 && position <= 5) << first;
    EXPECT_EQ(position, first <= 5 ? first : 3) << first;
  }
  for (int first = 1; first <= 10; ++first) {
    const int position = Class8Position(10, first, 2);
    EXPECT_EQ(position, first <= 5 || first == 10 ? first : 2) << first;
  }
  // Redrawing keeps the sequence going: 6, 9, 7, then 10.
  NounState s(false);
  s.random = std::make_unique<ScriptedRandom>(std::vector<double>{
      0.0, 0.0, 0.0, 0.0, ScriptedRandom::For(5, 10), ScriptedRandom::For(8, 10),
      ScriptedRandom::For(6, 10), ScriptedRandom::For(9, 10), ScriptedRandom::For(2, 5)});
  s.BuildTable();
  EXPECT_EQ(s.tables().NounPosition[8], 10);
  EXPECT_EQ(s.tables().NounForms[8][1], "hominis");
  EXPECT_EQ(s.tables().NounPosition[9], 3);  // the draw after the redraws
}

TEST(BuildDeclensionTable, AGeneratorStuckOnAnUndrilledPositionDoesNotHang) {
  NounState s(false);
  s.random = std::make_unique<ScriptedRandom>(
      std::vector<double>{0.0, 0.0, 0.0, 0.0, ScriptedRandom::For(6, 10)});  // repeats 7
  s.BuildTable();
  EXPECT_EQ(s.tables().NounPosition[8], 1);
  EXPECT_EQ(s.tables().NounForms[8][0], "sermo");
}

TEST(BuildDeclensionTable, ClassFiveYieldsEachBuiltInNoun) {
  const std::array<const char*, 5> nominatives = {"fru:ctus", "manus", "metus", "passus", "versus"};
  const std::array<const char*, 5> lines = {"fru:ctus -us (m) = fruit", "manus -us (f) = hand",
                                            "metus -us (m) = fear", "passus -us (m) = step",
                                            "versus -us (m) = a verse"};
  for (int position = 1; position <= 5; ++position) {
    NounState s(true);
    ASSERT_EQ(s.lexicon.NounCount[5], 0);
    s.Build({{5, position}});
    EXPECT_EQ(s.tables().NounPosition[5], position);
    EXPECT_EQ(s.tables().NounForms[5][0], nominatives[position - 1]);
    EXPECT_EQ(s.tables().NounTransGend[5], lines[position - 1]);
  }
}

TEST(BuildDeclensionTable, ClassesSixAndSevenDrawOnlyFromTheirBuiltInLists) {
  // A lexicon with more nouns than the built-in lists: the draw stays within them.
  NounState s(false);
  s.lexicon.NounCount[6] = 5;
  s.lexicon.NounCount[7] = 20;
  s.random = std::make_unique<ScriptedRandom>(std::vector<double>{0.999});
  s.BuildTable();
  EXPECT_EQ(s.tables().NounPosition[6], 2);
  EXPECT_EQ(s.tables().NounForms[6][0], "genu");
  EXPECT_EQ(s.tables().NounTransGend[6], "genu -us (n) = knee");
  EXPECT_EQ(s.tables().NounPosition[7], 7);
  EXPECT_EQ(s.tables().NounForms[7][0], "acies");
  EXPECT_EQ(s.tables().NounTransGend[7], "acies (f) = sharp edge; line of battle");

  // A smaller lexicon count still bounds them.
  NounState one(false);
  one.lexicon.NounCount[7] = 1;
  one.random = std::make_unique<ScriptedRandom>(std::vector<double>{0.999});
  one.BuildTable();
  EXPECT_EQ(one.tables().NounPosition[7], 1);
  EXPECT_EQ(one.tables().NounForms[7][0], "res");
}

TEST(BuildDeclensionTable, AnEmptyClassYieldsPositionOneAndBareEndings) {
  ScriptedRandom random(std::vector<double>{0.7});
  base::Settings settings;
  settings.ShowVowelLength = base::kOn;
  const base::Lexicon lexicon;
  DeclensionTables t;
  BuildDeclensionTable(t, lexicon, base::LanguageOf(settings), base::VowelMarkFor(settings),
                       random);
  for (int c : {1, 2, 3, 4, 8, 9, 6, 7}) EXPECT_EQ(t.NounPosition[c], 1) << c;
  ExpectForms(t.NounForms[1], {"a", "ae", "ae", "am", "a:", "ae", "a:rum", "i:s", "a:s", "i:s"},
              "empty class 1");
  ExpectForms(t.NounForms[8], {"", "is", "i:", "em", "e", "e:s", "um", "ibus", "e:s", "ibus"},
              "empty class 8");
  ExpectForms(t.NounForms[9], {"", "is", "i:", "", "e", "a", "um", "ibus", "a", "ibus"},
              "empty class 9");
  EXPECT_EQ(t.NounTransGend[1], "");
  // The built-in classes decline their own nouns whatever the lexicon holds.
  EXPECT_EQ(t.NounForms[6][0], "cornu:");
  EXPECT_EQ(t.NounForms[7][0], "re:s");
  EXPECT_EQ(t.NounPosition[5], 4);
}

TEST(DeclineNoun, GivesWhatTheBuildKeepsOfTheDrawnNoun) {
  // Positions that take each class's rules: dea, sermo and homo, mare and animal.
  const std::map<int, std::vector<int>> positions = {{1, {1, 8}}, {2, {1}},     {3, {1}},
                                                     {4, {1}},    {5, {1, 5}},  {6, {1, 2}},
                                                     {7, {1, 7}}, {8, {1, 10}}, {9, {1, 3, 4, 5}}};
  for (const bool shown : {true, false}) {
    for (const char* language : {"English", "German", "Latin", "Klingon"}) {
      for (const auto& [c, list] : positions) {
        for (int position : list) {
          NounState s(shown, language);
          s.Build({{c, position}});
          const DeclinedNoun noun = DeclineNoun(&s.lexicon.Nouns[c][position], c, position,
                                                base::LanguageOf(s.settings), s.mark);
          const std::string what = std::string(language) + " class " + std::to_string(c) +
                                   " position " + std::to_string(position);
          EXPECT_EQ(noun.forms, s.tables().NounForms[c]) << what;
          EXPECT_EQ(noun.endings, s.tables().NounEndings[c]) << what;
          EXPECT_EQ(noun.main_stem, s.tables().MainStem[c]) << what;
          EXPECT_EQ(noun.secondary_stem, s.tables().SecondaryStem[c]) << what;
          EXPECT_EQ(noun.title ? noun.title : "", s.tables().DeclensionTitles[c]) << what;
          EXPECT_EQ(noun.gloss_line.value_or(""), s.tables().NounTransGend[c]) << what;
        }
      }
    }
  }
}

TEST(DeclineNoun, BuiltInClassesDeclineTheirOwnNouns) {
  const NounEntry ignored = Noun("m", "nonsense", "", "never read");
  const DeclinedNoun manus = DeclineNoun(&ignored, 5, 2, Language::English, ":");
  EXPECT_EQ(manus.forms[0], "manus");
  EXPECT_EQ(manus.forms[1], "manu:s");
  EXPECT_EQ(manus.gloss_line, "manus -us (f) = hand");
  EXPECT_EQ(DeclineNoun(nullptr, 7, 2, Language::Spanish, "").gloss_line, "dies (m) = día");
  // A position beyond the built-in list is no noun: bare endings, no line.
  const DeclinedNoun beyond = DeclineNoun(nullptr, 6, 3, Language::English, ":");
  EXPECT_EQ(beyond.forms[0], "u:");
  EXPECT_EQ(beyond.main_stem, "");
  EXPECT_FALSE(beyond.gloss_line);
}

TEST(DeclineNoun, NoNounNoLanguageAndNoClass) {
  const DeclinedNoun bare = DeclineNoun(nullptr, 9, 4, Language::English, ":");
  ExpectForms(bare.forms, {"", "is", "i:", "", "i:", "ia", "ium", "ibus", "ia", "ibus"},
              "class 9 without a noun");
  EXPECT_FALSE(bare.gloss_line);
  EXPECT_STREQ(bare.title, "Third Declension (i-stem):");

  const NounEntry puella = Noun("f", "puell", "", "girl");
  const DeclinedNoun unknown = DeclineNoun(&puella, 1, 1, Language::Unknown, "");
  EXPECT_EQ(unknown.forms[0], "puella");
  EXPECT_EQ(unknown.title, nullptr);
  EXPECT_FALSE(unknown.gloss_line);
  EXPECT_EQ(DeclineNoun(&puella, 1, 1, Language::Latin, "").gloss_line, "puella (f)");

  for (int c : {-1, 0, 10, 99}) {
    const DeclinedNoun none = DeclineNoun(&puella, c, 1, Language::English, ":");
    for (const std::string& form : none.forms) EXPECT_EQ(form, "") << c;
    EXPECT_EQ(none.title, nullptr) << c;
  }
}

TEST(DeclensionTitles, EveryClassInEveryLanguage) {
  struct Row {
    Language language;
    std::array<const char*, 10> titles;  // classes 1..9 by index; 0 is class 9 as an i-stem
  };
  const Row rows[] = {
      {Language::English,
       {"Third Declension (i-stem):", "First Declension:", "Second Declension:",
        "Second Declension:", "Second Declension:", "Fourth Declension:", "Fourth Declension:",
        "Fifth Declension:", "Third Declension:", "Third Declension:"}},
      {Language::French,
       {"Third Declension (i-stem):", "Première Déclenaison:", "Second Declension:",
        "Second Declension:", "Second Declension:", "Fourth Declension:", "Fourth Declension:",
        "Fifth Declension:", "Third Declension:", "Third Declension:"}},
      {Language::Italian,
       {"Third Declension (i-stem):", "First Declension:", "Second Declension:",
        "Second Declension:", "Second Declension:", "Fourth Declension:", "Fourth Declension:",
        "Fifth Declension:", "Third Declension:", "Third Declension:"}},
      {Language::Spanish,
       {"Tercera Declinación (temas en -i):", "Primera declinación:", "Segunda declinación:",
        "Segunda declinación:", "Segunda declinación:", "Cuarta declinación:",
        "Cuarta declinación:", "Quinta declinación:", "Tercera declinación:",
        "Tercera declinación:"}},
      {Language::German,
       {"3. Deklination (i-Stamm):", "1. Deklination:", "2. Deklination:", "2. Deklination:",
        "2. Deklination:", "4. Deklination:", "4. Deklination:", "5. Deklination:",
        "3. Deklination:", "3. Deklination:"}},
      {Language::Latin,
       {"Tertia Declinatio (i-radix):", "Prima Declinatio:", "Secunda Declinatio:",
        "Secunda Declinatio:", "Secunda Declinatio:", "Quarta Declinatio:", "Quarta Declinatio:",
        "Quinta Declinatio:", "Tertia Declinatio:", "Tertia Declinatio:"}},
  };
  for (const Row& row : rows) {
    const std::string language = base::LanguageName(row.language);
    NounState plain(false, language);
    plain.Build({{9, 3}});
    NounState i_stem(false, language);
    i_stem.Build({{9, 4}});
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(plain.tables().DeclensionTitles[c], row.titles[c]) << language << " " << c;
      EXPECT_STREQ(DeclensionTitleFor(c, false, row.language), row.titles[c]);
    }
    EXPECT_EQ(i_stem.tables().DeclensionTitles[9], row.titles[0]) << language;
    NounState animal(false, language);
    animal.Build({{9, 5}});
    EXPECT_EQ(animal.tables().DeclensionTitles[9], row.titles[0]) << language;
  }
}

TEST(DeclensionTitles, AnUnknownLanguageKeepsTheTitlesAndLinesItHad) {
  NounState s(false, "German");
  s.Build({{1, 1}});
  s.settings.InterfaceLanguage = "Norwegian";
  s.Build({{1, 8}});
  EXPECT_EQ(s.tables().DeclensionTitles[1], "1. Deklination:");
  EXPECT_EQ(s.tables().NounTransGend[1], "dea (f) = Göttin");  // built in German before
  EXPECT_EQ(s.tables().NounTransGend[5], "fructus -us (m) = Obst");
  EXPECT_EQ(s.tables().NounForms[1][7], "deabus");  // the forms are built all the same
  EXPECT_EQ(DeclensionTitleFor(1, false, Language::Unknown), nullptr);
}

// One space between the headword and the gender, and the headword as the table above
// shows it, with its long vowels while they are shown: cornu: (A&G 89), re:s (A&G 96).
TEST(TransGendLines, TheChosenNounsLineInEveryLanguage) {
  struct Row {
    const char* language;
    std::map<int, const char*> lines;
  };
  const Row rows[] = {
      {"English",
       {{1, "puella (f) = girl"},
        {2, "hortus (m) = garden"},
        {3, "ager (m) = field"},
        {4, "do:num (n) = gift"},
        {8, "sermo (m) = speech"},
        {9, "corpus (n) = body"},
        {5, "fru:ctus -us (m) = fruit"},
        {6, "cornu: -us (n) = horn"},
        {7, "re:s (f) = thing"}}},
      {"Italian",
       {{1, "puella (f) = girl"},
        {2, "hortus (m) = garden"},
        {3, "ager (m) = field"},
        {4, "do:num (n) = gift"},
        {8, "sermo (m) = speech"},
        {9, "corpus (n) = body"},
        {5, "fru:ctus -us (m) = fruit"},
        {6, "cornu: -us (n) = horn"},
        {7, "re:s (f) = thing"}}},
      {"French",
       {{1, "puella (f) = fille"},
        {2, "hortus (m) = jardin"},
        {3, "ager (m) = champ"},
        {4, "do:num (n) = cadeau"},
        {8, "sermo (m) = discours"},
        {9, "corpus (n) = corps"},
        {5, "fru:ctus -us (m) = fruit"},
        {6, "cornu: -us (n) = horn"},
        {7, "re:s (f) = thing"}}},
      {"Spanish",
       {{1, "puella (f) = niña"},
        {2, "hortus (m) = jardín"},
        {3, "ager (m) = campo"},
        {4, "do:num (n) = regalo"},
        {8, "sermo (m) = discurso"},
        {9, "corpus (n) = cuerpo"},
        {5, "fru:ctus -us (m) = fruto"},
        {6, "cornu: -us (n) = cuerno"},
        {7, "re:s (f) = cosa"}}},
      {"German",
       {{1, "puella (f) = Mädchen"},
        {2, "hortus (m) = Garten"},
        {3, "ager (m) = Acker"},
        {4, "do:num (n) = Geschenk"},
        {8, "sermo (m) = Rede"},
        {9, "corpus (n) = Körper"},
        {5, "fru:ctus -us (m) = Obst"},
        {6, "cornu: -us (n) = Horn"},
        {7, "re:s (f) = Ding, Sache"}}},
      {"Latin",
       {{1, "puella (f)"},
        {2, "hortus (m)"},
        {3, "ager (m)"},
        {4, "do:num (n)"},
        {8, "sermo (m)"},
        {9, "corpus (n)"},
        {5, "fru:ctus -us (m)"},
        {6, "cornu: -us (n)"},
        {7, "re:s (f)"}}},
  };
  for (const Row& row : rows) {
    NounState s(true, row.language);
    s.Build();
    for (const auto& [c, line] : row.lines) {
      EXPECT_EQ(s.tables().NounTransGend[c], line) << row.language << " class " << c;
      EXPECT_EQ(s.tables().TransGendLines[c][1], line) << row.language << " class " << c;
    }
  }
}

TEST(TransGendLines, BuiltInNounsCarryTheirOwnGlosses) {
  struct Row {
    int noun_class;
    int position;
    const char* english;
    const char* spanish;
    const char* german;
    const char* latin;
  };
  const Row rows[] = {
      {5, 2, "manus -us (f) = hand", "manus -us (f) = mano", "manus -us (f) = Hand",
       "manus -us (f)"},
      {5, 4, "passus -us (m) = step", "passus -us (m) = paso", "passus -us (m) = Treppe",
       "passus -us (m)"},
      {5, 5, "versus -us (m) = a verse", "versus -us (m) = verso", "versus -us (m) = ein Vers",
       "versus -us (m)"},
      {6, 2, "genu -us (n) = knee", "genu -us (n) = rodilla", "genu -us (n) = Knie",
       "genu -us (n)"},
      {7, 2, "dies (m) = day", "dies (m) = día", "dies (m) = Tag", "dies (m)"},
      {7, 3, "spes (f) = hope", "spes (f) = esperanza", "spes (f) = Hoffnung", "spes (f)"},
      {7, 4, "fides (f) = faith", "fides (f) = fe", "fides (f) = Glaube", "fides (f)"},
      {7, 5, "species (f) = sight; beauty", "species (f) = visión, belleza",
       "species (f) = Sicht, Schönheit", "species (f)"},
      {7, 6, "facies (f) = face", "facies (f) = cara", "facies (f) = Gesicht", "facies (f)"},
      {7, 7, "acies (f) = sharp edge; line of battle", "acies (f) = filo", "acies (f) = Schärfe",
       "acies (f)"},
  };
  for (const Row& row : rows) {
    const std::pair<const char*, const char*> languages[] = {
        {"English", row.english}, {"French", row.english}, {"Italian", row.english},
        {"Spanish", row.spanish}, {"German", row.german},  {"Latin", row.latin}};
    for (const auto& [language, line] : languages) {
      NounState s(false, language);
      s.Build({{row.noun_class, row.position}});
      EXPECT_EQ(s.tables().NounTransGend[row.noun_class], line) << language;
    }
  }
}

TEST(TransGendLines, LinesBeyondAShrunkenCountStay) {
  NounState s(false, "English");
  s.Build();
  EXPECT_EQ(s.tables().TransGendLines[9][5], "animal (n) = animal");
  s.lexicon.NounCount[9] = 2;
  s.settings.InterfaceLanguage = "German";
  s.Build();
  EXPECT_EQ(s.tables().TransGendLines[9][1], "corpus (n) = Körper");
  EXPECT_EQ(s.tables().TransGendLines[9][5], "animal (n) = animal");
}

TEST(BuiltInNouns, ListsTheFourthAndFifthDeclensionNounsInOrder) {
  EXPECT_EQ(BuiltInNouns(5).count, 5);
  EXPECT_EQ(BuiltInNouns(6).count, 2);
  EXPECT_EQ(BuiltInNouns(7).count, 7);
  for (int c : {1, 2, 3, 4, 8, 9, 0, 10}) EXPECT_EQ(BuiltInNouns(c).count, 0) << c;
  const std::array<const char*, 7> fifth = {"r", "di", "sp", "fid", "speci", "faci", "aci"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(BuiltInNouns(7).nouns[i].stem, fifth[i]);
  EXPECT_STREQ(BuiltInNouns(5).nouns[0].stem, "fru:ct");
}

// The shipped lexicon, read as the program reads it at start-up.
struct ShippedNouns {
  explicit ShippedNouns(bool shown) {
    settings.ShowVowelLength = shown ? base::kOn : base::kOff;
    failure = base::ReadNounLexicon(std::filesystem::path(VERBARIUM_SOURCE_DATA_DIR) / "nouns.cfg",
                                    shown, lexicon);
  }
  // Builds with class `noun_class` drawn at `position` (the others at 1).
  void Build(int noun_class, int position) {
    ScriptedRandom random;
    for (int c : kDeclensionBuildOrder) {
      const int count = c == 5 ? 5 : std::max<int>(lexicon.NounCount[c], 1);
      random.Push(ScriptedRandom::For((c == noun_class ? position : 1) - 1, count));
    }
    BuildDeclensionTable(declension, lexicon, base::LanguageOf(settings),
                         base::VowelMarkFor(settings), random);
  }
  base::Settings settings;
  base::Lexicon lexicon;
  DeclensionTables declension;
  base::LexiconReadResult failure;
};

TEST(ShippedNouns, ReadCompletelyWithTheirDeclaredCounts) {
  for (const bool shown : {true, false}) {
    ShippedNouns shipped(shown);
    ASSERT_FALSE(shipped.failure) << shipped.failure->reason;
    const std::map<int, int> counts = {{1, 16}, {2, 15}, {8, 10}, {3, 12},
                                       {4, 15}, {9, 15}, {6, 2},  {7, 7}};
    for (const auto& [c, count] : counts) {
      EXPECT_EQ(shipped.lexicon.NounCount[c], count) << "class " << c;
      for (int position = 1; position <= count; ++position) {
        const NounEntry& noun = shipped.lexicon.Nouns[c][position];
        EXPECT_TRUE(noun.Gender == "m" || noun.Gender == "f" || noun.Gender == "n")
            << c << "/" << position;
        EXPECT_FALSE(noun.MainStem.empty()) << c << "/" << position;
        EXPECT_EQ(noun.SecondaryStem.empty(), c != 8) << c << "/" << position;
        for (const std::string* translation :
             {&noun.EnglNTrans, &noun.SpanNTrans, &noun.FrenNTrans, &noun.GermNTrans}) {
          EXPECT_FALSE(translation->empty()) << c << "/" << position;
        }
      }
    }
    EXPECT_EQ(shipped.lexicon.NounCount[5], 0);
  }
}

TEST(ShippedNouns, HoldTheNounsThePositionRulesExpect) {
  ShippedNouns shipped(true);
  const base::Lexicon& lexicon = shipped.lexicon;
  EXPECT_TRUE(lexicon.Nouns[1][8].MainStem == "de" || lexicon.Nouns[1][8].MainStem == "fi:li");
  EXPECT_EQ(lexicon.Nouns[9][4].MainStem, "mare");
  EXPECT_EQ(lexicon.Nouns[9][5].MainStem, "animal");
  EXPECT_EQ(lexicon.Nouns[6][1].MainStem, "corn");
  EXPECT_EQ(lexicon.Nouns[6][2].MainStem, "gen");
  const std::array<const char*, 7> fifth = {"r", "di", "sp", "fid", "speci", "faci", "aci"};
  for (int position = 1; position <= 7; ++position) {
    EXPECT_EQ(lexicon.Nouns[7][position].MainStem, fifth[position - 1]);
  }
  // Positions 6 to 9 of class 8 are i-stems: their genitive plural is not stem + um.
  const std::array<const char*, 4> i_stems = {"ci:v", "urb", "mont", "na:v"};
  for (int position = 6; position <= 9; ++position) {
    EXPECT_EQ(lexicon.Nouns[8][position].SecondaryStem, i_stems[position - 6]);
  }
  // The quoted translation with a comma is one field.
  EXPECT_EQ(lexicon.Nouns[7][5].EnglNTrans, "sight, beauty");
}

TEST(ShippedNouns, EveryNounDeclinesRight) {
  struct Noun {
    int noun_class;
    int position;
    const char* nominative;
    const char* genitive;
    const char* nominative_plural;
    const char* genitive_plural;
  };
  // Vowel length shown; the hidden forms are the same without colons.
  const Noun nouns[] = {
      {9, 1, "corpus", "corporis", "corpora", "corporum"},
      {9, 2, "no:men", "no:minis", "no:mina", "no:minum"},
      {9, 3, "tempus", "temporis", "tempora", "temporum"},
      {9, 4, "mare", "maris", "maria", "marium"},
      {9, 5, "animal", "anima:lis", "anima:lia", "anima:lium"},
      {9, 6, "caput", "capitis", "capita", "capitum"},
      {9, 7, "flu:men", "flu:minis", "flu:mina", "flu:minum"},
      {9, 8, "opus", "operis", "opera", "operum"},
      {9, 9, "genus", "generis", "genera", "generum"},
      {9, 10, "iter", "itineris", "itinera", "itinerum"},
      {9, 11, "carmen", "carminis", "carmina", "carminum"},
      {9, 12, "iu:s", "iu:ris", "iu:ra", "iu:rum"},
      {9, 13, "vulnus", "vulneris", "vulnera", "vulnerum"},
      {9, 14, "li:tus", "li:toris", "li:tora", "li:torum"},
      {9, 15, "scelus", "sceleris", "scelera", "scelerum"},
      {8, 1, "sermo:", "sermo:nis", "sermo:ne:s", "sermo:num"},
      {8, 2, "re:x", "re:gis", "re:ge:s", "re:gum"},
      {8, 3, "mi:les", "mi:litis", "mi:lite:s", "mi:litum"},
      {8, 4, "ma:ter", "ma:tris", "ma:tre:s", "ma:trum"},
      {8, 5, "vo:x", "vo:cis", "vo:ce:s", "vo:cum"},
      {8, 10, "homo:", "hominis", "homine:s", "hominum"},
      {3, 1, "ager", "agri:", "agri:", "agro:rum"},
      {3, 2, "magister", "magistri:", "magistri:", "magistro:rum"},
      {3, 3, "liber", "libri:", "libri:", "libro:rum"},
      {3, 4, "aper", "apri:", "apri:", "apro:rum"},
      {3, 5, "faber", "fabri:", "fabri:", "fabro:rum"},
      {3, 6, "minister", "ministri:", "ministri:", "ministro:rum"},
      {3, 7, "culter", "cultri:", "cultri:", "cultro:rum"},
      {3, 8, "arbiter", "arbitri:", "arbitri:", "arbitro:rum"},
      {3, 9, "cancer", "cancri:", "cancri:", "cancro:rum"},
      {3, 10, "coluber", "colubri:", "colubri:", "colubro:rum"},
      {3, 11, "auster", "austri:", "austri:", "austro:rum"},
      {3, 12, "onager", "onagri:", "onagri:", "onagro:rum"},
      {1, 8, "dea", "deae", "deae", "dea:rum"},
      // Class 4: every noun has a plural in use (caelum, aurum, ferrum would not).
      {4, 1, "do:num", "do:ni:", "do:na", "do:no:rum"},
      {4, 2, "bellum", "belli:", "bella", "bello:rum"},
      {4, 3, "verbum", "verbi:", "verba", "verbo:rum"},
      {4, 4, "templum", "templi:", "templa", "templo:rum"},
      {4, 5, "oppidum", "oppidi:", "oppida", "oppido:rum"},
      {4, 6, "signum", "signi:", "signa", "signo:rum"},
      {4, 7, "peri:culum", "peri:culi:", "peri:cula", "peri:culo:rum"},
      {4, 8, "auxilium", "auxilii:", "auxilia", "auxilio:rum"},
      {4, 9, "re:gnum", "re:gni:", "re:gna", "re:gno:rum"},
      {4, 10, "saxum", "saxi:", "saxa", "saxo:rum"},
      {4, 11, "vi:num", "vi:ni:", "vi:na", "vi:no:rum"},
      {4, 12, "praemium", "praemii:", "praemia", "praemio:rum"},
      {4, 13, "iugum", "iugi:", "iuga", "iugo:rum"},
      {4, 14, "fa:tum", "fa:ti:", "fa:ta", "fa:to:rum"},
      {4, 15, "co:nsilium", "co:nsilii:", "co:nsilia", "co:nsilio:rum"},
  };
  for (const bool shown : {true, false}) {
    ShippedNouns shipped(shown);
    ASSERT_FALSE(shipped.failure);
    for (const Noun& noun : nouns) {
      shipped.Build(noun.noun_class, noun.position);
      const CaseRow& forms = shipped.declension.NounForms[noun.noun_class];
      const std::array<const char*, 4> expected = {noun.nominative, noun.genitive,
                                                   noun.nominative_plural, noun.genitive_plural};
      const std::array<int, 4> slots = {0, 1, 5, 6};
      for (int i = 0; i < 4; ++i) {
        std::string form = expected[i];
        base::StripOutColons(form, shown);
        EXPECT_EQ(forms[slots[i]], form) << noun.nominative << (shown ? " shown" : " hidden");
      }
    }
  }
}

}  // namespace
}  // namespace verbarium::paradigm

namespace verbarium::paradigm {
namespace {

// Every gloss line of every noun the drill asks: one space between its words, and its
// headword the nominative the table shows, long marks as the setting says.
TEST(ShippedNouns, GlossLinesHaveOneSpaceAndTheShownHeadword) {
  for (const bool shown : {true, false}) {
    ShippedNouns shipped(shown);
    const std::string mark = shown ? ":" : "";
    for (int c = 1; c < kNounClassRows; ++c) {
      for (int position = 1; position <= NounDrawCount(shipped.lexicon, c); ++position) {
        if (!IsAskedPosition(c, position)) continue;
        const DeclinedNoun noun =
            DeclineNoun(&shipped.lexicon.Nouns[c][position], c, position, Language::English, mark);
        ASSERT_TRUE(noun.gloss_line) << c << "/" << position;
        const std::string& line = *noun.gloss_line;
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        EXPECT_EQ(line.substr(0, line.find(' ')), noun.forms[0]) << line;
      }
    }
  }
}

}  // namespace
}  // namespace verbarium::paradigm
