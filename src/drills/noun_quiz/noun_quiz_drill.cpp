#include "drills/noun_quiz/noun_quiz_drill.h"

#include <utility>

#include "base/random.h"

namespace verbarium::drills {

namespace {

constexpr std::array<const char*, kNounQuizDeclensions> kDeclensionTexts = {
    "First Declension",        "Second Declension", "Third Declension",
    "Third i-stem Declension", "Fourth Declension", "Fifth Declension"};

constexpr std::array<const char*, 5> kCaseNames = {" Nominative", " Genitive", " Dative",
                                                   " Accusative", " Ablative"};

// Class 9 is third declension, whether i-stem or not, and is never drawn.
constexpr std::array<NounQuizDeclension, paradigm::kNounClassRows> kDeclensionOfClass = {
    NounQuizDeclension::kFirst,  NounQuizDeclension::kFirst,  NounQuizDeclension::kSecond,
    NounQuizDeclension::kSecond, NounQuizDeclension::kSecond, NounQuizDeclension::kFourth,
    NounQuizDeclension::kFourth, NounQuizDeclension::kFifth,  NounQuizDeclension::kThird,
    NounQuizDeclension::kThird};

int Index(NounQuizDeclension declension) { return static_cast<int>(declension); }

// A cell the noun has no form in (spes has no genitive plural) is never asked: another
// of its cells is drawn instead.
int SlotWithForm(const paradigm::CaseRow& forms, int slot, base::Random& random) {
  if (!forms[slot].empty()) return slot;
  std::vector<int> filled;
  for (int s = 0; s < kNounQuizSlots; ++s) {
    if (!forms[s].empty()) filled.push_back(s);
  }
  if (filled.empty()) return slot;
  return filled[random.Draw(static_cast<int>(filled.size()))];
}

}  // namespace

const char* NounQuizDeclensionText(NounQuizDeclension declension) {
  const int index = Index(declension);
  if (index < 0 || index >= kNounQuizDeclensions) return "";
  return kDeclensionTexts[index];
}

NounQuizDeclension NounQuizDeclensionOf(int noun_class) {
  if (noun_class < 1 || noun_class >= paradigm::kNounClassRows) return NounQuizDeclension::kFirst;
  return kDeclensionOfClass[noun_class];
}

bool NounQuizInclusion::Includes(NounQuizDeclension declension) const {
  const int index = Index(declension);
  return index >= 0 && index < kNounQuizDeclensions && included_[index];
}

bool NounQuizInclusion::Set(NounQuizDeclension declension, bool included) {
  bool includable = false;
  for (NounQuizDeclension d : kNounQuizIncludable) includable = includable || d == declension;
  if (!includable) return !included;
  if (!included) {
    int others = 0;
    for (NounQuizDeclension d : kNounQuizIncludable) {
      if (d != declension && Includes(d)) ++others;
    }
    if (others == 0) return false;
  }
  included_[Index(declension)] = included;
  return true;
}

std::vector<int> NounQuizInclusion::Classes() const {
  std::vector<int> classes;
  for (int c = 1; c <= kNounQuizClasses; ++c) {
    if (Includes(NounQuizDeclensionOf(c))) classes.push_back(c);
  }
  return classes;
}

NounQuizDraw DrawNounQuizQuestion(const NounQuizInclusion& inclusion, base::Random& random) {
  std::vector<int> classes = inclusion.Classes();
  if (classes.empty()) classes = {1};  // cannot happen: one declension always stays included
  NounQuizDraw draw;
  draw.noun_class = classes[random.Draw(static_cast<int>(classes.size()))];
  draw.slot = random.Draw(kNounQuizSlots);
  return draw;
}

NounQuizSlotFlags NounQuizAnswerSlots(const paradigm::DeclensionTables& tables, int noun_class,
                                      int slot) {
  NounQuizSlotFlags flags{};
  if (noun_class < 1 || noun_class >= paradigm::kNounClassRows || slot < 0 ||
      slot >= paradigm::kCaseSlots) {
    return flags;
  }
  const paradigm::CaseRow& forms = tables.NounForms[noun_class];
  for (int s = 0; s < paradigm::kCaseSlots; ++s) flags[s] = forms[s] == forms[slot];
  return flags;
}

std::string NounQuizCaseText(const NounQuizSlotFlags& slots) {
  std::string text;
  for (bool plural : {false, true}) {
    bool any = false;
    for (int c = 0; c < 5; ++c) any = any || slots[paradigm::CaseSlot(c, plural)];
    if (!any) continue;
    text += plural ? " Plural" : "singular";
    for (int c = 0; c < 5; ++c) {
      if (slots[paradigm::CaseSlot(c, plural)]) text += kCaseNames[c];
    }
  }
  return text;
}

std::string NounQuizIdentification(const std::string& title, const NounQuizSlotFlags& slots) {
  return title + NounQuizCaseText(slots);
}

bool IsRightNounQuizAnswer(const NounQuizSlotFlags& answer, int noun_class,
                           const NounQuizSlotFlags& ticked, NounQuizDeclension chosen) {
  return ticked == answer && chosen == NounQuizDeclensionOf(noun_class);
}

std::optional<NounQuizDeclension> NounQuizDeclensionOfWord(const paradigm::Word& word) {
  if (word.kind != paradigm::WordKind::Noun) return std::nullopt;
  switch (word.group) {
    case 1:
      return NounQuizDeclension::kFirst;
    case 2:
      return NounQuizDeclension::kSecond;
    case 3:
      return word.Has("i-stem") || word.Has("mixed i-stem") ? NounQuizDeclension::kThirdIStem
                                                            : NounQuizDeclension::kThird;
    case 4:
      return NounQuizDeclension::kFourth;
    case 5:
      return NounQuizDeclension::kFifth;
    default:
      return std::nullopt;
  }
}

paradigm::CaseRow NounQuizFormsOf(const paradigm::Paradigm& paradigm) {
  constexpr std::array<paradigm::Case, 5> kCases = {
      paradigm::Case::Nominative, paradigm::Case::Genitive, paradigm::Case::Dative,
      paradigm::Case::Accusative, paradigm::Case::Ablative};
  paradigm::CaseRow forms{};
  for (const paradigm::Cell& cell : paradigm.cells) {
    const paradigm::Features& f = cell.features;
    if (cell.forms.empty() || f.verbal != paradigm::Verbal::None ||
        f.degree != paradigm::Degree::None || f.person != paradigm::Person::None) {
      continue;
    }
    for (int c = 0; c < 5; ++c) {
      if (f.grammatical_case != kCases[c]) continue;
      if (f.number != paradigm::Number::Singular && f.number != paradigm::Number::Plural) continue;
      std::string& slot = forms[paradigm::CaseSlot(c, f.number == paradigm::Number::Plural)];
      if (slot.empty()) slot = cell.forms.front();
    }
  }
  return forms;
}

std::optional<NounQuizWordDraw> DrawNounQuizWord(const std::vector<paradigm::Paradigm>& paradigms,
                                                 base::Random& random) {
  // The quiz's class for each list entry: its title and gloss row stand in for the noun's.
  constexpr std::array<int, kNounQuizDeclensions> kClassOfEntry = {1, 2, 8, 9, 5, 7};
  struct Candidate {
    std::size_t word;
    NounQuizDeclension declension;
    std::vector<int> slots;
  };
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < paradigms.size(); ++i) {
    const auto declension = NounQuizDeclensionOfWord(paradigms[i].word);
    if (!declension) continue;
    const paradigm::CaseRow forms = NounQuizFormsOf(paradigms[i]);
    Candidate candidate{i, *declension, {}};
    for (int s = 0; s < kNounQuizSlots; ++s) {
      if (!forms[s].empty()) candidate.slots.push_back(s);
    }
    if (!candidate.slots.empty()) candidates.push_back(std::move(candidate));
  }
  if (candidates.empty()) return std::nullopt;
  const Candidate& drawn = candidates[random.Draw(static_cast<int>(candidates.size()))];
  NounQuizWordDraw draw;
  draw.word = drawn.word;
  draw.declension = drawn.declension;
  draw.noun_class = kClassOfEntry[Index(drawn.declension)];
  draw.slot = drawn.slots[random.Draw(static_cast<int>(drawn.slots.size()))];
  return draw;
}

NounQuizDrill::NounQuizDrill(BuildTables build, base::Random& random)
    : build_(std::move(build)), random_(random) {}

bool NounQuizDrill::HasChosenNouns() const {
  if (!chosen_) return false;
  base::ScriptedRandom first;
  return DrawNounQuizWord(chosen_(), first).has_value();
}

void NounQuizDrill::Ask() {
  asking_word_ = false;
  if (from_words_ && chosen_) {
    const std::vector<paradigm::Paradigm> nouns = chosen_();
    if (const auto word = DrawNounQuizWord(nouns, random_)) {
      if (build_) build_(tables_);
      // The noun stands in the row of a class of its declension, so that judging, the
      // identification and the diagnosis read it as they read the lexicon's nouns.
      const paradigm::Paradigm& noun = nouns[word->word];
      draw_ = {word->noun_class, word->slot};
      expected_ = word->declension;
      tables_.NounForms[draw_.noun_class] = NounQuizFormsOf(noun);
      tables_.DeclensionTitles[draw_.noun_class] =
          std::string(NounQuizDeclensionText(expected_)) + ":";
      std::string line = noun.word.lemma;
      const std::string& meaning = noun.word.meaning.english;
      if (!meaning.empty()) line += " = " + meaning;
      tables_.NounTransGend[draw_.noun_class] = std::move(line);
      asking_word_ = true;
    }
  }
  if (!asking_word_) {
    draw_ = DrawNounQuizQuestion(inclusion_, random_);
    if (build_) build_(tables_);
    draw_.slot = SlotWithForm(tables_.NounForms[draw_.noun_class], draw_.slot, random_);
    expected_ = NounQuizDeclensionOf(draw_.noun_class);
  }
  answer_slots_ = NounQuizAnswerSlots(tables_, draw_.noun_class, draw_.slot);
  identification_ =
      NounQuizIdentification(tables_.DeclensionTitles[draw_.noun_class], answer_slots_);
  ++asked_item_;
  state_ = DrillState::kAsking;
}

const std::string& NounQuizDrill::form() const {
  return tables_.NounForms[draw_.noun_class][draw_.slot];
}

const std::string& NounQuizDrill::gloss_line() const {
  return tables_.NounTransGend[draw_.noun_class];
}

std::optional<Diagnosis> NounQuizReading(const std::string& form, NounQuizDeclension expected,
                                         const NounQuizSlotFlags& answer,
                                         const NounQuizSlotFlags& ticked,
                                         NounQuizDeclension chosen) {
  const auto cells = [](const NounQuizSlotFlags& slots) {
    std::vector<Cell> named;
    for (int slot = 0; slot < paradigm::kCaseSlots; ++slot) {
      if (slots[slot]) named.push_back(NounCell(slot));
    }
    return named;
  };
  std::vector<Cell> chosen_cells = cells(ticked);
  if (chosen_cells.empty()) return std::nullopt;
  // A class of each entry of the list; DeclensionClass names its whole declension. The
  // right reading is named by the list's right entry too: a drawn i-stem of the student's
  // own words stands in the quiz's class of the plain third declension.
  constexpr std::array<int, kNounQuizDeclensions> kClassOfEntry = {1, 2, 8, kThirdIStem, 5, 7};
  return DiagnoseQuizAnswer(form, std::move(chosen_cells),
                            DeclensionClass(kClassOfEntry[static_cast<int>(chosen)]),
                            cells(answer), DeclensionClass(kClassOfEntry[Index(expected)]));
}

Verdict NounQuizDrill::Judge(const NounQuizSlotFlags& ticked, NounQuizDeclension chosen) {
  if (state_ != DrillState::kAsking) return Verdict::kNone;
  state_ = DrillState::kJudging;
  verdict_ = ticked == answer_slots_ && chosen == expected_ ? Verdict::kRight
                 : Verdict::kWrong;
  return verdict_;
}

void NounQuizDrill::AfterRight() {
  if (state_ == DrillState::kJudging && verdict_ == Verdict::kRight) Ask();
}

void NounQuizDrill::AfterWrong() {
  if (state_ == DrillState::kJudging && verdict_ == Verdict::kWrong) state_ = DrillState::kAsking;
}

bool NounQuizDrill::BeginShowAnswer() {
  if (state_ != DrillState::kAsking) return false;
  state_ = DrillState::kShowing;
  return true;
}

void NounQuizDrill::EndShowAnswer() {
  if (state_ == DrillState::kShowing) state_ = DrillState::kAsking;
}

bool NounQuizDrill::BeginSkip() { return BeginShowAnswer(); }

void NounQuizDrill::AfterSkip() {
  if (state_ == DrillState::kShowing) Ask();
}

void NounQuizDrill::Quit() {
  ++asked_item_;
  state_ = DrillState::kDone;
}

}  // namespace verbarium::drills
