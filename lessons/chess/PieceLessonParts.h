#pragma once
// What the piece lessons (rook, pawn, knight, bishop, queen, king) share: the
// cells a piece reaches on an empty board, the two random whole-number
// formulas their scripts are written with, and the small steps every script
// repeats (a new piece on its home cell, a toy, "is any such piece still
// visible", playing several script names at once).
//
// Each lesson keeps its own order of random draws; these helpers draw exactly
// once per call so that a seed gives the same board as the lesson's script.

#include "lessons/core/LearnBoard.h"

#include <functional>
#include <initializer_list>
#include <string>

class AnimationPlayer;

namespace lessons {

class LessonBase;
class LessonPiece;

// A whole number a..b: a uniform real in [a, b + 1) truncated (ofRandom).
int randomBetween(int a, int b);
// R x n / 32768 with R from the 15-bit source: an index 0..n-1 (0 when n <= 0).
int rand15Index(int n);

// rnd(a, b): the whole part of a + (b - a) x R / 32768, R from the 15-bit source: a..b-1.
int rnd15(int a, int b);

bool containsCell(const CellList& cells, const ofVec2f& cell);
// Drops every cell with a coordinate outside 0..7, keeping the order.
CellList onBoard(const CellList& cells);

// Rook: for k = 1..7 the cells (c - k, r), (c + k, r), (c, r + k), (c, r - k), on the board.
CellList rookCells(int column, int row);
// Knight: the eight jumps (-2, +1), (-2, -1), (+2, +1), (+2, -1), (+1, +2),
// (-1, +2), (+1, -2), (-1, -2) that lie on the board and not in `exclude`.
CellList knightCells(int column, int row, const CellList& exclude = {});

// A new piece of the picture `image` (layer "learn") appended to the lesson's
// pieces, put on the board's cell and given that cell as its home.
LessonPiece* addPiece(LessonBase& lesson, const std::string& image, int kind, int column, int row);
// The same, drawn on the cell but not on the board (a tap there finds nothing).
LessonPiece* setPiece(LessonBase& lesson, const std::string& image, int kind, int column, int row);
// A random toy of layer "robots" (kind 2) on the board's cell, home there.
LessonPiece* addToy(LessonBase& lesson, int column, int row);

// Whether some piece of the lesson that matches is still visible.
bool anyVisible(const LessonBase& lesson, const std::function<bool(const LessonPiece&)>& matches);
// The first visible piece of that kind, or null.
LessonPiece* firstOfKind(const LessonBase& lesson, int kind);

// Stops, for each text, every running record whose name contains it (a
// stage's names stop whole, so no end of the old stage acts later).
void stopContaining(AnimationPlayer& player, std::initializer_list<const char*> texts);
// Plays each name on the lesson's script player (instance = template).
void playScript(LessonBase& lesson, std::initializer_list<const char*> names);
// The voice object of layer "sounds", through the base (kept as the repeat
// voice when `remember`).
void say(LessonBase& lesson, const std::string& voice, bool remember);
// Sound of layer "sounds" without the voice handling.
void playEffect(LessonBase& lesson, const std::string& name);

// The stage title ("ЭТАП n") written and shown.
void showStageNumber(LessonBase& lesson);

}  // namespace lessons
