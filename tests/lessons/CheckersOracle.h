#pragma once
// The checkers engine as a judge for lesson boards: the shown lesson pieces
// (men kinds 9 and 10, queens 11 and 12) become a position text, and the
// engine lists the legal moves of the side to move with their landings.

#include "engines/checkers/CheckersBoard.h"
#include "engines/checkers/CheckersListedMove.h"
#include "engines/checkers/CheckersMoveStack.h"
#include "engines/checkers/CheckersPosition.h"
#include "lessons/core/LessonPiece.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lesson_test {

// The square name of a lesson cell: file a + column, rank 8 - row.
inline std::string checkersSquare(int column, int row) {
  return std::string(1, static_cast<char>('a' + column)) + static_cast<char>('8' - row);
}

// One engine move: the square it starts from and the first square it lands on.
struct CheckersOracleMove {
  std::string from, firstLanding;
  bool operator<(const CheckersOracleMove& o) const {
    return from != o.from ? from < o.from : firstLanding < o.firstLanding;
  }
  bool operator==(const CheckersOracleMove& o) const { return from == o.from && firstLanding == o.firstLanding; }
};

// Sets the engine to the shown men and queens with that side to move, and
// lists its legal moves (captures are compulsory there).
inline std::vector<CheckersOracleMove> checkersMovesOf(const std::vector<lessons::LessonPiece*>& pieces,
                                                       bool whiteToMove) {
  std::string text(32, '.');
  for (const lessons::LessonPiece* p : pieces) {
    if (p->isHidden()) continue;
    char letter = 0;
    if (p->kind == lessons::kKindWhitePawn) letter = 'w';
    if (p->kind == lessons::kKindBlackPawn) letter = 'b';
    if (p->kind == lessons::kKindWhiteQueen) letter = 'W';
    if (p->kind == lessons::kKindBlackQueen) letter = 'B';
    if (letter == 0) continue;
    const int cell =
        boardgames::checkersCellFromText(checkersSquare(static_cast<int>(p->column), static_cast<int>(p->row)));
    EXPECT_NE(cell, 0) << "a piece off the dark cells: " << p->column << ", " << p->row;
    if (cell != 0) text[static_cast<size_t>(boardgames::checkersSquareOfCell(cell))] = letter;
  }
  boardgames::checkersMoveEnd = boardgames::checkersMoveStack;
  boardgames::checkersSetPosition(text + (whiteToMove ? 'w' : 'b'));
  std::vector<boardgames::CheckersListedMove> listed;
  ::testing::internal::CaptureStdout();
  boardgames::checkersListMoves(listed);
  ::testing::internal::GetCapturedStdout();
  std::vector<CheckersOracleMove> moves;
  for (const auto& move : listed) {
    if (move.landings.empty()) continue;
    moves.push_back({move.text.substr(0, 2), move.landings.front()});
  }
  return moves;
}

}  // namespace lesson_test
