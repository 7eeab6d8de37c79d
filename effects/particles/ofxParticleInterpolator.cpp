/*
 * Holds a curve as a list of points, reads it by linear interpolation and changes its values in
 * place. Points are searched in the order they were added and are not sorted.
 */
#include "effects/particles/ofxParticleInterpolator.h"

#include "ofRandom.h"

namespace effects {

void ofxParticleInterpolator::addPoint(float time, float value) {
  if (points.empty() && time != 0.0f) points.push_back({0.0f, 0.0f});
  points.push_back({time, value});
}

float ofxParticleInterpolator::getValue(float t) const {
  float result = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[i + 1];
    // Both ends count, so at a time shared by two pairs the later pair overwrites the earlier
    // result.
    if (a.time <= t && t <= b.time) {
      const float span = b.time - a.time;
      // Two points at one time: the later one's value (no division by 0).
      result = span > 0 ? a.value + (t - a.time) * (b.value - a.value) / span : b.value;
    }
  }
  if (t > 1 && !points.empty()) result = points.back().value;
  return result;
}

void ofxParticleInterpolator::scaleValues(float factor) {
  for (Point& p : points) p.value *= factor;
}

void ofxParticleInterpolator::applyVariation(int variationPercent, int scalePercent) {
  for (Point& p : points) {
    // Value 50 at scale 200 gives v = 100; variation 10 then draws from 90 to 110, separately for
    // each point.
    const float v = p.value / 100.0f * static_cast<float>(scalePercent);
    p.value = ofRandom((100.0f - variationPercent) * v / 100.0f, (100.0f + variationPercent) * v / 100.0f);
  }
}

}  // namespace effects
