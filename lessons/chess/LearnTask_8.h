#pragma once
// Chess lesson 8, the queen (card "task8"): the queens of the start
// position and three hunts; the queen's lines and a drag along four toys,
// one queen move each; pawns on the queen's lines, then four capture boards.
// The script "Chess/learns/tasks/animations_task8.xml" paces everything: the
// lesson plays names and acts when each ends, only for the current stage.

#include "lessons/chess/PieceLesson.h"

#include <functional>

namespace lessons {

class LearnTask_8 : public PieceLesson {
 public:
  LearnTask_8();

  // Stage 2: the start and four toy cells; choose(lo, hi) draws lo..hi-1.
  static CellList toyPath(const std::function<int(int, int)>& choose);
};

}  // namespace lessons
