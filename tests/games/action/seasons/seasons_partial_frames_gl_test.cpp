// The seasons game in a program window smaller than its 1920 x 1080 frame
// (scaled by 2/3), drawing only the part of a frame that changed: in a
// summer at rest the flock flies, and once the mouse has stirred the lake
// the water ripples there until its waves have died away. Only the lake
// ripples, so those frames are drawn over the lake (and the flock) alone,
// the water's colour map too. Each frame drawn in part must show what the
// whole frame of the same state shows, pixel for pixel, as the X server
// shows the window (tests/support/PartialFrameCheck.h). On the stepped
// clock, on the generated sample content.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "games/action/seasons/SeasonsGame.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/games/action/seasons/SeasonsGLFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace {

using action::seasons::SeasonsGame;
using action::seasons::SeasonsMenu;

constexpr int kPartsWindowWidth = 1280, kPartsWindowHeight = 720;

test_support::PartialFrameCheck<SeasonsGame>& seasonsCheck() {
  return test_support::partialFrameCheck<SeasonsGame>(kPartsWindowWidth, kPartsWindowHeight);
}

// A point of the native frame in the window.
void toWindow(const ofVec2f& native, int& x, int& y) {
  x = static_cast<int>(native.x) * kPartsWindowWidth / 1920;
  y = static_cast<int>(native.y) * kPartsWindowHeight / 1080;
}

TEST(SeasonsPartialFrames, ARipplingLakeIsDrawnOverTheLakeAlone) {
  auto& check = seasonsCheck();
  ASSERT_TRUE(check.ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
  ASSERT_TRUE(check.window().getFramePlanner().isPartialPresentAvailable())
      << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
  ofManualClock clock(1000);
  clock.fixFrameRate(60);
  ofSeedRandom(45);
  SeasonsGame game;
  ASSERT_TRUE(check.show(game, clock));
  // The scene loads on threads of its own, in real time beside the stepped
  // clock: the bound is against a hang.
  const auto restsIn = [&](const std::string& state) {
    bool there = false;
    for (int i = 0; i < 20000 && !there; ++i) {
      there = check.frames(clock, 1, [&] { return game.reportedRest() == state; });
      if (!there) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return there;
  };
  const auto describe = [&] {
    return game.reportedRest() + (game.waterRippling() ? ", the water ripples" : ", the water is calm");
  };
  ASSERT_TRUE(restsIn("menu"));
  ofxInteractiveObject* summer = game.menu().button(SeasonsMenu::Summer);
  ASSERT_NE(summer, nullptr);
  int x = 0, y = 0;
  toWindow(ofVec2f(summer->getPosition().x, summer->getPosition().y) + summer->getSize() * 0.5f, x, y);
  check.app.mousePressed(x, y, 0);
  check.app.mouseReleased(x, y, 0);
  ASSERT_TRUE(restsIn("summer"));
  ASSERT_FALSE(game.waterRippling());

  // The mouse comes to rest over the lake's middle (the sample content's
  // lake is a disc of radius 317 about (940, 577)).
  toWindow(ofVec2f(940, 577), x, y);
  // The loop hands the held pointers to the game before its update, as
  // the application does.
  game.mouseMoved(x, y);
  game.updateInteraction();
  ASSERT_TRUE(game.waterRippling());
  const auto ripples = check.steps(clock, 90, [] { return false; }, describe);  // 1.5 s
  ASSERT_EQ(game.reportedRest(), "summer") << "nothing but the flock and the water moved";
  EXPECT_TRUE(game.waterRippling()) << "the waves are still running";
  EXPECT_GT(ripples.drawn, 80);
  EXPECT_GE(ripples.inPart, ripples.drawn - 1) << "only the move of the mouse asks for a whole frame";
  // The lake's box with the water's reach around it, about 730 x 665 of
  // the frame's pixels: a quarter of the window.
  EXPECT_LT(ripples.largestPart, kPartsWindowWidth * kPartsWindowHeight / 3);
  check.app.screen = nullptr;
}

}  // namespace
