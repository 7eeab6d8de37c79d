// The colouring screen under the window loop, headless on the stepped clock:
// its menu waits with the options panel open, and what moves then is the
// drift of the panel's buttons, a whole pixel at a time. Only those steps are
// drawn (and the frame after each, which the loop draws too), not every
// frame while the panel is open. Frames are counted by the loop
// (getFramesRun, getFramesDrawn). An idle easy picture reports its rest once
// through its hints.

#include "games/pictures/coloring/ColoringGame.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "tests/support/EffectApp.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/PanelDrift.h"
#include "tests/support/ScreenLoop.h"

namespace coloring_test {
namespace {

class ColoringRedraw : public test_support::GameScreenFixture<ColoringGame> {
 protected:
  ColoringRedraw() : GameScreenFixture(60, 5000) {}
  void SetUp() override {
    start(11);
    openScreen([](ColoringGame& g) { g.windowResized(1920, 1080); });
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
};

TEST_F(ColoringRedraw, TheMenuWithItsPanelOpenDrawsOnlyThePanelsPixelSteps) {
  const GamesOptions& panel = game->play().options();
  ASSERT_TRUE(panel.isActive()) << "the menu shows the options panel";
  ASSERT_FALSE(panel.buttons.empty());

  test_support::EffectApp app(*game);
  test_support::ScreenLoop loop(app, clock);
  ASSERT_TRUE(loop.until([&] { return loop.window().getFramesDrawn() > 0; })) << "the first frame";
  const auto shown = [](const ofxInteractiveObject& b) {
    return b.getScale().x != 0 && b.getScale().y != 0 && b.getColor().a > 0;
  };
  constexpr int kFrames = 900;  // 15 s
  const test_support::PanelDrift seen = test_support::watchPanelDrift(loop, panel, kFrames, shown);
  const int shownSteps = seen.shownSteps, drawn = seen.drawn;
  ASSERT_EQ(game->reportedRest(), "menu") << "nothing else happened meanwhile";
  EXPECT_GT(shownSteps, 30) << "the panel's buttons drift";
  EXPECT_GE(drawn, shownSteps) << "each step is drawn";
  EXPECT_LE(drawn, 2 * shownSteps) << "and the frame after it, nothing else";
  EXPECT_LT(drawn, kFrames * 3 / 4);
}

// An easy picture left alone flashes its next region every three seconds:
// that is the game's own hint, not a change of the screen, so the at-rest
// line comes once, not again after every flash.
TEST_F(ColoringRedraw, AnIdleEasyPictureReportsItsRestOnceThroughItsHints) {
  LogRecorder log;
  tap(centre(game->gameScene()->getObject("buttons", "btn_easy")));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "painting"; }));
  for (int i = 0; i < 60 * 10; ++i) frame();  // 10 s
  EXPECT_GE(log.count("time show: "), 2) << "the hint flashed";
  EXPECT_EQ(log.count("ColoringGame: painting at rest"), 1);
  EXPECT_EQ(game->reportedRest(), "painting");
}

}  // namespace
}  // namespace coloring_test
