// What a wrong answer is said to be. The typed answers are built from paradigms typed here
// from Allen and Greenough's grammar (A&G), in the colon notation, never from the code
// under test; the words are the shipped lexicon's, declined and conjugated by the builders.

#include "drills/diagnosis.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/lexicon.h"
#include "drills/accessible_names.h"
#include "drills/answer_match.h"
#include "drills/diagnosis_texts.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/pronouns.h"

namespace verbarium::drills {
namespace {

using base::Language;

std::string NoMarks(std::string text) {
  std::erase(text, ':');
  return text;
}

// ---- the grammar book ----

using CaseForms = std::array<const char*, 10>;  // N G D A Ab singular, then plural
// A&G 37
constexpr CaseForms kPuella = {"puella",  "puellae",    "puellae",  "puellam",  "puella:",
                               "puellae", "puella:rum", "puelli:s", "puella:s", "puelli:s"};
// A&G 78 (re:x, re:gis)
constexpr CaseForms kRex = {"re:x",    "re:gis", "re:gi:",   "re:gem",  "re:ge",
                            "re:ge:s", "re:gum", "re:gibus", "re:ge:s", "re:gibus"};
// A&G 46
constexpr CaseForms kHortus = {"hortus", "horti:",    "horto:",  "hortum",  "horto:",
                               "horti:", "horto:rum", "horti:s", "horto:s", "horti:s"};
// Verbs by tense: the six persons. A&G 184 (amo:), 185 (moneo:, iubeo: is conjugated
// alike), 186 (rego:).
struct BookTense {
  int tense;
  std::array<const char*, 6> persons;
};
constexpr BookTense kAmo[] = {
    {1, {"amo:", "ama:s", "amat", "ama:mus", "ama:tis", "amant"}},
    {2, {"ama:bam", "ama:ba:s", "ama:bat", "ama:ba:mus", "ama:ba:tis", "ama:bant"}},
    {3, {"ama:bo:", "ama:bis", "ama:bit", "ama:bimus", "ama:bitis", "ama:bunt"}},
    {4, {"ama:vi:", "ama:visti:", "ama:vit", "ama:vimus", "ama:vistis", "ama:ve:runt"}},
    {5, {"ama:veram", "ama:vera:s", "ama:verat", "ama:vera:mus", "ama:vera:tis", "ama:verant"}},
    {6, {"ama:vero:", "ama:veris", "ama:verit", "ama:verimus", "ama:veritis", "ama:verint"}},
    {7, {"amem", "ame:s", "amet", "ame:mus", "ame:tis", "ament"}},
    {8, {"ama:rem", "ama:re:s", "ama:ret", "ama:re:mus", "ama:re:tis", "ama:rent"}},
    {9, {"ama:verim", "ama:veri:s", "ama:verit", "ama:veri:mus", "ama:veri:tis", "ama:verint"}},
};
// Only the cells the rows use; the third conjugation's 1st and 2nd plural present are
// left out on purpose (regimus, regitis).
constexpr BookTense kRego[] = {
    {1, {"rego:", "regis", "regit", nullptr, nullptr, "regunt"}},
    {3, {"regam", "rege:s", "reget", "rege:mus", "rege:tis", "regent"}},
    {7, {"regam", "rega:s", "regat", "rega:mus", "rega:tis", "regant"}},
};
constexpr BookTense kIubeo[] = {
    {1, {"iubeo:", "iube:s", "iubet", "iube:mus", "iube:tis", "iubent"}},
};

const char* BookVerbForm(std::span<const BookTense> book, int tense, int person) {
  for (const BookTense& row : book) {
    if (row.tense == tense) return row.persons[person - 1];
  }
  return nullptr;
}

// ---- the shipped words ----

const base::Lexicon& Shipped(bool shown) {
  static const auto load = [](bool with_marks) {
    auto lexicon = std::make_unique<base::Lexicon>();
    EXPECT_FALSE(
        base::ReadNounLexicon(VERBARIUM_SOURCE_DATA_DIR "/nouns.cfg", with_marks, *lexicon));
    EXPECT_FALSE(
        base::ReadVerbLexicon(VERBARIUM_SOURCE_DATA_DIR "/verbs.cfg", with_marks, *lexicon));
    return lexicon;
  };
  static const std::unique_ptr<base::Lexicon> with = load(true);
  static const std::unique_ptr<base::Lexicon> without = load(false);
  return shown ? *with : *without;
}

enum class Word { kPuella, kRex, kHortus, kAmo, kRego, kIubeo };

struct WordSource {
  bool verb;
  int word_class;    // NounClass or conjugation
  const char* stem;  // the shipped main or present stem, marks left out
  const CaseForms* cases;
  std::span<const BookTense> tenses;
};

WordSource SourceOf(Word word) {
  switch (word) {
    case Word::kPuella:
      return {false, 1, "puell", &kPuella, {}};
    case Word::kRex:
      return {false, 8, "rex", &kRex, {}};
    case Word::kHortus:
      return {false, 2, "hort", &kHortus, {}};
    case Word::kAmo:
      return {true, 1, "am", nullptr, kAmo};
    case Word::kRego:
      return {true, 3, "reg", nullptr, kRego};
    case Word::kIubeo:
      return {true, 2, "iub", nullptr, kIubeo};
  }
  return {};
}

struct Built {
  Paradigm paradigm;
  std::string expected;
  std::string book;  // the asked form as the grammar prints it, in the setting's notation
};

// The word as the drill builds it, asked in `cell` (for a verb: the drilled tense's
// `cell.row`, person `cell.column`).
Built Build(Word word, const Cell& cell, bool shown) {
  const WordSource source = SourceOf(word);
  const base::Lexicon& lexicon = Shipped(shown);
  const std::string mark = shown ? ":" : "";
  Built built;
  if (!source.verb) {
    const int c = source.word_class;
    int position = 1;
    while (position < base::Lexicon::kNounCapacity &&
           NoMarks(lexicon.Nouns[c][position].MainStem) != source.stem) {
      ++position;
    }
    const paradigm::DeclinedNoun noun =
        paradigm::DeclineNoun(&lexicon.Nouns[c][position], c, position, Language::English, mark);
    built.paradigm = NounParadigm(noun.forms, c, position, cell.row, mark);
    built.expected = noun.forms[cell.row];
    built.book = (*source.cases)[cell.row];
  } else {
    const auto group = *paradigm::LexiconGroupOf(source.word_class);
    int position = 1;
    while (position < base::Lexicon::kVerbCapacity &&
           NoMarks(lexicon.Verb(group, position).PresentStem) != source.stem) {
      ++position;
    }
    const paradigm::ConjugatedVerb verb =
        paradigm::ConjugateVerb(lexicon.Verb(group, position), source.word_class, mark);
    built.paradigm = VerbParadigm(verb.forms, source.word_class, cell.row, cell.column, mark);
    built.expected = verb.forms[paradigm::VerbSlot(cell.row, cell.column)];
    const char* book = BookVerbForm(source.tenses, cell.row, cell.column);
    built.book = book ? book : "";
  }
  if (!shown) built.book = NoMarks(built.book);
  return built;
}

// ---- the table ----

struct Said {
  std::string code;
  std::string cells;
};

struct Setting {
  std::vector<Said> said;  // empty: nothing is said (or the answer is right)
  std::string line;        // the English line
};

struct Row {
  const char* what;
  Word word;
  Cell asked;
  const char* typed;  // as typed with vowel length shown; without it, the marks left out
  Setting shown;
  Setting hidden;
};

Cell Noun(int slot) { return NounCell(slot); }
Cell Verb(int tense, int person) { return VerbCell(tense, person); }

const Row kRows[] = {
    // Another cell of the paradigm, every cell that holds the form named.
    {"dative plural typed for the genitive plural",
     Word::kPuella,
     Noun(6),
     "puelli:s",
     {{{"other_cell", "dat.pl,abl.pl"}}, "That is the dative or ablative plural."},
     {{{"other_cell", "dat.pl,abl.pl"}}, "That is the dative or ablative plural."}},
    {"puellae for the accusative singular",
     Word::kPuella,
     Noun(3),
     "puellae",
     {{{"other_cell", "gen.sg,dat.sg,nom.pl"}, {"one_letter", ""}},
      "That is the genitive or dative singular or the nominative plural. — One letter off: "
      "puellam"},
     {{{"other_cell", "gen.sg,dat.sg,nom.pl"}, {"one_letter", ""}},
      "That is the genitive or dative singular or the nominative plural. — One letter off: "
      "puellam"}},
    {"regis for the nominative plural",
     Word::kRex,
     Noun(5),
     "re:gis",
     {{{"other_cell", "gen.sg"}, {"one_letter", ""}},
      "That is the genitive singular. — One letter off: re:ge:s"},
     {{{"other_cell", "gen.sg"}, {"one_letter", ""}},
      "That is the genitive singular. — One letter off: reges"}},
    {"reges for the genitive singular",
     Word::kRex,
     Noun(1),
     "re:ge:s",
     {{{"other_cell", "nom.pl,acc.pl"}, {"one_letter", ""}},
      "That is the nominative or accusative plural. — One letter off: re:gis"},
     {{{"other_cell", "nom.pl,acc.pl"}, {"one_letter", ""}},
      "That is the nominative or accusative plural. — One letter off: regis"}},
    {"accusative plural for the singular: a cell and a letter at once",
     Word::kPuella,
     Noun(3),
     "puella:s",
     {{{"other_cell", "acc.pl"}, {"one_letter", ""}},
      "That is the accusative plural. — One letter off: puellam"},
     {{{"other_cell", "acc.pl"}, {"one_letter", ""}},
      "That is the accusative plural. — One letter off: puellam"}},
    {"the person of the drilled tense",
     Word::kAmo,
     Verb(1, 3),
     "amant",
     {{{"other_cell", "pres.3pl"}, {"one_letter", ""}},
      "That is the third person plural. — One letter off: amat"},
     {{{"other_cell", "pres.3pl"}, {"one_letter", ""}},
      "That is the third person plural. — One letter off: amat"}},

    // Right but for the vowel length: only while it is shown, else the answer is right.
    {"the nominative without the ablative's long a",
     Word::kPuella,
     Noun(4),
     "puella",
     {{{"other_cell", "nom.sg"}, {"vowel_length", ""}},
      "That is the nominative singular. — Right but for the vowel length: puella:"},
     {}},
    {"no marks at all",
     Word::kPuella,
     Noun(6),
     "puellarum",
     {{{"vowel_length", ""}}, "Right but for the vowel length: puella:rum"},
     {}},

    // j for i, v for u, either way; with the marks left out too, two kinds at once.
    {"u for v",
     Word::kAmo,
     Verb(4, 1),
     "ama:ui:",
     {{{"spelling", ""}}, "Right but for the spelling of i/j and u/v: ama:vi:"},
     {{{"spelling", ""}}, "Right but for the spelling of i/j and u/v: amavi"}},
    {"j for i",
     Word::kIubeo,
     Verb(1, 3),
     "jubet",
     {{{"spelling", ""}}, "Right but for the spelling of i/j and u/v: iubet"},
     {{{"spelling", ""}}, "Right but for the spelling of i/j and u/v: iubet"}},
    {"u for v and no marks",
     Word::kAmo,
     Verb(4, 1),
     "amaui",
     {{{"vowel_length", ""}, {"spelling", ""}},
      "Right but for the vowel length: ama:vi: — Right but for the spelling of i/j and u/v: "
      "ama:vi:"},
     {{{"spelling", ""}}, "Right but for the spelling of i/j and u/v: amavi"}},

    // One letter off: dropped, swapped, changed (a capital too); the marks are no letters.
    {"a letter dropped",
     Word::kPuella,
     Noun(6),
     "puela:rum",
     {{{"one_letter", ""}}, "One letter off: puella:rum"},
     {{{"one_letter", ""}}, "One letter off: puellarum"}},
    {"two neighbours swapped",
     Word::kPuella,
     Noun(7),
     "puellsi",
     {{{"one_letter", ""}}, "One letter off: puelli:s"},
     {{{"one_letter", ""}}, "One letter off: puellis"}},
    {"a capital",
     Word::kPuella,
     Noun(0),
     "Puella",
     {{{"one_letter", ""}}, "One letter off: puella"},
     {{{"one_letter", ""}}, "One letter off: puella"}},

    // Another tense, mood or voice of the same verb; its person only when it differs.
    {"the imperfect subjunctive for the present subjunctive",
     Word::kAmo,
     Verb(7, 1),
     "ama:rem",
     {{{"other_tense", "impf.subj.1sg"}}, "That is the imperfect subjunctive."},
     {{{"other_tense", "impf.subj.1sg"}}, "That is the imperfect subjunctive."}},
    {"amaverit stands in two tenses",
     Word::kAmo,
     Verb(4, 3),
     "ama:verit",
     {{{"other_tense", "futp.3sg,perf.subj.3sg"}},
      "That is the future perfect or the perfect subjunctive."},
     {{{"other_tense", "futp.3sg,perf.subj.3sg"}},
      "That is the future perfect or the perfect subjunctive."}},
    {"regam stands in two tenses",
     Word::kRego,
     Verb(1, 1),
     "regam",
     {{{"other_tense", "fut.1sg,pres.subj.1sg"}}, "That is the future or the present subjunctive."},
     {{{"other_tense", "fut.1sg,pres.subj.1sg"}},
      "That is the future or the present subjunctive."}},
    {"another tense and another person",
     Word::kAmo,
     Verb(3, 3),
     "ama:bant",
     {{{"other_tense", "impf.3pl"}}, "That is the imperfect, third person plural."},
     {{{"other_tense", "impf.3pl"}}, "That is the imperfect, third person plural."}},
    {"a letter and a tense",
     Word::kAmo,
     Verb(3, 3),
     "ama:bat",
     {{{"one_letter", ""}, {"other_tense", "impf.3sg"}},
      "One letter off: ama:bit — That is the imperfect."},
     {{{"one_letter", ""}, {"other_tense", "impf.3sg"}},
      "One letter off: amabit — That is the imperfect."}},
    {"the third conjugation's present for its future",
     Word::kRego,
     Verb(3, 3),
     "regit",
     {{{"one_letter", ""}, {"other_tense", "pres.3sg"}},
      "One letter off: reget — That is the present."},
     {{{"one_letter", ""}, {"other_tense", "pres.3sg"}},
      "One letter off: reget — That is the present."}},

    // The asked slot's ending of another class on the same stem.
    {"the second declension's genitive plural",
     Word::kPuella,
     Noun(6),
     "puello:rum",
     {{{"one_letter", ""}, {"other_class", "decl2,decl4"}},
      "One letter off: puella:rum — That ending belongs to the second declension."},
     {{{"one_letter", ""}, {"other_class", "decl2,decl4"}},
      "One letter off: puellarum — That ending belongs to the second declension."}},
    {"a neuter plural for hortus",
     Word::kHortus,
     Noun(5),
     "horta",
     {{{"one_letter", ""}, {"other_class", "decl4,decl9"}},
      "One letter off: horti: — That ending belongs to the second declension (donum) or the "
      "third declension."},
     {{{"one_letter", ""}, {"other_class", "decl4,decl9"}},
      "One letter off: horti — That ending belongs to the second declension (donum) or the "
      "third declension."}},
    {"the i-stem ablative: a cell, a letter and a class at once",
     Word::kRex,
     Noun(4),
     "re:gi:",
     {{{"other_cell", "dat.sg"}, {"one_letter", ""}, {"other_class", "decl10"}},
      "That is the dative singular. — One letter off: re:ge — That ending belongs to the "
      "third declension (mare)."},
     {{{"other_cell", "dat.sg"}, {"one_letter", ""}, {"other_class", "decl10"}},
      "That is the dative singular. — One letter off: rege — That ending belongs to the "
      "third declension (mare)."}},
    {"amet for the future: another mood and another conjugation",
     Word::kAmo,
     Verb(3, 3),
     "amet",
     {{{"other_tense", "pres.subj.3sg"}, {"other_class", "conj3"}},
      "That is the present subjunctive. — That ending belongs to the third conjugation."},
     {{{"other_tense", "pres.subj.3sg"}, {"other_class", "conj3"}},
      "That is the present subjunctive. — That ending belongs to the third conjugation."}},

    // Nothing to say.
    {"another noun", Word::kPuella, Noun(0), "rosa", {}, {}},
};

class DiagnosisTable : public ::testing::TestWithParam<bool> {};

TEST_P(DiagnosisTable, SaysWhatEachTypedAnswerIs) {
  const bool shown = GetParam();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    const Built built = Build(row.word, row.asked, shown);
    // The drill asks the grammar's form; the row stands on that.
    ASSERT_EQ(built.expected, built.book);
    const std::string typed = shown ? row.typed : NoMarks(row.typed);
    const Setting& want = shown ? row.shown : row.hidden;
    const std::vector<Diagnosis> said =
        Diagnose(row.asked, built.expected, typed, built.paradigm, shown);
    std::vector<Said> got;
    for (const Diagnosis& d : said)
      got.push_back({std::string(DiagnosisCode(d.kind)), StoredCells(d)});
    ASSERT_EQ(got.size(), want.said.size()) << DiagnosisLine(said, Language::English);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].code, want.said[i].code);
      EXPECT_EQ(got[i].cells, want.said[i].cells);
    }
    EXPECT_EQ(DiagnosisLine(said, Language::English), want.line);
  }
}

INSTANTIATE_TEST_SUITE_P(VowelLength, DiagnosisTable, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

TEST(Diagnosis, NamesTheSlipOfOneLetter) {
  struct Case {
    const char* typed;
    OneLetterEdit::Kind kind;
    std::size_t at;
    const char* letter;
    const char* typed_letter;
  };
  const Case cases[] = {
      {"puelarum", OneLetterEdit::Kind::kDropped, 4, "l", ""},
      {"puellarrum", OneLetterEdit::Kind::kAdded, 7, "r", ""},
      {"puellaram", OneLetterEdit::Kind::kChanged, 7, "u", "a"},
      {"puellaurm", OneLetterEdit::Kind::kSwapped, 6, "r", "u"},
  };
  const Built built = Build(Word::kPuella, NounCell(6), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto said = Diagnose(NounCell(6), built.expected, c.typed, built.paradigm, false);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].edit.kind, c.kind);
    EXPECT_EQ(said[0].edit.at, c.at);
    EXPECT_EQ(said[0].edit.letter, c.letter);
    EXPECT_EQ(said[0].edit.typed, c.typed_letter);
  }
}

TEST(Diagnosis, SaysNothingForARightOrAnEmptyAnswer) {
  const Built built = Build(Word::kAmo, VerbCell(1, 1), true);
  EXPECT_TRUE(Diagnose(VerbCell(1, 1), built.expected, "amo:", built.paradigm, true).empty());
  EXPECT_TRUE(Diagnose(VerbCell(1, 1), built.expected, "", built.paradigm, true).empty());
}

// A&G 146: is, ea, id.
TEST(Diagnosis, NamesAPronounCellWithItsGenderWhereTheGenderDiffers) {
  paradigm::PronounTables tables;
  paradigm::BuildPronounTable(tables, ":");
  const Paradigm group = PronounParadigm(tables, 4);
  struct Case {
    int column, row;
    const char* expected;
    const char* typed;
    const char* cells;
    const char* line;
  };
  const Case cases[] = {
      {4, 1, "is", "ea", "nom.sg.f,nom.pl.n,acc.pl.n",
       "That is the nominative singular, feminine or the nominative or accusative plural, "
       "neuter."},
      {4, 5, "eo:", "ei:", "dat.sg.m,dat.sg.f,dat.sg.n",
       "That is the dative singular. — One letter off: eo:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_EQ(tables.PronounForms[c.column][c.row], c.expected);
    const auto said = Diagnose(PronounCell(c.column, c.row), c.expected, c.typed, group, true);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(DiagnosisCode(said[0].kind), "other_cell");
    EXPECT_EQ(StoredCells(said[0]), c.cells);
    EXPECT_EQ(DiagnosisLine(said, Language::English), c.line);
  }
}

TEST(Diagnosis, TheVocabularyTestHearsOfSpellingCapitalsAndOneLetter) {
  struct Case {
    const char* expected;
    const char* typed;
    std::vector<std::string> codes;
    const char* line;
  };
  const Case cases[] = {
      {"friend", "Friend", {"capital"}, "Right but for a capital letter"},
      {"friend", "frend", {"one_letter"}, "One letter off: friend"},
      {"Mädchen", "Madchen", {"one_letter"}, "One letter off: Mädchen"},
      {"vir", "uir", {"spelling"}, "Right but for the spelling of i/j and u/v: vir"},
      {"Iuppiter",
       "juppiter",
       {"spelling", "capital"},
       "Right but for the spelling of i/j and u/v: Iuppiter — Right but for a capital letter"},
      {"friend",
       "Frend",
       {"one_letter", "capital"},
       "One letter off: friend — Right but for a capital letter"},
      {"friend", "enemy", {}, ""},
      {"friend", "friend", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto said = DiagnoseVocabulary(c.expected, c.typed);
    std::vector<std::string> codes;
    for (const Diagnosis& d : said) codes.emplace_back(DiagnosisCode(d.kind));
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(DiagnosisLine(said, Language::English), c.line);
  }
  const auto umlaut = DiagnoseVocabulary("Mädchen", "Madchen");
  ASSERT_EQ(umlaut.size(), 1u);
  EXPECT_EQ(umlaut[0].edit.letter, "ä");
}

TEST(Diagnosis, AWrongIdentificationGivesTheChosenAndTheRightReading) {
  const WordClass first{true, 1};
  const WordClass second{true, 2};
  struct Case {
    Diagnosis diagnosis;
    const char* cells;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {DiagnoseQuizAnswer("ama:bat", {VerbCell(4, 3)}, first, {VerbCell(2, 3)}, first),
       "perf.3sg>impf.3sg",
       "ama:bat is not the perfect; it is the imperfect, third person singular.",
       "ama:bat ist nicht das Perfekt, sondern das Imperfekt, dritte Person Singular."},
      {DiagnoseQuizAnswer("ama:verit", {VerbCell(5, 3)}, first, {VerbCell(9, 3), VerbCell(6, 3)},
                          first),
       "plup.3sg>futp.3sg,perf.subj.3sg",
       "ama:verit is not the pluperfect; it is the future perfect or the perfect subjunctive, "
       "third person singular.",
       "ama:verit ist nicht das Plusquamperfekt, sondern das Futur Perfekt oder der Konjunktiv "
       "Perfekt, dritte Person Singular."},
      {DiagnoseQuizAnswer("ama:bat", {VerbCell(2, 6)}, first, {VerbCell(2, 3)}, first),
       "impf.3pl>impf.3sg",
       "ama:bat is not the third person plural; it is the imperfect, third person singular.",
       "ama:bat ist nicht die dritte Person Plural, sondern das Imperfekt, dritte Person "
       "Singular."},
      {DiagnoseQuizAnswer("ama:bat", {VerbCell(2, 3)}, second, {VerbCell(2, 3)}, first),
       "conj2,impf.3sg>conj1,impf.3sg",
       "ama:bat is not the second conjugation; it is the first conjugation, the imperfect, third "
       "person singular.",
       "ama:bat ist nicht die 2. Konjugation, sondern die 1. Konjugation, das Imperfekt, dritte "
       "Person Singular."},
      {DiagnoseQuizAnswer("re:gis", {NounCell(1)}, DeclensionClass(kThirdIStem), {NounCell(1)},
                          DeclensionClass(8)),
       "decl10,gen.sg>decl8,gen.sg",
       "re:gis is not the third declension (mare); it is the third declension (sermo), the "
       "genitive singular.",
       "re:gis ist nicht die 3. Deklination (mare), sondern die 3. Deklination (sermo), der "
       "Genitiv Singular."},
      {DiagnoseQuizAnswer("puellae", {NounCell(8)}, {false, 1},
                          {NounCell(1), NounCell(2), NounCell(5)}, {false, 1}),
       "acc.pl>gen.sg,dat.sg,nom.pl",
       "puellae is not the accusative plural; it is the genitive or dative singular or the "
       "nominative plural.",
       "puellae ist nicht der Akkusativ Plural, sondern der Genitiv oder Dativ Singular oder der "
       "Nominativ Plural."},
  };
  // The noun quiz asks the declension: puer's and hortus' are one.
  EXPECT_EQ(DeclensionClass(3), DeclensionClass(2));
  EXPECT_NE(DeclensionClass(9), DeclensionClass(kThirdIStem));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(DiagnosisCode(c.diagnosis.kind), "quiz_reading");
    EXPECT_EQ(StoredCells(c.diagnosis), c.cells);
    EXPECT_EQ(DiagnosisSentence(c.diagnosis, Language::English), c.english);
    EXPECT_EQ(DiagnosisSentence(c.diagnosis, Language::German), c.german);
  }
}

// The third class is the ager type, which drops its e (agri:); puer keeps it (pueri:)
// (Allen and Greenough 47): an ending of that class names ager.
TEST(Diagnosis, NamesAgerForTheClassThatDropsItsE) {
  const Built built = Build(Word::kHortus, NounCell(5), true);
  ASSERT_EQ(built.expected, "horti:");
  const auto said = Diagnose(NounCell(5), built.expected, "hortri:", built.paradigm, true);
  ASSERT_FALSE(said.empty());
  const Diagnosis& other_class = said.back();
  EXPECT_EQ(DiagnosisCode(other_class.kind), "other_class");
  const std::pair<Language, const char*> sentences[] = {
      {Language::English, "That ending belongs to the second declension (ager)."},
      {Language::Spanish, "Esa terminación es de la segunda declinación (ager)."},
      {Language::German, "Die 2. Deklination (ager) hat diese Endung."},
      {Language::French, "Cette terminaison est celle de la deuxième déclinaison (ager)."},
      {Language::Latin, "Declinatio secunda (ager) hanc terminationem habet."},
      {Language::Italian, "La seconda declinazione (ager) ha questa desinenza."},
  };
  for (const auto& [language, sentence] : sentences) {
    EXPECT_EQ(DiagnosisSentence(other_class, language), sentence) << base::LanguageName(language);
  }
}

// A passive perfect shown with the participle's endings (A&G 184: ama:tus, -a, -um sum)
// is diagnosed against the gender's form the answer has.
TEST(Diagnosis, APassivePerfectIsDiagnosedAgainstEachGendersForm) {
  const Built built = Build(Word::kAmo, VerbCell(15, 1), true);
  ASSERT_EQ(built.expected, "ama:tus -a -um sum");
  const auto marks = Diagnose(VerbCell(15, 1), built.expected, "amata sum", built.paradigm, true);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(DiagnosisSentence(marks[0], Language::English),
            "Right but for the vowel length: ama:ta sum");
  const auto person = Diagnose(VerbCell(15, 1), built.expected, "ama:ta es", built.paradigm, true);
  ASSERT_FALSE(person.empty());
  EXPECT_EQ(DiagnosisSentence(person[0], Language::English), "That is the second person singular.");
}

// A word given in the word model is diagnosed by its cells' features.
TEST(Diagnosis, AWordOfTheModelIsDiagnosedByItsCells) {
  paradigm::Paradigm dominus;
  const auto cell = [](paradigm::Case c, paradigm::Number n, const char* form) {
    return paradigm::Cell{{.grammatical_case = c, .number = n}, {form}};
  };
  using paradigm::Case;
  using paradigm::Number;
  dominus.cells = {cell(Case::Nominative, Number::Singular, "dominus"),
                   cell(Case::Genitive, Number::Singular, "domini:"),
                   cell(Case::Vocative, Number::Singular, "domine"),  // not a drill's cell
                   cell(Case::Genitive, Number::Plural, "domino:rum")};
  const paradigm::Features asked{.grammatical_case = Case::Genitive, .number = Number::Singular};
  const Paradigm p = DiagnosisParadigm(dominus, asked);
  EXPECT_EQ(p.drilled.size(), 3u);
  ASSERT_EQ(DrillCellOf(asked), NounCell(1));
  const auto said = Diagnose(NounCell(1), "domini:", "domino:rum", p, true);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(DiagnosisSentence(said[0], Language::German), "Das ist der Genitiv Plural.");
}

TEST(Diagnosis, SpeaksEveryInterfaceLanguage) {
  const Built genitive = Build(Word::kPuella, NounCell(6), true);
  const auto cell = Diagnose(NounCell(6), genitive.expected, "puelli:s", genitive.paradigm, true);
  const auto ending =
      Diagnose(NounCell(6), genitive.expected, "puello:rum", genitive.paradigm, true);
  struct Case {
    Language language;
    const char* cell;
    const char* ending;
  };
  const Case cases[] = {
      {Language::English, "That is the dative or ablative plural.",
       "That ending belongs to the second declension."},
      {Language::Spanish, "Esa forma es el dativo o ablativo plural.",
       "Esa terminación es de la segunda declinación."},
      {Language::German, "Das ist der Dativ oder Ablativ Plural.",
       "Die 2. Deklination hat diese Endung."},
      {Language::French, "C'est le datif ou ablatif pluriel.",
       "Cette terminaison est celle de la deuxième déclinaison."},
      {Language::Latin, "Haec forma est dativus aut ablativus pluralis.",
       "Declinatio secunda hanc terminationem habet."},
      {Language::Italian, "Questa forma è il dativo o ablativo plurale.",
       "La seconda declinazione ha questa desinenza."},
  };
  ASSERT_EQ(cell.size(), 1u);
  ASSERT_EQ(ending.size(), 2u);
  for (const Case& c : cases) {
    SCOPED_TRACE(base::LanguageName(c.language));
    EXPECT_EQ(DiagnosisSentence(cell[0], c.language), c.cell);
    EXPECT_EQ(DiagnosisSentence(ending[1], c.language), c.ending);
  }
}

// ---- the texts ----

TEST(DiagnosisTexts, EveryRowHasEveryLanguageAndTheSamePlaces) {
  for (const DiagnosisTextRow& row : DiagnosisTexts()) {
    SCOPED_TRACE(std::string(row.key));
    std::vector<std::string> places;
    for (std::size_t language = 0; language < row.text.size(); ++language) {
      const std::string_view text = row.text[language];
      EXPECT_FALSE(text.empty()) << "language column " << language;
      std::vector<std::string> here;
      for (std::size_t at = text.find('{'); at != std::string_view::npos;
           at = text.find('{', at + 1)) {
        here.emplace_back(text.substr(at, text.find('}', at) - at + 1));
      }
      std::sort(here.begin(), here.end());
      if (language == 0) places = here;
      EXPECT_EQ(here, places) << "language column " << language;
    }
  }
}

TEST(DiagnosisTexts, CellsAreNamedAsTheDrillBoxesAre) {
  const std::pair<Language, ui::CaptionColumn> columns[] = {
      {Language::English, ui::CaptionColumn::English},
      {Language::Spanish, ui::CaptionColumn::Spanish},
      {Language::German, ui::CaptionColumn::German},
      {Language::French, ui::CaptionColumn::French},
      {Language::Latin, ui::CaptionColumn::Latin}};
  for (const auto& [language, column] : columns) {
    SCOPED_TRACE(base::LanguageName(language));
    for (int c = 0; c < 5; ++c) {
      const std::string key = "case" + std::to_string(c);
      EXPECT_EQ(DiagnosisText(key, language), AccessibleWord(key, column));
    }
    for (int n = 0; n < 2; ++n) {
      const std::string key = "number" + std::to_string(n);
      EXPECT_EQ(DiagnosisText(key, language), AccessibleWord(key, column));
    }
    for (int p = 1; p <= 6; ++p) {
      EXPECT_EQ(DiagnosisText("person" + std::to_string(p), language), PersonBoxName(p, column));
    }
    const char* column_keys[] = {"column.person1",   "column.person2",  "column.person3",
                                 "column.masculine", "column.feminine", "column.neuter"};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(DiagnosisText("column" + std::to_string(k), language),
                AccessibleWord(column_keys[k], column));
    }
  }
}

// ---- j and v ----

TEST(SameAnswerReadingJAndV, ReadsJAsIAndVAsUOnBothSidesAndNothingElse) {
  struct Case {
    const char* entry;
    const char* expected;
    bool same;
  };
  const Case cases[] = {
      {"iuvo", "juvo", true},   {"juvo", "iuvo", true},   {"iuuo", "juvo", true},
      {"VIR", "UIR", true},     {"Iuvo", "juvo", false},  {"iuvo ", "juvo", false},
      {"iuvo:", "iuvo", false}, {"iuvat", "juvo", false}, {"Mädchen", "Mädchen", true},
      {"", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " / " + c.expected);
    EXPECT_EQ(SameAnswerReadingJAndV(c.entry, c.expected), c.same);
  }
}

}  // namespace
}  // namespace verbarium::drills
