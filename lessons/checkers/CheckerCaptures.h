#pragma once
// Where a checkers man or queen of the moves lesson can capture, by the
// lesson's own rules: a man jumps an adjacent present victim onto the free
// cell behind it, forwards and backwards; a queen walks a diagonal past empty
// cells and hidden (already captured) pieces to the first present piece,
// which must be a victim, and may land on every empty cell behind it up to
// the next piece (even a hidden one) or the edge. A victim with no free cell
// behind it gives no capture.
//
// Both searches visit the diagonal directions in the order (+1, +1),
// (+1, -1), (-1, +1), (-1, -1) as (column step, row step). The board finds
// pieces by their exact cells, hidden ones included.

#include "lessons/core/LearnBoard.h"

#include <array>
#include <vector>

namespace lessons {

class LessonPiece;

// The four diagonal directions in search order.
constexpr int kCaptureDirections[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// A man's captures from (column, row) over men of `victimKind`: landing
// cells and the men they capture, entry by entry (both lists replaced).
void findCaptures(const LearnBoard& board, int column, int row, int victimKind, CellList& landings,
                  std::vector<LessonPiece*>& captured);

// A queen's captures from (column, row): per direction the landing cells and
// the piece captured there (null when the walk met none). A direction whose
// landing list is empty gives no capture.
void findQueenCaptures(const LearnBoard& board, int column, int row, int victimKind, std::array<CellList, 4>& landings,
                       std::array<LessonPiece*, 4>& captured);

}  // namespace lessons
