#pragma once
// A value over a particle's life: straight lines between (time, value) points,
// times as fractions of the life (0 at birth, 1 at death).
//
// getValue(t) is the line of the last pair of neighbouring points whose times
// enclose t; 0 where no pair does (before the first point, between the last
// point and 1, and on a curve of fewer than two points); past 1 it is the last
// point's value. A curve whose first point is not at time 0 starts with (0, 0).

#include <vector>

namespace effects {

class ofxParticleInterpolator {
 public:
  struct Point {
    float time;
    float value;
  };

  virtual ~ofxParticleInterpolator() = default;

  void addPoint(float time, float value);
  float getValue(float t) const;
  // Every value times factor (a bounce's friction).
  void scaleValues(float factor);
  // Per point: v = v / 100 * scalePercent, then a random value between
  // (100 - variation) and (100 + variation) percent of that v.
  void applyVariation(int variationPercent, int scalePercent);

  std::vector<Point> points;
};

}  // namespace effects
