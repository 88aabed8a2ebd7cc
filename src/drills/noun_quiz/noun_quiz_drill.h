#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drills/diagnosis.h"
#include "drills/drill_common.h"
#include "paradigm/declension.h"
#include "paradigm/word.h"

namespace verbarium::base {
class Random;
}

namespace verbarium::drills {

// The quiz asks classes 1..8 (the third-declension neuters are never drawn) and slots
// 0..8 (the ablative plural is never asked; it can still be part of an answer).
inline constexpr int kNounQuizClasses = 8;
inline constexpr int kNounQuizSlots = 9;

// One flag per case slot 0..9.
using NounQuizSlotFlags = std::array<bool, paradigm::kCaseSlots>;

// The entries of DeclList, in list order.
enum class NounQuizDeclension { kFirst, kSecond, kThird, kThirdIStem, kFourth, kFifth };
inline constexpr int kNounQuizDeclensions = 6;

// The text of a DeclList entry; the same in every interface language.
const char* NounQuizDeclensionText(NounQuizDeclension declension);

// The declension a class belongs to: 1 first; 2, 3, 4 second; 8 and 9 third; 5, 6 fourth;
// 7 fifth. Any other number gives the first.
NounQuizDeclension NounQuizDeclensionOf(int noun_class);

// The declensions the options window offers, in its order: the i-stem entry has no class
// the quiz draws, so it cannot be chosen there.
inline constexpr std::array<NounQuizDeclension, 5> kNounQuizIncludable = {
    NounQuizDeclension::kFirst, NounQuizDeclension::kSecond, NounQuizDeclension::kThird,
    NounQuizDeclension::kFourth, NounQuizDeclension::kFifth};

// Which declensions the quiz draws from. Every one at first; at least one stays included.
class NounQuizInclusion {
 public:
  bool Includes(NounQuizDeclension declension) const;
  // Includes or leaves out `declension`. Leaving out the last included one, or choosing
  // one that cannot be included, changes nothing; returns whether the choice holds now.
  bool Set(NounQuizDeclension declension, bool included);
  // The included classes among 1..8, ascending.
  std::vector<int> Classes() const;

 private:
  std::array<bool, kNounQuizDeclensions> included_ = {true, true, true, false, true, true};
};

struct NounQuizDraw {
  int noun_class = 1;  // NounQuizClass
  int slot = 0;        // NounQuizSlot
};

// Draws the class, then the slot. With every declension included the class is
// floor(u × 8) + 1; otherwise u picks among the included classes alone.
NounQuizDraw DrawNounQuizQuestion(const NounQuizInclusion& inclusion, base::Random& random);

// NounQuizAnswerSlots: every slot of `noun_class` whose form equals the form of `slot`,
// in the built `tables`. The asked slot is always among them.
NounQuizSlotFlags NounQuizAnswerSlots(const paradigm::DeclensionTables& tables, int noun_class,
                                      int slot);

// The cases and numbers of `slots`: "singular", then " Nominative" … " Ablative" for the
// flagged singular slots; " Plural", then the same names for the flagged plural slots.
std::string NounQuizCaseText(const NounQuizSlotFlags& slots);

// What NounRightAnswer shows: the class title followed directly by the case text, e.g.
// "First Declension:singular Genitive Dative Plural Nominative".
std::string NounQuizIdentification(const std::string& title, const NounQuizSlotFlags& slots);

// Right when exactly the answer slots are ticked and the chosen entry is the declension of
// `noun_class`.
bool IsRightNounQuizAnswer(const NounQuizSlotFlags& answer, int noun_class,
                           const NounQuizSlotFlags& ticked, NounQuizDeclension chosen);

// A wrong identification of `form` (of the declension `expected`, the list's right entry,
// standing in `answer`): the cells ticked and the declension chosen, then the reading that
// is right. None when nothing was ticked, since no reading was named.
std::optional<Diagnosis> NounQuizReading(const std::string& form, NounQuizDeclension expected,
                                         const NounQuizSlotFlags& answer,
                                         const NounQuizSlotFlags& ticked,
                                         NounQuizDeclension chosen);

// A question drawn from the student's own nouns (the lessons chosen in My Words): which
// noun, its slot 0..8, the quiz's class standing for its declension (1, 2, 8, 5, 7; 9 for
// a third-declension i-stem) and the list entry that is right for it.
struct NounQuizWordDraw {
  std::size_t word = 0;
  int slot = 0;
  int noun_class = 1;
  NounQuizDeclension declension = NounQuizDeclension::kFirst;
};

// The list entry a word-file noun's declension names; none for another kind of word or a
// declension outside 1..5.
std::optional<NounQuizDeclension> NounQuizDeclensionOfWord(const paradigm::Word& word);

// The noun's forms in the quiz's slots 0..9 (nominative to ablative, singular then
// plural), the first accepted form of each cell; empty where the noun has none.
paradigm::CaseRow NounQuizFormsOf(const paradigm::Paradigm& paradigm);

// Draws one of `paradigms` whose declension the list names and which has a form in a
// slot the quiz asks (0..8), uniformly among them, then one of its filled asked slots.
// None when no paradigm qualifies.
std::optional<NounQuizWordDraw> DrawNounQuizWord(const std::vector<paradigm::Paradigm>& paradigms,
                                                 base::Random& random);

// One run of the noun quiz: the question asked, the verdicts, "?" and Skip. The window
// shows what this holds and forwards the student's actions.
//  asking:  a question is asked; OK may judge it;
//  judging: a verdict is being served; the identification is on show;
//  showing: "?" or Skip shows the identification for the pause;
//  done:    the quiz was left.
class NounQuizDrill {
 public:
  // Builds a fresh declension of every class into the tables it is given, with vowel
  // length always marked (":").
  using BuildTables = std::function<void(paradigm::DeclensionTables&)>;

  // `random` must outlive the drill. No question is asked (the drill is done) until Ask().
  NounQuizDrill(BuildTables build, base::Random& random);

  // The student's own nouns, inflected: what "From My Words" draws from.
  using ChosenNouns = std::function<std::vector<paradigm::Paradigm>()>;

  // Draws a question from the included declensions, builds its tables and asks it; with
  // "From My Words" on and a noun to draw, a form of one of the chosen nouns instead.
  void Ask();

  void SetChosenNouns(ChosenNouns chosen) { chosen_ = std::move(chosen); }
  // Whether any chosen noun can be asked (the option is offered only then).
  bool HasChosenNouns() const;
  bool from_words() const { return from_words_; }
  void SetFromWords(bool on) { from_words_ = on; }
  // Whether the question asked is a chosen noun's.
  bool asking_word() const { return asking_word_; }

  DrillState state() const { return state_; }
  // Changes with every question and when the quiz is left, so that a step postponed by a
  // pause can tell whether it still applies.
  std::uint64_t asked_item() const { return asked_item_; }

  int noun_class() const { return draw_.noun_class; }
  int slot() const { return draw_.slot; }
  const std::string& form() const;        // NounQuizForm
  const std::string& gloss_line() const;  // NounQuizInfo
  const NounQuizSlotFlags& answer_slots() const { return answer_slots_; }
  const std::string& identification() const { return identification_; }
  // The list entry that is right for the question asked.
  NounQuizDeclension expected() const { return expected_; }
  // Whether NounRightAnswer shows the identification now: only while a verdict, "?" or
  // Skip is being served, never while the student is answering.
  bool IdentificationShown() const {
    return state_ == DrillState::kJudging || state_ == DrillState::kShowing;
  }
  const paradigm::DeclensionTables& tables() const { return tables_; }

  NounQuizInclusion& inclusion() { return inclusion_; }
  const NounQuizInclusion& inclusion() const { return inclusion_; }

  // OK with `ticked` boxes and `chosen` entry. A verdict only while asking; it moves to
  // judging.
  Verdict Judge(const NounQuizSlotFlags& ticked, NounQuizDeclension chosen);
  // After the pause of a right verdict: the next question. Nothing unless a right verdict
  // is being served.
  void AfterRight();
  // After the pause of a wrong verdict: the same question again. Nothing unless a wrong
  // verdict is being served.
  void AfterWrong();

  // "?": true when the identification may be shown now (moves to showing).
  bool BeginShowAnswer();
  // The pause of "?" is over: the same question again.
  void EndShowAnswer();
  // Skip: true when the identification may be shown now (moves to showing); after the
  // pause, AfterSkip asks the next question. No verdict either way.
  bool BeginSkip();
  void AfterSkip();

  // The quiz is left.
  void Quit();

 private:
  BuildTables build_;
  base::Random& random_;
  paradigm::DeclensionTables tables_;
  NounQuizInclusion inclusion_;
  ChosenNouns chosen_;
  bool from_words_ = false;
  bool asking_word_ = false;
  // The list entry that is right for the question asked.
  NounQuizDeclension expected_ = NounQuizDeclension::kFirst;
  NounQuizDraw draw_;
  NounQuizSlotFlags answer_slots_{};
  std::string identification_;
  DrillState state_ = DrillState::kDone;
  Verdict verdict_ = Verdict::kNone;  // the one being served while judging
  std::uint64_t asked_item_ = 0;
};

}  // namespace verbarium::drills
