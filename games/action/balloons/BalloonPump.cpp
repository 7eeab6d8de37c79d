/*
 * Runs one pump through a race. A hit in pumpAt restarts the frame animation and raises the count,
 * which either resizes the balloon or starts a burst. Repeated calls of update step the frames,
 * finish a balloon whose full stamp is old enough, and play the burst or badge animation. The
 * stamp links these steps: pumpAt sets or clears it, update reads it, and assignPlace clears it. A
 * race begins with setup, which supplies the layers and loads the animations.
 */
#include "games/action/balloons/BalloonPump.h"

#include "games/action/balloons/BalloonsFiles.h"
#include "games/action/balloons/BalloonsSound.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::balloons {

namespace {

constexpr float kBadgeY = 900;

void setOpacityNow(ofxInteractiveObject* o, float alpha) {
  // Clamped before the cast, since a float outside the range of unsigned char has no defined
  // conversion.
  if (o != nullptr) o->setTargetColor(ofColor(255, 255, 255, static_cast<unsigned char>(ofClamp(alpha, 0, 255))), true);
}

}  // namespace

float balloonScale(int count, int number) {
  if (number <= 0) return 1.0f;
  // Linear from empty to full: 3 of 5 pumps give 0.2 + 0.8 * 0.6 = 0.68.
  return ofMap(static_cast<float>(count), 0, static_cast<float>(number), 0.2f, 1.0f);
}

void BalloonPump::setup(int numberToPump, ofxInteractiveLayer* pumpLayer, ofxInteractiveLayer* overlay) {
  state_ = BalloonPumpState::Pumping;
  number_ = numberToPump;
  count_ = 0;
  frame_ = 1;
  framesRunning_ = false;
  lastFrameStep_ = 0;
  fullStamp_ = 0;
  place_ = 0;
  layer_ = pumpLayer;
  overlay_ = overlay;
  bangScale_.loadFromXml(kBalloonsAnimations, "balloonBangScale");
  bangOpacity_.loadFromXml(kBalloonsAnimations, "balloonBangOpacity");
  showPlace_.loadFromXml(kBalloonsAnimations, "showPlace");
}

ofxInteractiveObject* BalloonPump::object(const std::string& name) const {
  return layer_ != nullptr ? layer_->getObject(name) : nullptr;
}

ofxInteractiveObject* BalloonPump::overlayObject(const std::string& name) const {
  return overlay_ != nullptr ? overlay_->getObject(name) : nullptr;
}

ofVec3f BalloonPump::pumpPosition() const {
  ofxInteractiveObject* pump = object("pump1");
  return pump != nullptr ? pump->getPosition() : ofVec3f();
}

void BalloonPump::showFrame(int frame, bool shown) {
  ofxInteractiveObject* o = object("pump" + std::to_string(frame));
  if (o == nullptr) return;
  ofColor c = o->getColor();
  c.a = shown ? 255 : 0;
  o->setTargetColor(c, true);
}

bool BalloonPump::pumpAt(const BalloonTap& tap) {
  if (state_ == BalloonPumpState::Placed) return false;
  if (!tap.hits(object("pump" + std::to_string(frame_)))) return false;
  startPumpFrames();
  ++count_;
  if (count_ > number_) {
    count_ = 0;
    // Without clearing the stamp, update would finish a balloon that has just burst.
    fullStamp_ = 0;
    playSound(overlayObject("bang_sound"));
    bangScale_.play();
    bangOpacity_.play();
    state_ = BalloonPumpState::Bursting;
  } else {
    const float s = balloonScale(count_, number_);
    for (const char* name : {"balloon", "shade"}) {
      if (ofxInteractiveObject* o = object(name)) o->setTargetScale(s, s, s);
    }
    playSound(overlayObject("pump_sound"));
  }
  if (count_ == number_) fullStamp_ = ofGetElapsedTimeMillis();
  return true;
}

void BalloonPump::startPumpFrames() {
  lastFrameStep_ = ofGetElapsedTimeMillis();
  framesRunning_ = true;
  // Hiding comes before showing: when frame 1 is already the visible one, the reverse order would
  // leave the pump invisible.
  showFrame(frame_, false);
  showFrame(1, true);
  frame_ = 1;
}

void BalloonPump::stepPumpFrames() {
  if (!framesRunning_) return;
  const uint64_t now = ofGetElapsedTimeMillis();
  // At most one frame per call, so a late update delays the animation instead of skipping frames.
  if (now - lastFrameStep_ <= kFrameStepMs) return;
  showFrame(frame_, false);
  const int next = frame_ == kFrames ? 1 : frame_ + 1;
  showFrame(next, true);
  if (frame_ == kFrames) framesRunning_ = false;
  frame_ = next;
  lastFrameStep_ = now;
}

void BalloonPump::update() {
  stepPumpFrames();
  // This repeats on each update until assignPlace clears the stamp.
  if (fullStamp_ != 0 && ofGetElapsedTimeMillis() - fullStamp_ >= kFullForMs) {
    state_ = BalloonPumpState::Finished;
    return;
  }
  if (state_ == BalloonPumpState::Bursting) {
    bangScale_.update();
    bangOpacity_.update();
    const float b = bangScale_.getValue();
    for (const char* name : {"balloon", "shade"}) {
      ofxInteractiveObject* o = object(name);
      if (o == nullptr) continue;
      // The animation value is added to the current scale, so the swelling builds up from one
      // update to the next.
      o->jumpScale(o->getScale().x + b);
      setOpacityNow(o, bangOpacity_.getValue());
    }
    if (!bangScale_.isPlaying && !bangOpacity_.isPlaying) {
      for (const char* name : {"balloon", "shade"}) {
        ofxInteractiveObject* o = object(name);
        if (o == nullptr) continue;
        // Starts from nothing and heads for 0.2, the scale balloonScale gives for a count of 0.
        o->jumpScale(0);
        o->setTargetScale(0.2f, 0.2f, 0.2f);
        setOpacityNow(o, 255);
      }
      state_ = BalloonPumpState::Pumping;
    }
  }
  if (state_ == BalloonPumpState::Placed) {
    showPlace_.update();
    if (showPlace_.isPlaying) {
      if (ofxInteractiveObject* badge = overlayObject("place" + std::to_string(place_))) {
        badge->jumpScale(showPlace_.getValue());
      }
    }
  }
}

void BalloonPump::assignPlace(int place, bool showBadge) {
  place_ = place;
  state_ = BalloonPumpState::Placed;
  // A stamp left here would make update turn Placed back into Finished.
  fullStamp_ = 0;
  if (!showBadge) return;
  if (ofxInteractiveObject* badge = overlayObject("place" + std::to_string(place))) {
    const ofVec3f at = pumpPosition();
    badge->setTargetPosition(at.x, kBadgeY, at.z, true);
  }
  playSound(overlayObject("place_sound"));
  showPlace_.play();
}

}  // namespace action::balloons
