#pragma once
// Lines on the board: the body of chess lesson 2 (LearnTask_2) and of its
// checkers twin (CheckersTask_2), written once over either lesson base.
//
// Three stages: (0) a demonstration that lights one vertical cell by cell and
// counts the eight verticals, then the horizontals, the long diagonal and the
// twenty-six diagonals; (1) the items on a random vertical, horizontal and
// diagonal are tapped away; (2) eight toys beside the board are dragged on it
// until they fill a vertical, then a horizontal, then a diagonal. The stages
// are rows of the shared runner (ScriptedLesson.h; the tables are in
// LinesLessonStages.cpp); a stage always restarts from its beginning (the
// entry flag is ignored).
//
// Two things go beyond the plain script: leaving a stage stops every name of
// it (also "diagonal_show_cell", "takeBatteryVerticalDone", "hideToys" and
// the other task ends), so a restarted stage never receives an old end; and
// in stage 2 a completed line plays its "setToysOn...Done" once per task:
// until the next start name has set `lineKind`, a drop only moves the toy.

#include "lessons/chess/TapDragLesson.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace lessons {

// Diagonal number n (0..25) of the demonstration, thirteen in each direction:
// n = 0..6 from the left edge down to the bottom edge (n = 6 is (0,0)-(7,7)),
// 7..12 from the top edge to the right edge, 13..19 from the top edge to the
// left edge (n = 19 is (7,0)-(0,7)), 20..25 from the bottom edge to the right
// edge. Empty for any other n.
CellList demonstrationDiagonal(int n);
// The number word said for a count n of 0..7 ("one" .. "eight").
std::string numberWord(int n);
// The count word of a diagonal: counter modulo 13 says "one" .. "seven",
// "eight_1", "nine" .. "thirteen".
std::string diagonalCountWord(int counter);
// The diagonal of the tapping task for a, b of 0..1 and k of 1..6: two to
// seven cells.
CellList tappingDiagonal(int a, int b, int k);
// The first diagonal of two or more cells whose every cell holds a piece, in
// the order (j, l - j) for l = 1..7; (s + j, 7 - j) for s = 1..6; (j, s + j)
// for s = 0..6; (s + j, j) for s = 1..6. Empty when none is full.
CellList completedDiagonal(const LearnBoard& board);
// The praise voices for an item tapped while `counter` items are left (8 to
// 2); empty for the last one (praise instead) and any other count.
std::vector<std::string> lineTapVoices(int counter);

template <class Base>
class LinesLesson : public TapDragLesson<Base> {
 public:
  // The line of the running task of stages 1 and 2: 0 none, 1 vertical, 2 horizontal, 3 diagonal.
  int lineKind = 0;
  // Stage 0: the step of the running count; stage 1: the items still to tap.
  int counter = 0;
  // Stage 2: the line of this task is complete and its "...Done" has played.
  bool lineDone = false;

  // Every script name each stage plays, as leaving it stops them.
  static const std::vector<std::string>& stageNames(int stage);

 protected:
  // The script file and the lesson's name on its stage line ("LearnTask_2").
  LinesLesson(const char* scriptFile, const char* consoleName);

  void stageStarted(int stage, bool entry) override;
  void stageLeft(int stage) override;
  // Stage 1's taps; stage 2's drops of a toy (also one already on the board).
  void tapped(int x, int y) override;
  void dropped(int x, int y) override;

 private:
  // The stage tables (LinesLessonStages.cpp).
  LessonStage countingStage();
  LessonStage tappingStage();
  LessonStage buildingStage();
  // Stage 0: plays `record` again, marks the cell and counts it.
  void lightCell(const std::string& record, int column, int row);
  // Stage 0: the next whole line of the count with its number said, or
  // `after` once all eight are shown.
  void countLine(const std::string& record, const std::string& after, bool vertical);
  // Stage 0: the count starts again from zero with `record`.
  void countFromZero(const char* record);
  // Stage 0: the next part of the demonstration: its voice, the marks
  // cleared, its records started and the count from zero.
  void nextPart(const char* voice, std::initializer_list<const char*> records);
  void mark(int column, int row);
  void clearMarks();
  void toysBesideTheBoard();
  void testLine();
};

extern template class LinesLesson<LearnTask>;
extern template class LinesLesson<LearnTaskCheckers>;

}  // namespace lessons
