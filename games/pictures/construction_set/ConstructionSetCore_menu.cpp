// The start menu of the construction set: its entrance, the buttons, the
// level slider, the way into the game and back.

#include "app/helpers/randomInt.h"
#include "games/pictures/construction_set/ConstructionSetCore.h"
#include "ofEvents.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::construction_set {

namespace {

struct MenuItem {
  const char* object;
  const char* showTemplate;
};

// The items pop up one after the other, each followed by a click.
const MenuItem kShown[] = {
    {"logo", "showLogo"}, {"sound", "showSound"}, {"play", "showPlay"}, {"exit", "showExit"}, {"level", "showLevel"}};
const char* const kShownClicks[] = {"soundShowSound", "soundShowPlay", "soundShowExit", "soundShowLevel"};

}  // namespace

void ConstructionSetCore::showMenu() {
  for (const MenuItem& item : kShown) {
    startAnimation(std::string("menu_") + item.object + "_scale", item.showTemplate, object("menu", item.object));
  }
  for (const char* click : kShownClicks) startAnimation("sound_show_button_click", click, object("sounds", "click"));
  playSound("background");
  setPhase(GamePhase::Menu);
}

void ConstructionSetCore::hideMenu() {
  menuActive_ = false;
  startAnimation("menu_logo_hide_scale", "hideLogo", object("menu", "logo"));
  startAnimation("menu_sound_hide_scale", "hideSound", object("menu", "sound"));
  if (!soundOn_) startAnimation("menu_sound_off_hide_scale", "hideSound", object("menu", "sound_off"));
  startAnimation("menu_play_hide_scale", "hidePlay", object("menu", "play"));
  startAnimation("menu_exit_hide_scale", "hideExit", object("menu", "exit"));
  startAnimation("menu_background_hide", "hideMenuBackground", nullptr);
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

void ConstructionSetCore::backToMenu() {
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

void ConstructionSetCore::pressMenuButtons(float x, float y) {
  ofxInteractiveLayer* menu = layer("menu");
  if (menu == nullptr) return;
  for (ofxInteractiveObject* button : menu->getObjects()) {
    const std::string name = button->getName();
    if (button->getType() != RESOURCE_OPACITY_BUTTON || name == "level" || !button->hitTest(x, y)) continue;
    const std::string running = name + "_menu_button_scale";
    if (isAnimationRunning(running, false)) continue;
    if (name == "sound") {
      soundOn_ = !soundOn_;
      if (scene_ != nullptr) scene_->setSoundEnabled(soundOn_);
    }
    if (!(name == "sound" && !soundOn_)) playSound("click");
    startAnimation(running, "clickButton", button);
  }
}

void ConstructionSetCore::onMenuButtonEnd(const ofxInteractiveObject& button) {
  const std::string name = button.getName();
  if (name == "exit") ofSendMessage("exit");
  if (name == "sound") {
    if (ofxInteractiveObject* mark = object("menu", "sound_off")) {
      const float s = soundOn_ ? 0.0f : 1.0f;
      mark->setTargetScale(s, s, s);
    }
  }
  if (name == "play") hideMenu();
}

void ConstructionSetCore::handleLevelSlider(float x, float y, int id, bool released) {
  if (phase_ != GamePhase::Menu || !menuActive_) return;
  if (slider_.handle(object("menu", "level"), x, y, id, released)) playSound("click");
}

}  // namespace pictures::construction_set
