/*
 * Converts the units of an animation file, seconds and a curve name, into whole milliseconds and a
 * curve number.
 */
#include "scene/AnimationKeyframe.h"

#include <climits>
#include <cmath>

#include "scene/AnimationCurves.h"

AnimationKeyframe::AnimationKeyframe(float v, float seconds, const std::string& interp)
    : value(v), time(millisecondsFromSeconds(seconds)), curve(curveFromName(interp)) {}

int AnimationKeyframe::millisecondsFromSeconds(float seconds) {
  float ms = seconds * 1000.0f;
  if (std::isnan(ms)) return 0;
  // As a float INT_MAX rounds up to 2147483648, which no int holds, so equality must be caught
  // here too.
  if (ms >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (ms <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(ms);  // truncation toward zero
}
