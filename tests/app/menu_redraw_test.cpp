// The main menu under the window loop draws only frames that change the
// picture: at rest none, and a tap, a message, a resize or an animation start
// bring frames until it rests again. Headless on the stepped clock, on the
// sample content; frames are counted by the loop.

#include "menu_fixture.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofEvents.h"

#include <functional>
#include <string>
#include <vector>

using menu_test::MenuFixture;

namespace {

// The loop's app: the menu and nothing else.
class MenuApp : public ofBaseApp {
 public:
  explicit MenuApp(KorvaniMenuZR& menu) : menu_(menu) {}
  void update() override { menu_.update(); }
  void draw() override { menu_.draw(); }
  bool needsDraw() override { return menu_.needsDraw(); }
  void mousePressed(int x, int y, int button) override { menu_.mousePressed(x, y, button); }
  void mouseReleased(int x, int y, int button) override { menu_.mouseReleased(x, y, button); }

 private:
  KorvaniMenuZR& menu_;
};

class MenuRedrawTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    showMenu();
    app = std::make_unique<MenuApp>(*menu);
    window = std::make_unique<ofAppGlutWindow>();
    window->startApp(app.get());
  }
  void TearDown() override {
    window.reset();
    MenuFixture::TearDown();
  }

  // One loop frame, 1/60 s later; true when it was drawn.
  bool loopFrame() {
    const uint64_t before = window->getFramesDrawn();
    clock.advanceMicros(16667);
    window->runFrame();
    return window->getFramesDrawn() > before;
  }
  // Frames until one is not drawn; the number drawn, or -1 if it never rests.
  int framesUntilRest(int limit = 1200) {
    for (int drawn = 0; drawn < limit; ++drawn) {
      if (!loopFrame()) return drawn;
    }
    return -1;
  }
  // Frames until the menu says the page is at rest; the number drawn, or -1.
  int framesUntilPage(int page, int limit = 600) {
    int drawn = 0;
    for (int i = 0; i < limit; ++i) {
      if (menu->pageAtRest == page && menu->pages.atRest()) return drawn;
      drawn += loopFrame() ? 1 : 0;
    }
    return -1;
  }
  int drawnIn(int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) drawn += loopFrame() ? 1 : 0;
    return drawn;
  }
  // The robot's endless hover, flicker and signal fires stop, and it neither
  // blinks nor glances on its own, so the menu can come to rest.
  void quietMascot() {
    menu->mascot.player.getAnimations().clear();
    menu->mascot.eyes.holdStill();
  }

  std::unique_ptr<MenuApp> app;
  std::unique_ptr<ofAppGlutWindow> window;
};

TEST_F(MenuRedrawTest, TheHoveringRobotKeepsEveryFrameDrawn) { EXPECT_EQ(drawnIn(120), 120); }

TEST_F(MenuRedrawTest, AMenuAtRestDrawsNoFrame) {
  quietMascot();
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0);
  EXPECT_TRUE(menu->scene.isAtRest());
}

// The second page: the hovering, blinking robot travels with the first page
// and is out of the frame. The menu draws nothing and waits for input there,
// and the robot is drawn again once the first page slides back.
TEST_F(MenuRedrawTest, TheSecondPageAtRestWaitsForInput) {
  ofxInteractiveObject* body = object("bolvik", "body");
  ASSERT_NE(body, nullptr);
  const float home = body->getPosition().x;
  menu->slideToPage(1);
  EXPECT_GE(framesUntilPage(1), 10) << "the second page slides in";
  EXPECT_FALSE(menu->mascot.player.getAnimations().empty()) << "the robot still hovers, away with the first page";
  EXPECT_EQ(drawnIn(600), 0);
  EXPECT_FALSE(menu->needsDraw());
  EXPECT_EQ(menu->idleWaitMillis(), ofBaseApp::kWaitForInput);

  menu->slideToPage(0);
  EXPECT_GE(framesUntilPage(0), 10) << "the first page slides back";
  EXPECT_EQ(drawnIn(60), 60) << "the robot hovers in sight again";
  EXPECT_FLOAT_EQ(body->getPosition().x, home);
}

TEST_F(MenuRedrawTest, EachCauseBringsFramesUntilRestAgain) {
  quietMascot();
  ASSERT_GE(framesUntilRest(), 0);
  const ofVec2f chess = centre("buttons", "button_game_chess");
  struct Cause {
    std::string name;
    std::function<void()> start;
    int fewestFrames;  // drawn before rest
  };
  const std::vector<Cause> causes = {
      // The button's click animation runs for a while, then the game starts.
      {"tap on a game button",
       [&] {
         window->injectMousePressed(static_cast<int>(chess.x), static_cast<int>(chess.y), 0);
         window->injectMouseReleased(static_cast<int>(chess.x), static_cast<int>(chess.y), 0);
       },
       10},
      {"message", [] { ofSendMessage("hello"); }, 1},
      {"resize", [&] { window->injectWindowResized(1920, 1080); }, 1},
      // As a tap on its body starts it: two seconds of talking.
      {"the robot speaks",
       [&] {
         menu->mascot.talk();
         menu->mascot.player.play("talking", "talkingRobot");
       },
       100},
      {"a pause tab slides in", [&] { menu->setPauseVisible(true); }, 10},
  };
  for (const Cause& cause : causes) {
    cause.start();
    const int drawn = framesUntilRest();
    EXPECT_GE(drawn, cause.fewestFrames) << cause.name;
    EXPECT_EQ(drawnIn(60), 0) << cause.name << ": at rest again";
  }
  EXPECT_EQ(games, std::vector<std::string>{"chess"});
}

}  // namespace
