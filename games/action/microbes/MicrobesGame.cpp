#include "games/action/microbes/MicrobesGame.h"

#include <cmath>

#include "games/action/microbes/MicrobesFiles.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "scene/ofxInteractive.h"

namespace action::microbes {

MicrobesGame::MicrobesGame() : tesmira::SceneGameScreen("Microbes") {
  loadScenes(kLoadScene, kGameScene);
  const ofxInteractive& scene = *gameScene();
  session_ = std::make_unique<MicrobesSession>(static_cast<float>(scene.getNativeWidth()),
                                               static_cast<float>(scene.getNativeHeight()));
}

MicrobesGame::~MicrobesGame() = default;

bool MicrobesGame::finishLoading() {
  session_->attach(*gameScene());
  return true;
}

void MicrobesGame::updateGame() { session_->update(); }

bool MicrobesGame::handlesExit() { return session_->leave(); }

// ---- input -------------------------------------------------------------------

void MicrobesGame::onPress(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) touches_[pointer.id] = pointer.position;
  session_->handlePress(pointer.x(), pointer.y(), true, true);
}

// A touch's move in fractions of the screen: the native move scaled by the
// fitted frame's size on the screen.
void MicrobesGame::onDrag(const tesmira::ScreenPointer& pointer) {
  if (!pointer.isTouch()) return;
  auto it = touches_.find(pointer.id);
  const ofVec2f before = it != touches_.end() ? it->second : pointer.position;
  touches_[pointer.id] = pointer.position;
  const ofRectangle& fitted = frame().getFitted();
  const float nativeW = frame().getNativeWidth(), nativeH = frame().getNativeHeight();
  const float screenW = static_cast<float>(ofGetScreenWidth()), screenH = static_cast<float>(ofGetScreenHeight());
  if (nativeW <= 0 || nativeH <= 0 || screenW <= 0 || screenH <= 0) return;
  const ofVec2f move = pointer.position - before;
  const float dx = move.x * fitted.width / nativeW / screenW;
  const float dy = move.y * fitted.height / nativeH / screenH;
  session_->handleSwipe(pointer.position.x, pointer.position.y, std::sqrt(dx * dx + dy * dy));
}

void MicrobesGame::onRelease(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) touches_.erase(pointer.id);
}

// ---- rest and drawing --------------------------------------------------------

// The scene counts as at rest once loaded: the screen draws its layers
// itself and tells their changes with everything else (changedPartsInGame).
bool MicrobesGame::sceneAtRest() const { return gameScene() != nullptr && gameScene()->isLoaded(); }

bool MicrobesGame::gameMoving() const {
  std::vector<ofRectangle> boxes;
  return !changedPartsInGame(boxes) || !boxes.empty();
}

bool MicrobesGame::changedPartsInGame(std::vector<ofRectangle>& native) const {
  native.clear();
  return picture_.changedBoxes(*session_, *gameScene(), native);
}

void MicrobesGame::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

void MicrobesGame::drawGame() { picture_.draw(*session_, *gameScene()); }

}  // namespace action::microbes
