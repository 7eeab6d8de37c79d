/*
 * Expands compact 64-entry source tables into the 0x88 arrays the evaluation indexes directly by
 * colour and square. One mapping serves both colours, mirroring ranks for Black, and off-board
 * cells hold 0. The same build also derives the passed-pawn tables and the king zones, while the
 * attack curve and the pawn-count adjustments are read straight from their constants. Building
 * depends on no settings and can be repeated.
 */
#include "engines/chess/ChessEvalTables.h"

#include "engines/chess/ChessDefs.h"

#include <cstring>
#include <initializer_list>

namespace chess {

namespace {

// Source tables: 64 values each, rank 8 first, a to h within a rank.
const int kKingMg[64] = {-40, -30, -50, -70, -70, -50, -30, -40, -30, -20, -40, -60, -60, -40, -20, -30,
                         -20, -10, -30, -50, -50, -30, -10, -20, -10, 0,   -20, -40, -40, -20, 0,   -10,
                         0,   10,  -10, -30, -30, -10, 10,  0,   10,  20,  0,   -20, -20, 0,   20,  10,
                         30,  40,  20,  0,   0,   20,  40,  30,  40,  50,  30,  10,  10,  30,  50,  40};

// The reverse of the middle-game table: the centre is worth 24 and a corner -72, drawing the king
// out once material thins, whereas kKingMg gives g1 50 and e1 only 10.
const int kKingEg[64] = {-72, -48, -36, -24, -24, -36, -48, -72, -48, -24, -12, 0,   0,   -12, -24, -48,
                         -36, -12, 0,   12,  12,  0,   -12, -36, -24, 0,   12,  24,  24,  12,  0,   -24,
                         -24, 0,   12,  24,  24,  12,  0,   -24, -36, -12, 0,   12,  12,  0,   -12, -36,
                         -48, -24, -12, 0,   0,   -12, -24, -48, -72, -48, -36, -24, -24, -36, -48, -72};

// Used for both phases, as are the rook, bishop, knight and pawn tables below. The home rank costs
// 5 on every file.
const int kQueen[64] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1,  1,  0,  0,  0,  0,  1,  2, 2, 1,
                        0, 0, 0, 0, 2, 3, 3, 2, 0, 0, 0, 0, 2,  3,  3,  2,  0,  0,  0,  0, 1, 2,
                        2, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, -5, -5, -5, -5, -5, -5, -5, -5};

// The second row is the seventh rank, worth 20; d1 and e1 get a small 2.
const int kRook[64] = {5, 5,  5,  5,  5,  5, 5, 5, 20, 20, 20, 20, 20, 20, 20, 20, -5, 0,  0,  0, 0, 0,
                       0, -5, -5, 0,  0,  0, 0, 0, 0,  -5, -5, 0,  0,  0,  0,  0,  0,  -5, -5, 0, 0, 0,
                       0, 0,  0,  -5, -5, 0, 0, 0, 0,  0,  0,  -5, 0,  0,  0,  2,  2,  0,  0,  0};

// The -12 entries are the home squares c1 and f1, so developing a bishop gains at least 8.
const int kBishop[64] = {-4, -4, -4, -4, -4, -4, -4, -4, -4, 0,  0,  0,  0,  0,  0,   -4, -4, 0,   2,  4, 4, 2,
                         0,  -4, -4, 0,  4,  6,  6,  4,  0,  -4, -4, 0,  4,  6,  6,   4,  0,  -4,  -4, 1, 2, 4,
                         4,  2,  1,  -4, -4, 2,  1,  1,  1,  1,  2,  -4, -4, -4, -12, -4, -4, -12, -4, -4};

// The -12 entries are b1 and g1; moving from g1 to f3 gains 4 - (-12) = 16.
const int kKnight[64] = {-8, -8, -8, -8, -8, -8, -8, -8, -8, 0,  0,  0,  0,  0,   0,  -8, -8, 0,  4,   4, 4, 4,
                         0,  -8, -8, 0,  4,  8,  8,  4,  0,  -8, -8, 0,  4,  8,   8,  4,  0,  -8, -8,  0, 4, 4,
                         4,  4,  0,  -8, -8, 0,  1,  2,  2,  1,  0,  -8, -8, -12, -8, -8, -8, -8, -12, -8};

// The -24 entries are d2 and e2, so e2-e4 gains 10 - (-24) = 34. The first and last ranks are 0
// because no pawn can stand there.
const int kPawn[64] = {0,  0,  0,  0,  0,  0,  0, 0,   -6,  -4, 1,  1,  1, 1,  -4, -6, -6, -4, 1,  2,  2, 1,
                       -4, -6, -6, -4, 2,  8,  8, 2,   -4,  -6, -6, -4, 5, 10, 10, 5,  -4, -6, -4, -4, 1, 5,
                       5,  1,  -4, -4, -6, -4, 1, -24, -24, 1,  -4, -6, 0, 0,  0,  0,  0,  0,  0,  0};

// Entries are zero or negative: the penalty carries its own sign, and it is largest on the central
// files.
const int kWeakPawn[64] = {0,   0,   0,   0,   0,   0,   0,   0,   -10, -12, -14, -16, -16, -14, -12, -10,
                           -10, -12, -14, -16, -16, -14, -12, -10, -10, -12, -14, -16, -16, -14, -12, -10,
                           -10, -12, -14, -16, -16, -14, -12, -10, -8,  -12, -14, -16, -16, -14, -12, -10,
                           -8,  -12, -14, -16, -16, -14, -12, -10, 0,   0,   0,   0,   0,   0,   0,   0};

// Passed-pawn bonus by rank, rank 8 first.
const int kPassedByRank[8] = {0, 100, 80, 60, 40, 20, 20, 0};

// Indexed by attack weight. It rises slowly at first and reaches its ceiling of 500 at weight 61.
const int kKingAttack[100] = {0,   0,   1,   2,   3,   5,   7,   9,   12,  15,  18,  22,  26,  30,  35,  39,  44,
                              50,  56,  62,  68,  75,  82,  85,  89,  97,  105, 113, 122, 131, 140, 150, 169, 180,
                              191, 202, 213, 225, 237, 248, 260, 272, 283, 295, 307, 319, 330, 342, 354, 366, 377,
                              389, 401, 412, 424, 436, 448, 459, 471, 483, 494, 500, 500, 500, 500, 500, 500, 500,
                              500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500,
                              500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500};

// Index into a source table for `colour` standing on `square`.
int sourceIndex(int colour, int square) {
  // White on e4 (rank 3, file 4) reads (7 - 3) * 8 + 4 = 36. Black on e5 (rank 4) has view rank 3
  // and reads the same entry.
  const int rank = chessRankOf(square);
  const int file = chessFileOf(square);
  const int viewRank = colour == WHITE ? rank : 7 - rank;
  return (7 - viewRank) * 8 + file;
}

void fillFromSource(int (&target)[2][128], const int* source) {
  // The target is a reference to the array, so sizeof covers both colours in full. Clearing gives
  // the off-board cells a defined 0.
  std::memset(target, 0, sizeof(target));
  for (int colour = 0; colour < 2; ++colour)
    for (int square = 0; square < 128; ++square)
      if (chessOnBoard(square)) target[colour][square] = source[sourceIndex(colour, square)];
}

// Accepts squares past any edge, even negative ones: stepping west from a1 gives -1, whose bits
// also fail the 0x88 test.
void markZone(uint8_t (&zone)[128], int square) {
  if (chessOnBoard(square)) zone[square] = 1;
}

}  // namespace

// Knights gain 4 for each own pawn and rooks lose 3, both being neutral at five pawns. With all
// eight pawns a knight gets 12 and a rook -9.
const int kKnightPawnAdjustment[9] = {-20, -16, -12, -8, -4, 0, 4, 8, 12};
const int kRookPawnAdjustment[9] = {15, 12, 9, 6, 3, 0, -3, -6, -9};

int chessKingAttackBonus(int weight) {
  // Both ends are clamped so the lookup stays inside the 100 entries.
  if (weight < 0) return 0;
  return weight > 99 ? 500 : kKingAttack[weight];
}

void ChessEvalTables::build() {
  const int* middle[6] = {kKingMg, kQueen, kRook, kBishop, kKnight, kPawn};
  const int* end[6] = {kKingEg, kQueen, kRook, kBishop, kKnight, kPawn};
  for (int piece = 0; piece < 6; ++piece) {
    fillFromSource(mg[piece], middle[piece]);
    fillFromSource(eg[piece], end[piece]);
  }
  fillFromSource(weakPawn, kWeakPawn);

  int passedSource[64];
  // Spreads each rank's bonus over its eight files, so the common mirroring can be applied. A pawn
  // on its sixth rank gets 80.
  for (int i = 0; i < 64; ++i) passedSource[i] = kPassedByRank[i / 8];
  fillFromSource(passedPawn, passedSource);
  // A quarter more than the plain bonus, in integer arithmetic: 80 becomes 100 and 20 becomes 25.
  // It must follow the filling of passedPawn.
  for (int colour = 0; colour < 2; ++colour)
    for (int square = 0; square < 128; ++square) protectedPasser[colour][square] = passedPawn[colour][square] * 10 / 8;

  // The eight neighbours in 0x88 steps. The king's own square is left out of its zone.
  static const int kAround[8] = {-17, -16, -15, -1, 1, 15, 16, 17};
  std::memset(nearKing, 0, sizeof(nearKing));
  for (int king = 0; king < 128; ++king) {
    if (!chessOnBoard(king)) continue;
    for (int colour = 0; colour < 2; ++colour) {
      for (int step : kAround) markZone(nearKing[colour][king], king + step);
    }
    // The zone reaches two ranks further toward the enemy side.
    for (int step : {31, 32, 33}) {
      // For a White king on e1 (4) these steps give d3, e3 and f3, which with d1, f1, d2, e2 and
      // f2 make a zone of eight squares. Black subtracts the steps because its enemy lies toward
      // lower ranks.
      markZone(nearKing[WHITE][king], king + step);
      markZone(nearKing[BLACK][king], king - step);
    }
  }
}

}  // namespace chess
