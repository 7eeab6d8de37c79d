#pragma once
// A point that drifts at random inside a small rectangle around its centre;
// it makes buttons and fireflies wobble.

#include "ofVec2f.h"

struct WanderingPoint {
  float centerX = 0, centerY = 0;  // rest position
  float x = 0, y = 0;              // current point
  float targetX = 0, targetY = 0;  // where it is heading
  float halfWidth = 0, halfHeight = 0;
  float speed = 0;  // pixels per frame at 60 frames per second

  // A point resting at `centre` that wanders within `half` pixels of it on
  // each axis, already heading for its first random target.
  static WanderingPoint around(const ofVec2f& centre, float half, float speed);

  // A random point inside the rectangle.
  ofVec2f randomTarget() const;
  // One step toward the target on each axis separately, at a fixed step of
  // speed x 60 / frame rate; a new target first when within 2 pixels.
  // Every call is one step.
  ofVec2f update();
};
