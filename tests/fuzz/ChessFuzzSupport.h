#pragma once
// The chess engine as the fuzz targets drive it: started once with small
// tables and no book file, then put back into a fresh state before every
// input, and the checks that hold for every position the engine accepts.

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace chess_fuzz {

// The clock the engine reads: one millisecond passes with every reading, so
// that time limits are reached the same way on every run.
inline uint64_t& clockNow() {
  static uint64_t now = 0;
  return now;
}

inline void startEngineOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  fuzz_support::silenceStandardOutput();
  chess::chessSetFilesFolder(fuzz_support::scratchFolder());
  chess::chessSetClock([] { return ++clockNow(); });
  chess::chessSeedRandom(1);
  chess::chessInitConsole();
  chess::chessInitEngine();
  chess::chessInitZobrist();
  chess::chessLoadBookAndStart();
}

// Console mode, the start position, empty tables and search state, the
// console's default time control.
inline void freshEngineState(std::shared_ptr<chess::ChessInputSource> input) {
  startEngineOnce();
  chess::chessSetInputSource(std::move(input));
  chess::chessSeedRandom(1);
  chess::chessInitConsole();
  chess::chessAllocHashTable(uint64_t(1) << 18);
  chess::chessAllocHashTable2(uint64_t(1) << 14);
  chess::chessAllocHashTable3(uint64_t(1) << 16);
  chess::theChessEngine.search = chess::ChessSearchState();
  FUZZ_CHECK(chess::chessSetFen(chess::CHESS_START_FEN) == 1);
}

// What every position the engine holds must satisfy: the kept sums and king
// squares agree with the board, each side has one king, no pawn stands on a
// first or last rank, and the side that just moved is not in check.
inline void checkPositionInvariants() {
  using namespace chess;
  const ChessPosition& p = theChessEngine.pos;
  int count[2][6] = {};
  int pawnMaterial[2] = {0, 0};
  int pieceMaterial[2] = {0, 0};
  for (int square = 0; square < CHESS_BOARD_CELLS; ++square) {
    if (!chessOnBoard(square)) continue;
    const int piece = p.pieces[square];
    if (piece == EMPTY) {
      FUZZ_CHECK(p.colors[square] == NO_COLOUR);
      continue;
    }
    FUZZ_CHECK(piece < EMPTY && p.colors[square] < NO_COLOUR);
    const int colour = p.colors[square];
    ++count[colour][piece];
    if (piece == PAWN) {
      FUZZ_CHECK(chessRankOf(square) != 0 && chessRankOf(square) != 7);
      pawnMaterial[colour] += theChessEngine.settings.pieceValue[PAWN];
    } else {
      pieceMaterial[colour] += theChessEngine.settings.pieceValue[piece];
    }
  }
  for (int colour = 0; colour < 2; ++colour) {
    FUZZ_CHECK(count[colour][KING] == 1);
    FUZZ_CHECK(p.has(p.kingLoc[colour], colour, KING));
    for (int piece = 0; piece < 6; ++piece) FUZZ_CHECK(count[colour][piece] == p.pieceCount[colour][piece]);
    FUZZ_CHECK(pawnMaterial[colour] == p.pawnMaterial[colour]);
    FUZZ_CHECK(pieceMaterial[colour] == p.pieceMaterial[colour]);
  }
  FUZZ_CHECK(!chessIsAttacked(p.stm, p.kingLoc[chessOpponent(p.stm)]));
  FUZZ_CHECK(p.repIndex >= 0 && p.repIndex < CHESS_REP_STACK);
}

}  // namespace chess_fuzz
