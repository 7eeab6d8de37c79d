#pragma once

#include <istream>

namespace chess {

// The evaluation's weights. The settings file "chess_engine.ini" may change
// all of them except the ordering values, which only rank captures.
struct ChessEvalSettings {
  int pieceValue[7] = {0, 975, 500, 335, 325, 100, 0};  // by piece code, EMPTY 0
  int orderingValue[7] = {400000000, 975, 500, 335, 325, 100, 0};
  int startMaterial = 3295;  // kept, read by no term
  int bishopPair = 30;
  int penaltyKnightPair = 8;
  int penaltyRookPair = 16;
  int rookOpen = 10;
  int rookHalfOpen = 5;
  int penaltyBishopTrappedA7 = 150;
  int penaltyBishopTrappedA6 = 50;
  int penaltyKnightTrappedA8 = 150;
  int penaltyKnightTrappedA7 = 100;
  int penaltyBlockedCentralPawn = 24;
  int penaltyKingBlocksRook = 24;
  int shield1 = 10;
  int shield2 = 5;
  int penaltyNoShield = 10;  // kept, read by no term
  int returningBishop = 20;
  int penaltyKnightBlocksC = 5;
  int penaltyNoFianchetto = 4;  // kept, read by no term
  int fianchetto = 4;           // kept, read by no term
  int tempo = 10;
  int endgameMaterial = 1300;

  // Reads "KEY value" lines; ';' starts a comment line, the first key that
  // prefixes a line takes it, a line whose number does not read changes nothing.
  void readLines(std::istream& in);
  void readLine(const char* line);

  // Equal bishop and knight values would make the evaluation indifferent
  // between them; the bishop is kept one point ahead.
  void separateBishopFromKnight();
};

}  // namespace chess
