#pragma once
// Chess lesson 1, the board and its cells (card "task1"); the body is
// CellsLesson over the chess lesson base.

#include "lessons/chess/CellsLesson.h"

namespace lessons {

class LearnTask_1 : public CellsLesson<LearnTask> {
 public:
  LearnTask_1() : CellsLesson("Chess/learns/tasks/animations_task1.xml", true) {}
};

}  // namespace lessons
