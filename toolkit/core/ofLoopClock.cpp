/*
 * Measures elapsed time and frames for the main loop in one process-wide object whose fields sit
 * behind a single mutex. beginFrame turns the gap between two frame starts into the last frame
 * time and a smoothed rate, endFrame counts the frame, and waitForNextFrame sleeps towards a
 * deadline that moves on by one period per frame. The manual clock swaps in a source that stands
 * still and makes the begin and end calls itself. The free functions at the end forward to the
 * shared clock.
 */
#include "ofLoopClock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

// Weight of the newest frame in the smoothed frame rate.
constexpr double kRateSmoothing = 0.1;
// A longer frame (a stall) counts as this long.
constexpr double kLongestCountedFrame = 0.2;

}  // namespace

uint64_t ofSteadyTimeSource::nowNanos() {
  return uint64_t(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

void ofSteadyTimeSource::sleepNanos(uint64_t nanos) { std::this_thread::sleep_for(std::chrono::nanoseconds(nanos)); }

ofLoopClock::ofLoopClock() : source_(std::make_shared<ofSteadyTimeSource>()) { startNanos_ = source_->nowNanos(); }

// The local static is set up on the first call, once even if several threads arrive together.
ofLoopClock& ofLoopClock::get() {
  static ofLoopClock* clock = new ofLoopClock();  // never destroyed: threads may outlive main
  return *clock;
}

void ofLoopClock::setTimeSource(std::shared_ptr<ofTimeSource> source) {
  if (!source) source = std::make_shared<ofSteadyTimeSource>();
  std::lock_guard<std::mutex> lock(mutex_);
  source_ = std::move(source);
  // The source is read while the mutex is held, here and in the methods below, so a source must
  // not call back into the clock: the mutex is not recursive.
  startNanos_ = source_->nowNanos();
  measuredRate_ = 0;
  lastFrameSeconds_ = 0;
  frameNum_ = 0;
  haveFrameStart_ = false;
  haveDeadline_ = false;
}

std::shared_ptr<ofTimeSource> ofLoopClock::getTimeSource() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return source_;
}

uint64_t ofLoopClock::getElapsedNanos() const {
  std::lock_guard<std::mutex> lock(mutex_);
  const uint64_t now = source_->nowNanos();
  // A source set back before the start gives 0; the unsigned subtraction would wrap to a huge
  // value.
  return now > startNanos_ ? now - startNanos_ : 0;
}

void ofLoopClock::resetElapsedTimeCounter() {
  std::lock_guard<std::mutex> lock(mutex_);
  startNanos_ = source_->nowNanos();
}

void ofLoopClock::setTargetFrameRate(float fps) {
  std::lock_guard<std::mutex> lock(mutex_);
  targetRate_ = std::isfinite(fps) && fps > 0 ? fps : 0;
  // The old deadline was built from the old period, so the next wait sets up a new one.
  haveDeadline_ = false;
}

float ofLoopClock::getTargetFrameRate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return targetRate_;
}

void ofLoopClock::setFixedFrameRate(float fps) {
  std::lock_guard<std::mutex> lock(mutex_);
  fixedRate_ = std::isfinite(fps) && fps > 0 ? fps : 0;
}

float ofLoopClock::reportedRateLocked() const {
  if (fixedRate_ > 0) return fixedRate_;
  if (measuredRate_ > 0) return measuredRate_;
  if (targetRate_ > 0) return targetRate_;
  return kDefaultFrameRate;
}

float ofLoopClock::getFrameRate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reportedRateLocked();
}

uint64_t ofLoopClock::getFrameNum() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frameNum_;
}

double ofLoopClock::getLastFrameTime() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (lastFrameSeconds_ > 0) return lastFrameSeconds_;
  // getFrameRate would lock the mutex a second time, hence the Locked helper. Its result is above
  // 0, so the division is defined.
  return 1.0 / reportedRateLocked();
}

void ofLoopClock::beginFrame() {
  std::lock_guard<std::mutex> lock(mutex_);
  const uint64_t now = source_->nowNanos();
  // The first frame has nothing to measure against. If no time has passed, or the start lies ahead
  // of now, the earlier figures stay and neither a wrapped difference nor a division by 0 can
  // occur.
  if (haveFrameStart_ && now > frameStartNanos_) {
    const double dt = double(now - frameStartNanos_) * 1e-9;
    lastFrameSeconds_ = dt;
    // Only the smoothed rate uses the capped time; lastFrameSeconds_ keeps the full one. At 60 fps
    // a 3 s stall gives 0.9 / 60 + 0.1 * 0.2 = 0.035 s, so the rate drops to about 28.6.
    const double counted = dt < kLongestCountedFrame ? dt : kLongestCountedFrame;
    const double smoothed =
        measuredRate_ > 0 ? (1.0 / measuredRate_) * (1.0 - kRateSmoothing) + counted * kRateSmoothing : counted;
    measuredRate_ = float(1.0 / smoothed);
  }
  frameStartNanos_ = now;
  haveFrameStart_ = true;
}

void ofLoopClock::endFrame() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++frameNum_;
}

void ofLoopClock::waitForNextFrame() {
  std::shared_ptr<ofTimeSource> source;
  uint64_t wait = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (targetRate_ <= 0) return;
    source = source_;
    const uint64_t period = uint64_t(1e9 / targetRate_);
    const uint64_t now = source_->nowNanos();
    if (!haveDeadline_) {
      // Counting from the frame start makes the frame's own work part of the period: start 100 ms,
      // period 10 ms and now 104 ms leave a wait of 6 ms.
      deadlineNanos_ = (haveFrameStart_ ? frameStartNanos_ : now) + period;
      haveDeadline_ = true;
    } else {
      // Moving on from the old deadline, not from now, lets a slightly late frame be made up by a
      // shorter wait next time.
      deadlineNanos_ += period;
    }
    // Far behind (a long frame): start afresh instead of rushing to catch up.
    if (deadlineNanos_ + period < now) deadlineNanos_ = now;
    if (deadlineNanos_ > now) wait = deadlineNanos_ - now;
  }
  // Sleeps without the mutex so other threads can read the clock meanwhile. The local shared_ptr
  // keeps the source alive if setTimeSource replaces it during the sleep.
  if (wait > 0) source->sleepNanos(wait);
}

void ofLoopClock::leaveOutIdle(uint64_t nanos) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Moving both marks forward hides the idle time: a start at 100 ms with 500 ms left out and a
  // next start at 616 ms measures 16 ms.
  if (haveFrameStart_) frameStartNanos_ += nanos;
  if (haveDeadline_) deadlineNanos_ += nanos;
}

void ofLoopClock::resetFrames() {
  std::lock_guard<std::mutex> lock(mutex_);
  measuredRate_ = 0;
  lastFrameSeconds_ = 0;
  frameNum_ = 0;
  haveFrameStart_ = false;
  haveDeadline_ = false;
}

// ---------------------------------------------------------------------------

ofManualClock::ofManualClock(uint64_t startMillis) : source_(std::make_shared<ofManualTimeSource>(0)) {
  ofLoopClock& clock = ofLoopClock::get();
  previous_ = clock.getTimeSource();
  previousTargetRate_ = clock.getTargetFrameRate();
  clock.setTimeSource(source_);  // elapsed counter starts at 0
  // Set only after the source is installed at 0, so the counter starts at 0 and startMillis
  // already reads as elapsed.
  source_->setNanos(startMillis * 1000000ull);
  clock.beginFrame();
}

ofManualClock::~ofManualClock() {
  ofLoopClock& clock = ofLoopClock::get();
  clock.setFixedFrameRate(0);
  clock.setTargetFrameRate(previousTargetRate_);
  // Installing the previous source also restarts elapsed time and the frame figures; the earlier
  // counts do not come back.
  clock.setTimeSource(previous_);
}

// Sets the source's absolute time. It equals elapsed time while the counter's start is 0; after a
// reset at 1000 ms, setting 1500 reads as 500.
void ofManualClock::setElapsedMillis(uint64_t millis) { source_->setNanos(millis * 1000000ull); }
void ofManualClock::setElapsedMicros(uint64_t micros) { source_->setNanos(micros * 1000ull); }
void ofManualClock::advanceMillis(uint64_t millis) { source_->advanceNanos(millis * 1000000ull); }
void ofManualClock::advanceMicros(uint64_t micros) { source_->advanceNanos(micros * 1000ull); }
void ofManualClock::advanceSeconds(double seconds) {
  if (seconds > 0) source_->advanceNanos(uint64_t(std::llround(seconds * 1e9)));
}

void ofManualClock::stepFrame(float fps) {
  ofLoopClock& clock = ofLoopClock::get();
  // Closes the frame that the constructor or the previous step began, so time passes between two
  // frame starts and beginFrame can measure it.
  clock.endFrame();
  advanceSeconds(fps > 0 ? 1.0 / fps : 0.0);
  clock.beginFrame();
}

void ofManualClock::stepFrames(int n, float fps, const std::function<void()>& perFrame) {
  for (int i = 0; i < n; ++i) {
    stepFrame(fps);
    if (perFrame) perFrame();
  }
}

void ofManualClock::fixFrameRate(float fps) { ofLoopClock::get().setFixedFrameRate(fps); }

// ---------------------------------------------------------------------------

uint64_t ofGetElapsedTimeMillis() { return ofLoopClock::get().getElapsedMillis(); }
uint64_t ofGetElapsedTimeMicros() { return ofLoopClock::get().getElapsedMicros(); }
float ofGetElapsedTimef() { return float(ofLoopClock::get().getElapsedSeconds()); }
void ofResetElapsedTimeCounter() { ofLoopClock::get().resetElapsedTimeCounter(); }
uint64_t ofGetFrameNum() { return ofLoopClock::get().getFrameNum(); }
double ofGetLastFrameTime() { return ofLoopClock::get().getLastFrameTime(); }
float ofGetFrameRate() { return ofLoopClock::get().getFrameRate(); }
float ofGetTargetFrameRate() { return ofLoopClock::get().getTargetFrameRate(); }
void ofSetFrameRate(int targetRate) { ofLoopClock::get().setTargetFrameRate(float(targetRate)); }
