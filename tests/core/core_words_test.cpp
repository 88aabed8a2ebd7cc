// The shipped core vocabulary, data/core.words: read whole with no refusal, and a sample of
// its words (one of each declension, adjective type and conjugation) inflected as the
// grammar books print them: Allen and Greenough (A&G), with the section of each table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tool_run.h"
#include "words/entry.h"
#include "words/word_file.h"

namespace verbarium {
namespace {

using paradigm::Case;
using paradigm::Degree;
using paradigm::Features;
using paradigm::Gender;
using paradigm::Mood;
using paradigm::Number;
using paradigm::Person;
using paradigm::Tense;
using paradigm::Voice;
using paradigm::WordKind;

const std::string kCoreWords = VERBARIUM_SOURCE_DATA_DIR "/core.words";

const words::WordFile& Core() {
  static const words::WordFile file = words::ReadWordFile(kCoreWords);
  return file;
}

const paradigm::Word* Find(std::string_view headword) {
  for (const paradigm::Word& word : Core().words)
    if (word.headword == headword) return &word;
  return nullptr;
}

TEST(CoreWords, ReadWholeByTheWordsCommand) {
  const auto run = testing::RunTool("words " + testing::Quoted(kCoreWords));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("\nline "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" 0 refused\n"), std::string::npos);
}

TEST(CoreWords, FourHundredWordsOfEveryKindInTwentyLessons) {
  const words::WordFile& file = Core();
  ASSERT_TRUE(file.unreadable.empty());
  EXPECT_TRUE(file.refused.empty());
  EXPECT_GE(file.words.size(), 400u);
  EXPECT_GE(file.lessons.size(), 20u);
  std::set<std::string> headwords;
  int nouns = 0, adjectives = 0, verbs = 0, deponents = 0, irregular_verbs = 0;
  for (const paradigm::Word& word : file.words) {
    SCOPED_TRACE(word.lemma);
    EXPECT_TRUE(headwords.insert(word.lemma).second) << "twice";
    EXPECT_FALSE(word.meaning.english.empty());
    nouns += word.kind == WordKind::Noun;
    adjectives += word.kind == WordKind::Adjective;
    verbs += word.kind == WordKind::Verb;
    deponents += word.Has("deponent") || word.Has("semi-deponent");
    irregular_verbs += word.kind == WordKind::Verb && word.Has("irregular");
    // Every word inflects, and its first cell is its dictionary form where the word has
    // that cell (superus and its kind lack the masculine nominative, A&G 111 b).
    const paradigm::Paradigm p = words::Inflect(word);
    const auto first = std::find_if(p.cells.begin(), p.cells.end(),
                                    [](const paradigm::Cell& c) { return !c.forms.empty(); });
    ASSERT_NE(first, p.cells.end());
    if (word.kind != WordKind::Verb && !p.cells.front().forms.empty()) {
      EXPECT_EQ(p.cells.front().forms.front(), word.headword);
    }
  }
  EXPECT_GE(nouns, 150);
  EXPECT_GE(adjectives, 60);
  EXPECT_GE(verbs, 150);
  EXPECT_GE(deponents, 20);
  EXPECT_GE(irregular_verbs, 10);
}

std::string FormsOf(const paradigm::Paradigm& p, const Features& f) {
  const paradigm::Cell* cell = p.Find(f);
  if (cell == nullptr) return "(no cell)";
  std::string text;
  for (const std::string& form : cell->forms) text += (text.empty() ? "" : "/") + form;
  return text;
}

// A noun's six cases in each number: nominative, genitive, dative, accusative, ablative,
// vocative; the form the book gives first, among the cell's forms.
struct NounTable {
  const char* section;
  const char* headword;
  std::vector<std::string> singular;
  std::vector<std::string> plural;
};

constexpr Case kCases[] = {Case::Nominative, Case::Genitive, Case::Dative,
                           Case::Accusative, Case::Ablative, Case::Vocative};

std::string First(const std::string& forms) { return forms.substr(0, forms.find('/')); }

// Whether `form` is one of the cell's forms: the books give the i-stems' accusative plural
// in -e:s and -i:s, and which comes first differs from book to book.
bool Holds(const std::string& forms, const std::string& form) {
  return ("/" + forms + "/").find("/" + form + "/") != std::string::npos;
}

TEST(CoreWords, NounsOfEveryDeclensionAsTheGrammarGivesThem) {
  const NounTable tables[] = {
      {"A&G 40", "puella", {"puella", "puellae", "puellae", "puellam", "puella:", "puella"},
       {"puellae", "puella:rum", "puelli:s", "puella:s", "puelli:s", "puellae"}},
      {"A&G 45", "servus", {"servus", "servi:", "servo:", "servum", "servo:", "serve"},
       {"servi:", "servo:rum", "servi:s", "servo:s", "servi:s", "servi:"}},
      {"A&G 45", "ager", {"ager", "agri:", "agro:", "agrum", "agro:", "ager"},
       {"agri:", "agro:rum", "agri:s", "agro:s", "agri:s", "agri:"}},
      {"A&G 45", "bellum", {"bellum", "belli:", "bello:", "bellum", "bello:", "bellum"},
       {"bella", "bello:rum", "belli:s", "bella", "belli:s", "bella"}},
      {"A&G 56", "re:x", {"re:x", "re:gis", "re:gi:", "re:gem", "re:ge", "re:x"},
       {"re:ge:s", "re:gum", "re:gibus", "re:ge:s", "re:gibus", "re:ge:s"}},
      {"A&G 61", "no:men", {"no:men", "no:minis", "no:mini:", "no:men", "no:mine", "no:men"},
       {"no:mina", "no:minum", "no:minibus", "no:mina", "no:minibus", "no:mina"}},
      {"A&G 76", "mare", {"mare", "maris", "mari:", "mare", "mari:", "mare"},
       {"maria", "marium", "maribus", "maria", "maribus", "maria"}},
      {"A&G 78", "urbs", {"urbs", "urbis", "urbi:", "urbem", "urbe", "urbs"},
       {"urbe:s", "urbium", "urbibus", "urbe:s", "urbibus", "urbe:s"}},
      {"A&G 89", "manus", {"manus", "manu:s", "manui:", "manum", "manu:", "manus"},
       {"manu:s", "manuum", "manibus", "manu:s", "manibus", "manu:s"}},
      {"A&G 89", "cornu:", {"cornu:", "cornu:s", "cornu:", "cornu:", "cornu:", "cornu:"},
       {"cornua", "cornuum", "cornibus", "cornua", "cornibus", "cornua"}},
      {"A&G 96", "re:s", {"re:s", "rei:", "rei:", "rem", "re:", "re:s"},
       {"re:s", "re:rum", "re:bus", "re:s", "re:bus", "re:s"}},
      {"A&G 96", "die:s", {"die:s", "die:i:", "die:i:", "diem", "die:", "die:s"},
       {"die:s", "die:rum", "die:bus", "die:s", "die:bus", "die:s"}},
  };
  for (const NounTable& table : tables) {
    SCOPED_TRACE(std::string(table.section) + " " + table.headword);
    const paradigm::Word* word = Find(table.headword);
    ASSERT_NE(word, nullptr);
    const paradigm::Paradigm p = words::Inflect(*word);
    for (int c = 0; c < 6; ++c) {
      const std::string singular =
          FormsOf(p, {.grammatical_case = kCases[c], .number = Number::Singular});
      const std::string plural = FormsOf(p, {.grammatical_case = kCases[c], .number = Number::Plural});
      EXPECT_TRUE(Holds(singular, table.singular[c])) << singular << " lacks " << table.singular[c];
      EXPECT_TRUE(Holds(plural, table.plural[c])) << plural << " lacks " << table.plural[c];
    }
  }
}

// An adjective's cells: case, number, gender, degree, and the form.
struct AdjectiveCell {
  const char* section;
  const char* headword;
  Case grammatical_case;
  Number number;
  Gender gender;
  Degree degree;
  const char* form;
};

TEST(CoreWords, AdjectivesOfEveryTypeAsTheGrammarGivesThem) {
  constexpr auto S = Number::Singular;
  constexpr auto P = Number::Plural;
  constexpr auto M = Gender::Masculine;
  constexpr auto F = Gender::Feminine;
  constexpr auto N = Gender::Neuter;
  constexpr auto Pos = Degree::Positive;
  const AdjectiveCell cells[] = {
      {"A&G 110", "bonus", Case::Genitive, S, M, Pos, "boni:"},
      {"A&G 110", "bonus", Case::Ablative, S, F, Pos, "bona:"},
      {"A&G 110", "bonus", Case::Nominative, P, N, Pos, "bona"},
      {"A&G 110", "bonus", Case::Vocative, S, M, Pos, "bone"},
      {"A&G 110", "bonus", Case::Genitive, P, F, Pos, "bona:rum"},
      {"A&G 111", "li:ber", Case::Nominative, S, F, Pos, "li:bera"},
      {"A&G 111", "li:ber", Case::Genitive, S, M, Pos, "li:beri:"},
      {"A&G 111", "pulcher", Case::Genitive, S, M, Pos, "pulchri:"},
      {"A&G 111", "pulcher", Case::Accusative, S, F, Pos, "pulchram"},
      {"A&G 113", "u:nus", Case::Genitive, S, F, Pos, "u:ni:us"},
      {"A&G 113", "u:nus", Case::Dative, S, N, Pos, "u:ni:"},
      {"A&G 115", "a:cer", Case::Nominative, S, F, Pos, "a:cris"},
      {"A&G 115", "a:cer", Case::Nominative, S, N, Pos, "a:cre"},
      {"A&G 115", "a:cer", Case::Ablative, S, M, Pos, "a:cri:"},
      {"A&G 115", "a:cer", Case::Genitive, P, M, Pos, "a:crium"},
      {"A&G 116", "omnis", Case::Accusative, S, M, Pos, "omnem"},
      {"A&G 116", "omnis", Case::Ablative, S, N, Pos, "omni:"},
      {"A&G 116", "omnis", Case::Nominative, P, N, Pos, "omnia"},
      {"A&G 116", "omnis", Case::Genitive, P, F, Pos, "omnium"},
      {"A&G 117", "fe:li:x", Case::Genitive, S, M, Pos, "fe:li:cis"},
      {"A&G 117", "fe:li:x", Case::Accusative, S, N, Pos, "fe:li:x"},
      {"A&G 117", "fe:li:x", Case::Nominative, P, N, Pos, "fe:li:cia"},
      {"A&G 117", "fe:li:x", Case::Genitive, P, M, Pos, "fe:li:cium"},
      {"A&G 129", "bonus", Case::Nominative, S, M, Degree::Comparative, "melior"},
      {"A&G 129", "bonus", Case::Nominative, S, M, Degree::Superlative, "optimus"},
      {"A&G 124", "cla:rus", Case::Nominative, S, F, Degree::Comparative, "cla:rior"},
      {"A&G 124", "cla:rus", Case::Nominative, S, M, Degree::Superlative, "cla:rissimus"},
  };
  for (const AdjectiveCell& cell : cells) {
    SCOPED_TRACE(std::string(cell.section) + " " + cell.headword + " " + cell.form);
    const paradigm::Word* word = Find(cell.headword);
    ASSERT_NE(word, nullptr);
    ASSERT_EQ(word->kind, WordKind::Adjective);
    const paradigm::Paradigm p = words::Inflect(*word);
    EXPECT_EQ(First(FormsOf(p, {.grammatical_case = cell.grammatical_case,
                                .number = cell.number,
                                .gender = cell.gender,
                                .degree = cell.degree})),
              cell.form);
  }
}

// The present indicative, the six persons; a deponent in its passive forms.
struct VerbTable {
  const char* section;
  const char* headword;
  Voice voice;
  Tense tense;
  std::vector<std::string> persons;
};

TEST(CoreWords, VerbsOfEveryConjugationAsTheGrammarGivesThem) {
  const VerbTable tables[] = {
      {"A&G 170", "sum", Voice::Active, Tense::Present, {"sum", "es", "est", "sumus", "estis", "sunt"}},
      {"A&G 184", "amo:", Voice::Active, Tense::Present,
       {"amo:", "ama:s", "amat", "ama:mus", "ama:tis", "amant"}},
      {"A&G 184", "amo:", Voice::Active, Tense::Perfect,
       {"ama:vi:", "ama:visti:", "ama:vit", "ama:vimus", "ama:vistis", "ama:ve:runt"}},
      {"A&G 184", "amo:", Voice::Passive, Tense::Present,
       {"amor", "ama:ris", "ama:tur", "ama:mur", "ama:mini:", "amantur"}},
      {"A&G 185", "moneo:", Voice::Active, Tense::Present,
       {"moneo:", "mone:s", "monet", "mone:mus", "mone:tis", "monent"}},
      {"A&G 186", "rego:", Voice::Active, Tense::Present,
       {"rego:", "regis", "regit", "regimus", "regitis", "regunt"}},
      {"A&G 187", "audio:", Voice::Active, Tense::Present,
       {"audio:", "audi:s", "audit", "audi:mus", "audi:tis", "audiunt"}},
      {"A&G 188", "capio:", Voice::Active, Tense::Present,
       {"capio:", "capis", "capit", "capimus", "capitis", "capiunt"}},
      {"A&G 190", "hortor", Voice::Passive, Tense::Present,
       {"hortor", "horta:ris", "horta:tur", "horta:mur", "horta:mini:", "hortantur"}},
  };
  constexpr Person kPersons[] = {Person::First, Person::Second, Person::Third};
  for (const VerbTable& table : tables) {
    SCOPED_TRACE(std::string(table.section) + " " + table.headword);
    const paradigm::Word* word = Find(table.headword);
    ASSERT_NE(word, nullptr);
    ASSERT_EQ(word->kind, WordKind::Verb);
    const paradigm::Paradigm p = words::Inflect(*word);
    for (int i = 0; i < 6; ++i) {
      const Features f{.number = i < 3 ? Number::Singular : Number::Plural,
                       .person = kPersons[i % 3],
                       .tense = table.tense,
                       .mood = Mood::Indicative,
                       .voice = table.voice};
      EXPECT_EQ(First(FormsOf(p, f)), table.persons[i]) << "person " << i + 1;
    }
  }
}

}  // namespace
}  // namespace verbarium
