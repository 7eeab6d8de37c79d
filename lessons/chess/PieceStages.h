#pragma once
// Stages of the piece lessons that differ only in their piece and cells:
// the opening with its three hunts (knight, bishop, queen, king), the reach
// demonstration with its toy path (queen, king) and the capture
// demonstration with its four capture boards (bishop, queen, king). Each
// builds a LessonStage whose rows act on the lesson given; the boards it
// lays come from the lesson (its own random draws).

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonStages.h"

#include <functional>
#include <utility>
#include <vector>

namespace lessons {

class LessonBase;

// A board cell by column and row.
struct GridCell {
  int column;
  int row;
};

// The white piece a demonstration shows and the cells it reaches from a cell.
struct DemonstratedPiece {
  const char* topic;  // "queen": the script names' first word
  const char* image;  // "whiteQueen"
  int kind;
  CellList (*reach)(int column, int row);
};

// Stage 1: the opening (playPieceIntroduction); `layHunt` lays a hunt board.
LessonStage introductionStage(LessonBase& lesson, const PieceIntroduction& intro, std::function<void()> layHunt);

// The row of `name` that marks `cells` on the board, after clearing its
// marks when `clearFirst` (no cells: it only clears).
ScriptRow markingRow(LessonBase& lesson, std::string name, CellList cells, bool clearFirst = false);

// The row "<topic>_2_2_start" that lays a toy path: it speaks
// "<topic>_2_2" (kept for repeats), sets step 6, clears the marks and the
// pieces, draws the path and puts the piece on its first cell and toys on the
// others (placeToys); `toyCells` becomes the path without its first cell.
ScriptRow toyPathRow(LessonBase& lesson, const DemonstratedPiece& piece, CellList& toyCells,
                     std::function<CellList()> drawPath);

// Stage 2 of the queen and the king. "_2_1_show" sets step 5 and shows the
// piece on `cell`; "_2_1_start" speaks and lights the cells it reaches
// ("_2_1_showLight") until "_2_1_end" hides it; "_2_2_start" is toyPathRow;
// "_2_end" opens the end panel. The repeat button starts at "_2_2_start".
LessonStage reachStage(LessonBase& lesson, const DemonstratedPiece& piece, GridCell cell, CellList& toyCells,
                       std::function<CellList()> drawPath);

// Stage 3 of the bishop, the queen and the king: the piece on (4, 5) with
// its cells lit; own pawns block some of them ("_3_1_<blockName>", the
// `blocked` cells go dark); an enemy pawn on `victim` is taken
// ("_3_2_figure<X>", "_3_2_to<X>", "_3_2_figure<X>Hide" with X the
// captureName); then four capture boards ("_3_3_start" to "_3_6_start": step
// 9 to 12, white, black, white, black) and "_3_end" opens the end panel. The
// repeat button starts at "_3_3_start".
struct CaptureDemonstration {
  DemonstratedPiece piece;
  const char* blockName;  // "figureC5C3"
  std::vector<GridCell> ownPawns;
  std::vector<GridCell> blocked;
  // "_3_1_end" hides the own pawns and lights the blocked cells again.
  bool restoreBlocked;
  const char* captureName;  // "C5"
  GridCell victim;
  // Cells lit (true) or darkened when the enemy pawn comes.
  std::vector<std::pair<GridCell, bool>> victimMarks;
  int moveMillis;
};
LessonStage captureStage(LessonBase& lesson, const CaptureDemonstration& demonstration,
                         std::function<void(bool white)> layBoard);

// A hunt board of the opening: on eight random cells (LearnBoard::randomCells
// (4, 4)) `perColour` white and then `perColour` black pieces of the lesson,
// then other pieces, three white and the rest black, each picture the
// colour and `otherWord()` ("Rook"); all shown. The selection and the old
// pieces go first; nothing without a board.
void layHuntBoard(LessonBase& lesson, const PieceIntroduction& intro, int perColour,
                  const std::function<const char*()>& otherWord);

// The child's release in a piece lesson with those three stages: the
// opening's hunts (judgeIntroductionHunt), the toy path ("<topic>_2_end"
// after the last toy, judgeToyDrop with `rules`) and the capture boards
// ("<topic>_3_4_start" to "_3_6_start", then "<topic>_3_end").
void judgePieceStages(LessonBase& lesson, const PieceIntroduction& intro, CellList& toyCells, const ToyDropRules& rules,
                      int x, int y);

}  // namespace lessons
