// The robot game's menus under the window loop, in a real GL context: the
// main menu with its map carousel draws nothing at rest, and a tap on the
// instruction button or a page arrow brings frames until the screen rests
// again; a long strip of maps rests once nothing in sight moves. Frames are
// counted by the loop (getFramesRun, getFramesDrawn); the clock is stepped.

#include "ofOffscreenContext.h"
#include "robot_screen_loop.h"

#include <functional>
#include <string>
#include <vector>

using namespace robot_game;
using namespace robot_test;

namespace {

class RobbyRedraw : public RobbyLoopFixture {
 protected:
  static void SetUpTestSuite() {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "the robot screen's redraw test needs an X display: " << why;
  }
};

TEST_F(RobbyRedraw, TheCarouselAtRestDrawsNothingAndEachTapDrawsUntilTheScreenRests) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ASSERT_TRUE(loopUntil([&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); }));
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0) << "the main menu waits";

  struct Step {
    std::string name;
    std::function<ofVec2f()> where;
    std::function<bool()> started;  // the tap's effect has begun
  };
  // Touches straight to the screen: no input reaches the loop, so every
  // frame drawn is the screen's own answer.
  const std::vector<Step> steps = {
      {"the instruction button opens the instructions",
       [&] { return centre(object("main_menu", "button_instruction")); },
       [&] { return robby->screenState() == Robby::STATE_INSTRUCTION; }},
      {"an arrow turns the instructions' page", [&] { return centre(robby->instructionMenu().rightArrow); },
       [&] { return !menuIdle(robby->instructionMenu()); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(loopUntil([&] { return !robby->restingScreen().empty(); }));
    const uint64_t before = loop->window().getFramesDrawn();
    const ofVec2f at = step.where();
    tap(at.x, at.y);
    ASSERT_TRUE(loopUntil(step.started));
    ASSERT_TRUE(loopUntil([&] { return !robby->restingScreen().empty(); }));
    ASSERT_GE(framesUntilRest(), 0);
    EXPECT_GE(loop->window().getFramesDrawn() - before, 10u) << "the slide was drawn";
    EXPECT_EQ(drawnIn(300), 0) << "at rest again";
  }
}

// Four copies of the sample maps: 24 tiles. After the glide in, the strip's
// tail still spreads out right of the view; the view clips it. The screen
// rests (nothing drawn) once nothing in sight moves and asks for its updates
// at the loop's rate until the tail has settled; then it waits for input.
class RobbyManyMaps : public RobbyRedraw {
 protected:
  int mapCopies() const override { return 4; }
};

TEST_F(RobbyManyMaps, TheScreenRestsOnceNothingInSightMovesAndUpdatesUntilTheTailHasSettled) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ASSERT_EQ(carousel.tileCount(), 24);
  ASSERT_TRUE(loopUntil([&] { return !robby->restingScreen().empty(); }));
  ASSERT_GE(framesUntilRest(), 0);  // the frame of the last motion in sight
  ASSERT_TRUE(carousel.settlingOutOfSight()) << "the tail settles later";
  EXPECT_EQ(robby->idleWaitMillis(), carousel_core::StepPacer::millisPerStep());
  const uint64_t drawn = loop->window().getFramesDrawn();
  ASSERT_TRUE(loopUntil([&] { return !carousel.settlingOutOfSight(); }));
  EXPECT_EQ(loop->window().getFramesDrawn(), drawn) << "the tail's motion draws nothing";
  EXPECT_TRUE(carousel.isAtRest());
  EXPECT_EQ(robby->idleWaitMillis(), tesmira::SceneGameScreen::kRestWaitMillis);
}

}  // namespace
