/*
 * Runs the menu by starting named animations through the game's hooks and acting when clicks end.
 * The run name ties the steps together: pressMenuItems builds it from the button's name, uses it
 * to refuse a second press, and isMenuClick recognises it by its ending. The game passes each
 * ended click to menuClickEnded and hides the menu when that answers true. The sound flag belongs
 * to the caller; a press flips it at once, while the mark on screen follows when the click ends.
 */
#include "scene/StartMenu.h"

#include <algorithm>

#include "ofEvents.h"
#include "scene/Animation.h"
#include "scene/ClickPulses.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace scene {

namespace {

struct MenuItem {
  const char* object;
  const char* sequence;
};

const MenuItem kShown[] = {
    {"logo", "showLogo"}, {"sound", "showSound"}, {"play", "showPlay"}, {"exit", "showExit"}, {"level", "showLevel"}};
const char* const kShownClicks[] = {"soundShowSound", "soundShowPlay", "soundShowExit", "soundShowLevel"};
const std::string kClickEnding = "_menu_button_scale";

bool isMenuClick(const Animation& animation) {
  const std::string& name = animation.name;
  // The strict size test demands a button name before the ending and keeps the subtraction from
  // wrapping. "play_menu_button_scale" matches, "menu_play_scale" does not.
  return name.size() > kClickEnding.size() &&
         name.compare(name.size() - kClickEnding.size(), kClickEnding.size(), kClickEnding) == 0;
}

}  // namespace

ofxInteractiveObject* StartMenu::menuObject(const std::string& layer, const std::string& name) const {
  ofxInteractive* scene = menuScene();
  return scene != nullptr ? scene->getObject(layer, name) : nullptr;
}

void StartMenu::showMenuItems() {
  for (const MenuItem& item : kShown) {
    startAnimation(std::string("menu_") + item.object + "_scale", item.sequence, menuObject("menu", item.object));
  }
  // The logo has no entry in this list, so it arrives without a click.
  for (const char* click : kShownClicks) {
    startAnimation("sound_show_button_click", click, menuObject("sounds", "click"));
  }
  playSound("background");
}

void StartMenu::hideMenuItems(bool soundOn) {
  startAnimation("menu_logo_hide_scale", "hideLogo", menuObject("menu", "logo"));
  startAnimation("menu_sound_hide_scale", "hideSound", menuObject("menu", "sound"));
  // With the sound on, the mark is already scaled to 0 and has nothing to shrink.
  if (!soundOn) startAnimation("menu_sound_off_hide_scale", "hideSound", menuObject("menu", "sound_off"));
  startAnimation("menu_play_hide_scale", "hidePlay", menuObject("menu", "play"));
  startAnimation("menu_exit_hide_scale", "hideExit", menuObject("menu", "exit"));
  // The hook must accept a null target: it gets one here, and menuObject also returns null before
  // the scene is loaded.
  startAnimation("menu_background_hide", "hideMenuBackground", nullptr);
}

void StartMenu::pressMenuItems(const ofVec2f& pressedAt, float x, float y, bool& soundOn) {
  ofxInteractive* scene = menuScene();
  ofxInteractiveLayer* menu = scene != nullptr ? scene->getLayer("menu") : nullptr;
  if (menu == nullptr) return;
  // The loop does not stop at a hit, so overlapping buttons under both points each click.
  for (ofxInteractiveObject* button : menu->getObjects()) {
    const std::string name = button->getName();
    if (button->getType() != RESOURCE_OPACITY_BUTTON || name == "level" || !button->hitTest(x, y) ||
        !button->hitTest(pressedAt.x, pressedAt.y)) {
      continue;
    }
    const std::string running = name + "_menu_button_scale";
    // Comes before the sound switch, so a second tap during the click cannot flip the sound back.
    if (isAnimationRunning(running, false)) continue;
    if (name == "sound") {
      soundOn = !soundOn;
      scene->setSoundEnabled(soundOn);
    }
    if (name != "sound" || soundOn) playSound("click");
    startAnimation(running, "clickButton", button);
  }
}

bool StartMenu::menuClickEnded(const ofxInteractiveObject& button, bool soundOn) {
  const std::string name = button.getName();
  // May change the list behind runningAnimations(), so a caller looping over that list must not
  // count on its iterators afterwards.
  if (name == "exit" || name == "play") endMenuClicks(soundOn);
  if (name == "exit") {
    ofSendMessage("exit");
  } else if (name == "sound") {
    showSoundMark(soundOn);
  }
  return name == "play";
}

void StartMenu::showSoundMark(bool soundOn) {
  if (ofxInteractiveObject* mark = menuObject("menu", "sound_off")) {
    const float s = soundOn ? 0.0f : 1.0f;
    mark->setTargetScale(s, s, s);
  }
}

bool endClickRuns(std::vector<Animation>& running) {
  // Must be found out before endClickPulses, which may alter the runs this reads.
  const bool sound = std::any_of(running.begin(), running.end(), [](const Animation& click) {
    return isMenuClick(click) && click.target != nullptr && click.target->getName() == "sound";
  });
  endClickPulses(running, isMenuClick);
  return sound;
}

void StartMenu::endMenuClicks(bool soundOn) {
  // A sound click cut short here skips its own ending action, so the mark is brought up to date
  // now.
  if (endClickRuns(runningAnimations())) showSoundMark(soundOn);
}

}  // namespace scene
