#include "app/delay_interval.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "app/delay_setting.h"
#include "base/language.h"
#include "ui/captions.h"
#include "ui/fitting_font.h"
#include "ui/help.h"
#include "ui/text.h"
#include "ui/twips.h"
#include "ui/window_layout.h"

namespace verbarium::app {

namespace {

constexpr QSize kDummySize = ui::TwipsSize(3000, 1500);

QSize ScreenSize(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

base::Language CurrentLanguage(const base::AppState& state) {
  return base::LanguageOf(state.settings);
}

}  // namespace

Dummy::Dummy(base::AppState& state, DelayInterval& dialog)
    : QWidget(&dialog, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      dialog_(dialog) {
  setObjectName("Dummy");
  setWindowTitle(" ");
  setFixedSize(kDummySize);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(rect());
  Label1->setAlignment(Qt::AlignCenter);
  label_font_ = QFont("Times New Roman");
  label_font_.setPointSize(30);
  label_font_.setBold(true);
  Label1->setFont(label_font_);
  ui::InstallHelpKey(*this, state_.folder, 0);
}

void Dummy::StartPause() {
  if (pausing_) return;
  ui::ApplyCaptions(kDummyCaptions, CurrentLanguage(state_), *this);
  // "Verzögerung" is wider than the window at the design's size.
  ui::SetFittingText(*Label1, Label1->text(), label_font_);
  const QSize screen = ScreenSize(dialog_);
  const QSize dialog = dialog_.frameGeometry().size();
  move(static_cast<int>(screen.width() / 2.0 - dialog.width() / 2.15),
       static_cast<int>(screen.height() / 2.0 - dialog.height() / 7.0));
  show();
  raise();
  activateWindow();
}

void Dummy::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Window managers need not give the focus to this small window; the pause starts as
  // soon as it is on the screen.
  QTimer::singleShot(0, this, &Dummy::Pause);
}

void Dummy::Pause() {
  if (pausing_ || !isVisible()) return;
  pausing_ = true;
  Label1->repaint();
  QPointer<Dummy> self(this);
  pause_.Run(dialog_.ScrollValue() * 100);
  if (!self) return;
  pausing_ = false;
  hide();
  // The student may have left the dialog during the pause; it is not brought back then.
  if (dialog_.isVisible()) {
    dialog_.raise();
    dialog_.activateWindow();
  }
}

void Dummy::closeEvent(QCloseEvent* event) {
  // Closing the window ends the pause early; the pause then hides it.
  event->ignore();
  if (pause_.IsRunning()) {
    pause_.End();
  } else {
    hide();
  }
}

DelayInterval::DelayInterval(base::AppState& state, QWidget* main_window)
    : DesignedWindow(kDesign, state, main_window,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      main_window_(main_window) {
  setModal(false);
  const QSize size = kDesign.size();
  setMinimumSize(size);
  QFrame* DelayFrame = &panel();

  DelayDisplay = new QLabel(DelayFrame);
  DelayDisplay->setObjectName("DelayDisplay");
  DelayDisplay->setGeometry(16, 14, size.width() - 32, 30);
  DelayDisplay->setFrameStyle(QFrame::Box | QFrame::Plain);
  DelayDisplay->setAlignment(Qt::AlignCenter);
  QFont display_font("Arial");
  display_font.setPointSize(12);
  display_font.setBold(true);
  DelayDisplay->setFont(display_font);

  DelayScroll = new QScrollBar(Qt::Horizontal, DelayFrame);
  DelayScroll->setObjectName("DelayScroll");
  DelayScroll->setGeometry(16, 56, size.width() - 32, 20);
  DelayScroll->setRange(kDelayScrollMin, kDelayScrollMax);
  DelayScroll->setSingleStep(1);
  DelayScroll->setPageStep(kDelayScrollLargeStep);

  const int button_width = (size.width() - 32 - 2 * 12) / 3;
  auto make_button = [&](const char* name, int index) {
    auto* button = new QPushButton(DelayFrame);
    button->setObjectName(name);
    button->setGeometry(16 + index * (button_width + 12), 94, button_width, 30);
    return button;
  };
  DelayTest = make_button("DelayTest", 0);
  DelayOK = make_button("DelayOK", 1);
  DelayCancel = make_button("DelayCancel", 2);
  DelayTest->setAutoDefault(false);
  DelayCancel->setAutoDefault(false);
  DelayOK->setDefault(true);
  SetCaptions(kDelayIntervalCaptions);

  connect(DelayScroll, &QScrollBar::valueChanged, this, &DelayInterval::ShowScrollValue);
  connect(DelayOK, &QPushButton::clicked, this, &DelayInterval::accept);
  connect(DelayCancel, &QPushButton::clicked, this, &DelayInterval::reject);
  connect(DelayTest, &QPushButton::clicked, this, [this] { dummy_->StartPause(); });

  // Loading: centred, the bar at the current delay, the pause window ready but hidden.
  const QPoint corner = ui::NormalWindowPosition(ScreenSize(*this), frameGeometry().size());
  move(std::max(0, corner.x()), std::max(0, corner.y()));
  DelayScroll->setValue(DelayScrollValueFor(state_.settings.DelayFactor));
  ShowScrollValue(DelayScroll->value());
  dummy_ = new Dummy(state_, *this);
}

void DelayInterval::ShowDialog() {
  // A dialog the student minimized would make the command look dead; it comes back in the
  // state it had (maximized or normal).
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

int DelayInterval::ScrollValue() const { return DelayScroll->value(); }

void DelayInterval::ShowScrollValue(int tenths) {
  DelayDisplay->setText(ui::ToQt(DelayDisplayText(tenths)));
}

void DelayInterval::accept() {
  state_.settings.DelayFactor = DelayFactorFromTenths(DelayScroll->value());
  Leave();
}

void DelayInterval::reject() { Leave(); }

void DelayInterval::Leave() {
  hide();
  if (main_window_) {
    main_window_->show();
    main_window_->raise();
    main_window_->activateWindow();
  }
}

void DelayInterval::showEvent(QShowEvent* event) {
  SetCaptions(kDelayIntervalCaptions);
  DesignedWindow::showEvent(event);
}

void DelayInterval::closeEvent(QCloseEvent* event) {
  event->accept();
  reject();
}

}  // namespace verbarium::app
