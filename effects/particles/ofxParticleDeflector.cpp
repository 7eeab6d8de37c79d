/*
 * Keeps one deflector's polygon in frame pixels, either dragged along with its centre or replaced
 * by a new outline, and outlines it while active. Both setup and moveTo leave the reference equal
 * to the centre, so a move shifts the corners only by the distance since the last one.
 */
#include "effects/particles/ofxParticleDeflector.h"

#include "ofGraphics.h"

namespace effects {

void ofxParticleDeflector::setup(const ofxParticleDeflectorSettings& copy) {
  settings = copy;
  settings.referenceX = settings.centerX;
  settings.referenceY = settings.centerY;
}

void ofxParticleDeflector::moveTo(float x, float y) {
  settings.active = true;
  settings.centerX = x;
  settings.centerY = y;
  // From reference (100, 100), a move to (130, 90) shifts each corner by (30, -10).
  const ofVec2f step(x - settings.referenceX, y - settings.referenceY);
  for (ofVec2f& p : settings.polygon) p += step;
  settings.referenceX = x;
  settings.referenceY = y;
}

void ofxParticleDeflector::setContour(const std::vector<ofVec2f>& outline) {
  settings.polygon.clear();
  for (const ofVec2f& p : outline) {
    settings.polygon.emplace_back(p.x * settings.frameWidth, p.y * settings.frameHeight);
  }
}

void ofxParticleDeflector::draw() const {
  if (!settings.active) return;
  const std::size_t n = settings.polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const ofVec2f& a = settings.polygon[i];
    // The modulo joins the last corner to the first.
    const ofVec2f& b = settings.polygon[(i + 1) % n];
    ofSetColor(0, 0, 255);
    ofDrawCircle(a.x, a.y, 2);
    ofDrawLine(a.x, a.y, b.x, b.y);
  }
}

}  // namespace effects
