// The frogs pond in a program window smaller than its 1920 x 1080 frame
// (scaled by 2/3), drawing only the parts of a frame that changed: in a
// match nobody touches the leaves and flowers drift in whole pixels a few
// times a second; then a child aims the frog and it jumps. Each frame drawn
// in parts must show what the whole frame of the same state shows, pixel
// for pixel, as the X server shows the window
// (tests/support/PartialFrameCheck.h). On the stepped clock, over the
// generated sample content.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "games/action/frogs/FrogsGame.h"
#include "ofLoopClock.h"
#include "tests/games/action/frogs/FrogsFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace frogs_test {
namespace {

using action::frogs::FrogsGame;
using action::frogs::FrogsGameSession;

constexpr int kFrogsWindowWidth = 1280, kFrogsWindowHeight = 720;
constexpr float kFrogsWindowScale = 2.0f / 3.0f;

test_support::PartialFrameCheck<FrogsGame>& frogsCheck() {
  return test_support::partialFrameCheck<FrogsGame>(kFrogsWindowWidth, kFrogsWindowHeight);
}

class FrogsPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frogsCheck().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(frogsCheck().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
    ofSeedRandom(7);
    game = std::make_unique<FrogsGame>();
    ASSERT_TRUE(frogsCheck().show(*game, clock));
    ASSERT_TRUE(restsIn("menu"));
  }
  void TearDown() override { frogsCheck().app.screen = nullptr; }

  bool restsIn(const std::string& state) { return frogsCheck().restsIn(*game, clock, state); }
  static ofVec2f inWindow(ofVec2f native) { return native * kFrogsWindowScale; }
  // A mouse press at a point of the native frame, held for a frame.
  void press(ofVec2f at) {
    const ofVec2f w = inWindow(at);
    frogsCheck().app.mousePressed(static_cast<int>(w.x), static_cast<int>(w.y), 0);
    frogsCheck().frame(clock);
  }
  void release(ofVec2f at) {
    const ofVec2f w = inWindow(at);
    frogsCheck().app.mouseReleased(static_cast<int>(w.x), static_cast<int>(w.y), 0);
  }
  void play() {
    const ofxInteractiveObject* button = game->gameScene()->getObject("menu", "play");
    ASSERT_NE(button, nullptr);
    const ofVec2f at = ofVec2f(button->getPosition().x, button->getPosition().y) + button->getSize() * 0.5f;
    press(at);
    release(at);
    ASSERT_TRUE(restsIn("match"));
  }

  ofManualClock clock{1000};
  std::unique_ptr<FrogsGame> game;
};

TEST_F(FrogsPartialFrames, AMatchNobodyTouchesDrawsTheDriftInSmallParts) {
  play();
  const auto seen = frogsCheck().steps(clock, 300, [] { return false; }, [&] { return game->reportedRest(); });  // 5 s
  EXPECT_EQ(game->reportedRest(), "match") << "nothing else happened meanwhile";
  const int shownSteps = static_cast<int>(5000 / FrogsGameSession::kDriftShownMillis);
  EXPECT_GE(seen.drawn, shownSteps / 2) << "the leaves and flowers drift";
  EXPECT_LE(seen.drawn, shownSteps + 1) << "only in the frames that show the drift";
  EXPECT_EQ(seen.inPart, seen.drawn) << "every one in parts";
  EXPECT_LT(seen.largestPart, kFrogsWindowWidth * kFrogsWindowHeight / 4);
}

TEST_F(FrogsPartialFrames, AnAimedFrogJumpsInFramesThatMatchWholeOnes) {
  play();
  auto& zone = *game->session().zones()[0];
  const ofVec2f from = zone.frog().point(), to = zone.leaves()[1].home;
  press(from);
  // The finger drags to the next leaf in steps, then lets go; every frame
  // meanwhile and until the frog waits again is compared.
  for (int i = 1; i <= 10; ++i) {
    const ofVec2f p = inWindow(from + (to - from) * (static_cast<float>(i) / 10));
    game->mouseDragged(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    frogsCheck().steps(clock, 1);
  }
  release(to);
  const auto seen = frogsCheck().steps(clock, 600, [&] { return game->reportedRest() == "match"; });
  EXPECT_EQ(game->reportedRest(), "match") << "the frog landed and waits";
  EXPECT_GE(seen.drawn, 10) << "the jump is drawn";
}

}  // namespace
}  // namespace frogs_test
