#include "app/helpers/WanderingPoint.h"

#include "ofLoopClock.h"
#include "ofRandom.h"

#include <cmath>

WanderingPoint WanderingPoint::around(const ofVec2f& centre, float half, float speed) {
  WanderingPoint p;
  p.centerX = p.x = centre.x;
  p.centerY = p.y = centre.y;
  p.halfWidth = p.halfHeight = half;
  p.speed = speed;
  const ofVec2f target = p.randomTarget();
  p.targetX = target.x;
  p.targetY = target.y;
  return p;
}

ofVec2f WanderingPoint::randomTarget() const {
  return ofVec2f(ofRandom(centerX - halfWidth, centerX + halfWidth),
                 ofRandom(centerY - halfHeight, centerY + halfHeight));
}

ofVec2f WanderingPoint::update() {
  if (std::hypot(targetX - x, targetY - y) < 2) {
    ofVec2f t = randomTarget();
    targetX = t.x;
    targetY = t.y;
  }
  float step = 60.f / ofGetFrameRate() * speed;
  auto move = [step](float& v, float target) {
    if (target > v)
      v += step;
    else if (target < v)
      v -= step;
  };
  move(x, targetX);
  move(y, targetY);
  return ofVec2f(x, y);
}
