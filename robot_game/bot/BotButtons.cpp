/*
 * Runs a robot's two buttons through the robot's own animation player. Showing, hiding and
 * pressing add named records there; their values come back through step() as button scales, and
 * the ends of the records flip the shown flag. place() sets the rectangles that both the drawing
 * and the hit tests read, so it has to follow each move of the robot. The time of the last touch
 * decides when the idle buttons shrink again.
 */
#include "robot_game/bot/BotButtons.h"

#include <algorithm>

#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofVec3f.h"
#include "robot_game/bot/PlacedHitTest.h"
#include "robot_game/common/RobotSequences.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

void BotButtons::setup(ofxInteractive* scene) {
  rotate_ = scene ? scene->getObject("robots_controls", "rotate_robot") : nullptr;
  delete_ = scene ? scene->getObject("robots_controls", "del_robot") : nullptr;
  clickSeq_ = RobotSequences::get("clickButton");
  showRotateSeq_ = RobotSequences::get("showRotateButton");
  hideRotateSeq_ = RobotSequences::get("hideRotateButton");
  showDeleteSeq_ = RobotSequences::get("showDeleteButton");
  hideDeleteSeq_ = RobotSequences::get("hideDeleteButton");
  hideTimerSeq_ = RobotSequences::get("hideButtonTimer");
  shownAt_ = 0;
  shown_ = false;
}

void BotButtons::show(bool show, AnimationPlayer& animations) {
  // The flag is not changed here: it flips in shownFully() and hiddenFully(), when the robot
  // reports that a record has ended.
  if (show && !shown_) {
    animations.add("show_button_rotate_scale", showRotateSeq_, nullptr);
    animations.add("show_button_delete_scale", showDeleteSeq_, nullptr);
  } else if (!show && shown_) {
    animations.add("hide_button_rotate_scale", hideRotateSeq_, nullptr);
    animations.add("hide_button_delete_scale", hideDeleteSeq_, nullptr);
  }
}

void BotButtons::hideNow(AnimationPlayer& animations) {
  show(false, animations);
  // With the stamp at 0, hideWhenIdle() returns early in the following frames.
  shownAt_ = 0;
}

// A time stamp that is never the "no timer" value 0.
void BotButtons::touched() { shownAt_ = std::max<uint64_t>(ofGetElapsedTimeMillis(), 1); }

void BotButtons::hideWhenIdle(AnimationPlayer& animations) {
  if (shownAt_ == 0) return;
  const uint64_t now = ofGetElapsedTimeMillis();
  // The subtraction is unsigned, so a stamp ahead of the clock would wrap to a huge age; it counts
  // as 0 instead. A touch at 5000 keeps the buttons at 7000 and hides them at 7001.
  if ((now > shownAt_ ? now - shownAt_ : 0) > 2000) hideNow(animations);
}

void BotButtons::pulse(const char* name, AnimationPlayer& animations) const {
  animations.add(name, clickSeq_, nullptr);
}

void BotButtons::place(const ofVec3f& robotCentre, float robotWidth) {
  ofVec2f rotateSize = rotate_ ? rotate_->getSize() : ofVec2f(0, 0);
  ofVec2f deleteSize = delete_ ? delete_->getSize() : ofVec2f(0, 0);
  rotateRect_.setFromCenter(robotCentre.x, robotCentre.y, rotateSize.x, rotateSize.y);
  deleteRect_.setFromCenter(robotCentre.x + robotWidth, robotCentre.y, deleteSize.x, deleteSize.y);
}

void BotButtons::step(const std::string& name, float value) {
  // A search within the name lets the show, hide and press records of a button all drive the same
  // scale.
  if (name.find("button_rotate_scale") != std::string::npos) rotateScale_.set(value, value);
  if (name.find("button_delete_scale") != std::string::npos) deleteScale_.set(value, value);
}

void BotButtons::shownFully() {
  shown_ = true;
  hideTimerSeq_.isPlaying = false;
  hideTimerSeq_.play();
}

bool BotButtons::hits(ofxInteractiveObject* button, const ofRectangle& rect, float x, float y,
                      const ofVec3f& robotCentre, const ofVec3f& robotScale) const {
  // A robot shrunk to nothing cannot be hit, and the divisions below need a scale other than 0.
  if (robotScale.x == 0 || robotScale.y == 0) return false;
  const ofVec3f& c = robotCentre;
  // Undoes the robot's scaling about its centre, because the rectangles are kept unscaled. With
  // the centre at 100 and scale 0.5, a touch at 110 is tested at 120.
  float px = c.x + (x - c.x) / robotScale.x, py = c.y + (y - c.y) / robotScale.y;
  ofVec3f bc = rect.getCenter();
  return placedHitTest(button, px, py, ofVec2f(bc.x, bc.y), -1);
}

bool BotButtons::hitsRotate(float x, float y, const ofVec3f& robotCentre, const ofVec3f& robotScale) const {
  return hits(rotate_, rotateRect_, x, y, robotCentre, robotScale);
}

bool BotButtons::hitsDelete(float x, float y, const ofVec3f& robotCentre, const ofVec3f& robotScale) const {
  return hits(delete_, deleteRect_, x, y, robotCentre, robotScale);
}

void BotButtons::draw() const {
  auto drawButton = [](ofxInteractiveObject* button, const ofRectangle& r, const ofVec2f& buttonScale) {
    if (!button) return;
    ofVec3f bc = r.getCenter();
    ofPushMatrix();
    // The button's centre is moved to the origin for the scaling, so it grows in place and not
    // away from its corner.
    ofTranslate(bc.x, bc.y);
    ofScale(buttonScale.x, buttonScale.y);
    ofTranslate(-bc.x, -bc.y);
    button->drawAt(static_cast<int>(r.x), static_cast<int>(r.y));
    ofPopMatrix();
  };
  drawButton(rotate_, rotateRect_, rotateScale_);
  drawButton(delete_, deleteRect_, deleteScale_);
}

}  // namespace robot_game
