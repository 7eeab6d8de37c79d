// The robot game's menus under the window loop, in a real GL context: the
// main menu with its map carousel draws nothing at rest, and a tap on the
// instruction button or a page arrow brings frames until the screen rests
// again. Frames are
// counted by the loop (getFramesRun, getFramesDrawn); the clock is stepped.

#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofOffscreenContext.h"
#include "robot_screen_support.h"
#include "tests/support/ScreenLoop.h"

#include <functional>
#include <string>
#include <vector>

using namespace robot_game;
using namespace robot_test;

namespace {

// The loop's app: the screen and nothing else.
class ScreenApp : public ofBaseApp {
 public:
  explicit ScreenApp(Robby& screen) : screen_(screen) {}
  void update() override { screen_.update(); }
  void draw() override { screen_.draw(); }
  bool needsDraw() override { return screen_.needsDraw(); }
  void mousePressed(int x, int y, int button) override { screen_.mousePressed(x, y, button); }
  void mouseReleased(int x, int y, int button) override { screen_.mouseReleased(x, y, button); }

 private:
  Robby& screen_;
};

class RobbyRedraw : public RobbyScreenFixture {
 protected:
  static void SetUpTestSuite() {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "the robot screen's redraw test needs an X display: " << why;
  }
  void SetUp() override {
    RobbyScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    robby->windowResized(1920, 1080);
    app = std::make_unique<ScreenApp>(*robby);
    loop = std::make_unique<test_support::ScreenLoop>(*app, clock);
  }
  void TearDown() override {
    loop.reset();
    app.reset();
    RobbyScreenFixture::TearDown();
  }
  bool loopUntil(const std::function<bool()>& done) { return loop->until(done); }
  int framesUntilRest() { return loop->framesUntilRest(); }
  int drawnIn(int frames) { return loop->drawnIn(frames); }
  std::unique_ptr<ScreenApp> app;
  std::unique_ptr<test_support::ScreenLoop> loop;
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

}  // namespace
