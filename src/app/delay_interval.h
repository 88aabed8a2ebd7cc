#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>

#include "base/app_state.h"
#include "ui/designed_window.h"
#include "ui/wait_delay.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace verbarium::app {

class DelayInterval;

// The pause window of the delay dialog's Test: shows for the bar's value in tenths of a
// second, then goes.
class Dummy : public QWidget {
  Q_OBJECT
 public:
  Dummy(base::AppState& state, DelayInterval& dialog);

  // Shows the window and pauses; does nothing while a pause is already running.
  void StartPause();
  bool IsPausing() const { return pausing_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Pause();

  base::AppState& state_;
  DelayInterval& dialog_;
  bool pausing_ = false;
  ui::Pause pause_;
  QFont label_font_;
  QLabel* Label1 = nullptr;
};

// The delay dialog of "Set Delay Interval...": sets DelayFactor with a scroll bar in
// tenths of a second. Loaded once, then hidden and shown.
class DelayInterval : public ui::DesignedWindow {
  Q_OBJECT
 public:
  // The design record: designed size in twips, panel, layout divisor. The dialog is wide
  // enough for its longest caption, the Latin one, beside the title bar's buttons.
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "DelayInterval",
      .panel_name = "DelayFrame",
      .width_twips = 5100,
      .height_twips = 2100,
      .divisor = 1.75,
  };

  // `main_window` is shown again when the dialog goes.
  DelayInterval(base::AppState& state, QWidget* main_window);

  // Shows the dialog beside the main window.
  void ShowDialog();

  int ScrollValue() const;
  Dummy& dummy() { return *dummy_; }

 public slots:
  void accept() override;  // DelayOK
  void reject() override;  // DelayCancel, Escape, the title bar's close

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowScrollValue(int tenths);
  void Leave();

  base::AppState& state_;
  QPointer<QWidget> main_window_;
  QLabel* DelayDisplay = nullptr;
  QScrollBar* DelayScroll = nullptr;
  QPushButton* DelayTest = nullptr;
  QPushButton* DelayOK = nullptr;
  QPushButton* DelayCancel = nullptr;
  Dummy* dummy_ = nullptr;
};

}  // namespace verbarium::app
