#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "drills/drill_window.h"
#include "drills/my_words/word_drill.h"

class QLabel;
class QLineEdit;

namespace verbarium::drills {

// The drill over the words of word files: one box asking the cells of the chosen words
// one at a time (the declension of a noun, an adjective's genders and degrees, a verb's
// tenses, its verbals, the principal parts), each with its word, meaning and cell name.
// A cell is asked until it is answered right, as in the box drills; the feedback windows,
// the pause and the score are the drill's of `exercise_kind`.
class WordsDrillWindow : public DrillWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "WordsDrill",
      .panel_name = "WordsFrame",
      .width_twips = 7200,
      .height_twips = 3900,
      .divisor = 1.85,
      .fixed_size = true,
  };

  WordsDrillWindow(Session& session, ExerciseKind exercise_kind,
                   std::vector<WordQuestion> questions, std::function<QWidget&()> chooser);

  const WordsDrill& drill() const { return *drill_; }
  QLineEdit& AnswerBox() { return *box_; }
  QLabel& WordLabel() { return *word_; }
  QLabel& CellLabel() { return *cell_; }

  void AfterRightPause() override;
  void AfterWrongPause() override;

 protected:
  QWidget& Chooser() override { return chooser_(); }
  QString BoxAccessibleName(int index) const override;
  void CaptionsSet() override;
  std::optional<AnswerRecord> JudgedAnswer() const override;
  std::vector<Diagnosis> DiagnoseAnswer(std::string_view typed) const override;

 private:
  void ShowQuestion();

  std::unique_ptr<WordsDrill> drill_;
  std::function<QWidget&()> chooser_;
  QLabel* word_ = nullptr;
  QLabel* meaning_ = nullptr;
  QLabel* cell_ = nullptr;
  QLabel* count_ = nullptr;
  QLineEdit* box_ = nullptr;
};

}  // namespace verbarium::drills
