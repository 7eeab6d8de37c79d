// The robot game end to end: the main program on the sample content with the
// six sample maps in its working folder, driven by xdotool like a child with
// a mouse, watched through its output and screenshots. From Tesmira's menu
// into the robot game: the map tiles, a map's information, the game; the
// map's robot dragged from the strip onto a cell in one quick stroke,
// programmed with the pad and run; back to the robot game's main menu, out
// through its exit button, in again, and out with ESC.
//
// On a loaded machine software GL may draw a frame a second, so every tap
// waits for the screen's "Robby: ... at rest" line (its menus, pad and
// buttons no longer move) and every check for an observable change, with
// generous bounds.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;
using test_support::ProgramUnderTest;
using test_support::ScenePoint;

namespace {

// Placeholder fills of the sample content.
const Rgba kBlue{70, 130, 220, 255};   // the first map's icon, the blue robot, the pad's arrows
const Rgba kGreen{90, 190, 110, 255};  // the pad's play button, the start button
const Rgba kRed{220, 80, 80, 255};     // the exit button
const Rgba kNumber{230, 16, 77, 255};  // the selected robot's number on the pad's display

class RobotGame : public ProgramUnderTest {
 protected:
  RobotGame() { contentGames = "robby"; }
  // A display of its own: on the suite's shared display another test's
  // window or pointer would take the taps and fill the screenshots.
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }

  // The first tile of the carousel (its icon is blue) is in place.
  bool tilesShown() { return waitForShare({197, 70, 350, 350}, kBlue, 0.8, patience); }
  // Waits for the screen's "Robby: <what> at rest" line after the mark.
  bool atRest(const std::string& what, std::size_t mark) {
    return waitForOutput("Robby: " + what + " at rest", patience, mark);
  }
  // Taps once the screen is at rest, then waits until it is at rest again
  // showing `next`.
  bool tapAndRest(float x, float y, const std::string& next) {
    const std::size_t mark = outputMark();
    clickScene(x, y);
    return atRest(next, mark);
  }
};

TEST_F(RobotGame, ChildPlaysAMapAndLeaves) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  std::size_t mark = outputMark();
  ASSERT_TRUE(openGame("robby")) << output();
  ASSERT_TRUE(atRest("main menu", mark)) << output();
  ASSERT_TRUE(tilesShown()) << output();
  EXPECT_GT(screenColours(), 8u);  // tiles, buttons, captions: not a blank frame

  // The first map: its information, then the game.
  ASSERT_TRUE(tapAndRest(372, 245, "map information")) << output();
  EXPECT_TRUE(waitForShare({88, 370, 350, 350}, kBlue, 0.8, patience)) << "the map's icon";
  EXPECT_TRUE(waitForShare({1610, 920, 130, 100}, kGreen, 0.6, patience)) << "the start button";
  ASSERT_TRUE(tapAndRest(1675, 965, "game")) << output();
  EXPECT_TRUE(waitForShare({1580, 770, 120, 90}, kGreen, 0.6, patience)) << "the pad's play button";

  // The map's robot has popped up in the strip at the left edge (the map
  // tiles, the first one blue too, have slid away: the game is at rest).
  EXPECT_EQ(shareIn({162, 60, 1594, 65}, kBlue), 0) << "the map tiles stay";
  ASSERT_TRUE(waitForShare({24, 127, 373, 932}, kBlue, 0.06, patience)) << "no robot in the strip";
  // Where it stands once it has popped up (the strip is still).
  ASSERT_TRUE(waitForStill({24, 127, 373, 932}, patience)) << "the robot in the strip does not come to rest";
  ScenePoint robot;
  shareIn({24, 127, 373, 932}, kBlue, 12, &robot);
  // One quick stroke onto the middle cell (1, 1) of the 4 x 3 board, taken
  // 60 pixels above the robot's centre (its 70-pixel rotate button shows
  // there and turns the robot when the finger lifts on it) and let go where
  // its centre is over the cell's.
  const ScenePoint cell{825, 540}, above{825, 270};
  ASSERT_LT(shareIn({cell.x - 80, cell.y - 80, 160, 160}, kBlue), 0.05);
  const ScenePoint grip{robot.x, robot.y - 60};
  dragScene(grip, {grip.x + cell.x - robot.x, grip.y + cell.y - robot.y}, 8);
  EXPECT_TRUE(waitForShare({cell.x - 80, cell.y - 80, 160, 160}, kBlue, 0.5, patience)) << "the robot on its cell";
  // Standing on the cell it gets its number, shown on the pad's display.
  EXPECT_TRUE(test_support::waitUntil([&] { return shareIn({1671, 637, 75, 59}, kNumber) > 0; }, patience))
      << "no number on the pad";
  EXPECT_LT(shareIn({24, 127, 373, 932}, kBlue), 0.01) << "a robot stays in the strip";

  // One step forward (up) with the pad, then play: the robot goes to the
  // cell above.
  ASSERT_TRUE(tapAndRest(1720, 330, "game")) << output();
  ASSERT_TRUE(tapAndRest(1641, 815, "game")) << output();
  EXPECT_TRUE(waitForShare({above.x - 80, above.y - 80, 160, 160}, kBlue, 0.5, patience)) << "the robot did not move";
  EXPECT_LT(shareIn({cell.x - 80, cell.y - 80, 160, 160}, kBlue), 0.05) << "the robot stays on its first cell";

  // The in-game menu's close button: back to the map tiles.
  ASSERT_TRUE(tapAndRest(1838, 68, "in-game menu")) << output();
  ASSERT_TRUE(tapAndRest(1730, 640, "main menu")) << output();
  ASSERT_TRUE(tilesShown()) << output();

  // Its exit button: Tesmira's menu again.
  EXPECT_GT(shareIn({1400, 620, 140, 140}, kRed), 0.6) << "the exit button";
  mark = outputMark();
  clickScene(1470, 690);
  ASSERT_TRUE(waitForOutput("Effect closed: robby", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  // In again: the tiles; ESC closes the game, a second ESC ends the program.
  mark = outputMark();
  ASSERT_TRUE(openGame("robby")) << output();
  ASSERT_TRUE(atRest("main menu", mark)) << output();
  ASSERT_TRUE(tilesShown()) << output();
  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: robby", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();
  pressKey("Escape");
  EXPECT_TRUE(program.wait(30000)) << output();
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
