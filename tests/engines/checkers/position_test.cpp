/*
 * Checks the board's cell layout, the position text that fills it, the two ways of showing it, and
 * the evaluation. Squares number the 32 dark squares from b8 to g1, while cells index a larger
 * array with padding, on which diagonal moves are fixed steps. Setting a position writes the
 * shared board, side and piece count, and the later tests read these back. A text that can't be
 * read to its end raises a dialog, which the fixture records.
 */
#include "CheckersTestSupport.h"

#include "engines/checkers/CheckersEvaluation.h"

namespace checkers_test {
namespace {

using PositionTest = CheckersTest;

TEST_F(PositionTest, SquaresLieOnTheirCellsAndPaddingSurroundsTheBoard) {
  struct Case {
    int square;
    int cell;
    const char* text;
  };
  for (Case c : {Case{0, 5, "b8"}, Case{1, 6, "d8"}, Case{3, 8, "h8"}, Case{4, 9, "a7"}, Case{5, 10, "c7"},
                 Case{8, 14, "b6"}, Case{16, 23, "b4"}, Case{28, 36, "a1"}, Case{31, 39, "g1"}}) {
    // A cell is the square plus 5, plus 1 for every two full ranks before it: b4 is square 16, so
    // 16 + 5 + 2 = 23.
    EXPECT_EQ(checkersCellOfSquare(c.square), c.cell) << c.text;
    EXPECT_EQ(checkersSquareOfCell(c.cell), c.square) << c.text;
    EXPECT_EQ(checkersCellText(c.cell), c.text);
    EXPECT_EQ(checkersCellFromText(c.text), c.cell);
  }
  // These 13 padding cells and the 32 squares fill cells 0 to 44. The single ones at 13, 22 and 31
  // stop a step off the a or h file from landing on another rank.
  for (int cell : {0, 1, 2, 3, 4, 13, 22, 31, 40, 41, 42, 43, 44}) {
    EXPECT_EQ(checkersBoard[cell], kCheckersOffBoard) << cell;
    EXPECT_EQ(checkersSquareOfCell(cell), -1) << cell;
  }
  // Light squares, squares off the board and texts of the wrong length all give 0, a padding cell
  // that can stand for no square.
  for (const char* notDark : {"a8", "b7", "h1", "i1", "a9", "a0", "c", "c33"}) {
    EXPECT_EQ(checkersCellFromText(notDark), 0) << notDark;
  }
}

TEST_F(PositionTest, CellStepsAreTheDiagonalNeighboursOnTheRealBoard) {
  // Compare the padded layout with plain file/rank geometry.
  const struct { int step, fileChange, rankChange; } steps[] = {{-4, +1, +1}, {-5, -1, +1}, {+4, -1, -1}, {+5, +1, -1}};
  for (int square = 0; square < kCheckersSquares; ++square) {
    int cell = checkersCellOfSquare(square);
    std::string text = checkersCellText(cell);
    for (auto s : steps) {
      char file = static_cast<char>(text[0] + s.fileChange);
      char rank = static_cast<char>(text[1] + s.rankChange);
      bool onBoard = file >= 'a' && file <= 'h' && rank >= '1' && rank <= '8';
      int neighbour = cell + s.step;
      if (onBoard) {
        EXPECT_EQ(checkersCellText(neighbour), std::string(1, file) + rank) << text << " " << s.step;
      } else {
        // A step over the edge must meet padding, so the neighbour can be read without a separate
        // range check.
        EXPECT_EQ(checkersBoard[neighbour], kCheckersOffBoard) << text << " " << s.step;
      }
    }
  }
}

TEST_F(PositionTest, StartPosition) {
  EXPECT_EQ(checkersGetPosition(),
            ".c.c.c.c"
            "c.c.c.c."
            ".c.c.c.c"
            "........"
            "........"
            "C.C.C.C."
            ".C.C.C.C"
            "C.C.C.C.");
  EXPECT_EQ(checkersSide, kCheckersWhite);
  EXPECT_EQ(checkersPieceCount, 24);
  // Both sides stand alike once the board is turned, so their scores cancel.
  EXPECT_EQ(checkersEvaluate(), 0);
}

TEST_F(PositionTest, PositionTextReadsKingsSideAndCount) {
  // The two texts use different letters: a position is given with w, b, W and B, but read back as
  // C and c for men and K and k for kings, with the capital for White.
  checkersSetPosition(positionText({{"b8", 'W'}, {"a7", 'b'}, {"h2", 'B'}, {"g1", 'w'}}, 'x'));
  std::string board = checkersGetPosition();
  EXPECT_EQ(board.substr(0, 8), ".K......");
  EXPECT_EQ(board.substr(8, 8), "c.......");
  EXPECT_EQ(board.substr(48, 8), ".......k");
  EXPECT_EQ(board.substr(56, 8), "......C.");
  EXPECT_EQ(checkersSide, kCheckersBlack) << "anything but w or W is Black";
  EXPECT_EQ(checkersPieceCount, 4);

  checkersSetPosition(positionText({{"b8", 'W'}}, 'W'));
  EXPECT_EQ(checkersSide, kCheckersWhite);
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(PositionTest, UnknownSymbolShowsTheMessageAndKeepsWhatWasRead) {
  // Leaves Black to move and a man on c1, so the test can tell kept values from newly read ones.
  checkersSetPosition(positionText({{"d8", 'B'}, {"c1", 'w'}}, 'b'));
  ASSERT_EQ(checkersSide, kCheckersBlack);
  // Squares 0 to 2 are read (b8 gets a white man, d8 is emptied, f8 a black
  // man); 'x' on h8 stops the reading; c1 keeps the old white man.
  const std::string bad = "w.bxbbbbbbbbbbbbbbbbbbbbbbbbbbbbw";
  checkersSetPosition(bad);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_FALSE(dialogs.calls[0].question);
  EXPECT_EQ(dialogs.calls[0].caption, "Unknown symbol in position string");
  EXPECT_EQ(dialogs.calls[0].text, bad);
  EXPECT_EQ(checkersBoard[checkersCellFromText("b8")], kCheckersWhiteMan);
  EXPECT_EQ(checkersBoard[checkersCellFromText("d8")], kCheckersEmpty);
  EXPECT_EQ(checkersBoard[checkersCellFromText("f8")], kCheckersBlackMan);
  EXPECT_EQ(checkersBoard[checkersCellFromText("h8")], kCheckersEmpty);
  EXPECT_EQ(checkersBoard[checkersCellFromText("c1")], kCheckersWhiteMan);
  EXPECT_EQ(checkersSide, kCheckersBlack) << "the side is not read";
  // The pieces are counted again even though the reading stopped: b8, f8 and the old man on c1.
  EXPECT_EQ(checkersPieceCount, 3);
}

TEST_F(PositionTest, ShortTextStopsLikeAnUnknownSymbol) {
  checkersSetPosition("....");
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].caption, "Unknown symbol in position string");
  // The start position has black men on these four squares, so 24 - 4 = 20.
  EXPECT_EQ(checkersPieceCount, 20) << "squares 0 to 3 emptied, the rest kept";
  EXPECT_EQ(checkersSide, kCheckersWhite);
}

TEST_F(PositionTest, PositionTextCheck) {
  struct Case {
    std::string text;
    bool whole;
  };
  const std::string start = kCheckersStartPosition;
  // A whole text has 32 known symbols and exactly one more character for the side. That last one
  // may be anything, so "?" passes, while 32 or 34 characters fail.
  for (const Case& c : {Case{start, true}, Case{std::string(32, '.') + "b", true},
                        Case{std::string(32, 'W') + "?", true}, Case{start.substr(0, 32), false},
                        Case{start + "w", false}, Case{"x" + start.substr(1), false}, Case{"", false}}) {
    EXPECT_EQ(checkersIsPositionText(c.text), c.whole) << c.text;
  }
}

TEST_F(PositionTest, PrintBoardWritesRanksWithTabs) {
  checkersSetPosition(positionText({{"b8", 'W'}, {"a1", 'b'}, {"g1", 'B'}, {"h2", 'w'}}, 'w'));
  ::testing::internal::CaptureStdout();
  checkersPrintBoard();
  // Light squares print as blanks, so the dark squares shift by two columns from rank to rank.
  // Kings are capitals here and men small letters.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "\n"
            "\t\t  W   .   .   . \n"
            "\t\t.   .   .   .   \n"
            "\t\t  .   .   .   . \n"
            "\t\t.   .   .   .   \n"
            "\t\t  .   .   .   . \n"
            "\t\t.   .   .   .   \n"
            "\t\t  .   .   .   w \n"
            "\t\tb   .   .   B   \n"
            "\n");
}

TEST_F(PositionTest, EvaluationUsesTheSquareTablesTurnedForBlack) {
  struct Case {
    std::map<std::string, char> pieces;
    // A man counts 100 and a king 300, plus the table value of its square. Black's squares are
    // turned by half a board first: f6 is square 10 and reads square 31 - 10 = 21, which is c3.
    int whiteToMove;  // the score with White to move
  };
  const Case cases[] = {
      {{{"c3", 'w'}}, 100 + 10},
      {{{"c7", 'w'}}, 100 + 50},
      {{{"f6", 'b'}}, -(100 + 10)},  // f6 turned is c3
      {{{"c3", 'w'}, {"f6", 'b'}}, 0},
      {{{"a1", 'W'}}, 300 + 30},
      {{{"h8", 'B'}}, -(300 + 30)},     // h8 turned is a1
      {{{"e1", 'W'}, {"d8", 'B'}}, 0},  // both read 0 in the king table
      {{{"g7", 'W'}, {"b8", 'w'}}, 330 + 100},
  };
  for (const Case& c : cases) {
    checkersSetPosition(positionText(c.pieces, 'w'));
    EXPECT_EQ(checkersEvaluate(), c.whiteToMove) << checkersGetPosition();
    checkersSetPosition(positionText(c.pieces, 'b'));
    // The score is seen from the side to move, so the same pieces with Black to move give the
    // opposite sign: a lone white man on c3 scores 110, then -110.
    EXPECT_EQ(checkersEvaluate(), -c.whiteToMove) << checkersGetPosition();
  }
}

}  // namespace
}  // namespace checkers_test
