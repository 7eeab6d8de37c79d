#pragma once
// The loop clock: elapsed time and the frame figures of the main loop.
//
// One process-wide ofLoopClock (ofLoopClock::get()) stands behind
// ofGetElapsedTime*, ofGetFrameNum, ofGetLastFrameTime, ofGetFrameRate and
// ofSetFrameRate. It reads time from a replaceable ofTimeSource: the steady
// system clock normally, a manual source in tests (see ofManualClock).
//
// How the window loop drives it, once per frame:
//
//     clock.beginFrame();        // frame starts: measures the time since the
//                                // previous beginFrame (last frame time,
//                                // smoothed frame rate)
//     ... notify update, call app update, draw, swap buffers ...
//     clock.endFrame();          // frame done: frame number + 1
//     clock.waitForNextFrame();  // sleeps until the target rate's next frame
//                                // start (returns at once with no target)
//     clock.leaveOutIdle(slept); // only after a frame that drew nothing and
//                                // then waited longer for input or a timer
//
// So ofGetFrameNum() is 0 during set-up and the first update and draw, 1 in
// the second frame, and so on.
//
// ofGetFrameRate() is never 0: it returns the fixed rate when one is set
// (tests), else the measured rate once a frame time has been measured, else
// the target rate, else 60. The measured rate is one over the smoothed frame
// time (frames per second of time, however uneven the frames); a frame
// longer than 0.2 s (a stall) counts as 0.2 s, so one stall lowers it only
// for a few frames.
//
// All members are thread-safe; game threads may read the clock.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// A monotonic time source.
class ofTimeSource {
 public:
  virtual ~ofTimeSource() = default;
  virtual uint64_t nowNanos() = 0;
  // Waits for the given time to pass on this source (the real clock sleeps).
  virtual void sleepNanos(uint64_t nanos) = 0;
};

class ofSteadyTimeSource : public ofTimeSource {
 public:
  uint64_t nowNanos() override;
  void sleepNanos(uint64_t nanos) override;
};

// Time that moves only when told to. Waiting on it returns at once.
class ofManualTimeSource : public ofTimeSource {
 public:
  explicit ofManualTimeSource(uint64_t startNanos = 0) : now_(startNanos) {}
  uint64_t nowNanos() override { return now_.load(); }
  void sleepNanos(uint64_t) override {}
  void setNanos(uint64_t nanos) { now_.store(nanos); }
  void advanceNanos(uint64_t nanos) { now_.fetch_add(nanos); }

 private:
  std::atomic<uint64_t> now_;
};

class ofLoopClock {
 public:
  static constexpr float kDefaultFrameRate = 60.0f;

  ofLoopClock();
  static ofLoopClock& get();

  // Installs a time source; the elapsed counter restarts at the source's
  // current time and the frame figures start over.
  void setTimeSource(std::shared_ptr<ofTimeSource> source);
  std::shared_ptr<ofTimeSource> getTimeSource() const;

  // Time since the counter started (or was last reset).
  uint64_t getElapsedNanos() const;
  uint64_t getElapsedMicros() const { return getElapsedNanos() / 1000; }
  uint64_t getElapsedMillis() const { return getElapsedNanos() / 1000000; }
  double getElapsedSeconds() const { return double(getElapsedNanos()) * 1e-9; }
  void resetElapsedTimeCounter();

  // The rate the loop holds by waiting; 0 or less means "as fast as it goes".
  void setTargetFrameRate(float fps);
  float getTargetFrameRate() const;
  // Forces the reported frame rate (tests); 0 or less goes back to measuring.
  void setFixedFrameRate(float fps);

  float getFrameRate() const;
  uint64_t getFrameNum() const;
  // Duration of the last measured frame in seconds; 1 / ofGetFrameRate()
  // until a frame has been measured.
  double getLastFrameTime() const;

  void beginFrame();
  void endFrame();
  void waitForNextFrame();
  // The loop waited `nanos` past the frame's usual end with nothing to draw
  // (for input or an app's timer). That time is left out of the frame being
  // measured: the next beginFrame measures the frame as if the wait had not
  // been, so a long still spell neither lowers the measured frame rate nor
  // makes the next frame's time long (motion scaled by either keeps its
  // speed). Elapsed time is not touched: timers see the real time.
  void leaveOutIdle(uint64_t nanos);
  // Frame number 0, nothing measured (the target and fixed rates stay).
  void resetFrames();

 private:
  float reportedRateLocked() const;

  mutable std::mutex mutex_;
  std::shared_ptr<ofTimeSource> source_;
  uint64_t startNanos_ = 0;
  float targetRate_ = kDefaultFrameRate;
  float fixedRate_ = 0;
  float measuredRate_ = 0;  // 0: nothing measured yet
  double lastFrameSeconds_ = 0;
  uint64_t frameNum_ = 0;
  bool haveFrameStart_ = false;
  uint64_t frameStartNanos_ = 0;
  bool haveDeadline_ = false;
  uint64_t deadlineNanos_ = 0;
};

// A test double that takes over the process-wide loop clock for its lifetime
// (and puts the previous time source back afterwards). Time starts at
// startMillis of elapsed time, and frame 0 begins there.
//
//     ofManualClock clock;
//     clock.stepFrame(60);   // ofGetFrameNum() == 1, ofGetLastFrameTime() == 1/60,
//     game.update();         // ofGetFrameRate() ~= 60, elapsed += 16.67 ms
//     clock.stepFrames(30, 90, [&] { game.update(); });
//     clock.fixFrameRate(90); // ofGetFrameRate() == 90 exactly from now on
class ofManualClock {
 public:
  explicit ofManualClock(uint64_t startMillis = 0);
  ~ofManualClock();
  ofManualClock(const ofManualClock&) = delete;
  ofManualClock& operator=(const ofManualClock&) = delete;

  void setElapsedMillis(uint64_t millis);
  void setElapsedMicros(uint64_t micros);
  void advanceMillis(uint64_t millis);
  void advanceMicros(uint64_t micros);
  void advanceSeconds(double seconds);

  // Ends the current frame, lets 1/fps seconds pass and begins the next one.
  void stepFrame(float fps);
  // n such steps; perFrame (if given) runs inside each new frame, where the
  // loop would call update and draw.
  void stepFrames(int n, float fps, const std::function<void()>& perFrame = {});
  // ofGetFrameRate() reports exactly fps (0 goes back to measuring).
  void fixFrameRate(float fps);

 private:
  std::shared_ptr<ofManualTimeSource> source_;
  std::shared_ptr<ofTimeSource> previous_;
  float previousTargetRate_ = 0;
};

// ---------------------------------------------------------------------------
// The usual free functions, all on ofLoopClock::get().

uint64_t ofGetElapsedTimeMillis();
uint64_t ofGetElapsedTimeMicros();
float ofGetElapsedTimef();
void ofResetElapsedTimeCounter();
uint64_t ofGetFrameNum();
double ofGetLastFrameTime();
float ofGetFrameRate();
float ofGetTargetFrameRate();
void ofSetFrameRate(int targetRate);
