#pragma once

namespace chess {

// The parts of one evaluation, per side, as the "eval" breakdown shows them.
struct ChessEvalScratch {
  int gamePhase = 0;
  int mgMob[2] = {0, 0};
  int egMob[2] = {0, 0};
  int attCnt[2] = {0, 0};
  int attWeight[2] = {0, 0};
  int kingShield[2] = {0, 0};
  int adjustMaterial[2] = {0, 0};
  int blockages[2] = {0, 0};
  int positionalThemes[2] = {0, 0};
};

struct ChessEvalDetails {
  ChessEvalScratch scratch;
  int pawnStructure = 0;  // White minus Black
  int result = 0;         // for the side to move
};

// Evaluates without reading the evaluation cache (the result is still stored).
int chessEvaluateDetailed(ChessEvalDetails* details);

// Pawn structure, White minus Black, through the pawn cache.
int chessPawnStructure();

}  // namespace chess
