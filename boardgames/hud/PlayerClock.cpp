/*
 * Counts a player's remaining time down in microseconds and shows it as fading text. update()
 * moves the time and eases the alpha, while draw() records the text and alpha it put on screen.
 * changesWhenDrawn() and onlyTextChanges() compare that record with the present state, and
 * changedBox() covers both the old and the new text.
 */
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
  // Without this new starting point the next update would also take off the time the clock stood
  // still.
  if (running_) lastUpdateMicros_ = ofGetElapsedTimeMicros();
}

void PlayerClock::update() {
  if (running_) {
    const uint64_t now = ofGetElapsedTimeMicros();
    remainingMicros_ -= int64_t(now - lastUpdateMicros_);
    lastUpdateMicros_ = now;
    // Integer division rounds towards zero: -999999 gives 0 and is kept, -1000000 gives -1 and is
    // reset. formatTime shows the negative values in between as zero.
    if (remainingMicros_ / 1000000 < 0) remainingMicros_ = 0;
    targetAlpha_ = 255;
  } else {
    targetAlpha_ = 0;
  }
  alpha_ = ofLerp(alpha_, targetAlpha_, hudFadeFactor());
}

bool PlayerClock::changesWhenDrawn() const {
  return shownAlpha() != drawnAlpha_ || (shownAlpha() > 0 && text() != drawnText_);
}

bool PlayerClock::onlyTextChanges() const { return shownAlpha() == drawnAlpha_; }

void PlayerClock::draw(float x, float y, float width) {
  drawnAlpha_ = shownAlpha();
  drawnText_ = text();
  ofSetColor(45, 200, 10, drawnAlpha_);
  if (font_.isLoaded()) {
    const float textWidth = font_.stringWidth(drawnText_);
    font_.drawString(drawnText_, width * 0.5f + x - textWidth * 0.5f, y);
  }
  ofSetColor(255);
}

ofRectangle PlayerClock::textBox(const std::string& shown, float x, float y, float width) const {
  if (!font_.isLoaded() || shown.empty()) return ofRectangle(x + width * 0.5f, y, 0, 0);
  // The font's own box may miss a glyph's overhang by a little: a line's
  // height above and below the baseline, the text's width and a size more.
  const float textWidth = font_.stringWidth(shown);
  // At font size 24 this is 48, so the box runs from 96 above the baseline to 48 below it, with 48
  // spare on either side.
  const float size = kFontSize * 2;
  return ofRectangle(width * 0.5f + x - textWidth * 0.5f - size, y - size * 2, textWidth + size * 2, size * 3);
}

ofRectangle PlayerClock::changedBox(float x, float y, float width) const {
  ofRectangle box = textBox(text(), x, y, width);
  box.growToInclude(textBox(drawnText_, x, y, width));
  return box;
}

std::string PlayerClock::formatTime(int64_t micros) {
  const int64_t seconds = micros > 0 ? micros / 1000000 : 0;
  char text[32];
  // 3725 seconds give "01:02,05"; the hours wrap at 24, so 90000 seconds give "01:00,00".
  std::snprintf(text, sizeof text, "%02d:%02d,%02d", int(seconds / 3600 % 24), int(seconds / 60 % 60),
                int(seconds % 60));
  return text;
}

std::string PlayerClock::text() const { return formatTime(remainingMicros_); }

}  // namespace boardgames
