// The start menu of the construction set: its entrance, the buttons, the
// level slider, the way into the game and back.

#include "app/helpers/randomInt.h"
#include "games/pictures/construction_set/ConstructionSetCore.h"
#include "ofEvents.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::construction_set {

void ConstructionSetCore::showMenu() {
  showMenuItems();
  setPhase(GamePhase::Menu);
}

void ConstructionSetCore::hideMenu() {
  menuActive_ = false;
  hideMenuItems(soundOn_);
}

void ConstructionSetCore::startGame() {
  if (ofxInteractiveLayer* pictures = pictureLayer()) {
    auto& objects = pictures->getObjects();
    // An empty picture layer shows no picture.
    if (!objects.empty()) {
      pictureIndex_ = tesmira::randomInt(0, static_cast<int>(objects.size()) - 1);
      objects[pictureIndex_]->setTargetColor(ofColor(255, 255), true);
    }
  }
  if (ofxInteractiveLayer* ring = layer("shape_ring")) ring->setRotation(centre_, ofVec3f(0, 0, 0), true);
  startAnimation("show_barrel", "showBarrel", nullptr);
  playSound("start_game");
  ofSendMessage("show_pause");
}

// Everything the game runs ends with it, without its end action: a click
// under way (a colour, a picture, the ring) changes nothing once the menu is
// back, the ring and the barrel stop growing or shrinking, the menu's own
// hiding stops (the menu is put back whole below). A button whose click is
// cut short takes the size its click ends on.
void ConstructionSetCore::endRunningAnimations() {
  for (Animation& running : player_.getAnimations()) {
    const bool scaled = running.name.size() > 6 && running.name.compare(running.name.size() - 6, 6, "_scale") == 0;
    if (!scaled || running.target == nullptr || running.seq.getKeyframes().size() < 2) continue;
    running.seq.jumpToEnd();
    running.target->jumpScale(running.seq.getValue());
  }
  player_.getAnimations().clear();
}

void ConstructionSetCore::backToMenu() {
  endRunningAnimations();
  shapes_.clear();
  // Glides and turns end with the game: only the game updates them.
  for (AnimationSeq* inertia : {&barrelMoveInertia_, &barrelTurnInertia_, &ringTurnInertia_}) inertia->pause();
  barrelSpin_ = 0;
  ringSpin_ = 0;
  barrelMoveStep_.set(0, 0, 0);
  ringShown_ = false;
  barrelAngle_ = 0;
  ringAngle_ = 0;
  barrelScale_ = 0;
  ringScale_ = 0;
  const ofVec3f home(960, 540, 0);
  const ofVec3f shift = home - centre_;
  centre_ = home;
  moveLayers(shift);
  if (ofxInteractiveLayer* pictures = pictureLayer()) {
    auto& objects = pictures->getObjects();
    if (pictureIndex_ >= 0 && pictureIndex_ < static_cast<int>(objects.size())) {
      objects[pictureIndex_]->setTargetColor(ofColor(255, 0), true);
    }
  }
  pictureIndex_ = 0;
  if (ofxInteractiveLayer* menu = layer("menu")) {
    for (ofxInteractiveObject* item : menu->getObjects()) {
      if (!(item->getName() == "sound_off" && soundOn_)) item->setTargetScale(1, 1, 1, true);
      item->setTargetColor(ofColor(255, 255), true);
    }
  }
  setPhase(GamePhase::Menu);
  ofSendMessage("hide_pause");
}

void ConstructionSetCore::pressMenuButtons(const ofVec2f& pressedAt, float x, float y) {
  pressMenuItems(pressedAt, x, y, soundOn_);
}

void ConstructionSetCore::onMenuButtonEnd(const ofxInteractiveObject& button) {
  if (menuClickEnded(button, soundOn_)) hideMenu();
}

void ConstructionSetCore::handleLevelSlider(float x, float y, int id, bool released) {
  if (phase_ != GamePhase::Menu || !menuActive_) return;
  if (slider_.handle(object("menu", "level"), x, y, id, released)) playSound("click");
}

}  // namespace pictures::construction_set
