#pragma once
// Shared helpers of the checkers engine tests.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engines/checkers/CheckersBoard.h"
#include "engines/checkers/CheckersClock.h"
#include "engines/checkers/CheckersMoveGenerator.h"
#include "engines/checkers/CheckersMoveStack.h"
#include "engines/checkers/CheckersMoveText.h"
#include "engines/checkers/CheckersPosition.h"
#include "engines/checkers/CheckersRandom.h"
#include "platform/dialogs.h"

namespace checkers_test {

using namespace boardgames;

// A position text from pieces named by square ("c3" -> 'w') and the side to move.
inline std::string positionText(const std::map<std::string, char>& pieces, char side) {
  std::string text(32, '.');
  for (const auto& [square, piece] : pieces) {
    int cell = checkersCellFromText(square);
    EXPECT_NE(cell, 0) << square << " is not a dark square";
    if (cell) text[checkersSquareOfCell(cell)] = piece;
  }
  return text + side;
}

// Everything a move may change.
struct Snapshot {
  std::array<int, kCheckersCells> board;
  int side;
  int pieces;

  static Snapshot take() {
    Snapshot s;
    for (int i = 0; i < kCheckersCells; ++i) s.board[i] = checkersBoard[i];
    s.side = checkersSide;
    s.pieces = checkersPieceCount;
    return s;
  }
  bool operator==(const Snapshot& o) const { return board == o.board && side == o.side && pieces == o.pieces; }
};

// The generated moves of the side to move; the move stack is given back.
inline std::vector<CheckersMove> generatedMoves() {
  CheckersMove* first = checkersMoveEnd;
  int count = checkersGenerate();
  std::vector<CheckersMove> moves(first, first + count);
  checkersMoveEnd = first;
  return moves;
}

inline std::vector<std::string> generatedTexts() {
  std::vector<std::string> texts;
  for (const CheckersMove& move : generatedMoves()) texts.push_back(checkersMoveToText(move));
  return texts;
}

// Every test starts from the start position with no dialog shown, the real
// clock, the application's random numbers and the default remaining time, and puts
// those back afterwards.
class CheckersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    checkersMoveEnd = checkersMoveStack;
    checkersSetStartPosition();
  }
  void TearDown() override {
    checkersSetTickSource(nullptr);
    checkersSetRandomSource(nullptr);
    checkersSetRemainingTime(300000);
    EXPECT_EQ(checkersMoveEnd, checkersMoveStack) << "the move stack was not given back";
  }

  platform::DialogRecorder dialogs;
  platform::ScopedDialogSink dialogRoute{dialogs};
};

}  // namespace checkers_test
