// Guess-the-sound under the window loop, headless on the stepped clock: a
// turn that waits for the child draws only when its picture changes. What
// moves then is the wobble of the panel's shown buttons (repeat and close),
// a whole pixel at a time, not a tenth of one every frame. Frames are
// counted by the loop (getFramesRun, getFramesDrawn).

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/games/action/guess_sound/GuessSoundFixture.h"
#include "tests/support/EffectApp.h"
#include "tests/support/ScreenLoop.h"

namespace guess_sound_test {
namespace {

TEST_F(GuessSoundTest, AWaitingTurnDrawsOnlyThePixelStepsOfShownButtons) {
  open();
  choose("tools");
  ofxInteractiveObject* repeat = play().repeatButton();
  ASSERT_NE(repeat, nullptr);
  ASSERT_EQ(repeat->getTargetScale().x, 1);

  test_support::EffectApp app(*game);
  test_support::ScreenLoop loop(app, clock);
  ASSERT_TRUE(loop.until([&] { return loop.window().getFramesDrawn() > 0; })) << "the first frame";
  const GamesOptions& panel = play().options();
  const auto shown = [](const ofxInteractiveObject* b) { return b->getScale().x != 0 && b->getScale().y != 0; };
  std::vector<ofVec3f> last;
  for (const ofxInteractiveObject* b : panel.buttons) last.push_back(b->getPosition());
  constexpr int kFrames = 900;  // 15 s
  int shownSteps = 0, drawn = 0;
  for (int i = 0; i < kFrames; ++i) {
    drawn += loop.frame();
    bool shownMoved = false;
    for (std::size_t j = 0; j < panel.buttons.size(); ++j) {
      const ofxInteractiveObject* b = panel.buttons[j];
      const ofVec3f now = b->getPosition();
      shownMoved |= shown(b) && now != last[j];
      last[j] = now;
      // Off its place by whole pixels only.
      ASSERT_EQ(now.x - panel.wander[j].centerX, std::round(now.x - panel.wander[j].centerX)) << b->getName();
      ASSERT_EQ(now.y - panel.wander[j].centerY, std::round(now.y - panel.wander[j].centerY)) << b->getName();
    }
    shownSteps += shownMoved;
  }
  ASSERT_EQ(play().stage(), action::GuessSoundStage::Playing);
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
