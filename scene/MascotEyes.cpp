/*
 * Times blinks and glances from one clock reading per update and turns a gaze point into a target
 * for each eye. The value forms only return cues and store targets; the object forms wrap them,
 * playing the lid animations and passing the targets to the scene objects. Rest places come from
 * start(), so it has to run before gaze targets mean anything.
 */
#include "scene/MascotEyes.h"

#include <limits>

#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "scene/AnimationPlayer.h"
#include "scene/ofxInteractiveObject.h"

namespace scene {

namespace {

constexpr float kFrameWidth = 1920, kFrameHeight = 1080;
// How far the eyes move around their rest places, in frame pixels.
constexpr float kEyeTravel = 10;
// A speaking mascot's lids scale this much further.
constexpr float kSpeakingLidScale = 1.1f;
constexpr int64_t kBlinkSoonAfterAppearing = 100;
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

int64_t nowMillis() { return static_cast<int64_t>(ofGetElapsedTimeMillis()); }

int64_t randomMillis(float from, float to) { return static_cast<int64_t>(ofRandom(from, to)); }

ofVec3f basePosition(const ofxInteractiveObject* eye) { return eye != nullptr ? eye->getBasePosition() : ofVec3f(); }

// With a rest x of 500, an x of 0 gives 490, 960 gives 500 and 1920 gives 510.
ofVec3f gazeTarget(const ofVec3f& rest, float x, float y) {
  return ofVec3f(ofMap(x, 0, kFrameWidth, rest.x - kEyeTravel, rest.x + kEyeTravel),
                 ofMap(y, 0, kFrameHeight, rest.y - kEyeTravel, rest.y + kEyeTravel), 0);
}

}  // namespace

MascotEyes::MascotEyes(GlanceArea glanceArea) : area_(glanceArea) {}

void MascotEyes::start(const ofVec3f& leftRest, const ofVec3f& rightRest) {
  clock_ = nowMillis();
  blinkTime_ = clock_;
  lookTime_ = clock_;
  blinkInterval_ = randomMillis(1000, 2000);
  lookInterval_ = randomMillis(1000, 2000);
  leftRest_ = leftTarget_ = leftRest;
  rightRest_ = rightTarget_ = rightRest;
}

MascotEyes::Cues MascotEyes::update(bool shown, bool speaking, float eyeScale) {
  Cues cues;
  clock_ = nowMillis();
  if (shown && clock_ - blinkTime_ > blinkInterval_) {
    blinkInterval_ = randomMillis(700, 7000);
    blinkTime_ = clock_;
    // The wait was renewed above even if this blink is suppressed, so a speaking mascot skips it
    // instead of blinking as soon as its eyes have grown.
    cues.blink = !(speaking && eyeScale < kGrownEyeScale);
  }
  if (shown && !speaking && clock_ - lookTime_ > lookInterval_) {
    float x = ofRandom(area_.left, area_.right);
    float y = ofRandom(area_.top, area_.bottom);
    lookAt(x, y);
    cues.glance = true;
  }
  return cues;
}

void MascotEyes::lookAt(float x, float y) {
  leftTarget_ = gazeTarget(leftRest_, x, y);
  rightTarget_ = gazeTarget(rightRest_, x, y);
  lookInterval_ = randomMillis(1000, 4000);
  // Uses the reading stored by the last start() or update(), so a gaze set between frames counts
  // from that frame.
  lookTime_ = clock_;
}

void MascotEyes::lookAhead() { lookAt(kFrameWidth / 2, kFrameHeight / 2); }

void MascotEyes::appeared() {
  // Only the wait changes, not blinkTime_, so a wait left at kNever by holdStill() ends here too.
  blinkInterval_ = kBlinkSoonAfterAppearing;
  lookAhead();
}

// No elapsed time can exceed the largest int64_t, so neither comparison in update() succeeds. A
// later lookAt() draws a finite glance wait again.
void MascotEyes::holdStill() { blinkInterval_ = lookInterval_ = kNever; }

void MascotEyes::start(const ofxInteractiveObject* left, const ofxInteractiveObject* right) {
  start(basePosition(left), basePosition(right));
}

void MascotEyes::update(AnimationPlayer& player, ofxInteractiveObject* left, ofxInteractiveObject* right, bool shown,
                        bool speaking) {
  // Without a left eye the grown scale is passed, so speaking never suppresses the blink of the
  // remaining eye.
  Cues cues = update(shown, speaking, left != nullptr ? left->getScale().x : kGrownEyeScale);
  if (cues.blink) {
    player.play("eye_left_yscale", "eyeLidAnim", left);
    player.play("eye_right_yscale", "eyeLidAnim", right);
  }
  if (cues.glance) aim(left, right);
}

void MascotEyes::aim(ofxInteractiveObject* left, ofxInteractiveObject* right) const {
  if (left != nullptr) left->setTargetPosition(leftTarget_);
  if (right != nullptr) right->setTargetPosition(rightTarget_);
}

float MascotEyes::lidScale(float lid, bool speaking) { return speaking ? lid * kSpeakingLidScale : lid; }

}  // namespace scene
