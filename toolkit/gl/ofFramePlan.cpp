#include "ofFramePlan.h"

#include <algorithm>
#include <cmath>

ofFramePlan ofFramePlanner::plan(int windowWidth, int windowHeight, bool appKnows, const ofRectangle& area) {
  const bool wholeRequested = wholeRequested_.exchange(false);
  ofFramePlan whole;
  if (wholeRequested || !appKnows || windowWidth <= 0 || windowHeight <= 0) return whole;
  if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) {
    return whole;
  }
  // Whole pixels that cover the area, inside the window (drawing rows, y down).
  const float x0 = std::max(0.0f, std::floor(area.x));
  const float y0 = std::max(0.0f, std::floor(area.y));
  const float x1 = std::min(static_cast<float>(windowWidth), std::ceil(area.x + area.width));
  const float y1 = std::min(static_cast<float>(windowHeight), std::ceil(area.y + area.height));
  ofFramePlan part;
  if (!(area.width > 0 && area.height > 0) || !(x1 > x0 && y1 > y0)) {
    part.kind = ofFramePlan::kNothing;
    return part;
  }
  if (!partialPresent_ || !enabled_) return whole;
  const float share = (x1 - x0) * (y1 - y0) / (static_cast<float>(windowWidth) * static_cast<float>(windowHeight));
  if (share > kMostOfWindow) return whole;
  part.kind = ofFramePlan::kPart;
  part.x = static_cast<int>(x0);
  part.width = static_cast<int>(x1 - x0);
  part.height = static_cast<int>(y1 - y0);
  part.y = windowHeight - static_cast<int>(y1);
  return part;
}
