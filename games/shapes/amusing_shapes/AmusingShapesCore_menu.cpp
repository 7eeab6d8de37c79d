// The start menu of the amusing shapes game: its entrance, the buttons, the
// mode knob, the way into play.

#include "games/shapes/amusing_shapes/AmusingShapesCore.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::amusing_shapes {

namespace {

struct MenuItem {
  const char* object;
  const char* sequence;
};

// The items pop up one after the other, each arrival followed by a click.
const MenuItem kShown[] = {
    {"logo", "showLogo"}, {"sound", "showSound"}, {"play", "showPlay"}, {"exit", "showExit"}, {"level", "showLevel"}};
const char* const kShownClicks[] = {"soundShowSound", "soundShowPlay", "soundShowExit", "soundShowLevel"};

}  // namespace

void AmusingShapesCore::showMenu() {
  for (const MenuItem& item : kShown) {
    startAnimation(std::string("menu_") + item.object + "_scale", item.sequence, object("menu", item.object));
  }
  for (const char* click : kShownClicks) {
    startAnimation("sound_show_button_click", click, object("sounds", "click"));
  }
  playSound("background");
  apply(ShapesEvent::ShowMenu);
}

// A release on the menu: each opacity button under the point (the knob
// aside) clicks, unless its click is still running.
void AmusingShapesCore::pressMenuButton(float x, float y) {
  ofxInteractiveLayer* menu = layer("menu");
  if (menu == nullptr) return;
  for (ofxInteractiveObject* button : menu->getObjects()) {
    const std::string name = button->getName();
    if (button->getType() != RESOURCE_OPACITY_BUTTON || name == "level" || !button->hitTest(x, y)) continue;
    const std::string running = name + "_menu_button_scale";
    if (isAnimationRunning(running, false)) continue;
    if (name == "sound") {
      soundEnabled_ = !soundEnabled_;
      scene_->setSoundEnabled(soundEnabled_);
    }
    if (name != "sound" || soundEnabled_) playSound("click");
    startAnimation(running, "clickButton", button);
  }
}

void AmusingShapesCore::onMenuButtonEnd(const ofxInteractiveObject& button) {
  const std::string name = button.getName();
  if (name == "exit") {
    ofSendMessage("exit");
  } else if (name == "sound") {
    if (ofxInteractiveObject* mark = object("menu", "sound_off")) {
      const float s = soundEnabled_ ? 0.0f : 1.0f;
      mark->setTargetScale(s, s, s);
    }
  } else if (name == "play") {
    hideMenu();
  }
}

void AmusingShapesCore::hideMenu() {
  apply(ShapesEvent::PlayPressed);
  startAnimation("menu_logo_hide_scale", "hideLogo", object("menu", "logo"));
  startAnimation("menu_sound_hide_scale", "hideSound", object("menu", "sound"));
  if (!soundEnabled_) startAnimation("menu_sound_off_hide_scale", "hideSound", object("menu", "sound_off"));
  startAnimation("menu_play_hide_scale", "hidePlay", object("menu", "play"));
  startAnimation("menu_exit_hide_scale", "hideExit", object("menu", "exit"));
  startAnimation("menu_background_hide", "hideMenuBackground", nullptr);
}

void AmusingShapesCore::startPlay() {
  startAnimation("show_background", "showBackground", nullptr);
  ofSendMessage("show_pause");
  generateLevels();
}

void AmusingShapesCore::generateLevels() {
  SeriesNames names;
  if (ofxInteractiveLayer* boxes = layer(boxLayerName())) {
    for (ofxInteractiveObject* box : boxes->getObjects()) names.boxes.push_back(box->getName());
  }
  if (ofxInteractiveLayer* covers = layer("covers")) {
    for (ofxInteractiveObject* cover : covers->getObjects()) names.covers.push_back(cover->getName());
  }
  levels_ = makeLevels(gameMode(), std::move(names));
  if (levels_.empty()) ofLogNotice("AmusingShapes") << "no level can be made for mode " << gameMode();
}

void AmusingShapesCore::updateModeKnob(float x, float y, int id, bool released) {
  if (!menuReady()) return;
  if (knob_.handle(object("menu", "level"), x, y, id, released)) playSound("click");
}

}  // namespace shapes::amusing_shapes
