#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drills/diagnosis.h"
#include "drills/drill_common.h"
#include "drills/exercise_kind.h"
#include "drills/feedback.h"
#include "progress/item.h"
#include "ui/designed_window.h"

class QCloseEvent;
class QColor;
class QLabel;

namespace verbarium::drills {

class Session;

// What every window that asks and judges shares: the box drills, the quizzes and the
// vocabulary test. It serves the verdicts of its ExerciseKind while it exists (and until
// it unloads), makes the "?" control and the score label, runs the answer pause with the
// one guard against its deletion during it, tells a screen reader what newly shows
// (a question, a shown answer), and tells the student's close from the program's.
class AnswerWindow : public ui::DesignedWindow, public FeedbackClient {
  Q_OBJECT
 public:
  ~AnswerWindow() override;

  // Hides the window, stops serving verdicts and destroys the window as soon as no pause
  // of its own is running. Unloading() runs first.
  void Unload();
  bool unloading() const { return unloading_; }

  // FeedbackClient: the score label, or nullptr in a window that shows none.
  QLabel* ScoreLabel() override { return score_; }
  // FeedbackClient: the diagnosis line of the wrong verdict being served.
  QString WrongNote() const override;

  // What the last wrong verdict was found to be (SetDiagnoses), the most useful first;
  // empty after a right verdict and when nothing was said.
  const std::vector<Diagnosis>& last_diagnoses() const { return last_diagnoses_; }
  // The line under the answer, nullptr in a window that makes none.
  QLabel* diagnosis_line() const { return diagnosis_line_; }

 protected:
  AnswerWindow(Session& session, const ui::WindowDesign& design, ExerciseKind exercise_kind);

  Session& session() const { return session_; }

  // Judged: the verdict is kept in the progress store (committed before anything shows),
  // then the feedback windows serve it for this window's kind. False when nothing was
  // served (no verdict, or a programming error reported by Feedback).
  bool GiveVerdict(Verdict verdict);

  // What a verdict keeps that only the judging window knows: the item (built by its
  // exercise's helper in progress/item.h), the expected answer and the answer given, as
  // shown and typed. The rest (right, "?" first, the seconds, vowel length) is the
  // answer window's.
  struct AnswerRecord {
    progress::Item item;
    std::string expected;
    std::string given;
    // Set where the asked text marks vowel length whatever the setting (true) or the
    // program adds no marks at all (false); otherwise the setting says.
    std::optional<bool> vowel_length;
  };
  // The answer just judged, asked from GiveVerdict; a window that gives none records
  // nothing.
  virtual std::optional<AnswerRecord> JudgedAnswer() const { return std::nullopt; }

  // A question is on display: a new one (`new_question`, for a window whose AskedItem
  // stays with a new question), or the asked item again. A new item is timed from now and
  // "?" has not shown its answer yet.
  void Asking(bool new_question = false);

  // The "?" control: a square label on `parent` (the panel by default) that the mouse,
  // its access key and a screen reader's Press all turn into QuestionPressed.
  QLabel* MakeQuestion(const QString& caption, const char* name, const QRect& geometry,
                       QWidget* parent = nullptr);
  // The score label on the panel, bold 12-point yellow, filled with `background` when
  // given (else on the panel's dark grey). A screen reader reads its text.
  QLabel* MakeScore(const char* name, const QRect& geometry, Qt::Alignment alignment,
                    const QColor* background = nullptr);
  // The running score in the score label.
  void ShowScore();

  // The one line under the answer that says what a wrong answer was, white on the
  // panel's dark grey, empty until a wrong verdict with a diagnosis and kept until the
  // next verdict. Its text shrinks to fit its width.
  QLabel* MakeDiagnosisLine(const char* name, const QRect& geometry, QWidget* parent = nullptr);
  // What the coming wrong verdict is: call just before GiveVerdict(Verdict::kWrong).
  // A wrong verdict given without it says nothing; a right one clears the line.
  void SetDiagnoses(std::vector<Diagnosis> diagnoses);
  // Empties the line: a new question (or list) is asked, and the line said of the last
  // answer would be read with it.
  void ClearDiagnosisLine();

  // The pause while an answer is shown. False when the window went or began to unload
  // meanwhile: then the caller does nothing more.
  bool AnswerPause();

  // Says `text` through a screen reader as it shows (a new question, a shown answer).
  void Announce(const QString& text);

  // The language column the accessible names read: that of the window's captions (a
  // window that keeps its designed captions reads English).
  ui::CaptionColumn accessible_column() const;
  // Names the "?" control in that language.
  void CaptionsSet() override;
  // What the "?" control does, said as its description (after CaptionsSet), for a window
  // that asks otherwise than by a box.
  void DescribeQuestion(const QString& description);

  // "?": what the window shows for the pause.
  virtual void QuestionPressed() = 0;
  // Before the window unloads (quit the drill, close what it opened).
  virtual void Unloading() {}
  // The window's close. `by_student`: the title bar's close (Quit, Cancel); otherwise
  // the program is ending and the window only leaves, opening nothing.
  virtual void Leave(bool by_student) = 0;

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // FeedbackClient: the student may answer again; a second answer is timed from now.
  void PauseOver() override;

 private:
  using Clock = std::chrono::steady_clock;
  // Keeps the verdict in the progress store, when the window gives its answer.
  void Record(bool right);
  // At each verdict: the diagnoses set for it (a wrong one), or none.
  void ShowDiagnosis(Verdict verdict);

  Session& session_;
  const ExerciseKind exercise_kind_;
  QLabel* question_ = nullptr;
  QLabel* score_ = nullptr;
  QLabel* diagnosis_line_ = nullptr;
  std::vector<Diagnosis> last_diagnoses_;
  bool diagnoses_set_ = false;
  QWidget* announcer_ = nullptr;
  QString pending_announcement_;
  bool unloading_ = false;
  int pauses_ = 0;
  // The item timed, when it was asked, and whether "?" showed its answer since.
  std::optional<std::uint64_t> timed_item_;
  Clock::time_point asked_at_ = Clock::now();
  bool answer_shown_ = false;
};

}  // namespace verbarium::drills
