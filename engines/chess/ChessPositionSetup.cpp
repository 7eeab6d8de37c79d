// Setting the position from FEN text and reading it back as board text.

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace chess {

namespace {

const char kWhiteLetters[] = "KQRBNP";
const char kBlackLetters[] = "kqrbnp";

void clearPosition() {
  ChessPosition& p = theChessEngine.pos;
  std::memset(&p, 0, sizeof(p));
  std::memset(p.pieces, EMPTY, sizeof(p.pieces));
  std::memset(p.colors, NO_COLOUR, sizeof(p.colors));
  p.stm = WHITE;
  p.ep = -1;
}

// Why the engine cannot play the position just read, or "" when it can. The
// search and the evaluation rely on each side having exactly one king (its
// square is kept in kingLoc) and on the side that just moved not being left
// in check; a pawn on the first or last rank has no moves the generator knows.
// A board crowded beyond what a game can reach (more than eight pawns and
// promoted pieces a side) can keep the uninterrupted first iteration busy for
// seconds, so it is refused too.
std::string positionFault() {
  const ChessPosition& p = theChessEngine.pos;
  for (int colour = WHITE; colour <= BLACK; ++colour) {
    const std::string side = colour == WHITE ? "White" : "Black";
    const uint8_t* count = p.pieceCount[colour];
    if (count[KING] != 1) return side + " has " + std::to_string(count[KING]) + " kings";
    // More men than a game can leave on the board: eight pawns at most, and
    // every piece beyond the starting set stands for a promoted pawn.
    const int promoted = std::max(0, count[QUEEN] - 1) + std::max(0, count[ROOK] - 2) + std::max(0, count[BISHOP] - 2) +
                         std::max(0, count[KNIGHT] - 2);
    if (count[PAWN] + promoted > 8)
      return side + " has more pawns and promoted pieces (" + std::to_string(count[PAWN] + promoted) + ") than eight";
  }
  for (int file = 0; file < 8; ++file) {
    if (p.pieces[chessSquareAt(0, file)] == PAWN || p.pieces[chessSquareAt(7, file)] == PAWN)
      return "a pawn stands on the first or last rank";
  }
  const int waiting = chessOpponent(p.stm);
  if (chessIsAttacked(p.stm, p.kingLoc[waiting]))
    return std::string("the side not to move (") + (waiting == WHITE ? "White" : "Black") + ") is in check";
  return std::string();
}

// Tells the client of the current protocol that a position was refused.
void reportRefusedPosition(const std::string& fen, const std::string& reason) {
  switch (theChessEngine.protocol.mode) {
    case CHESS_MODE_XBOARD:
      std::printf("Error (illegal position): %s\n", fen.c_str());
      break;
    case CHESS_MODE_UCI:
      std::printf("info string illegal position (%s): %s\n", reason.c_str(), fen.c_str());
      break;
    default:
      std::printf("Illegal position (%s): %s\n", reason.c_str(), fen.c_str());
      break;
  }
  std::fflush(stdout);
}

// Square of a text such as "e3", or -1 when the text names no square.
int squareFromText(const std::string& text) {
  if (text.size() < 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') return -1;
  return chessSquareAt(text[1] - '1', text[0] - 'a');
}

void readPlacement(const std::string& placement) {
  int rank = 7;
  int file = 0;
  for (char c : placement) {
    if (c == '/') {
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else if (const char* white = std::strchr(kWhiteLetters, c); white && c) {
      // Pieces beyond the eight files or ranks of a malformed text are dropped.
      if (rank >= 0 && file < 8) fillSq(WHITE, static_cast<int>(white - kWhiteLetters), chessSquareAt(rank, file));
      ++file;
    } else if (const char* black = std::strchr(kBlackLetters, c); black && c) {
      if (rank >= 0 && file < 8) fillSq(BLACK, static_cast<int>(black - kBlackLetters), chessSquareAt(rank, file));
      ++file;
    }
  }
}

}  // namespace

std::string chessSquareText(int square) {
  if (square < 0 || square > 127 || !chessOnBoard(square)) return std::string();
  std::string text(2, ' ');
  text[0] = static_cast<char>('a' + chessFileOf(square));
  text[1] = static_cast<char>('1' + chessRankOf(square));
  return text;
}

int chessSetFen(const std::string& fen) {
  ChessEngine& e = theChessEngine;
  ChessPosition& p = e.pos;
  const ChessPosition previous = p;
  clearPosition();

  const size_t placementEnd = fen.find(' ');
  readPlacement(fen.substr(0, placementEnd));

  std::istringstream fields(placementEnd == std::string::npos ? std::string() : fen.substr(placementEnd + 1));
  std::string side, castling, epText, plyText;
  fields >> side >> castling >> epText >> plyText;

  if (!side.empty() && side[0] != 'w') {
    p.stm = BLACK;
    p.hash ^= e.zobrist.side;
  }
  for (char c : castling) {
    if (c == 'K') p.castle |= CASTLE_WHITE_SHORT;
    if (c == 'Q') p.castle |= CASTLE_WHITE_LONG;
    if (c == 'k') p.castle |= CASTLE_BLACK_SHORT;
    if (c == 'q') p.castle |= CASTLE_BLACK_LONG;
  }
  p.hash ^= e.zobrist.castle[p.castle];

  const int epSquare = squareFromText(epText);
  if (epSquare >= 0) {
    p.ep = static_cast<int8_t>(epSquare);
    p.hash ^= e.zobrist.ep[epSquare];
  }
  if (!plyText.empty()) {
    const long halfMoves = std::strtol(plyText.c_str(), nullptr, 10);
    p.ply = static_cast<uint8_t>(halfMoves < 0 ? 0 : (halfMoves > 255 ? 255 : halfMoves));
  }
  p.repIndex = 0;
  p.repStack[0] = p.hash;

  const std::string fault = positionFault();
  if (!fault.empty()) {
    p = previous;
    reportRefusedPosition(fen, fault);
    return 0;
  }
  std::memset(e.search.history, 0, sizeof(e.search.history));
  return 1;
}

std::string chessBoardToText(bool print) {
  const ChessPosition& p = theChessEngine.pos;
  std::string text;
  text.reserve(64);
  for (int rank = 7; rank >= 0; --rank) {
    for (int file = 0; file < 8; ++file) {
      const int square = chessSquareAt(rank, file);
      const int piece = p.pieces[square];
      if (piece == EMPTY)
        text += '.';
      else
        text += p.colors[square] == WHITE ? kWhiteLetters[piece] : kBlackLetters[piece];
    }
  }
  if (print) {
    std::printf("   a b c d e f g h\n\n");
    for (int rank = 7; rank >= 0; --rank) {
      std::printf("%d ", rank + 1);
      for (int file = 0; file < 8; ++file) std::printf(" %c", text[(7 - rank) * 8 + file]);
      std::printf("  %d\n", rank + 1);
    }
    std::printf("\n   a b c d e f g h\n\n");
  }
  return text;
}

}  // namespace chess
