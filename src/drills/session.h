#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "drills/declension_drill.h"
#include "drills/feedback.h"
#include "drills/pronoun_drill.h"
#include "drills/score.h"

class QWidget;

namespace verbarium::base {
struct AppState;
}

namespace verbarium::drills {

class Declination;
class DeclinationChoose;
class PronounChooser;
class PronounSingular;

// What the drills keep for the whole run beside AppState: the running score, the
// feedback windows, what the declension and pronoun drills carry from one pass to the
// next, and the drill windows themselves. It lives as a child of the main window, so it
// ends with it.
class Session : public QObject {
  Q_OBJECT
 public:
  Session(base::AppState& state, QWidget& main_window);
  ~Session() override;

  base::AppState& state() const { return state_; }
  Score& score() { return score_; }
  Feedback& feedback() { return *feedback_; }
  DeclensionProgress& declension_progress() { return declension_progress_; }
  PronounDoneFlags& pronoun_done() { return pronoun_done_; }

  void ShowMainWindow();
  void HideMainWindow();
  // Shows `window` and gives it the keyboard, as the window the student turns to next.
  static void ShowWindow(QWidget& window);

  // The chooser is loaded on first use and stays loaded until UnloadDeclinationChoose.
  DeclinationChoose& LoadDeclinationChoose();
  DeclinationChoose* declination_choose() const;
  void UnloadDeclinationChoose();
  // A new drill window for each pass.
  Declination& LoadDeclination();
  Declination* declination() const;

  // The pronoun chooser is loaded on first use and stays loaded for the run.
  PronounChooser& LoadPronounChooser();
  PronounChooser* pronoun_chooser() const;
  PronounSingular& LoadPronounSingular(int group_base);
  PronounSingular* pronoun_singular() const;

 private:
  base::AppState& state_;
  QPointer<QWidget> main_window_;
  Score score_;
  std::unique_ptr<Feedback> feedback_;
  DeclensionProgress declension_progress_;
  PronounDoneFlags pronoun_done_{};
  QPointer<DeclinationChoose> declination_choose_;
  QPointer<Declination> declination_;
  QPointer<PronounChooser> pronoun_chooser_;
  QPointer<PronounSingular> pronoun_singular_;
};

// The drills' session of `main_window`, made on first use.
Session& SessionOf(base::AppState& state, QWidget& main_window);

}  // namespace verbarium::drills
