#pragma once
// Chess lesson 2, lines on the board (card "task2"); the body is LinesLesson
// over the chess lesson base.

#include "lessons/chess/LinesLesson.h"

namespace lessons {

class LearnTask_2 : public LinesLesson<LearnTask> {
 public:
  LearnTask_2() : LinesLesson("Chess/learns/tasks/animations_task2.xml", "LearnTask_2") {}
};

}  // namespace lessons
