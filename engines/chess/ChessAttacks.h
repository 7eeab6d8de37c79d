#pragma once

#include "engines/chess/ChessEngineState.h"

namespace chess {

// Step directions in generation order.
constexpr int kKingSteps[8] = {-17, -16, -15, -1, 1, 15, 16, 17};
constexpr int kKnightSteps[8] = {-33, -31, -18, -14, 14, 18, 31, 33};
constexpr int kRookSteps[4] = {-16, -1, 1, 16};
constexpr int kBishopSteps[4] = {-17, -15, 15, 17};

// Whether a piece of `colour` attacks `square` in the current position.
inline bool squareAttacked(int colour, int square) {
  const ChessPosition& p = theChessEngine.pos;
  auto holds = [&p, colour](int target, int piece) {
    return chessOnBoard(target) && p.pieces[target] == piece && p.colors[target] == colour;
  };
  if (colour == WHITE) {
    if (holds(square - 15, PAWN) || holds(square - 17, PAWN)) return true;
  } else {
    if (holds(square + 15, PAWN) || holds(square + 17, PAWN)) return true;
  }
  for (int step : kKnightSteps)
    if (holds(square + step, KNIGHT)) return true;
  for (int step : kKingSteps)
    if (holds(square + step, KING)) return true;
  for (int step : kRookSteps) {
    for (int target = square + step; chessOnBoard(target); target += step) {
      const int piece = p.pieces[target];
      if (piece == EMPTY) continue;
      if (p.colors[target] == colour && (piece == QUEEN || piece == ROOK)) return true;
      break;
    }
  }
  for (int step : kBishopSteps) {
    for (int target = square + step; chessOnBoard(target); target += step) {
      const int piece = p.pieces[target];
      if (piece == EMPTY) continue;
      if (p.colors[target] == colour && (piece == QUEEN || piece == BISHOP)) return true;
      break;
    }
  }
  return false;
}

// Whether the side that just moved left its own king attacked.
inline bool moverInCheck() {
  const ChessPosition& p = theChessEngine.pos;
  return squareAttacked(p.stm, p.kingLoc[chessOpponent(p.stm)]);
}

// Whether the side to move stands in check.
inline bool sideToMoveInCheck() {
  const ChessPosition& p = theChessEngine.pos;
  return squareAttacked(chessOpponent(p.stm), p.kingLoc[p.stm]);
}

}  // namespace chess
