// The balloon race end to end: the main program on the sample content,
// driven by xdotool like a child with a mouse and watched through its
// output. From Tesmira's menu into the race: play with the default two
// players, pump the first player's pump once, leave with ESC; in again, and
// out through the game's own exit button.
//
// Every tap waits for the screen's own "Balloons: ... at rest" line.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;
using test_support::ProgramUnderTest;

namespace {

// The sample content (tools/action/BalloonsContent.cpp): the menu's play and
// exit buttons (they drift 10 pixels at most) and, with two players, the
// first pump (its column moved by offsets.xml).
const test_support::ScenePoint kPlay{960, 550};
const test_support::ScenePoint kExit{1760, 900};
const test_support::ScenePoint kFirstPump{640, 710};

class BalloonsProgram : public ProgramUnderTest {
 protected:
  BalloonsProgram() { contentGames = "funny_balloons_game"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool openBalloons() {
    const std::size_t mark = outputMark();
    return openGame("funny_balloons_game") && waitForOutput("Balloons: menu at rest", patience, mark);
  }
};

}  // namespace

TEST_F(BalloonsProgram, PlayPumpOnceEscapeThenTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openBalloons()) << output();

  std::size_t mark = outputMark();
  clickScene(kPlay.x, kPlay.y);
  ASSERT_TRUE(waitForOutput("Balloons: race at rest", patience, mark)) << output();
  EXPECT_NE(output().find("for 2 players", mark), std::string::npos);

  mark = outputMark();
  clickScene(kFirstPump.x, kFirstPump.y);
  EXPECT_TRUE(waitForOutput("Balloons: pump 1 count 1", patience, mark)) << output();

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: funny_balloons_game", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(openBalloons()) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  ASSERT_TRUE(waitForOutput("Effect closed: funny_balloons_game", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
