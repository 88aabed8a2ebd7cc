#pragma once

// One form of a "My Weak Forms" pass: what the store's item names, built again from the
// lexicon as the drill it belongs to would build it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "base/lexicon.h"
#include "progress/history.h"
#include "progress/item.h"

namespace verbarium::base {
class Random;
}

namespace verbarium::drills {

struct WeakForm {
  progress::Item item;
  std::string word;      // the word as its drill shows it (a pronoun's group: empty)
  std::string gloss;     // its gloss in the interface language, if any
  std::string expected;  // exactly as the student must type it
  // Where the form stands in its paradigm, for naming the slot.
  int case_index = -1;  // 0 nominative .. 4 ablative, nouns and pronouns
  int number = -1;      // 0 singular, 1 plural
  int tense = 0;        // verbs: 1..21
  int person = 0;       // verbs: 1..6
  int pronoun_group = 0;
  int pronoun_column = 0;  // 0..2 within the group
};

// The form `item` names, long vowels written with `mark`; none when its word is no
// longer in the lexicon, its cell cannot be read or it has no form.
std::optional<WeakForm> BuildWeakForm(const progress::Item& item, const base::Lexicon& lexicon,
                                      base::Language language, std::string_view mark);

// What the form's slot is called in `language` (Italian included; an unknown language
// reads English): "dative plural"; "third person plural, Passive Imperfect Subjunctive"
// (the tense as its drill names it); "genitive singular, masculine".
std::string WeakFormSlotName(const WeakForm& form, base::Language language);

// A pass drawn from `histories`: the forms in asking order, never one whose word is gone.
std::vector<WeakForm> WeakPass(const std::vector<progress::ItemHistory>& histories,
                               const base::Lexicon& lexicon, base::Language language,
                               std::string_view mark, progress::UtcSeconds now,
                               base::Random& random);

}  // namespace verbarium::drills

#include "drills/drill_common.h"
#include "progress/weak_forms.h"
#include "ui/caption_table.h"

namespace verbarium::drills {

// The one-box window's captions: its title, WeakOK, WeakQuit, and the sentence
// "WeakNothing" for a student with nothing missed yet. Every language has its own text.
extern const ui::CaptionTable kWeakFormsCaptions;
// The chooser row "My Weak Forms", the same in the three choosers.
std::string_view WeakFormsRowCaption(base::Language language);

// One pass of "My Weak Forms": one box, the forms in the queue's order. Judged exactly as
// the box drills judge; after either verdict's pause the next form is asked, a wrong one
// coming back later (WeakPassQueue).
class WeakFormsDrill : public BoxDrill {
 public:
  explicit WeakFormsDrill(std::vector<WeakForm> forms);

  // The form being asked; the last one once the pass is over.
  const WeakForm& Current() const { return forms_[current_]; }
  bool Done() const { return queue_.Done(); }

  int AskedBoxIndex() const override { return 0; }
  const std::string& AskedAnswer() const override { return Current().expected; }
  // Right whenever it matches; wrong only once per asking.
  Verdict Judge(std::string_view entry) override;
  // The steps after a verdict's pause: the next form, or the end of the pass (true).
  bool AfterVerdict(bool right);

 private:
  std::vector<WeakForm> forms_;
  progress::WeakPassQueue queue_;
  std::size_t current_ = 0;
  bool verdict_given_ = false;
};

}  // namespace verbarium::drills
