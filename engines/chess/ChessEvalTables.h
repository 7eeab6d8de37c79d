#pragma once

#include <cstdint>

namespace chess {

// Tables the evaluation reads, derived once from the source tables written from
// White's point of view (Black reads the vertically mirrored square).
struct ChessEvalTables {
  int mg[6][2][128];  // piece-square values, middle game
  int eg[6][2][128];  // piece-square values, end game
  int weakPawn[2][128];
  int passedPawn[2][128];
  int protectedPasser[2][128];
  uint8_t nearKing[2][128][128];  // [colour][king square][square]: square in the king's zone

  void build();
};

// Adjustments by the owner's pawn count 0..8.
extern const int kKnightPawnAdjustment[9];
extern const int kRookPawnAdjustment[9];

// Bonus for an attack weight; weights above 99 read the last entry.
int chessKingAttackBonus(int weight);

}  // namespace chess
