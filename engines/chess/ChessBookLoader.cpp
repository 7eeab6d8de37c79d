// Reading opening lines into the book: the built-in lines first, then
// "chess_book.txt", then the start position is set.

#include "engines/chess/ChessBookLines.h"
#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineFiles.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessMoveText.h"
#include "engines/chess/ChessTextLines.h"

#include <cstdio>
#include <fstream>

namespace chess {

namespace {

constexpr int kCellWidth = 5;  // four characters of move and one separator

}  // namespace

// Replays the line on the engine's own position, which is left wherever the line ended.
void chessLoadBookLine(const std::string& line, int lineNumber) {
  ChessEngine& e = theChessEngine;
  chessSetFen(CHESS_START_FEN);
  // "e2e4 e7e5" has 9 characters and gives 9 / 5 + 1 = 2 cells. With 10 characters the third cell
  // starts at the string's terminator and ends the reading.
  const size_t cells = line.size() / kCellWidth + 1;
  for (size_t cell = 0; cell < cells; ++cell) {
    const char* text = line.c_str() + cell * kCellWidth;
    if (!chessIsMoveText(text)) return;
    const char separator = text[4];
    const bool avoid = separator == '-';
    const uint64_t key = e.pos.hash;
    // In the last cell the fifth character can be the terminator, which must not be copied into
    // the move text.
    const ChessMove move = chessParseMove(std::string(text, separator == '\0' ? 4 : 5));
    const int existing = e.book.find(key, move.from, move.to);
    if (existing >= 0) {
      // A frequency of -1 is final: later normal readings of the move do not raise it.
      ChessBookEntry& entry = e.book.entry(existing);
      if (avoid)
        entry.frequency = -1;
      else if (entry.frequency >= 0)
        ++entry.frequency;
      chessMakeMove(move);
    } else if (chessIsLegalMove(move)) {
      // The move is played even when the table is full, so the rest of the line is still read from
      // the right position.
      if (e.book.add(key, move, avoid ? -1 : 1)) ++e.book.addedMoves;
      chessMakeMove(move);
    } else {
      std::printf("book file error in line %d: ", lineNumber);
      std::printf("%s\n", line.c_str());
    }
  }
}

bool chessLoadBookFile() {
  std::ifstream in(chessEngineFilePath("chess_book.txt"));
  if (!in) {
    std::printf("Cannot open chess_book.txt, only small internal book will be used \n");
    return false;
  }
  std::string line;
  int lineNumber = 0;
  while (readTextLine(in, line)) {
    ++lineNumber;
    // Comment lines are skipped after counting, so error messages give the true line number in the
    // file.
    if (!line.empty() && line[0] == ';') continue;
    chessLoadBookLine(line, lineNumber);
  }
  std::printf("Loaded %d book moves\n", theChessEngine.book.addedMoves);
  return true;
}

// Clearing also resets addedMoves, so the total printed after the file includes the built-in
// moves. A file that cannot be opened is no obstacle. The start position is set last because each
// line leaves its own final position behind.
void chessLoadBookAndStart() {
  theChessEngine.book.clear();
  for (int i = 0; i < kBuiltinBookLineCount; ++i) chessLoadBookLine(kBuiltinBookLines[i], 0);
  chessLoadBookFile();
  chessSetFen(CHESS_START_FEN);
}

}  // namespace chess
