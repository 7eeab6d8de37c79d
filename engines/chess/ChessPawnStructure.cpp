// Pawn structure: doubled, passed and weak pawns. It depends on the pawns
// alone, so the result is cached under the pawn key.

#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessEvaluation.h"

namespace chess {

namespace {

// Scores the pawns of both sides as one sum, White's minus Black's. A probe under the pawn key
// comes first; on a miss each pawn is judged by scans of its own and the neighbouring files, and
// the sum is stored. A term that reads kings, pieces or the side to move would break the cache,
// since the key does not cover them.
constexpr int kDoubledPenalty = 20;
constexpr int kWeakUnopposedPenalty = 4;

bool pawnOn(const ChessPosition& p, int square, int colour) {
  return chessOnBoard(square) && p.has(square, colour, PAWN);
}

int evaluatePawn(const ChessEngine& e, int square, int colour) {
  const ChessPosition& p = e.pos;
  const int enemy = chessOpponent(colour);
  const int forward = colour == WHITE ? NORTH : SOUTH;
  int score = 0;
  bool passed = true;
  bool opposed = false;
  // The scan goes on to the board edge past any pawn it meets, so three pawns of one colour on a
  // file cost 40 + 20 + 0 = 60.
  for (int ahead = square + forward; chessOnBoard(ahead); ahead += forward) {
    if (p.pieces[ahead] == PAWN) {
      passed = false;
      if (p.colors[ahead] == colour)
        score -= kDoubledPenalty;
      else
        opposed = true;
    }
    if (pawnOn(p, ahead - 1, enemy) || pawnOn(p, ahead + 1, enemy)) passed = false;
  }

  // Weak: no own pawn beside it or behind it on a neighbouring file.
  bool weak = true;
  for (int behind = square; chessOnBoard(behind); behind -= forward) {
    if (pawnOn(p, behind - 1, colour) || pawnOn(p, behind + 1, colour)) {
      weak = false;
      break;
    }
  }

  if (passed) {
    // Support must stand beside the pawn or one rank behind, while the weak test looks all the way
    // back, so a passer can be neither weak nor supported.
    const bool supported = pawnOn(p, square - 1, colour) || pawnOn(p, square + 1, colour) ||
                           pawnOn(p, square - forward - 1, colour) || pawnOn(p, square - forward + 1, colour);
    score += supported ? e.tables.protectedPasser[colour][square] : e.tables.passedPawn[colour][square];
  }
  if (weak) {
    score += e.tables.weakPawn[colour][square];
    if (!opposed) score -= kWeakUnopposedPenalty;
  }
  return score;
}

}  // namespace

int chessPawnStructure() {
  ChessEngine& e = theChessEngine;
  const ChessPosition& p = e.pos;
  int value = 0;
  if (e.hashTables.probeValue(e.hashTables.pawn, p.phash, value)) return value;
  // The sum must start from zero whatever a missed probe left here.
  value = 0;
  for (int square = 0; square < 120; ++square) {
    if (!chessOnBoard(square) || p.pieces[square] != PAWN) continue;
    const int colour = p.colors[square];
    const int score = evaluatePawn(e, square, colour);
    value += colour == WHITE ? score : -score;
  }
  e.hashTables.storeValue(e.hashTables.pawn, p.phash, value);
  return value;
}

}  // namespace chess
