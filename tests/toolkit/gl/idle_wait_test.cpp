// After a frame that drew nothing the loop sleeps as long as the app allows
// (ofBaseApp::idleWaitMillis): until the app's next timer, or until input,
// a message or a call from another thread wakes it. Headless (no window).
// The timer cases run on a time source that lets exactly the asked time
// pass, so what the app sees is exact; the wake cases on the real clock
// with an app that waits for input alone, so a loop that did not wake would
// hang (and the test time out) rather than pass.

#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofMainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Time that passes only when the loop sleeps (by exactly what it asks), or
// when a frame's work is told to take some.
class SleepPassesTime : public ofTimeSource {
 public:
  uint64_t nowNanos() override { return now; }
  void sleepNanos(uint64_t nanos) override { now += nanos; }
  uint64_t now = 0;
};

// Still after its first frame; wakes itself at `dueMillis` (a timer that
// changes the picture), and records the elapsed time of each update. Its
// update takes 5 ms of the source given.
class TimerApp : public ofBaseApp {
 public:
  void update() override {
    updatesAt.push_back(ofGetElapsedTimeMillis());
    if (dueMillis != 0 && ofGetElapsedTimeMillis() >= dueMillis) {
      dueMillis = 0;
      fired = true;
    }
    if (work) work->now += 5000000;
  }
  void draw() override { ++draws; }
  bool needsDraw() override { return fired; }
  uint64_t idleWaitMillis() override {
    ++asked;
    if (answer != kTimer) return answer;
    return dueMillis == 0 ? kWaitForInput : dueMillis - ofGetElapsedTimeMillis();
  }

  static constexpr uint64_t kTimer = 1;  // answer: until dueMillis
  uint64_t answer = 0;
  uint64_t dueMillis = 0;
  bool fired = false;
  int draws = 0;
  std::atomic<int> asked{0};
  std::vector<uint64_t> updatesAt;
  SleepPassesTime* work = nullptr;
};

class IdleWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = ofLoopClock::get().getTimeSource();
    previousTarget = ofGetTargetFrameRate();
    ofLoopClock::get().setTimeSource(source);
    ofSetFrameRate(50);  // 20 ms frames
  }
  void TearDown() override {
    ofLoopClock::get().setTargetFrameRate(previousTarget);
    ofLoopClock::get().setTimeSource(previous);
  }
  void frame(ofAppGlutWindow& window) { window.runFrame(); }

  std::shared_ptr<SleepPassesTime> source = std::make_shared<SleepPassesTime>();
  std::shared_ptr<ofTimeSource> previous;
  float previousTarget = 0;
};

TEST_F(IdleWaitTest, AStillAppSleepsUntilItsTimerAndKeepsItsFrameRate) {
  TimerApp app;
  app.work = source.get();
  ofAppGlutWindow window;
  window.startApp(&app);
  for (int i = 0; i < 30; ++i) frame(window);  // drawn once, then still: every frame at 50 a second
  const float rateBefore = ofGetFrameRate();
  ASSERT_NEAR(rateBefore, 50.0f, 0.5f);
  // A timer 3 s ahead: the next update comes when it falls due, not before.
  EXPECT_EQ(window.getIdleWaits(), 0u);
  app.answer = TimerApp::kTimer;
  app.dueMillis = ofGetElapsedTimeMillis() + 3000;
  const uint64_t due = app.dueMillis;
  const size_t updatesBefore = app.updatesAt.size();
  frame(window);  // still: sleeps until the timer
  EXPECT_EQ(window.getIdleWaits(), 1u);
  const int drawsBefore = app.draws;
  frame(window);
  ASSERT_EQ(app.updatesAt.size(), updatesBefore + 2);
  EXPECT_EQ(app.updatesAt.back(), due);
  EXPECT_TRUE(app.fired);
  EXPECT_EQ(app.draws, drawsBefore + 1);  // the timer changed the picture: drawn at once
  EXPECT_EQ(window.getIdleWaitsWoken(), 0u);
  // The 3 s of sleep are not a slow frame: the rate and the frame time
  // that scale motion stay those of the frames around it.
  EXPECT_NEAR(ofGetFrameRate(), rateBefore, 0.5f);
  EXPECT_NEAR(ofGetLastFrameTime(), 0.020, 0.001);
}

TEST_F(IdleWaitTest, AnAppThatDrawsOrCannotTellIsNotPutToSleep) {
  TimerApp app;
  app.work = source.get();  // answers 0: cannot tell
  ofAppGlutWindow window;
  window.startApp(&app);
  for (int i = 0; i < 10; ++i) frame(window);
  EXPECT_GT(app.asked, 0);
  EXPECT_EQ(window.getIdleWaits(), 0u);
  // Frames drawn are never followed by a sleep, and the app is not asked.
  app.answer = ofBaseApp::kWaitForInput;
  app.fired = true;  // asks to draw from now on
  const int asked = app.asked;
  for (int i = 0; i < 10; ++i) frame(window);
  EXPECT_EQ(app.asked, asked);
  EXPECT_EQ(window.getIdleWaits(), 0u);
  // Each frame kept the target rate.
  for (size_t i = 1; i < app.updatesAt.size(); ++i) EXPECT_EQ(app.updatesAt[i] - app.updatesAt[i - 1], 20u);
}

// On the real clock: the app waits for input alone; what another thread
// hands over ends the sleep, and the frame after it handles it.
TEST(IdleWakeTest, ACallOrAMessageFromAnotherThreadWakesASleepingLoop) {
  ofLoopClock::get().setTimeSource(nullptr);
  struct Case {
    const char* name;
    std::function<void(std::atomic<int>&)> send;
  };
  const std::vector<Case> cases = {
      {"posted call", [](std::atomic<int>& handled) { ofPostToMainThread([&handled] { ++handled; }); }},
      {"message", [](std::atomic<int>&) { ofSendMessage("wake"); }},
      {"redraw request", [](std::atomic<int>&) {}},  // sent through the window below
  };
  for (const Case& c : cases) {
    TimerApp app;
    app.answer = ofBaseApp::kWaitForInput;
    ofAppGlutWindow window;
    window.startApp(&app);
    std::atomic<int> handled{0};
    std::atomic<bool> sent{false};
    // Sent once the loop has asked the app how long to sleep: either
    // before the sleep begins or during it, the loop must come back.
    std::thread sender([&] {
      while (app.asked == 0) std::this_thread::yield();
      if (std::string(c.name) == "redraw request") {
        window.requestRedraw();
      } else {
        c.send(handled);
      }
      sent = true;
    });
    window.runFrame();  // drawn, then still: sleeps until the sender's hand-over
    sender.join();
    ASSERT_TRUE(sent) << c.name;
    const int drawsBefore = app.draws;
    app.answer = 0;  // no second sleep: nothing else comes
    window.runFrame();
    EXPECT_EQ(app.draws, drawsBefore + 1) << c.name;  // what came in is drawn
    if (std::string(c.name) == "posted call") {
      EXPECT_EQ(handled, 1);
    }
  }
}

}  // namespace
