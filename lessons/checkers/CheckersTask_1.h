#pragma once
// Checkers lesson 1, the board (card "task1"): chess lesson 1 on the checkers
// lesson base. It reads the chess lesson's own script (there is no checkers
// copy), keeps the chess console texts, praises with the checkers rays and
// writes only the opening line when it leaves a stage.

#include "lessons/chess/CellsLesson.h"

namespace lessons {

class CheckersTask_1 : public CellsLesson<LearnTaskCheckers> {
 public:
  CheckersTask_1() : CellsLesson("Chess/learns/tasks/animations_task1.xml", false) {}
};

}  // namespace lessons
