// The live piano end to end: the main program on the sample content, driven
// by xdotool like a child with a mouse and watched through its output. From
// Tesmira's menu into the piano: once its intro is over, hold the key "la"
// (it sounds in the piano's voice), touch the cow's pad (the cow asks a
// note), leave with ESC; in again, the intro plays again, and ESC once more.
//
// Every press waits for the screen's own "LivePiano: play at rest" line, and
// the button is let go only once the game has told what it heard.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;
using test_support::ProgramUnderTest;

namespace {

// The sample content (tools/action/LivePianoContent.cpp): the lower part of
// the key "la" (below the cover) and the cow's pad.
const test_support::ScenePoint kLa{1275, 935};
const test_support::ScenePoint kCowPad{300, 435};

class LivePianoProgram : public ProgramUnderTest {
 protected:
  LivePianoProgram() { contentGames = "live_piano_game"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool openPiano() {
    const std::size_t mark = outputMark();
    return openGame("live_piano_game") && waitForOutput("LivePiano: play at rest", patience, mark);
  }
  // Holds the button at `p` until the game prints `heard`, then lets go and
  // waits for the piano to rest again.
  bool press(test_support::ScenePoint p, const std::string& heard) {
    std::size_t mark = outputMark();
    pressScene(p);
    const bool answered = waitForOutput(heard, patience, mark);
    mark = outputMark();
    releaseScene();
    return answered && waitForOutput("LivePiano: play at rest", patience, mark);
  }
  bool escape() {
    const std::size_t mark = outputMark();
    pressKey("Escape");
    return waitForOutput("Effect closed: live_piano_game", patience, mark) && waitForMenu();
  }
};

}  // namespace

TEST_F(LivePianoProgram, AKeyAndAPadAnswerThenEscapeTwice) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openPiano()) << output();
  ASSERT_TRUE(press(kLa, "LivePiano: key la in piano")) << output();
  ASSERT_TRUE(press(kCowPad, "LivePiano: cow asks ")) << output();
  ASSERT_TRUE(escape()) << output();

  ASSERT_TRUE(openPiano()) << output();
  ASSERT_TRUE(escape()) << output();
}
