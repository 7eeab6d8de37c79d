/*
 * Plays a menu's named animations, turns taps into click pulses and keeps the menu's state. The
 * player's update and end events go to the derived menu's onAnimationUpdate and onAnimationEnd; a
 * tap only starts a pulse, and the choice is acted on when the end event arrives. State changes go
 * through take(), which asks one table shared by all menus. setupCore has to run first, because
 * the layer and the animation templates come from it.
 */
#include "boardgames/menus/MenuCore.h"

#include <optional>

#include "ofGraphics.h"
#include "ofStringUtils.h"
#include "scene/ClickPulses.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace boardgames {

MenuCore::MenuCore()
    : updateListener_(player.updateEvent.newListener(this, &MenuCore::handleUpdate)),
      endListener_(player.endEvent.newListener(this, &MenuCore::handleEnd)) {}

MenuCore::~MenuCore() = default;

void MenuCore::update() { player.update(); }

size_t MenuCore::runningCount(const std::string& instance) {
  size_t n = 0;
  for (const Animation& a : player.getAnimations()) n += a.name == instance ? 1 : 0;
  return n;
}

ofxInteractiveObject* MenuCore::targetOf(const std::string& instance) {
  for (const Animation& a : player.getAnimations()) {
    if (a.name == instance) return a.target;
  }
  return nullptr;
}

void MenuCore::setupCore(ofxInteractive* menuScene, const std::string& layerName, const std::string& file) {
  scene = menuScene;
  // Set directly and not through a step, so a second setup starts from HIDDEN whatever the state
  // was.
  state = MENU_HIDDEN;
  // Without a scene the layer is null and objects() is empty, so the walks over the layer's
  // objects do nothing.
  layer = scene != nullptr ? scene->getLayer(layerName) : nullptr;
  player.load(file);
}

void MenuCore::applyCommonUpdate(const Animation& animation) {
  const float v = animation.seq.getValue();
  const std::string& name = animation.name;
  // Tested first and left by return, so a click instance never reaches the "_show" and "_hide"
  // rules.
  if (ofIsStringInString(name, "_click")) {
    if (animation.target != nullptr) animation.target->setTargetScale(v, v, v, true);
    return;
  }
  // "back_show_scale" gives the part "back" and so scales "back" and "back_text". The underscore
  // in front matters: "show_background" has no "_show" in it and is left to the derived menu.
  std::string::size_type at = name.find("_show");
  if (at == std::string::npos) at = name.find("_hide");
  if (at == std::string::npos) return;
  const std::string part = name.substr(0, at);
  if (ofxInteractiveObject* o = optionalObject(part)) o->setTargetScale(v, v, v, true);
  if (ofxInteractiveObject* caption = optionalObject(part + "_text")) caption->setTargetScale(v, v, v, true);
}

void MenuCore::play(const std::string& instance, const std::string& templateName, ofxInteractiveObject* target) {
  player.play(instance, templateName, target);
}

void MenuCore::playSound(const std::string& name) {
  if (scene == nullptr) return;
  if (ofxInteractiveObject* sound = scene->getObject("sounds", name)) sound->play();
}

ofxInteractiveObject* MenuCore::object(const std::string& name) const { return scene::getObject(layer, name); }

ofxInteractiveObject* MenuCore::optionalObject(const std::string& name) const { return scene::findObject(layer, name); }

std::vector<ofxInteractiveObject*> MenuCore::objects() const {
  return layer != nullptr ? layer->getObjects() : std::vector<ofxInteractiveObject*>{};
}

void MenuCore::clickButtonsAt(float x, float y, float downX, float downY,
                              const std::function<bool(ofxInteractiveObject&)>& accepts,
                              const std::function<void(ofxInteractiveObject&)>& onClicked) {
  // A copy: the reactions may change the layer's list.
  for (ofxInteractiveObject* o : objects()) {
    if (o == nullptr || o->getType() != RESOURCE_OPACITY_BUTTON) continue;
    if (!o->hitTestInLayer(layer, x, y) || !o->hitTestInLayer(layer, downX, downY) || !accepts(*o)) continue;
    const std::string click = o->getName() + "_click";
    // A second tap during the pulse neither restarts it nor sounds again, so one pulse brings one
    // end event and one action.
    if (player.isPlaying(click)) continue;
    play(click, "clickButton", o);
    onClicked(*o);
  }
}

const scene::StateTable<MenuState, MenuStep>& menuSteps() {
  using E = MenuStep;
  // Built on the first call and then shared. Opened and Closed each have a single row, so an end
  // event that comes in another state is refused and take() returns false.
  static const scene::StateTable<MenuState, MenuStep> table{
      {
          {MENU_HIDDEN, E::Open, MENU_SHOWING},
          {MENU_SHOWING, E::Opened, MENU_SHOWN},
          {MENU_SHOWN, E::Close, MENU_HIDING},
          {MENU_HIDING, E::Closed, MENU_HIDDEN},
          {MENU_HIDDEN, E::LinesShown, MENU_SHOWN},
          {MENU_SHOWING, E::LinesShown, MENU_SHOWN},
          {MENU_SHOWN, E::LinesShown, MENU_SHOWN},
          {MENU_HIDING, E::LinesShown, MENU_SHOWN},
          {MENU_HIDDEN, E::LinesHidden, MENU_HIDDEN},
          {MENU_SHOWING, E::LinesHidden, MENU_HIDDEN},
          {MENU_SHOWN, E::LinesHidden, MENU_HIDDEN},
          {MENU_HIDING, E::LinesHidden, MENU_HIDDEN},
      },
      {
          {MENU_HIDDEN, "hidden"},
          {MENU_SHOWING, "showing"},
          {MENU_SHOWN, "shown"},
          {MENU_HIDING, "hiding"},
      }};
  return table;
}

void MenuCore::endClicks() { scene::endClickPulses(player, "_click"); }

bool MenuCore::take(MenuStep step) {
  if (!menuSteps().take(state, step)) return false;
  // Only a Close that the table accepted ends the pulses; a refused one leaves them running.
  if (step == MenuStep::Close) endClicks();
  return true;
}

void MenuCore::raiseWord() {
  // The word is copied and cleared before the event, so a listener that stores a new word while
  // reacting does not have it wiped afterwards. The event is raised for an empty word too.
  std::string word = actionWord;
  actionWord.clear();
  ofNotifyEvent(actionEvent, word);
}

void MenuCore::setAlpha(ofxInteractiveObject* o, float alpha, bool jump) {
  // Accepts null, so callers can hand over the result of a lookup unchecked.
  if (o != nullptr) o->setTargetColor(scene::whiteWithAlpha(alpha), jump);
}

// Leaves its matrix on the stack, so each call needs one ofPopMatrix. Drawing at (100, 50) lands
// on (1820, 1030), which is what turnPoint gives for the same point.
void pushTurned() {
  ofPushMatrix();
  ofTranslate(960, 540);
  ofRotate(180);
  ofTranslate(-960, -540);
}

}  // namespace boardgames
