/*
 * Makes a firefly at rest at its start point and moves it one frame at a time; step does nothing
 * until the owner sets active.
 */
#include "games/pictures/coloring/Firefly.h"

#include <cmath>

#include "ofRandom.h"

namespace pictures::coloring {

Firefly Firefly::make(int index, ofxInteractiveObject* object) {
  Firefly f;
  const bool left = index % 2 == 0;
  const float y0 = ofRandom(850, 900);
  f.start = f.current = f.drawn = ofVec2f(left ? 150.0f : 1750.0f, y0);
  f.columnX = left ? 100.0f : 1700.0f;
  f.target = ofVec2f(left ? ofRandom(-50, 250) : ofRandom(1550, 1850), 0);
  f.speed = 0.5f;
  f.active = false;
  f.object = object;
  return f;
}

ofVec2f Firefly::step() {
  if (!active) return current;
  if (current.y < 3) {
    current = start;
    return current;
  }
  // The margin of 2 is wider than the 0.5 step, so x cannot jump over the target and miss it.
  if (std::fabs(current.x - target.x) < 2) {
    target.x = ofRandom(columnX - 150, columnX + 150);
    target.y = 0;
  }
  const float dx = current.x < target.x ? speed : (current.x > target.x ? -speed : 0.0f);
  // The target's y is 0 and the restart comes below 3, so an active firefly climbs on every moving
  // step.
  const float dy = target.y < current.y ? -speed : 0.0f;
  current += ofVec2f(dx, dy);
  return current;
}

}  // namespace pictures::coloring
