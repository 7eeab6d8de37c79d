#include "games/shapes/buttons/ButtonsRug.h"

#include "games/shapes/buttons/ButtonsToken.h"
#include "ofGraphics.h"
#include "ofRectangle.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::buttons {

bool ButtonsRug::hitTest(int x, int y) const {
  const ofVec2f size = object_->getSize();
  const ofVec3f corner(position.x - size.x / 2, position.y - size.y / 2, position.z);
  object_->setHitRect(ofRectangle(corner.x, corner.y, size.x, size.y));
  const ofVec3f kept = object_->getPosition();
  object_->setPosition(corner);
  const bool hit = object_->hitTest(static_cast<float>(x), static_cast<float>(y));
  object_->setPosition(kept);
  return hit;
}

bool ButtonsRug::touchMoved(int x, int y, int touchId) {
  const ofVec2f point(static_cast<float>(x), static_cast<float>(y));
  if (touches_.empty()) {
    if (!hitTest(x, y)) return false;
    touches_[touchId] = point;
  } else if (!heldBy(touchId)) {
    return false;
  }
  const ofVec2f step = point - touches_[touchId];
  if (insideTable(position.x + step.x, position.y + step.y)) {
    position.x += step.x;
    position.y += step.y;
  }
  touches_[touchId] = point;
  return true;
}

void ButtonsRug::draw() const {
  const ofVec2f size = object_->getSize();
  ofSetColor(255);
  ofEnableAlphaBlending();
  ofPushMatrix();
  ofTranslate(position.x - size.x / 2, position.y - size.y / 2, position.z);
  object_->drawAt(0, 0);
  ofPopMatrix();
  ofDisableAlphaBlending();
}

}  // namespace shapes::buttons
