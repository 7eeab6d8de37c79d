#pragma once
// Checkers lesson 2, lines on the board (card "task2"): chess lesson 2 on the
// checkers lesson base, paced by its own script file, with its own stage
// console line and the checkers praise rays.

#include "lessons/chess/LinesLesson.h"

namespace lessons {

class CheckersTask_2 : public LinesLesson<LearnTaskCheckers> {
 public:
  CheckersTask_2() : LinesLesson("Checkers/learns/tasks/animations_task2.xml", "CheckersTask_2") {}
};

}  // namespace lessons
