#include "games/action/frogs/Nenuphar.h"

#include "ofGraphics.h"
#include "ofxFTGLFont.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

Nenuphar::Nenuphar(const std::wstring& label_, ofxInteractiveObject* image_, const Sequences& s,
                   ofxInteractiveObject* waveObject_, ofxFTGLFont* font_, bool upsideDown_, float x, float y)
    : FloatingItem(x, y, image_, s.imageShow, s.imageHide, s.pulse),
      label(label_),
      font(font_),
      home(x, y),
      labelShow(s.labelShow),
      labelHide(s.labelHide),
      wave(s.wave),
      waveHide(s.waveHide),
      waveObject(waveObject_),
      upsideDown(upsideDown_) {
  if (font != nullptr && font->isLoaded() && !label.empty()) labelBounds = font->getStringBoundingBox(label, 0, 0);
}

int Nenuphar::labelAlpha() const {
  const float a = labelShow.getValue() * 255.0f * labelHide.getValue();
  return a > 0 ? (a < 255 ? static_cast<int>(a) : 255) : 0;
}

float Nenuphar::labelScale() const { return labelShow.getValue() + (1.0f - labelHide.getValue()); }

void Nenuphar::update() {
  labelShow.update();
  labelHide.update();
  wave.update();
  waveHide.update();
  const ofVec2f half = waveObject != nullptr ? waveObject->getSize() * 0.5f : ofVec2f(0, 0);
  rippleHeading_ = home + (drift.update() - position) - half;
  rippleAt_ = home + (drift.update() - position) - half;
  FloatingItem::update();
  const ofVec2f first = drift.update();
  const ofVec2f second = drift.update();
  labelAt_ = ofVec2f(home.x + (second.x - position.x), home.y + (first.y - position.y));
}

bool Nenuphar::moving() const {
  if (FloatingItem::moving() || labelShow.isPlaying || labelHide.isPlaying || wave.isPlaying || waveHide.isPlaying) {
    return true;
  }
  // The ripple and the label ride the drift as well.
  const bool labelShows = !label.empty() && labelAlpha() > 0;
  const bool rippleShows = waveObject != nullptr && waveHide.getValue() > 0 && wave.getValue() != 0;
  return drift.speed > 0 && (labelShows || rippleShows);
}

void Nenuphar::draw(const ofColor& colour) {
  // The ripple under the leaf.
  if (waveObject != nullptr) {
    const float w = wave.getValue();
    waveObject->setTargetScale(w, w, w, true);
    waveObject->setTargetColor(scene::whiteWithAlpha(waveHide.getValue() * 255.0f), true);
    waveObject->setTargetPosition(rippleHeading_.x, rippleHeading_.y, 0, false);
    waveObject->setPosition(rippleAt_.x, rippleAt_.y, 0);
    // A ripple at rest is transparent: drawing it would change no pixel.
    if (waveObject->getColor().a > 0 && w != 0) waveObject->draw();
  }

  FloatingItem::draw();

  // The label over it.
  if (label.empty() || font == nullptr || !font->isLoaded()) return;
  ofSetColor(colour.r, colour.g, colour.b, labelAlpha());
  ofPushMatrix();
  ofTranslate(labelAt_.x, labelAt_.y);
  if (upsideDown) ofRotateZ(180);
  const float s = labelScale();
  ofScale(s, s, 1);
  font->drawString(label, -labelBounds.width / 2, labelBounds.height / 2);
  ofPopMatrix();
  ofSetColor(255);
}

}  // namespace action::frogs
