/*
 * Passes the screen's loading, update, pointer and exit calls on to the game core and paints the
 * scene on white. The constructor asks for both scene files, and finishLoading then starts the
 * core with the game scene. Pointers reach the core as a position and a touch id.
 */
#include "games/shapes/right_place/RightPlace.h"

#include "ofGraphics.h"
#include "scene/ofxInteractive.h"

namespace shapes::right_place {

RightPlace::RightPlace() : tesmira::SceneGameScreen("RightPlace") {
  loadScenes("RightPlace\\load.xml", "RightPlace\\game.xml");
}

RightPlace::~RightPlace() = default;

bool RightPlace::finishLoading() {
  game_.start(gameScene());
  return true;
}

void RightPlace::updateGame() {
  // Read before the update, because the update itself may begin or end a level; comparing the two
  // states shows the change at which held pointers must be dropped.
  const bool inLevel = game_.inLevel();
  game_.update();
  if (game_.inLevel() != inLevel) forgetHeldPointers();
}

bool RightPlace::handlesExit() {
  if (!isReady() || !game_.handlesExit()) return false;
  forgetHeldPointers();
  return true;
}

void RightPlace::onLetGo(const tesmira::ScreenPointer& pointer) { game_.letGo(touchId(pointer)); }

void RightPlace::onPress(const tesmira::ScreenPointer& pointer) {
  game_.pressAt(pointer.x(), pointer.y(), touchId(pointer));
}
void RightPlace::onDrag(const tesmira::ScreenPointer& pointer) {
  game_.dragAt(pointer.x(), pointer.y(), touchId(pointer));
}
void RightPlace::onRelease(const tesmira::ScreenPointer& pointer) {
  game_.releaseAt(pointer.x(), pointer.y(), touchId(pointer), pointer.pressedAt);
}

void RightPlace::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

void RightPlace::drawGame() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  gameScene()->draw();
}

std::string RightPlace::restingState() const {
  switch (game_.state()) {
    case RightPlaceState::Menu:
      return "menu";
    case RightPlaceState::Play:
      return "play";
    default:
      return "";
  }
}

}  // namespace shapes::right_place
