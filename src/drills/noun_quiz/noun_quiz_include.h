#pragma once

#include <array>

#include "drills/noun_quiz/noun_quiz_drill.h"
#include "ui/designed_window.h"

class QCheckBox;
class QPushButton;

namespace verbarium::drills {

class NounQuizExercise;

// The options of the noun quiz: one check box per declension the quiz can draw from (at
// least one stays ticked: unticking the last one changes nothing), and "From My Words". The choice holds for the
// run. OK (Enter, Escape, the title bar's close) goes back to the quiz.
class NounQuizInclude : public ui::DesignedWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "NounQuizInclude",
      .panel_name = "NQIBigFrame",
      .width_twips = 3840,
      .height_twips = 3960,  // a row more than designed, for "From My Words"
      .divisor = 1.75,
      .fixed_size = true,
  };

  explicit NounQuizInclude(NounQuizExercise& exercise);

  // The box of the includable declension `index` (0 first .. 4 fifth).
  QCheckBox& IncludeCheck(int index) const { return *checks_[index]; }
  // "From My Words": the nouns of the lessons last chosen in My Words instead of the
  // declensions above; disabled while none is chosen.
  QCheckBox& FromWordsCheck() const { return *from_words_; }
  // NQIncludeOK: hides and shows the quiz again.
  void Close();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void CaptionsSet() override;

 private:
  void Toggled(int index, bool on);

  NounQuizExercise& exercise_;
  std::array<QCheckBox*, kNounQuizIncludable.size()> checks_{};
  QCheckBox* from_words_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace verbarium::drills
