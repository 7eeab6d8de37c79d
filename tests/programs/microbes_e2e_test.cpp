// The microbes end to end: the main program on the sample content, driven by
// xdotool like a child with a mouse and watched through its output. From
// Tesmira's menu into the microbes: play, tap the field (a tap on empty
// space breeds a microbe, one on a microbe bursts it; either changes the
// picture), leave with ESC; in again, and out through the game's own exit
// button.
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
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool openMicrobes() {
    const std::size_t mark = outputMark();
    return openGame("germs_game") && waitForOutput("Microbes: menu at rest", patience, mark);
  }
};

}  // namespace

TEST_F(MicrobesProgram, PlayTapTheFieldEscapeThenTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openMicrobes()) << output();

  std::size_t mark = outputMark();
  clickScene(kPlay.x, kPlay.y);
  ASSERT_TRUE(waitForOutput("Microbes: game at rest", patience, mark)) << output();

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
