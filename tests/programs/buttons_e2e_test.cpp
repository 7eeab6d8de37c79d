// The buttons game in the running program: opened from the menu's second
// page, the game-type knob slid down to "free", play lays the free table out;
// one finger (the touch pipe) takes what lies at a plate's centre (a button,
// or the plate itself) and drags it across the table, once; ESC returns to
// the main menu, and opened again the game menu's exit button does too. In
// the game one finger does it all, as a child plays; every tap waits for the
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
    if (HasFatalFailure()) return;
    useDisplay(1920, 1080);
    useTouchPipe();
  }
  bool atRest(const std::string& state, std::size_t mark) {
    return waitForOutput("Buttons: " + state + " at rest", patience, mark);
  }
  // One finger from `from` to `to` in eight moves, then lifted, through the
  // touch pipe: as on the touch screen, it also acts as the mouse.
  void fingerSlide(ScenePoint from, ScenePoint to) {
    std::string lines = fingerLine("begin", 5, from);
    for (int i = 1; i <= 8; ++i) {
      const float t = static_cast<float>(i) / 8;
      lines += fingerLine("update", 5, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    fingers(lines + fingerLine("end", 5, to));
  }
  void fingerTap(ScenePoint at) { fingers(fingerLine("begin", 5, at) + fingerLine("end", 5, at)); }
};

}  // namespace

TEST_F(ButtonsProgram, FreeTableDragWhatLiesOnAPlateThenLeaveByEscapeAndByTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(open("buttons", "Buttons: menu at rest")) << output();

  std::size_t mark = outputMark();
  fingerSlide(kKnob, kFree);
  ASSERT_TRUE(atRest("menu", mark)) << output();

  mark = outputMark();
  fingerTap(kPlay);
  ASSERT_TRUE(atRest("play", mark)) << output();

  // One finger takes what lies there away, once: one piece let go off the
  // plate, and nothing laid back on it.
  mark = outputMark();
  fingerSlide(kPlate, kAway);
  ASSERT_TRUE(waitForOutput(" let go", patience, mark)) << output();
  ASSERT_TRUE(atRest("play", mark)) << output();
  const std::string after = output().substr(mark);
  std::size_t dropped = 0;
  for (std::size_t at = after.find("Buttons: "); at != std::string::npos; at = after.find("Buttons: ", at + 1)) {
    dropped += after.compare(at, 15, "Buttons: token ") == 0 || after.compare(at, 21, "Buttons: plate let go") == 0;
  }
  EXPECT_EQ(dropped, 1u) << after;
  EXPECT_EQ(after.find("laid on a plate"), std::string::npos) << after;

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: buttons", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(open("buttons", "Buttons: menu at rest")) << output();
  mark = outputMark();
  fingerTap(kExit);
  ASSERT_TRUE(waitForOutput("Effect closed: buttons", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
