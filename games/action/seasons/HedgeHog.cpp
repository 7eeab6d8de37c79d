/*
 * Moves, draws and hit-tests a walker from keyframed sequences. appear() and goAway() only start
 * sequences; update() must then run each frame to advance them through animate(), copy their
 * values into position and rotation, and carry the delivered things along. Drawing and hit-testing
 * read that stored state, both turning the picture about its centre. reset() brings the walker
 * back to the start of its walk-in.
 */
#include "games/action/seasons/HedgeHog.h"

#include <cmath>

#include "games/action/seasons/SeasonItem.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

// With three frames the calls give 1, 2, 1, 0: the step reaches 4, which is 2 x 3 - 2, and returns
// to 0 just as the frame does. Step and frame must therefore be set to 0 together, or the frame
// would run out of its range.
void stepWalkerFrame(int& step, int& frame, int frameCount) {
  if (frameCount < 2) {
    step = 0;
    frame = 0;
    return;
  }
  ++step;
  frame += step < frameCount ? 1 : -1;
  if (step >= 2 * frameCount - 2) step = 0;
}

// Index 2 gives the suffix "3" and the scale 0.8.
HedgeHog::HedgeHog(int index, std::vector<ofxInteractiveObject*> frames, const std::string& animationFile)
    : HedgeHog(std::to_string(index + 1), std::move(frames), animationFile, 1.0f - 0.1f * static_cast<float>(index)) {}

HedgeHog::HedgeHog(const std::string& suffix, std::vector<ofxInteractiveObject*> frames,
                   const std::string& animationFile, float scale)
    : frames_(std::move(frames)) {
  appearMove_.loadFromXml(animationFile, "appearMoveAnimation" + suffix);
  goAwayMove_.loadFromXml(animationFile, "goAwayMoveAnimation" + suffix);
  appearRotate_.loadFromXml(animationFile, "appearRotateAnimation" + suffix);
  goAwayRotate_.loadFromXml(animationFile, "goAwayRotateAnimation" + suffix);
  tremble_.loadFromXml(animationFile, "trembleAnimation");
  // Without frames the pivot stays at zero, and the carry point is then the position itself.
  if (ofxInteractiveObject* first = shownFrame()) pivot_ = ofVec3f(first->getSize().x / 2, first->getSize().y / 2, 0);
  position_ = ofVec3f(appearMove_.x.getValue(), appearMove_.y.getValue(), 0);
  rotation_ = appearRotate_.getValue();
  scale_ = ofVec3f(scale, scale, scale);
}

ofxInteractiveObject* HedgeHog::shownFrame() const {
  if (frame_ < 0 || frame_ >= static_cast<int>(frames_.size())) return nullptr;
  return frames_[frame_];
}

void HedgeHog::place(const ofVec3f& position, float rotation) {
  position_ = position;
  rotation_ = rotation;
}

// All six sequences are advanced by animate(), so starting a walk needs only play() on its own
// three. The frame clock starts here too, so the first picture change waits for a full interval.
void HedgeHog::startWalk(AnimationSeq2D& move, AnimationSeq& rotate) {
  move.x.play();
  move.y.play();
  rotate.play();
  frameTime_ = ofGetElapsedTimeMillis();
  moving_ = true;
  frame_ = 0;
  step_ = 0;
}

void HedgeHog::appear() { startWalk(appearMove_, appearRotate_); }
void HedgeHog::goAway() { startWalk(goAwayMove_, goAwayRotate_); }

void HedgeHog::animate() {
  for (AnimationSeq* s : {&appearMove_.x, &appearMove_.y, &goAwayMove_.x, &goAwayMove_.y, &appearRotate_,
                          &goAwayRotate_, &tremble_}) {
    s->update();
  }
  // The flag drops when the sequence ends, and from then on a touch counts again. This comes
  // before the early return because a standing walker trembles too.
  trembling_ = tremble_.isPlaying;
  if (!moving_) return;
  const uint64_t now = ofGetElapsedTimeMillis();
  // One step at most is taken here, however long the frame lasted; a slow frame does not skip
  // pictures.
  if (now - frameTime_ > static_cast<uint64_t>(frameInterval_)) {
    stepWalkerFrame(step_, frame_, static_cast<int>(frames_.size()));
    frameTime_ = now;
  }
  // The walk ends only when both axes and the turn of either path have ended, since each may have
  // its own length.
  if (!appearMove_.x.isPlaying && !appearMove_.y.isPlaying && !goAwayMove_.x.isPlaying && !goAwayMove_.y.isPlaying &&
      !appearRotate_.isPlaying && !goAwayRotate_.isPlaying) {
    moving_ = false;
    frame_ = 0;
  }
  // The pictures may differ in size, so the centre is taken anew from the one now shown.
  if (ofxInteractiveObject* shown = shownFrame()) {
    pivot_ = ofVec3f(shown->getSize().x / 2, shown->getSize().y / 2, 0);
  }
}

void HedgeHog::update() {
  animate();
  if (appearMove_.x.isPlaying || appearMove_.y.isPlaying) {
    position_ = ofVec3f(appearMove_.x.getValue(), appearMove_.y.getValue(), 0);
  }
  // Read after the walk-in, so the walk-out decides the position if both are running.
  if (goAwayMove_.x.isPlaying || goAwayMove_.y.isPlaying) {
    position_ = ofVec3f(goAwayMove_.x.getValue(), goAwayMove_.y.getValue(), 0);
  }
  if (appearRotate_.isPlaying) rotation_ = appearRotate_.getValue();
  if (goAwayRotate_.isPlaying) rotation_ = goAwayRotate_.getValue();
  if (tremble_.isPlaying) trembleAngle_ = tremble_.getValue();
  // Comes last, so that the things ride at this frame's position and turn, not at those of the
  // frame before.
  for (std::size_t i = 0; i < carried_.size(); ++i) carried_[i]->ride(ridePoint(i), static_cast<int>(rotation_));
}

ofVec3f HedgeHog::getCarryPoint() const { return position_ + pivot_; }

// At rotation 0 the thing at place 2 rides 100 pixels above the carry point, as y grows downward;
// at rotation 90 the same lift points to the right.
ofVec3f HedgeHog::ridePoint(std::size_t place) const {
  const float lift = kPileStep * static_cast<float>(place);
  const float a = rotation_ * static_cast<float>(M_PI) / 180.0f;
  return getCarryPoint() + ofVec3f(lift * std::sin(a), -lift * std::cos(a), 0);
}

void HedgeHog::drawBody() {
  ofxInteractiveObject* shown = shownFrame();
  if (shown == nullptr) return;
  ofEnableAlphaBlending();
  ofSetColor(255);
  ofPushMatrix();
  // The origin moves to the picture's centre before scaling and turning and back by the pivot
  // afterwards, so the centre stays put whatever the scale. That is why getCarryPoint() needs no
  // scale.
  ofTranslate(position_.x + pivot_.x, position_.y + pivot_.y, position_.z + pivot_.z);
  ofScale(scale_.x, scale_.y, scale_.z);
  ofRotate(rotation_ + trembleAngle_);
  ofTranslate(-pivot_.x, -pivot_.y, -pivot_.z);
  shown->draw();
  ofPopMatrix();
  ofDisableAlphaBlending();
}

void HedgeHog::draw() { drawBody(); }

bool HedgeHog::hitTest(float x, float y) {
  ofxInteractiveObject* shown = shownFrame();
  bool inside = false;
  if (shown != nullptr) {
    const ofVec3f c = position_ + pivot_;
    // The scaled half sizes match what drawBody() shows, but the tremble angle is left out: the
    // hit box does not sway with the picture.
    const float halfW = shown->getSize().x * scale_.x / 2, halfH = shown->getSize().y * scale_.y / 2;
    // The point turned back by the walker's turn about the centre.
    const float a = -rotation_ * static_cast<float>(M_PI) / 180.0f;
    const float dx = x - c.x, dy = y - c.y;
    const float rx = dx * std::cos(a) - dy * std::sin(a), ry = dx * std::sin(a) + dy * std::cos(a);
    inside = rx > -halfW && rx < halfW && ry > -halfH && ry < halfH;
  }
  if (!inside) {
    trembling_ = false;
    return false;
  }
  if (trembling_) return false;
  trembling_ = true;
  tremble_.play();
  return true;
}

// Every sequence is rewound, not only the walk-in: a walk-out left paused
// would otherwise resume half-way the next time the walker leaves.
void HedgeHog::reset() {
  // The things in carried_ are not touched here.
  for (AnimationSeq* s : {&appearMove_.x, &appearMove_.y, &goAwayMove_.x, &goAwayMove_.y, &appearRotate_,
                          &goAwayRotate_, &tremble_}) {
    s->pause();
    s->restart();
  }
  // Read after the rewinding, so these are the first values of the walk-in and not those where it
  // was paused.
  position_ = ofVec3f(appearMove_.x.getValue(), appearMove_.y.getValue(), 0);
  rotation_ = appearRotate_.getValue();
  trembleAngle_ = 0;
  trembling_ = false;
  moving_ = false;
  frame_ = 0;
  step_ = 0;
}

}  // namespace action::seasons
