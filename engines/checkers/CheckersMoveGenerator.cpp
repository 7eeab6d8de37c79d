/*
 * Fills the shared move stack with the moves of the side to move by scanning the board cell by
 * cell. The capture pass runs first, and the quiet pass starts only when it returns 0. Both passes
 * append at checkersMoveEnd and return a count, so a caller saves that pointer beforehand to find
 * its moves again.
 */
#include "engines/checkers/CheckersMoveGenerator.h"

#include "engines/checkers/CheckersBoard.h"
#include "engines/checkers/CheckersCaptureChain.h"
#include "engines/checkers/CheckersMoveStack.h"

namespace boardgames {

namespace {

// The slot may still hold a move from an earlier use, so it is cleared whole; captured[0] is then
// 0 and the move reads as quiet. A full stack yields false, which adds 0 to the caller's count.
bool emitQuiet(int from, int to, int crown) {
  CheckersMove* move = checkersPushMove();
  if (!move) return false;
  *move = CheckersMove{};
  move->from = from;
  move->to = to;
  move->crown = crown;
  return true;
}

int generateQuiet(int side) {
  // Men step forward only: White towards rank 8, Black towards rank 1.
  const int forward[2] = {side == kCheckersWhite ? -4 : 4, side == kCheckersWhite ? -5 : 5};
  int count = 0;
  for (int cell = kCheckersFirstCell; cell <= kCheckersLastCell; ++cell) {
    const int piece = checkersBoard[cell];
    if (piece == kCheckersOffBoard || !(piece & side)) continue;
    if (piece & kCheckersKingBit) {
      for (int direction : kCheckersDirections) {
        for (int to = cell + direction; checkersBoard[to] == kCheckersEmpty; to += direction) {
          count += emitQuiet(cell, to, 0);
        }
      }
    } else {
      for (int direction : forward) {
        int to = cell + direction;
        if (checkersBoard[to] == kCheckersEmpty) {
          count += emitQuiet(cell, to, checkersIsFarRank(to, side) ? 1 : 0);
        }
      }
    }
  }
  return count;
}

// Most men have nothing to take: a look at the four neighbours spares
// setting up a chain for them.
bool manMayCapture(int cell, int opponent) {
  for (int direction : kCheckersDirections) {
    if ((checkersBoard[cell + direction] & opponent) && checkersBoard[cell + 2 * direction] == kCheckersEmpty) {
      return true;
    }
  }
  return false;
}

}  // namespace

int checkersGenerateCaptures() {
  // XOR with 3 swaps the two side bits: 1 becomes 2 and 2 becomes 1.
  const int opponent = checkersSide ^ 3;
  int count = 0;
  for (int cell = kCheckersFirstCell; cell <= kCheckersLastCell; ++cell) {
    const int piece = checkersBoard[cell];
    if (piece == kCheckersOffBoard || !(piece & checkersSide)) continue;
    // Only men are filtered here; a king gets a chain set up whatever its neighbours hold.
    if (!(piece & kCheckersKingBit) && !manMayCapture(cell, opponent)) continue;
    count += CheckersCaptureChain(checkersSide, cell).generate();
  }
  return count;
}

int checkersGenerate() {
  int count = checkersGenerateCaptures();
  return count > 0 ? count : generateQuiet(checkersSide);
}

}  // namespace boardgames
