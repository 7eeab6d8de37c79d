// The loop draws a frame only when something may have changed: the app's
// needsDraw answer, the frame after a yes, and any input, resize, message or
// call posted from another thread. Headless on the stepped clock: the window
// is never opened, so drawing runs in null mode and only counts. Which way a
// drawn frame is shown (whole or in part) is planned the same headless.

#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofFramePlan.h"
#include "ofMainThreadQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

class CountingApp : public ofBaseApp {
 public:
  void update() override { ++updates; }
  void draw() override { ++draws; }
  bool needsDraw() override { return wantsDraw; }

  bool wantsDraw = false;
  int updates = 0;
  int draws = 0;
};

class FrameSkipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    window.startApp(&app);
  }
  // Runs n frames; returns how many of them were drawn.
  int run(int n) {
    const int before = app.draws;
    for (int i = 0; i < n; ++i) window.runFrame();
    return app.draws - before;
  }

  ofManualClock clock;
  CountingApp app;
  ofAppGlutWindow window;  // unsubscribes itself and the app first
};

TEST_F(FrameSkipTest, AtRestOnlyTheFirstFrameIsDrawnAndUpdateGoesOn) {
  EXPECT_EQ(run(1), 1);  // the first frame shows the app at all
  EXPECT_EQ(run(120), 0);
  EXPECT_EQ(app.updates, 121);
  EXPECT_EQ(window.getFramesRun(), 121u);
  EXPECT_EQ(window.getFramesDrawn(), 1u);
}

TEST_F(FrameSkipTest, AnAppThatAsksIsDrawnThenOnceMore) {
  run(2);
  app.wantsDraw = true;
  EXPECT_EQ(run(5), 5);
  app.wantsDraw = false;
  // The frame after the last yes shows the update that came to rest.
  EXPECT_EQ(run(1), 1);
  EXPECT_EQ(run(30), 0);
}

TEST_F(FrameSkipTest, TheDefaultAppDrawsEveryFrame) {
  ofBaseApp plain;
  ofAppGlutWindow other;  // goes before the app it drives
  other.startApp(&plain);
  for (int i = 0; i < 10; ++i) other.runFrame();
  EXPECT_EQ(other.getFramesDrawn(), 10u);
}

TEST_F(FrameSkipTest, InputMessagesResizesAndPostedCallsBringOneFrame) {
  const std::vector<std::pair<std::string, std::function<void()>>> causes = {
      {"tap", [&] { window.injectMousePressed(10, 10, 0), window.injectMouseReleased(10, 10, 0); }},
      {"drag", [&] { window.injectMouseDragged(12, 10, 0); }},
      {"move", [&] { window.injectMouseMoved(5, 5); }},
      {"touch", [&] { window.injectTouchDown(1, 3, 4); }},
      {"key", [&] { window.injectKeyPressed('a', 'a'); }},
      {"key release", [&] { window.injectKeyReleased('a', 'a'); }},
      {"resize", [&] { window.injectWindowResized(640, 480); }},
      {"message", [] { ofSendMessage("hello"); }},
      {"message from another thread", [] { std::thread([] { ofSendMessage("hello"); }).join(); }},
      {"call from another thread", [] { std::thread([] { ofPostToMainThread([] {}); }).join(); }},
      {"redraw request", [&] { std::thread([&] { window.requestRedraw(); }).join(); }},
  };
  run(3);
  for (const auto& cause : causes) {
    cause.second();
    EXPECT_EQ(run(1), 1) << cause.first;
    EXPECT_EQ(run(10), 0) << cause.first;
  }
}

// An app that tells the loop where its picture changes.
class PartAnsweringApp : public CountingApp {
 public:
  bool changedArea(ofRectangle& out) override {
    out = area;
    return knows;
  }
  bool knows = true;
  ofRectangle area{100, 100, 50, 50};
};

TEST(FramePartsTest, TheLoopDrawsTheAppsPartAfterAWholeFirstFrame) {
  ofManualClock clock;
  clock.fixFrameRate(60);
  PartAnsweringApp app;
  ofAppGlutWindow window;
  window.getFramePlanner().setPartialPresentAvailable(true);  // as a GL with the partial copy
  window.startApp(&app);
  window.injectWindowResized(1920, 1080);
  app.wantsDraw = true;
  struct Step {
    std::string name;
    std::function<void()> cause;
    ofFramePlan::Kind kind;
  };
  const std::vector<Step> steps = {
      {"first frame", [] {}, ofFramePlan::kWhole},
      {"the app's part", [] {}, ofFramePlan::kPart},
      {"a tap: still the app's part", [&] { window.injectMousePressed(3, 3, 0); }, ofFramePlan::kPart},
      {"resize", [&] { window.injectWindowResized(1920, 1080); }, ofFramePlan::kWhole},
      {"expose or request", [&] { std::thread([&] { window.requestRedraw(); }).join(); }, ofFramePlan::kWhole},
      {"call from another thread", [] { std::thread([] { ofPostToMainThread([] {}); }).join(); }, ofFramePlan::kWhole},
      {"most of the screen", [&] { app.area = ofRectangle(0, 0, 1900, 1000); }, ofFramePlan::kWhole},
      {"the app cannot tell", [&] { app.knows = false; }, ofFramePlan::kWhole},
      {"a part again", [&] { app.knows = true, app.area = ofRectangle(10, 10, 5, 5); }, ofFramePlan::kPart},
  };
  for (const Step& step : steps) {
    step.cause();
    const int drawsBefore = app.draws;
    window.runFrame();
    EXPECT_EQ(app.draws, drawsBefore + 1) << step.name;
    EXPECT_EQ(window.getLastFramePlan().kind, step.kind) << step.name;
  }
  EXPECT_EQ(window.getFramesDrawnInPart(), 3u);
  const ofFramePlan& last = window.getLastFramePlan();
  EXPECT_EQ(last.x, 10);
  EXPECT_EQ(last.y, 1080 - 15);
  EXPECT_EQ(last.width, 5);

  // Nothing changed: the frame the app asked for draws nothing and shows nothing.
  app.area = ofRectangle(0, 0, 0, 0);
  const uint64_t drawn = window.getFramesDrawn();
  window.runFrame();
  EXPECT_EQ(window.getLastFramePlan().kind, ofFramePlan::kNothing);
  EXPECT_EQ(window.getFramesDrawn(), drawn);
}

}  // namespace
