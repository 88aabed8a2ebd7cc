#pragma once

#include <functional>
#include <optional>

#include "drills/exercise_kind.h"

namespace verbarium::drills {

// One exercise the main window opens: it owns its windows (chooser, drill window) and
// what it carries from one pass to the next. It is made once, where the exercises are
// registered (app/exercises.cpp), and lives for the whole run; Session::Open runs the
// steps before it opens.
class Exercise {
 public:
  // The steps the main window's command takes before the exercise opens.
  struct Opening {
    bool hourglass = true;             // the pointer becomes the hourglass
    std::optional<ExerciseKind> kind;  // the kind the feedback windows serve from now on
    bool hides_main_window = true;
  };

  virtual ~Exercise() = default;

  virtual Opening opening() const = 0;
  // Shows the exercise's first window (its chooser, or the exercise itself).
  virtual void Open() = 0;
  // Before the program ends: false holds the end back while the exercise asks about
  // unsaved work; it calls `resume` once the student has answered.
  virtual bool MayEnd(const std::function<void()>& /*resume*/) { return true; }
};

}  // namespace verbarium::drills
