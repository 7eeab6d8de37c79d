#pragma once
// A screen under the window loop, one frame each 1/60 s of the stepped
// clock, without opening a window (the loop draws into the current context,
// if there is one). For tests of drawing only what changed: the loop counts
// the frames it ran and drew (getFramesRun, getFramesDrawn).
//
//   ScreenLoop loop(app, clock);      // app: an ofBaseApp around the screen
//   ASSERT_GE(loop.framesUntilRest(), 0);
//   EXPECT_EQ(loop.drawnIn(600), 0);

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofLoopClock.h"

namespace test_support {

// The loop's app around one screen and nothing else: its update, draw,
// needsDraw and mouse presses and releases.
template <class Screen>
class ScreenApp : public ofBaseApp {
 public:
  explicit ScreenApp(Screen& screen) : screen_(screen) {}
  void update() override { screen_.update(); }
  void draw() override { screen_.draw(); }
  bool needsDraw() override { return screen_.needsDraw(); }
  void mousePressed(int x, int y, int button) override { screen_.mousePressed(x, y, button); }
  void mouseReleased(int x, int y, int button) override { screen_.mouseReleased(x, y, button); }

 private:
  Screen& screen_;
};

class ScreenLoop {
 public:
  ScreenLoop(ofBaseApp& app, ofManualClock& clock) : clock_(clock) { window_.startApp(&app); }

  ofAppGlutWindow& window() { return window_; }
  // One loop frame, 1/60 s later; true when it was drawn.
  bool frame() {
    const uint64_t before = window_.getFramesDrawn();
    clock_.advanceMicros(16667);
    window_.runFrame();
    return window_.getFramesDrawn() > before;
  }
  // Frames until the condition holds (checked before each frame).
  bool until(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  // Frames until one is not drawn; the number drawn, or -1 if it never rests.
  int framesUntilRest(int limit = 3000) {
    for (int drawn = 0; drawn < limit; ++drawn) {
      if (!frame()) return drawn;
    }
    return -1;
  }
  // The frames drawn among the next `frames`.
  int drawnIn(int frames) {
    const uint64_t run = window_.getFramesRun(), drawn = window_.getFramesDrawn();
    for (int i = 0; i < frames; ++i) frame();
    EXPECT_EQ(window_.getFramesRun() - run, static_cast<uint64_t>(frames));
    return static_cast<int>(window_.getFramesDrawn() - drawn);
  }

 private:
  ofManualClock& clock_;
  ofAppGlutWindow window_;
};

}  // namespace test_support
