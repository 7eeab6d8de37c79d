/*
 * Checks the move list that pairs each move's text with the squares the piece touches down on. A
 * position is set on the shared board, the list is built from it, and the landings are compared
 * with hand-worked ones. The search for landings also prints its progress, so calls that may print
 * run with standard output captured. The last test looks moves up by their text.
 */
#include "CheckersTestSupport.h"

#include "engines/checkers/CheckersListedMove.h"

namespace checkers_test {
namespace {

using ListedMovesTest = CheckersTest;
using Texts = std::vector<std::string>;

std::vector<CheckersListedMove> listed() {
  std::vector<CheckersListedMove> list;
  ::testing::internal::CaptureStdout();
  checkersListMoves(list);
  ::testing::internal::GetCapturedStdout();
  return list;
}

TEST_F(ListedMovesTest, QuietMovesLandOnTheirFinalSquare) {
  std::vector<CheckersListedMove> list = listed();
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[1].text, "c3d4");
  for (const CheckersListedMove& move : list) {
    // A quiet text is two squares of two characters, so "c3d4" leaves "d4", the one landing.
    EXPECT_EQ(move.landings, Texts{move.text.substr(2)}) << move.text;
    EXPECT_EQ(move.step, 0);
    EXPECT_TRUE(move.candidate);
  }
}

TEST_F(ListedMovesTest, CaptureChainsListEveryLandingSquare) {
  struct Case {
    std::map<std::string, char> pieces;
    char side;
    std::string text;
    // One square per captured piece, in order; the last is where the move ends. For c3:d4:f6:g7
    // the man stands on e5 after d4 and on g7 after f6.
    Texts landings;
  };
  const Case cases[] = {
      {{{"e5", 'w'}, {"d4", 'b'}}, 'w', "e5:d4:c3", {"c3"}},
      {{{"c3", 'w'}, {"d4", 'b'}, {"f6", 'b'}}, 'w', "c3:d4:f6:g7", {"e5", "g7"}},
      {{{"b6", 'w'}, {"c7", 'b'}, {"f6", 'b'}}, 'w', "b6:c7:f6:h4", {"d8", "h4"}},
      {{{"a1", 'W'}, {"c3", 'b'}, {"g3", 'b'}}, 'w', "a1:c3:g3:h2", {"e5", "h2"}},
      {{{"a1", 'W'}, {"c3", 'b'}, {"e5", 'b'}}, 'w', "a1:c3:e5:g7", {"d4", "g7"}},
      {{{"c3", 'w'}, {"d4", 'b'}, {"f4", 'b'}, {"f2", 'b'}, {"d2", 'b'}},
       'w',
       "c3:d2:f2:f4:d4:c3",
       {"e1", "g3", "e5", "c3"}},
      {{{"d4", 'W'}, {"e5", 'b'}, {"g5", 'b'}, {"g3", 'b'}, {"e3", 'b'}},
       'w',
       "d4:e3:g3:g5:e5:b2",
       {"f2", "h4", "f6", "b2"}},
  };
  for (const Case& c : cases) {
    checkersSetPosition(positionText(c.pieces, c.side));
    bool found = false;
    for (const CheckersListedMove& move : listed()) {
      // Chains with the same captures but another end square are listed too, so the loop picks out
      // the wanted text.
      if (move.text != c.text) continue;
      found = true;
      EXPECT_EQ(move.landings, c.landings) << c.text;
    }
    EXPECT_TRUE(found) << c.text;
  }
}

TEST_F(ListedMovesTest, TenCaptureChainLandings) {
  checkersSetPosition("W....bbbb.....bbbb......bb......w");
  std::vector<CheckersListedMove> list = listed();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].text, "b8:c7:e7:g7:g5:e5:b4:b2:d2:d4:b6:a7");
  // Ten captures give ten landings. d6 appears twice, after c7 and again after e5, so a repeated
  // square must not be merged.
  EXPECT_EQ(list[0].landings, (Texts{"d6", "f8", "h6", "f4", "d6", "a3", "c1", "e3", "c5", "a7"}));
}

TEST_F(ListedMovesTest, FoundLandingsArePrinted) {
  checkersSetPosition(positionText({{"c3", 'w'}, {"d4", 'b'}, {"f6", 'b'}}, 'w'));
  std::vector<CheckersListedMove> list;
  ::testing::internal::CaptureStdout();
  checkersListMoves(list);
  // Only the stop between captures is printed; the final square g7 comes from the move itself.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "c3 to e5\n");
}

TEST_F(ListedMovesTest, LandingOnAnotherChainsCellIsDroppedAndTheListRebuilt) {
  // A path holding a cell the chain never used (d4, beyond c3 but off the
  // way to g3): the first pass takes it, finds g3 off its diagonals, drops
  // it and starts again.
  checkersSetPosition(positionText({{"a1", 'W'}, {"c3", 'b'}, {"g3", 'b'}}, 'w'));
  CheckersMove move{};
  move.from = checkersCellFromText("a1");
  move.to = checkersCellFromText("h2");
  move.captured[0] = checkersCellFromText("c3");
  move.captured[1] = checkersCellFromText("g3");
  // The captured list has two entries but the path has three cells, so one path cell has to be
  // left out of the landings.
  move.path.count = 3;
  move.path.cells[0] = checkersCellFromText("d4");
  move.path.cells[1] = checkersCellFromText("e5");
  move.path.cells[2] = checkersCellFromText("h2");
  ::testing::internal::CaptureStdout();
  Texts landings = checkersLandings(move);
  std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(landings, (Texts{"e5", "h2"}));
  EXPECT_EQ(printed, "a1 to d4\nfail: d4 g3\na1 to e5\n");
}

TEST_F(ListedMovesTest, FindMoveTakesTheFirstMoveWithTheText) {
  CheckersMove move;
  EXPECT_TRUE(checkersFindMove("c3b4", move));
  EXPECT_EQ(move.from, checkersCellFromText("c3"));
  EXPECT_EQ(move.to, checkersCellFromText("b4"));
  for (const char* text : {"c3c4", "c3:d4:e5", "b4c5", "", "a3b4 "}) {
    // The marker 99 proves that a failed search overwrites the start cell. It becomes 0, a padding
    // cell, which no real move can start from.
    move.from = 99;
    EXPECT_FALSE(checkersFindMove(text, move)) << text;
    EXPECT_EQ(move.from, 0) << text;
  }
}

}  // namespace
}  // namespace checkers_test
