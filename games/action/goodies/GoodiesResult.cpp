/*
 * Runs the result panel after a match and keeps the best time. finishMatch() records the time,
 * update() first grows the panel and then waits, and updateHide() shrinks it. pauseStart_ links
 * the phases: zero means the wait has not begun.
 */
#include "games/action/goodies/GoodiesResult.h"

#include "games/action/goodies/GoodiesAnimations.h"
#include "ofGraphics.h"
#include "ofLight.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::goodies {

namespace {
// Where the two times start, on their base lines.
constexpr float kMatchX = 1020, kMatchY = 860, kBestX = 1100, kBestY = 950;
}

GoodiesResult::GoodiesResult() {
  win_ = goodiesSequence("win");
  winHide_ = goodiesSequence("winHide");
  font_.load("goodies\\content\\BeeskneesCTT.ttf", 42, true, false, false, 0.3f);
}

// The settings are copied, so later changes to the caller's object do not reach the result.
void GoodiesResult::attach(ofxInteractive* scene, GoodiesSounds* sounds, const GoodiesSettings& settings) {
  scene_ = scene;
  sounds_ = sounds;
  settings_ = settings;
}

void GoodiesResult::scaleWin(const AnimationSeq& seq) {
  if (scene_ == nullptr) return;
  const float v = seq.getValue();
  if (ofxInteractiveObject* o = scene_->getObject("win", "win")) o->setTargetScale(v, v, v, true);
}

void GoodiesResult::finishMatch(int millis, const std::string& text) {
  // Zero means no best time yet. After 61000, a match of 58000 replaces time and text; another
  // 58000 leaves them alone.
  if (bestTime_ == 0 || millis < bestTime_) {
    bestTime_ = millis;
    bestText_ = text;
  }
  if (sounds_ != nullptr) sounds_->play("win");
}

bool GoodiesResult::update() {
  // Without the pauseStart_ test, the finished sequence would start again on every frame of the
  // wait.
  if (!win_.isPlaying && pauseStart_ == 0) win_.play();
  win_.update();
  scaleWin(win_);
  if (win_.isPlaying) return false;
  const uint64_t now = ofGetElapsedTimeMillis();
  if (pauseStart_ == 0) pauseStart_ = now;
  // The wait must be exceeded: with 4000 and a start at 10000, 14000 still answers false and 14001
  // ends it. Clearing pauseStart_ then lets the next result start afresh.
  if (now - pauseStart_ <= static_cast<uint64_t>(settings_.showResultTime)) return false;
  pauseStart_ = 0;
  return true;
}

bool GoodiesResult::updateHide() {
  winHide_.play();
  winHide_.update();
  scaleWin(winHide_);
  return !winHide_.isPlaying;
}

void GoodiesResult::rewind() {
  for (AnimationSeq* seq : {&win_, &winHide_}) {
    seq->pause();
    seq->restart();
  }
  // A leftover start time would make the next update() skip the panel's growth.
  pauseStart_ = 0;
}

void GoodiesResult::draw(bool showTimes, const std::string& matchText, ofTrueTypeFont& timerFont) {
  if (scene_ == nullptr) return;
  ofPushStyle();
  ofDisableLighting();
  if (ofxInteractiveLayer* layer = scene_->getLayer("win")) layer->draw();
  if (showTimes && !win_.isPlaying) {
    ofSetColor(244, 8, 8, 255);
    timerFont.drawString(matchText, kMatchX, kMatchY);
    ofSetColor(37, 84, 16, 255);
    font_.drawString(bestText_, kBestX, kBestY);
  }
  ofEnableLighting();
  ofPopStyle();
}

// Uses the same font and position as draw(), so the two must be changed together.
ofRectangle GoodiesResult::matchTimeBox(const std::string& matchText, ofTrueTypeFont& timerFont) {
  return timerFont.getStringBoundingBox(matchText, kMatchX, kMatchY);
}

ofRectangle GoodiesResult::bestTimeBox() { return font_.getStringBoundingBox(bestText_, kBestX, kBestY); }

}  // namespace action::goodies
