/*
 * Turns clock times into tick counts; each running update overwrites ticks, so callers must read
 * them before the next.
 */
#include "effects/particles/ofxParticlesTimer.h"

#include <algorithm>

namespace effects {

void ofxParticlesTimer::start(int64_t now) {
  ticks = 0;
  lastTick = now;
  fraction = 0;
}

void ofxParticlesTimer::update(int64_t now) {
  if (ticks < 0) return;
  if (period <= 0) {
    ticks = 1;
    fraction = 1;
    lastTick = now;
    return;
  }
  const double elapsed = static_cast<double>(now - lastTick);
  ticks = 0;
  fraction = static_cast<float>(elapsed / period);
  if (elapsed >= period) {
    lastTick = now;
    // Capping as double before the cast keeps huge ratios from overflowing int.
    ticks = static_cast<int>(std::min<double>(kMaxTicks, elapsed / period));
  }
}

}  // namespace effects
