// The chess engine's FEN reader. The first line of the input is a FEN; the
// engine either refuses it, keeping the previous position exactly, or holds
// a position that satisfies every invariant, whose legal moves are taken
// back exactly, and on which a search chooses a legal move within its limit.

#include "tests/fuzz/ChessFuzzSupport.h"

#include "engines/chess/ChessSearch.h"

using namespace chess;

namespace {

// Nodes of a first iteration on the busiest legal position are far fewer.
constexpr uint64_t kNodeLimit = 5000000;
// Clock readings a search takes after its limit: the progress line and the
// choice of the move.
constexpr uint64_t kReadingsAfterTheLimit = 16;

// The board, the side, the rights and the key: what a refusal must keep.
struct Snapshot {
  std::string board;
  uint8_t stm, castle, ply;
  int8_t ep;
  uint64_t hash, phash;
  bool operator==(const Snapshot& o) const {
    return board == o.board && stm == o.stm && castle == o.castle && ply == o.ply && ep == o.ep && hash == o.hash &&
           phash == o.phash;
  }
};

Snapshot snapshot() {
  const ChessPosition& p = theChessEngine.pos;
  return {chessBoardToText(false), p.stm, p.castle, p.ply, p.ep, p.hash, p.phash};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::asText(data, size);
  const std::string fen = text.substr(0, text.find('\n'));
  chess_fuzz::freshEngineState(std::make_shared<ChessNoInputChannel>());
  theChessEngine.protocol.mode = CHESS_MODE_UCI;  // the search reports its move without playing it
  FUZZ_CHECK(chessParseUci("go movetime 100") == CHESS_REQUEST_SEARCH);

  const Snapshot before = snapshot();
  if (!chessSetFen(fen)) {
    FUZZ_CHECK(snapshot() == before);
    return 0;
  }
  chess_fuzz::checkPositionInvariants();

  // Every move is taken back exactly, and leaves a position that holds.
  const Snapshot set = snapshot();
  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, -1, 0);
  FUZZ_CHECK(count >= 0 && count <= CHESS_MAX_MOVES);
  int legal = 0;
  for (int i = 0; i < count; ++i) {
    chessMakeMove(list[i]);
    if (!chessIsAttacked(theChessEngine.pos.stm, theChessEngine.pos.kingLoc[chessOpponent(theChessEngine.pos.stm)])) {
      ++legal;
      chess_fuzz::checkPositionInvariants();
    }
    chessUnmakeMove(list[i]);
    FUZZ_CHECK(snapshot() == set);
  }
  FUZZ_CHECK(legal == chessCountLegalMoves());

  // Without an input channel a search ends after its first iteration, and its
  // move is legal here; no move only when there is none.
  chessResetStop();
  const uint64_t started = chess_fuzz::clockNow();
  const std::string move = chessThink(0, 0);
  FUZZ_CHECK(theChessEngine.search.depth <= 2);
  FUZZ_CHECK(theChessEngine.search.nodes < kNodeLimit);
  // Nor does it run much past its move time (the clock moves on with every reading).
  FUZZ_CHECK(chess_fuzz::clockNow() - started <= 100 + kReadingsAfterTheLimit);
  FUZZ_CHECK(snapshot() == set);
  if (legal == 0) {
    FUZZ_CHECK(move.empty());
  } else {
    FUZZ_CHECK(!move.empty());
    FUZZ_CHECK(chessIsLegalMove(chessParseMove(move)) == 1);
  }
  return 0;
}
