#include "drills/session.h"

#include <QWidget>

#include "base/app_state.h"
#include "drills/declination_choose.h"
#include "drills/declination_window.h"
#include "drills/pronoun_chooser.h"
#include "drills/pronoun_singular.h"

namespace verbarium::drills {

Session::Session(base::AppState& state, QWidget& main_window)
    : QObject(&main_window),
      state_(state),
      main_window_(&main_window),
      feedback_(std::make_unique<Feedback>(state, score_)) {
  setObjectName("DrillSession");
}

Session::~Session() {
  // Drill windows first: they unregister from the feedback windows.
  delete declination_.data();
  delete pronoun_singular_.data();
  delete declination_choose_.data();
  delete pronoun_chooser_.data();
  feedback_.reset();
}

void Session::ShowMainWindow() {
  if (main_window_) ShowWindow(*main_window_);
}

void Session::ShowWindow(QWidget& window) {
  window.show();
  window.activateWindow();
}

void Session::HideMainWindow() {
  if (main_window_) main_window_->hide();
}

DeclinationChoose* Session::declination_choose() const { return declination_choose_; }
Declination* Session::declination() const { return declination_; }
PronounChooser* Session::pronoun_chooser() const { return pronoun_chooser_; }
PronounSingular* Session::pronoun_singular() const { return pronoun_singular_; }

DeclinationChoose& Session::LoadDeclinationChoose() {
  if (!declination_choose_) declination_choose_ = new DeclinationChoose(*this);
  return *declination_choose_;
}

void Session::UnloadDeclinationChoose() {
  if (!declination_choose_) return;
  declination_choose_->hide();
  declination_choose_->deleteLater();
  declination_choose_ = nullptr;
}

Declination& Session::LoadDeclination() {
  if (declination_) declination_->Unload();
  declination_ = new Declination(*this);
  return *declination_;
}

PronounChooser& Session::LoadPronounChooser() {
  if (!pronoun_chooser_) pronoun_chooser_ = new PronounChooser(*this);
  return *pronoun_chooser_;
}

PronounSingular& Session::LoadPronounSingular(int group_base) {
  if (pronoun_singular_) pronoun_singular_->Unload();
  pronoun_singular_ = new PronounSingular(*this, group_base);
  return *pronoun_singular_;
}

Session& SessionOf(base::AppState& state, QWidget& main_window) {
  if (auto* session = main_window.findChild<Session*>("DrillSession", Qt::FindDirectChildrenOnly)) {
    return *session;
  }
  return *new Session(state, main_window);
}

}  // namespace verbarium::drills
