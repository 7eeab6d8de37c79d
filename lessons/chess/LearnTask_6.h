#pragma once
// Chess lesson 6, the knight (card "task6"), three stages:
//   1. the knights of the start position; then tap all knights, the white
//      ones, the black ones on random boards;
//   2. the knight's L from d3 over d5 to e5 and the cells a knight on e5
//      reaches; then the child drags a knight along four toys, one knight
//      move each, in order;
//   3. the knight jumps over pieces, bounces off its own pawn and takes an
//      enemy pawn; then, on four boards, tap the pieces the knight reaches:
//      its own colour, then the other colour.
// The script "Chess/learns/tasks/animations_task6.xml" paces everything.

#include "lessons/core/ScriptedLesson.h"

#include <functional>

namespace lessons {

class LearnTask_6 : public ScriptedLesson<LearnTask> {
 public:
  LearnTask_6();

  void mouseReleased(int x, int y, int button) override;

  // Stage 1 boards: two white and two black knights and four other pieces.
  void setupKnightHunt();
  // Stage 3 boards: a knight of that colour, two white and two black pieces
  // on cells it reaches (kinds 10 and 9), four more on cells it does not.
  void setupKnightBoard(bool white);
  // The cells a knight reaches from (column, row), minus targetCells.
  CellList knightCells(int column, int row) const;
  // Stage 2: a start in columns and rows 2..5 (drawn by `choose(2, 6)`) and
  // four knight moves, none back onto the path (the index among n drawn by
  // `choose(0, n)`).
  static CellList knightPath(const std::function<int(int, int)>& choose);

  CellList targetCells;

 protected:
  void stageLeft(int stage) override;

 private:
  LessonStage walkStage();
  LessonStage captureBoardsStage();
  // A timed move of that piece (nothing without one).
  void move(LessonPiece* piece, float column, float row, int millis);
};

}  // namespace lessons
