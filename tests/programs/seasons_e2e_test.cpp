// The seasons game end to end: the main program on the sample content,
// driven by xdotool like a child with a mouse and watched through its
// output. From Tesmira's menu into the seasons: choose summer, take two of
// the things that grew (each tap sends one to a hedgehog, and the game comes
// to rest again once it has arrived), leave with ESC; in again, and out
// through the season menu's exit button.
//
// Every tap waits for the screen's own "Seasons: ... at rest" line.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <string>

using test_support::ProgramUnderTest;
using test_support::ScenePoint;

namespace {

// The sample content (tools/action/SeasonsContent.cpp): the summer button,
// the exit button and two of summer's places (every place holds a thing).
const ScenePoint kSummer{330, 790};
const ScenePoint kExit{1800, 980};
const ScenePoint kPlaces[] = {{260, 380}, {1500, 700}};

class SeasonsProgram : public ProgramUnderTest {
 protected:
  SeasonsProgram() { contentGames = "seasons_game"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool openSeasons() {
    const std::size_t mark = outputMark();
    return openGame("seasons_game") && waitForOutput("Seasons: menu at rest", patience, mark);
  }
};

}  // namespace

TEST_F(SeasonsProgram, SummerTwoThingsTakenEscapeThenTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openSeasons()) << output();

  std::size_t mark = outputMark();
  clickScene(kSummer.x, kSummer.y);
  ASSERT_TRUE(waitForOutput("Seasons: summer at rest", patience, mark)) << output();
  for (const ScenePoint& p : kPlaces) {
    mark = outputMark();
    clickScene(p.x, p.y);
    ASSERT_TRUE(waitForOutput("Seasons: summer at rest", patience, mark)) << output();
  }

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: seasons_game", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(openSeasons()) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  ASSERT_TRUE(waitForOutput("Effect closed: seasons_game", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
