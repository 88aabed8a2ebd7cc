#pragma once

#include <memory>
#include <vector>

#include "app/main_menu.h"

namespace verbarium::drills {
class Exercise;
class Session;
struct MyWordsServices;
}  // namespace verbarium::drills

namespace verbarium::app {

// Every exercise of the program, made once and plugged into the main window's commands.
// Made after the session and the main window, and destroyed before them.
class Exercises {
 public:
  Exercises(drills::Session& session, MainMenu& main_menu);
  ~Exercises();
  Exercises(const Exercises&) = delete;
  Exercises& operator=(const Exercises&) = delete;

  // The exercise behind a command of the main window; nullptr when it has none yet.
  drills::Exercise* Of(Exercise command) const;

 private:
  // The command opens `exercise` through the session's steps.
  void Add(Exercise command, std::unique_ptr<drills::Exercise> exercise);
  drills::MyWordsServices MyWordsServices();

  drills::Session& session_;
  MainMenu& main_menu_;
  std::vector<std::pair<Exercise, std::unique_ptr<drills::Exercise>>> exercises_;
};

}  // namespace verbarium::app
