#pragma once

// The drills over the words of word files (core, no Qt): what is asked of a word, in which
// order, how it is judged and under which item the verdict is kept.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "base/settings.h"
#include "drills/diagnosis.h"
#include "drills/drill_common.h"
#include "paradigm/word.h"
#include "progress/item.h"

namespace verbarium::drills {

enum class WordDrillKind {
  kDeclension,      // nouns: every case of both numbers
  kAdjectives,      // adjectives: one gender or all three, with comparison on request
  kConjugation,     // verbs: the chosen tenses and moods, active and passive
  kVerbals,         // verbs: infinitives, participles, gerund, gerundive, supine
  kPrincipalParts,  // the first part shown, the others typed
  kMeanings,        // both directions, in the vocabulary test
  kWeakForms,       // the cells of these words missed most lately
};

// One tense of one mood, as the conjugation choice lists them.
struct TenseMood {
  paradigm::Tense tense = paradigm::Tense::None;
  paradigm::Mood mood = paradigm::Mood::None;
  bool operator==(const TenseMood&) const = default;
};

struct WordDrillChoice {
  WordDrillKind kind = WordDrillKind::kDeclension;
  base::CaseOrder case_order = base::CaseOrder::kNGDAAb;
  // Adjectives: one gender (None: all three, side by side in each case) and comparison.
  paradigm::Gender gender = paradigm::Gender::None;
  bool comparison = false;
  // Conjugation: the tenses and moods asked (all when empty) and the voices.
  std::vector<TenseMood> tenses;
  bool active = true;
  bool passive = true;
};

// Which kinds of word a drill takes.
bool DrillTakes(WordDrillKind kind, paradigm::WordKind word);

// One question: a cell of a word (or a principal part), its name and the forms accepted,
// the first the one "?" shows.
struct WordQuestion {
  paradigm::WordKind kind = paradigm::WordKind::Noun;
  std::string lemma;     // the dictionary entry, as shown
  std::string headword;  // its first part
  std::string meaning;   // in the interface language
  paradigm::Features features;
  // The stored cell: paradigm::CellKey ("gen.pl", "t01.3pl", "comp.gen.pl.f"); a
  // principal part "pp.genitive", "pp.gender", "pp.perfect".
  std::string cell;
  // A principal-parts question: which part ("genitive", "gender", "infinitive", ...);
  // empty for a cell of the paradigm.
  std::string part;
  std::vector<std::string> accepted;
  // The word's paradigm (its forms as the student types them), shared by its questions,
  // and the asked cell as the diagnosis names it; none for a cell of no drill's shape.
  std::shared_ptr<const paradigm::Paradigm> source;
  std::optional<drills::Cell> diagnosis_cell;
};

// The questions of `paradigm` under `choice`, in the order they are asked; a cell that
// holds no form is never asked. `mark` "" writes the forms without vowel length.
std::vector<WordQuestion> BuildWordQuestions(const paradigm::Paradigm& paradigm,
                                             const WordDrillChoice& choice,
                                             base::Language language, std::string_view mark);

// What a wrong answer to `question` is judged against: the word's cells of the drills'
// shapes (a noun's ten case slots, a verb's tenses by persons, an adjective's case slots of
// the asked gender and degree). Made when an answer is wrong, not with every question.
drills::Paradigm DiagnosisOf(const WordQuestion& question);

// The item a verdict on `question` is kept under: the declension exercise for nouns and
// adjectives, the conjugation exercise for verbs; paradigm "words noun" (".. adjective",
// ".. verb"), the dictionary entry without vowel marks, the cell code.
progress::Item WordItem(const WordQuestion& question);

// The question `item` (a verdict's item of WordItem) names, asked again: its word found
// among `words` by its entry, its cell by its code; none when either is gone.
std::optional<WordQuestion> QuestionOfItem(const progress::Item& item,
                                           const std::vector<const paradigm::Word*>& words,
                                           base::Language language, std::string_view mark);

// Whether `item` is one of WordItem's and its word is among `words`.
bool ItemOfWords(const progress::Item& item, const std::vector<const paradigm::Word*>& words);

// The tenses and moods a conjugation choice offers, in the grammar book's order.
std::vector<TenseMood> ChoosableTenses();

// A pass over questions: one at a time, each asked until it is answered right; a wrong
// answer gets its verdict once per asking, as in the box drills.
class WordsDrill : public BoxDrill {
 public:
  explicit WordsDrill(std::vector<WordQuestion> questions);

  const WordQuestion& Current() const { return questions_[current_]; }
  std::size_t position() const { return current_; }
  std::size_t size() const { return questions_.size(); }
  bool Done() const { return state() == DrillState::kDone; }

  int AskedBoxIndex() const override { return 0; }
  const std::string& AskedAnswer() const override { return Current().accepted.front(); }
  Verdict Judge(std::string_view entry) override;
  // After a right verdict's pause: the next question, or the end (true).
  bool AfterRight();
  // The same question asked anew after a wrong verdict's pause: a wrong answer to it
  // gets its verdict again.
  void AskedAgain() { verdict_given_ = false; }

 private:
  std::vector<WordQuestion> questions_;
  std::size_t current_ = 0;
  bool verdict_given_ = false;
};

}  // namespace verbarium::drills
