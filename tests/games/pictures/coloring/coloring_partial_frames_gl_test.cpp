// The colouring screen in a program window smaller than its 1920 x 1080
// frame (scaled by 2/3), drawing only the part of a frame that changed:
// each frame drawn in part must show what the whole frame of the same state
// shows, pixel for pixel, as the X server shows the window
// (tests/support/PartialFrameCheck.h). On the menu the options panel's
// buttons drift a pixel at a time, and those steps are drawn in small parts;
// then a level is chosen, and the way to the picture and the picture with
// its drifting pots and rising fireflies must match too. Headless on the
// stepped clock, on the generated sample content.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "games/pictures/coloring/ColoringGame.h"
#include "ofLoopClock.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace coloring_test {
namespace {


constexpr int kWindowWidth = 1280, kWindowHeight = 720;

test_support::PartialFrameCheck<ColoringGame>& check() {
  return test_support::partialFrameCheck<ColoringGame>(kWindowWidth, kWindowHeight);
}

class ColoringPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(check().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
    ofSeedRandom(11);
    game = std::make_unique<ColoringGame>();
    ASSERT_TRUE(check().show(*game, clock));
    ASSERT_TRUE(check().frames(clock, 1200, [&] { return game->reportedRest() == "menu"; }));
  }
  void TearDown() override { check().app.screen = nullptr; }

  using Run = test_support::PartialFrameCheck<ColoringGame>::Run;
  // Compared frames until `done` holds, at most `limit`.
  Run compare(int limit, const std::function<bool()>& done = [] { return false; }) {
    return check().steps(clock, limit, done, [&] { return game->reportedRest(); });
  }

  ofManualClock clock{1000};
  std::unique_ptr<ColoringGame> game;
};

TEST_F(ColoringPartialFrames, TheMenuDrawsThePanelsDriftInSmallParts) {
  ASSERT_TRUE(game->play().options().isActive()) << "the menu shows the options panel";
  const Run seen = compare(600);  // 10 s
  ASSERT_EQ(game->reportedRest(), "menu") << "nothing else happened meanwhile";
  EXPECT_GT(seen.drawn, 10) << "the panel's buttons drift";
  // The first frame is whole: the loop asked for it.
  EXPECT_GE(seen.inPart, seen.drawn - 1);
  EXPECT_LT(seen.largestPart, kWindowWidth * kWindowHeight / 8) << "a step of the drift";
}

TEST_F(ColoringPartialFrames, TheWayToAPictureAndThePictureShowWhatWholeFramesShow) {
  // "Hard", a tap as the window system sends it: a move, a press, a release.
  const int x = 1210 * kWindowWidth / 1920, y = 580 * kWindowHeight / 1080;
  game->mouseMoved(x, y);
  game->mousePressed(x, y, 0);
  game->mouseReleased(x, y, 0);
  compare(1200, [&] { return game->reportedRest() == "painting"; });
  ASSERT_EQ(game->reportedRest(), "painting");
  const Run picture = compare(120);
  EXPECT_GT(picture.drawn, 60) << "the pots drift and the fireflies rise";
}

}  // namespace
}  // namespace coloring_test
