#pragma once
// The robot game screen under the window loop on the stepped clock, for
// tests of drawing only what changed: the loop counts the frames it ran and
// drew (getFramesRun, getFramesDrawn). Touches go straight to the screen, so
// no input reaches the loop and every frame drawn is the screen's own answer.

#include <functional>
#include <memory>

#include "robot_screen_support.h"
#include "tests/support/ScreenLoop.h"

namespace robot_test {

class RobbyLoopFixture : public RobbyScreenFixture {
 protected:
  void SetUp() override {
    RobbyScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    robby->windowResized(1920, 1080);
    app = std::make_unique<test_support::ScreenApp<robot_game::Robby>>(*robby);
    loop = std::make_unique<test_support::ScreenLoop>(*app, clock);
  }
  void TearDown() override {
    loop.reset();
    app.reset();
    RobbyScreenFixture::TearDown();
  }
  bool loopUntil(const std::function<bool()>& done, int limit = 3000) { return loop->until(done, limit); }
  int framesUntilRest() { return loop->framesUntilRest(); }
  int drawnIn(int frames) { return loop->drawnIn(frames); }
  std::unique_ptr<test_support::ScreenApp<robot_game::Robby>> app;
  std::unique_ptr<test_support::ScreenLoop> loop;
};

}  // namespace robot_test
