/*
 * Turns a page or a drag position into two targets, then eases both values toward them at a pace
 * scaled by the frame rate. Targets are set first; step() alone moves the values.
 */
#include "app/menu/PageSlide.h"

#include "ofMath.h"

#include <algorithm>
#include <cmath>

namespace {
// Width of the two pages' travel, and the slower settle value's travel.
constexpr float kOffsetTravel = -3840.0f;
constexpr float kSettleTravel = -1635.0f;
}  // namespace

void PageSlide::setSlideTarget(float s) {
  // Page 1 gives slide 0.5, so settle aims at -817.5 / 3 = -272.5 while offset aims at -1920.
  settleTarget = ofMap(s, 0, 1, 0, kSettleTravel) / 3.0f;
  offsetTarget = ofMap(s, 0, 1, 0, kOffsetTravel);
}

void PageSlide::slideToPage(int p) {
  page = std::clamp(p, 0, 1);
  slide = static_cast<float>(page) * 0.5f;
  setSlideTarget(slide);
}

void PageSlide::step(float k) {
  settle = easeToward(settle, settleTarget, 2.0f, 1.0f, k);
  offset = easeToward(offset, offsetTarget, 12.0f, 10.0f, k);
}

float PageSlide::easeToward(float value, float target, float snap, float step, float k) {
  // Returning the target itself lets atRest() compare floats for equality.
  if (std::fabs(target - value) < snap) return target;
  float amount = 0.04f * k;
  if (amount >= 2.0f) return target;  // a lerp this large could never settle
  float next = ofLerp(value, target, amount) + k * step * (value > target ? -1.0f : 1.0f);
  bool passed = value > target ? next < target : next > target;
  return passed ? target : next;
}
