// The balloon race in a program window smaller than its 1920 x 1080 frame
// (scaled by 2/3), drawing only the parts of a frame that changed: in the
// menu the logo and the buttons drift about their places, a pixel at a
// time, each in its own corner; in a race a pumped balloon grows and its
// count changes. Each frame drawn in parts must show what the whole frame
// of the same state shows, pixel for pixel, as the X server shows the
// window (tests/support/PartialFrameCheck.h), and a race waiting for its
// children draws nothing. Headless on the stepped clock, on the generated
// sample content.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "games/action/balloons/FunnyBalloonsGame.h"
#include "ofLoopClock.h"
#include "tests/games/action/balloons/BalloonsFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace balloons_test {
namespace {

constexpr int kPartsWindowWidth = 1280, kPartsWindowHeight = 720;

test_support::PartialFrameCheck<action::balloons::FunnyBalloonsGame>& partsCheck() {
  return test_support::partialFrameCheck<action::balloons::FunnyBalloonsGame>(kPartsWindowWidth, kPartsWindowHeight);
}

// Loop frames until the game names `state` at rest. Sounds the game waits
// for (the clown's, the number's) play in real time beside the stepped clock.
bool restsIn(action::balloons::FunnyBalloonsGame& game, ofManualClock& clock, const std::string& state) {
  return partsCheck().restsIn(game, clock, state);
}

// A mouse click at a point of the native frame (the window shows it at 2/3).
void clickAt(ofVec2f native) {
  const int x = static_cast<int>(native.x * kPartsWindowWidth / 1920),
            y = static_cast<int>(native.y * kPartsWindowHeight / 1080);
  partsCheck().app.mousePressed(x, y, 0);
  partsCheck().app.mouseReleased(x, y, 0);
}

ofVec2f centreOf(ofxInteractiveObject* o) {
  const ofVec3f at = o->getPosition();
  const ofVec2f size = o->getSize();
  return ofVec2f(at.x + size.x * 0.5f, at.y + size.y * 0.5f);
}

// A game in the window, shown from its menu at rest on.
class BalloonsPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(partsCheck().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(partsCheck().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
  }
  void TearDown() override { partsCheck().app.screen = nullptr; }
  void openAtMenu(unsigned seed) {
    ofSeedRandom(seed);
    game = std::make_unique<action::balloons::FunnyBalloonsGame>();
    ASSERT_TRUE(partsCheck().show(*game, clock));
    ASSERT_TRUE(restsIn(*game, clock, "menu"));
  }

  ofManualClock clock{1000};
  std::unique_ptr<action::balloons::FunnyBalloonsGame> game;
};

TEST_F(BalloonsPartialFrames, TheMenuDriftsInSmallPartsThatShowWhatWholeFramesShow) {
  ASSERT_NO_FATAL_FAILURE(openAtMenu(5));

  const auto seen = partsCheck().steps(
      clock, 600, [] { return false; }, [&] { return game->reportedRest(); });  // 10 s
  partsCheck().app.screen = nullptr;
  EXPECT_EQ(game->reportedRest(), "menu") << "nothing else happened meanwhile";
  EXPECT_GT(seen.drawn, 10) << "the logo and the buttons drift";
  EXPECT_GE(seen.inPart, seen.drawn - 1) << "the first frame is whole: the loop asked for it";
  EXPECT_LT(seen.largestPart, kPartsWindowWidth * kPartsWindowHeight / 4)
      << "steps of the drift: the logo's box at most";
}

TEST_F(BalloonsPartialFrames, ARaceAtRestDrawsNothingAndAPumpedBalloonGrowsInPartsThatShowWhatWholeFramesShow) {
  ASSERT_NO_FATAL_FAILURE(openAtMenu(7));
  clickAt(centreOf(game->gameScene()->getObject("menu", "play")));
  ASSERT_TRUE(restsIn(*game, clock, "race"));
  ASSERT_EQ(game->race().pumps().size(), 2u);
  partsCheck().frames(clock, 120, [] { return false; });  // the number glides to its place at the top

  const auto waiting = partsCheck().steps(clock, 120);  // 2 s
  EXPECT_EQ(waiting.drawn, 0) << "every pump waits for its child: nothing moves";

  clickAt(centreOf(game->race().pumps()[0].layer()->getObject("pump1")));
  ASSERT_EQ(game->race().pumps()[0].count(), 1);
  const auto pumped = partsCheck().steps(
      clock, 300, [] { return false; },
      [&] {
        return "pump state " + std::to_string(static_cast<int>(game->race().pumps()[0].state()));
      });  // 5 s: the frames, the balloon growing, the count, a place when the number is 1
  partsCheck().app.screen = nullptr;
  EXPECT_GT(pumped.drawn, 5) << "the pump's frames and the balloon move";
  EXPECT_GE(pumped.inPart, pumped.drawn - 1) << "the first frame is whole: the click asked for it";
  EXPECT_LT(pumped.largestPart, kPartsWindowWidth * kPartsWindowHeight / 4) << "one pump's box at most";
}

}  // namespace
}  // namespace balloons_test
