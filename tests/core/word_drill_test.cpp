// The drills over word files' words: what each drill asks of a word, in which order, how
// an answer is judged, and the item a verdict is kept under. Forms from Allen and
// Greenough (A&G), section named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/my_words/word_drill.h"
#include "words/entry.h"

namespace verbarium {
namespace {

using drills::WordDrillChoice;
using drills::WordDrillKind;
using drills::WordQuestion;
using paradigm::Gender;
using paradigm::Mood;
using paradigm::Tense;

paradigm::Paradigm Read(std::string_view entry) {
  words::EntryResult result = words::ReadEntry(entry);
  EXPECT_TRUE(std::holds_alternative<paradigm::Word>(result)) << entry;
  paradigm::Word word = std::get<paradigm::Word>(result);
  // As in a word file whose other entries mark length: "puella, -ae f." has no long
  // vowel of its own, its endings keep theirs.
  std::erase(word.varieties, std::string("unmarked"));
  word.meaning.english = "meaning";
  return words::Inflect(word);
}

std::vector<WordQuestion> Ask(std::string_view entry, const WordDrillChoice& choice,
                              std::string_view mark = ":") {
  return drills::BuildWordQuestions(Read(entry), choice, base::Language::English, mark);
}

std::vector<std::string> Firsts(const std::vector<WordQuestion>& questions) {
  std::vector<std::string> out;
  for (const WordQuestion& q : questions) out.push_back(q.accepted.front());
  return out;
}

std::vector<std::string> Cells(const std::vector<WordQuestion>& questions) {
  std::vector<std::string> out;
  for (const WordQuestion& q : questions) out.push_back(q.cell);
  return out;
}

// A&G 40: every case of both numbers, the vocative included, in the case order set.
TEST(WordDrill, ANounIsAskedInTheCaseOrder) {
  WordDrillChoice choice;
  choice.kind = WordDrillKind::kDeclension;
  EXPECT_EQ(Firsts(Ask("puella, -ae f.", choice)),
            (std::vector<std::string>{"puella", "puellae", "puellae", "puellam", "puella:",
                                      "puella", "puellae", "puella:rum", "puelli:s", "puella:s",
                                      "puelli:s", "puellae"}));
  choice.case_order = base::CaseOrder::kNAGDAb;
  EXPECT_EQ(Cells(Ask("puella, -ae f.", choice)),
            (std::vector<std::string>{"nom.sg", "acc.sg", "gen.sg", "dat.sg", "abl.sg", "voc.sg",
                                      "nom.pl", "acc.pl", "gen.pl", "dat.pl", "abl.pl", "voc.pl"}));
  // Without vowel length shown, the forms come without their colons.
  const auto bare = Ask("puella, -ae f.", choice, "");
  EXPECT_EQ(bare[7].accepted.front(), "puellas");
  // A noun is no adjective: the adjectives' drill asks nothing of it.
  choice.kind = WordDrillKind::kAdjectives;
  EXPECT_TRUE(Ask("puella, -ae f.", choice).empty());
}

// A&G 110, 129: one gender, all three side by side, and the comparison.
TEST(WordDrill, AnAdjectiveByGenderAndDegree) {
  WordDrillChoice choice;
  choice.kind = WordDrillKind::kAdjectives;
  choice.gender = Gender::Feminine;
  const auto feminine = Ask("bonus, -a, -um", choice);
  ASSERT_EQ(feminine.size(), 12u);
  EXPECT_EQ(feminine[0].accepted.front(), "bona");
  EXPECT_EQ(feminine[4].accepted.front(), "bona:");
  EXPECT_EQ(feminine[0].cell, "pos.nom.sg.f");

  choice.gender = Gender::None;
  const auto all = Ask("bonus, -a, -um", choice);
  ASSERT_EQ(all.size(), 36u);
  EXPECT_EQ((std::vector<std::string>{all[0].accepted.front(), all[1].accepted.front(),
                                      all[2].accepted.front(), all[3].accepted.front()}),
            (std::vector<std::string>{"bonus", "bona", "bonum", "boni:"}));

  choice.comparison = true;
  const auto compared = Ask("bonus, -a, -um", choice);
  ASSERT_EQ(compared.size(), 108u);
  EXPECT_EQ(compared[36].accepted.front(), "melior");
  EXPECT_EQ(compared[36].cell, "comp.nom.sg.m");
  EXPECT_EQ(compared[72].accepted.front(), "optimus");
  EXPECT_EQ(compared[72].cell, "sup.nom.sg.m");
}

// A&G 184, 190: the chosen tenses, the chosen voices; a deponent's forms in either.
TEST(WordDrill, AVerbInTheChosenTensesAndVoices) {
  WordDrillChoice choice;
  choice.kind = WordDrillKind::kConjugation;
  choice.tenses = {{Tense::Present, Mood::Indicative}};
  choice.passive = false;
  EXPECT_EQ(Firsts(Ask("amo:, ama:re, ama:vi:, ama:tum", choice)),
            (std::vector<std::string>{"amo:", "ama:s", "amat", "ama:mus", "ama:tis", "amant"}));
  EXPECT_EQ(Ask("amo:, ama:re, ama:vi:, ama:tum", choice)[5].cell, "t01.3pl");
  choice.active = false;
  choice.passive = true;
  EXPECT_EQ(Firsts(Ask("amo:, ama:re, ama:vi:, ama:tum", choice)),
            (std::vector<std::string>{"amor", "ama:ris", "ama:tur", "ama:mur", "ama:mini:", "amantur"}));
  choice.active = true;
  choice.passive = false;
  EXPECT_EQ(Firsts(Ask("hortor, horta:ri:, horta:tus sum", choice)),
            (std::vector<std::string>{"hortor", "horta:ris", "horta:tur", "horta:mur",
                                      "horta:mini:", "hortantur"}));
  // The perfect passive names its person; every gender of the participle is accepted.
  choice.tenses = {{Tense::Perfect, Mood::Indicative}};
  const auto perfect = Ask("hortor, horta:ri:, horta:tus sum", choice);
  ASSERT_FALSE(perfect.empty());
  EXPECT_EQ(perfect[0].accepted.front(), "horta:tus sum");
  EXPECT_NE(std::find(perfect[0].accepted.begin(), perfect[0].accepted.end(), "horta:ta sum"),
            perfect[0].accepted.end());
}

// A&G 158, 184: infinitives, participles in their dictionary form, gerund, supine.
TEST(WordDrill, TheVerbalsOfAVerb) {
  WordDrillChoice choice;
  choice.kind = WordDrillKind::kVerbals;
  const auto verbals = Ask("amo:, ama:re, ama:vi:, ama:tum", choice);
  std::vector<std::string> forms = Firsts(verbals);
  for (const char* form : {"ama:re", "ama:visse", "ama:ns", "ama:tus", "ama:tu:rus", "amandus",
                           "amandi:", "ama:tum", "ama:tu:"}) {
    EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end()) << form;
  }
  for (const WordQuestion& q : verbals) {
    if (q.features.verbal == paradigm::Verbal::Participle) {
      EXPECT_EQ(q.features.grammatical_case, paradigm::Case::Nominative) << q.cell;
      EXPECT_EQ(q.features.gender, Gender::Masculine) << q.cell;
    }
    EXPECT_EQ(q.features.person, paradigm::Person::None) << q.cell;
  }
}

// The parts after the first, as a dictionary gives them.
TEST(WordDrill, ThePrincipalParts) {
  WordDrillChoice choice;
  choice.kind = WordDrillKind::kPrincipalParts;
  struct Row {
    const char* entry;
    std::vector<std::string> parts;
    std::vector<std::string> answers;
  };
  const Row rows[] = {
      {"re:x, re:gis m.", {"genitive", "gender"}, {"re:gis", "m."}},
      {"ci:vis, ci:vis m./f.", {"genitive", "gender"}, {"ci:vis", "m./f."}},
      {"castra, -o:rum n. pl.", {"genitive", "gender"}, {"castro:rum", "n."}},
      {"bonus, -a, -um", {"feminine", "neuter"}, {"bona", "bonum"}},
      {"omnis, omne", {"neuter"}, {"omne"}},
      {"fe:li:x, -i:cis", {"genitive"}, {"fe:li:cis"}},
      {"amo:, ama:re, ama:vi:, ama:tum", {"infinitive", "perfect", "supine"},
       {"ama:re", "ama:vi:", "ama:tum"}},
      {"hortor, horta:ri:, horta:tus sum", {"infinitive", "perfect"}, {"horta:ri:", "horta:tus sum"}},
      {"sum, esse, fui:, futu:rus", {"infinitive", "perfect", "supine"}, {"esse", "fui:", "futu:rus"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    const auto questions = Ask(row.entry, choice);
    std::vector<std::string> parts;
    for (const WordQuestion& q : questions) parts.push_back(q.part);
    EXPECT_EQ(parts, row.parts);
    EXPECT_EQ(Firsts(questions), row.answers);
  }
}

// A wrong answer that is another cell of the word is named as that cell; a slip of the
// asked form as one letter off.
TEST(WordDrill, AWrongAnswerIsDiagnosedFromTheWordsParadigm) {
  WordDrillChoice choice;
  choice.kind = WordDrillKind::kDeclension;
  const auto noun = Ask("re:x, re:gis m.", choice);
  const WordQuestion& genitive = noun[1];
  ASSERT_EQ(genitive.cell, "gen.sg");
  ASSERT_TRUE(genitive.diagnosis_cell);
  const auto other = drills::Diagnose(*genitive.diagnosis_cell, genitive.accepted.front(),
                                      "re:gem", drills::DiagnosisOf(genitive), true);
  ASSERT_FALSE(other.empty());
  EXPECT_EQ(other.front().kind, drills::DiagnosisKind::kOtherCell);
  EXPECT_EQ(drills::DiagnosisSentence(other.front(), base::Language::English),
            "That is the accusative singular.");
  const auto slip = drills::Diagnose(*genitive.diagnosis_cell, genitive.accepted.front(),
                                     "re:gs", drills::DiagnosisOf(genitive), true);
  ASSERT_FALSE(slip.empty());
  EXPECT_EQ(slip.front().kind, drills::DiagnosisKind::kOneLetter);

  choice.kind = WordDrillKind::kConjugation;
  choice.tenses = {{Tense::Present, Mood::Indicative}};
  choice.passive = false;
  const auto verb = Ask("amo:, ama:re, ama:vi:, ama:tum", choice);
  // ama:bat for ama:s: another tense of the same verb.
  const auto tense = drills::Diagnose(*verb[1].diagnosis_cell, verb[1].accepted.front(),
                                      "ama:bat", drills::DiagnosisOf(verb[1]), true);
  ASSERT_FALSE(tense.empty());
  EXPECT_EQ(tense.front().kind, drills::DiagnosisKind::kOtherTense);
}

TEST(WordDrill, TheItemIsTheWordsTextIdentity) {
  WordDrillChoice choice;
  choice.kind = WordDrillKind::kDeclension;
  const auto questions = Ask("re:x, re:gis m.", choice);
  const progress::Item item = drills::WordItem(questions[7]);
  EXPECT_EQ(item.exercise, progress::Exercise::kDeclension);
  EXPECT_EQ(item.paradigm, "words noun");
  EXPECT_EQ(item.word, "rex, regis m.");
  EXPECT_EQ(item.cell, "gen.pl");
  choice.kind = WordDrillKind::kConjugation;
  const progress::Item verb = drills::WordItem(Ask("amo:, ama:re, ama:vi:, ama:tum", choice)[0]);
  EXPECT_EQ(verb.exercise, progress::Exercise::kConjugation);
  EXPECT_EQ(verb.paradigm, "words verb");
  EXPECT_EQ(verb.word, "amo, amare, amavi, amatum");
}

// Asked until right, a wrong answer judged once per asking; every variant right; j and v
// as i and u while "Accept j and v" is on.
TEST(WordDrill, JudgedAsTheBoxDrillsJudge) {
  WordDrillChoice choice;
  choice.kind = WordDrillKind::kAdjectives;
  choice.gender = Gender::Masculine;
  // A&G 116: omnis, accusative plural omne:s or omni:s.
  auto questions = Ask("omnis, omne", choice);
  std::size_t accusative_plural = 0;
  while (questions[accusative_plural].cell != "pos.acc.pl.m") ++accusative_plural;
  std::vector<WordQuestion> asked(questions.begin() + accusative_plural, questions.end());
  drills::WordsDrill drill(asked);
  EXPECT_EQ(drill.Judge("omnes"), drills::Verdict::kWrong);
  drill.AfterWrong();
  EXPECT_EQ(drill.Judge("omnes"), drills::Verdict::kNone) << "a second wrong answer to the same asking";
  drill.AskedAgain();
  EXPECT_EQ(drill.Judge("omnes"), drills::Verdict::kWrong);
  drill.AfterWrong();
  EXPECT_EQ(drill.Judge("omni:s"), drills::Verdict::kRight);
  EXPECT_FALSE(drill.AfterRight());
  EXPECT_EQ(drill.position(), 1u);

  WordDrillChoice parts;
  parts.kind = WordDrillKind::kPrincipalParts;
  drills::WordsDrill jv(Ask("iuvo:, iuva:re, iu:vi:, iu:tum", parts));
  EXPECT_EQ(jv.Judge("juva:re"), drills::Verdict::kWrong);
  drills::WordsDrill jv_on(Ask("iuvo:, iuva:re, iu:vi:, iu:tum", parts));
  jv_on.SetAcceptJAndV(true);
  EXPECT_EQ(jv_on.Judge("juva:re"), drills::Verdict::kRight);
  EXPECT_EQ(jv_on.AskedAnswer(), "iuva:re");

  drills::WordsDrill empty({});
  EXPECT_TRUE(empty.Done());
}

}  // namespace
}  // namespace verbarium
