#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "drills/exercise.h"
#include "vocab/vocab_drill.h"
#include "vocab/vocab_editor.h"

namespace verbarium::drills {
class Session;
}

namespace verbarium::vocab {

class Vcabtester;
class VcabManager;

// The vocabulary test and the list editor. What lives for the whole run is kept here: the
// cards' flags and counts, and the editor with its working copy (loaded on first use,
// then hidden and shown). The test window is made for each visit.
class VocabExercise : public drills::Exercise {
 public:
  explicit VocabExercise(drills::Session& session);
  ~VocabExercise() override;

  // The test sets ExerciseKind itself when its window loads.
  Opening opening() const override { return {false, std::nullopt, true}; }
  // A new test window on the default list.
  void Open() override;

  drills::Session& session() const { return session_; }
  VocabRunState& run() { return run_; }
  VocabEditor& edit_list() { return edit_list_; }
  std::filesystem::path DefaultList() const;

  Vcabtester* tester() const;
  // The window the open test goes back to when left (My Words, whose meanings it asks);
  // none: the main window. A test opened from the main window goes back there.
  void ReturnTo(QWidget* window);
  // The test is left: the window it goes back to shows.
  void TestLeft();
  VcabManager* manager() const;

  // The editor, loaded on first use with the list the test shows (the default list when
  // there is no test), and shown. With `new_list` it starts an empty list (after the
  // discard warning when there are unsaved changes).
  void OpenEditor(bool new_list);
  // The editor's Exit: the test asks the editor's cards, from the first; a test not open
  // yet opens for them.
  void ExitEditor();
  // Unsaved changes in the editor hold the program's end back until the warning is
  // answered.
  bool MayEnd(const std::function<void()>& resume) override;

 private:
  drills::Session& session_;
  VocabRunState run_;
  VocabEditor edit_list_;
  QPointer<Vcabtester> tester_;
  QPointer<VcabManager> manager_;
  QPointer<QWidget> way_back_;
};

// The command behind the main window's "Vcab Mana&ger": the editor of `vocabulary`, which
// must be the VocabExercise; the main window stays as it is.
std::unique_ptr<drills::Exercise> ListEditorCommand(drills::Exercise& vocabulary);

}  // namespace verbarium::vocab
