// The goodies game in play in a program window smaller than its 1920 x 1080
// frame (scaled by 2/3), drawing only the parts of a frame that changed: the
// timer's text once a second, a pill sliding to its next whole pixel, a pill
// pushed by a finger. Each frame drawn in parts must show what the whole
// frame of the same state shows, pixel for pixel, as the X server shows the
// window (tests/support/PartialFrameCheck.h); the 16-bit frame buffer is
// compared as the window shows it. Headless on the stepped clock, on the
// generated sample content.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "games/action/goodies/Goodies.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/games/action/goodies/GoodiesFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace goodies_test {
namespace {

using action::goodies::Goodies;

constexpr int kGoodiesWindowWidth = 1280, kGoodiesWindowHeight = 720;

test_support::PartialFrameCheck<Goodies>& goodiesParts() {
  return test_support::partialFrameCheck<Goodies>(kGoodiesWindowWidth, kGoodiesWindowHeight);
}

class GoodiesPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(goodiesParts().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(goodiesParts().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
  }
  void TearDown() override { goodiesParts().app.screen = nullptr; }

  // Loop frames until the game names `state` at rest. The scene's sounds
  // play in real time beside the stepped clock.
  bool restsIn(const std::string& state) { return goodiesParts().restsIn(*game, clock, state); }
  // A mouse press and release at a point of the native frame.
  void clickAt(ofVec2f native) {
    const int x = static_cast<int>(native.x * kGoodiesWindowWidth / 1920),
              y = static_cast<int>(native.y * kGoodiesWindowHeight / 1080);
    goodiesParts().app.mousePressed(x, y, 0);
    goodiesParts().app.mouseReleased(x, y, 0);
  }
  void openInPlay() {
    ofSeedRandom(46);
    game = std::make_unique<Goodies>();
    ASSERT_TRUE(goodiesParts().show(*game, clock));
    ASSERT_TRUE(restsIn("menu"));
    ofxInteractiveObject* play = game->gameScene()->getObject("menu", "play");
    ASSERT_NE(play, nullptr);
    const ofVec3f at = play->getPosition();
    clickAt(ofVec2f(at.x, at.y) + play->getSize() * 0.5f);
    ASSERT_TRUE(restsIn("play"));
  }

  ofManualClock clock{1000};
  std::unique_ptr<Goodies> game;
};

TEST_F(GoodiesPartialFrames, PlayAtRestDrawsTheTimerAndSlidingPillsInPartsThatShowWhatWholeFramesShow) {
  ASSERT_NO_FATAL_FAILURE(openInPlay());
  const auto& pills = game->match().pills()->pills();
  ASSERT_FALSE(pills.empty());
  // Every pill still but one sliding slowly, away from the timer: the
  // timer's text is drawn in its own part.
  for (const auto& pill : pills) pill->body.setVelocity(0, 0);
  pills[0]->body.setPosition(600, 300);
  pills[0]->body.setVelocity(2.0f / 30, -1.0f / 30);  // pixels a second, in world units
  goodiesParts().frames(clock, 2, [] { return false; });

  const auto seen = goodiesParts().steps(
      clock, 200, [] { return false; }, [&] { return game->match().gluttons()->shownTimerText(); });  // 3 s
  EXPECT_GE(seen.drawn, 6) << "the timer's text and the pill's steps";
  EXPECT_LT(seen.drawn, 30) << "only those";
  EXPECT_GE(seen.inPart, seen.drawn - 1) << "the first frame may be whole: the pill was moved by hand";
  EXPECT_LT(seen.largestPart, kGoodiesWindowWidth * kGoodiesWindowHeight / 8) << "a pill's box and the timer's";
}

TEST_F(GoodiesPartialFrames, APillPushedByAFingerIsDrawnInPartsThatShowWhatWholeFramesShow) {
  ASSERT_NO_FATAL_FAILURE(openInPlay());
  const action::goodies::Dainty& pill = *game->match().pills()->pills()[0];
  const ofVec2f from = pill.modelPoint();
  const int id = 3;
  game->match().fingerPressed(id, from);
  ASSERT_EQ(pill.holder, id);
  // The pill follows the finger a frame later (the world steps before the
  // held pills take their fingers' moves).
  int drawn = 0, inPart = 0;
  for (int i = 1; i <= 10; ++i) {
    game->match().fingerDragged(id, from + ofVec2f(6.0f * i, 4.0f * i));
    const auto s = goodiesParts().step(clock);
    drawn += s.drawn ? 1 : 0;
    inPart += s.drawn && s.plan.kind == ofFramePlan::kPart ? 1 : 0;
    EXPECT_EQ(s.differing, 0) << "drag " << i;
  }
  EXPECT_GE(drawn, 9);
  EXPECT_EQ(inPart, drawn) << "only the pill moves";
  game->match().released(id);
  const auto sliding = goodiesParts().steps(clock, 60);
  EXPECT_GT(sliding.drawn, 10) << "the pill slides on";
  EXPECT_EQ(sliding.inPart, sliding.drawn) << "the gluttons wait: only the pill changes";
}

}  // namespace
}  // namespace goodies_test
