#include "ofLoopClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Restores the process-wide target rate around each test.
class LoopClockTest : public ::testing::Test {
 protected:
  void SetUp() override { savedTarget = ofGetTargetFrameRate(); }
  void TearDown() override { ofLoopClock::get().setTargetFrameRate(savedTarget); }
  float savedTarget = 0;
};

TEST_F(LoopClockTest, ElapsedTimeFollowsTheManualClockIn64Bits) {
  ofManualClock clock(1500);
  EXPECT_EQ(ofGetElapsedTimeMillis(), 1500u);
  EXPECT_EQ(ofGetElapsedTimeMicros(), 1500000u);
  EXPECT_FLOAT_EQ(ofGetElapsedTimef(), 1.5f);
  clock.advanceMillis(250);
  EXPECT_EQ(ofGetElapsedTimeMillis(), 1750u);
  // Beyond what a signed 32-bit millisecond counter holds (24.8 days).
  clock.setElapsedMillis(5000000000ull);
  EXPECT_EQ(ofGetElapsedTimeMillis(), 5000000000ull);
  ofResetElapsedTimeCounter();
  EXPECT_EQ(ofGetElapsedTimeMillis(), 0u);
  clock.advanceMicros(1234);
  EXPECT_EQ(ofGetElapsedTimeMicros(), 1234u);
}

TEST_F(LoopClockTest, FrameRateIsTheTargetUntilMeasuredAndNeverZero) {
  ofManualClock clock;
  ofSetFrameRate(90);
  EXPECT_EQ(ofGetFrameRate(), 90.0f);
  EXPECT_EQ(ofGetFrameNum(), 0u);
  EXPECT_NEAR(ofGetLastFrameTime(), 1.0 / 90, 1e-9);
  ofSetFrameRate(0);  // no target at all
  EXPECT_EQ(ofGetFrameRate(), ofLoopClock::kDefaultFrameRate);
  // Two frame starts at the same instant measure nothing.
  clock.stepFrame(0);
  EXPECT_EQ(ofGetFrameRate(), ofLoopClock::kDefaultFrameRate);
  EXPECT_GT(ofGetLastFrameTime(), 0.0);
}

TEST_F(LoopClockTest, SteppedFramesAreMeasured) {
  ofManualClock clock;
  ofSetFrameRate(90);
  std::vector<uint64_t> framesSeen;
  clock.stepFrames(5, 30, [&] { framesSeen.push_back(ofGetFrameNum()); });
  EXPECT_EQ(framesSeen, (std::vector<uint64_t>{1, 2, 3, 4, 5}));
  EXPECT_NEAR(ofGetFrameRate(), 30.0f, 1e-3);
  EXPECT_NEAR(ofGetLastFrameTime(), 1.0 / 30, 1e-9);
  EXPECT_NEAR(ofGetElapsedTimef(), 5.0f / 30, 1e-6);
}

TEST_F(LoopClockTest, MeasuredRateIsSmoothedTowardsTheNewRate) {
  ofManualClock clock;
  clock.stepFrames(20, 60);
  EXPECT_NEAR(ofGetFrameRate(), 60.0f, 1e-3);
  float previous = ofGetFrameRate();
  for (int i = 0; i < 100; ++i) {
    clock.stepFrame(30);
    const float now = ofGetFrameRate();
    EXPECT_LE(now, previous);
    EXPECT_GE(now, 30.0f - 1e-3f);
    previous = now;
  }
  EXPECT_NEAR(ofGetFrameRate(), 30.0f, 0.01f);
  // One long frame (a stall) lowers the rate but keeps it far from 0.
  clock.advanceSeconds(5);
  clock.stepFrame(60);
  EXPECT_GT(ofGetFrameRate(), 20.0f);
}

// The rate is frames per second of time: uneven frames count by their
// length, and slow frames after a fast spell (a screen's first whole
// pictures after its loading updates) soon show, so easing scaled by it
// keeps its speed.
TEST_F(LoopClockTest, MeasuredRateCountsFramesByTheirLength) {
  {
    ofManualClock clock;
    for (int i = 0; i < 200; ++i) clock.stepFrame(i % 2 == 0 ? 100 : 10);
    EXPECT_NEAR(ofGetFrameRate(), 2 / (0.01 + 0.1), 1.0);  // not the mean of 100 and 10
  }
  {
    ofManualClock clock;
    clock.stepFrames(100, 90);
    clock.stepFrames(10, 10);
    EXPECT_LT(ofGetFrameRate(), 20.0f);
    EXPECT_GT(ofGetFrameRate(), 10.0f);
  }
}

TEST_F(LoopClockTest, FixedFrameRateIsReportedExactly) {
  ofManualClock clock;
  clock.fixFrameRate(90);
  clock.stepFrames(3, 17);
  EXPECT_EQ(ofGetFrameRate(), 90.0f);
  clock.fixFrameRate(0);
  EXPECT_NEAR(ofGetFrameRate(), 17.0f, 1e-3);
}

TEST_F(LoopClockTest, ManualClockPutsTheRealClockBack) {
  {
    ofManualClock clock(100000);
    ofSetFrameRate(30);
    clock.fixFrameRate(12);
  }
  EXPECT_LT(ofGetElapsedTimeMillis(), 100000u);
  EXPECT_NE(ofGetFrameRate(), 12.0f);
  EXPECT_EQ(ofGetTargetFrameRate(), savedTarget);
}

// A manual source that records how long the loop asked to wait and lets that
// time pass.
class RecordingSource : public ofTimeSource {
 public:
  uint64_t nowNanos() override { return now; }
  void sleepNanos(uint64_t nanos) override {
    sleeps.push_back(nanos);
    now += nanos;
  }
  uint64_t now = 0;
  std::vector<uint64_t> sleeps;
};

TEST_F(LoopClockTest, WaitForNextFrameHoldsTheTargetRate) {
  auto source = std::make_shared<RecordingSource>();
  ofLoopClock clock;
  clock.setTimeSource(source);
  clock.setTargetFrameRate(50);  // 20 ms frames
  const uint64_t ms = 1000000;
  // Frames that take 5 ms of work each wait the other 15 ms.
  for (int i = 0; i < 3; ++i) {
    clock.beginFrame();
    source->now += 5 * ms;
    clock.endFrame();
    clock.waitForNextFrame();
  }
  EXPECT_EQ(source->sleeps, (std::vector<uint64_t>{15 * ms, 15 * ms, 15 * ms}));
  EXPECT_EQ(source->now, 60 * ms);
  EXPECT_NEAR(clock.getFrameRate(), 50.0f, 1e-3);
  // A frame longer than two periods does not cause a burst of catch-up frames.
  clock.beginFrame();
  source->now += 100 * ms;
  clock.endFrame();
  source->sleeps.clear();
  clock.waitForNextFrame();
  EXPECT_TRUE(source->sleeps.empty());
  clock.beginFrame();
  source->now += 5 * ms;
  clock.endFrame();
  clock.waitForNextFrame();
  EXPECT_EQ(source->sleeps, (std::vector<uint64_t>{15 * ms}));
  // No target: no waiting.
  clock.setTargetFrameRate(0);
  source->sleeps.clear();
  clock.waitForNextFrame();
  EXPECT_TRUE(source->sleeps.empty());
  EXPECT_EQ(clock.getFrameNum(), 5u);
}

// A still spell: after a frame that drew nothing the loop waits 3 s for
// input and tells the clock so. The frame around the wait is measured as an
// ordinary one (rate and frame time as before), elapsed time keeps the real
// 3 s for timers, and the frame after it keeps the usual pacing.
TEST_F(LoopClockTest, IdleWaitIsLeftOutOfTheMeasuredFrame) {
  auto source = std::make_shared<RecordingSource>();
  ofLoopClock clock;
  clock.setTimeSource(source);
  clock.setTargetFrameRate(50);  // 20 ms frames
  const uint64_t ms = 1000000;
  auto frame = [&](uint64_t idle) {
    clock.beginFrame();
    source->now += 5 * ms;
    clock.endFrame();
    clock.waitForNextFrame();
    if (idle > 0) {
      source->now += idle;
      clock.leaveOutIdle(idle);
    }
  };
  for (int i = 0; i < 20; ++i) frame(0);
  const float rateBefore = clock.getFrameRate();
  ASSERT_NEAR(rateBefore, 50.0f, 1e-3);
  const uint64_t elapsedBefore = clock.getElapsedMillis();
  frame(3000 * ms);
  source->sleeps.clear();
  frame(0);  // its beginFrame measures the frame that waited
  EXPECT_NEAR(clock.getFrameRate(), 50.0f, 1e-3);
  EXPECT_NEAR(clock.getLastFrameTime(), 0.020, 1e-6);
  EXPECT_EQ(clock.getElapsedMillis() - elapsedBefore, 3000u + 2 * 20u);
  EXPECT_EQ(source->sleeps, (std::vector<uint64_t>{15 * ms}));
}

}  // namespace
