/*
 * Draws a small scene's layer with a percentage over it and remembers what it drew, so that
 * changedParts can compare the next percentage with it. setup() comes first; draw() stores the
 * text and its box, and textBox computes the same box for text not yet drawn.
 */
#include "app/panels/LoadingScreen.h"

#include <cmath>

#include "ofStringUtils.h"
#include "ofxFTGLFont.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace {
// The middle of the 1920 x 1080 layout the games draw in.
constexpr float kMiddleX = 960, kMiddleY = 540;

// Widens byte by byte, which suits the digits, point and percent sign used here but not multi-byte
// text.
std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }
}  // namespace

LoadingScreen::LoadingScreen() = default;
LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::setup(const std::string& sceneFile, const std::string& fontFile) {
  scene.load(sceneFile);
  layer = scene.getLayer("video_load");
  font.reset(new ofxFTGLFont());
  font->loadFont(fontFile, kFontSize, true, false, false, 0, 72);
  scene.updateUntilLoaded();
  textOffsetY = 0;
}

std::string LoadingScreen::percentText(float percent) { return ofToString(percent) + "%"; }

float LoadingScreen::loadedPercent(const ofxInteractive& scene) {
  if (scene.getObjectTotal() <= 0) return 0;
  // One object of three gives 33.3, shown as 34.
  return std::ceil(static_cast<float>(scene.getObjectsLoaded()) / static_cast<float>(scene.getObjectTotal()) * 100.0f);
}

ofVec2f LoadingScreen::textPosition(const ofRectangle& box) const {
  // A box 60 wide and 20 high puts the text at x = 960 - 30 + 7 = 937 and y = 540 - 10 + 12 + 5 =
  // 547, before textOffsetY.
  return ofVec2f(kMiddleX - box.width / 2 + 7,
                 kMiddleY - box.height / 2 + kFontSize / 2 + 5 + static_cast<float>(textOffsetY));
}

void LoadingScreen::draw(float percent) {
  if (layer != nullptr) {
    for (ofxInteractiveObject* object : layer->getObjects()) object->draw();
  }
  // Recorded before the font check, so without a font the screen still counts as drawn, with empty
  // text.
  drawn_ = true;
  drawnText_.clear();
  drawnTextBox_ = scene::emptyBox();
  if (!font) return;
  std::wstring text = wide(percentText(percent));
  ofVec2f at = textPosition(font->getStringBoundingBox(text, 0, 0));
  font->drawString(text, at.x, at.y);
  drawnText_ = text;
  drawnTextBox_ = textBox(text);
}

ofRectangle LoadingScreen::textBox(const std::wstring& text) const {
  if (!font) return scene::emptyBox();
  const ofRectangle box = font->getStringBoundingBox(text, 0, 0);
  const ofVec2f at = textPosition(box);
  // The font's box may not start at (0, 0), so its own offset is added to the text position.
  return ofRectangle(at.x + box.x, at.y + box.y, box.width, box.height);
}

bool LoadingScreen::changedParts(float percent, std::vector<ofRectangle>& boxes) const {
  boxes.clear();
  if (!drawn_) return false;
  ofRectangle changed = scene::emptyBox();
  if (layer != nullptr) {
    for (ofxInteractiveObject* object : layer->getObjects()) {
      if (!object->changedSinceDrawn()) continue;
      ofRectangle then, now;
      if (!object->drawnBox(then) || !object->boxNow(now)) return false;
      // Both places count: the old one must be cleared and the new one painted.
      changed = scene::uniteBoxes(changed, scene::uniteBoxes(then, now));
    }
  }
  const std::wstring text = font ? wide(percentText(percent)) : std::wstring();
  if (text != drawnText_) changed = scene::uniteBoxes(changed, scene::uniteBoxes(drawnTextBox_, textBox(text)));
  // Glyphs reach a little past the box their font gives, and edges are
  // filtered: a margin on every side.
  changed = scene::growBox(changed, kMargin);
  // At most one box is returned, covering text and objects together.
  if (!scene::isEmptyBox(changed)) boxes.push_back(changed);
  return true;
}
