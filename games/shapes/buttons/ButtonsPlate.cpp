/*
 * Moves and draws a plate together with what lies on it. The list lying_ ties this together: place
 * and letGo edit it, and both ways of moving the plate shift its tokens by the same step. The
 * tokens are borrowed, not owned.
 */
#include "games/shapes/buttons/ButtonsPlate.h"

#include <algorithm>
#include <cmath>

#include "games/shapes/buttons/ButtonsRug.h"
#include "games/shapes/buttons/ButtonsToken.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::buttons {

bool ButtonsPlate::hitTest(int x, int y) const { return hitsCentredAt(*object_, position, x, y); }

bool ButtonsPlate::touchMoved(int x, int y, int touchId) {
  const ofVec2f point(static_cast<float>(x), static_cast<float>(y));
  if (!heldBy(touchId)) {
    if (!hitTest(x, y)) return false;
    touches_[touchId] = point;
  }
  // Only the first finger in touches_ moves the plate, so two fingers do not add up their steps. A
  // new touch has a step of zero, its point having just been stored.
  if (touches_.begin()->first == touchId) {
    const ofVec2f step = point - touches_[touchId];
    if (stepOnTable(position, step)) {
      const ofVec3f shift(step.x, step.y, 0);
      for (ButtonsToken* token : lying_) {
        // A token held by a finger follows that finger, not the plate.
        if (!token->held()) token->shift(shift);
      }
    }
  }
  touches_[touchId] = point;
  return true;
}

// Does not check for a token already in the list; placeFreeTokens and dropToken ask holds first in
// free play.
void ButtonsPlate::place(ButtonsToken* token, bool animate, bool lock) {
  lying_.push_back(token);
  const float a = ofDegToRad(ofRandom(0, 360));
  const int h = static_cast<int>(token->object()->getSize().x / 2);
  // Keeps the token within 140 of the centre: one 100 wide has h 50, so r stays at or below 90.
  const float r = ofRandom(0, static_cast<float>(140 - h));
  token->setTarget(position.x + r * std::cos(a), position.y + r * std::sin(a), animate);
  if (lock) token->draggable = false;
}

bool ButtonsPlate::holds(const ButtonsToken* token) const {
  return std::find(lying_.begin(), lying_.end(), token) != lying_.end();
}

void ButtonsPlate::letGo(const ButtonsToken* token) {
  lying_.erase(std::remove(lying_.begin(), lying_.end(), token), lying_.end());
}

void ButtonsPlate::moveTo(const ofVec3f& to) {
  const ofVec3f step = to - position;
  position = to;
  if (rug != nullptr) rug->position = to;
  for (ButtonsToken* token : lying_) token->shift(step);
}

void ButtonsPlate::draw() const {
  const ofVec2f size = object_->getSize();
  ofSetColor(255);
  ofEnableAlphaBlending();
  ofPushMatrix();
  ofTranslate(position.x, position.y, position.z);
  ofRotateZ(angle);
  ofTranslate(10 - size.x / 2, 10 - size.y / 2);
  object_->drawAt(0, 0);
  if (pattern != nullptr) {
    const ofVec2f p = pattern->getSize();
    ofTranslate(size.x / 2 - 10, size.y / 2 - 10);
    // Undoes the plate's turn about its centre, so the pattern stays upright.
    ofRotateZ(-angle);
    pattern->drawAt(static_cast<int>(-p.x / 2), static_cast<int>(-p.y / 2));
  }
  ofPopMatrix();
  ofDisableAlphaBlending();
}

}  // namespace shapes::buttons
