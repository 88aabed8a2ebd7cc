#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/lexicon.h"
#include "base/random.h"
#include "base/settings.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/pronouns.h"

namespace verbarium::base {

// Everything the windows share. main() makes exactly one and hands it to every window
// by reference; each test makes its own.
struct AppState {
  // `folder` is the working folder that holds the data files.
  explicit AppState(std::filesystem::path folder = ".",
                    std::unique_ptr<Random> random = std::make_unique<ClockRandom>());

  std::filesystem::path folder;
  std::filesystem::path File(const std::string& name) const { return folder / name; }

  Settings settings;
  std::string VowelMark;  // follows settings.ShowVowelLength
  Lexicon lexicon;
  std::unique_ptr<Random> random;

  std::string ExerciseKind;  // "Declination", "Conjugation", "Pronouns", "Vcabtester", "Quiz"
  int CurrentDeclension = 1;
  int CurrentConjugation = 1;
  int CurrentTense = 1;
  int CurrentPerson = 1;

  // Paradigm tables, rebuilt by their builders.
  paradigm::DeclensionTables declension;
  paradigm::ConjugationTables conjugation;
  paradigm::PronounTables pronouns;

  // Sets VowelMark from the setting.
  void SyncVowelMark() { VowelMark = VowelMarkFor(settings); }
};

// What the start-up read found; empty optionals mean the file was read completely.
struct StartUpReport {
  bool settings_read = false;
  LexiconReadResult verbs;
  LexiconReadResult nouns;
  bool nouns_skipped = false;
};

// Start-up steps 1 to 4: settings (defaults on failure), then verbs.cfg, then nouns.cfg
// unless the verbs failed. Applying the settings to the windows is the main window's.
StartUpReport LoadStartUpFiles(AppState& state);

// The vowel-length option: the setting takes `on`, VowelMark follows and the verb half
// is read again (nouns keep their start-up form).
void SetVowelLength(AppState& state, bool on);

}  // namespace verbarium::base
