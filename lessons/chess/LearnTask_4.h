#pragma once
// Chess lesson 4, the rook (card "task4"), three stages:
//   1. the rooks of the start position; then tap all rooks, the white ones,
//      the black ones on random boards;
//   2. a rook slides along a rank and a file while its lines light up; then
//      the child drags it from toy to toy, one rook move each, in order;
//   3. a rook's lines, shortened by an own pawn and ending on an enemy pawn it
//      takes; then, on four boards, tap the own and then the enemy pieces on
//      the rook's lines.
// The script "Chess/learns/tasks/animations_task4.xml" paces everything: the
// lesson plays names and acts when each ends (onAnimationEnd), only for the
// names of the current stage.

#include "lessons/core/ScriptedLesson.h"

#include <functional>

namespace lessons {

class LearnTask_4 : public ScriptedLesson<LearnTask> {
 public:
  LearnTask_4();

  void mouseReleased(int x, int y, int button) override;

  // Stage 1 boards: two white and two black rooks and four other pieces.
  void setupRookHunt();
  // Stage 3 boards: a rook of the given colour near the middle, one piece on
  // each of its four lines (two white, two black) and two pieces elsewhere.
  void setupLinesBoard(bool white);
  // The cells a rook reaches from (column, row) on an empty board.
  static CellList rookCells(int column, int row);
  // Stage 2: the rook's four-toy path from its cell, with a chooser for the
  // index among n candidates (random 0..n-1 in the lesson).
  static CellList toyPath(const ofVec2f& start, const std::function<int(int)>& choose);

  int waveRadius = 0;
  CellList targetCells;

 protected:
  void stageStarted(int stage, bool entry) override;
  void stageLeft(int stage) override;
  // The toys wait for the rook: stage index 1 at step 5.
  bool dragRunning() const override;
  // The rook glides down the file in the capture demonstration.
  void scriptUpdated(Animation& animation) override;

 private:
  LessonStage huntStage();
  LessonStage walkStage();
  LessonStage linesStage();
  void judgeLines(int x, int y);
  void layOutToys();
};

}  // namespace lessons
