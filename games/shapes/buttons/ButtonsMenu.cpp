/*
 * Runs the start menu as a chain of named animations on a shared player. Showing starts only the
 * background; the end of each animation then starts the next step, performs a button's action or,
 * once no "menu_" animation is left, makes the menu stand or finishes its hiding. The flags
 * visible_, showing_ and hiding_ tell those ends apart. Touches go to the two sliders, which
 * change their values as a knob is released, and to the buttons, whose play and exit actions wait
 * for the end of the click animation. setup must come before show.
 */
#include "games/shapes/buttons/ButtonsMenu.h"

#include <algorithm>

#include "ofEvents.h"
#include "ofStringUtils.h"
#include "scene/StartMenu.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::buttons {

namespace {

// Both lists run parallel to the slider stops: a stop's index picks the value in the drag methods,
// and letGo finds the stop from the value. Reordering one side alone would break both.
const char* const kLevels[] = {"easy", "simple", "medium", "hard"};
const char* const kGameTypes[] = {"color", "size", "shape", "free"};


}  // namespace

// The player's animations reach the scene objects through these two listeners, one for the running
// values and one for the ends.
ButtonsMenu::ButtonsMenu() {
  updateListener_ = player_.updateEvent.newListener(this, &ButtonsMenu::onAnimationUpdate);
  endListener_ = player_.endEvent.newListener(this, &ButtonsMenu::onAnimationEnd);
}

ButtonsMenu::~ButtonsMenu() = default;

// The stops must run downwards, with y increasing, because dragSlider clamps the knob between the
// first and the last.
const std::vector<ofVec2f>& ButtonsMenu::levelStops() {
  static const std::vector<ofVec2f> stops = {{85, 389}, {85, 455}, {85, 528}, {85, 604}};
  return stops;
}

const std::vector<ofVec2f>& ButtonsMenu::gameTypeStops() {
  static const std::vector<ofVec2f> stops = {{1450, 388}, {1450, 466}, {1450, 542}, {1450, 725}};
  return stops;
}

// Without a scene or a "menu" layer, layer_ stays null, and show then does nothing.
void ButtonsMenu::setup(ofxInteractive* scene) {
  scene_ = scene;
  player_.load(kAnimationsFile);
  layer_ = scene_ != nullptr ? scene_->getLayer("menu") : nullptr;
  level_ = "easy";
  gameType_ = "color";
}

ofxInteractiveObject* ButtonsMenu::object(const std::string& name) const { return scene::getObject(layer_, name); }

// An empty target plays the sequence with no object attached; hide uses this for the background,
// whose fade covers several objects.
void ButtonsMenu::start(const std::string& instance, const std::string& sequence, const std::string& target) {
  player_.play(instance, sequence, target.empty() ? nullptr : object(target));
}

void ButtonsMenu::playClick() {
  if (scene_ == nullptr) return;
  if (ofxInteractiveObject* click = scene_->getObject("sounds", "click")) click->play();
  ++clicks_;
}

// A show while the menu still hides (an "exit" right after play) ends the
// hiding first; otherwise its end would be taken for the end of the hiding
// and the menu would never stand.
void ButtonsMenu::show() {
  if (!isSetUp()) return;
  if (hiding_) {
    std::vector<Animation>& running = player_.getAnimations();
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [](const Animation& a) {
                                   return a.name == "menu_background_hide" || ofIsStringInString(a.name, "_hide_scale");
                                 }),
                  running.end());
    // The erased animations will not reach onAnimationEnd, so the end of hiding is completed here,
    // which also clears hiding_.
    readyKnobs();
  }
  start("show_menu_background", "showBackground", "background");
  showing_ = true;
}

void ButtonsMenu::hide() {
  // Done first, so a knob in mid-drag is back on its stop before the menu fades.
  letGo();
  // With visible_ cleared, touches are ignored and onAnimationEnd gets past its early return;
  // hiding_ then makes it finish the hiding instead of announcing a standing menu.
  visible_ = false;
  hiding_ = true;
  start("menu_logo_hide_scale", "hideLogo", "logo");
  start("menu_sound_hide_scale", "hideSound", "sound");
  if (!soundOn_) start("menu_sound_off_hide_scale", "hideSound", "sound_off");
  start("menu_play_hide_scale", "hidePlay", "play");
  start("menu_exit_hide_scale", "hideExit", "exit");
  start("menu_background_hide", "hideMenuBackground", "");
}

void ButtonsMenu::update() { player_.update(); }

void ButtonsMenu::draw() {
  if (layer_ != nullptr) layer_->draw();
}

bool ButtonsMenu::moving() const { return !player_.getAnimations().empty(); }

// Names decide what a value means: alpha for the two background sequences, a uniform scale for any
// name containing "_scale", which covers the pop-ups, the hiding and the button clicks alike.
void ButtonsMenu::onAnimationUpdate(Animation& animation) {
  const float v = animation.seq.getValue();
  if (animation.name == "show_menu_background") {
    if (animation.target != nullptr) animation.target->setTargetColor(scene::whiteWithAlpha(static_cast<int>(v)), true);
  } else if (ofIsStringInString(animation.name, "_scale")) {
    if (animation.target != nullptr) animation.target->setTargetScale(v, v, v, true);
  } else if (animation.name == "menu_background_hide") {
    // The knobs have no hiding animation of their own and fade with the background.
    for (const char* name : {"background", "level", "game_type"}) {
      if (ofxInteractiveObject* o = object(name)) o->setTargetColor(scene::whiteWithAlpha(v), true);
    }
  }
}

void ButtonsMenu::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "show_menu_background") {
    start("menu_logo_scale", "showLogo", "logo");
    start("menu_sound_scale", "showSound", "sound");
    start("menu_play_scale", "showPlay", "play");
    start("menu_exit_scale", "showExit", "exit");
    start("menu_level_scale", "showLevel", "level");
    start("menu_game_type_scale", "showGameType", "game_type");
    ofxInteractiveObject* click = scene_ != nullptr ? scene_->getObject("sounds", "click") : nullptr;
    // Four sequences run under one name, and each plays the click sound as it ends. They bypass
    // playClick, so clicks_ does not count them.
    for (const char* sequence : {"soundShowSound", "soundShowPlay", "soundShowExit", "soundShowLevel"}) {
      player_.play("sound_show_button_click", sequence, click);
    }
  } else if (name == "sound_show_button_click") {
    if (animation.target != nullptr) animation.target->play();
  } else if (ofIsStringInString(name, "_menu_button_scale")) {
    const std::string target = animation.target != nullptr ? animation.target->getName() : std::string();
    if (target == "exit") {
      endClicks();
      ofSendMessage("exit");
    } else if (target == "sound") {
      showSoundMark();
    } else if (target == "play") {
      endClicks();
      // Listeners are told while visible_ is still true; hide changes the flags only afterwards.
      ofNotifyEvent(playEvent);
      hide();
    }
  } else if (name == "menu_sound_scale" && !soundOn_) {
    // The mark waits until the sound button has finished growing, and appears only when the sound
    // is off.
    if (ofxInteractiveObject* off = object("sound_off")) off->setTargetScale(1, 1, 1);
  }
  // A standing menu stops here, so the end of a click changes no state. While showing or hiding,
  // only the end that leaves no "menu_" animation running goes on.
  if (visible_ || player_.isPlaying("menu_", true)) return;
  if (hiding_) {
    readyKnobs();
  } else {
    visible_ = true;
    showing_ = false;
    ofNotifyEvent(shownEvent);
  }
}

void ButtonsMenu::showSoundMark() {
  const float s = soundOn_ ? 0.f : 1.f;
  if (ofxInteractiveObject* off = object("sound_off")) off->setTargetScale(s, s, s);
}

// The sound switch acted at its release: a click of it cut short leaves its
// mark following the switch.
void ButtonsMenu::endClicks() {
  if (scene::endClickRuns(player_.getAnimations())) showSoundMark();
}

void ButtonsMenu::readyKnobs() {
  hiding_ = false;
  for (const char* knob : {"level", "game_type"}) {
    if (ofxInteractiveObject* o = object(knob)) {
      o->setTargetColor(scene::whiteWithAlpha(255));
      o->setTargetScale(o->getBaseScale(), true);
    }
  }
}

// ---- input -------------------------------------------------------------------

void ButtonsMenu::touchDown(int x, int y, int touchId) {
  (void)touchId;
  if (!visible_) return;
  dragLevel(x, y, Phase::Press);
  dragGameType(x, y, Phase::Press);
}

void ButtonsMenu::touchUp(int x, int y, int touchId, const ofVec2f& pressedAt) {
  (void)touchId;
  if (!visible_) return;
  dragLevel(x, y, Phase::Release);
  dragGameType(x, y, Phase::Release);
  clickAt(pressedAt, x, y);
}

void ButtonsMenu::letGo() {
  // Looks up the stop of the stored value and puts the knob there, with no click and no change of
  // value: a level of "medium" is index 2, so its knob returns to (85, 528).
  const auto back = [&](const char* name, const std::vector<ofVec2f>& stops, std::map<int, ofVec2f>& touches,
                        const char* const* values, const std::string& value) {
    if (touches.empty()) return;
    touches.clear();
    ofxInteractiveObject* knob = object(name);
    const auto at = std::find(values, values + stops.size(), value);
    if (knob == nullptr || at == values + stops.size()) return;
    const ofVec2f& stop = stops[static_cast<std::size_t>(at - values)];
    knob->setTargetPosition(stop.x, stop.y, knob->getPosition().z);
  };
  back("level", levelStops(), levelTouches_, kLevels, level_);
  back("game_type", gameTypeStops(), gameTypeTouches_, kGameTypes, gameType_);
}

void ButtonsMenu::clickAt(const ofVec2f& pressedAt, int x, int y) {
  if (layer_ == nullptr) return;
  // A click may change the list of running animations, not the layer's objects.
  for (ofxInteractiveObject* o : layer_->getObjects()) {
    const std::string name = o->getName();
    // The knobs lie in the same layer but belong to the sliders, so they never count as buttons.
    if (o->getType() != RESOURCE_OPACITY_BUTTON || name == "level" || name == "game_type") continue;
    if (!o->hitTest(static_cast<float>(x), static_cast<float>(y)) || !o->hitTest(pressedAt.x, pressedAt.y)) continue;
    // A button whose click still runs ignores another tap, which also keeps the sound from being
    // switched twice within one click.
    if (player_.isPlaying(name + "_menu_button_scale")) continue;
    bool switchedOff = false;
    if (name == "sound") {
      soundOn_ = !soundOn_;
      switchedOff = !soundOn_;
      // Comes before playClick, so the sound is already enabled when the click confirms switching
      // it on. Switching it off plays no click.
      if (scene_ != nullptr) scene_->setSoundEnabled(soundOn_);
    }
    if (!switchedOff) playClick();
    player_.play(name + "_menu_button_scale", "clickButton", o);
  }
}

void ButtonsMenu::dragLevel(int x, int y, Phase phase) {
  if (!levelEnabled_) return;
  const int stop = dragSlider({"level", &levelStops(), &levelTouches_}, x, y, phase);
  if (stop < 0) return;
  level_ = kLevels[stop];
  playClick();
}

void ButtonsMenu::dragGameType(int x, int y, Phase phase) {
  const int stop = dragSlider({"game_type", &gameTypeStops(), &gameTypeTouches_}, x, y, phase);
  if (stop < 0) return;
  playClick();
  // Stop 3 is "free", which has no levels: the level knob turns paler and ignores drags, while
  // level_ keeps its value for the other game types.
  levelEnabled_ = stop != 3;
  if (ofxInteractiveObject* knob = object("level")) knob->setTargetColor(scene::whiteWithAlpha(levelEnabled_ ? 255 : 185));
  gameType_ = kGameTypes[stop];
}

// Returns the index of the chosen stop when a held knob is released, and -1 in every other case,
// including each press and move.
int ButtonsMenu::dragSlider(const Slider& slider, int x, int y, Phase phase) {
  ofxInteractiveObject* knob = object(slider.knob);
  if (knob == nullptr) return -1;
  const std::vector<ofVec2f>& stops = *slider.stops;
  std::map<int, ofVec2f>& touches = *slider.touches;
  const bool held = touches.count(0) != 0;
  const ofVec2f point(static_cast<float>(x), static_cast<float>(y));
  if (phase == Phase::Press) {
    if (held) {
      const ofVec3f at = knob->getPosition();
      // Moves the knob by the finger's step, not to the finger: a level knob at 389 whose finger
      // goes from 400 to 430 lands on 419.
      const float newY = std::clamp(at.y + (point.y - touches[0].y), stops.front().y, stops.back().y);
      knob->setTargetPosition(at.x, newY, at.z, true);
      // Stores the real finger point even when the knob was clamped, so the knob turns back as
      // soon as the finger does, wherever it is.
      touches[0] = point;
    } else if (knob->hitTest(point.x, point.y)) {
      touches[0] = point;
    }
    return -1;
  }
  if (!held) return -1;
  touches.erase(0);
  const ofVec2f half = knob->getSize() * 0.5f;
  const ofVec2f centre(knob->getPosition().x + half.x, knob->getPosition().y + half.y);
  float best = 1000000;
  int chosen = -1;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // Nearest stop by centre: a level knob let go at y 480 is 25 from the stop at 455 and 48 from
    // the one at 528, so index 1 wins. On a tie the earlier stop stays.
    const float d = centre.distance(stops[i] + half);
    if (d < best) {
      best = d;
      chosen = static_cast<int>(i);
    }
  }
  if (chosen < 0) return -1;
  knob->setTargetPosition(stops[chosen].x, stops[chosen].y, knob->getPosition().z);
  return chosen;
}

}  // namespace shapes::buttons
