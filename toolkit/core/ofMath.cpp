/*
 * Stateless float helpers, several built on one another: normalizing goes through ofMap and
 * ofClamp, distances through their squared forms, and angle differences and angle lerps through
 * ofWrap. Degenerate ranges are caught before any division.
 */
#include "ofMath.h"

#include <cfloat>
#include <algorithm>
#include <cmath>

float ofMap(float value, float inputMin, float inputMax, float outputMin, float outputMax, bool clamp) {
  // The threshold is absolute, so a range narrower than about 1.2e-7 also counts as empty.
  if (std::fabs(inputMin - inputMax) < FLT_EPSILON) return outputMin;
  float out = (value - inputMin) / (inputMax - inputMin) * (outputMax - outputMin) + outputMin;
  if (clamp) {
    // Reversed outputs swap the bounds: mapping 15 from [0, 10] to [100, 0] gives -50, which is
    // clamped to 0.
    if (outputMax < outputMin) {
      if (out < outputMax)
        out = outputMax;
      else if (out > outputMin)
        out = outputMin;
    } else {
      if (out > outputMax)
        out = outputMax;
      else if (out < outputMin)
        out = outputMin;
    }
  }
  return out;
}

float ofLerp(float start, float stop, float amount) { return start + (stop - start) * amount; }

// A NaN fails both comparisons and comes back unchanged.
float ofClamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

float ofNormalize(float value, float min, float max) { return ofClamp(ofMap(value, min, max, 0, 1), 0, 1); }

float ofDegToRad(float degrees) { return float(degrees * DEG_TO_RAD); }
float ofRadToDeg(float radians) { return float(radians * RAD_TO_DEG); }

float ofDist(float x1, float y1, float x2, float y2) { return std::sqrt(ofDistSquared(x1, y1, x2, y2)); }
float ofDist(float x1, float y1, float z1, float x2, float y2, float z2) {
  return std::sqrt(ofDistSquared(x1, y1, z1, x2, y2, z2));
}
float ofDistSquared(float x1, float y1, float x2, float y2) { return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1); }
float ofDistSquared(float x1, float y1, float z1, float x2, float y2, float z2) {
  return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
}

int ofSign(float n) { return n < 0 ? -1 : 1; }

bool ofInRange(float t, float min, float max) { return t >= min && t <= max; }

float ofWrap(float value, float from, float to) {
  if (from > to) std::swap(from, to);
  const float cycle = to - from;
  if (cycle == 0) return to;
  // floor, unlike truncation, also handles values below from: -10 in [0, 360) has floor -1 and
  // becomes 350, while 370 becomes 10.
  float r = value - cycle * std::floor((value - from) / cycle);
  if (r >= to) r = from;  // rounding at the upper edge
  return r;
}

float ofWrapDegrees(float angle, float from, float to) { return ofWrap(angle, from, to); }
float ofWrapRadians(float angle, float from, float to) { return ofWrap(angle, from, to); }

float ofAngleDifferenceDegrees(float currentAngle, float targetAngle) {
  // From 350 to 10 the raw difference of -340 wraps to 20. Exactly opposite angles give -180,
  // since the upper bound is excluded.
  return ofWrapDegrees(targetAngle - currentAngle);
}
float ofAngleDifferenceRadians(float currentAngle, float targetAngle) {
  return ofWrapRadians(targetAngle - currentAngle);
}

float ofLerpDegrees(float currentAngle, float targetAngle, float pct) {
  // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
  return currentAngle + ofAngleDifferenceDegrees(currentAngle, targetAngle) * pct;
}
float ofLerpRadians(float currentAngle, float targetAngle, float pct) {
  return currentAngle + ofAngleDifferenceRadians(currentAngle, targetAngle) * pct;
}

int ofNextPow2(int a) {
  // Doubling stops at 2^30, the largest power of two in a 32-bit int, so the shift cannot
  // overflow; 5 passes 1, 2, 4 and ends at 8.
  int r = 1;
  while (r < a && r < (1 << 30)) r <<= 1;
  return r;
}

bool ofIsFloatEqual(float a, float b) {
  // The tolerance is absolute up to magnitude 1 and grows with the larger value beyond it, to
  // about 0.00012 at 1000.
  return std::fabs(a - b) <= FLT_EPSILON * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
