#include "app/panels/LoadingScreen.h"

#include <cmath>

#include "ofStringUtils.h"
#include "ofxFTGLFont.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace {
// The middle of the 1920 x 1080 layout the games draw in.
constexpr float kMiddleX = 960, kMiddleY = 540;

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
  return std::ceil(static_cast<float>(scene.getObjectsLoaded()) / static_cast<float>(scene.getObjectTotal()) * 100.0f);
}

ofVec2f LoadingScreen::textPosition(const ofRectangle& box) const {
  return ofVec2f(kMiddleX - box.width / 2 + 7,
                 kMiddleY - box.height / 2 + kFontSize / 2 + 5 + static_cast<float>(textOffsetY));
}

void LoadingScreen::draw(float percent) {
  if (layer != nullptr) {
    for (ofxInteractiveObject* object : layer->getObjects()) object->draw();
  }
  if (!font) return;
  std::wstring text = wide(percentText(percent));
  ofVec2f at = textPosition(font->getStringBoundingBox(text, 0, 0));
  font->drawString(text, at.x, at.y);
}
