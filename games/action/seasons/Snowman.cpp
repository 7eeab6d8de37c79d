/*
 * Adds a sledge to the walker that HedgeHog provides: the base class moves the snowman, and the
 * sledge's place is derived from his centre and rotation after each update. The sledge's own angle
 * comes from two sequences, one for walking in and one for leaving. Position and angle together
 * then give the point where the collected things ride.
 */
#include "games/action/seasons/Snowman.h"

#include <cmath>

#include "ofGraphics.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

namespace {

// Holds the same numbers as the member sledgePivot_, which draw() uses; change both together, or
// the load parts from the sledge.
const ofVec3f kSledgePivot(12, 4, 0);

// p turned by `degrees` about c, in the plane (z kept).
ofVec3f turnedAbout(const ofVec3f& p, const ofVec3f& c, float degrees) {
  // The sequences and rotations are in degrees, cos and sin take radians. At 90 degrees an offset
  // of (1, 0) becomes (0, 1).
  const float a = degrees * static_cast<float>(M_PI) / 180.0f;
  const float dx = p.x - c.x, dy = p.y - c.y;
  return ofVec3f(c.x + dx * std::cos(a) - dy * std::sin(a), c.y + dx * std::sin(a) + dy * std::cos(a), p.z);
}

}  // namespace

Snowman::Snowman(std::vector<ofxInteractiveObject*> frames, ofxInteractiveObject* sledge,
                 const std::string& animationFile)
    : HedgeHog("Snowman", std::move(frames), animationFile, 1.0f), sledge_(sledge) {
  sledgeAppearRotate_.loadFromXml(animationFile, "appearRotateAnimationSledge");
  sledgeGoAwayRotate_.loadFromXml(animationFile, "goAwayRotateAnimationSledge");
  sledgePosition_ = position_ + pivot_ - ofVec3f(101, 95, 0);
  sledgeAngle_ = sledgeAppearRotate_.getValue();
}

// With the centre at (500, 400), no rotation puts the sledge at (399, 305), and 90 degrees at
// (595, 299).
ofVec3f Snowman::sledgeFor(const ofVec3f& centre, float rotation) {
  return turnedAbout(centre - ofVec3f(101, 95, 0), centre, rotation);
}

// A sledge at (399, 305) with angle 0 carries at (501, 689).
ofVec3f Snowman::carryPointFor(const ofVec3f& sledge, float sledgeAngle) {
  const ofVec3f p(sledge.x + kSledgePivot.x + 90, sledge.y + kSledgePivot.y + 380, sledge.z + kSledgePivot.z);
  return turnedAbout(p, sledge, sledgeAngle);
}

ofVec3f Snowman::getCarryPoint() const { return carryPointFor(sledgePosition_, sledgeAngle_); }

// The position lasts only until the next update(), which derives it anew; the angle stays until
// one of the turns plays.
void Snowman::placeSledge(const ofVec3f& position, float angle) {
  sledgePosition_ = position;
  sledgeAngle_ = angle;
}

void Snowman::appear() {
  HedgeHog::appear();
  sledgeAppearRotate_.play();
}

void Snowman::goAway() {
  HedgeHog::goAway();
  sledgeGoAwayRotate_.play();
}

// The walker moves first, so the sledge follows this update's position and not the last one's. If
// both turns play, the leaving one wins; if neither does, the angle stays as it was.
void Snowman::update() {
  HedgeHog::update();
  sledgeAppearRotate_.update();
  sledgeGoAwayRotate_.update();
  if (sledgeAppearRotate_.isPlaying) sledgeAngle_ = sledgeAppearRotate_.getValue();
  if (sledgeGoAwayRotate_.isPlaying) sledgeAngle_ = sledgeGoAwayRotate_.getValue();
  sledgePosition_ = sledgeFor(position_ + pivot_, rotation_);
}

void Snowman::resetSledge() {
  reset();
  sledgeAppearRotate_.pause();
  sledgeGoAwayRotate_.pause();
  sledgeAppearRotate_.restart();
  sledgeGoAwayRotate_.restart();
  // Set by hand, since update() reads the angle only from a playing sequence.
  sledgeAngle_ = sledgeAppearRotate_.getValue();
  sledgePosition_ = sledgeFor(position_ + pivot_, rotation_);
}

void Snowman::draw() {
  if (sledge_ != nullptr) {
    ofEnableAlphaBlending();
    ofSetColor(255);
    ofPushMatrix();
    ofTranslate(sledgePosition_.x + sledgePivot_.x, sledgePosition_.y + sledgePivot_.y, sledgePosition_.z);
    ofRotate(sledgeAngle_);
    sledge_->draw();
    ofPopMatrix();
    ofDisableAlphaBlending();
  }
  drawBody();
}

}  // namespace action::seasons
