/*
 * Keeps the position of one item and copies it to the scene object. The position changes by the
 * steps of a single finger in moveTouch(), or by the move sequence that moveTo() starts and
 * update() runs. grab() pauses that sequence, so a glide does not pull against the finger.
 */
#include "games/shapes/right_place/RightPlaceItem.h"

#include <algorithm>

#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::right_place {

RightPlaceItem::RightPlaceItem(std::string type, ofxInteractiveObject* object, const AnimationSeq& move, int x, int y)
    : type_(std::move(type)), object_(object), move_(move) {
  move_.isPlaying = false;
  start = position = goal = ofVec3f(static_cast<float>(x), static_cast<float>(y), 0);
  place();
  setRotation(ofRandom(0, 360));
}

void RightPlaceItem::place() { object_->setTargetPosition(position, true); }

void RightPlaceItem::setRotation(float degrees) {
  rotation_ = degrees;
  object_->setTargetRotation(0, 0, rotation_, true);
}

ofVec3f RightPlaceItem::centre() const {
  const ofVec3f at = object_->getPosition();
  const ofVec2f half = object_->getSize() * 0.5f;
  return ofVec3f(at.x + half.x, at.y + half.y, position.z);
}

void RightPlaceItem::update() {
  move_.update();
  if (!move_.isPlaying) return;
  const float v = move_.getValue();
  // Covers the fraction v of what is left: from 100 towards 200 with v at 0.25, x becomes 125,
  // then 143.75. A factor of 1 lands on the goal.
  position.x += (goal.x - position.x) * v;
  position.y += (goal.y - position.y) * v;
  place();
}

void RightPlaceItem::grab(int x, int y, int id) {
  move_.pause();
  goal = position;
  touches_.push_back({x, y, id});
}

void RightPlaceItem::moveTouch(int x, int y, int id) {
  for (ItemTouch& touch : touches_) {
    if (touch.id != id) continue;
    const int oldX = touch.x, oldY = touch.y;
    // Stored even while several fingers hold the item, so that the one left at the end moves it
    // from its latest point, without a jump.
    touch.x = x;
    touch.y = y;
    if (touches_.size() != 1) continue;
    const ofVec3f step(static_cast<float>(x - oldX), static_cast<float>(y - oldY), 0);
    position += step;
    lastStep = step;
    place();
    goal = position;
  }
}

int RightPlaceItem::removeTouch(int id) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const ItemTouch& t) { return t.id == id; });
  if (it == touches_.end()) return -1;
  touches_.erase(it);
  return static_cast<int>(touches_.size());
}

void RightPlaceItem::moveTo(const ofVec3f& to) {
  goal = to;
  move_.play();
}

}  // namespace shapes::right_place
