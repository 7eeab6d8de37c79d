#pragma once
// Chess lesson 5, the pawn (card "task5"), three stages:
//   1. the sixteen pawns of the start position; then tap all pawns, the white
//      ones, the black ones on random boards;
//   2. a pawn's one- and two-square moves; then drag each of four pawns onto
//      the toy on the square it may reach;
//   3. a blocked pawn, the diagonal capture, the capture in passing and the
//      promotion; then remove the pieces blocking the white, then the black
//      pawns, and capture with a white and with a black pawn.
// The script "Chess/learns/tasks/animations_task5.xml" paces everything;
// some of its names carry the rows and columns the pawns move through.

#include "lessons/core/ScriptedLesson.h"

namespace lessons {

class LearnTask_5 : public ScriptedLesson<LearnTask> {
 public:
  LearnTask_5();

  void mouseReleased(int x, int y, int button) override;

  // Stage 1 boards: two white and two black pawns and four other pieces,
  // eight distinct cells, four light and four dark; the pawns stand on rows
  // 1 to 6 only (ranks 2 to 7).
  void placePawnsAndFigures();
  // Stage 2 board: four pawns in four different columns, each with a toy on
  // the square it may reach (two black, two white; one and two squares).
  void placePawnsAndToys();
  // Stage 3 boards: pieces in front of two pawns of that colour, two more
  // elsewhere (steps 11 and 12).
  void placeBlockers(bool white);
  // Stage 3 boards: a pawn of that colour with enemy pieces on both its
  // capture squares, two more enemy and two own pieces elsewhere (13, 14).
  void placeCaptures(bool white);

  int counter = 0;
  CellList targetCells;

 protected:
  void stageStarted(int stage, bool entry) override;
  void stageLeft(int stage) override;
  // The pawns glide along the rows and columns some script names carry.
  void scriptUpdated(Animation& animation) override;

 private:
  LessonStage huntStage();
  LessonStage walkStage();
  LessonStage captureStage();
  void judgeToyDrop(int x, int y);
  void judgeStage3(int x, int y);
};

}  // namespace lessons
