/*
 * Plays moves through the engine object and compares the shared board, side and piece count before
 * and after. One test feeds it move texts; the other lets it choose, checking each answer against
 * moves generated beforehand. Both start from the position the fixture sets.
 */
#include "CheckersTestSupport.h"

#include "engines/checkers/CheckersEngine.h"
#include "engines/checkers/CheckersPlay.h"

namespace checkers_test {
namespace {

using EngineTest = CheckersTest;

TEST_F(EngineTest, MakeMovePlaysLegalTextsOnly) {
  CheckersEngine engine;
  const Snapshot start = Snapshot::take();
  // Each text fails differently: not a diagonal, empty start square, nothing to capture, no text,
  // a trailing character, the side not to move.
  for (const char* refused : {"c3d5", "d4e5", "c3:d4:e5", "", "c3d4x", "f6e5"}) {
    EXPECT_FALSE(engine.isMoveLegal(refused)) << refused;
    EXPECT_FALSE(engine.makeMove(refused)) << refused;
    EXPECT_TRUE(Snapshot::take() == start) << refused;
  }
  EXPECT_TRUE(engine.isMoveLegal("c3d4"));
  EXPECT_TRUE(Snapshot::take() == start);

  // A short game with a capture on each side.
  for (const char* text : {"c3d4", "f6e5", "d4:e5:f6", "g7:f6:e5"}) {
    ASSERT_TRUE(engine.makeMove(text)) << text;
  }
  EXPECT_EQ(checkersPieceCount, 22);
  EXPECT_EQ(checkersSide, kCheckersWhite);
  EXPECT_EQ(checkersGetPosition(),
            ".c.c.c.c"
            "c.c.c..."
            ".c.c...c"
            "....c..."
            "........"
            "C...C.C."
            ".C.C.C.C"
            "C.C.C.C.");
}

TEST_F(EngineTest, ThinkMovePlaysTheMoveItReturns) {
  CheckersEngine engine;
  engine.setRemainingTime(1000);
  checkersNodes = 0;
  // Time follows the node count, not the wall clock: it jumps from 0 to 1000 at 50000 nodes, so
  // the count must return to 0 before each turn.
  checkersSetTickSource([] { return checkersNodes >= 50000 ? 1000u : 0u; });
  for (int turn = 0; turn < 6; ++turn) {
    const std::string before = checkersGetPosition();
    const int side = checkersSide;
    const std::vector<std::string> legal = generatedTexts();
    ::testing::internal::CaptureStdout();
    std::string text = engine.thinkMove(turn % 2 == 1);
    ::testing::internal::GetCapturedStdout();
    ASSERT_NE(std::find(legal.begin(), legal.end(), text), legal.end()) << text;
    EXPECT_EQ(checkersSide, side ^ 3);
    EXPECT_NE(checkersGetPosition(), before);
    EXPECT_EQ(checkersRemainingTime(), 1000);
    checkersNodes = 0;
  }
}

}  // namespace
}  // namespace checkers_test
