/*
 * Turns held keys and mouse movement into moves of the camera node, one step per application
 * update. Besides the node's own transform it keeps an up vector and a point to look at; turns are
 * worked out on these two and then handed to the node. When something else has placed the node,
 * the pair is first read back from it. Each step ends by storing the node's pose, which the next
 * step compares with to notice such a move.
 */
#include "scene/ofxInteractiveCamera.h"

#include <cmath>

#include "ofEvents.h"
#include "ofInputState.h"
#include "ofKeyCodes.h"

namespace {

// NaN differs from everything, itself included: without this check a stored NaN pose would count
// as an outside move in every step and block turning for good.
bool isNumber(const ofQuaternion& q) {
  return !std::isnan(q.x) && !std::isnan(q.y) && !std::isnan(q.z) && !std::isnan(q.w);
}
bool isNumber(const ofVec3f& v) { return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z); }

}  // namespace

ofxInteractiveCamera::ofxInteractiveCamera(const std::string& cameraName) : name(cameraName) {}

// The events call back into this object, so both subscriptions must end before it is destroyed.
ofxInteractiveCamera::~ofxInteractiveCamera() {
  if (listening) {
    ofRemoveListener(ofEvents().update, this, &ofxInteractiveCamera::onUpdate);
    ofRemoveListener(ofEvents().keyPressed, this, &ofxInteractiveCamera::onKeyPressed);
  }
}

void ofxInteractiveCamera::startListening() {
  if (!listening) {
    ofAddListener(ofEvents().update, this, &ofxInteractiveCamera::onUpdate);
    ofAddListener(ofEvents().keyPressed, this, &ofxInteractiveCamera::onKeyPressed);
    listening = true;
  }
  readNodeDirections();
  // lastMouse starts at 0, 0. Skipping the turn in the first step, which stores the real mouse
  // position, keeps a held button from swinging the view by the whole distance.
  movedExternally = true;
}

void ofxInteractiveCamera::readNodeDirections() {
  upDir = getUpDir();
  lookTarget = getPosition() + getLookAtDir();
}

void ofxInteractiveCamera::setQuaternionOrientation(const ofQuaternion& q) {
  orientationQuat = q;
  // From here on getEulerAngles() returns a direction, not degrees: no rotation gives 0, 0, -1.
  eulerAngles = q * ofVec3f(0, 0, -1);
  setOrientation(q);
}

void ofxInteractiveCamera::setEulerOrientation(const ofVec3f& degrees) {
  eulerAngles = degrees;
  orientationQuat = ofQuaternion(degrees.x, ofVec3f(1, 0, 0), degrees.y, ofVec3f(0, 1, 0), degrees.z, ofVec3f(0, 0, 1));
  setOrientation(degrees);
}

void ofxInteractiveCamera::onUpdate(ofEventArgs&) { controlStep(); }

// Key presses arrive through the held-key state; the subscription only
// mirrors the update one.
void ofxInteractiveCamera::onKeyPressed(ofKeyEventArgs&) {}

bool ofxInteractiveCamera::keyHeld(int letter, int arrow) const {
  return ofGetKeyPressed(letter) || (arrowKeys && ofGetKeyPressed(arrow));
}

void ofxInteractiveCamera::controlStep() {
  // 1. Moved from outside since the last step?
  if (isNumber(lastOrientation) && getOrientationQuat() != lastOrientation) {
    readNodeDirections();
    movedExternally = true;
  } else if (isNumber(lastPosition) && getPosition() != lastPosition) {
    readNodeDirections();
    movedExternally = true;
  }

  // 2. Movement.
  if (controlsEnabled && translationEnabled) {
    bool moved = false;
    float boomSign = invertBoom ? -1.0f : 1.0f;
    if (keyHeld('w', OF_KEY_UP)) {
      // The camera looks along its negative z axis, so a negative distance goes forward. Opposite
      // keys held together cancel out.
      dolly(-speed);
      moved = true;
    }
    if (keyHeld('s', OF_KEY_DOWN)) {
      dolly(speed);
      moved = true;
    }
    if (keyHeld('a', OF_KEY_LEFT)) {
      truck(-speed);
      moved = true;
    }
    if (keyHeld('d', OF_KEY_RIGHT)) {
      truck(speed);
      moved = true;
    }
    if (keyHeld('c', OF_KEY_PAGE_DOWN)) {
      boom(-speed * boomSign);
      moved = true;
    }
    if (keyHeld('e', OF_KEY_PAGE_UP)) {
      boom(speed * boomSign);
      moved = true;
    }
    // The target travels with the camera; otherwise the next lookAt() would turn the view back to
    // the old point.
    if (moved) lookTarget = getPosition() + getLookAtDir();
  }

  // 3. Turning and roll.
  if (controlsEnabled && !movedExternally && rotationEnabled) {
    ofVec3f position = getPosition();
    if (mouseRotation && ofGetMousePressed(0)) {
      // lastMouse is refreshed in every step, pressed or not, so a drag starts without a jump. At
      // 0.55, 10 pixels give 5.5 degrees.
      float dx = (static_cast<float>(ofGetMouseX()) - lastMouse.x) * sensitivity;
      float dy = (static_cast<float>(ofGetMouseY()) - lastMouse.y) * sensitivity;
      lookTarget = position + (lookTarget - position).rotate(-dx, upDir);
      ofVec3f side = upDir.getCrossed(lookTarget - position);
      lookAt(lookTarget, upDir);
      lookTarget = position + (lookTarget - position).rotate(dy, side);
      // Taking up from the tilted view and the side axis keeps it at right angles to the view,
      // however many turns add up.
      upDir = (lookTarget - position).getCrossed(side);
      lookAt(lookTarget, upDir);
    }
    if (ofGetKeyPressed('r')) {
      upDir.rotate(rollSpeed, getLookAtDir());
      lookAt(lookTarget, upDir);
    }
    if (ofGetKeyPressed('q')) {
      upDir.rotate(-rollSpeed, getLookAtDir());
      lookAt(lookTarget, upDir);
    }
  }

  // 4. Remember this step.
  lastMouse.set(static_cast<float>(ofGetMouseX()), static_cast<float>(ofGetMouseY()));
  movedExternally = false;
  // Stored after this step's own moves, so that the next step does not take them for outside ones.
  lastOrientation = getOrientationQuat();
  lastPosition = getPosition();
}
