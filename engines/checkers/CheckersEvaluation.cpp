#include "engines/checkers/CheckersEvaluation.h"

#include "engines/checkers/CheckersBoard.h"

namespace boardgames {

namespace {

constexpr int kManValue = 100;
constexpr int kKingValue = 300;

// White's values by square (rank 8 first, the four dark squares of a rank from
// file a): men gain as they advance, kings like the long diagonal and edges.
constexpr int kManSquares[kCheckersSquares] = {0,  0,  0,  0,  25, 50, 50, 50, 25, 40, 50, 20, 15, 30, 20, 20,
                                               15, 25, 25, 10, 5,  10, 10, 10, 5,  5,  5,  0,  0,  5,  15, 5};
constexpr int kKingSquares[kCheckersSquares] = {20, 0,  10, 30, 20, 20, 10, 30, 20, 20, 30, 10, 0,  20, 30, 10,
                                                10, 30, 20, 0,  10, 30, 20, 20, 30, 10, 20, 20, 30, 10, 0,  20};

// The score of every piece value on every cell, White's pieces positive.
// Black reads White's tables on the square turned by 180 degrees (square
// 31 - s, cell 44 - c). Padding cells and empty cells score nothing.
struct PieceScores {
  int score[8][kCheckersCells] = {};
  constexpr PieceScores() {
    for (int s = 0; s < kCheckersSquares; ++s) {
      const int cell = checkersCellOfSquare(s);
      const int turned = 31 - s;
      score[kCheckersWhiteMan][cell] = kManValue + kManSquares[s];
      score[kCheckersWhiteKing][cell] = kKingValue + kKingSquares[s];
      score[kCheckersBlackMan][cell] = -(kManValue + kManSquares[turned]);
      score[kCheckersBlackKing][cell] = -(kKingValue + kKingSquares[turned]);
    }
  }
};
constexpr PieceScores kScores;

}  // namespace

int checkersEvaluate() {
  int score = 0;
  for (int cell = kCheckersFirstCell; cell <= kCheckersLastCell; ++cell) {
    score += kScores.score[checkersBoard[cell] & 7][cell];
  }
  return checkersSide == kCheckersWhite ? score : -score;
}

}  // namespace boardgames
