#pragma once
// Chess lesson 9, the king (card "task9"): the kings of the start
// position and three hunts; the king's neighbours and a walk along four toys,
// one king step each; pawns next to the king, then four capture boards.
// The script "Chess/learns/tasks/animations_task9.xml" paces everything: the
// lesson plays names and acts when each ends, only for the current stage.

#include "lessons/chess/PieceLesson.h"

#include <functional>

namespace lessons {

class LearnTask_9 : public PieceLesson {
 public:
  LearnTask_9();

  // Stage 2: the start and four toy cells; choose(lo, hi) draws lo..hi-1.
  static CellList toyPath(const std::function<int(int, int)>& choose);
};

}  // namespace lessons
