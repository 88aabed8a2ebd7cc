#include "drills/feedback.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "base/app_state.h"
#include "base/language.h"
#include "drills/feedback_captions.h"
#include "drills/score.h"
#include "ui/accessibility.h"
#include "ui/captions.h"
#include "ui/sound_device.h"
#include "ui/text.h"
#include "ui/twips.h"
#include "ui/wait_delay.h"

namespace verbarium::drills {

namespace {

// Should the window system never paint the window (it may withhold a frameless one),
// the steps start after this long anyway.
constexpr int kUnpaintedStartMs = 250;

QString FilePath(const base::AppState& state, const char* name) {
  return QString::fromStdString(state.File(name).string());
}

}  // namespace

void FeedbackClient::AfterWrongPause() {
  QLineEdit* box = AskedBox();
  if (box == nullptr) return;
  box->clear();
  box->setFocus(Qt::OtherFocusReason);
}

FeedbackWindow::FeedbackWindow(base::AppState& state, Score& score, bool right)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      state_(state),
      score_(score),
      right_(right),
      caption_(new QLabel(this)),
      sound_(new ui::SoundDevice(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(ui::TwipsSize(right ? 2280 : 2160, 795));

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, right ? QColor(0, 255, 0) : QColor(255, 0, 0));
  palette.setColor(QPalette::WindowText, right ? QColor(0, 0, 255) : QColor(0, 0, 0));
  setPalette(palette);
  setAutoFillBackground(true);

  caption_->setObjectName(right ? "RightCaption" : "WrongCaption");
  caption_->setAlignment(Qt::AlignCenter);
  QFont font("Times New Roman", 30, QFont::Bold);
  font.setStyleHint(QFont::Serif);
  caption_->setFont(font);
  caption_->setPalette(palette);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(caption_);
  caption_->installEventFilter(this);

  // A screen reader speaks the verdict as the window appears ("Right!", "Wrong!"), then
  // the score (the description); the caption itself would only say the verdict twice.
  ui::MarkAsNotification(*this);
  ui::HideFromAccessibility(*caption_);

  sound_->setObjectName("MMControl1");
  sound_->SetFile(FilePath(state, right ? "right.wav" : "wrong.wav"));
}

FeedbackWindow::~FeedbackWindow() = default;

void FeedbackWindow::Serve(QObject* owner, FeedbackClient* client) {
  ++serial_;
  serving_ = true;
  steps_pending_ = true;
  steps_posted_ = false;
  owner_ = owner;
  client_ = owner != nullptr ? client : nullptr;
  item_ = client_ != nullptr ? client_->AskedItem() : 0;

  ui::ApplyCaptions(right_ ? kBravoCaptions : kWrongCaptions, base::LanguageOf(state_.settings),
                    *this);
  setAccessibleName(caption_->text());
  // The score as it will stand once this verdict is counted, which happens only after
  // the window has been painted.
  Score counted = score_;
  if (right_) {
    counted.CountRight();
  } else {
    counted.CountWrong();
  }
  QString description = ui::ToQt(ScoreText(counted.ScorePercent)).trimmed();
  const QString note = !right_ && client_ != nullptr ? client_->WrongNote() : QString();
  // A sentence break between them, or a screen reader reads the line into the score
  // ("One letter off: insula 0%").
  if (!note.isEmpty()) {
    const QChar last = note.back();
    description = note + (last == '.' || last == '!' || last == '?' ? " " : ". ") + description;
  }
  setAccessibleDescription(description);
  if (base::IsOn(state_.settings.SoundEffects)) {
    if (!sound_->IsOpen()) sound_->Open();
    sound_->Play();
  }
  PlaceOnFirstLoad();
  // A window already up (a verdict served during another's pause) comes to the front.
  if (isVisible()) raise();
  show();
  caption_->update();
  const std::uint64_t serial = serial_;
  QTimer::singleShot(kUnpaintedStartMs, this, [this, serial] { RunSteps(serial); });
}

void FeedbackWindow::PlaceOnFirstLoad() {
  if (placed_) return;
  placed_ = true;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const int w = width();
  const int left = right_ ? area.width() - w - static_cast<int>(std::lround(w / 10.0))
                          : static_cast<int>(std::lround(w / 10.0));
  const int top = static_cast<int>(std::lround(area.height() / 1.5));
  move(area.left() + left, area.top() + top);
}

bool FeedbackWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == caption_ && event->type() == QEvent::Paint) PostSteps();
  return QWidget::eventFilter(watched, event);
}

void FeedbackWindow::closeEvent(QCloseEvent* event) {
  // The window stays loaded; closing it only hides it, the steps still run.
  event->accept();
}

void FeedbackWindow::PostSteps() {
  if (!steps_pending_ || steps_posted_) return;
  steps_posted_ = true;
  const std::uint64_t serial = serial_;
  QMetaObject::invokeMethod(
      this, [this, serial] { RunSteps(serial); }, Qt::QueuedConnection);
}

void FeedbackWindow::RunSteps(std::uint64_t serial) {
  if (serial != serial_ || !steps_pending_) return;
  steps_pending_ = false;

  if (right_) {
    score_.CountRight();
  } else {
    score_.CountWrong();
  }
  caption_->repaint();

  const QPointer<QObject> owner = owner_;
  FeedbackClient* const client = client_;
  const std::uint64_t item = item_;
  const auto still_asked = [&] {
    return owner && client != nullptr && client->AskedItem() == item;
  };

  if (still_asked()) {
    if (QLabel* label = client->ScoreLabel()) {
      label->setText(ui::ToQt(ScoreText(score_.ScorePercent)));
      label->repaint();
    }
    if (right_) client->BeforeRightPause();
  }

  const QPointer<FeedbackWindow> self = this;
  ui::WaitDelay(state_.settings);
  if (!self) return;

  // A verdict served meanwhile (by a drill opened during the pause) keeps the window.
  if (serial == serial_) {
    serving_ = false;
    hide();
  }
  if (!still_asked()) return;
  client->PauseOver();
  if (right_) {
    client->AfterRightPause();
  } else {
    client->AfterWrongPause();
  }
}

Bravo::Bravo(base::AppState& state, Score& score) : FeedbackWindow(state, score, true) {
  setObjectName("Bravo");
}

Wrong::Wrong(base::AppState& state, Score& score) : FeedbackWindow(state, score, false) {
  setObjectName("Wrong");
}

Feedback::Feedback(base::AppState& state, Score& score)
    : state_(state), score_(score), unserved_([](std::optional<ExerciseKind> kind) {
        qWarning("Feedback: a verdict for the unserved kind %s",
                 kind ? ExerciseKindName(*kind) : "(none)");
        Q_ASSERT_X(false, "Feedback", "a verdict for a kind nobody serves");
      }) {}

Feedback::~Feedback() {
  delete bravo_.data();
  delete wrong_.data();
}

void Feedback::Register(ExerciseKind kind, QObject& owner, FeedbackClient& client) {
  clients_[kind] = Entry{QPointer<QObject>(&owner), &client};
}

void Feedback::Unregister(FeedbackClient& client) {
  for (auto it = clients_.begin(); it != clients_.end();) {
    it = it->second.client == &client ? clients_.erase(it) : std::next(it);
  }
}

bool Feedback::ShowRight() { return Show(true); }

bool Feedback::ShowWrong() { return Show(false); }

bool Feedback::Show(bool right) {
  const auto it = kind_ ? clients_.find(*kind_) : clients_.end();
  if (it == clients_.end() || !it->second.owner) {
    if (unserved_) unserved_(kind_);
    return false;
  }
  FeedbackWindow& window = right ? static_cast<FeedbackWindow&>(bravo()) : wrong();
  window.Serve(it->second.owner.data(), it->second.client);
  return true;
}

Bravo& Feedback::bravo() {
  if (!bravo_) bravo_ = new Bravo(state_, score_);
  return *bravo_;
}

Wrong& Feedback::wrong() {
  if (!wrong_) wrong_ = new Wrong(state_, score_);
  return *wrong_;
}

bool Feedback::IsServing() const {
  return (bravo_ && bravo_->IsServing()) || (wrong_ && wrong_->IsServing());
}

}  // namespace verbarium::drills
