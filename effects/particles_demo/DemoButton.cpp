/*
 * Lays out, fades and paints one panel button. setActive picks the target, update eases alpha
 * toward it and ends a delayed lighting, and look turns alpha into the colours draw paints and
 * stores in shown. Hit area, bounds and drawing all use the window size from the last update, so
 * update must run first.
 */
#include "effects/particles_demo/DemoButton.h"

#include <algorithm>
#include <cmath>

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
  // The origin moves by 2 and the size grows by 2, so the right and bottom edges stay on the
  // image.
  const ofRectangle area(posX * areaWidth - 2, posY * areaHeight - 2, image->getWidth() + 2, image->getHeight() + 2);
  return area.inside(static_cast<float>(x), static_cast<float>(y));
}

void DemoButton::update(int width, int height, float dt) {
  areaWidth = width;
  areaHeight = height;
  // With dt 1, alpha goes from 0 toward 1 as 0.07, then 0.1351. A very large dt can overshoot,
  // which look clamps.
  alpha = ofLerp(alpha, targetAlpha, 0.07f * dt);
  if (std::fabs(alpha - targetAlpha) < 1.0f / 1024) alpha = targetAlpha;
  const int64_t now = static_cast<int64_t>(ofGetElapsedTimeMillis());
  // A delay of 0 never expires, so such a button stays lit until the next setActive.
  if (delay > 0 && now - activatedAt > delay) {
    active = false;
    targetAlpha = 0;
    delay = 0;
    activatedAt = now;
  }
}

DemoButton::Look DemoButton::look() const {
  const float lit = std::clamp(alpha, 0.0f, 1.0f);
  auto channel = [](float v) { return std::clamp(static_cast<int>(v), 0, 255); };
  Look l;
  l.plainAlpha = static_cast<int>(255 - lit * 255);
  if (color != nullptr && activeImage != nullptr) {
    l.litAlpha = static_cast<int>(lit * 255);
    // The colour stays 0 while the lit image is invisible, so a running animation alone does not
    // make lookChanged report a redraw.
    if (l.litAlpha > 0) {
      l.red = channel(color->x.getValue());
      l.green = channel(color->y.getValue());
      l.blue = channel(color->z.getValue());
    }
  }
  return l;
}

bool DemoButton::changesByItself() const {
  if (image == nullptr) return false;
  if (alpha != targetAlpha || delay > 0) return true;
  return color != nullptr && look().litAlpha > 0 && (color->x.isPlaying || color->y.isPlaying || color->z.isPlaying);
}

ofRectangle DemoButton::bounds() const {
  if (image == nullptr) return ofRectangle();
  return ofRectangle(posX * areaWidth, posY * areaHeight, image->getWidth(), image->getHeight());
}

void DemoButton::draw() {
  if (image == nullptr) return;
  const float x = posX * areaWidth;
  const float y = posY * areaHeight;
  // The stored look is the one painted below, which lookChanged later compares against.
  shown = look();
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, shown.plainAlpha);
  image->draw(x, y);
  if (color != nullptr && activeImage != nullptr) {
    ofSetColor(shown.red, shown.green, shown.blue, shown.litAlpha);
    activeImage->draw(x, y);
  }
  ofSetColor(255);
}

}  // namespace effects
