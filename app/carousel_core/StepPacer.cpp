#include "app/carousel_core/StepPacer.h"

#include <algorithm>
#include <cmath>

#include "ofLoopClock.h"

namespace carousel_core {

int StepPacer::stepsFor(double frameSeconds, float rate) {
  if (!(rate > 0) || !(frameSeconds > 0)) {
    carried_ = 0;
    return 1;
  }
  const double due = carried_ + std::min(frameSeconds, kMaxFrameSeconds) * static_cast<double>(rate);
  // A frame measured in whole nanoseconds holds a step less a hair: it is a
  // whole one.
  const int steps = std::max(1, static_cast<int>(std::floor(due + 1e-6)));
  carried_ = std::max(0.0, due - steps);
  return steps;
}

uint64_t StepPacer::millisPerStep() {
  const float rate = ofGetTargetFrameRate();
  if (!(rate > 0)) return 0;
  return std::max<uint64_t>(1, static_cast<uint64_t>(1000.0f / rate));
}

int StepPacer::stepsNow() { return stepsFor(ofGetLastFrameTime(), ofGetTargetFrameRate()); }

}  // namespace carousel_core
