// The buttons game in the running program: opened from the menu's second
// page, the game-type knob slid down to "free", play lays the free table out;
// a finger takes what lies at a plate's centre (a button, or the plate
// itself) and drags it across the table; ESC returns to the main menu, and
// opened again the game menu's exit button does too. Every tap waits for the
// game's own at-rest line.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProgramUnderTest.h"

using test_support::ProgramUnderTest;
using test_support::ScenePoint;
using namespace std::chrono_literals;

namespace {

// The sample layout (tools/shapes/ButtonsContent.cpp): the game-type knob
// (120 x 60) on its first stop (1450, 388) and the stop of "free" at
// (1450, 725); play in the middle, exit at the lower right of the panel; the
// first plate of the four-plate layout centred at (200, 270).
const ScenePoint kKnob{1510, 418};
const ScenePoint kFree{1510, 755};
const ScenePoint kPlay{960, 530};
const ScenePoint kExit{1200, 840};
const ScenePoint kPlate{200, 270};
const ScenePoint kAway{760, 560};

class ButtonsProgram : public ProgramUnderTest {
 protected:
  ButtonsProgram() { contentGames = "buttons"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool atRest(const std::string& state, std::size_t mark) {
    return waitForOutput("Buttons: " + state + " at rest", patience, mark);
  }
  // A finger from `from` to `to` in eight moves, then let go.
  void slide(ScenePoint from, ScenePoint to) {
    pressScene(from);
    for (int i = 1; i <= 8; ++i) {
      const float t = static_cast<float>(i) / 8;
      moveScene({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    releaseScene();
  }
};

}  // namespace

TEST_F(ButtonsProgram, FreeTableDragWhatLiesOnAPlateThenLeaveByEscapeAndByTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(open("buttons", "Buttons: menu at rest")) << output();

  std::size_t mark = outputMark();
  slide(kKnob, kFree);
  ASSERT_TRUE(atRest("menu", mark)) << output();

  mark = outputMark();
  clickScene(kPlay.x, kPlay.y);
  ASSERT_TRUE(atRest("play", mark)) << output();

  mark = outputMark();
  slide(kPlate, kAway);
  ASSERT_TRUE(atRest("play", mark)) << output();
  const std::string after = output().substr(mark);
  EXPECT_TRUE(after.find("Buttons: token") != std::string::npos || after.find("Buttons: plate let go") != std::string::npos)
      << "nothing taken from the plate:\n" << after;

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: buttons", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(open("buttons", "Buttons: menu at rest")) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  ASSERT_TRUE(waitForOutput("Effect closed: buttons", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
