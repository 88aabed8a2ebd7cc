#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/language.h"
#include "drills/diagnosis.h"
#include "drills/drill_common.h"
#include "drills/verb_quiz/quiz_inclusion.h"
#include "drills/verb_quiz/verb_quiz_texts.h"
#include "paradigm/conjugation.h"
#include "paradigm/word.h"

namespace verbarium::base {
class Random;
}

namespace verbarium::drills {

// A drawn question: a cell of VerbForms.
struct QuizQuestion {
  int conjugation = 0;  // QuizConjugation, 1..8
  int slot = 0;         // QuizSlot, 1..126

  int tense() const { return (slot - 1) / paradigm::kPersonCount + 1; }
  // 1..6: 1st, 2nd, 3rd singular, then plural.
  int person_position() const { return (slot - 1) % paradigm::kPersonCount + 1; }
  bool plural() const { return person_position() > 3; }
  // 1..3 within its number.
  int person() const { return plural() ? person_position() - 3 : person_position(); }
  bool operator==(const QuizQuestion&) const = default;
};

// Draws conjugation and slot from tables already built: the conjugation until it is
// included (and has a form in an included tense), the slot by the conjugation's rule
// (esse 1..66, velle 1..60, the others and ferre u × 126 rounded halves to even) until
// its tense is included, and both again while the cell or the infinitive is empty.
// Every loop is bounded: should the source of chance never give a drawable cell, the
// first one in order is taken. None when `inclusion` and `tables` hold no form at all.
std::optional<QuizQuestion> DrawQuizSlot(const paradigm::ConjugationTables& tables,
                                         const QuizInclusion& inclusion, base::Random& random);

// The student's choice: person 1..3, the number, and the positions carried by the
// selected list entries (-1 when a list has none selected).
struct QuizAnswer {
  int person = 1;
  bool plural = false;
  int conjugation_position = -1;
  int tense_position = -1;
};

// Right when the conjugation is the drawn one and the named person, number and tense is
// a cell of the drawn verb that holds the shown form: a form standing in several cells
// is right in each of its readings.
bool IsRightQuizAnswer(const paradigm::ConjugationTables& tables, const QuizQuestion& question,
                       const QuizAnswer& answer);

// The slots of the drawn verb that hold the shown form: the drawn slot first, then the
// others in slot order.
std::vector<int> QuizReadings(const paradigm::ConjugationTables& tables,
                              const QuizQuestion& question);

// A wrong answer to `question`: the reading named by `answer`, then the readings that are
// right. None when the answer names no tense or conjugation.
std::optional<Diagnosis> QuizAnswerReading(const paradigm::ConjugationTables& tables,
                                           const QuizQuestion& question, const QuizAnswer& answer);

// The quiz's conjugation (1..8) that names a word-file verb: its conjugation, 5 for a
// third-conjugation verb in -io:, esse, velle and ferre for sum, volo: and fero:; none for
// another irregular verb or another kind of word.
std::optional<int> QuizConjugationOfWord(const paradigm::Word& word);

// The verb's finite cells in VerbForms slots 1..126, the first accepted form of each;
// empty where the verb has none (or the quiz has no name for the cell).
std::array<std::string, paradigm::kVerbSlots> QuizFormsOf(const paradigm::Paradigm& paradigm);

// A question from the student's own verbs: which verb, and the cell asked.
struct QuizWordQuestion {
  std::size_t word = 0;
  QuizQuestion question;
};

// Draws one of `paradigms` the quiz can name (its conjugation included, a form in an
// included tense the conjugation has) uniformly among them, then one of those cells.
// None when no verb qualifies.
std::optional<QuizWordQuestion> DrawQuizWord(const std::vector<paradigm::Paradigm>& paradigms,
                                             const QuizInclusion& inclusion, base::Random& random);

// The verb quiz as one Probatio window runs it: the inclusion it draws from, the tables
// of the current question, the question, and where it stands (asking; judging while a
// feedback window serves a verdict; showing while "?" shows the answer; done).
class VerbQuiz {
 public:
  // Builds every conjugation table afresh, with the endings always marked.
  using BuildTables = std::function<void(paradigm::ConjugationTables&)>;

  // Opens the quiz: `inclusion` (the run's QuizInclusion, which must outlive the quiz)
  // is prepared as the opening prescribes (a group left empty gets position 0; a choice
  // that holds no form becomes the defaults). The lists and every draw of this quiz
  // follow the inclusion as it stands now, so that a question can always be answered
  // from the lists. Draws nothing yet.
  VerbQuiz(QuizInclusion& inclusion, BuildTables build, base::Random& random);

  const QuizInclusion& drawn_from() const { return drawn_from_; }
  std::vector<QuizListEntry> ConjugationList(base::Language language) const;
  std::vector<QuizListEntry> TenseList(base::Language language) const;

  // The student's own verbs, inflected: what "From My Words" draws from.
  using ChosenVerbs = std::function<std::vector<paradigm::Paradigm>()>;
  // With `chosen` given, every question is a form of one of them while any can be drawn.
  void DrawFromWords(ChosenVerbs chosen) { chosen_ = std::move(chosen); }
  // Whether the question asked is a chosen verb's.
  bool asking_word() const { return asking_word_; }

  // Builds the tables afresh and draws a new question; false (and no question) when
  // nothing could be drawn.
  bool DrawQuizQuestion();
  const std::optional<QuizQuestion>& question() const { return question_; }
  // The drawn form and its infinitive (empty without a question).
  const std::string& QuizItem() const;
  const std::string& QuizBaseForm() const;
  const paradigm::ConjugationTables& tables() const { return *tables_; }

  DrillState state() const { return state_; }
  // Changes only when the quiz is left: a new question keeps it, so that the steps
  // after a right verdict (the lists' reset) still apply to the question drawn at once.
  std::uint64_t asked_item() const { return asked_item_; }

  // OK: no verdict unless a question is asked. A right verdict draws the next question
  // at once; either verdict moves to judging until AfterVerdict.
  Verdict CheckQuizAnswer(const QuizAnswer& answer);
  // The feedback window has paused and hidden itself.
  void AfterVerdict();
  // A new question, no verdict; refused while the answer is shown or the quiz is over.
  bool Skip();
  // "?": true when the answer may be shown now (moves to showing).
  bool BeginShowAnswer();
  void EndShowAnswer();
  // The "?" text: the drawn reading, then every other reading of the same form, one a
  // line.
  std::string CorrectAnswerText(base::Language language) const;
  void Quit();

 private:
  QuizInclusion drawn_from_;
  BuildTables build_;
  base::Random& random_;
  std::unique_ptr<paradigm::ConjugationTables> tables_;
  std::optional<QuizQuestion> question_;
  ChosenVerbs chosen_;
  bool asking_word_ = false;
  DrillState state_ = DrillState::kAsking;
  std::uint64_t asked_item_ = 1;
};

}  // namespace verbarium::drills
