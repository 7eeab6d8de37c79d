#include "games/pictures/puzzles/RemoveButton.h"

#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "scene/FittedFrame.h"

namespace pictures {

namespace {
const scene::FittedFrame* screenFrame = nullptr;
}

void RemoveButton::setFrame(const scene::FittedFrame* frame) { screenFrame = frame; }

RemoveButton::RemoveButton(std::unique_ptr<ofImage> image, float cx, float cy, int tileKey)
    : x(cx), y(cy), key(tileKey), image_(std::move(image)) {}

void RemoveButton::mousePressed(ofMouseEventArgs& event) {
  if (!enabled) return;
  ofVec2f p;
  if (screenFrame != nullptr) {
    p = screenFrame->mapToFrameExact(event.x, event.y);
  } else {
    const float w = static_cast<float>(ofGetWidth()), h = static_cast<float>(ofGetHeight());
    if (w <= 0 || h <= 0) return;
    p.set(event.x * 1920 / w, event.y * 1080 / h);
  }
  pressAt(p.x, p.y);
}

void RemoveButton::pressAt(float sceneX, float sceneY) {
  if (!enabled) return;
  const float w = static_cast<float>(imageWidth()), h = static_cast<float>(imageHeight());
  const float px = sceneX - originX, py = sceneY - originY;
  if (px >= x - w / 2 && px <= x + w / 2 && py >= y - h / 2 && py <= y + h / 2) {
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

}  // namespace pictures
