/*
 * Keeps the transform, selection and fingers of one shape, and draws it through a scene object it
 * does not own. handleTouch only records: it stores finger positions, picks a handle and sets
 * dirty_. update later compares touches_ with touchesPrev_, the positions at the last applied
 * update, and turns the difference into a move, scale or turn. The hit tests and draw derive the
 * body and handles from the same position_, scale_ and rotation_, so a change to the geometry of
 * one must be made in the other.
 */
#include "games/pictures/construction_set/PlacedShape.h"

#include <algorithm>
#include <cmath>

#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::construction_set {

namespace {

// Two fingers moving apart by 20 px grow the shape by 0.03 (linear, not
// clamped: 40 px give 0.06).
float pinchToScale(float pixels) { return ofMap(pixels, -20, 20, -0.03f, 0.03f, false); }

// Strictly inside (20, 20)-(1900, 1060).
bool insideDragBounds(const ofVec2f& p) { return p.x > 20 && p.x < 1900 && p.y > 20 && p.y < 1060; }

}  // namespace

void PlacedShape::init(ofxInteractiveObject* object, float x, float y, float rotationOffset,
                       ofxInteractiveObject* rotateHandle, ofxInteractiveObject* scaleHandle) {
  object_ = object;
  rotateHandle_ = rotateHandle;
  scaleHandle_ = scaleHandle;
  position_.set(x, y, 0);
  scale_ = object ? object->getScale().x : 1.0f;
  // Adding the ring's turn lets the shape keep the angle it had on the ring.
  rotation_ = (object ? object->getTargetRotation().z : 0.0f) + rotationOffset;
  colour_ = object ? object->getColor() : ofColor(255);
  selected_ = false;
  released_ = false;
  releaseTime_ = 0;
}

bool largerScaleFirst(const PlacedShape& a, const PlacedShape& b) { return a.scale() > b.scale(); }

bool PlacedShape::onScreen() const {
  return position_.x > 0 && position_.x < 1920 && position_.y > 0 && position_.y < 1080;
}

// ---- touches ------------------------------------------------------------------

void PlacedShape::handleTouch(float x, float y, int id, bool released) {
  dirty_ = true;
  if (released) {
    const bool erased = touches_.erase(id) != 0;
    if (handleOwner_ == id) handle_ = Handle::None;
    // A release of a finger this shape never held must not start the timer, because onRelease
    // tells every shape about every lifted finger.
    if (touches_.empty() && erased) {
      released_ = true;
      releaseTime_ = ofGetElapsedTimeMillis();
    }
    return;
  }
  // Moves come through here as well as presses, so a finger that slides onto a handle grabs it. If
  // both handles are hit, Scale wins because it is tested last.
  if (handle_ == Handle::None) {
    if (hitRotateHandle(x, y)) {
      handleOwner_ = id;
      handle_ = Handle::Rotate;
    }
    if (hitScaleHandle(x, y)) {
      handleOwner_ = id;
      handle_ = Handle::Scale;
    }
  }
  touches_[id] = ofVec2f(x, y);
  selected_ = true;
  released_ = false;
  releaseTime_ = 0;
}

// ---- hit tests ----------------------------------------------------------------

ofVec2f PlacedShape::naturalSize() const { return object_ ? object_->getSize() : ofVec2f(); }

// Returns an offset from the centre, not a screen point. With rotation_ 90, a finger 100 below the
// centre gives (100, 0).
ofVec3f PlacedShape::unturned(float x, float y) const {
  const ofVec2f d = ofVec2f(x - position_.x, y - position_.y).getRotated(-rotation_);
  return ofVec3f(d.x, d.y, 0);
}

bool PlacedShape::hitAt(ofxInteractiveObject* object, const ofVec3f& topLeft, const ofVec3f& point) {
  if (object == nullptr) return false;
  const ofVec3f kept = object->getPosition();
  object->setPosition(topLeft);
  const bool hit = object->hitTest(point.x, point.y);
  object->setPosition(kept);
  return hit;
}

// Divides the finger's offset by the scale and tests it against the object at natural size. At
// scale 0.5 a finger 50 right of the centre is tested 100 right of it. The scale check also
// prevents a division by zero before init.
bool PlacedShape::hitBody(float x, float y) const {
  if (object_ == nullptr || !(scale_ > 0)) return false;
  const ofVec2f size = naturalSize();
  const ofVec3f p = position_ + unturned(x, y) / scale_;
  return hitAt(object_, ofVec3f(position_.x - size.x / 2, position_.y - size.y / 2, position_.z), p);
}

// The handle keeps its size at any scale, so the offset is not divided here. For a 400 by 300
// object at scale 0.5 around (960, 540), the handle's centre is (1060, 615).
bool PlacedShape::hitScaleHandle(float x, float y) const {
  if (scaleHandle_ == nullptr) return false;
  const ofVec2f size = naturalSize(), handle = scaleHandle_->getSize();
  const ofVec3f p = position_ + unturned(x, y);
  const ofVec3f corner(position_.x + size.x * scale_ / 2 - handle.x / 2,
                       position_.y + size.y * scale_ / 2 - handle.y / 2, position_.z);
  return hitAt(scaleHandle_, corner, p);
}

bool PlacedShape::hitRotateHandle(float x, float y) const {
  if (rotateHandle_ == nullptr) return false;
  const ofVec2f size = naturalSize(), handle = rotateHandle_->getSize();
  const ofVec3f p = position_ + unturned(x, y);
  // With that same 400 by 300 object, half the scaled height is 75 and the gap 40, so the handle's
  // centre is (960, 425).
  const ofVec3f corner(position_.x - handle.x / 2, position_.y - (size.y * scale_ / 2 + kRotateHandleGap) - handle.y / 2,
                       position_.z);
  return hitAt(rotateHandle_, corner, p);
}

// ---- update -------------------------------------------------------------------

void PlacedShape::setScale(float value) { scale_ = ofClamp(value, kMinScale, kMaxScale); }
void PlacedShape::scaleBy(float pixels) { setScale(scale_ + pinchToScale(pixels)); }
// A turn of 40 in one update becomes 15, and the rest is lost because touchesPrev_ moves on
// regardless. rotation_ is not wrapped at 360.
void PlacedShape::turnBy(float angle) { rotation_ += ofClamp(angle, -kMaxTurnStep, kMaxTurnStep); }

bool PlacedShape::update() {
  if (released_ && ofGetElapsedTimeMillis() - releaseTime_ > kSelectedAfterRelease) {
    selected_ = false;
    released_ = false;
  }
  applyTouches();
  const Look now = look();
  const bool changed = !(now == lastLook_);
  lastLook_ = now;
  return changed;
}

void PlacedShape::applyTouches() {
  if (!dirty_) return;
  const ofVec2f centre(position_.x, position_.y);
  const auto now = touches_.find(handleOwner_), before = touchesPrev_.find(handleOwner_);
  // A finger needs a point in both maps to give a step, so one that has just landed changes
  // nothing until it moves.
  const bool ownerMoved = now != touches_.end() && before != touchesPrev_.end();
  if (handle_ == Handle::Scale) {
    // A finger that goes from 100 to 120 away from the centre adds 20 px, which is 0.03 of scale.
    if (ownerMoved) scaleBy((now->second - centre).length() - (before->second - centre).length());
  } else if (handle_ == Handle::Rotate) {
    if (ownerMoved) turnBy(turnAngle(before->second, now->second, centre));
  } else {
    moveOrPinch();
  }
  // Must follow the steps above, which need the old points. Several moves between two updates
  // count as one, from the first point to the last.
  touchesPrev_ = touches_;
  dirty_ = false;
}

void PlacedShape::moveOrPinch() {
  const ofVec2f centre(position_.x, position_.y);
  if (touches_.size() == 1) {
    const auto& [id, c] = *touches_.begin();
    const auto before = touchesPrev_.find(id);
    if (before != touchesPrev_.end() && insideDragBounds(c)) {
      position_ += ofVec3f(c.x - before->second.x, c.y - before->second.y, 0);
    }
  } else if (touches_.size() == 2) {
    // The fingers' distances from the shape's centre are summed, but of their turns only the
    // larger counts: 4 and -6 degrees turn the shape by -6.
    float spread = 0;
    float best = 0;
    for (const auto& [id, point] : touches_) {
      const auto before = touchesPrev_.find(id);
      if (before == touchesPrev_.end()) continue;
      spread += (point - centre).length() - (before->second - centre).length();
      const float angle = turnAngle(before->second, point, centre);
      if (std::fabs(angle) > std::fabs(best)) best = angle;
    }
    scaleBy(spread);
    turnBy(best);
  }
}

// ---- draw ---------------------------------------------------------------------

void PlacedShape::draw() const {
  if (object_ == nullptr) return;
  const ofVec2f size = naturalSize();
  const float w = size.x, h = size.y;
  ofPushMatrix();
  ofTranslate(position_);
  ofScale(scale_, scale_, scale_);
  ofRotateZ(rotation_);
  ofTranslate(-w / 2, -h / 2);
  ofEnableAlphaBlending();
  ofSetColor(colour_);
  object_->drawAt(0, 0);
  if (selected_ && scale_ > 0) {
    // Undoes the shape's scale so that dots and handles keep their size on screen. The frame's
    // lengths are therefore multiplied by scale_ again: a width of 400 at scale 0.5 gives 212,
    // including the margin of 6 on each side.
    const float back = 1 / scale_;
    ofPushMatrix();
    ofSetColor(15);
    ofFill();
    ofScale(back, back, back);
    ofTranslate(-6, -6);
    const float frameW = scale_ * w + 12, frameH = scale_ * h + 12;
    for (float t = 0; t < frameW; t += 7) {
      ofDrawCircle(t, 0, 1);
      ofDrawCircle(t, frameH, 1);
    }
    for (float t = 0; t < frameH; t += 7) {
      ofDrawCircle(0, t, 1);
      ofDrawCircle(frameW, t, 1);
    }
    // Six dots lead up from the frame's top, which lies 6 above the shape's edge, so the last is
    // 41 above that edge, next to the turn handle's centre at 40.
    for (float t = 0; t >= -35; t -= 7) ofDrawCircle(frameW / 2, t, 1);
    ofPopMatrix();
    if (scaleHandle_ != nullptr) {
      const ofVec2f handle = scaleHandle_->getSize();
      ofPushMatrix();
      ofTranslate(w, h);
      ofScale(back, back, back);
      ofTranslate(-handle.x / 2, -handle.y / 2);
      ofSetColor(255);
      scaleHandle_->drawAt(0, 0);
      ofPopMatrix();
    }
    if (rotateHandle_ != nullptr) {
      const ofVec2f handle = rotateHandle_->getSize();
      ofPushMatrix();
      ofTranslate(w / 2, 0);
      ofScale(back, back, back);
      ofTranslate(-handle.x / 2, -handle.y / 2 - kRotateHandleGap);
      ofSetColor(255);
      rotateHandle_->drawAt(0, 0);
      ofPopMatrix();
    }
  }
  ofDisableAlphaBlending();
  ofSetColor(255);
  ofPopMatrix();
}

}  // namespace pictures::construction_set
