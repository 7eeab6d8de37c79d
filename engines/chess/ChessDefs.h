#pragma once

// Codes and constants shared by every part of the chess engine.
// Squares use the 0x88 layout: rank * 16 + file, so a square is on the board
// exactly when (square & 0x88) == 0 and one AND tells a step off the edge.

#include <cstdint>

namespace chess {

enum ChessPieceCode : uint8_t { KING = 0, QUEEN = 1, ROOK = 2, BISHOP = 3, KNIGHT = 4, PAWN = 5, EMPTY = 6 };
enum ChessColour : uint8_t { WHITE = 0, BLACK = 1, NO_COLOUR = 2 };

// Move flags.
constexpr uint8_t CHESS_FLAG_CAPTURE = 1;
constexpr uint8_t CHESS_FLAG_EN_PASSANT = 2;
constexpr uint8_t CHESS_FLAG_CASTLING = 4;
constexpr uint8_t CHESS_FLAG_DOUBLE_STEP = 8;
constexpr uint8_t CHESS_FLAG_PROMOTION = 0x10;

// Castling rights.
constexpr uint8_t CASTLE_WHITE_SHORT = 1;
constexpr uint8_t CASTLE_WHITE_LONG = 2;
constexpr uint8_t CASTLE_BLACK_SHORT = 4;
constexpr uint8_t CASTLE_BLACK_LONG = 8;

// Named squares used by castling, traps and blockages.
enum ChessSquare : uint8_t {
  A1 = 0,
  B1,
  C1,
  D1,
  E1,
  F1,
  G1,
  H1,
  A2 = 16,
  B2,
  C2,
  D2,
  E2,
  F2,
  G2,
  H2,
  A3 = 32,
  B3,
  C3,
  D3,
  E3,
  F3,
  G3,
  H3,
  A4 = 48,
  B4,
  C4,
  D4,
  E4,
  F4,
  G4,
  H4,
  A5 = 64,
  B5,
  C5,
  D5,
  E5,
  F5,
  G5,
  H5,
  A6 = 80,
  B6,
  C6,
  D6,
  E6,
  F6,
  G6,
  H6,
  A7 = 96,
  B7,
  C7,
  D7,
  E7,
  F7,
  G7,
  H7,
  A8 = 112,
  B8,
  C8,
  D8,
  E8,
  F8,
  G8,
  H8
};

constexpr int CHESS_BOARD_CELLS = 128;
constexpr int CHESS_MAX_MOVES = 256;   // room of one move list
constexpr int CHESS_REP_STACK = 1024;  // positions kept for repetition tests

// Scores: INF bounds every score; being mated at search ply p scores p - INF;
// values beyond the mate bound are mate scores.
constexpr int CHESS_INF = 10000;
constexpr int CHESS_MATE_BOUND = 9900;

constexpr int NORTH = 16, SOUTH = -16, EAST = 1, WEST = -1;

inline bool chessOnBoard(int square) { return (square & 0x88) == 0; }
inline int chessRankOf(int square) { return square >> 4; }
inline int chessFileOf(int square) { return square & 7; }
inline int chessSquareAt(int rank, int file) { return rank * 16 + file; }
inline int chessOpponent(int colour) { return colour ^ 1; }

}  // namespace chess
