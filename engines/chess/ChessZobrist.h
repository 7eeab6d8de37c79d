#pragma once

#include <cstdint>

namespace chess {

// Hash keys of the position. They are drawn from one linear congruential
// generator whose state lives as long as the process, so every new draw
// continues the sequence instead of repeating it.
struct ChessZobrist {
  uint64_t pieceSquare[6][2][128];
  uint64_t side;
  uint64_t castle[16];
  uint64_t ep[128];

  void draw();

  static uint64_t generatorState;
  static uint64_t nextKey();
};

}  // namespace chess
