/*
 * Turns three sequences into the scale, position and angle of one picture. moveTo sets the course,
 * update writes the values while a sequence plays, and draw reads them; a sequence that has
 * stopped leaves the last values standing, so ride can then place the item freely.
 */
#include "games/action/seasons/SeasonItem.h"

#include <cmath>

#include "ofGraphics.h"
#include "ofMath.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

SeasonItem::SeasonItem(ofxInteractiveObject* image, const SeasonItemSequences& sequences, float x, float y, float z,
                       int angle, std::string type)
    : sequences_(sequences), image_(image), angle_(angle), baseAngle_(angle), type_(std::move(type)) {
  // A 100 x 60 picture centred at (400, 300) gets position (350, 270), pivot (50, 30) and radius
  // 58.3, half its diagonal.
  const float w = width(), h = height();
  position_ = start_ = target_ = ofVec3f(x - w / 2, y - h / 2, z);
  pivot_ = ofVec3f(w / 2, h / 2, 0);
  radius_ = std::sqrt(w * w + h * h) / 2;
}

float SeasonItem::width() const { return image_ ? image_->getSize().x : 0.0f; }
float SeasonItem::height() const { return image_ ? image_->getSize().y : 0.0f; }

void SeasonItem::moveTo(float x, float y, float z, bool animate) {
  target_ = ofVec3f(x - width() / 2, y - height() / 2, z);
  if (animate) {
    sequences_.move.play();
    sequences_.rotate.play();
    // Only a waiting item becomes a flying one; a delivered item that is moved again keeps its
    // state.
    if (itemState == 0) itemState = 1;
  } else {
    position_ = target_;
  }
  // A flight starts from where the item stands now, so a new target in mid-flight causes no jump.
  start_ = position_;
}

void SeasonItem::ride(const ofVec3f& centre, int walkerAngle) {
  start_ = position_ = target_ = ofVec3f(centre.x - width() / 2, centre.y - height() / 2, centre.z);
  angle_ = walkerAngle + baseAngle_;
}

void SeasonItem::update() {
  sequences_.appear.update();
  sequences_.move.update();
  sequences_.rotate.update();
  if (sequences_.appear.isPlaying) {
    const float v = sequences_.appear.getValue();
    scale = ofVec3f(v, v, v);
  }
  if (sequences_.move.isPlaying) {
    const float t = sequences_.move.getValue();
    position_ = ofVec3f(ofLerp(start_.x, target_.x, t), ofLerp(start_.y, target_.y, t), ofLerp(start_.z, target_.z, t));
  }
  if (sequences_.rotate.isPlaying) angle_ = static_cast<int>(sequences_.rotate.getValue() + baseAngle_);
}

void SeasonItem::draw() {
  if (image_ == nullptr || alpha <= 0 || scale.x == 0 || scale.y == 0) return;
  ofEnableAlphaBlending();
  ofSetColor(255);
  ofPushMatrix();
  // Moving the origin to the picture's centre makes it scale and turn about its middle, not its
  // corner.
  ofTranslate(position_.x + pivot_.x, position_.y + pivot_.y, position_.z);
  ofScale(scale.x, scale.y, scale.z);
  ofRotate(static_cast<float>(angle_));
  ofTranslate(-pivot_.x, -pivot_.y, 0);
  // The template is shared: its colour is the item's for this draw and given
  // back after.
  const ofColor saved = image_->getColor();
  image_->setTargetColor(ofColor(255, 255, 255, alpha), true);
  image_->draw();
  image_->setTargetColor(saved, true);
  ofPopMatrix();
  ofDisableAlphaBlending();
}

// The circle has the full-size radius even while the item is still growing in.
bool SeasonItem::hitTest(float x, float y, float r) const {
  const ofVec3f c = centre();
  return std::hypot(c.x - x, c.y - y) <= radius_ + r;
}

}  // namespace action::seasons
