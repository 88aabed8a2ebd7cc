#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drills/drill_common.h"
#include "progress/card_schedule.h"
#include "vocab/vocab_list.h"

namespace verbarium::base {
class Random;
}

namespace verbarium::vocab {

// Positions 1..300 exist from the start; a longer list adds its own when it is loaded.
inline constexpr int kCardPositions = static_cast<int>(kVocabCapacity);
// A card asked more often than this in a round is not drawn again in random order.
inline constexpr int kMaxAsksPerRound = 5;

// Due first: the cards due by their schedule across runs, the most overdue first, then
// the day's allowance of new cards, then the run ends.
enum class VocabOrder { kSequential, kRandom, kDueFirst };

// The cards' schedules across runs as the test reads and updates them; the window fills
// `schedules` from the store and writes back each review.
struct CardBook {
  progress::CardSchedules schedules;
  int new_per_day = progress::kDefaultNewCardsPerDay;
  // The student's time at the moment it is asked.
  std::function<progress::StudentClock()> clock;
};

// One answer's effect on its card's schedule, for the store.
struct CardReview {
  progress::CardKey key;
  progress::CardSchedule schedule;
};

// The Prompt menu. In English: the word is shown, the translation is typed. In Latin: the
// translation is shown, the word is typed. Mixed: drawn for each card.
enum class PromptChoice { kInEnglish, kInLatin, kMixed };

// What the student must type for the card on display.
enum class AskedSide { kTranslation, kWord };

// What stays with a position for the whole run, whatever list is loaded there.
struct CardFlags {
  bool CardOmitted = false;
  int CardAskCount = 0;
  int CardWrongCount = 0;
  // Wrong answers already made good by asking the card again at the end of a round.
  int reasked = 0;
};

// The per-position flags and counts of the whole run (index 0 unused). It outlives the
// test windows.
struct VocabRunState {
  std::vector<CardFlags> cards = std::vector<CardFlags>(kCardPositions + 1);

  // A new round: counts cleared, omit flags kept.
  void ClearCounts();
};

struct HardCard {
  int position = 0;
  std::string word;
  int wrong = 0;
  bool operator==(const HardCard&) const = default;
};

// What a round ended with: the student sees it before the next round starts.
struct RoundSummary {
  int asked = 0;
  int wrong = 0;
  std::vector<HardCard> hardest;  // up to three, most wrong answers first
};

// One short paragraph for the student.
std::string RoundSummaryText(const RoundSummary& summary);

// A list file for the test: its cards and whether the file could be opened at all.
struct VocabSource {
  VocabList cards;
  bool found = false;
  std::string name;  // the file name the student knows it by
};
VocabSource ReadVocabSource(const std::filesystem::path& path);

// The logic of the vocabulary test over one list of cards. The window shows the card and
// forwards the student's actions; this decides what is shown, judges and picks the next
// card. Positions are 1-based.
class VocabDrill : public drills::BoxDrill {
 public:
  enum class Check { kNone, kShowAnswer, kRight, kWrong };
  enum class Next {
    kCard,      // another card (or, in sequential order, maybe the same one) is on display
    kRoundEnd,  // the round ended: summary() tells how it went; a new round's card is on display
    kNoCard,    // no card may be asked; the current one stays on display
    kRunEnd,    // due order asked every card it had: RunSentence() says how it went
  };

  // `run` and `random` must outlive the drill. Starts with no cards.
  VocabDrill(VocabRunState& run, base::Random& random);

  // Puts the cards of a list in positions 1.. (any number) and shows the first card,
  // even when it is omitted; when the first card has nothing to show, the first one
  // further on that has. Order and prompt stay as they are; counts and flags are kept.
  void Load(VocabSource source);

  int CardCount() const { return static_cast<int>(cards_.size()); }
  int CurrentCard() const { return current_; }
  const VocabRecord& Card(int position) const { return cards_[position - 1]; }
  const CardFlags& Flags(int position) const { return run_.cards[position]; }
  const std::string& ListName() const { return name_; }

  // The card on display: the text shown in large letters, its note, and what must be typed.
  const std::string& ShownText() const;
  const std::string& CardNote() const;
  AskedSide asked_side() const { return side_; }
  const std::string& AskedAnswer() const override;
  int AskedBoxIndex() const override { return 0; }

  bool CurrentOmitted() const;
  // The omit box of the card on display.
  void SetCurrentOmitted(bool omitted);

  VocabOrder order() const { return order_; }
  // Due order starts its run from the card it puts first; the other orders go on from the
  // card on display.
  void SetOrder(VocabOrder order);
  // The schedules the test reads and updates (nullptr: none kept). Must outlive the drill.
  void UseCardBook(CardBook* book) { book_ = book; }
  // Marks the card on display as shown with "?" before it was answered.
  void NoteShownAnswer() { shown_first_ = true; }
  // The review of the card on display: its schedule updated in the book and given for
  // the store. None without a book or a card. Each verdict of Judge makes one.
  std::optional<CardReview> ReviewCurrent(bool right);
  // The review the last verdict made, once, for the store.
  std::optional<CardReview> TakeReview() { return std::exchange(pending_review_, std::nullopt); }
  // Due order: the sentence the run ended with, or "" while it goes on.
  const std::string& RunSentence() const { return run_sentence_; }
  // The language of that sentence.
  void SetLanguage(base::Language language) { language_ = language; }
  PromptChoice prompt() const { return prompt_; }
  // Takes effect at once: the card on display is shown the new way.
  void SetPrompt(PromptChoice prompt);
  // With vowel length hidden the check reads no length marks on either side ("amicus"
  // is "ami:cus"); shown, they count. Shown until told.
  void SetVowelLengthShown(bool shown) { vowel_length_shown_ = shown; }
  // The check: the answer and the expected text without the space around them, and
  // without length marks while vowel length is hidden; then as the drills compare.
  bool SameAnswer(std::string_view entry, std::string_view expected) const;

  // Whether OK may judge: a card is on display and some card may be asked.
  bool CanAnswer() const;
  // One sentence saying why no card can be asked, or "" when one can.
  std::string NoCardSentence() const;

  // The OK button with `entry` in the answer box: exactly "?" shows the answer, an exact
  // match (case-sensitive, no trimming) is right, anything else wrong and counted against
  // the card. Nothing unless asking and CanAnswer(). A verdict moves to judging.
  Check CheckVocabAnswer(std::string_view entry);
  drills::Verdict Judge(std::string_view entry) override;

  // After the pause that follows a right verdict: the next card by the order, counted as
  // asked. Random order draws among the cards that qualify (not omitted, something to
  // show, asked at most five times, not the card just answered); when none does, it asks
  // again the card with the most wrong answers not yet made good, and when there is none
  // it ends the round: the summary is kept, the counts cleared and a new round begins.
  // On none of these paths does random order ask the card just answered again while
  // another card may be asked. Sequential order goes on to the next card that may be
  // asked, wrapping, after at most one round of the list. Every case ends.
  Next NextCard();
  const RoundSummary& summary() const { return summary_; }
  // The tally of the round under way on this list: a round and a newly loaded list start
  // it afresh.
  int RoundAsked() const { return round_.asked; }
  int RoundWrong() const { return round_.wrong; }

 private:
  // Whether the card at `position` has something to show with the current prompt choice.
  bool HasPrompt(int position) const;
  bool Qualifies(int position) const;
  bool AnyQualifies() const;
  // Puts `position` on display, drawing its side when the prompt is mixed.
  void Show(int position);
  // The first card from `position` on (wrapping) that qualifies, else the first that has
  // something to show, else 0.
  int FirstShowable(int position) const;
  // Whether a card other than `position` may be asked.
  bool OtherQualifies(int position) const;
  int DrawRandomCard(int previous);
  int HardestCard(int previous) const;
  RoundSummary Summarize() const;
  void StartRoundTally();
  std::vector<progress::RunCard> RunCards() const;
  // Due order: the queue from the book, and the first card of it on display.
  void StartDueRun();
  int NextDueCard();
  void EndDueRun();

  VocabRunState& run_;
  base::Random& random_;
  VocabList cards_;
  bool found_ = false;
  std::string name_;
  int current_ = 0;  // 0: no card on display
  VocabOrder order_ = VocabOrder::kSequential;
  PromptChoice prompt_ = PromptChoice::kInEnglish;
  AskedSide side_ = AskedSide::kTranslation;
  RoundSummary summary_;
  CardBook* book_ = nullptr;
  bool shown_first_ = false;
  std::optional<CardReview> pending_review_;
  std::vector<int> due_queue_;  // positions, in asking order
  std::size_t due_next_ = 0;    // the next position of the queue to ask
  int due_reviewed_ = 0;
  int due_introduced_ = 0;  // the allowance already used when the run started
  bool run_over_ = false;
  std::string run_sentence_;
  base::Language language_ = base::Language::English;
  struct RoundTally {
    int asked = 0;
    int wrong = 0;
    std::vector<int> wrong_by_card;  // by position, index 0 unused
  } round_;
  bool vowel_length_shown_ = true;
};

}  // namespace verbarium::vocab
