#include "vocab/vocab_drill.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "base/random.h"
#include "vocab/list_formats.h"

namespace verbarium::vocab {
namespace {

const std::string kNothing;

std::string Counted(int n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

void VocabRunState::ClearCounts() {
  for (CardFlags& card : cards) {
    card.CardAskCount = 0;
    card.CardWrongCount = 0;
    card.reasked = 0;
  }
}

std::string RoundSummaryText(const RoundSummary& summary) {
  std::string text = "Round complete: " + Counted(summary.asked, "card", "cards") + " asked, " +
                     (summary.wrong == 0 ? std::string("no answer")
                                         : Counted(summary.wrong, "answer", "answers")) +
                     " wrong.";
  if (!summary.hardest.empty()) {
    text += summary.hardest.size() == 1 ? " Hardest card: " : " Hardest cards: ";
    for (std::size_t i = 0; i < summary.hardest.size(); ++i) {
      if (i > 0) text += ", ";
      text += summary.hardest[i].word + " (" + std::to_string(summary.hardest[i].wrong) + ")";
    }
    text += ".";
  }
  return text + " A new round begins.";
}

VocabSource ReadVocabSource(const std::filesystem::path& path) {
  VocabSource source;
  source.name = path.filename().string();
  std::error_code error;
  source.found = std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
  if (source.found) source.cards = ReadVocabList(path);
  return source;
}

VocabDrill::VocabDrill(VocabRunState& run, base::Random& random) : run_(run), random_(random) {}

void VocabDrill::Load(VocabSource source) {
  cards_ = std::move(source.cards);
  if (run_.cards.size() <= cards_.size()) run_.cards.resize(cards_.size() + 1);
  found_ = source.found;
  name_ = std::move(source.name);
  current_ = 0;
  StartRoundTally();
  if (CardCount() > 0) {
    const int first = HasPrompt(1) ? 1 : FirstShowable(1);
    if (first != 0) {
      Show(first);
      ++round_.asked;
    }
  }
  if (order_ == VocabOrder::kDueFirst) StartDueRun();
  MoveOn(drills::DrillState::kAsking);
}

void VocabDrill::SetOrder(VocabOrder order) {
  const bool was_due = order_ == VocabOrder::kDueFirst;
  order_ = order;
  if (order == VocabOrder::kDueFirst && !was_due && state() == drills::DrillState::kAsking) {
    StartDueRun();
    MoveOn(drills::DrillState::kAsking);
  } else if (order != VocabOrder::kDueFirst) {
    run_over_ = false;
    run_sentence_.clear();
  }
}

std::vector<progress::RunCard> VocabDrill::RunCards() const {
  std::vector<progress::RunCard> cards;
  cards.reserve(cards_.size());
  for (int position = 1; position <= CardCount(); ++position) {
    cards.push_back({{name_, Card(position).Word, Card(position).Translation}, !Qualifies(position)});
  }
  return cards;
}

namespace {

const progress::CardSchedules kNoSchedules;

progress::StudentClock ClockOf(const CardBook* book) {
  return book != nullptr && book->clock ? book->clock() : progress::StudentClock{};
}

}  // namespace

void VocabDrill::StartDueRun() {
  run_over_ = false;
  run_sentence_.clear();
  due_reviewed_ = 0;
  const progress::CardSchedules& schedules = book_ != nullptr ? book_->schedules : kNoSchedules;
  const int per_day = book_ != nullptr ? book_->new_per_day : progress::kDefaultNewCardsPerDay;
  const progress::StudentClock clock = ClockOf(book_);
  // The allowance is the student's, over every list the store knows.
  due_introduced_ = progress::NewCardsIntroducedToday(schedules, clock);
  const progress::DueQueue queue =
      progress::DueCardsFirst(RunCards(), schedules, clock, due_introduced_, per_day);
  due_queue_.clear();
  for (std::size_t i : queue.order) due_queue_.push_back(static_cast<int>(i) + 1);
  due_next_ = 0;
  const int first = NextDueCard();
  if (first == 0) {
    EndDueRun();
    return;
  }
  Show(first);
}

int VocabDrill::NextDueCard() {
  // A card omitted since the run started is passed over.
  while (due_next_ < due_queue_.size()) {
    const int position = due_queue_[due_next_++];
    if (Qualifies(position)) return position;
  }
  return 0;
}

void VocabDrill::EndDueRun() {
  run_over_ = true;
  const progress::CardSchedules& schedules = book_ != nullptr ? book_->schedules : kNoSchedules;
  const int per_day = book_ != nullptr ? book_->new_per_day : progress::kDefaultNewCardsPerDay;
  const progress::StudentClock clock = ClockOf(book_);
  const progress::RunEnd end =
      progress::SummarizeRun(due_reviewed_, RunCards(), schedules, clock,
                             progress::NewCardsIntroducedToday(schedules, clock), per_day);
  run_sentence_ = progress::RunEndSentence(end, language_);
}

std::optional<CardReview> VocabDrill::ReviewCurrent(bool right) {
  if (book_ == nullptr || current_ == 0) return std::nullopt;
  const VocabRecord& card = Card(current_);
  CardReview review{{name_, card.Word, card.Translation}, {}};
  progress::CardSchedule& schedule = book_->schedules[review.key];
  schedule = progress::Review(schedule, progress::RatingFor(right, shown_first_), ClockOf(book_));
  shown_first_ = false;
  review.schedule = schedule;
  return review;
}

const std::string& VocabDrill::ShownText() const {
  if (current_ == 0) return kNothing;
  const VocabRecord& card = Card(current_);
  return side_ == AskedSide::kTranslation ? card.Word : card.Translation;
}

const std::string& VocabDrill::CardNote() const {
  return current_ == 0 ? kNothing : Card(current_).Hint;
}

const std::string& VocabDrill::AskedAnswer() const {
  if (current_ == 0) return kNothing;
  const VocabRecord& card = Card(current_);
  return side_ == AskedSide::kTranslation ? card.Translation : card.Word;
}

bool VocabDrill::CurrentOmitted() const {
  return current_ != 0 && run_.cards[current_].CardOmitted;
}

void VocabDrill::SetCurrentOmitted(bool omitted) {
  if (current_ != 0) run_.cards[current_].CardOmitted = omitted;
}

void VocabDrill::SetPrompt(PromptChoice prompt) {
  prompt_ = prompt;
  // During a verdict or a shown answer the card must stay what it was; the new choice
  // applies from the next card.
  if (state() != drills::DrillState::kAsking || current_ == 0) return;
  const int position = HasPrompt(current_) ? current_ : FirstShowable(current_);
  if (position != 0) Show(position);
  MoveOn(drills::DrillState::kAsking);
}

bool VocabDrill::CanAnswer() const {
  return current_ != 0 && !run_over_ && HasPrompt(current_) && AnyQualifies();
}

std::string VocabDrill::NoCardSentence() const {
  if (!found_) return "The vocabulary list " + name_ + " could not be read.";
  if (cards_.empty()) return "The vocabulary list " + name_ + " holds no cards.";
  if (run_over_) return run_sentence_;
  if (!CanAnswer()) return "Every card of this list is empty or omitted.";
  return "";
}

VocabDrill::Check VocabDrill::CheckVocabAnswer(std::string_view entry) {
  if (state() != drills::DrillState::kAsking || !CanAnswer()) return Check::kNone;
  if (entry == "?") return BeginShowAnswer() ? Check::kShowAnswer : Check::kNone;
  return Judge(entry) == drills::Verdict::kRight ? Check::kRight : Check::kWrong;
}

bool VocabDrill::SameAnswer(std::string_view entry, std::string_view expected) const {
  std::string typed = Trimmed(entry);
  std::string wanted = Trimmed(expected);
  if (!vowel_length_shown_) {
    typed = WithoutLengthMarks(typed);
    wanted = WithoutLengthMarks(wanted);
  }
  return Matches(typed, wanted);
}

drills::Verdict VocabDrill::Judge(std::string_view entry) {
  if (state() != drills::DrillState::kAsking || !CanAnswer()) return drills::Verdict::kNone;
  StartJudging();
  const bool right = SameAnswer(entry, AskedAnswer());
  pending_review_ = ReviewCurrent(right);
  if (right) return drills::Verdict::kRight;
  ++run_.cards[current_].CardWrongCount;
  ++round_.wrong;
  ++round_.wrong_by_card[current_];
  return drills::Verdict::kWrong;
}

VocabDrill::Next VocabDrill::NextCard() {
  if (state() != drills::DrillState::kJudging) return Next::kCard;
  const int previous = current_;
  int next = 0;
  Next outcome = Next::kCard;
  if (order_ == VocabOrder::kDueFirst) {
    ++due_reviewed_;
    next = NextDueCard();
    if (next == 0) {
      EndDueRun();
      MoveOn(drills::DrillState::kAsking);
      return Next::kRunEnd;
    }
  } else if (order_ == VocabOrder::kSequential) {
    int position = current_;
    for (int step = 0; step < CardCount() && next == 0; ++step) {
      position = position % CardCount() + 1;
      if (Qualifies(position)) next = position;
    }
  } else {
    next = DrawRandomCard(previous);
    if (next == 0) {
      next = HardestCard(previous);
      if (next != 0) ++run_.cards[next].reasked;
    }
    if (next == 0 && AnyQualifies()) {
      summary_ = Summarize();
      run_.ClearCounts();
      StartRoundTally();
      next = DrawRandomCard(previous);
      if (next == 0) next = previous;  // the only card that may be asked
      outcome = Next::kRoundEnd;
    }
  }
  if (next == 0) {
    MoveOn(drills::DrillState::kAsking);
    return Next::kNoCard;
  }
  Show(next);
  ++run_.cards[next].CardAskCount;
  ++round_.asked;
  MoveOn(drills::DrillState::kAsking);
  return outcome;
}

bool VocabDrill::HasPrompt(int position) const {
  if (position < 1 || position > CardCount()) return false;
  const VocabRecord& card = Card(position);
  switch (prompt_) {
    case PromptChoice::kInEnglish:
      return !card.Word.empty();
    case PromptChoice::kInLatin:
      return !card.Translation.empty();
    case PromptChoice::kMixed:
      return !card.Word.empty() || !card.Translation.empty();
  }
  return false;
}

bool VocabDrill::Qualifies(int position) const {
  return HasPrompt(position) && !run_.cards[position].CardOmitted;
}

bool VocabDrill::AnyQualifies() const {
  for (int position = 1; position <= CardCount(); ++position) {
    if (Qualifies(position)) return true;
  }
  return false;
}

void VocabDrill::Show(int position) {
  current_ = position;
  shown_first_ = false;
  const VocabRecord& card = Card(position);
  switch (prompt_) {
    case PromptChoice::kInEnglish:
      side_ = AskedSide::kTranslation;
      break;
    case PromptChoice::kInLatin:
      side_ = AskedSide::kWord;
      break;
    case PromptChoice::kMixed:
      if (card.Word.empty()) {
        side_ = AskedSide::kWord;
      } else if (card.Translation.empty()) {
        side_ = AskedSide::kTranslation;
      } else {
        side_ = random_.Draw(2) == 0 ? AskedSide::kTranslation : AskedSide::kWord;
      }
      break;
  }
}

int VocabDrill::FirstShowable(int position) const {
  int fallback = 0;
  for (int step = 0; step < CardCount(); ++step) {
    const int p = (position - 1 + step) % CardCount() + 1;
    if (Qualifies(p)) return p;
    if (fallback == 0 && HasPrompt(p)) fallback = p;
  }
  return fallback;
}

bool VocabDrill::OtherQualifies(int position) const {
  for (int p = 1; p <= CardCount(); ++p) {
    if (p != position && Qualifies(p)) return true;
  }
  return false;
}

int VocabDrill::DrawRandomCard(int previous) {
  std::vector<int> candidates;
  for (int position = 1; position <= CardCount(); ++position) {
    if (Qualifies(position) && position != previous &&
        run_.cards[position].CardAskCount <= kMaxAsksPerRound) {
      candidates.push_back(position);
    }
  }
  if (candidates.empty()) return 0;
  return candidates[random_.Draw(static_cast<int>(candidates.size()))];
}

int VocabDrill::HardestCard(int previous) const {
  // The card just answered was answered right; it waits while any other card may be asked,
  // and the round ends rather than ask it twice in a row.
  const bool pass_over_previous = OtherQualifies(previous);
  int best = 0;
  int best_owed = 0;
  for (int position = 1; position <= CardCount(); ++position) {
    if (!Qualifies(position) || (pass_over_previous && position == previous)) continue;
    const CardFlags& card = run_.cards[position];
    const int owed = card.CardWrongCount - card.reasked;
    if (owed <= 0) continue;
    if (owed > best_owed) {
      best = position;
      best_owed = owed;
    }
  }
  return best;
}

RoundSummary VocabDrill::Summarize() const {
  RoundSummary summary;
  summary.asked = round_.asked;
  summary.wrong = round_.wrong;
  for (int position = 1; position <= CardCount(); ++position) {
    const int wrong = round_.wrong_by_card[position];
    if (wrong > 0) summary.hardest.push_back({position, Card(position).Word, wrong});
  }
  std::stable_sort(summary.hardest.begin(), summary.hardest.end(),
                   [](const HardCard& a, const HardCard& b) { return a.wrong > b.wrong; });
  if (summary.hardest.size() > 3) summary.hardest.resize(3);
  return summary;
}

void VocabDrill::StartRoundTally() {
  round_ = {};
  round_.wrong_by_card.assign(cards_.size() + 1, 0);
}

}  // namespace verbarium::vocab
