// Guess-the-sound under the window loop, headless on the stepped clock: a
// turn that waits for the child draws only when its picture changes. What
// moves then is the wobble of the panel's shown buttons (repeat and close),
// a whole pixel at a time, not a tenth of one every frame. Frames are
// counted by the loop (getFramesRun, getFramesDrawn).

#include <cmath>
#include <cstddef>

#include "tests/games/action/guess_sound/GuessSoundFixture.h"
#include "tests/support/EffectApp.h"
#include "tests/support/PanelDrift.h"
#include "tests/support/ScreenLoop.h"

namespace guess_sound_test {
namespace {

TEST_F(GuessSoundTest, AWaitingTurnDrawsOnlyThePixelStepsOfShownButtons) {
  open();
  choose("tools");
  ofxInteractiveObject* repeat = core().repeatButton();
  ASSERT_NE(repeat, nullptr);
  ASSERT_EQ(repeat->getTargetScale().x, 1);

  test_support::EffectApp app(*game);
  test_support::ScreenLoop loop(app, clock);
  ASSERT_TRUE(loop.until([&] { return loop.window().getFramesDrawn() > 0; })) << "the first frame";
  const GamesOptions& panel = core().options();
  const auto shown = [](const ofxInteractiveObject& b) {
    return b.getScale().x != 0 && b.getScale().y != 0 && b.getColor().a != 0;
  };
  // Off its place by whole pixels only.
  const auto wholePixels = [&](std::size_t j, const ofVec3f& now) {
    const float dx = now.x - panel.wander[j].centerX, dy = now.y - panel.wander[j].centerY;
    EXPECT_EQ(dx, std::round(dx)) << panel.buttons[j]->getName();
    EXPECT_EQ(dy, std::round(dy)) << panel.buttons[j]->getName();
    return dx == std::round(dx) && dy == std::round(dy);
  };
  constexpr int kFrames = 900;  // 15 s
  const test_support::PanelDrift seen = test_support::watchPanelDrift(loop, panel, kFrames, shown, wholePixels);
  ASSERT_TRUE(seen.checked);
  const int shownSteps = seen.shownSteps, drawn = seen.drawn;
  ASSERT_EQ(core().stage(), action::guess_sound::GuessSoundStage::Playing);
  ASSERT_EQ(game->reportedRest(), "turn") << "nothing else happened meanwhile";
  EXPECT_GT(shownSteps, 30) << "the shown buttons wobble";
  // Each step of a shown button is drawn, and so is the frame after it (the
  // loop draws the frame after one the screen asked for); nothing else is.
  EXPECT_GE(drawn, shownSteps);
  EXPECT_LE(drawn, 2 * shownSteps);
  EXPECT_LT(drawn, kFrames * 3 / 4);
}

}  // namespace
}  // namespace guess_sound_test
