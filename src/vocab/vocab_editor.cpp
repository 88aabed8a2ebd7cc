#include "vocab/vocab_editor.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "vocab/list_format_captions.h"
#include "vocab/list_formats.h"

namespace verbarium::vocab {

std::filesystem::path WithListExtension(std::filesystem::path path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".lst") path += ".lst";
  return path;
}

std::vector<std::string> VocabEditor::Rows() const {
  std::vector<std::string> rows;
  rows.reserve(list_.size() + 1);
  for (const VocabRecord& card : list_) rows.push_back(card.Word);
  if (inserting_) rows.insert(rows.begin() + insert_position_, kInsertPlaceholder);
  return rows;
}

VocabRecord VocabEditor::Boxes() const {
  if (inserting_ || selected_ < 0) return {};
  return list_[selected_];
}

void VocabEditor::Load(VocabList list, std::filesystem::path path) {
  list_ = std::move(list);
  clean_ = list_;
  path_ = std::move(path);
  inserting_ = false;
  insert_position_ = -1;
  selected_ = list_.empty() ? -1 : 0;
}

void VocabEditor::New() { Load({}, {}); }

void VocabEditor::Discard() {
  VocabList clean = clean_;
  std::filesystem::path path = path_;
  Load(std::move(clean), std::move(path));
}

void VocabEditor::Select(int row) {
  if (inserting_ || row < 0 || row >= static_cast<int>(list_.size())) return;
  selected_ = row;
}

bool VocabEditor::BeginInsert() {
  if (inserting_) return false;
  inserting_ = true;
  selected_before_insert_ = selected_;
  insert_position_ = selected_ < 0 ? static_cast<int>(list_.size()) : selected_;
  selected_ = insert_position_;
  return true;
}

bool VocabEditor::Accept(const VocabRecord& boxes) {
  if (inserting_) {
    list_.insert(list_.begin() + insert_position_, boxes);
    inserting_ = false;
    selected_ = insert_position_;
    insert_position_ = -1;
    return true;
  }
  if (selected_ >= 0) {
    if (list_[selected_] == boxes) return false;
    list_[selected_] = boxes;
    return true;
  }
  // A new, empty list: typing a card and accepting it is how its first card is made.
  if (boxes == VocabRecord{}) return false;
  list_.push_back(boxes);
  selected_ = static_cast<int>(list_.size()) - 1;
  return true;
}

void VocabEditor::Cancel() {
  if (!inserting_) return;
  inserting_ = false;
  insert_position_ = -1;
  selected_ = selected_before_insert_;
}

bool VocabEditor::Delete() {
  if (inserting_ || selected_ < 0) return false;
  list_.erase(list_.begin() + selected_);
  selected_ = std::min(selected_, static_cast<int>(list_.size()) - 1);
  return true;
}

VocabEditor::SaveOutcome VocabEditor::Save(const std::filesystem::path& path,
                                           base::Language language) {
  SaveOutcome outcome;
  outcome.path = WithListExtension(path);
  if (inserting_) {
    outcome.message = "Accept or cancel the new card before saving.";
    return outcome;
  }
  const ListFilesResult written = WriteListFiles(outcome.path, list_, language);
  outcome.ok = written.ok && written.bad_record == 0;
  outcome.message = written.message;
  if (written.bad_record >= 1 && written.bad_record <= list_.size()) {
    outcome.bad_row = static_cast<int>(written.bad_record) - 1;
    selected_ = outcome.bad_row;
  }
  if (!written.ok) return outcome;
  path_ = outcome.path;
  if (!outcome.ok) {
    // The rest is in the file; the card left out stays here, unsaved, for mending.
    outcome.message += " " + ListFormatText("SavedRest", language, {outcome.path.filename().string()});
    return outcome;
  }
  clean_ = list_;
  if (written.written.size() == 1 && !written.notices.empty()) {
    outcome.message += " " + ListFormatText("SavedTo", language, {outcome.path.filename().string()});
  }
  return outcome;
}

}  // namespace verbarium::vocab
