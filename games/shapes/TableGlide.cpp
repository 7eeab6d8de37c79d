#include "games/shapes/TableGlide.h"

#include <algorithm>

namespace shapes {

namespace {

bool strictlyInside(const ofRectangle& table, const ofVec2f& p) {
  return p.x > table.getLeft() && p.x < table.getRight() && p.y > table.getTop() && p.y < table.getBottom();
}

// The share of a move by `by` from `at` that keeps the coordinate within
// the margin of both ends of [low, high].
float shareWithin(float low, float high, float at, float by) {
  if (by > 0) return std::clamp((high - kGlideMargin - at) / by, 0.f, 1.f);
  if (by < 0) return std::clamp((at - low - kGlideMargin) / -by, 0.f, 1.f);
  return 1.f;
}

}  // namespace

ofVec2f glideEndOnTable(const ofRectangle& table, const ofVec2f& from, const ofVec2f& step) {
  if (strictlyInside(table, from + step)) return from + step;
  const float t = std::min(shareWithin(table.getLeft(), table.getRight(), from.x, step.x),
                           shareWithin(table.getTop(), table.getBottom(), from.y, step.y));
  return from + step * t;
}

}  // namespace shapes
