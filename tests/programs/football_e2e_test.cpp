// Table football end to end: the main program on the sample content, driven
// by xdotool like a child with a mouse and watched through its output. From
// Tesmira's menu into the game; once play stands still, a red defender is
// dragged through the ball on the centre spot: the ball is struck and the
// picture changes; ESC brings the main menu back (the game has no exit
// button of its own).
//
// Every tap waits for the screen's own "FootBall: play at rest" line; the
// strike is the program's "FootBall: ball struck" line.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using test_support::ProgramUnderTest;
using test_support::ScenePoint;
using test_support::SceneRect;

namespace {

// The sample content (tools/action/FootBallContent.cpp): a red defender's
// home and the centre spot, where the ball lands.
const ScenePoint kRedDefender{460, 340};
const ScenePoint kBeyondTheBall{1100, 600};
const SceneRect kCentre{760, 400, 400, 280};

class FootBallProgram : public ProgramUnderTest {
 protected:
  FootBallProgram() { contentGames = "football_game"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  std::vector<Rgba> centrePixels() const { return samplesIn(kCentre).pixels; }
};

}  // namespace

TEST_F(FootBallProgram, DragAPlayerThroughTheBallThenEscape) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  std::size_t mark = outputMark();
  ASSERT_TRUE(openGame("football_game")) << output();
  ASSERT_TRUE(waitForOutput("FootBall: play at rest", patience, mark)) << output();
  EXPECT_TRUE(showsBackdropOf("football_game"));
  const std::vector<Rgba> before = centrePixels();

  mark = outputMark();
  dragScene(kRedDefender, kBeyondTheBall, 12);
  ASSERT_TRUE(waitForOutput("FootBall: ball struck", patience, mark)) << output();
  ASSERT_TRUE(waitForOutput("FootBall: play at rest", patience, mark)) << output();
  const std::vector<Rgba> after = centrePixels();
  ASSERT_EQ(before.size(), after.size());
  std::size_t changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!test_support::colourNear(before[i], after[i], 8)) ++changed;
  }
  EXPECT_GT(changed, before.size() / 50) << "the centre looks as it did before the strike";

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: football_game", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
