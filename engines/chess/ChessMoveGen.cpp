// Pseudo-legal move generation with ordering scores. The order of the list is
// part of the engine's behaviour: the hash table remembers moves by their
// index, and equal scores keep list order when the search picks moves.

#include "engines/chess/ChessAttacks.h"
#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"

namespace chess {

namespace {

// These bases keep kinds of moves in separate score bands. A capturing promotion collects both,
// 190000000 plus piece values, so it stays below the hash move only while those values add up to
// less than 10000000. Quiet moves score their bare history value.
constexpr int kCaptureBase = 100000000;
constexpr int kPromotionBase = 90000000;
constexpr int kHashMoveScore = 200000000;

// NoQuiet keeps captures, including en passant and capturing promotions. Quiescence adds
// promotions by a plain push, and All adds the remaining quiet moves and castling.
enum class GenMode { All, NoQuiet, Quiescence };

// Appends moves to the caller's array without checking its size, so the array must have room for
// every move of the position.
struct MoveListWriter {
  ChessMove* list;
  int count = 0;
  const ChessPosition& p;
  const ChessEvalSettings& settings;
  const int (*history)[128];

  MoveListWriter(ChessMove* out, const ChessEngine& e)
      : list(out), p(e.pos), settings(e.settings), history(e.search.history) {}

  ChessMove& push(int from, int to, int pieceFrom, int pieceCap, int flags, int score) {
    ChessMove& m = list[count];
    m.id = static_cast<uint8_t>(count);
    m.from = static_cast<uint8_t>(from);
    m.to = static_cast<uint8_t>(to);
    m.pieceFrom = static_cast<uint8_t>(pieceFrom);
    m.pieceTo = static_cast<uint8_t>(pieceFrom);
    m.pieceCap = static_cast<uint8_t>(pieceCap);
    m.flags = static_cast<uint8_t>(flags);
    m.castle = p.castle;
    m.ply = p.ply;
    m.ep = p.ep;
    m.score = score;
    ++count;
    return m;
  }

  void addQuiet(int from, int to, int piece, int flags = 0) { push(from, to, piece, EMPTY, flags, history[from][to]); }

  void addCapture(int from, int to, int piece) {
    const int victim = p.pieces[to];
    // Captures of the same victim differ only by the capturer's piece code, which breaks the tie.
    push(from, to, piece, victim, CHESS_FLAG_CAPTURE, settings.orderingValue[victim] + piece + kCaptureBase);
  }

  // A pawn reaching the last rank becomes four entries: queen, rook, bishop, knight.
  void addPawnMove(int from, int to, int pieceCap, int flags, int baseScore) {
    const int rank = chessRankOf(to);
    if (rank != 0 && rank != 7) {
      push(from, to, PAWN, pieceCap, flags, baseScore);
      return;
    }
    static const int kPromotions[4] = {QUEEN, ROOK, BISHOP, KNIGHT};
    for (int piece : kPromotions) {
      // All four entries share their squares and differ in pieceTo, which push() had set to PAWN.
      ChessMove& m = push(from, to, PAWN, pieceCap, flags | CHESS_FLAG_PROMOTION,
                          baseScore + settings.orderingValue[piece] + kPromotionBase);
      m.pieceTo = static_cast<uint8_t>(piece);
    }
  }
};

// Castling needs the right, the king and rook on their squares, empty squares
// between them and no attack on the king's path.
void addCastling(MoveListWriter& out, int colour) {
  const ChessPosition& p = out.p;
  const int enemy = chessOpponent(colour);
  const int base = colour == WHITE ? 0 : 112;
  const uint8_t shortRight = colour == WHITE ? CASTLE_WHITE_SHORT : CASTLE_BLACK_SHORT;
  const uint8_t longRight = colour == WHITE ? CASTLE_WHITE_LONG : CASTLE_BLACK_LONG;
  const int e = base + 4, f = base + 5, g = base + 6, h = base + 7;
  const int a = base, b = base + 1, c = base + 2, d = base + 3;
  if (!p.has(e, colour, KING)) return;
  if ((p.castle & shortRight) && p.has(h, colour, ROOK) && p.pieces[f] == EMPTY && p.pieces[g] == EMPTY &&
      !squareAttacked(enemy, e) && !squareAttacked(enemy, f) && !squareAttacked(enemy, g))
    out.addQuiet(e, g, KING, CHESS_FLAG_CASTLING);
  // The b-file square must be empty for the rook to pass, but it may be attacked, since the king
  // crosses only d and c.
  if ((p.castle & longRight) && p.has(a, colour, ROOK) && p.pieces[d] == EMPTY && p.pieces[c] == EMPTY &&
      p.pieces[b] == EMPTY && !squareAttacked(enemy, e) && !squareAttacked(enemy, d) && !squareAttacked(enemy, c))
    out.addQuiet(e, c, KING, CHESS_FLAG_CASTLING);
}

void addPawnMoves(MoveListWriter& out, int from, int colour, GenMode mode) {
  const ChessPosition& p = out.p;
  const int forward = colour == WHITE ? NORTH : SOUTH;
  const int homeRank = colour == WHITE ? 1 : 6;
  const int one = from + forward;
  if (chessOnBoard(one) && p.pieces[one] == EMPTY) {
    const bool promotes = chessRankOf(one) == 0 || chessRankOf(one) == 7;
    if (mode == GenMode::All || (mode == GenMode::Quiescence && promotes)) {
      out.addPawnMove(from, one, EMPTY, 0, out.history[from][one]);
      // The rank test must come before the lookup: a white pawn on a7 (96) would give 128, which
      // is off the board.
      const int two = one + forward;
      if (mode == GenMode::All && chessRankOf(from) == homeRank && p.pieces[two] == EMPTY)
        out.addQuiet(from, two, PAWN, CHESS_FLAG_DOUBLE_STEP);
    }
  }
  // A diagonal step over the board's edge lands on an off-board number: h2 (23) plus 17 is 40, so
  // the check below rejects it without a file test.
  const int captureSteps[2] = {colour == WHITE ? 15 : -15, colour == WHITE ? 17 : -17};
  for (int step : captureSteps) {
    const int to = from + step;
    if (!chessOnBoard(to)) continue;
    if (p.pieces[to] != EMPTY && p.colors[to] != colour) {
      const int victim = p.pieces[to];
      out.addPawnMove(from, to, victim, CHESS_FLAG_CAPTURE, out.settings.orderingValue[victim] + PAWN + kCaptureBase);
    } else if (to == p.ep && p.pieces[to] == EMPTY && p.has(to - forward, chessOpponent(colour), PAWN)) {
      // The captured pawn stands beside `to`; the move keeps pieceCap EMPTY.
      out.push(from, to, PAWN, EMPTY, CHESS_FLAG_EN_PASSANT, out.settings.orderingValue[PAWN] + PAWN + kCaptureBase);
    }
  }
}

// Walks each direction until the edge or a piece stops it. Sliding pieces carry on over empty
// squares, while knights and kings stop after one step.
template <bool Slides>
void addPieceMoves(MoveListWriter& out, int from, int piece, int colour, const int* steps, int stepCount, bool quiet) {
  const ChessPosition& p = out.p;
  for (int i = 0; i < stepCount; ++i) {
    const int step = steps[i];
    for (int to = from + step; chessOnBoard(to); to += step) {
      if (p.pieces[to] == EMPTY) {
        // With quiet moves off, the walk still crosses empty squares, because a capture may lie
        // beyond them.
        if (quiet) out.addQuiet(from, to, piece);
        if (!Slides) break;
        continue;
      }
      if (p.colors[to] != colour) out.addCapture(from, to, piece);
      break;
    }
  }
}

// Writes the pseudo-legal moves of the side to move and returns their number; moves that leave the
// own king in check are included. Castling comes first, then the pieces by square from a1 upwards,
// and this order fixes each move's id.
int generate(ChessMove* list, int hashMoveId, GenMode mode) {
  ChessEngine& e = theChessEngine;
  const ChessPosition& p = e.pos;
  MoveListWriter out(list, e);
  const int colour = p.stm;
  if (mode == GenMode::All) addCastling(out, colour);
  const bool quiet = mode == GenMode::All;
  // The highest real square is h8, 119; the off-board numbers between the ranks are skipped.
  for (int from = 0; from < 120; ++from) {
    if (!chessOnBoard(from) || p.colors[from] != colour) continue;
    switch (p.pieces[from]) {
      case PAWN:
        addPawnMoves(out, from, colour, mode);
        break;
      case KNIGHT:
        addPieceMoves<false>(out, from, KNIGHT, colour, kKnightSteps, 8, quiet);
        break;
      case BISHOP:
        addPieceMoves<true>(out, from, BISHOP, colour, kBishopSteps, 4, quiet);
        break;
      case ROOK:
        addPieceMoves<true>(out, from, ROOK, colour, kRookSteps, 4, quiet);
        break;
      case QUEEN:
        // A queen moves in the king's eight directions, only sliding.
        addPieceMoves<true>(out, from, QUEEN, colour, kKingSteps, 8, quiet);
        break;
      case KING:
        addPieceMoves<false>(out, from, KING, colour, kKingSteps, 8, quiet);
        break;
      default:
        break;
    }
  }
  // An id names a move only within a list made for the same position in the same mode, since
  // leaving out quiet moves shifts the indexes. An id of -1, or one past the end, marks nothing.
  if (hashMoveId >= 0 && hashMoveId < out.count) list[hashMoveId].score = kHashMoveScore;
  return out.count;
}

}  // namespace

// With capturesOnly set, promotions by a plain push are left out too; chessGenerateCaptures
// includes them.
int chessGenerateMoves(ChessMove* list, int hashMoveId, int capturesOnly) {
  return generate(list, hashMoveId, capturesOnly ? GenMode::NoQuiet : GenMode::All);
}

int chessGenerateCaptures(ChessMove* list) { return generate(list, -1, GenMode::Quiescence); }

int chessIsAttacked(int byColour, int square) {
  // Bad squares or colours answer 0, so they look the same as a square that is not attacked.
  if (square < 0 || square > 127 || !chessOnBoard(square) || (byColour != WHITE && byColour != BLACK)) return 0;
  return squareAttacked(byColour, square) ? 1 : 0;
}

}  // namespace chess
