#include "drills/my_words/my_words_exercise.h"

#include "drills/session.h"

namespace verbarium::drills {

MyWordsExercise::MyWordsExercise(Session& session, MyWordsServices services)
    : session_(session), services_(std::move(services)) {}

MyWordsExercise::~MyWordsExercise() { delete window_.data(); }

void MyWordsExercise::Open() {
  if (!window_) window_ = new MyWordsWindow(session_, services_);
  Session::ShowWindow(*window_);
}

}  // namespace verbarium::drills
