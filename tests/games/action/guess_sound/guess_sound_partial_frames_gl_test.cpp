// Guess-the-sound in a program window smaller than its 1920 x 1080 frame
// (scaled by 2/3), drawing only the part of a frame that changed: each frame
// drawn in part must show what the whole frame of the same state shows,
// pixel for pixel, as the X server shows the window
// (tests/support/PartialFrameCheck.h). On the panel its buttons wobble a
// pixel at a time, and so do the repeat and close buttons beside a turn
// that waits for the child: those steps are drawn in small parts. Headless
// on the stepped clock, on the generated sample content.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "games/action/guess_sound/GuessSoundGame.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/games/action/guess_sound/GuessSoundFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace guess_sound_test {
namespace {

using action::guess_sound::GuessSoundGame;

constexpr int kWindowWidth = 1280, kWindowHeight = 720;

test_support::PartialFrameCheck<GuessSoundGame>& check() {
  return test_support::partialFrameCheck<GuessSoundGame>(kWindowWidth, kWindowHeight);
}

TEST(GuessSoundPartialFrames, ThePanelAndAWaitingTurnDrawTheirButtonsStepsInSmallParts) {
  ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
  ASSERT_TRUE(check().window().getFramePlanner().isPartialPresentAvailable())
      << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
  ofManualClock clock(1000);
  clock.fixFrameRate(60);
  ofSeedRandom(7);
  GuessSoundGame game;
  ASSERT_TRUE(check().show(game, clock));
  const auto restsIn = [&](const std::string& state) { return [&game, state] { return game.reportedRest() == state; }; };
  const auto rest = [&] { return game.reportedRest(); };
  ASSERT_TRUE(check().frames(clock, 3000, restsIn("panel")));

  const auto panel = check().steps(clock, 600, [] { return false; }, rest);  // 10 s
  ASSERT_EQ(game.reportedRest(), "panel") << "nothing else happened meanwhile";
  EXPECT_GT(panel.drawn, 10) << "the panel's buttons wobble";
  EXPECT_GE(panel.inPart, panel.drawn - 1) << "the first frame is whole: the loop asked for it";
  EXPECT_LT(panel.largestPart, kWindowWidth * kWindowHeight / 8) << "a step of the wobble";

  // A category, tapped in the window; its first turn waits once the
  // picture's sound has ended (in real time, beside the stepped clock).
  ofxInteractiveObject* tools = game.core().options().getButtonsLayer()->getObject("btn_category_tools");
  ASSERT_NE(tools, nullptr);
  const ofVec2f at = ofVec2f(tools->getPosition().x, tools->getPosition().y) + tools->getSize() * 0.5f;
  const int x = static_cast<int>(at.x) * kWindowWidth / 1920, y = static_cast<int>(at.y) * kWindowHeight / 1080;
  game.mousePressed(x, y, 0);
  game.mouseReleased(x, y, 0);
  check().steps(clock, 6000, restsIn("turn"), rest);
  ASSERT_EQ(game.reportedRest(), "turn");
  const auto turn = check().steps(clock, 600, [] { return false; }, rest);
  ASSERT_EQ(game.reportedRest(), "turn") << "nothing else happened meanwhile";
  EXPECT_GT(turn.drawn, 10) << "the repeat and close buttons wobble";
  EXPECT_GE(turn.inPart, turn.drawn - 1);
  EXPECT_LT(turn.largestPart, kWindowWidth * kWindowHeight / 8) << "a step of the wobble";
  check().app.screen = nullptr;
}

}  // namespace
}  // namespace guess_sound_test
