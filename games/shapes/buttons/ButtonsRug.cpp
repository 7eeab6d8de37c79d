/*
 * Lets one finger at a time drag the rug, and paints its picture with the middle on the rug's
 * position. The first touch has to hit the rug; later moves of that finger add its travel, under
 * the edge rule of stepOnTable.
 */
#include "games/shapes/buttons/ButtonsRug.h"

#include "games/shapes/buttons/ButtonsToken.h"
#include "ofGraphics.h"
#include "ofRectangle.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::buttons {

bool ButtonsRug::hitTest(int x, int y) const {
  const ofVec2f size = object_->getSize();
  object_->setHitRect(ofRectangle(position.x - size.x / 2, position.y - size.y / 2, size.x, size.y));
  return hitsCentredAt(*object_, position, x, y);
}

bool ButtonsRug::touchMoved(int x, int y, int touchId) {
  const ofVec2f point(static_cast<float>(x), static_cast<float>(y));
  if (touches_.empty()) {
    if (!hitTest(x, y)) return false;
    touches_[touchId] = point;
  } else if (!heldBy(touchId)) {
    return false;
  }
  // A claiming press has just stored its own point, so its step is zero and the rug does not jump.
  stepOnTable(position, point - touches_[touchId]);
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
