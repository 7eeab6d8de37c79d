// Moves as coordinate text: "e2e4", "e7e8q".

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessMoveText.h"

namespace chess {

namespace {

bool isFile(char c) { return c >= 'a' && c <= 'h'; }
bool isRank(char c) { return c >= '1' && c <= '8'; }

int promotionPiece(char letter) {
  switch (letter) {
    case 'q':
      return QUEEN;
    case 'r':
      return ROOK;
    case 'b':
      return BISHOP;
    case 'n':
      return KNIGHT;
    default:
      return EMPTY;
  }
}

}  // namespace

bool chessIsMoveText(const char* text) {
  if (!isFile(text[0]) || !isRank(text[1]) || !isFile(text[2]) || !isRank(text[3])) return false;
  switch (text[4]) {
    case '\0':
    case '\n':
    case ' ':
    case '-':
    case 'b':
    case 'n':
    case 'q':
    case 'r':
      return true;
    default:
      return false;
  }
}

ChessMove chessParseMove(const std::string& text) {
  const ChessPosition& p = theChessEngine.pos;
  ChessMove move;
  // The move carries the position's rights and counters so that playing and
  // taking it back keeps the hash equal to that of the same position set
  // from FEN.
  move.castle = p.castle;
  move.ply = p.ply;
  move.ep = p.ep;
  if (text.size() < 4 || !isFile(text[0]) || !isRank(text[1]) || !isFile(text[2]) || !isRank(text[3])) {
    // No squares: a move from a1 to a1, which no position allows.
    move.pieceFrom = move.pieceTo = p.pieces[0];
    move.pieceCap = p.pieces[0];
    return move;
  }
  const int from = chessSquareAt(text[1] - '1', text[0] - 'a');
  const int to = chessSquareAt(text[3] - '1', text[2] - 'a');
  move.from = static_cast<uint8_t>(from);
  move.to = static_cast<uint8_t>(to);
  move.pieceFrom = move.pieceTo = p.pieces[from];
  move.pieceCap = p.pieces[to];

  const int toRank = chessRankOf(to);
  if (move.pieceFrom == PAWN && (toRank == 0 || toRank == 7)) {
    move.pieceTo = QUEEN;
    // Only a pawn reaching the last rank takes a promotion letter; on any
    // other move the letter would turn the moving piece into another one.
    if (text.size() > 4 && promotionPiece(text[4]) != EMPTY)
      move.pieceTo = static_cast<uint8_t>(promotionPiece(text[4]));
  }
  if (move.pieceFrom == KING && ((from == E1 && (to == G1 || to == C1)) || (from == E8 && (to == G8 || to == C8))))
    move.flags = CHESS_FLAG_CASTLING;
  if (move.pieceFrom == PAWN) {
    const int distance = to > from ? to - from : from - to;
    if ((distance == 15 || distance == 17) && p.pieces[to] == EMPTY) move.flags = CHESS_FLAG_EN_PASSANT;
    if (distance == 32) move.flags |= CHESS_FLAG_DOUBLE_STEP;
  }
  return move;
}

std::string chessMoveToText(const ChessMove& move) {
  std::string text = chessSquareText(move.from) + chessSquareText(move.to);
  if (move.pieceTo != move.pieceFrom) {
    static const char kLetters[] = "kqrbnp";
    if (move.pieceTo < 6) text += kLetters[move.pieceTo];
  }
  return text;
}

int chessPlayMoveList(const std::string& text) {
  ChessPosition& p = theChessEngine.pos;
  size_t i = 0;
  while (i < text.size()) {
    if (!isFile(text[i])) {
      ++i;
      continue;
    }
    size_t length = 4;
    if (i + 4 < text.size() && promotionPiece(text[i + 4]) != EMPTY) length = 5;
    const ChessMove move = chessParseMove(text.substr(i, length));
    if (!chessIsLegalMove(move)) return 0;
    chessMakeMove(move);
    // Nothing before a pawn move, a capture or castling can repeat.
    if (move.pieceFrom == PAWN || move.pieceCap != EMPTY || (move.flags & CHESS_FLAG_CASTLING)) {
      p.repIndex = 0;
      p.repStack[0] = p.hash;
    }
    i += length + 1;  // the move and one separator
  }
  return 1;
}

}  // namespace chess
