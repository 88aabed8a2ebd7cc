// The paradigm builders and the drills over a fuzzed lexicon and fuzzed draws. The input
// is verbs.cfg, a NUL byte, nouns.cfg, a NUL byte, then the controls: the settings, the
// student's actions from the front, the draws from the back. Beyond "no crash": every
// draw stays within its class, the built tables agree with the pure DeclineNoun and
// ConjugateVerb, no mark appears where none is asked, and the drills keep their rules
// whatever order the actions come in.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/field_reader.h"
#include "base/language.h"
#include "base/lexicon.h"
#include "base/random.h"
#include "base/settings.h"
#include "base/text_codec.h"
#include "drills/declension/declension_drill.h"
#include "drills/pronouns/pronoun_cells.h"
#include "drills/pronouns/pronoun_drill.h"
#include "drills/score.h"
#include "fuzz_check.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/grammar_labels.h"
#include "paradigm/irregular_verbs.h"
#include "paradigm/pronouns.h"
#include "paradigm/verb_glosses.h"

using namespace verbarium;

namespace {

// The controls: actions are taken from the front, draws from the back, each side
// repeating from its start once it runs out.
class Controls : public base::Random {
 public:
  explicit Controls(std::string_view bytes) : bytes_(bytes) {}
  int Byte() {
    if (bytes_.empty()) return 0;
    const auto b = static_cast<unsigned char>(bytes_[front_ % bytes_.size()]);
    ++front_;
    return b;
  }
  bool Exhausted() const { return front_ >= bytes_.size(); }
  // While set, every draw is also appended here.
  void Record(std::vector<double>* draws) { record_ = draws; }
  double Next() override {
    const double u = Draw();
    if (record_ != nullptr) record_->push_back(u);
    return u;
  }

 private:
  // A draw u in [0, 1), the very top of the range included. Once the input's draws are
  // used up a generator seeded by them goes on, so that a "draw until a free one" loop
  // meets fresh values; only an input of fewer than four bytes is a stuck source.
  double Draw() {
    if (bytes_.empty()) return 0.0;
    if (back_ + 2 > bytes_.size() && bytes_.size() >= 4) {
      if (state_ == 0) state_ = 1;
      state_ ^= state_ << 13;
      state_ ^= state_ >> 7;
      state_ ^= state_ << 17;
      return static_cast<double>(state_ >> 11) / 9007199254740992.0;  // 2^53
    }
    const auto hi = static_cast<unsigned char>(bytes_[bytes_.size() - 1 - back_ % bytes_.size()]);
    ++back_;
    const auto lo = static_cast<unsigned char>(bytes_[bytes_.size() - 1 - back_ % bytes_.size()]);
    ++back_;
    state_ = state_ * 31 + hi * 256 + lo;
    if (hi == 0xFF && lo == 0xFF) return std::nextafter(1.0, 0.0);
    return (hi * 256 + lo) / 65536.0;
  }

  std::vector<double>* record_ = nullptr;
  std::string_view bytes_;
  std::size_t front_ = 0;
  std::size_t back_ = 0;
  std::uint64_t state_ = 0x9E3779B97F4A7C15u;
};

bool HasColon(const std::string& text) { return text.find(':') != std::string::npos; }

void CheckDeclension(const paradigm::DeclensionTables& tables, const base::Lexicon& lexicon,
                     base::Language language, std::string_view mark) {
  for (int k = 1; k <= 9; ++k) {
    const int count = paradigm::NounDrawCount(lexicon, k);
    FUZZ_CHECK(count >= 0 && count <= base::Lexicon::NounCapacity(k));
    const int position = tables.NounPosition[k];
    FUZZ_CHECK(position >= 1 && position <= std::max(count, 1));
    if (count >= 1) {
      FUZZ_CHECK(paradigm::IsAskedPosition(k, position) || position == 1);
      const base::NounEntry* entry = k >= 5 && k <= 7 ? nullptr : &lexicon.Nouns[k][position];
      const paradigm::DeclinedNoun noun = paradigm::DeclineNoun(entry, k, position, language, mark);
      FUZZ_CHECK(noun.forms == tables.NounForms[k]);
      FUZZ_CHECK(noun.endings == tables.NounEndings[k]);
    }
    if (mark.empty() && !HasColon(tables.MainStem[k]) && !HasColon(tables.SecondaryStem[k])) {
      for (const std::string& form : tables.NounForms[k]) FUZZ_CHECK(!HasColon(form));
    }
  }
}

// `draws` are those the verb engine made: one per regular conjugation with verbs, in
// the documented order 1, 2, 3, 5, 4.
void CheckConjugation(const paradigm::ConjugationTables& tables, const base::Lexicon& lexicon,
                      std::string_view mark, const std::vector<double>& draws) {
  std::size_t next_draw = 0;
  for (int c :
       {paradigm::kFirstConjugation, paradigm::kSecondConjugation, paradigm::kThirdConjugation,
        paradigm::kThirdIoConjugation, paradigm::kFourthConjugation}) {
    const base::VerbClass group = *paradigm::LexiconGroupOf(c);
    const int count = std::clamp<int>(lexicon.Count(group), 0, base::Lexicon::kVerbCapacity);
    int position = 1;
    if (count > 0) {
      FUZZ_CHECK(next_draw < draws.size());
      position = static_cast<int>(std::floor(draws[next_draw++] * count)) + 1;
    }
    FUZZ_CHECK(paradigm::ConjugateVerb(lexicon.Verb(group, position), c, mark).forms ==
               tables.VerbForms[c]);
    FUZZ_CHECK(tables.VerbForms[c][0].empty());
    for (int slot = 127; slot < paradigm::kVerbSlots; ++slot) {
      FUZZ_CHECK(tables.VerbForms[c][slot].empty());
    }
  }
  FUZZ_CHECK(next_draw == draws.size());
  for (int c : {paradigm::kEsse, paradigm::kVelle, paradigm::kFerre}) {
    FUZZ_CHECK(!tables.Form(c, 1, 1).empty());
    if (mark.empty()) {
      for (const std::string& form : tables.VerbForms[c]) FUZZ_CHECK(!HasColon(form));
    }
  }
}

// Any order of the student's actions; the drill's rules hold throughout.
void DrillDeclension(const paradigm::DeclensionTables& tables, Controls& controls,
                     drills::DeclensionProgress& progress, base::CaseOrder case_order,
                     base::DrillOrder drill_order, drills::Score& score) {
  const int noun_class = drills::DeclensionClassOfRow(controls.Byte() % 9);
  drills::DeclensionDrill drill(progress, tables.NounForms[noun_class], case_order, drill_order,
                                controls);
  drills::Verdict last = drills::Verdict::kNone;
  int rights_in_pass = 0;
  for (int step = 0; step < 200 && drill.state() != drills::DrillState::kDone; ++step) {
    FUZZ_CHECK(drill.AskedBoxIndex() >= 0 && drill.AskedBoxIndex() < drills::kCaseSlots);
    const drills::DrillState before = drill.state();
    switch (controls.Byte() % 8) {
      case 0:
        drill.EnterBox();
        break;
      case 1:
      case 2: {
        const drills::Verdict verdict = drill.Judge(drill.ExpectedAnswer());
        FUZZ_CHECK(verdict == (before == drills::DrillState::kAsking ? drills::Verdict::kRight
                                                                     : drills::Verdict::kNone));
        if (verdict != drills::Verdict::kNone) {
          last = verdict;
          score.CountRight();
        }
        break;
      }
      case 3: {
        const drills::Verdict verdict = drill.Judge(drill.ExpectedAnswer() + "x");
        if (before != drills::DrillState::kAsking) FUZZ_CHECK(verdict == drills::Verdict::kNone);
        FUZZ_CHECK(verdict != drills::Verdict::kRight);
        if (verdict != drills::Verdict::kNone) {
          last = verdict;
          score.CountWrong();
        }
        break;
      }
      case 4:
      case 5: {
        const bool judging_right =
            before == drills::DrillState::kJudging && last == drills::Verdict::kRight;
        const drills::DeclensionDrill::Next next = drill.AfterRight();
        if (judging_right) {
          ++rights_in_pass;
          FUZZ_CHECK(rights_in_pass <= drills::kCaseSlots);
          if (next == drills::DeclensionDrill::Next::kPassComplete) {
            FUZZ_CHECK(drill.CurrentCase() == 0);
            FUZZ_CHECK(drill.state() == drills::DrillState::kDone);
          } else {
            FUZZ_CHECK(drill.state() == drills::DrillState::kAsking);
          }
        } else if (before != drills::DrillState::kJudging) {
          FUZZ_CHECK(drill.state() == before);
        }
        break;
      }
      case 6:
        if (drill.BeginShowAnswer()) {
          FUZZ_CHECK(before == drills::DrillState::kAsking);
          drill.EndShowAnswer();
        }
        break;
      default:
        if (before == drills::DrillState::kJudging && last == drills::Verdict::kWrong) {
          drill.AfterWrong();
          FUZZ_CHECK(drill.state() == drills::DrillState::kAsking);
        } else if (controls.Byte() % 16 == 0) {
          drill.Quit();
          FUZZ_CHECK(progress.CurrentCase == 0);
        }
    }
  }
}

void DrillPronouns(const paradigm::PronounTables& tables, Controls& controls,
                   drills::PronounDoneFlags& done, base::CaseOrder case_order,
                   base::DrillOrder drill_order) {
  const int group_base = drills::PronounGroupBaseOfRow(controls.Byte() % 5);
  drills::PronounDrill drill(done, group_base, drills::PronounGroupCellsOf(tables, group_base),
                             case_order, drill_order, controls);
  int rights = 0;
  for (int step = 0; step < 300 && drill.state() != drills::DrillState::kDone; ++step) {
    FUZZ_CHECK(drill.CurrentBox() >= 1 && drill.CurrentBox() <= drills::kPronounBoxes);
    FUZZ_CHECK(drill.CurrentColumn() >= group_base && drill.CurrentColumn() < group_base + 3);
    FUZZ_CHECK(drill.CurrentRow() >= 1 && drill.CurrentRow() <= drills::kPronounRows);
    if (drill.CurrentCellBlank()) FUZZ_CHECK(drill.ExpectedPronoun().empty());
    const int action = controls.Byte() % 4;
    if (action == 0) {
      FUZZ_CHECK(drill.Judge(drill.ExpectedPronoun() + "x") == drills::Verdict::kWrong);
      drill.AfterWrong();
      continue;
    }
    if (action == 1 && drill.BeginShowAnswer()) {
      drill.EndShowAnswer();
      continue;
    }
    FUZZ_CHECK(drill.Judge(drill.ExpectedPronoun()) == drills::Verdict::kRight);
    FUZZ_CHECK(drill.Judge(drill.ExpectedPronoun()) == drills::Verdict::kNone);
    const int page = drill.PronounPage();
    const drills::PronounDrill::Next next = drill.AfterRight();
    ++rights;
    FUZZ_CHECK(rights <= 2 * drills::kPronounBoxes);
    if (next == drills::PronounDrill::Next::kPluralPage) {
      FUZZ_CHECK(page == 0 && drill.PronounPage() == 1);
    }
    if (next == drills::PronounDrill::Next::kDrillComplete) FUZZ_CHECK(page == 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  const std::size_t first = std::min(input.find('\0'), input.size());
  const std::size_t second =
      std::min(input.find('\0', std::min(first + 1, input.size())), input.size());
  const std::string_view verbs = input.substr(0, first);
  const std::string_view nouns =
      input.substr(std::min(first + 1, input.size()), second - std::min(first + 1, input.size()));
  Controls controls(input.substr(std::min(second + 1, input.size())));

  base::Settings settings;
  const int options = controls.Byte();
  settings.ShowVowelLength = (options & 1) ? base::kOn : base::kOff;
  base::SetCaseOrder(settings, (options & 2) ? base::CaseOrder::kNAGDAb : base::CaseOrder::kNGDAAb);
  base::SetDrillOrder(settings,
                      (options & 4) ? base::DrillOrder::kRandom : base::DrillOrder::kSequential);
  constexpr base::Language kLanguages[] = {base::Language::English, base::Language::French,
                                           base::Language::Italian, base::Language::Latin,
                                           base::Language::German,  base::Language::Spanish,
                                           base::Language::Unknown};
  const base::Language language = kLanguages[(options >> 3) % 7];
  // The quizzes build with marks whatever the setting.
  const std::string mark = (options & 0x80) ? ":" : base::VowelMarkFor(settings);
  const bool shown = base::IsOn(settings.ShowVowelLength);

  base::Lexicon lexicon;
  base::FieldReader verb_reader(base::DecodeWindows1252(verbs));
  if (!base::ReadVerbLexiconText(verb_reader, shown, lexicon)) {
    base::FieldReader noun_reader(base::DecodeWindows1252(nouns));
    base::ReadNounLexiconText(noun_reader, shown, lexicon);
  }

  paradigm::DeclensionTables declension;
  paradigm::ConjugationTables conjugation;
  paradigm::PronounTables pronouns;
  paradigm::BuildPronounTable(pronouns, mark);
  drills::DeclensionProgress progress;
  drills::PrepareDeclensionChooser(progress, base::DrillOrderOf(settings), controls);
  FUZZ_CHECK(progress.CurrentCase >= 0 && progress.CurrentCase < drills::kCaseSlots);
  drills::PronounDoneFlags done{};
  drills::Score score;

  // A few rounds, as a student enters drills one after another.
  for (int round = 0; round < 2; ++round) {
    paradigm::BuildDeclensionTable(declension, lexicon, language, mark, controls);
    CheckDeclension(declension, lexicon, language, mark);

    // The asked form may be anything a window holds, in range or not.
    const int asked_conjugation = static_cast<signed char>(controls.Byte());
    const int asked_tense = static_cast<signed char>(controls.Byte());
    const int asked_person = static_cast<signed char>(controls.Byte());
    std::vector<double> draws;
    controls.Record(&draws);
    paradigm::RunVerbEngine(conjugation, lexicon, language, mark, controls, asked_conjugation,
                            asked_tense);
    controls.Record(nullptr);
    CheckConjugation(conjugation, lexicon, mark, draws);
    paradigm::BuildIrregularVerbs(conjugation, language, mark);
    paradigm::BuildGrammarLabels(conjugation, language, asked_conjugation, asked_tense);
    paradigm::VerbGlossCaption(conjugation, language, asked_conjugation, asked_tense, asked_person);
    for (int c = 1; c <= paradigm::kFerre && round == 0; ++c) {
      for (int t = 1; t <= paradigm::kTenseCount; ++t) {
        for (int p = 0; p < paradigm::kPersonCount; ++p) {
          const std::optional<std::string> gloss =
              paradigm::VerbGlossCaption(conjugation, language, c, t, p);
          if (language != base::Language::English) FUZZ_CHECK(!gloss.has_value());
        }
      }
    }

    DrillDeclension(declension, controls, progress, base::CaseOrderOf(settings),
                    base::DrillOrderOf(settings), score);
    DrillPronouns(pronouns, controls, done, base::CaseOrderOf(settings),
                  base::DrillOrderOf(settings));
    FUZZ_CHECK(score.RightCount <= score.AnsweredCount);
    FUZZ_CHECK(score.ScorePercent >= 0 && score.ScorePercent <= 100);
    if (controls.Exhausted()) break;
  }
  return 0;
}
