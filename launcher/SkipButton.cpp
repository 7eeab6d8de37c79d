/*
 * Draws two pictures over each other with opposite opacities and turns an accepted press into a
 * delayed click. press() only starts the frame counter; update() does the rest and has to run once
 * per frame, since the timing is counted in calls.
 */
#include "launcher/SkipButton.h"

#include "ofGraphics.h"

void SkipButton::setup(const std::string& normalPath, const std::string& highlightPath, float x, float y) {
  normalImage_.load(normalPath);
  highlightImage_.load(highlightPath);
  const bool haveNormal = normalImage_.getWidth() > 0 && normalImage_.getHeight() > 0;
  rect_ = ofRectangle(x, y, haveNormal ? normalImage_.getWidth() : kDefaultWidth,
                      haveNormal ? normalImage_.getHeight() : kDefaultHeight);
  position_ = ofVec2f(x, y);
  alpha_ = targetAlpha_ = 255;
  blinkFrame_ = -1;
  easing_ = 0.1f;
  pressed_ = clicked_ = false;
}

void SkipButton::press() {
  pressed_ = true;
  blinkFrame_ = 0;
}

void SkipButton::update() {
  alpha_ += (targetAlpha_ - alpha_) * easing_;
  clicked_ = false;
  if (blinkFrame_ == -1) targetAlpha_ = 255;
  if (blinkFrame_ >= 0 && ++blinkFrame_ > 12) blinkFrame_ = -1;
  if (blinkFrame_ >= 0) targetAlpha_ = 0;
  // From rest at 255, the opacity falls to about 65 by the 14th update, then climbs back and
  // passes 245 on the 42nd, which reports the click.
  if (alpha_ > 245 && pressed_ && blinkFrame_ == -1) {
    pressed_ = false;
    clicked_ = true;
  }
}

void SkipButton::draw() {
  ofSetColor(255, 255, 255, static_cast<int>(alpha_));
  normalImage_.draw(position_.x, position_.y);
  ofSetColor(255, 255, 255, static_cast<int>(255 - alpha_));
  highlightImage_.draw(position_.x, position_.y);
  ofSetColor(255, 255, 255, 255);
}
