#include "boardgames/hud/PlayerClock.h"

#include "boardgames/hud/HudFade.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "ofLoopClock.h"

#include <cstdio>

namespace boardgames {

void PlayerClock::loadFont() {
  if (!font_.isLoaded()) font_.loadFont(kFontPath, kFontSize);
}

void PlayerClock::set(int seconds) {
  loadFont();
  remainingMicros_ = int64_t(seconds) * 1000000;
  running_ = false;
  alpha_ = targetAlpha_ = 0;
}

void PlayerClock::toggle() {
  running_ = !running_;
  if (running_) lastUpdateMicros_ = ofGetElapsedTimeMicros();
}

void PlayerClock::step() {
  if (running_) {
    const uint64_t now = ofGetElapsedTimeMicros();
    remainingMicros_ -= int64_t(now - lastUpdateMicros_);
    lastUpdateMicros_ = now;
    if (remainingMicros_ / 1000000 < 0) remainingMicros_ = 0;
    targetAlpha_ = 255;
  } else {
    targetAlpha_ = 0;
  }
  alpha_ = ofLerp(alpha_, targetAlpha_, hudFadeFactor());
}

bool PlayerClock::changesWhenDrawn() const {
  const float target = running_ ? 255.0f : 0.0f;
  if (ofLerp(alpha_, target, hudFadeFactor()) != alpha_) return true;
  if (!running_) return false;
  const int64_t next = remainingMicros_ - int64_t(ofGetElapsedTimeMicros() - lastUpdateMicros_);
  return next / 1000000 < 0 || formatTime(next) != text();
}

void PlayerClock::draw(float x, float y, float width) {
  step();
  ofSetColor(45, 200, 10, int(alpha_));
  const std::string shown = text();
  if (font_.isLoaded()) {
    const float textWidth = font_.stringWidth(shown);
    font_.drawString(shown, width * 0.5f + x - textWidth * 0.5f, y);
  }
  ofSetColor(255);
}

std::string PlayerClock::formatTime(int64_t micros) {
  const int64_t seconds = micros > 0 ? micros / 1000000 : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d,%02d", int(seconds / 3600 % 24), int(seconds / 60 % 60),
                int(seconds % 60));
  return text;
}

std::string PlayerClock::text() const { return formatTime(remainingMicros_); }

}  // namespace boardgames
