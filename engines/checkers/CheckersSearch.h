#pragma once
// Full-width negamax with iterative deepening under the time budget of one
// move, followed by a capture-only extension at the leaves.
//
// Weak play: for nine root moves in ten the best score so far is forgotten
// before the comparison, so the move chosen is most often the last root move
// searched rather than the best one.

#include "engines/checkers/CheckersMove.h"

namespace boardgames {

constexpr int kCheckersMaxPly = 128;
constexpr int kCheckersMaxDepth = 127;
constexpr int kCheckersInfinity = 32767;
constexpr int kCheckersNodesPerClockCheck = 50000;

// Row p holds the best line found at ply p, ended by a move with `from` 0.
extern CheckersMove checkersPrincipalVariation[kCheckersMaxPly + 1][kCheckersMaxPly + 1];

// The best move for the side to move; `from` is 0 when it has no legal move.
// Prints its progress on standard output.
CheckersMove checkersSearch(bool weak);

// The score of the position after `depth` more plies; a side without a legal
// move has lost (ply - 32767). Returns 0 once the time budget is spent.
int checkersNegamax(int depth, int ply);

// True once the running or last search ran out of time.
bool checkersSearchTimedOut();

// The depth of the last iteration the last search started.
int checkersSearchDepth();

}  // namespace boardgames
