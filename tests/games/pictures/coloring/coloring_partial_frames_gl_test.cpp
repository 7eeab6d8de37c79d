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

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "games/pictures/coloring/ColoringGame.h"
#include "ofLoopClock.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace coloring_test {
namespace {

using pictures::ColoringGame;

constexpr int kWindowWidth = 1280, kWindowHeight = 720;

test_support::PartialFrameCheck<ColoringGame>& check() {
  static test_support::PartialFrameCheck<ColoringGame> c(kWindowWidth, kWindowHeight);
  return c;
}

// What a run of compared frames saw.
struct Seen {
  int drawn = 0, inPart = 0, wrong = 0;
  long largestPart = 0;  // window pixels
};

class ColoringPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(check().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
    ofSeedRandom(11);
    game = std::make_unique<ColoringGame>();
    // The scenes are read by loader threads in real time: a bound against a
    // hang only. Nothing is drawn while they load.
    for (int i = 0; i < 200000 && !game->isReady(); ++i) {
      clock.stepFrame(60);
      game->update();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ASSERT_TRUE(game->isReady());
    check().app.screen = game.get();
    check().window().requestRedraw();
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
  void TearDown() override { check().app.screen = nullptr; }

  // Loop frames, not compared, until `done` holds.
  bool until(const std::function<bool()>& done, int limit = 1200) {
    for (int i = 0; i < limit && !done(); ++i) check().frame(clock);
    return done();
  }
  // Compared frames until `done` holds (checked before each), at most `limit`.
  Seen compare(int limit, const std::function<bool()>& done = [] { return false; }) {
    Seen seen;
    for (int frame = 0; frame < limit && !done(); ++frame) {
      const auto step = check().step(clock);
      if (!step.drawn) continue;
      ++seen.drawn;
      if (step.plan.kind == ofFramePlan::kPart) {
        ++seen.inPart;
        seen.largestPart = std::max(seen.largestPart, static_cast<long>(step.plan.width) * step.plan.height);
      }
      if (step.differing != 0) {
        ++seen.wrong;
        ADD_FAILURE() << "frame " << frame << " (" << (step.plan.kind == ofFramePlan::kPart ? "in part" : "whole")
                      << ", " << game->reportedRest() << "): " << step.differing << " pixels differ";
      }
    }
    return seen;
  }

  ofManualClock clock{1000};
  std::unique_ptr<ColoringGame> game;
};

TEST_F(ColoringPartialFrames, TheMenuDrawsThePanelsDriftInSmallParts) {
  ASSERT_TRUE(game->play().options().isActive()) << "the menu shows the options panel";
  const Seen seen = compare(600);  // 10 s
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
  const Seen way = compare(1200, [&] { return game->reportedRest() == "painting"; });
  ASSERT_EQ(game->reportedRest(), "painting");
  const Seen picture = compare(120);
  EXPECT_GT(way.drawn + picture.drawn, 0);
  EXPECT_GT(picture.drawn, 60) << "the pots drift and the fireflies rise";
}

}  // namespace
}  // namespace coloring_test
