#pragma once
// The chess engine as a judge for lesson positions: lesson pieces (kinds and
// cells) become a FEN, the engine says check, mate or stalemate.

#include "engines/chess/ChessEngine.h"
#include "lessons/core/LessonPiece.h"
#include "tests/engines/chess/ChessTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lesson_test {

// Engine start-up as the chess screen runs it, with small tables (once).
inline void startChessOracle() {
  static bool started = false;
  if (started) return;
  started = true;
  chess_test::startEngineQuietly();
}

// The FEN letter of a chess piece kind (3..14: black odd, white even).
inline char fenLetter(int kind) { return "??bBkKnNpPqQrR"[kind - 1]; }

struct OraclePiece {
  int column, row, kind;
};

inline std::string fenOf(const std::vector<OraclePiece>& pieces, bool whiteToMove) {
  char board[8][8] = {};
  for (const OraclePiece& p : pieces) board[p.row][p.column] = fenLetter(p.kind);
  std::string fen;
  for (int row = 0; row < 8; ++row) {
    int empty = 0;
    for (int column = 0; column < 8; ++column) {
      if (board[row][column] == 0) {
        ++empty;
        continue;
      }
      if (empty) fen += std::to_string(empty);
      empty = 0;
      fen += board[row][column];
    }
    if (empty) fen += std::to_string(empty);
    if (row < 7) fen += '/';
  }
  return fen + (whiteToMove ? " w - - 0 1" : " b - - 0 1");
}

// The shown lesson pieces on whole cells.
inline std::vector<OraclePiece> shownPieces(const std::vector<lessons::LessonPiece*>& pieces) {
  std::vector<OraclePiece> out;
  for (const lessons::LessonPiece* p : pieces)
    if (!p->isHidden()) out.push_back({static_cast<int>(p->column), static_cast<int>(p->row), p->kind});
  return out;
}

// Sets the position; false when the engine refuses it.
inline bool enterPosition(const std::string& fen) {
  ::testing::internal::CaptureStdout();
  const int accepted = chess::chessSetFen(fen);
  ::testing::internal::GetCapturedStdout();
  return accepted == 1;
}

inline bool sideToMoveInCheck() {
  const int side = chess::chessSideToMove();
  return chess::chessIsAttacked(1 - side, chess::chessKingSquare(side)) != 0;
}

}  // namespace lesson_test
