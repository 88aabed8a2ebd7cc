#pragma once

#include <QFileDialog>
#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "drills/answer_window.h"
#include "vocab/vocab_drill.h"

class QAction;
class QCheckBox;

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace verbarium::vocab {

class VocabExercise;

// The vocabulary test: one card at a time, its word (or translation) in large letters and
// its hint under the answer box. OK judges, "?" shows the answer for the pause, the omit
// box takes the card out of the test. Made for each visit and destroyed when it is left.
class Vcabtester : public drills::AnswerWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "Vcabtester",
      .panel_name = "VcabPanel",
      .width_twips = 7500,
      .height_twips = 5700,
      .divisor = 1.75,
  };

  // LoadVocabTest on `list`.
  Vcabtester(VocabExercise& exercise, const std::filesystem::path& list);

  VocabDrill& drill() { return drill_; }
  // Puts other cards (from `path`) in the test without reloading the window: the first
  // card again.
  void LoadCards(VocabSource source, const std::filesystem::path& path);
  // Reads `path` and puts its cards in the test.
  void OpenList(const std::filesystem::path& path);
  const std::filesystem::path& list_path() const { return list_path_; }

  // The OK button.
  void CheckVocabAnswer();
  // The "?" control, and "?" as the answer.
  void ShowVocabAnswer();
  // The Cancel button and the title bar's close: the test unloads, the window it came from
  // (the main window or My Words) shows.
  void Cancel();

  // The loader window while it is open.
  QFileDialog* loader() const { return loader_; }

  // FeedbackClient.
  QLineEdit* AskedBox() override { return VcabAnswer; }
  std::uint64_t AskedItem() const override { return drill_.asked_item(); }
  void AfterRightPause() override;
  void AfterWrongPause() override;

  QFrame* VcabGuess = nullptr;
  QLabel* VcabHint = nullptr;
  QLabel* VcabGuessLabel = nullptr;
  QLineEdit* VcabAnswer = nullptr;
  QLabel* vcabetymology = nullptr;
  QLabel* VQuestion = nullptr;
  QCheckBox* VcabTestOmit = nullptr;
  QPushButton* VcabtesterOK = nullptr;
  QPushButton* VcabtesterCancel = nullptr;
  QLabel* VcabScore = nullptr;
  // The one sentence when no card can be asked, or the summary of a finished round.
  QLabel* VcabStatus = nullptr;

 protected:
  void LaidOut() override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;
  void QuestionPressed() override { ShowVocabAnswer(); }
  std::optional<AnswerRecord> JudgedAnswer() const override;
  void Unloading() override;
  void Leave(bool by_student) override;

 private:
  void BuildControls();
  void BuildMenus();
  void CheckMenus();
  // Puts the card on display: prompt, hint, empty answer box, omit box, OK, status.
  void ShowCard();
  void AskAgain();
  void FocusAnswer();
  void ClickOmit(bool omitted);
  void ChooseOrder(VocabOrder order);
  // The verdict's effect on the card's schedule, kept in the store.
  void ReviewCard();
  void ChoosePrompt(PromptChoice prompt);
  void OpenLoader();

  VocabExercise& exercise_;
  CardBook book_;
  VocabDrill drill_;
  std::filesystem::path list_path_;
  QPointer<QFileDialog> loader_;
  QString chosen_file_;  // in the loader, until it closes

  QMenuBar* menu_bar_ = nullptr;
  QAction* sequential_ = nullptr;
  QAction* random_ = nullptr;
  QAction* due_first_ = nullptr;
  QAction* in_english_ = nullptr;
  QAction* in_latin_ = nullptr;
  QAction* mixed_ = nullptr;
};

}  // namespace verbarium::vocab
