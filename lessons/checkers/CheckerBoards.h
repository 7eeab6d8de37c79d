#pragma once
// The random exercise boards of the checkers moves lesson (CheckersTask_3).
// Each builder appends its pieces to the lesson's piece list (which the
// script has just emptied), puts them on the lesson board with their first
// cell as home, and shows them.
//
// Cells are drawn with `draw(n)`, an index 0..n-1; the lesson draws the
// whole part of an ofRandom float in [0, n). Tests pass their own draw to
// force a start cell. Toys take a random sprite of layer "robots", which
// draws from ofRandom too.
//
// Colours: white stands on the near side (rows 5..7) and its men move up
// (row - 1); black stands on the far side and moves down (row + 1). Every
// man and queen stands on a dark cell (column + row odd).

#include "lessons/core/LearnBoard.h"

#include <array>
#include <functional>

class ofxInteractiveObject;

namespace lessons {

class LessonBase;
class LessonPiece;

// The four pictures of layer "learn" the lesson's pieces are drawn from.
struct CheckerPictures {
  ofxInteractiveObject* whiteMan = nullptr;
  ofxInteractiveObject* blackMan = nullptr;
  ofxInteractiveObject* whiteQueen = nullptr;
  ofxInteractiveObject* blackQueen = nullptr;
};

// An index 0..n-1 (0 for n <= 0).
using CellDraw = std::function<int(int n)>;
// The whole part of ofRandom(0, n), kept below n.
int drawCellIndex(int n);

// A new piece from `picture` appended to the lesson's pieces, put on the
// board's cell and given it as home (not shown).
LessonPiece* addChecker(LessonBase& lesson, ofxInteractiveObject* picture, int kind, int column, int row);
// The same, drawn on the cell but not on the board (beside it).
LessonPiece* setCheckerBeside(LessonBase& lesson, ofxInteractiveObject* picture, int kind, int column, int row);

// Two white men and two black men, each with a toy one diagonal step in
// front of him, no two on one cell. The result holds, in order: white man 1,
// white man 2, their toys, black man 1, black man 2, their toys.
std::array<LessonPiece*, 8> buildMenOntoToys(LessonBase& lesson, const CheckerPictures& pictures,
                                             const CellDraw& draw = drawCellIndex);

// A start (columns and rows 2..5) and four cells on a zig-zag of diagonals:
// each next cell lies on a diagonal of the previous one, off every diagonal
// of the earlier cells, and never in a corner. When the candidates run out
// (or only corners are left) the path is drawn again from a new start.
// choose(lo, hi) draws lo..hi-1.
CellList queenPathCells(const std::function<int(int, int)>& choose);
// The queen-path board: the white queen (kind 4, home on the start) and a toy
// on each later path cell. Returns the four toy cells in the order the queen
// must take them.
CellList buildQueenPath(LessonBase& lesson, const CheckerPictures& pictures);

// The capture board for a man: the child's man (white moves up, black down),
// one victim next to it with a free cell behind, the victims' whole back row
// and five more victims off those cells. Returns the child's man.
LessonPiece* buildManCaptureBoard(LessonBase& lesson, const CheckerPictures& pictures, bool white,
                                  const CellDraw& draw = drawCellIndex);

// The capture board for a queen: the queen, one or two victims on its
// diagonals away from the border (so a landing cell lies behind each), and
// five more victims off its diagonals. Returns the queen.
LessonPiece* buildQueenCaptureBoard(LessonBase& lesson, const CheckerPictures& pictures, bool white,
                                    const CellDraw& draw = drawCellIndex);

}  // namespace lessons
