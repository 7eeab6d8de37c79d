/*
 * Measures how far touches turn about a centre, from the signed angle between their old and new
 * directions.
 */
#include "games/pictures/construction_set/touchAngles.h"

#include <cmath>

namespace pictures::construction_set {

float turnAngle(const ofVec2f& previous, const ofVec2f& current, const ofVec2f& centre) {
  const ofVec2f b = previous - centre, a = current - centre;
  // Cross carries the sine and dot the cosine, both scaled by the same lengths: from (1, 0) to (0,
  // 1) they are 1 and 0, which gives 90 degrees.
  const double cross = static_cast<double>(b.x) * a.y - static_cast<double>(b.y) * a.x;
  const double dot = static_cast<double>(b.x) * a.x + static_cast<double>(b.y) * a.y;
  return static_cast<float>(std::atan2(cross, dot) * 180.0 / M_PI);
}

float largestTouchAngle(const TouchPoints& current, const TouchPoints& previous, const ofVec2f& centre) {
  float best = 0;
  for (const auto& [id, point] : current) {
    const auto before = previous.find(id);
    if (before == previous.end()) continue;
    const float angle = turnAngle(before->second, point, centre);
    // Compared by magnitude but stored with its sign: of 10 and -30 degrees, -30 stays.
    if (std::fabs(angle) > std::fabs(best)) best = angle;
  }
  return best;
}

}  // namespace pictures::construction_set
