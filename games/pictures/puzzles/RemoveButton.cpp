/*
 * Tests presses against the image's rectangle around its centre, reports a hit through an event,
 * and draws the image at that same centre.
 */
#include "games/pictures/puzzles/RemoveButton.h"

#include "ofGraphics.h"

namespace pictures::puzzles {

RemoveButton::RemoveButton(std::unique_ptr<ofImage> image, float cx, float cy, int tileKey)
    : x(cx), y(cy), key(tileKey), image_(std::move(image)) {}

void RemoveButton::pressAt(float sceneX, float sceneY) {
  if (!enabled) return;
  const float w = static_cast<float>(imageWidth()), h = static_cast<float>(imageHeight());
  const float px = sceneX - originX, py = sceneY - originY;
  if (px >= x - w / 2 && px <= x + w / 2 && py >= y - h / 2 && py <= y + h / 2) {
    // Listeners receive a reference, so they get a copy and cannot change the button's own key.
    int k = key;
    ofNotifyEvent(pressed, k, this);
  }
}

void RemoveButton::draw() const {
  if (!image_->isAllocated()) return;
  ofPushStyle();
  ofEnableAlphaBlending();
  ofPushMatrix();
  ofTranslate(x, y);
  image_->draw(-image_->getWidth() / 2, -image_->getHeight() / 2);
  ofPopMatrix();
  ofPopStyle();
}

}  // namespace pictures::puzzles
