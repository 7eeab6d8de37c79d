/*
 * Connects the shared game screen to one MicrobesSession, which holds the rules, and one
 * MicrobesPicture, which paints it. The constructor loads the scenes first, because the session is
 * sized from the game scene's native frame; finishLoading then attaches the session to that scene.
 * From there each update, press and drag goes to the session, and the picture reads the session
 * back to draw it or to tell what changed.
 */
#include "games/action/microbes/MicrobesGame.h"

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

void MicrobesGame::updateGame() {
  // The state is read on both sides of the update, so only the frame that turns MenuOut into
  // Playing lets go of held pointers.
  const bool playing = session_->state() == MicrobesGameState::Playing;
  session_->update();
  if (!playing && session_->state() == MicrobesGameState::Playing) forgetHeldPointers();
}

bool MicrobesGame::handlesExit() { return session_->leave(); }

// ---- input -------------------------------------------------------------------

void MicrobesGame::onPress(const tesmira::ScreenPointer& pointer) {
  session_->handlePress(pointer.x(), pointer.y(), true, true);
}

// A touch's move since its last event, in shares of the screen.
void MicrobesGame::onDrag(const tesmira::ScreenPointer& pointer) {
  if (!pointer.isTouch()) return;
  const auto share = screenShare(pointer.position - pointer.previous);
  if (!share) return;
  session_->handleSwipe(pointer.previous, pointer.position, share->length());
}

// ---- rest and drawing --------------------------------------------------------

// The scene counts as at rest once loaded: the screen draws its layers
// itself and tells their changes with everything else (changedPartsInGame).
bool MicrobesGame::sceneAtRest() const { return gameScene() != nullptr && gameScene()->isLoaded(); }

bool MicrobesGame::gameMoving() const {
  // A picture whose changes cannot be told counts as moving.
  std::vector<ofRectangle> boxes;
  return !changedPartsInGame(boxes) || !boxes.empty();
}

bool MicrobesGame::changedPartsInGame(std::vector<ofRectangle>& native) const {
  // changedBoxes only appends, so boxes left from an earlier call must go first.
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
