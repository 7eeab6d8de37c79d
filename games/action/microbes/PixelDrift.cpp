/*
 * Moves a shown point toward a drifting one in whole pixels, each axis by itself.
 */
#include "games/action/microbes/PixelDrift.h"

#include <algorithm>
#include <cmath>

namespace action::microbes {

namespace {

// One axis of a drift step.
bool followAxis(float& shown, float at, float most) {
  if (std::fabs(at - shown) < 1.0f) return false;
  // Shown 10, at 12.6, most 1: the rounded distance 3 is cut to 1, giving 11.
  shown += std::clamp(std::round(at) - shown, -most, most);
  return true;
}

}  // namespace

void PixelDrift::place(ofVec2f at) { shown_.set(std::round(at.x), std::round(at.y)); }

bool PixelDrift::follow(ofVec2f at, float most) {
  // Both axes step before the results are joined; a short-circuit would skip y.
  const bool x = followAxis(shown_.x, at.x, most);
  const bool y = followAxis(shown_.y, at.y, most);
  return x || y;
}

}  // namespace action::microbes
