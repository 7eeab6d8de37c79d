/*
 * Turns pointer reports into a number of players. The first hit on the pip sets an anchor; later
 * hits move the pip by the vertical distance from the anchor and renew it, while a release or a
 * miss clears it and snaps the pip.
 */
#include "games/action/balloons/BalloonSlider.h"

#include <algorithm>

#include "scene/ofxInteractiveObject.h"

namespace action::balloons {

const ofVec2f BalloonSlider::kStopPoints[kStops] = {{16, 618}, {16, 705}, {16, 795}, {16, 890}};

int BalloonSlider::nearestStop(ofVec2f corner, ofVec2f size) {
  const ofVec2f half = size * 0.5f;
  const ofVec2f centre = corner + half;
  float best = 1000000.0f;
  int chosen = 0;
  for (int i = 0; i < kStops; ++i) {
    const float d = centre.distance(kStopPoints[i] + half);
    // With the corner at (16, 750), stops 1 and 2 are both 45 away; the strict test keeps 1.
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  return chosen;
}

float BalloonSlider::clampY(float y) { return std::clamp(y, kStopPoints[0].y, kStopPoints[kStops - 1].y); }

int BalloonSlider::snap(ofxInteractiveObject* pip) {
  const ofVec3f at = pip->getPosition();
  const int stop = nearestStop(ofVec2f(at.x, at.y), pip->getSize());
  pip->setTargetPosition(kStopPoints[stop].x, kStopPoints[stop].y, 0);
  return stop + 1;
}

int BalloonSlider::drag(ofxInteractiveObject* pip, float x, float y, bool released) {
  if (pip == nullptr) return 0;
  if (released) {
    if (!anchor_) return 0;
    anchor_.reset();
    return snap(pip);
  }
  if (anchor_ && pip->hitTest(x, y)) {
    const ofVec3f at = pip->getPosition();
    const float newY = clampY(at.y + (y - anchor_->y));
    pip->setTargetPosition(at.x, newY, at.z, true);
  }
  if (pip->hitTest(x, y)) {
    // Renewing the anchor makes the next move count from here; the old one would add the same
    // distance again.
    anchor_ = ofVec2f(x, y);
    return 0;
  }
  if (anchor_) {
    anchor_.reset();
    return snap(pip);
  }
  return 0;
}

}  // namespace action::balloons
