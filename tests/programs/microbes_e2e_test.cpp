// The microbes end to end: the main program on the sample content, driven by
// xdotool like a child with a mouse, by a finger through the program's touch
// pipe (TESMIRA_TOUCH_INPUT: the virtual display has no touch screen), and
// watched through its output. From Tesmira's menu into the microbes: play,
// and a finger sweeps the whole field fast, row after row, until the swarm
// has grown old enough to burst: that one sweep bursts every microbe and
// the game is won; play again, tap the field with the mouse (a tap on empty
// space breeds a microbe, one on a microbe bursts it), leave with ESC; in
// again, and out through the game's own exit button.
//
// Every tap waits for the screen's own "Microbes: ... at rest" line.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;
using test_support::ProgramUnderTest;

namespace {

// The sample content (tools/action/MicrobesContent.cpp): the menu's play and
// exit buttons (they drift 10 pixels at most), and a place on the field.
const test_support::ScenePoint kPlay{960, 570};
const test_support::ScenePoint kExit{1280, 880};
const test_support::ScenePoint kField{300, 900};

class MicrobesProgram : public ProgramUnderTest {
 protected:
  MicrobesProgram() { contentGames = "germs_game"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (HasFatalFailure()) return;
    useDisplay(1920, 1080);
    useTouchPipe();
  }
  bool openMicrobes() {
    const std::size_t mark = outputMark();
    return openGame("germs_game") && waitForOutput("Microbes: menu at rest", patience, mark);
  }
  bool play() {
    const std::size_t mark = outputMark();
    clickScene(kPlay.x, kPlay.y);
    return waitForOutput("Microbes: game at rest", patience, mark);
  }
  // One finger after another across the whole field from the left edge to
  // the right in eight moves of about 240 pixels (an eighth of the screen
  // each, well above the swipe threshold), on rows 91 pixels apart from top
  // to bottom, so that every microbe lies under a row. The fingers go down
  // and up within the field's 10-pixel margin, where a touch breeds
  // nothing; the last move reaches the right edge before the finger lifts
  // (a lift is no move).
  // The lines go in one write, so the program takes the whole sweep in one
  // frame.
  void sweepTheField() {
    std::string lines;
    for (int row = 0; row <= 11; ++row) {
      const float y = 40 + 1000.0f * row / 11;
      ++finger_;
      for (int i = 0; i <= 8; ++i) lines += fingerLine(i == 0 ? "begin" : "update", finger_, {5 + 1910.0f * i / 8, y});
      lines += fingerLine("end", finger_, {1915, y});
    }
    fingers(lines);
  }

  int finger_ = 0;
};

}  // namespace

TEST_F(MicrobesProgram, PlaySweepWithAFingerToWinTapTheFieldEscapeThenTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openMicrobes()) << output();
  ASSERT_TRUE(play()) << output();

  // The starting swarm ages together (only while the clock runs): sweeps
  // burst nothing until it may burst, then one sweep bursts it all.
  std::size_t mark = outputMark();
  bool burst = false;
  for (int i = 0; i < 60 && !burst; ++i) {
    sweepTheField();
    burst = waitForOutput("by a swipe", 2s, mark);
  }
  ASSERT_TRUE(burst) << output();
  EXPECT_TRUE(waitForOutput("Microbes: won in", patience, mark)) << output();
  ASSERT_TRUE(waitForOutput("Microbes: menu at rest", patience, mark)) << output();

  ASSERT_TRUE(play()) << output();
  mark = outputMark();
  clickScene(kField.x, kField.y);
  const bool tapped = test_support::waitUntil(
      [&] {
        const std::string out = output();
        // A tap on the field breeds a microbe, bursts one, or touches one
        // too young to burst.
        return out.find("Microbes: bred at", mark) != std::string::npos ||
               out.find("Microbes: burst at", mark) != std::string::npos ||
               out.find("Microbes: touched at", mark) != std::string::npos;
      },
      patience);
  EXPECT_TRUE(tapped) << output();

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: germs_game", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(openMicrobes()) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  ASSERT_TRUE(waitForOutput("Effect closed: germs_game", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
