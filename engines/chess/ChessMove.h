#pragma once

#include "engines/chess/ChessDefs.h"

#include <cstdint>

namespace chess {

// One move as held in move lists and in the book. castle, ply and ep are the
// position's values before the move, so taking it back restores them.
struct ChessMove {
  uint8_t id = 0;  // index in the list it was generated in (the hash table keeps it)
  uint8_t from = 0;
  uint8_t to = 0;
  uint8_t pieceFrom = 0;     // code of the moving piece
  uint8_t pieceTo = 0;       // code on `to` after the move (differs for a promotion)
  uint8_t pieceCap = EMPTY;  // code on `to` before the move (EMPTY for en passant)
  uint8_t flags = 0;
  uint8_t castle = 0;
  uint8_t ply = 0;
  int8_t ep = -1;
  int32_t score = 0;  // ordering score

  bool sameSquares(const ChessMove& other) const { return from == other.from && to == other.to; }
  bool isCapture() const { return pieceCap != EMPTY; }
  bool isPromotion() const { return pieceTo != pieceFrom; }
};

}  // namespace chess
