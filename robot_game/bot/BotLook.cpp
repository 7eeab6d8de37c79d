/*
 * Draws a robot's picture and, on top of it, its number. load() prepares the two fonts and the
 * number box of the robot's kind; draw() then reads them without changing them.
 */
#include "robot_game/bot/BotLook.h"

#include "ofGraphics.h"
#include "ofImage.h"
#include "ofxFTGLFont.h"
#include "ofxXmlSettings.h"
#include "robot_game/bot/SpriteFrames.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

void BotLook::load(const std::string& kind) {
  numberFont_.load(kFontFile, 12);
  selectedNumberFont_.load(kFontFile, 16);
  // Cleared first, so a missing file or an unlisted kind does not keep the box of an earlier load.
  numberRect_.set(0, 0, 0, 0);
  ofxXmlSettings robots;
  if (!kind.empty() && robots.loadFile("Robby/robots.xml") && robots.pushTag("robots") && robots.tagExists(kind)) {
    numberRect_.set(
        static_cast<float>(robots.getAttribute(kind, "x", 0)), static_cast<float>(robots.getAttribute(kind, "y", 0)),
        static_cast<float>(robots.getAttribute(kind, "w", 0)), static_cast<float>(robots.getAttribute(kind, "h", 0)));
  }
}

void BotLook::draw(ofxInteractiveObject* object, int spriteFrame, const ofRectangle& rect, int number,
                   bool selected) const {
  if (isSpriteStrip(object)) {
    ofImage* strip = object->getImage();
    int frameSize = object->getFrameSize();
    if (strip && frameSize > 0) {
      // The frames lie side by side in the strip: with a frame size of 64, frame 3 starts at x
      // 192.
      strip->drawSubsection(rect.x, rect.y, rect.width, rect.height, static_cast<float>(spriteFrame * frameSize), 0,
                            static_cast<float>(frameSize), strip->getHeight());
    }
  } else if (object) {
    object->drawAt(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                   static_cast<int>(rect.height));
  }
  if (number == -1) return;
  ofxFTGLFont* font = selected ? selectedNumberFont_.get() : numberFont_.get();
  if (!font) return;
  ofPushMatrix();
  ofTranslate(rect.x, rect.y);
  std::wstring text = std::to_wstring(number + 1);
  if (selected) {
    ofSetColor(230, 16, 77);
  } else {
    ofSetColor(72, 72, 72);
  }
  ofRectangle box = font->getStringBoundingBox(text, 0, 0);
  ofVec3f nc = numberRect_.getCenter();
  // Centres the text in the number box: half the width to the left, and half the height down
  // because y is the text's baseline.
  font->drawString(text, nc.x - box.width * 0.5f, nc.y + box.height * 0.5f);
  // Back to white, or the red or grey would tint the images drawn next.
  ofSetColor(255);
  ofPopMatrix();
}

}  // namespace robot_game
