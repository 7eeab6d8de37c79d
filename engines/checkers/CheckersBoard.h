#pragma once
// The Russian-draughts board: 32 dark squares laid out on 45 cells.
//
// Each row of four dark squares takes four cells and every second row is
// followed by one padding cell, so the four diagonal neighbours of any cell are
// cell - 5, cell - 4, cell + 4 and cell + 5, and a step off the board always
// lands on a padding cell. -5 and -4 lead towards rank 8, +4 and +5 towards
// rank 1; -4/+4 and -5/+5 are the two diagonals through a cell.
//
// Squares are numbered 0 (b8) to 31 (g1) in reading order from the top.
//
// The position is one per process, as the game screen and its search thread
// share it (the screen waits for a running search before touching it).

#include <string>

namespace boardgames {

constexpr int kCheckersCells = 45;
constexpr int kCheckersSquares = 32;
constexpr int kCheckersFirstCell = 5;
constexpr int kCheckersLastCell = 39;

// Cell values: bit 1 white, bit 2 black, bit 4 king. Padding cells hold a value
// with neither colour bit, so they are nobody's piece and never empty.
constexpr int kCheckersEmpty = 0;
constexpr int kCheckersWhite = 1;
constexpr int kCheckersBlack = 2;
constexpr int kCheckersKingBit = 4;
constexpr int kCheckersWhiteMan = 1;
constexpr int kCheckersBlackMan = 2;
constexpr int kCheckersWhiteKing = 5;
constexpr int kCheckersBlackKing = 6;
constexpr int kCheckersOffBoard = 240;

// The four directions in the order every generator walks them.
constexpr int kCheckersDirections[4] = {-4, -5, 4, 5};

extern int checkersBoard[kCheckersCells];
extern int checkersSide;        // kCheckersWhite or kCheckersBlack, the side to move
extern int checkersPieceCount;  // pieces on the board

constexpr int checkersCellOfSquare(int square) { return 5 + square + square / 8; }

// The square on `cell`, or -1 for a padding cell or a cell outside the array.
int checkersSquareOfCell(int cell);

// "c3" for the cell of c3; "" for a cell that is not a square.
std::string checkersCellText(int cell);

// The cell of a square text such as "c3", or 0 when it names no dark square.
int checkersCellFromText(const std::string& text);

// The rank on which a man of `side` is crowned.
inline bool checkersIsFarRank(int cell, int side) {
  return side == kCheckersWhite ? cell >= 5 && cell <= 8 : cell >= 36 && cell <= 39;
}

// Recounts checkersPieceCount from the board.
void checkersCountPieces();

}  // namespace boardgames
