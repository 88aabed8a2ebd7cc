#pragma once

#include <array>
#include <cstdint>

#include "drills/answer_window.h"
#include "drills/noun_quiz/noun_quiz_drill.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace verbarium::drills {

class NounQuizExercise;

// The noun quiz window: a noun form with its gloss line; the student ticks every case and
// number it can be and picks its declension. OK judges through the feedback windows,
// "?" and Skip show the identification for the pause without a verdict (Skip then asks
// the next question), Options opens NounQuizInclude, Cancel (Escape, the title bar's
// close) goes back to the main window. Loaded on first use, then hidden and shown.
class NounQuiz : public AnswerWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "NounQuiz",
      .panel_name = "NTBigFrame",
      .width_twips = 5460,
      // 300 twips more than designed: the diagnosis line's second row.
      .height_twips = 6240,
      .divisor = 1.75,
  };

  explicit NounQuiz(NounQuizExercise& exercise);

  // The quiz is opened from the main window: shown with the keyboard; a question that
  // was left by Cancel gives way to a new one.
  void Enter();

  // NQOK: judges the ticks and the chosen declension.
  void Judge();
  // NQQuestion: the identification for the pause.
  void ShowIdentification();
  // NQSkip: the identification for the pause, then the next question.
  void Skip();
  // NQOptions: the quiz hides and NounQuizInclude shows.
  void Options();
  // NQCancel: the quiz hides and the main window shows.
  void Cancel();
  // Back from NounQuizInclude: the quiz shows again; a question of a declension now left
  // out gives way to one of those included.
  void BackFromOptions();

  // FeedbackClient.
  QLineEdit* AskedBox() override { return nullptr; }
  std::uint64_t AskedItem() const override;
  void AfterRightPause() override;
  void AfterWrongPause() override;

  QLabel& NounQuizForm() const { return *form_; }
  QLabel& NounQuizInfo() const { return *info_; }
  QLabel& NounRightAnswer() const { return *right_answer_; }
  QComboBox& DeclList() const { return *decl_list_; }
  // The check box of case slot 0..9.
  QCheckBox& CaseCheck(int slot) const { return *checks_[slot]; }

 protected:
  void CaptionsSet() override;
  void showEvent(QShowEvent* event) override;
  void reject() override;
  void QuestionPressed() override { ShowIdentification(); }
  std::optional<AnswerRecord> JudgedAnswer() const override;
  void Leave(bool by_student) override;

 private:
  void BuildControls();
  // Shows the drill's question; `fresh` also unticks the boxes and selects the first
  // declension.
  void ShowQuestion(bool fresh);
  // The identification on show (and the answer controls locked) or taken away again.
  void SetIdentificationShown(bool shown);
  NounQuizSlotFlags Ticked() const;
  // Runs the pause of "?" or Skip; false when the quiz moved on or went meanwhile.
  bool PauseFor(std::uint64_t item);

  NounQuizExercise& exercise_;
  NounQuizDrill& drill_;
  QLabel* form_ = nullptr;
  QLabel* info_ = nullptr;
  QComboBox* decl_list_ = nullptr;
  QGroupBox* singular_ = nullptr;
  QGroupBox* plural_ = nullptr;
  std::array<QCheckBox*, paradigm::kCaseSlots> checks_{};
  QLabel* right_answer_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* skip_ = nullptr;
  QPushButton* options_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace verbarium::drills
