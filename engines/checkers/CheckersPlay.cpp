/*
 * Applies a move to the shared board, piece count and side to move, and reverses it from the
 * values stored in the move. Undo must come in reverse order of play.
 */
#include "engines/checkers/CheckersPlay.h"

#include "engines/checkers/CheckersBoard.h"

namespace boardgames {

double checkersNodes = 0;

void checkersPlayMove(const CheckersMove& move, int /*ply*/) {
  checkersNodes += 1;
  const int piece = checkersBoard[move.from] | (move.crown ? kCheckersKingBit : 0);
  // The start cell is emptied before the final cell is written, because a round trip ends where it
  // began.
  checkersBoard[move.from] = kCheckersEmpty;
  checkersBoard[move.to] = piece;
  int i = 0;
  for (; i < kCheckersMaxCaptures && move.captured[i] != 0; ++i) {
    checkersBoard[move.captured[i]] = kCheckersEmpty;
  }
  checkersPieceCount -= i;
  checkersSide ^= 3;
}

void checkersUndoMove(const CheckersMove& move) {
  checkersSide ^= 3;
  int i = 0;
  for (; i < kCheckersMaxCaptures && move.captured[i] != 0; ++i) {
    checkersBoard[move.captured[i]] = move.capturedValue[i];
  }
  checkersPieceCount += i;
  // A man's cell value equals its side, so a crowned piece turns back into a man; this needs
  // checkersSide already switched back above.
  const int piece = move.crown ? checkersSide : checkersBoard[move.to];
  checkersBoard[move.to] = kCheckersEmpty;
  checkersBoard[move.from] = piece;
}

}  // namespace boardgames
