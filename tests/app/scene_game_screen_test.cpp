// The shared game screen headless on the stepped clock: the switch from the
// loading scene to the game, input mapped once into the native frame (touches
// and the mouse not doubled), the at-rest line, drawing only what changed and
// subscriptions that end with the screen.

#include <X11/extensions/XI2.h>
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "app/screens/SceneGameScreen.h"
#include "platform/touch/TouchTranslator.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofEvent.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UntilReady.h"

namespace {

using tesmira::ScreenPointer;

struct Seen {
  std::string what;
  ScreenPointer pointer;
};

class TestScreen : public tesmira::SceneGameScreen {
 public:
  TestScreen() : SceneGameScreen("Test") {}

  using SceneGameScreen::forgetHeldPointers;
  using SceneGameScreen::listen;
  using SceneGameScreen::loadScenes;
  using SceneGameScreen::useNativeSize;

  int loadingAsked = 0;
  int loadingAnswersAfter = 1;
  int gameUpdates = 0;
  bool moving = false;
  bool controls = false;
  std::string state;
  std::vector<Seen> seen;
  int notified = 0;
  void onNotified(int& value) { notified += value; }
  bool refitLoading = true;
  int resized = 0;
  uint64_t restWait = ofBaseApp::kWaitForInput;
  // The pointers handed over in each frame's whilePointersHeld.
  std::vector<std::vector<ScreenPointer>> heldFrames;

 private:
  bool finishLoading() override { return ++loadingAsked >= loadingAnswersAfter; }
  void updateGame() override { ++gameUpdates; }
  bool gameMoving() const override { return moving; }
  bool controlsMoving() const override { return controls; }
  std::string restingState() const override { return state; }
  void onPress(const ScreenPointer& p) override { seen.push_back({"press", p}); }
  void onDrag(const ScreenPointer& p) override { seen.push_back({"drag", p}); }
  void onRelease(const ScreenPointer& p) override { seen.push_back({"release", p}); }
  void onHover(const ScreenPointer& p) override { seen.push_back({"hover", p}); }
  void whilePointersHeld(const std::vector<ScreenPointer>& held) override { heldFrames.push_back(held); }
  bool refitsWhileLoading() const override { return refitLoading; }
  uint64_t restWaitMillis() const override { return restWait; }
  void onResized() override { ++resized; }
};

class SceneGameScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { clock.fixFrameRate(60); }
  void step(TestScreen& screen, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.stepFrame(60);
      screen.update();
    }
  }
  ofManualClock clock{1000};
};

TEST_F(SceneGameScreenTest, MapsEveryPointIntoTheNativeFrameOnBothAxes) {
  // The window (headless) is 1920 x 1080, as is the screen.
  struct Case {
    float nativeW, nativeH;
    int x, y;
    float nativeX, nativeY;
  } cases[] = {
      {1920, 1080, 960, 540, 960, 540},
      {2560, 1080, 960, 135, 1280, 0},    // letterboxed: scale 3/4, a 135 px bar above
      {1920, 1200, 96, 540, 0, 600},      // pillarboxed: scale 9/10, a 96 px bar on the left
      {1920, 1200, 0, 540, -106.67f, 600},  // beside the frame: negative, not clamped
      {960, 540, 480, 270, 240, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.nativeW)) + "x" + std::to_string(int(c.nativeH)));
    blobTracker tracker;  // outlives the screen, as the application's does
    tracker.setScreenSize(1920, 1080);
    TestScreen screen;
    screen.useNativeSize(c.nativeW, c.nativeH);
    step(screen);
    screen.setTracker(&tracker);
    screen.mousePressed(c.x, c.y, 0);
    screen.mouseReleased(c.x, c.y, 0);
    step(screen);
    tracker.touchDown(5, static_cast<float>(c.x), static_cast<float>(c.y));
    ASSERT_EQ(screen.seen.size(), 3u);
    for (const Seen& s : screen.seen) {
      EXPECT_NEAR(s.pointer.position.x, c.nativeX, 0.01f) << s.what;
      EXPECT_NEAR(s.pointer.position.y, c.nativeY, 0.01f) << s.what;
    }
    EXPECT_FALSE(screen.seen[0].pointer.isTouch());
    EXPECT_TRUE(screen.seen[2].pointer.isTouch());
    EXPECT_EQ(screen.seen[2].pointer.id, 5);
    EXPECT_EQ(screen.seen[2].pointer.x(), static_cast<int>(c.nativeX));
  }
}

TEST_F(SceneGameScreenTest, AWindowOfAnotherSizeMapsTouchesByTheScreenAndFitsTheFrameAgain) {
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  TestScreen screen;
  screen.useNativeSize(1920, 1080);
  step(screen);
  // Half the screen's size: a touch at the screen's middle is at the
  // window's bottom right corner, where the native frame ends.
  screen.windowResized(960, 540);
  EXPECT_EQ(screen.frame().getFitted(), ofRectangle(0, 0, 960, 540));
  EXPECT_EQ(screen.area, ofRectangle(0, 0, 960, 540));
  screen.setTracker(&tracker);
  tracker.touchDown(1, 480, 270);
  ASSERT_EQ(screen.seen.size(), 1u);
  EXPECT_EQ(screen.seen[0].pointer.position, ofVec2f(960, 540));
  // A window of no size changes nothing.
  screen.windowResized(0, 0);
  EXPECT_EQ(screen.frame().getFitted(), ofRectangle(0, 0, 960, 540));
}

TEST_F(SceneGameScreenTest, AWindowAPixelLargerThanTheFrameShowsItAtItsOwnSize) {
  // The program's window reaches one pixel past a 1920 x 1080 screen on the
  // right and at the bottom: the frame is not scaled up by that pixel, and a
  // touch lands on the native pixel drawn under it. Two pixels more, or a
  // window larger on one side only by more than that, fit as ever.
  struct Case {
    float windowW, windowH;
    ofRectangle fitted;
  } cases[] = {
      {1921, 1081, ofRectangle(0, 0, 1920, 1080)},
      {1921, 1080, ofRectangle(0, 0, 1920, 1080)},
      {1920, 1081, ofRectangle(0, 0, 1920, 1080)},
      {1922, 1082, ofRectangle(0, 0.4375f, 1922, 1081.125f)},
      {1921, 1079, ofRectangle(1.389f, 0, 1918.222f, 1079)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.windowW)) + "x" + std::to_string(int(c.windowH)));
    blobTracker tracker;
    tracker.setScreenSize(1920, 1080);
    TestScreen screen;
    screen.useNativeSize(1920, 1080);
    step(screen);
    screen.windowResized(static_cast<int>(c.windowW), static_cast<int>(c.windowH));
    EXPECT_NEAR(screen.frame().getFitted().x, c.fitted.x, 0.01f);
    EXPECT_NEAR(screen.frame().getFitted().y, c.fitted.y, 0.01f);
    EXPECT_NEAR(screen.frame().getFitted().width, c.fitted.width, 0.01f);
    EXPECT_NEAR(screen.frame().getFitted().height, c.fitted.height, 0.01f);
    EXPECT_EQ(screen.area, screen.frame().getFitted());
  }
  TestScreen screen;
  screen.useNativeSize(1920, 1080);
  step(screen);
  screen.windowResized(1921, 1081);
  screen.mousePressed(1919, 1079, 0);
  step(screen);
  ASSERT_EQ(screen.seen.size(), 1u);
  EXPECT_EQ(screen.seen[0].pointer.position, ofVec2f(1919, 1079));
}

TEST_F(SceneGameScreenTest, ATouchActsOnceTheMouseEventsMadeOfItAreDropped) {
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  TestScreen screen;
  screen.useNativeSize(1920, 1080);
  step(screen);
  screen.setTracker(&tracker);

  tracker.touchDown(7, 100, 100);
  screen.mousePressed(100, 100, 0);  // made of the touch
  tracker.touchMoved(7, 120, 110);
  screen.mouseDragged(120, 110, 0);
  step(screen);
  EXPECT_EQ(screen.heldPointers().size(), 1u);
  tracker.touchUp(7, 120, 110);
  screen.mouseReleased(120, 110, 0);  // the same frame
  EXPECT_TRUE(screen.heldPointers().empty());
  step(screen);
  screen.mousePressed(400, 400, 0);  // a mouse of its own, once an update saw no finger
  screen.mouseDragged(410, 400, 0);
  ASSERT_EQ(screen.heldPointers().size(), 1u);
  EXPECT_EQ(screen.heldPointers()[0].position, ofVec2f(410, 400));
  screen.mouseReleased(410, 400, 0);
  screen.mouseMoved(500, 500);

  std::vector<std::string> order;
  for (const Seen& s : screen.seen) order.push_back(s.what + (s.pointer.isTouch() ? " touch" : " mouse"));
  EXPECT_EQ(order, (std::vector<std::string>{"press touch", "drag touch", "release touch", "press mouse",
                                             "drag mouse", "release mouse", "hover mouse"}));
}

// One finger as the program hands it on: the touch translator's events, the
// touch to the tracker and the mouse made of it to the screen, as the
// application routes them. The finger acts once, as a touch, in a tap, a
// drag and a hold, and the same as a finger that goes down while another is
// held (the other's own press and release aside); the mouse made of it
// neither presses, drags nor hovers.
TEST_F(SceneGameScreenTest, OneFingerThroughTheTranslatorActsOnceAsATouch) {
  struct Gesture {
    const char* name;
    std::vector<std::pair<int, int>> path;  // begin, updates, end
    int framesHeld;
  } gestures[] = {
      {"tap", {{300, 400}, {300, 400}}, 0},
      {"drag", {{506, 819}, {440, 760}, {360, 680}, {280, 600}, {211, 541}}, 0},
      {"hold", {{700, 300}, {700, 300}}, 5},
  };
  for (const Gesture& g : gestures) {
    std::vector<std::string> alone, beside;
    for (bool secondFinger : {false, true}) {
      SCOPED_TRACE(std::string(g.name) + (secondFinger ? " beside another finger" : " alone"));
      blobTracker tracker;
      tracker.setScreenSize(1920, 1080);
      TestScreen screen;
      screen.useNativeSize(1920, 1080);
      step(screen);
      screen.setTracker(&tracker);
      TouchTranslator translator({[&](const TouchPoint& p) {
                                    if (p.phase == TouchPhase::Down) tracker.touchDown(p.id, p.x, p.y);
                                    if (p.phase == TouchPhase::Moved) tracker.touchMoved(p.id, p.x, p.y);
                                    if (p.phase == TouchPhase::Up) tracker.touchUp(p.id, p.x, p.y);
                                  },
                                  [&](MouseAction a, int x, int y, int button) {
                                    if (a == MouseAction::Moved) screen.mouseMoved(x, y);
                                    if (a == MouseAction::Pressed) screen.mousePressed(x, y, button);
                                    if (a == MouseAction::Dragged) screen.mouseDragged(x, y, button);
                                    if (a == MouseAction::Released) screen.mouseReleased(x, y, button);
                                  }});
      if (secondFinger) {
        translator.handle(XI_TouchBegin, 6, 900, 100);
        step(screen);
      }
      const std::size_t before = screen.seen.size();
      for (std::size_t i = 0; i < g.path.size(); ++i) {
        const int evtype = i == 0 ? XI_TouchBegin : i + 1 == g.path.size() ? XI_TouchEnd : XI_TouchUpdate;
        if (evtype == XI_TouchEnd) step(screen, g.framesHeld);
        translator.handle(evtype, 5, g.path[i].first, g.path[i].second);
        step(screen);
      }
      std::vector<std::string>& order = secondFinger ? beside : alone;
      for (std::size_t i = before; i < screen.seen.size(); ++i) {
        const Seen& s = screen.seen[i];
        order.push_back(s.what + (s.pointer.isTouch() ? " touch " : " mouse ") + std::to_string(s.pointer.x()) + "," +
                        std::to_string(s.pointer.y()));
      }
      if (secondFinger) translator.handle(XI_TouchEnd, 6, 900, 100);
      step(screen);
      EXPECT_TRUE(screen.heldPointers().empty());
    }
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < g.path.size(); ++i) {
      const char* what = i == 0 ? "press" : i + 1 == g.path.size() ? "release" : "drag";
      expected.push_back(std::string(what) + " touch " + std::to_string(g.path[i].first) + "," +
                         std::to_string(g.path[i].second));
    }
    EXPECT_EQ(alone, expected) << g.name;
    EXPECT_EQ(beside, expected) << g.name;
  }
}

// Each pointer event carries where the pointer was before it and where it
// went down, and a finger its reach (the tracker's blob: 0.01 of the screen
// around its centre, so 19.2 screen pixels across the width, counted whole);
// the held pointers reach the game once per frame, none included, only once
// it is ready.
TEST_F(SceneGameScreenTest, HeldPointersKeepTheirLastPlaceTheirPressAndReachAndReachTheGameEachFrame) {
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  TestScreen screen;
  screen.loadingAnswersAfter = 2;
  screen.useNativeSize(1920, 1080);
  screen.updateInteraction();
  step(screen);
  EXPECT_TRUE(screen.heldFrames.empty()) << "not ready yet";
  step(screen);
  ASSERT_TRUE(screen.isReady());
  screen.setTracker(&tracker);

  tracker.touchDown(3, 100, 200);
  tracker.touchMoved(3, 130, 240);
  screen.updateInteraction();
  tracker.touchUp(3, 150, 250);
  screen.updateInteraction();
  step(screen);
  screen.mousePressed(400, 400, 0);
  screen.mouseDragged(410, 420, 0);
  screen.mouseReleased(415, 430, 0);

  struct Expected {
    const char* what;
    ofVec2f previous, position, pressedAt;
    float radius;
  } expected[] = {
      {"press", {100, 200}, {100, 200}, {100, 200}, 19},   {"drag", {100, 200}, {130, 240}, {100, 200}, 19},
      {"release", {130, 240}, {150, 250}, {100, 200}, 19}, {"press", {400, 400}, {400, 400}, {400, 400}, 0},
      {"drag", {400, 400}, {410, 420}, {400, 400}, 0},     {"release", {410, 420}, {415, 430}, {400, 400}, 0},
  };
  ASSERT_EQ(screen.seen.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(screen.seen[i].what, expected[i].what);
    EXPECT_NEAR(screen.seen[i].pointer.previous.distance(expected[i].previous), 0, 0.01f);
    EXPECT_NEAR(screen.seen[i].pointer.position.distance(expected[i].position), 0, 0.01f);
    EXPECT_NEAR(screen.seen[i].pointer.pressedAt.distance(expected[i].pressedAt), 0, 0.01f);
    EXPECT_EQ(screen.seen[i].pointer.radius, expected[i].radius);
  }
  ASSERT_EQ(screen.heldFrames.size(), 2u);
  ASSERT_EQ(screen.heldFrames[0].size(), 1u);
  EXPECT_EQ(screen.heldFrames[0][0].id, 3);
  EXPECT_NEAR(screen.heldFrames[0][0].position.distance(ofVec2f(130, 240)), 0, 0.01f);
  EXPECT_TRUE(screen.heldFrames[1].empty());
}

// A pointer belongs to the screen it pressed: a finger or mouse button that
// went down while the game loaded, or before the game was there at all (on
// the menu that started it), or that the game let go of while it was held,
// reaches the game neither by its drags nor by its release; a press after
// it acts as always.
TEST_F(SceneGameScreenTest, APointerActsOnlyOnTheScreenThatTookItsPress) {
  enum class Before { Loading, NotAttached, Forgotten };
  struct Case {
    const char* name;
    Before before;
  } cases[] = {
      {"pressed while the game loaded", Before::Loading},
      {"pressed before the game was there", Before::NotAttached},
      {"let go of by the game while held", Before::Forgotten},
  };
  for (const Case& c : cases) {
    for (bool finger : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (finger ? ", a finger" : ", the mouse"));
      blobTracker tracker;
      tracker.setScreenSize(1920, 1080);
      TestScreen screen;
      screen.loadingAnswersAfter = 2;
      screen.useNativeSize(1920, 1080);
      if (c.before != Before::NotAttached) screen.setTracker(&tracker);
      if (c.before != Before::Loading) step(screen, 2);
      ASSERT_EQ(screen.isReady(), c.before != Before::Loading);
      if (finger) {
        tracker.touchDown(4, 300, 300);
      } else if (c.before != Before::NotAttached) {
        screen.mousePressed(300, 300, 0);
      }  // else the menu took the mouse's press
      if (c.before == Before::Loading) step(screen, 2);
      if (c.before == Before::NotAttached) screen.setTracker(&tracker);
      if (c.before == Before::Forgotten) screen.forgetHeldPointers();
      ASSERT_TRUE(screen.isReady());
      screen.seen.clear();
      screen.heldFrames.clear();
      step(screen, 2);  // the game may look at what is held in each frame
      if (finger) {
        tracker.touchMoved(4, 500, 320);
        step(screen);
        tracker.touchUp(4, 520, 320);
      } else {
        screen.mouseDragged(500, 320, 0);
        screen.mouseReleased(520, 320, 0);
      }
      step(screen, 2);
      EXPECT_TRUE(screen.seen.empty()) << screen.seen.front().what;
      EXPECT_TRUE(screen.heldPointers().empty());
      for (const auto& held : screen.heldFrames) EXPECT_TRUE(held.empty());
      // The next press is the game's, whole.
      screen.mousePressed(700, 700, 0);
      screen.mouseDragged(710, 700, 0);
      screen.mouseReleased(720, 700, 0);
      std::vector<std::string> order;
      for (const Seen& s : screen.seen) order.push_back(s.what);
      EXPECT_EQ(order, (std::vector<std::string>{"press", "drag", "release"}));
    }
  }
}

TEST_F(SceneGameScreenTest, AMoveIsAShareOfTheScreenThroughTheFittedFrame) {
  TestScreen screen;
  // Letterboxed: 2560 native pixels across the 1920 screen pixels.
  screen.useNativeSize(2560, 1080);
  const std::optional<ofVec2f> share = screen.screenShare(ofVec2f(256, 108));
  ASSERT_TRUE(share.has_value());
  EXPECT_NEAR(share->x, 0.1f, 1e-5f);
  EXPECT_NEAR(share->y, 108 * 0.75f / 1080, 1e-5f);
  screen.useNativeSize(0, 0);
  EXPECT_FALSE(screen.screenShare(ofVec2f(1, 1)).has_value());
}

TEST_F(SceneGameScreenTest, NoInputReachesTheGameBeforeItIsReady) {
  TestScreen screen;
  screen.loadingAnswersAfter = 3;
  screen.useNativeSize(1920, 1080);
  step(screen);
  EXPECT_FALSE(screen.isReady());
  screen.mousePressed(10, 10, 0);
  screen.mouseReleased(10, 10, 0);
  EXPECT_TRUE(screen.seen.empty());
  EXPECT_EQ(screen.gameUpdates, 0);
  step(screen, 2);
  EXPECT_TRUE(screen.isReady());
  EXPECT_EQ(screen.loadingAsked, 3);
  EXPECT_EQ(screen.gameUpdates, 1);  // from the update that found it ready
  step(screen, 5);
  EXPECT_EQ(screen.loadingAsked, 3);
}

// A game may keep the fit it was made with while it loads; it is fitted to
// the window as it is (headless: 1920 x 1080) once ready.
TEST_F(SceneGameScreenTest, AResizeWhileLoadingRefitsAtOnceOrWhenTheGameIsReady) {
  for (bool refitLoading : {true, false}) {
    SCOPED_TRACE(refitLoading ? "refits while loading" : "keeps its fit while loading");
    TestScreen screen;
    screen.refitLoading = refitLoading;
    screen.loadingAnswersAfter = 3;
    screen.useNativeSize(1920, 1080);
    step(screen);
    screen.windowResized(2560, 1080);
    EXPECT_EQ(screen.frame().getFitted(), refitLoading ? ofRectangle(320, 0, 1920, 1080) : ofRectangle(0, 0, 1920, 1080));
    EXPECT_EQ(screen.resized, refitLoading ? 1 : 0);
    step(screen, 2);
    ASSERT_TRUE(screen.isReady());
    EXPECT_EQ(screen.resized, 1);
    if (!refitLoading) {
      EXPECT_EQ(screen.frame().getFitted(), ofRectangle(0, 0, 1920, 1080));
    }
    step(screen, 2);
    EXPECT_EQ(screen.resized, 1) << "once";
  }
}

TEST_F(SceneGameScreenTest, TheAtRestLineComesOnceEachTimeAStateStandsStill) {
  LogRecorder log;
  TestScreen screen;
  screen.useNativeSize(1920, 1080);
  step(screen, 3);
  EXPECT_EQ(log.count("at rest"), 0);  // no state named
  screen.state = "start menu";
  screen.controls = true;
  step(screen, 3);
  EXPECT_EQ(log.count("at rest"), 0);  // a button still slides in
  screen.controls = false;
  step(screen, 3);
  EXPECT_EQ(log.count("Test: start menu at rest"), 1);
  EXPECT_EQ(screen.reportedRest(), "start menu");
  screen.state = "";  // a transition
  step(screen);
  EXPECT_EQ(screen.reportedRest(), "");
  screen.state = "start menu";  // back: said again
  step(screen);
  EXPECT_EQ(log.count("Test: start menu at rest"), 2);
  screen.state = "game";
  screen.moving = true;  // moving sprites hold the line back only through controlsMoving
  step(screen);
  EXPECT_EQ(log.count("Test: game at rest"), 1);
}

TEST_F(SceneGameScreenTest, DrawsOnlyWhatChanged) {
  TestScreen screen;
  screen.useNativeSize(1920, 1080);
  EXPECT_TRUE(screen.needsDraw());  // loading
  step(screen);
  EXPECT_TRUE(screen.needsDraw());  // the first frame of the game
  screen.draw();
  EXPECT_FALSE(screen.needsDraw());
  screen.moving = true;
  EXPECT_TRUE(screen.needsDraw());
  screen.moving = false;
  screen.windowResized(1280, 720);
  EXPECT_TRUE(screen.needsDraw());
  screen.draw();
  EXPECT_FALSE(screen.needsDraw());
}

// At rest the loop may sleep until the game's next change of its own, but
// no longer than the bound for timers the game keeps to itself; while
// anything moves or no rest was reported, not at all.
TEST_F(SceneGameScreenTest, AtRestTheSleepLastsUntilTheGamesNextChangeWithinTheBound) {
  TestScreen screen;
  screen.useNativeSize(1920, 1080);
  screen.state = "menu";
  step(screen);
  screen.draw();
  step(screen);
  ASSERT_EQ(screen.reportedRest(), "menu");
  struct Case {
    uint64_t gameSays;
    uint64_t slept;
  };
  for (Case c : {Case{ofBaseApp::kWaitForInput, tesmira::SceneGameScreen::kRestWaitMillis}, Case{37, 37},
                 Case{0, 0}, Case{tesmira::SceneGameScreen::kRestWaitMillis + 1, tesmira::SceneGameScreen::kRestWaitMillis}}) {
    screen.restWait = c.gameSays;
    EXPECT_EQ(screen.idleWaitMillis(), c.slept) << c.gameSays;
  }
  screen.restWait = 37;
  screen.moving = true;
  EXPECT_EQ(screen.idleWaitMillis(), 0u) << "moving";
  screen.moving = false;
  screen.state = "";
  step(screen);
  EXPECT_EQ(screen.idleWaitMillis(), 0u) << "no rest reported";
}

TEST_F(SceneGameScreenTest, ScenesLoadBehindTheLoadingSceneAndGiveTheNativeFrame) {
  TempFolder folder;
  const std::string previousRoot = ofGetDataPathRoot();
  ofSetDataPathRoot(folder.path() + "/");
  folder.write("Game/load.xml",
               "<ofxInteractive><native_resolution w=\"800\" h=\"600\"/><layers></layers></ofxInteractive>");
  folder.write("Game/game.xml",
               "<ofxInteractive><native_resolution w=\"1600\" h=\"1200\"/><layers></layers></ofxInteractive>");
  {
    TestScreen screen;
    screen.loadScenes("Game/load.xml", "Game/game.xml");
    ASSERT_NE(screen.gameScene(), nullptr);
    ASSERT_NE(screen.loadingScene(), nullptr);
    EXPECT_TRUE(screen.loadingScene()->isLoaded());
    EXPECT_EQ(screen.frame().getNativeWidth(), 1600);
    // 4:3 in 16:9: pillarboxed, 240 px bars.
    EXPECT_EQ(screen.frame().getFitted(), ofRectangle(240, 0, 1440, 1080));
    test_support::stepUntilReady([&] { return screen.isReady(); }, [&](int) { step(screen); });
    EXPECT_TRUE(screen.isReady());
    // The loading picture is not drawn again: its scene (its textures) goes.
    EXPECT_EQ(screen.loadingScene(), nullptr);
    EXPECT_EQ(screen.gameScene()->getLoadingScreen(), nullptr);
  }
  {
    // A game scene that does not exist counts as loaded: the game goes on.
    TestScreen screen;
    screen.loadScenes("", "Game/missing.xml");
    EXPECT_EQ(screen.loadingScene(), nullptr);
    step(screen, 2);
    EXPECT_TRUE(screen.isReady());
  }
  ofSetDataPathRoot(previousRoot);
}

TEST_F(SceneGameScreenTest, SubscriptionsEndWithTheScreen) {
  ofEvent<int> event;
  int value = 2;
  {
    TestScreen screen;
    screen.listen(event, &screen, &TestScreen::onNotified);
    int lambdaCalls = 0;
    screen.listen(event, [&lambdaCalls](int&) { ++lambdaCalls; });
    ofNotifyEvent(event, value);
    EXPECT_EQ(screen.notified, 2);
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(event.size(), 2u);
  }
  EXPECT_EQ(event.size(), 0u);
  ofNotifyEvent(event, value);  // nobody left to call
  {
    // An event that goes first leaves nothing behind to unsubscribe from.
    TestScreen screen;
    auto shortLived = std::make_unique<ofEvent<int>>();
    screen.listen(*shortLived, &screen, &TestScreen::onNotified);
    shortLived.reset();
  }
}

}  // namespace
