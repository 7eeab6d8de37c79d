/*
 * Moves, tests and draws a token, and holds the edge and hit-test steps that rugs share. A drag
 * shifts the position directly and remembers its last step; glide, goHome and an animated
 * setTarget instead set the two ends of a move, which updateMove turns into positions while the
 * sequence plays. glide belongs after a drag, since it reads that last step.
 */
#include "games/shapes/buttons/ButtonsToken.h"

#include "games/shapes/TableGlide.h"
#include "ofGraphics.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::buttons {

TokenName splitTokenName(const std::string& name) {
  TokenName parts;
  const std::size_t first = name.find('_');
  if (first == std::string::npos) {
    parts.colour = name;
    return parts;
  }
  parts.colour = name.substr(0, first);
  // In "red__circle" the second "_" is at 4, straight after the first, so size takes zero
  // characters and shape starts at 5.
  const std::size_t second = name.find('_', first + 1);
  if (second == std::string::npos) {
    parts.size = name.substr(first + 1);
  } else {
    parts.size = name.substr(first + 1, second - first - 1);
    parts.shape = name.substr(second + 1);
  }
  return parts;
}

bool insideTable(float x, float y) { return x > 0 && x < 1920 && y > 0 && y < 1080; }

// A refused step is dropped whole, not cut at the edge: from x 1915, a step of 10 leaves both
// coordinates as they were.
bool stepOnTable(ofVec3f& position, const ofVec2f& step) {
  if (!insideTable(position.x + step.x, position.y + step.y)) return false;
  position.x += step.x;
  position.y += step.y;
  return true;
}

bool hitsCentredAt(ofxInteractiveObject& object, const ofVec3f& centre, int x, int y) {
  const ofVec3f kept = object.getPosition();
  const ofVec2f half = object.getSize() * 0.5f;
  object.setPosition(centre.x - half.x, centre.y - half.y, centre.z);
  const bool hit = object.hitTest(static_cast<float>(x), static_cast<float>(y));
  object.setPosition(kept);
  return hit;
}

// parts_ is split from name_, so name_ has to stay declared before it in the class.
ButtonsToken::ButtonsToken(ofxInteractiveObject* object, const AnimationSeq& move, int id)
    : object_(object), name_(object->getName()), parts_(splitTokenName(name_)), move_(move), id_(id) {
  move_.isPlaying = false;
}

bool ButtonsToken::hitTest(int x, int y) const { return hitsCentredAt(*object_, position, x, y); }

bool ButtonsToken::touchMoved(int x, int y, int touchId) {
  if (!draggable) return false;
  const ofVec2f point(static_cast<float>(x), static_cast<float>(y));
  if (touches_.empty()) {
    if (!hitTest(x, y)) return false;
    touches_[touchId] = point;
    // Catching a moving token stops its move, and the end is set to where it is now, so the old
    // target is forgotten.
    move_.pause();
    moveEnd = position;
  } else if (!heldBy(touchId)) {
    return false;
  }
  const ofVec2f step = point - touches_[touchId];
  if (stepOnTable(position, step)) {
    lastStep.set(step.x, step.y, 0);
  } else {
    // Clearing the step at the edge keeps a later glide from carrying on an older one.
    lastStep.set(0, 0, 0);
  }
  touches_[touchId] = point;
  return true;
}

bool ButtonsToken::release(int touchId) { return touches_.erase(touchId) != 0; }

void ButtonsToken::setTarget(float x, float y, bool animate) {
  if (animate) {
    move_.play();
    moveStart = position;
  } else {
    // Both ends of the move become the new position, so a sequence still playing keeps the token
    // there.
    position.set(x, y, 0);
    moveStart = position;
  }
  moveEnd.set(x, y, 0);
}

void ButtonsToken::glide() {
  move_.play();
  moveStart = position;
  const ofVec2f end = glideEndOnTable(ofRectangle(0, 0, 1920, 1080), ofVec2f(position.x, position.y),
                                      ofVec2f(lastStep.x, lastStep.y));
  moveEnd.set(end.x, end.y, position.z);
}

void ButtonsToken::goHome() {
  move_.play();
  moveStart = position;
  moveEnd = home;
}

void ButtonsToken::updateMove() {
  move_.update();
  if (!move_.isPlaying) return;
  const float v = move_.getValue();
  position.x = moveStart.x + (moveEnd.x - moveStart.x) * v;
  position.y = moveStart.y + (moveEnd.y - moveStart.y) * v;
}

void ButtonsToken::shift(const ofVec3f& step) {
  position += step;
  // The ends shift too; otherwise the next updateMove of a running move would put the token back
  // on its old path.
  moveStart += step;
  moveEnd += step;
}

void ButtonsToken::draw() const {
  if (scale.x == 0 || scale.y == 0) return;
  const ofVec2f size = object_->getSize();
  ofSetColor(255);
  ofEnableAlphaBlending();
  ofPushMatrix();
  ofTranslate(position.x, position.y, position.z);
  // Scaling sits between the two shifts, so the picture grows about its centre and not its corner.
  ofScale(scale.x, scale.y, scale.z);
  ofTranslate(-size.x / 2, -size.y / 2);
  object_->drawAt(0, 0);
  ofPopMatrix();
  ofDisableAlphaBlending();
}

}  // namespace shapes::buttons
