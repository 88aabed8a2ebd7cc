#pragma once

#include <QMessageBox>
#include <QPointer>
#include <array>

#include "drills/verb_quiz/quiz_inclusion.h"
#include "ui/designed_window.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace verbarium::drills {

class VerbQuizExercise;

// The verb quiz's options: which conjugations and tenses it draws from. Made when
// Probatio's Options is pressed, destroyed when it is left.
class QuizInclude : public ui::DesignedWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "QuizInclude",
      .panel_name = "InclFrame",
      .width_twips = 9900,
      .height_twips = 6990,
      .divisor = 1.75,
      .fixed_size = true,
      .help_topic = 7,
  };

  explicit QuizInclude(VerbQuizExercise& exercise);

  // The 29 boxes as they stand.
  QuizInclusion Ticked() const;
  // "From My Words": the verbs of the lessons last chosen in My Words; disabled while
  // none of them is a verb the quiz can name.
  QCheckBox& FromWordsCheck() const { return *from_words_; }
  // The message shown when OK is refused; nullptr while none is shown.
  QMessageBox* refusal() const { return refusal_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void BuildControls();
  void SetCaptions();
  void FitTenseColumns();
  void Tick(const QuizInclusion& inclusion);
  void TickAll(bool on);
  void CopyBoxes();
  void Accept();
  void Cancel();
  void UpdateFromWords();

  VerbQuizExercise& exercise_;
  QGroupBox* conj_frame_ = nullptr;
  QGroupBox* tense_frame_ = nullptr;
  std::array<QCheckBox*, kQuizConjugations> conjugations_{};
  std::array<QCheckBox*, kQuizTenses> tenses_{};
  QCheckBox* from_words_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* include_all_ = nullptr;
  QPushButton* clear_all_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPointer<QMessageBox> refusal_;
  bool leaving_ = false;
};

}  // namespace verbarium::drills
