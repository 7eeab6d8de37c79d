#pragma once
// A period counter for particle emission, particle life and image animation.
//
// Each update reports how many whole periods passed since the last start or
// tick (at most 1000, so a long pause bursts a bounded number) and restarts
// the count at the update's time when at least one passed; the remainder of
// the elapsed time is dropped. A stopped timer reports -1 ticks.
//
// A period of 0 (or less) reports one tick and the fraction 1 at every update,
// so a zero life ends at once and nothing divides by zero.
//
// Times are milliseconds of the loop clock (ofGetElapsedTimeMillis).

#include <cstdint>

namespace effects {

class ofxParticlesTimer {
 public:
  static constexpr int kMaxTicks = 1000;

  virtual ~ofxParticlesTimer() = default;

  // period = basePeriod = ms.
  void setPeriod(float ms) { period = basePeriod = ms; }
  // Counting from now: ticks 0.
  void start(int64_t now);
  // ticks -1 until the next start.
  void stop() { ticks = -1; }
  void update(int64_t now);
  bool isRunning() const { return ticks >= 0; }

  int ticks = -1;
  float period = 0;
  float basePeriod = 0;
  int64_t lastTick = 0;
  float fraction = 0;  // time since lastTick / period, as of the last update
};

}  // namespace effects
