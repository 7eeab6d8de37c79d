#pragma once
// Chess lesson 8, the queen (card "task8"): the queens of the start
// position and three hunts; the queen's lines and a drag along four toys,
// one queen move each; pawns on the queen's lines, then four capture boards.
// The script "Chess/learns/tasks/animations_task8.xml" paces everything: the
// lesson plays names and acts when each ends, only for the current stage.

#include "lessons/core/ScriptedLesson.h"

#include <functional>

namespace lessons {

class LearnTask_8 : public ScriptedLesson<LearnTask> {
 public:
  LearnTask_8();

  void mouseReleased(int x, int y, int button) override;

  // Stage 1 boards: the queens to find among other pieces.
  void scatterPieces();
  // Stage 3 boards: a queen of that colour, two white (kind 10) and two
  // black (kind 9) pieces it captures, four pieces it does not reach.
  void setupCaptureTask(bool white);
  // Stage 2: the start and four toy cells; choose(lo, hi) draws lo..hi-1.
  static CellList toyPath(const std::function<int(int, int)>& choose);

  CellList targetCells;

 protected:
  void stageLeft(int stage) override;
};

}  // namespace lessons
