// The balloon race's menu in a program window smaller than its 1920 x 1080
// frame (scaled by 2/3), drawing only the parts of a frame that changed: the
// logo and the buttons drift about their places, a pixel at a time, each in
// its own corner, and each frame drawn in parts must show what the whole
// frame of the same state shows, pixel for pixel, as the X server shows the
// window (tests/support/PartialFrameCheck.h). Headless on the stepped clock,
// on the generated sample content.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "games/action/balloons/FunnyBalloonsGame.h"
#include "ofLoopClock.h"
#include "tests/games/action/balloons/BalloonsFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace balloons_test {
namespace {

constexpr int kPartsWindowWidth = 1280, kPartsWindowHeight = 720;

test_support::PartialFrameCheck<action::FunnyBalloonsGame>& partsCheck() {
  return test_support::partialFrameCheck<action::FunnyBalloonsGame>(kPartsWindowWidth, kPartsWindowHeight);
}

TEST(BalloonsPartialFrames, TheMenuDriftsInSmallPartsThatShowWhatWholeFramesShow) {
  ASSERT_TRUE(partsCheck().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
  ASSERT_TRUE(partsCheck().window().getFramePlanner().isPartialPresentAvailable())
      << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
  ofManualClock clock(1000);
  clock.fixFrameRate(60);
  ofSeedRandom(5);
  auto game = std::make_unique<action::FunnyBalloonsGame>();
  ASSERT_TRUE(partsCheck().show(*game, clock));
  // The clown's intro waits for its sound, which plays in real time.
  bool atMenu = false;
  for (int i = 0; i < 20000 && !atMenu; ++i) {
    atMenu = partsCheck().frames(clock, 1, [&] { return game->reportedRest() == "menu"; });
    if (!atMenu) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(atMenu);

  const auto seen =
      partsCheck().steps(clock, 600, [] { return false; }, [&] { return game->reportedRest(); });  // 10 s
  partsCheck().app.screen = nullptr;
  EXPECT_EQ(game->reportedRest(), "menu") << "nothing else happened meanwhile";
  EXPECT_GT(seen.drawn, 10) << "the logo and the buttons drift";
  EXPECT_GE(seen.inPart, seen.drawn - 1) << "the first frame is whole: the loop asked for it";
  EXPECT_LT(seen.largestPart, kPartsWindowWidth * kPartsWindowHeight / 4) << "steps of the drift: the logo's box at most";
}

}  // namespace
}  // namespace balloons_test
