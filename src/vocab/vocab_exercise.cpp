#include "vocab/vocab_exercise.h"

#include "base/app_state.h"
#include "drills/session.h"
#include "vocab/list_formats.h"
#include "vocab/vcab_manager.h"
#include "vocab/vcabtester.h"

namespace verbarium::vocab {

namespace {

// The main window's "Vcab Mana&ger": the editor, the main window staying as it is.
class EditorCommand : public drills::Exercise {
 public:
  explicit EditorCommand(VocabExercise& vocabulary) : vocabulary_(vocabulary) {}
  Opening opening() const override { return {false, std::nullopt, false}; }
  void Open() override { vocabulary_.OpenEditor(false); }

 private:
  VocabExercise& vocabulary_;
};

}  // namespace

VocabExercise::VocabExercise(drills::Session& session) : session_(session) {}

VocabExercise::~VocabExercise() {
  // The test first: it unregisters from the feedback windows.
  delete tester_.data();
  delete manager_.data();
}

std::filesystem::path VocabExercise::DefaultList() const {
  return session_.state().File(kDefaultVocabFile);
}

Vcabtester* VocabExercise::tester() const { return tester_; }

VcabManager* VocabExercise::manager() const { return manager_; }

void VocabExercise::ReturnTo(QWidget* window) { way_back_ = window; }

void VocabExercise::TestLeft() {
  if (way_back_) {
    drills::Session::ShowWindow(*way_back_);
  } else {
    session_.ShowMainWindow();
  }
}

void VocabExercise::Open() {
  way_back_ = nullptr;
  if (tester_) tester_->Unload();
  tester_ = new Vcabtester(*this, DefaultList());
  drills::Session::ShowWindow(*tester_);
}

void VocabExercise::OpenEditor(bool new_list) {
  if (!manager_) {
    const std::filesystem::path list = tester_ ? tester_->list_path() : DefaultList();
    if (FormatOf(list) == ListFormat::kList) {
      edit_list_.Load(ReadVocabList(list), list);
    } else {
      // A list of another format, opened in the test: its cards as the test took them
      // (the columns chosen), and no list file of its own until it is saved.
      VocabList cards;
      const VocabDrill& shown = tester_->drill();
      for (int i = 1; i <= shown.CardCount(); ++i) cards.push_back(shown.Card(i));
      edit_list_.Load(std::move(cards), {});
    }
    manager_ = new VcabManager(*this);
  }
  drills::Session::ShowWindow(*manager_);
  if (new_list) manager_->NewList();
}

void VocabExercise::ExitEditor() {
  if (manager_) manager_->hide();
  VocabSource source;
  source.cards = edit_list_.EditList();
  source.found = true;
  source.name = edit_list_.path().empty() ? "new list" : edit_list_.path().filename().string();
  if (!tester_) {
    tester_ = new Vcabtester(*this, DefaultList());
  }
  tester_->LoadCards(std::move(source), edit_list_.path());
  drills::Session::ShowWindow(*tester_);
}

bool VocabExercise::MayEnd(const std::function<void()>& resume) {
  if (!manager_ || !edit_list_.dirty()) return true;
  drills::Session::ShowWindow(*manager_);
  manager_->LeaveChanges(resume);
  return false;
}

std::unique_ptr<drills::Exercise> ListEditorCommand(drills::Exercise& vocabulary) {
  return std::make_unique<EditorCommand>(static_cast<VocabExercise&>(vocabulary));
}

}  // namespace verbarium::vocab
