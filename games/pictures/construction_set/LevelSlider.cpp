/*
 * Drags a knob along a vertical track and turns the place where it is let go into a level. handle
 * stores each finger's last point in touches_ and moves the knob by the difference; when the knob
 * is let go, snap picks the stop and reports whether level_ changed.
 */
#include "games/pictures/construction_set/LevelSlider.h"

#include "ofMath.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::construction_set {

bool LevelSlider::handle(ofxInteractiveObject* knob, float x, float y, int id, bool released) {
  if (knob == nullptr) return false;
  if (released) {
    // Counted before the erase, which would otherwise hide whether another finger was on the knob.
    const bool onlyFinger = touches_.size() == 1;
    const bool held = touches_.erase(id) != 0;
    return onlyFinger && held ? snap(*knob) : false;
  }
  const auto holding = touches_.find(id);
  if (holding != touches_.end() && knob->hitTest(x, y)) {
    ofVec3f p = knob->getPosition();
    p.y = ofClamp(p.y + (y - holding->second.y), kEasyY, kHardY);
    knob->setPosition(p);
    knob->setTargetPosition(p);
  }
  // Tested again because the knob may just have moved: held back by the clamp, it can lose a
  // finger that travels on.
  if (knob->hitTest(x, y)) {
    touches_[id] = ofVec2f(x, y);
    return false;
  }
  if (holding != touches_.end()) {
    touches_.erase(id);
    return snap(*knob);
  }
  return false;
}

void LevelSlider::letGo(ofxInteractiveObject* knob, int id) {
  if (touches_.erase(id) == 0 || !touches_.empty() || knob == nullptr) return;
  knob->setTargetPosition(ofVec3f(kStopX, level_ == "hard" ? kHardY : kEasyY, 0));
}

bool LevelSlider::snap(ofxInteractiveObject& knob) {
  const ofVec2f half = knob.getSize() / 2;
  const ofVec3f at = knob.getPosition();
  const ofVec2f centre(at.x + half.x, at.y + half.y);
  const float toEasy = centre.distance(ofVec2f(kStopX, kEasyY) + half);
  const float toHard = centre.distance(ofVec2f(kStopX, kHardY) + half);
  const std::string before = level_;
  // A knob at y 580 is 70 from easy and 90 from hard, so it goes to easy.
  if (toHard <= toEasy) {
    knob.setTargetPosition(ofVec3f(kStopX, kHardY, 0));
    level_ = "hard";
  } else {
    knob.setTargetPosition(ofVec3f(kStopX, kEasyY, 0));
    level_ = "easy";
  }
  return level_ != before;
}

}  // namespace pictures::construction_set
