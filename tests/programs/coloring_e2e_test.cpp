// The colouring game in the running program: opened from the menu's second
// page, it shows its backdrop and menu; Easy leads to a picture, the red pot
// gives the brush its paint and a tap on the picture's first region paints
// it red; ESC closes the game. Opened again, the options panel's close button
// on the game's menu leads back to the main menu. Every tap waits for the
// game's own "ColoringGame: <state> at rest" line.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProgramUnderTest.h"

using test_support::ProgramUnderTest;
using test_support::ScenePoint;
using namespace std::chrono_literals;

namespace {

// The sample layout (tools/pictures/ColoringContent.cpp and the options
// panel of tools/app_shell/AppShellContent.cpp): the Easy button on the
// menu, the red pot's place once the pots have entered (it drifts by up to
// 14 px about it), the first region of every picture (red) and the panel's
// close button in the top right corner.
const ScenePoint kEasy{410, 580};
const ScenePoint kRedPot{290, 600};
const ScenePoint kFirstRegion{740, 300};
const test_support::SceneRect kFirstRegionAwayFromBrush{530, 130, 180, 120};
const ScenePoint kClose{1840, 70};

class ColoringProgram : public ProgramUnderTest {
 protected:
  ColoringProgram() { contentGames = "coloring"; }

  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool atRest(const std::string& state, std::size_t mark) {
    return waitForOutput("ColoringGame: " + state + " at rest", patience, mark);
  }
};

}  // namespace

TEST_F(ColoringProgram, PaintTheFirstRegionRedLeaveByEscapeThenByTheCloseButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(open("coloring", "ColoringGame: menu at rest")) << output();
  EXPECT_TRUE(showsBackdropOf("coloring", 0.3)) << "no colouring game on the screen";

  std::size_t mark = outputMark();
  clickScene(kEasy.x, kEasy.y);
  ASSERT_TRUE(atRest("painting", mark)) << output();

  mark = outputMark();
  clickScene(kRedPot.x, kRedPot.y);
  ASSERT_TRUE(atRest("painting", mark)) << output();

  mark = outputMark();
  clickScene(kFirstRegion.x, kFirstRegion.y);
  ASSERT_TRUE(waitForOutput("ColoringGame: painted ", patience, mark)) << output();
  ASSERT_TRUE(atRest("painting", mark)) << output();
  // The region's colour eases in over a few frames: on a loaded machine the
  // picture may still be on its way when the line comes.
  EXPECT_TRUE(waitForShare(kFirstRegionAwayFromBrush, Rgba{255, 0, 0, 255}, 0.9, patience, 12))
      << "the first region is not red";

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: coloring", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(open("coloring", "ColoringGame: menu at rest")) << output();
  mark = outputMark();
  clickScene(kClose.x, kClose.y);
  ASSERT_TRUE(waitForOutput("Effect closed: coloring", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
