/*
 * Moves a frog along a straight line by the clock and picks the sprite phase that fits the time.
 * startJump fixes start, path, duration and angle; update derives the place from the elapsed time,
 * so the frame rate does not change a jump's length in time. draw turns the current phase and puts
 * its pivot on the given point.
 */
#include "games/action/frogs/Frog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "games/action/frogs/frogsSounds.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

Frog::Frog(ofxInteractiveLayer* layer, std::vector<ofxInteractiveObject*> splashSounds, ofxInteractiveObject* jumpSound,
           ofxInteractiveObject* finishSound, ofxInteractiveObject* wrongSound)
    : layer_(layer),
      splashSounds_(std::move(splashSounds)),
      jumpSound_(jumpSound),
      finishSound_(finishSound),
      wrongSound_(wrongSound) {
  if (layer_ == nullptr) return;
  phase_ = scene::getObject(layer_, "phase0");
  // Every phase turns about the same point: the middle, a third down.
  for (ofxInteractiveObject* object : layer_->getObjects()) {
    const ofVec2f size = object->getSize();
    // A 90 x 120 sprite turns about (45, 40).
    object->setPivot(ofVec3f(size.x * 0.5f, size.y / 3.0f, 0));
  }
}

// 900 units take 0.6 s; 300 units would take 0.2 s and are held at 0.3 s.
float Frog::jumpDuration(float distance) { return std::max(distance / kUnitsPerSecond, kShortestJump); }

float Frog::turnTowards(float dx, float dy) {
  // + 0.0 turns a negative zero into zero, so straight left is -90, not 270.
  const double up = -10.0 * dy + 0.0;
  // Results run from -90 up to, but not including, 270: left and down in equal parts gives 90 +
  // 135 = 225.
  return 90.0f - static_cast<float>(std::atan2(up, 10.0 * dx) * 180.0 / M_PI);
}

const char* Frog::phaseName(float t, float d) {
  if (t < 0.03f) return "phase0";
  if (t < 0.06f) return "phase1";
  if (t < 0.09f) return "phase2";
  if (t < 0.12f) return "phase3";
  if (t < 0.15f) return "phase4";
  // The landing is timed back from the end. In the shortest jump, 0.3 s, the glide lasts from 0.15
  // to 0.22 s, then phases 2 and 1 take 0.02 s each.
  if (t < d - 0.08f) return "phase3";
  if (t < d - 0.06f) return "phase2";
  if (t < d - 0.04f) return "phase1";
  return "phase0";
}

void Frog::startJump(float tx, float ty) {
  delta_ = ofVec2f(tx - point_.x, ty - point_.y);
  distance_ = delta_.length();
  duration_ = jumpDuration(distance_);
  turn_ = turnTowards(delta_.x, delta_.y);
  start_ = point_;
  target_ = ofVec2f(tx, ty);
  startMillis_ = ofGetElapsedTimeMillis();
  state_ = FrogState::Jumping;
  ofLogNotice("Frogs") << "Frog::startJump";
  playObject(jumpSound_);
}

void Frog::update() {
  if (state_ != FrogState::Jumping) return;
  const uint64_t now = ofGetElapsedTimeMillis();
  // The test comes first because the times are unsigned: a start later than now would wrap to a
  // huge number.
  const double seconds = now > startMillis_ ? static_cast<double>(now - startMillis_) / 1000.0 : 0.0;
  double u = duration_ > 0 ? seconds / duration_ : 1.0;
  if (u >= 1.0) {
    u = 1.0;
    // Leaving Jumping makes the next update return early, so the splash plays once per jump. With
    // u held at 1 the frog ends on the target.
    state_ = FrogState::Idle;
    playRandomSplash(splashSounds_);
  }
  if (layer_ != nullptr) {
    ofxInteractiveObject* phase = scene::getObject(layer_, phaseName(static_cast<float>(seconds), duration_));
    // A phase the layer lacks leaves the previous one showing.
    if (phase != nullptr) phase_ = phase;
  }
  point_ = start_ + delta_ * static_cast<float>(u);
}

void Frog::faceTowards(float x, float y) {
  // delta_ also carries the path of a running jump, so call this only between jumps.
  delta_ = ofVec2f(x - point_.x, y - point_.y);
  turn_ = turnTowards(delta_.x, delta_.y);
  if (phase_ != nullptr) phase_->setTargetRotation(0, 0, turn_, true);
}

void Frog::draw(const ofVec2f& at, FrogsPicture& picture) const {
  if (phase_ == nullptr) return;
  phase_->setTargetRotation(0, 0, turn_, true);
  const ofVec3f pivot = phase_->getPivot();
  // Takes the pivot off so that it lands on the point: at (500, 300) with pivot (45, 40) the
  // sprite goes to (455, 260).
  phase_->setTargetPosition(at.x - pivot.x, at.y - pivot.y, 0, false);
  phase_->setPosition(at.x - pivot.x, at.y - pivot.y, 0);
  picture.object(*phase_);
}

}  // namespace action::frogs
