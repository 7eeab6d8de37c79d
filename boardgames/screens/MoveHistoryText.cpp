/*
 * Turns a list of move texts into the two display columns and writes finished columns to a text
 * file. Both builders walk the moves by a half-move index counted from 0, which decides the column
 * and whether a move number is put in front. The chess builder needs the engine at the position
 * before each move, so it parses, checks and writes the entry, then plays the move and adds the
 * check mark from the new position. The checkers builder only shortens the texts and plays
 * nothing.
 */
#include "boardgames/screens/MoveHistoryText.h"

#include "boardgames/screens/GameRules.h"

#include "engines/checkers/CheckersPosition.h"
#include "engines/chess/ChessEngine.h"
#include "ofTextConversions.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace boardgames {

namespace {

const wchar_t* pieceLetter(int piece) {
  switch (piece) {
    case chess::KING:
      return L"Кр";
    case chess::QUEEN:
      return L"Ф";
    case chess::ROOK:
      return L"Л";
    case chess::BISHOP:
      return L"С";
    case chess::KNIGHT:
      return L"К";
    default:
      return L"";
  }
}

// Half-move 0 gives "1. ", half-move 4 gives "3. "; odd half-moves get no number, as they stand
// beside the white entry that carries it.
std::wstring moveNumberPrefix(size_t halfMove) {
  return halfMove % 2 == 0 ? std::to_wstring(halfMove / 2 + 1) + L". " : std::wstring();
}

void addEntry(MoveHistoryColumns& columns, size_t halfMove, const std::wstring& entry) {
  (halfMove % 2 == 0 ? columns.white : columns.black).push_back(entry);
}

}  // namespace

MoveHistoryColumns chessHistoryColumns(const std::vector<std::string>& moves) {
  MoveHistoryColumns columns;
  chess::chessParseCommand("new");
  for (size_t i = 0; i < moves.size(); ++i) {
    const std::string& text = moves[i];
    if (!isChessMoveText(text)) break;
    const chess::ChessMove move = chess::chessParseMove(text);
    if (!chess::chessIsLegalMove(move)) break;

    std::wstring entry = moveNumberPrefix(i);
    if (move.flags & chess::CHESS_FLAG_CASTLING) {
      entry += (move.to == chess::G1 || move.to == chess::G8) ? L"0-0" : L"0-0-0";
    } else {
      // En passant is asked for separately because the square the pawn lands on is empty.
      const bool captures = move.isCapture() || (move.flags & chess::CHESS_FLAG_EN_PASSANT);
      entry += pieceLetter(move.pieceFrom);
      entry += utf8ToWide(text.substr(0, 2));
      entry += captures ? L":" : L"-";
      entry += utf8ToWide(text.substr(2, 2));
      if (move.pieceFrom == chess::PAWN && move.isPromotion()) entry += L"Ф";
    }

    if (!chess::chessPlayMoveList(text)) break;  // legal above, so it plays
    // The side to move is now the opponent of the one that just moved, so an attack on its king is
    // the check this move gave; with no legal reply left it is mate.
    const int side = chess::chessSideToMove();
    if (chess::chessIsAttacked(chess::chessOpponent(side), chess::chessKingSquare(side)))
      entry += chess::chessCountLegalMoves() > 0 ? L"+" : L"x";

    std::cout << wideToUtf8(entry) << std::endl;
    addEntry(columns, i, entry);
  }
  return columns;
}

MoveHistoryColumns checkersHistoryColumns(const std::vector<std::string>& moves) {
  MoveHistoryColumns columns;
  checkersSetStartPosition();
  for (size_t i = 0; i < moves.size(); ++i) {
    const std::string& text = moves[i];
    // "c3:e5:c7" has 8 characters and is shown whole; "c3:e5:c7:a5" becomes "c3:e5:c7...".
    const std::string shown = text.size() < 9 ? text : text.substr(0, 8) + "...";
    addEntry(columns, i, moveNumberPrefix(i) + utf8ToWide(shown));
  }
  return columns;
}

bool writeHistoryText(const std::wstring& path, const std::wstring& whiteName, const std::wstring& blackName,
                      const MoveHistoryColumns& columns) {
  if (path.empty()) return false;  // the dialog was cancelled
  std::wstring target = path;
  const std::wstring extension = L".txt";
  // The length is tested first, since size() - 4 would wrap around for a shorter path. The
  // comparison is case-sensitive: "game.TXT" becomes "game.TXT.txt".
  if (target.size() < 4 || target.compare(target.size() - 4, 4, extension) != 0) target += extension;

  // Binary mode: the line ends are written as they stand, "\r\n" everywhere.
  std::ofstream out(wideToUtf8(target), std::ios::binary | std::ios::trunc);
  if (!out) return false;

  const std::wstring whiteHead = L"Белые - " + whiteName;
  const std::wstring blackHead = L"Черные - " + blackName;
  // With the name "Анна" the head has 12 characters and the column is 24 wide, so "1. e2-e4" (8
  // characters) is followed by 16 blanks and the black entry starts right under the black head.
  const size_t columnWidth = whiteHead.size() + 12;
  std::wstring text = whiteHead + std::wstring(12, L' ') + blackHead + L"\r\n";
  for (size_t i = 0; i < columns.white.size(); ++i) {
    const std::wstring& white = columns.white[i];
    text += white;
    text += std::wstring(columnWidth > white.size() ? columnWidth - white.size() : 0, L' ');
    if (i < columns.black.size()) text += columns.black[i] + L"\r\n";
  }
  out << wideToUtf8(text);
  // Flushed before the stream is tested, so that a failed write of buffered text shows in the
  // answer.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace boardgames
