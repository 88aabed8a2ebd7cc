#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/language.h"
#include "vocab/vocab_list.h"

namespace verbarium::vocab {

inline constexpr const char* kInsertPlaceholder = "** INSERT NEW ITEM HERE **";

// A list file name as saved: ".lst" added unless the name already ends in it (in any case).
std::filesystem::path WithListExtension(std::filesystem::path path);

// The list editor's working copy of a list. Indices are 0-based rows of the list box.
// Every change but Load, New and a successful Save makes the copy dirty; Discard goes
// back to what was last read or saved.
class VocabEditor {
 public:
  VocabEditor() = default;

  const VocabList& EditList() const { return list_; }
  // The words shown in the list box, with the placeholder row while a card is inserted.
  std::vector<std::string> Rows() const;
  // The selected row, or -1.
  int selected() const { return selected_; }
  bool inserting() const { return inserting_; }
  int InsertPosition() const { return insert_position_; }
  bool dirty() const { return list_ != clean_; }
  // The file the list was last read from or saved to; empty for a new list.
  const std::filesystem::path& path() const { return path_; }
  // What the three boxes show for the selected row: its card, or empty ones while
  // inserting or with nothing selected.
  VocabRecord Boxes() const;

  // The list read from `path` replaces the copy (clean); the first row is selected.
  void Load(VocabList list, std::filesystem::path path);
  // An empty new list (clean, no file yet).
  void New();
  // Goes back to the list last read or saved.
  void Discard();

  // A click on a row. Ignored while inserting or outside the list.
  void Select(int row);

  // Add: the placeholder goes in at the selected row (at the end when nothing is
  // selected) and is selected. False while inserting.
  bool BeginInsert();
  // Accept with the boxes' texts. While inserting: the card goes in at the placeholder's
  // place and is selected. Otherwise the selected card takes the boxes' texts; with nothing
  // selected (an empty list) a card with any text is added at the end. False when nothing
  // changed.
  bool Accept(const VocabRecord& boxes);
  // Drops the insertion in progress (the former selection comes back). The boxes are
  // shown from Boxes() again, which drops an edit not accepted.
  void Cancel();
  // Removes the selected card; the row below it (or the new last one) is selected. False
  // while inserting or with nothing selected.
  bool Delete();

  struct SaveOutcome {
    bool ok = false;
    std::filesystem::path path;  // where it was (or would have been) written
    int bad_row = -1;            // the first card the file cannot hold, when there is one
    std::string message;         // for the student when not ok, when split, or changed
  };
  // Writes the list to `path` (".lst" added when missing) through the atomic list writer
  // (WriteListFiles), as numbered files of 300 when it is longer (`message` then says so,
  // in `language`); on success the copy is clean and belongs to that file. A card the
  // file cannot hold is named and selected, the rest written, and the copy stays unsaved
  // (not ok). Not while inserting.
  SaveOutcome Save(const std::filesystem::path& path,
                   base::Language language = base::Language::English);

 private:
  VocabList list_;
  VocabList clean_;
  std::filesystem::path path_;
  int selected_ = -1;
  bool inserting_ = false;
  int insert_position_ = -1;
  int selected_before_insert_ = -1;
};

}  // namespace verbarium::vocab
