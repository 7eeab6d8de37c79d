#include "effects/particles_demo/DemoButton.h"

#include <algorithm>

#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofRectangle.h"
#include "scene/AnimationSeq3D.h"

namespace effects {

void DemoButton::initEffect(float x, float y, ofImage* plain, ofImage* active, AnimationSeq3D* colour,
                            const std::string& preset) {
  posX = x;
  posY = y;
  image = plain;
  activeImage = active;
  color = colour;
  kind = kEffectKind;
  name = preset;
}

void DemoButton::initControl(float x, float y, ofImage* plain, AnimationSeq3D* colour, const std::string& type) {
  posX = x;
  posY = y;
  image = plain;
  activeImage = plain;
  color = colour;
  kind = kControlKind;
  name = type;
}

void DemoButton::setActive(bool lit, int delayMillis) {
  active = lit;
  delay = delayMillis;
  targetAlpha = lit ? 1.0f : 0.0f;
  activatedAt = static_cast<int64_t>(ofGetElapsedTimeMillis());
}

bool DemoButton::hitTest(int x, int y) const {
  if (image == nullptr) return false;
  const ofRectangle area(posX * areaWidth - 2, posY * areaHeight - 2, image->getWidth() + 2, image->getHeight() + 2);
  return area.inside(static_cast<float>(x), static_cast<float>(y));
}

void DemoButton::update(int width, int height, float dt) {
  areaWidth = width;
  areaHeight = height;
  alpha = ofLerp(alpha, targetAlpha, 0.07f * dt);
  const int64_t now = static_cast<int64_t>(ofGetElapsedTimeMillis());
  if (delay > 0 && now - activatedAt > delay) {
    active = false;
    targetAlpha = 0;
    delay = 0;
    activatedAt = now;
  }
}

void DemoButton::draw() const {
  if (image == nullptr) return;
  const float x = posX * areaWidth;
  const float y = posY * areaHeight;
  const float shown = std::clamp(alpha, 0.0f, 1.0f);
  auto channel = [](float v) { return std::clamp(static_cast<int>(v), 0, 255); };
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, static_cast<int>(255 - shown * 255));
  image->draw(x, y);
  if (color != nullptr && activeImage != nullptr) {
    ofSetColor(channel(color->x.getValue()), channel(color->y.getValue()), channel(color->z.getValue()),
               static_cast<int>(shown * 255));
    activeImage->draw(x, y);
  }
  ofSetColor(255);
}

}  // namespace effects
