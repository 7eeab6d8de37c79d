#pragma once
// Chess lesson 7, the bishop (card "task7"): the bishops of the start
// position and three hunts; the two bishops' diagonals and a drag along four
// toys, one bishop move each; a pawn of each colour on the bishop's
// diagonals, then four capture boards.
// The script "Chess/learns/tasks/animations_task7.xml" paces everything: the
// lesson plays names and acts when each ends, only for the current stage.

#include "lessons/chess/PieceLesson.h"

#include <functional>

namespace lessons {

class LearnTask_7 : public PieceLesson {
 public:
  LearnTask_7();

  // Stage 2: the start and four toy cells; choose(lo, hi) draws lo..hi-1.
  static CellList toyPath(const std::function<int(int, int)>& choose);
  // The cells of both diagonals through (column, row), the cell itself four times first.
  static CellList diagonalCells(int column, int row);
};

}  // namespace lessons
