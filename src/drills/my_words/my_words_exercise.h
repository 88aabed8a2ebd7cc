#pragma once

#include <QPointer>

#include "drills/exercise.h"
#include "drills/my_words/my_words_window.h"

namespace verbarium::drills {

class Session;

// "My Words..." from the main window's File menu: the chooser of word file, lessons and
// drill, made on first use and kept (with the file it read) for the whole run.
class MyWordsExercise : public Exercise {
 public:
  MyWordsExercise(Session& session, MyWordsServices services);
  ~MyWordsExercise() override;

  Opening opening() const override { return {false, std::nullopt, true}; }
  void Open() override;

  MyWordsWindow* window() const { return window_.data(); }

 private:
  Session& session_;
  MyWordsServices services_;
  QPointer<MyWordsWindow> window_;
};

}  // namespace verbarium::drills
