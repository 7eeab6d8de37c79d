#pragma once

#include "engines/chess/ChessDefs.h"

#include <cstdint>

namespace chess {

// The engine's one position. Besides the board it carries sums and keys that
// every square change keeps in step (see fillSq/clearSq), so the evaluation
// and the hash tables never rescan the board for them.
struct ChessPosition {
  uint8_t pieces[CHESS_BOARD_CELLS];   // piece code per square, EMPTY off the piece squares
  uint8_t colors[CHESS_BOARD_CELLS];   // colour per square
  uint8_t stm;                         // side to move
  uint8_t castle;                      // castling rights
  int8_t ep;                           // en-passant target square, -1 when none
  uint8_t ply;                         // half-moves since the last capture or pawn move
  uint64_t hash;                       // key of the whole position
  uint64_t phash;                      // key of the pawns alone
  int repIndex;                        // index of the current position in repStack
  uint64_t repStack[CHESS_REP_STACK];  // keys since the last irreversible move
  uint8_t kingLoc[2];
  int pcsqMg[2];
  int pcsqEg[2];
  int pieceMaterial[2];  // non-pawn pieces (the king counts 0)
  int pawnMaterial[2];
  uint8_t pieceCount[2][6];

  bool has(int square, int colour, int piece) const { return pieces[square] == piece && colors[square] == colour; }
};

}  // namespace chess
