/*
 * Eases one icon toward its targets and draws it at its resting position plus the finger's offset.
 * Position and drag offset are kept apart, so the icon can slide to a new place in the list while
 * it is held. The owner sets targets and the dragging flag, and each update moves the values on.
 */
#include "robot_game/panel/HistoryIcon.h"

#include <cmath>

#include "ofGraphics.h"
#include "ofMath.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
int alphaByte(float a) { return static_cast<int>(ofClamp(a, 0, 255)); }
}  // namespace

ofVec2f HistoryIcon::pictureSize() const { return object ? object->getSize() : ofVec2f(0, 0); }

void HistoryIcon::init(ofxInteractiveObject* picture, float x, float y, float targetX, float targetY, int cmd) {
  alpha = 0;
  alphaTarget = 255;
  position.set(x, y);
  target.set(targetX, targetY);
  object = picture;
  command = cmd;
  ofVec2f size = pictureSize();
  rect.set(position.x, position.y, size.x, size.y);
  scale = scaleTarget = removeFade = 1;
  dragOffset.set(0, 0);
  dragging = false;
}

void HistoryIcon::update() {
  ofVec2f size = pictureSize();
  if (dragging) {
    if (size.x > 0) {
      // For a picture 60 wide the fade is 1 up to an offset of 47, 0.5 at 77 and 0 from 107 on. A
      // width of zero would leave no range to map, hence the plain switch at 47 below.
      removeFade = ofMap(dragOffset.x, 47, size.x + 47, 1, 0, true);
    } else {
      removeFade = dragOffset.x > 47 ? 0 : 1;
    }
  } else {
    dragOffset.x = lerp(dragOffset.x, 0, 0.2f);
    dragOffset.y = lerp(dragOffset.y, 0, 0.2f);
    removeFade = lerp(removeFade, 1, 0.2f);
  }
  position.x = lerp(position.x, target.x, 0.2f);
  position.y = lerp(position.y, target.y, 0.2f);
  alpha = lerp(alpha, alphaTarget, 0.2f);
  scale = lerp(scale, scaleTarget, 0.2f);
  // The rectangle leaves out dragOffset; a caller that needs the drawn place must add it.
  rect.set(position.x, position.y, size.x, size.y);
}

bool HistoryIcon::arrived() const { return position.distance(target) < 0.5f; }

bool HistoryIcon::isAtRest() const {
  return !dragging && position.distance(target) < 0.05f && dragOffset.length() < 0.05f && std::fabs(alpha - alphaTarget) < 0.5f &&
         std::fabs(scale - scaleTarget) < 0.005f && std::fabs(removeFade - 1) < 0.005f;
}

void HistoryIcon::draw() {
  const int shown = alphaByte(removeFade * alpha);
  ofSetColor(160, shown);
  ofDrawRectangle(position.x + 4, position.y + 82, 60, 3);
  if (object) {
    ofVec2f size = pictureSize();
    ofPushMatrix();
    // The origin moves to the picture's centre before scaling and back by half the size after it,
    // so the icon grows and shrinks around its centre.
    ofTranslate(position.x + dragOffset.x + size.x / 2, position.y + dragOffset.y + size.y / 2);
    ofScale(scale, scale);
    ofTranslate(-size.x / 2, -size.y / 2);
    ofSetColor(255, shown);
    object->drawAt(0, 0, 0, 0);
    ofPopMatrix();
  }
  ofSetColor(255);
}

}  // namespace robot_game
