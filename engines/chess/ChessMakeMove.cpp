// Playing and taking back moves, and the legality helpers built on them.

#include "engines/chess/ChessAttacks.h"
#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"

#include <cstring>

namespace chess {

namespace {

// Castling rights that survive a move from or to each square.
struct CastleMasks {
  // Indexed by square number, rank * 16 + file. Squares that no castling depends on keep all four
  // bits.
  uint8_t keep[128];
  CastleMasks() {
    std::memset(keep, 0xF, sizeof(keep));
    keep[A1] = 0xF & ~CASTLE_WHITE_LONG;
    keep[E1] = 0xF & ~(CASTLE_WHITE_SHORT | CASTLE_WHITE_LONG);
    keep[H1] = 0xF & ~CASTLE_WHITE_SHORT;
    keep[A8] = 0xF & ~CASTLE_BLACK_LONG;
    keep[E8] = 0xF & ~(CASTLE_BLACK_SHORT | CASTLE_BLACK_LONG);
    keep[H8] = 0xF & ~CASTLE_BLACK_SHORT;
  }
};
const CastleMasks kCastleMasks;

// Rook squares (from, to) of the castling whose king lands on `kingTo`.
bool castlingRook(int kingTo, int& rookFrom, int& rookTo) {
  switch (kingTo) {
    case G1:
      rookFrom = H1;
      rookTo = F1;
      return true;
    case C1:
      rookFrom = A1;
      rookTo = D1;
      return true;
    case G8:
      rookFrom = H8;
      rookTo = F8;
      return true;
    case C8:
      rookFrom = A8;
      rookTo = D8;
      return true;
    default:
      return false;
  }
}

// Records the new position for repetition tests. A game with more than a
// thousand reversible moves in a row would run past the stack, so the oldest
// half is dropped first; positions that old cannot matter to the search.
inline void pushRepetition(ChessPosition& p) {
  if (p.repIndex >= CHESS_REP_STACK - 1) {
    const int keep = CHESS_REP_STACK / 2;
    // repIndex names the newest entry, so the kept half ends there. With 8 entries and repIndex 7,
    // entries 4 to 7 move to 0 to 3 and the new hash goes into 4.
    std::memmove(p.repStack, p.repStack + (p.repIndex + 1 - keep), keep * sizeof(p.repStack[0]));
    p.repIndex = keep - 1;
  }
  p.repStack[++p.repIndex] = p.hash;
}

bool enemyPawnBeside(const ChessPosition& p, int square, int enemy) {
  return (chessOnBoard(square - 1) && p.has(square - 1, enemy, PAWN)) ||
         (chessOnBoard(square + 1) && p.has(square + 1, enemy, PAWN));
}

}  // namespace

// Plays a pseudo-legal move on the global position. Legality is not tested here: callers ask
// moverInCheck() afterwards and then take the move back with chessUnmakeMove, which relies on the
// castle, ply and ep values saved in the move.
void chessMakeMove(const ChessMove& move) {
  ChessEngine& e = theChessEngine;
  ChessPosition& p = e.pos;
  const ChessZobrist& z = e.zobrist;
  const int mover = p.stm;
  p.stm ^= 1;
  p.hash ^= z.side;

  // This has to be read before the target square is cleared. An en passant target is empty, so its
  // flag is tested as well.
  const bool captures = p.pieces[move.to] != EMPTY || (move.flags & CHESS_FLAG_EN_PASSANT);
  p.ply = (move.pieceFrom == PAWN || captures) ? 0 : static_cast<uint8_t>(p.ply + 1);

  clearSq(move.from);
  if (p.pieces[move.to] != EMPTY) clearSq(move.to);
  fillSq(mover, move.pieceTo, move.to);

  // Both squares count: a rook going from h1 to capture on h8 removes White's short right through
  // `from` and Black's through `to`.
  const uint8_t castle = p.castle & kCastleMasks.keep[move.from] & kCastleMasks.keep[move.to];
  if (castle != p.castle) {
    p.hash ^= z.castle[p.castle] ^ z.castle[castle];
    p.castle = castle;
  }

  int rookFrom, rookTo;
  if ((move.flags & CHESS_FLAG_CASTLING) && castlingRook(move.to, rookFrom, rookTo) && p.has(rookFrom, mover, ROOK)) {
    clearSq(rookFrom);
    fillSq(mover, ROOK, rookTo);
  }

  // An en passant chance lasts one move, so the old square leaves the position and the hash before
  // a new one may be set.
  if (p.ep != -1) {
    p.hash ^= z.ep[p.ep];
    p.ep = -1;
  }
  // The en-passant square is only worth recording when a pawn can use it,
  // so the same position reached another way hashes the same.
  if ((move.flags & CHESS_FLAG_DOUBLE_STEP) && enemyPawnBeside(p, move.to, chessOpponent(mover))) {
    // The midpoint is the square passed over: e2 (20) to e4 (52) gives 36, which is e3.
    p.ep = static_cast<int8_t>((move.from + move.to) / 2);
    p.hash ^= z.ep[p.ep];
  }
  if (move.flags & CHESS_FLAG_EN_PASSANT) {
    // White capturing onto d6 (83) removes the pawn on d5 (67).
    const int captured = mover == WHITE ? move.to - 16 : move.to + 16;
    if (p.has(captured, chessOpponent(mover), PAWN)) clearSq(captured);
  }
  pushRepetition(p);
}

// Takes back the latest move, so moves must be undone in reverse order. Side, en passant and
// castling numbers are xored into the hash a second time, which cancels them.
void chessUnmakeMove(const ChessMove& move) {
  ChessEngine& e = theChessEngine;
  ChessPosition& p = e.pos;
  const ChessZobrist& z = e.zobrist;
  p.stm ^= 1;
  p.hash ^= z.side;
  const int mover = p.stm;
  const int enemy = chessOpponent(mover);

  p.ply = move.ply;
  if (p.ep != move.ep) {
    if (p.ep != -1) p.hash ^= z.ep[p.ep];
    p.ep = move.ep;
    if (p.ep != -1) p.hash ^= z.ep[p.ep];
  }

  clearSq(move.to);
  // Using pieceFrom turns a promoted piece back into a pawn.
  fillSq(mover, move.pieceFrom, move.from);
  if (move.pieceCap != EMPTY) fillSq(enemy, move.pieceCap, move.to);

  int rookFrom, rookTo;
  if ((move.flags & CHESS_FLAG_CASTLING) && castlingRook(move.to, rookFrom, rookTo) && p.has(rookTo, mover, ROOK) &&
      p.pieces[rookFrom] == EMPTY) {
    clearSq(rookTo);
    fillSq(mover, ROOK, rookFrom);
  }

  if (p.castle != move.castle) {
    p.hash ^= z.castle[p.castle] ^ z.castle[move.castle];
    p.castle = move.castle;
  }

  if (move.flags & CHESS_FLAG_EN_PASSANT) {
    const int captured = mover == WHITE ? move.to - 16 : move.to + 16;
    if (p.pieces[captured] == EMPTY) fillSq(enemy, PAWN, captured);
  }
  if (p.repIndex > 0) --p.repIndex;
}

// Passes the turn without moving. No move record keeps the old en passant square, so the caller
// must save p.ep first and hand it to chessUnmakeNullMove. The repetition stack is left alone by
// both.
void chessMakeNullMove() {
  ChessEngine& e = theChessEngine;
  ChessPosition& p = e.pos;
  p.stm ^= 1;
  p.hash ^= e.zobrist.side;
  ++p.ply;
  if (p.ep != -1) {
    p.hash ^= e.zobrist.ep[p.ep];
    p.ep = -1;
  }
}

void chessUnmakeNullMove(int savedEp) {
  ChessEngine& e = theChessEngine;
  ChessPosition& p = e.pos;
  p.stm ^= 1;
  p.hash ^= e.zobrist.side;
  --p.ply;
  if (p.ep != -1) p.hash ^= e.zobrist.ep[p.ep];
  p.ep = static_cast<int8_t>(savedEp);
  if (p.ep != -1) p.hash ^= e.zobrist.ep[p.ep];
}

// Plays and takes back every pseudo-legal move, counting those that do not leave the mover's own
// king in check. Zero means checkmate or stalemate.
int chessCountLegalMoves() {
  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, -1, 0);
  int legal = 0;
  for (int i = 0; i < count; ++i) {
    chessMakeMove(list[i]);
    if (!moverInCheck()) ++legal;
    chessUnmakeMove(list[i]);
  }
  return legal;
}

int chessIsLegalMove(const ChessMove& move) {
  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, -1, 0);
  for (int i = 0; i < count; ++i) {
    // Four promotions share the same squares, but testing the first is enough: which piece appears
    // makes no difference to the mover's own king.
    if (!list[i].sameSquares(move)) continue;
    chessMakeMove(list[i]);
    const bool legal = !moverInCheck();
    chessUnmakeMove(list[i]);
    return legal ? 1 : 0;
  }
  return 0;
}

// Counts the legal move sequences of the given length; from the usual starting position, depth 1
// gives 20 and depth 2 gives 400. Illegal moves are taken back without being descended into.
uint64_t chessPerft(int depth) {
  if (depth <= 0) return 1;
  ChessMove list[CHESS_MAX_MOVES];
  const int count = chessGenerateMoves(list, -1, 0);
  uint64_t leaves = 0;
  for (int i = 0; i < count; ++i) {
    chessMakeMove(list[i]);
    if (!moverInCheck()) leaves += depth == 1 ? 1 : chessPerft(depth - 1);
    chessUnmakeMove(list[i]);
  }
  return leaves;
}

}  // namespace chess
