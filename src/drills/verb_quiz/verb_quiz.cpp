#include "drills/verb_quiz/verb_quiz.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "drills/verb_quiz/verb_quiz_texts.h"
#include "paradigm/lexicon_words.h"

namespace verbarium::drills {

namespace {

// The flags of tense positions are looked up by (slot − 1) div 6; slot 0 (no form)
// thus looks at position 0, as the drawn slot 0 is then rejected by its empty cell.
int TensePositionOfSlot(int slot) { return (slot - 1) / paradigm::kPersonCount; }

int DrawSlot(int conjugation, base::Random& random) {
  switch (conjugation) {
    case paradigm::kEsse:
      return random.DrawPosition(LastQuizSlot(paradigm::kEsse));
    case paradigm::kVelle:
      return random.DrawPosition(LastQuizSlot(paradigm::kVelle));
    default: {
      // Rounded to nearest, halves to even (the default rounding mode).
      const double slot = std::nearbyint(random.Next() * 126.0);
      return static_cast<int>(std::clamp(slot, 0.0, 126.0));
    }
  }
}

bool TenseOfSlotIncluded(const QuizInclusion& inclusion, int slot) {
  const int position = TensePositionOfSlot(slot);
  return position >= 0 && position < kQuizTenses && base::IsOn(inclusion.IncludedTenses[position]);
}

bool Shows(const paradigm::ConjugationTables& tables, int conjugation, int slot) {
  return slot >= 1 && slot <= LastQuizSlot(conjugation) &&
         !tables.VerbForms[conjugation][slot].empty() &&
         !tables.ConjInfinitive[conjugation].empty();
}

std::optional<QuizQuestion> FirstDrawable(const paradigm::ConjugationTables& tables,
                                          const QuizInclusion& inclusion) {
  for (int conjugation = 1; conjugation <= kQuizConjugations; ++conjugation) {
    if (!ConjugationDrawable(inclusion, conjugation)) continue;
    for (int slot = 1; slot <= LastQuizSlot(conjugation); ++slot) {
      if (TenseOfSlotIncluded(inclusion, slot) && Shows(tables, conjugation, slot)) {
        return QuizQuestion{conjugation, slot};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<QuizQuestion> DrawQuizSlot(const paradigm::ConjugationTables& tables,
                                         const QuizInclusion& inclusion, base::Random& random) {
  if (!HoldsAnyForm(inclusion)) return std::nullopt;
  for (int round = 0; round < kMaxRedraws; ++round) {
    int conjugation = 0;
    // A conjugation without a form in any included tense would keep the slot draw
    // going for ever (velle with only passive tenses): it is drawn again instead.
    for (int i = 0; i < kMaxRedraws && !ConjugationDrawable(inclusion, conjugation); ++i) {
      conjugation = random.DrawPosition(kQuizConjugations);
    }
    if (!ConjugationDrawable(inclusion, conjugation)) break;
    int slot = DrawSlot(conjugation, random);
    for (int i = 0; i < kMaxRedraws && !TenseOfSlotIncluded(inclusion, slot); ++i) {
      slot = DrawSlot(conjugation, random);
    }
    if (!TenseOfSlotIncluded(inclusion, slot)) break;
    if (Shows(tables, conjugation, slot)) return QuizQuestion{conjugation, slot};
  }
  return FirstDrawable(tables, inclusion);
}

bool IsRightQuizAnswer(const paradigm::ConjugationTables& tables, const QuizQuestion& question,
                       const QuizAnswer& answer) {
  if (answer.conjugation_position + 1 != question.conjugation) return false;
  if (answer.person < 1 || answer.person > 3) return false;
  const int tense = answer.tense_position + 1;
  if (tense < 1 || tense > LastQuizTense(question.conjugation)) return false;
  const int slot = paradigm::VerbSlot(tense, answer.plural ? answer.person + 3 : answer.person);
  const std::string& shown = tables.VerbForms[question.conjugation][question.slot];
  return !shown.empty() && tables.VerbForms[question.conjugation][slot] == shown;
}

std::vector<int> QuizReadings(const paradigm::ConjugationTables& tables,
                              const QuizQuestion& question) {
  std::vector<int> readings = {question.slot};
  const auto& column = tables.VerbForms[question.conjugation];
  const std::string& shown = column[question.slot];
  if (shown.empty()) return readings;
  for (int slot = 1; slot <= LastQuizSlot(question.conjugation); ++slot) {
    if (slot != question.slot && column[slot] == shown) readings.push_back(slot);
  }
  return readings;
}

std::optional<Diagnosis> QuizAnswerReading(const paradigm::ConjugationTables& tables,
                                           const QuizQuestion& question, const QuizAnswer& answer) {
  const int conjugation = answer.conjugation_position + 1;
  const int tense = answer.tense_position + 1;
  if (conjugation < 1 || tense < 1 || answer.person < 1 || answer.person > 3) return std::nullopt;
  const auto cell = [](int slot) {
    return VerbCell((slot - 1) / paradigm::kPersonCount + 1, (slot - 1) % paradigm::kPersonCount + 1);
  };
  std::vector<Cell> right;
  for (int slot : QuizReadings(tables, question)) right.push_back(cell(slot));
  return DiagnoseQuizAnswer(tables.VerbForms[question.conjugation][question.slot],
                            {VerbCell(tense, answer.plural ? answer.person + 3 : answer.person)},
                            {true, conjugation}, std::move(right), {true, question.conjugation});
}

std::optional<int> QuizConjugationOfWord(const paradigm::Word& word) {
  if (word.kind != paradigm::WordKind::Verb) return std::nullopt;
  switch (word.group) {
    case 1:
      return paradigm::kFirstConjugation;
    case 2:
      return paradigm::kSecondConjugation;
    case 3:
      return word.Has("-io") ? paradigm::kThirdIoConjugation : paradigm::kThirdConjugation;
    case 4:
      return paradigm::kFourthConjugation;
    case 0:
      // Only the irregular verbs the list names; a compound (possum, aufero:) is another
      // verb, with forms the named one lacks.
      if (word.headword == "sum") return paradigm::kEsse;
      if (word.headword == "volo:") return paradigm::kVelle;
      if (word.headword == "fero:") return paradigm::kFerre;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::array<std::string, paradigm::kVerbSlots> QuizFormsOf(const paradigm::Paradigm& paradigm) {
  std::array<std::string, paradigm::kVerbSlots> forms{};
  for (const paradigm::Cell& cell : paradigm.cells) {
    if (cell.forms.empty() || cell.features.verbal != paradigm::Verbal::None) continue;
    const auto named = paradigm::VerbSlotOf(cell.features);
    if (!named) continue;
    const int slot = paradigm::VerbSlot(named->tense, named->person);
    if (slot < 1 || slot >= paradigm::kVerbSlots) continue;
    // The features must be those the slot stands for: a future imperative has no slot.
    if (paradigm::VerbSlotFeatures(named->tense, named->person) != cell.features) continue;
    if (forms[slot].empty()) forms[slot] = cell.forms.front();
  }
  return forms;
}

std::optional<QuizWordQuestion> DrawQuizWord(const std::vector<paradigm::Paradigm>& paradigms,
                                             const QuizInclusion& inclusion, base::Random& random) {
  struct Candidate {
    std::size_t word;
    int conjugation;
    std::vector<int> slots;
  };
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < paradigms.size(); ++i) {
    const auto conjugation = QuizConjugationOfWord(paradigms[i].word);
    if (!conjugation || !inclusion.ConjugationIncluded(*conjugation)) continue;
    const auto forms = QuizFormsOf(paradigms[i]);
    Candidate candidate{i, *conjugation, {}};
    for (int slot = 1; slot <= LastQuizSlot(*conjugation); ++slot) {
      if (!forms[slot].empty() && TenseOfSlotIncluded(inclusion, slot))
        candidate.slots.push_back(slot);
    }
    if (!candidate.slots.empty()) candidates.push_back(std::move(candidate));
  }
  if (candidates.empty()) return std::nullopt;
  const Candidate& drawn = candidates[random.Draw(static_cast<int>(candidates.size()))];
  const int slot = drawn.slots[random.Draw(static_cast<int>(drawn.slots.size()))];
  return QuizWordQuestion{drawn.word, {drawn.conjugation, slot}};
}

VerbQuiz::VerbQuiz(QuizInclusion& inclusion, BuildTables build, base::Random& random)
    : build_(std::move(build)),
      random_(random),
      tables_(std::make_unique<paradigm::ConjugationTables>()) {
  PrepareQuizInclusion(inclusion);
  drawn_from_ = inclusion;
}

std::vector<QuizListEntry> VerbQuiz::ConjugationList(base::Language language) const {
  return QuizConjListEntries(drawn_from_, language);
}

std::vector<QuizListEntry> VerbQuiz::TenseList(base::Language language) const {
  return QuizTenseListEntries(drawn_from_, language);
}

bool VerbQuiz::DrawQuizQuestion() {
  if (build_) build_(*tables_);
  asking_word_ = false;
  if (chosen_) {
    const std::vector<paradigm::Paradigm> verbs = chosen_();
    if (const auto drawn = DrawQuizWord(verbs, drawn_from_, random_)) {
      // The verb stands in the column of its conjugation, so that judging, "?", the
      // diagnosis and the progress item read it as they read the lexicon's verbs.
      const paradigm::Paradigm& verb = verbs[drawn->word];
      const int conjugation = drawn->question.conjugation;
      tables_->VerbForms[conjugation] = QuizFormsOf(verb);
      const auto& parts = verb.word.principal_parts;
      tables_->ConjInfinitive[conjugation] =
          parts.size() > 1 && !parts[1].empty() ? parts[1] : verb.word.headword;
      question_ = drawn->question;
      asking_word_ = true;
      return true;
    }
  }
  question_ = DrawQuizSlot(*tables_, drawn_from_, random_);
  return question_.has_value();
}

const std::string& VerbQuiz::QuizItem() const {
  static const std::string kNone;
  return question_ ? tables_->VerbForms[question_->conjugation][question_->slot] : kNone;
}

const std::string& VerbQuiz::QuizBaseForm() const {
  static const std::string kNone;
  return question_ ? tables_->ConjInfinitive[question_->conjugation] : kNone;
}

Verdict VerbQuiz::CheckQuizAnswer(const QuizAnswer& answer) {
  if (state_ != DrillState::kAsking || !question_) return Verdict::kNone;
  state_ = DrillState::kJudging;
  if (!IsRightQuizAnswer(*tables_, *question_, answer)) return Verdict::kWrong;
  DrawQuizQuestion();
  return Verdict::kRight;
}

void VerbQuiz::AfterVerdict() {
  if (state_ == DrillState::kJudging) state_ = DrillState::kAsking;
}

bool VerbQuiz::Skip() {
  if (state_ == DrillState::kShowing || state_ == DrillState::kDone) return false;
  DrawQuizQuestion();
  return true;
}

bool VerbQuiz::BeginShowAnswer() {
  if (state_ != DrillState::kAsking || !question_) return false;
  state_ = DrillState::kShowing;
  return true;
}

void VerbQuiz::EndShowAnswer() {
  if (state_ == DrillState::kShowing) state_ = DrillState::kAsking;
}

std::string VerbQuiz::CorrectAnswerText(base::Language language) const {
  if (!question_) return {};
  std::string text;
  for (int slot : QuizReadings(*tables_, *question_)) {
    if (!text.empty()) text += '\n';
    text += drills::CorrectAnswerText(language, question_->conjugation, slot);
  }
  return text;
}

void VerbQuiz::Quit() {
  state_ = DrillState::kDone;
  ++asked_item_;
}

}  // namespace verbarium::drills
