#include <algorithm>
#include <memory>
#include <vector>

#include "base/app_state.h"
#include "commands.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/pronouns.h"

namespace verbarium::tools {
namespace {

namespace fs = std::filesystem;

// State that reads the folder's lexicon as the program would with the given vowel-length
// setting. The builders' draws come from `random`.
std::unique_ptr<base::AppState> StateFor(const fs::path& folder, bool vowel_length,
                                        std::unique_ptr<base::Random> random) {
  auto state = std::make_unique<base::AppState>(folder, std::move(random));
  state->settings.ShowVowelLength = vowel_length ? base::kOn : base::kOff;
  state->SyncVowelMark();
  base::ReadVerbLexicon(state->File("verbs.cfg"), vowel_length, state->lexicon);
  base::ReadNounLexicon(state->File("nouns.cfg"), vowel_length, state->lexicon);
  return state;
}

// Makes the builders draw chosen positions: the n-th draw lands on positions[n].
class ChosenPositions : public base::Random {
 public:
  void Choose(std::vector<std::pair<int, int>> position_and_count) {
    wanted_ = std::move(position_and_count);
    next_ = 0;
  }
  double Next() override {
    if (next_ >= wanted_.size()) return 0.0;
    const auto [position, count] = wanted_[next_++];
    return count > 0 ? base::ScriptedRandom::For(position - 1, count) : 0.0;
  }

 private:
  std::vector<std::pair<int, int>> wanted_;
  std::size_t next_ = 0;
};

void PrintColumn(const base::AppState& state, int conjugation, int position, std::ostream& out) {
  const auto& column = state.conjugation.VerbForms[conjugation];
  for (int slot = 1; slot <= paradigm::kTenseCount * paradigm::kPersonCount; ++slot) {
    out << conjugation << '\t' << position << '\t' << slot << '\t' << column[slot] << '\n';
  }
}

}  // namespace

int PrintVerbs(const fs::path& folder, bool vowel_length, std::ostream& out) {
  auto random = std::make_unique<ChosenPositions>();
  ChosenPositions& chosen = *random;
  auto state = StateFor(folder, vowel_length, std::move(random));
  const base::Lexicon& lexicon = state->lexicon;
  // The builders draw First, Second, Third, ThirdIo, Fourth, in that order.
  const base::VerbClass draw_order[] = {base::VerbClass::First, base::VerbClass::Second,
                                       base::VerbClass::Third, base::VerbClass::ThirdIo,
                                       base::VerbClass::Fourth};
  for (int conjugation = paradigm::kFirstConjugation; conjugation <= paradigm::kThirdIoConjugation;
       ++conjugation) {
    const base::VerbClass group = *paradigm::LexiconGroupOf(conjugation);
    for (int position = 1; position <= lexicon.Count(group); ++position) {
      std::vector<std::pair<int, int>> draws;
      for (base::VerbClass c : draw_order) {
        draws.emplace_back(c == group ? position : 1, lexicon.Count(c));
      }
      chosen.Choose(std::move(draws));
      state->SyncVowelMark();
      paradigm::RunVerbEngine(*state);
      PrintColumn(*state, conjugation, position, out);
    }
  }
  for (int conjugation : {paradigm::kEsse, paradigm::kVelle, paradigm::kFerre}) {
    PrintColumn(*state, conjugation, 0, out);
  }
  return 0;
}

int PrintNouns(const fs::path& folder, bool vowel_length, std::ostream& out) {
  auto random = std::make_unique<ChosenPositions>();
  ChosenPositions& chosen = *random;
  auto state = StateFor(folder, vowel_length, std::move(random));
  state->settings.InterfaceLanguage = "English";
  const base::Lexicon& lexicon = state->lexicon;
  for (int noun_class = 1; noun_class < paradigm::kNounClassRows; ++noun_class) {
    // An empty class still asks position 1, with bare endings.
    const int last = std::max(paradigm::NounDrawCount(lexicon, noun_class), 1);
    for (int position = 1; position <= last; ++position) {
      if (!paradigm::IsAskedPosition(noun_class, position)) continue;
      // A class with nothing to draw from takes no draw at all.
      std::vector<std::pair<int, int>> draws;
      for (int c : paradigm::kDeclensionBuildOrder) {
        const int count = paradigm::NounDrawCount(lexicon, c);
        if (count > 0) draws.emplace_back(c == noun_class ? position : 1, count);
      }
      chosen.Choose(std::move(draws));
      state->SyncVowelMark();
      paradigm::BuildDeclensionTable(*state);
      const paradigm::DeclensionTables& tables = state->declension;
      for (int slot = 0; slot < paradigm::kCaseSlots; ++slot) {
        out << noun_class << '\t' << position << '\t' << slot << '\t'
            << tables.NounForms[noun_class][slot] << '\n';
      }
      out << noun_class << '\t' << position << "\tgloss\t" << tables.NounTransGend[noun_class]
          << '\n';
    }
  }
  return 0;
}
int PrintPronouns(bool vowel_length, std::ostream& out) {
  base::AppState state(".", std::make_unique<base::ScriptedRandom>());
  state.settings.ShowVowelLength = vowel_length ? base::kOn : base::kOff;
  state.SyncVowelMark();
  paradigm::BuildPronounTable(state);
  for (int column = 1; column <= paradigm::kPronounColumnCount; ++column) {
    for (int row = 1; row <= paradigm::kPronounRowCount; ++row) {
      out << column << '\t' << row << '\t' << state.pronouns.PronounForms[column][row] << '\n';
    }
  }
  return 0;
}

}  // namespace verbarium::tools
