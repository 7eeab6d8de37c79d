// Table football end to end: the main program on the sample content, driven
// by xdotool like a child with a mouse and watched through its output. From
// Tesmira's menu into the game; once play stands still, a red defender is
// dragged onto the ball on the centre spot: the ball is struck and the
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
const ScenePoint kOnTheBall{960, 540};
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

  // The finger stays down on the ball until the program reports the strike
  // (on a slow machine moves arrive in few frames, and the player would
  // otherwise be let go before it reaches the ball).
  mark = outputMark();
  pressScene(kRedDefender);
  for (int i = 1; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12;
    moveScene({kRedDefender.x + (kOnTheBall.x - kRedDefender.x) * t, kRedDefender.y + (kOnTheBall.y - kRedDefender.y) * t});
  }
  const bool struck = waitForOutput("FootBall: ball struck", patience, mark);
  const std::size_t released = outputMark();
  releaseScene();
  ASSERT_TRUE(struck) << output();
  ASSERT_TRUE(waitForOutput("FootBall: play at rest", patience, released)) << output();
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
