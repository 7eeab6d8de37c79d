/*
 * Drags a cover by the finger on it, and times and draws its blinks. touch() stores finger points
 * and raises a flag; updateDrag() later turns them into one move through step(), which a release
 * calls directly. updateBlink() changes the shown state that draw() reads.
 */
#include "games/shapes/amusing_shapes/CoverItem.h"

#include "app/helpers/randomInt.h"
#include "games/shapes/amusing_shapes/CoverFiles.h"
#include "games/shapes/amusing_shapes/RowLayout.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::amusing_shapes {

CoverItem::CoverItem(ofxInteractiveObject* coverObject, ofxInteractiveObject* eyePicture, const EyeOffsets* offsets)
    : object(coverObject) {
  plain = object == nullptr || object->getName().find('_') == std::string::npos;
  // The eye picture is kept only when offsets come with it; otherwise eyes stays null, and
  // updateBlink() and draw() skip the blink.
  if (offsets != nullptr) {
    leftEye = offsets->left;
    rightEye = offsets->right;
    eyes = eyePicture;
  }
  if (eyes != nullptr) blinks_.start(leftEye, rightEye);
}

bool CoverItem::touch(float x, float y, int id, bool released) {
  touched = true;
  if (released) {
    const auto finger = touches.find(id);
    if (finger == touches.end()) return false;
    // The finger's last step is carried out before it lets go, whether or
    // not an update came between that step and the release.
    finger->second = ofVec2f(x, y);
    step();
    // Erased only after step(), which needs the finger still in the map to move the cover.
    touches.erase(id);
    return true;
  }
  if (!touches.empty() && touches.count(id) == 0) return false;
  if (touches.empty()) {
    if (object == nullptr || !object->hitTest(x, y)) return false;
    // Where the finger took the cover: its first step counts from there.
    previousTouches[id] = ofVec2f(x, y);
  }
  touches[id] = ofVec2f(x, y);
  return true;
}

void CoverItem::updateDrag() {
  if (!touched) return;
  step();
  touched = false;
}

void CoverItem::step() {
  if (!touches.empty() && object != nullptr) {
    const auto lowest = touches.begin();
    const auto before = previousTouches.find(lowest->first);
    if (before != previousTouches.end()) {
      const ofVec2f d = lowest->second - before->second;
      ofVec3f p = object->getPosition() + ofVec3f(d.x, d.y, 0);
      const ofVec2f half = object->getSize() / 2;
      const float cx = p.x + half.x, cy = p.y + half.y;
      // The clamp acts on the centre, so half the cover may leave the frame: at width 200 and p.x
      // -150 the centre is -50, is clamped to 0, and p.x becomes -100.
      p.x += ofClamp(cx, 0, kFrameWidth) - cx;
      p.y += ofClamp(cy, 0, kFrameHeight) - cy;
      object->setTargetPosition(p, true);
    }
  }
  // Without this the next step would add the same distance again.
  previousTouches = touches;
}

bool CoverItem::updateBlink() {
  if (eyes == nullptr) return false;
  const int64_t now = static_cast<int64_t>(ofGetElapsedTimeMillis());
  const bool before = eyesShown_;
  // A blink that falls due while the eyes are shown does not prolong them: shown at 5000 with a
  // draw of 250, they go at the first update from 5250 on.
  if (blinks_.update(true, false, scene::MascotEyes::kGrownEyeScale).blink && !eyesShown_) {
    eyesShown_ = true;
    blinkEnd_ = now + tesmira::randomInt(100, 400);
  }
  if (eyesShown_ && now >= blinkEnd_) eyesShown_ = false;
  return eyesShown_ != before;
}

void CoverItem::draw() const {
  if (object == nullptr) return;
  object->draw();
  if (!eyesShown_ || eyes == nullptr) return;
  const ofVec3f at = object->getPosition();
  ofEnableAlphaBlending();
  ofSetColor(255);
  for (const ofVec3f& eye : {leftEye, rightEye}) {
    eyes->drawAt(static_cast<int>(at.x + eye.x), static_cast<int>(at.y + eye.y));
  }
  ofDisableAlphaBlending();
}

}  // namespace shapes::amusing_shapes
