#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/lexicon.h"
#include "editors/lexicon_file.h"

namespace verbarium::editors {

// The seven fields of a verb in file order.
enum class VerbField {
  PresentStem = 0,
  ParticipleStem,
  PerfectStem,
  EnglPresent,
  EnglPast,
  EnglPastParticiple,
  EnglPresentParticiple
};

// verbs.cfg as its own text, class by class (positions 1-based).
class VerbFile {
 public:
  VerbFile() : file_(LexiconFile::Empty(LexiconKind::Verbs)) {}
  explicit VerbFile(LexiconFile file) : file_(std::move(file)) {}
  static VerbFile Load(const std::filesystem::path& path,
                       std::optional<base::ReadFailure>* failure) {
    return VerbFile(LexiconFile::Load(LexiconKind::Verbs, path, failure));
  }

  int Count(base::VerbClass c) const { return file_.Count(Section(c)); }
  const std::string& Value(base::VerbClass c, int position, VerbField field) const {
    return file_.Value(Section(c), position, static_cast<int>(field));
  }
  void SetValue(base::VerbClass c, int position, VerbField field, std::string value) {
    file_.SetValue(Section(c), position, static_cast<int>(field), std::move(value));
  }
  // A whole empty verb at `position`; refused when the class holds 15.
  std::optional<Refusal> Insert(base::VerbClass c, int position) {
    return file_.Insert(Section(c), position);
  }
  std::optional<Refusal> Remove(base::VerbClass c, int position) {
    return file_.Remove(Section(c), position);
  }
  // The verb list's row: the present stem and the class's infinitive ending.
  std::string Row(base::VerbClass c, int position) const {
    return Value(c, position, VerbField::PresentStem) + InfinitiveEnding(c);
  }

  static const char* InfinitiveEnding(base::VerbClass c);
  static base::VerbClass ClassOfSection(int section) {
    return static_cast<base::VerbClass>(section);
  }

  LexiconFile& file() { return file_; }
  const LexiconFile& file() const { return file_; }

 private:
  static int Section(base::VerbClass c) { return static_cast<int>(c); }

  LexiconFile file_;
};

}  // namespace verbarium::editors
