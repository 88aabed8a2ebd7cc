#include "drills/answer_window.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "base/app_state.h"
#include "drills/accessible_names.h"
#include "drills/drill_look.h"
#include "drills/score.h"
#include "drills/session.h"
#include "ui/accessibility.h"
#include "ui/text.h"
#include "ui/wait_delay.h"

namespace verbarium::drills {

namespace {

constexpr int kOpeningAnnouncementMs = 400;
constexpr int kDiagnosisPointSize = 10;
constexpr int kSmallestDiagnosisPointSize = 7;

}  // namespace

AnswerWindow::AnswerWindow(Session& session, const ui::WindowDesign& design,
                           ExerciseKind exercise_kind)
    : DesignedWindow(design, session.state()),
      session_(session),
      exercise_kind_(exercise_kind),
      announcer_(ui::MakeAnnouncer(*this)) {
  ColourDrillWindow(*this, panel());
  session_.feedback().Register(exercise_kind_, *this, *this);
}

AnswerWindow::~AnswerWindow() { session_.feedback().Unregister(*this); }

bool AnswerWindow::GiveVerdict(Verdict verdict) {
  if (verdict == Verdict::kNone || unloading_) return false;
  ShowDiagnosis(verdict);
  // Another exercise may have been opened since this window was made.
  session_.SetExerciseKind(exercise_kind_);
  // Kept before it shows: a program killed once the verdict is on screen keeps it.
  Record(verdict == Verdict::kRight);
  return verdict == Verdict::kRight ? session_.feedback().ShowRight()
                                    : session_.feedback().ShowWrong();
}

void AnswerWindow::Record(bool right) {
  // An item the window moved to without saying so is at least not "?"-shown.
  if (timed_item_ != AskedItem()) {
    timed_item_ = AskedItem();
    answer_shown_ = false;
  }
  std::optional<AnswerRecord> answer = JudgedAnswer();
  if (!answer) return;
  progress::Verdict kept;
  kept.item = std::move(answer->item);
  kept.expected = std::move(answer->expected);
  kept.given = std::move(answer->given);
  kept.right = right;
  kept.shown_first = answer_shown_;
  kept.seconds = std::chrono::duration<double>(Clock::now() - asked_at_).count();
  kept.vowel_length = answer->vowel_length.value_or(!session_.state().VowelMark().empty());
  // The most useful of what a wrong answer was, so the confusions can be counted.
  if (!right && !last_diagnoses_.empty()) {
    kept.diagnosis = std::string(DiagnosisCode(last_diagnoses_.front().kind));
    kept.diagnosis_cells = StoredCells(last_diagnoses_.front());
  }
  session_.Record(kept);
  // One "?" marks the one verdict after it, in every exercise: a wrong answer left asked
  // (the quizzes) is answered again unmarked unless "?" is pressed again.
  answer_shown_ = false;
}

void AnswerWindow::Asking(bool new_question) {
  const std::uint64_t item = AskedItem();
  if (!new_question && timed_item_ == item) return;
  timed_item_ = item;
  asked_at_ = Clock::now();
  answer_shown_ = false;
}

void AnswerWindow::PauseOver() { asked_at_ = Clock::now(); }

void AnswerWindow::showEvent(QShowEvent* event) {
  DesignedWindow::showEvent(event);
  Asking();
}

QLabel* AnswerWindow::MakeQuestion(const QString& caption, const char* name,
                                   const QRect& geometry, QWidget* parent) {
  auto* label = new QLabel(caption, parent != nullptr ? parent : &panel());
  label->setObjectName(name);
  label->setGeometry(geometry);
  StyleQuestionLabel(*label);
  // Its access key (Alt+?) reaches the label itself.
  label->setBuddy(label);
  label->installEventFilter(this);
  // A screen reader presses it as a button.
  ui::MakePressable(*label, [this] { QuestionPressed(); });
  question_ = label;
  return label;
}

QLabel* AnswerWindow::MakeScore(const char* name, const QRect& geometry, Qt::Alignment alignment,
                                const QColor* background) {
  auto* label = new QLabel(&panel());
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSize(12);
  label->setFont(font);
  if (background != nullptr) {
    Colour(*label, *background, Yellow());
  } else {
    ColourText(*label, Yellow());
  }
  score_ = label;
  return label;
}

QLabel* AnswerWindow::MakeDiagnosisLine(const char* name, const QRect& geometry,
                                        QWidget* parent) {
  auto* label = new QLabel(parent != nullptr ? parent : &panel());
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  ColourText(*label, Qt::white);
  diagnosis_line_ = label;
  return label;
}

void AnswerWindow::SetDiagnoses(std::vector<Diagnosis> diagnoses) {
  last_diagnoses_ = std::move(diagnoses);
  diagnoses_set_ = true;
}

void AnswerWindow::ShowDiagnosis(Verdict verdict) {
  if (verdict != Verdict::kWrong || !diagnoses_set_) last_diagnoses_.clear();
  diagnoses_set_ = false;
  if (diagnosis_line_ == nullptr) return;
  const QString line = WrongNote();
  // One line: a long diagnosis is set smaller rather than cut.
  QFont font = diagnosis_line_->parentWidget()->font();
  const int width = diagnosis_line_->width();
  // Set smaller until it fits: on one line, or in the rows of a line that wraps.
  const bool wraps = diagnosis_line_->wordWrap();
  for (int size = kDiagnosisPointSize; size >= kSmallestDiagnosisPointSize; --size) {
    font.setPointSize(size);
    const QFontMetrics metrics(font);
    if (wraps ? metrics.boundingRect(QRect(0, 0, width, 1 << 16), Qt::TextWordWrap, line)
                        .height() <= diagnosis_line_->height()
              : metrics.horizontalAdvance(line) <= width) {
      break;
    }
  }
  diagnosis_line_->setFont(font);
  diagnosis_line_->setText(line);
  diagnosis_line_->setToolTip(line);
  diagnosis_line_->repaint();
}

void AnswerWindow::ClearDiagnosisLine() {
  last_diagnoses_.clear();
  diagnoses_set_ = false;
  if (diagnosis_line_ == nullptr) return;
  diagnosis_line_->clear();
  diagnosis_line_->setToolTip({});
}

QString AnswerWindow::WrongNote() const {
  if (last_diagnoses_.empty()) return {};
  return ui::ToQt(DiagnosisLine(last_diagnoses_, base::LanguageOf(session_.state().settings)));
}

ui::CaptionColumn AnswerWindow::accessible_column() const {
  const ui::CaptionColumn column = caption_column();
  return column == ui::CaptionColumn::Keep || column == ui::CaptionColumn::Designed
             ? ui::CaptionColumn::English
             : column;
}

void AnswerWindow::CaptionsSet() {
  if (question_ == nullptr) return;
  const ui::CaptionColumn column = accessible_column();
  ui::SetAccessibleText(*question_, ui::ToQt(AccessibleWord("ShowAnswer", column)),
                        ui::ToQt(AccessibleWord("ShowAnswer.description", column)));
}

void AnswerWindow::DescribeQuestion(const QString& description) {
  if (question_ != nullptr) ui::SetAccessibleText(*question_, question_->accessibleName(), description);
}

void AnswerWindow::ShowScore() {
  if (score_ != nullptr) score_->setText(ui::ToQt(ScoreText(session_.score().ScorePercent)));
}

// The one guard of the pause: the window never deletes itself while a pause is on its
// stack. An unload during it only hides the window; the last pause to end deletes it.
bool AnswerWindow::AnswerPause() {
  Asking();
  answer_shown_ = true;
  const QPointer<AnswerWindow> self = this;
  ++pauses_;
  ui::WaitDelay(session_.state().settings);
  // Its owner may still destroy it (the program ending).
  if (!self) return false;
  --pauses_;
  if (unloading_) {
    if (pauses_ == 0) deleteLater();
    return false;
  }
  return true;
}

void AnswerWindow::Unload() {
  if (unloading_) return;
  unloading_ = true;
  Unloading();
  session_.feedback().Unregister(*this);
  hide();
  if (pauses_ == 0) deleteLater();
}

void AnswerWindow::Announce(const QString& text) {
  // What is put up while the window is hidden (the first question) is said as it shows.
  if (!isVisible()) {
    pending_announcement_ = text;
    return;
  }
  pending_announcement_.clear();
  ui::Announce(*announcer_, text);
}

bool AnswerWindow::event(QEvent* event) {
  const bool handled = DesignedWindow::event(event);
  // Once the window is active and a screen reader has taken in the burst of events of a
  // window opening (Orca drops what is not the focus from a flood of them).
  if (event->type() == QEvent::WindowActivate && !pending_announcement_.isEmpty()) {
    QTimer::singleShot(kOpeningAnnouncementMs, this, [this] {
      if (!isVisible() || pending_announcement_.isEmpty()) return;
      const QString text = pending_announcement_;
      Announce(text);
    });
  }
  return handled;
}

void AnswerWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  Leave(event->spontaneous());
}

bool AnswerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == question_ && question_ != nullptr &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Shortcut)) {
    // Not from inside the event: the pause runs an event loop.
    QMetaObject::invokeMethod(
        this, [this] { QuestionPressed(); }, Qt::QueuedConnection);
    return true;
  }
  return DesignedWindow::eventFilter(watched, event);
}

}  // namespace verbarium::drills
