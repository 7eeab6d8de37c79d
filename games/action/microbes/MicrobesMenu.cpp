/*
 * Moves and scales the menu's objects and answers what a press hit, while the session decides
 * when. attach must come first, since objects are looked up through the scene it stores. As the
 * menu comes in, updateIntro drives showLogo_; once it stands, press starts hideLogo_ or the exit
 * pulse, which updateHide and updateExitPress then advance. rewind readies both logo sequences for
 * the next round. updateWandering sets only positions, so it can run beside the scaling.
 */
#include "games/action/microbes/MicrobesMenu.h"

#include <cmath>

#include "games/action/microbes/microbeSounds.h"
#include "games/action/microbes/MicrobesFiles.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::microbes {

namespace {

constexpr float kWander = 10.0f;
constexpr float kWanderSpeed = 0.1f;
const char* const kScaledByLogo[] = {"logo", "button_play", "button_exit", "button_sound"};

}  // namespace

ofxInteractiveObject* MicrobesMenu::object(const char* name) const { return scene_->getObject("menu", name); }

void MicrobesMenu::attach(ofxInteractive& scene, bool repeatGreeting) {
  scene_ = &scene;
  repeatGreeting_ = repeatGreeting;
  startWandering(logo_, "menu", "logo");
  startWandering(play_, "menu", "button_play");
  startWandering(sound_, "menu", "button_sound");
  startWandering(background_, "background", "background");
  showLogo_.loadFromXml(kAnimationsFile, "showLogo");
  hideLogo_.loadFromXml(kAnimationsFile, "hideLogo");
  clickExit_.loadFromXml(kAnimationsFile, "clickExitButton");
}

void MicrobesMenu::startWandering(Drifting& d, const char* layer, const char* name) {
  d.layer = layer;
  d.name = name;
  ofxInteractiveObject* o = scene_->getObject(layer, name);
  const ofVec3f at = o != nullptr ? o->getPosition() : ofVec3f();
  d.point = WanderingPoint::around(ofVec2f(at.x, at.y), kWander, kWanderSpeed);
  d.drift.place(ofVec2f(at.x, at.y));
  if (o != nullptr) o->setTargetPosition(d.drift.shown().x, d.drift.shown().y, 0, true);
}

void MicrobesMenu::wander(Drifting& d, bool step, float most) {
  // The point moves on every call, shown or not; between steps the object stays put and catches up
  // later by at most `most`.
  const ofVec2f at = d.point.update();
  if (!step || !d.drift.follow(at, most)) return;
  if (ofxInteractiveObject* o = scene_->getObject(d.layer, d.name)) {
    o->setTargetPosition(d.drift.shown().x, d.drift.shown().y, 0, true);
  }
}

void MicrobesMenu::updateWandering(bool step, bool backdropStep) {
  // A pixel a step: the shown places drift a little slower than their
  // points, which turn back within ten pixels of home anyway.
  wander(logo_, step, 1.0f);
  wander(play_, step, 1.0f);
  wander(sound_, step, 1.0f);
  wander(background_, backdropStep, 1.0f);
  if (ofxInteractiveObject* sign = object("sound_disable")) {
    const ofVec2f at = sound_.drift.shown();
    // The sign has no point of its own but hangs on the sound button: with the button shown at
    // 100,200 it stands at 175,253.
    sign->setTargetPosition(at.x + 75, at.y + 53, 0, true);
  }
}

void MicrobesMenu::scaleLogo(float v) {
  for (const char* name : kScaledByLogo) {
    if (ofxInteractiveObject* o = object(name)) o->jumpScale(v);
  }
  // With the sound on the sign stays out of this, or it would grow in with the logo.
  if (!soundOn_) {
    if (ofxInteractiveObject* sign = object("sound_disable")) sign->jumpScale(v);
  }
}

bool MicrobesMenu::updateIntro() {
  scaleLogo(showLogo_.getValue());
  ofxInteractiveObject* logo = object("logo");
  // Read before play and update below, so it tells of the scale given to the logo just above.
  const bool shown = !showLogo_.isPlaying && logo != nullptr && logo->getScale().x == 1.0f;
  ofxInteractiveObject* background = scene_->getObject("background", "background");
  // The logo waits until the backdrop has nearly faded in, at an alpha of 231 or more of 255.
  if (background != nullptr && background->getColor().a > 230) {
    showLogo_.play();
    ofxInteractiveObject* greeting = object("sound_beginning2");
    if (scene::soundFinished(greeting) && (greetingPending_ || repeatGreeting_)) playSound(greeting);
    greetingPending_ = false;
  }
  showLogo_.update();
  return shown;
}

bool MicrobesMenu::updateHide() {
  // The value is taken before the sequence advances, so true comes only once the zero has been
  // given to the objects.
  const float v = hideLogo_.getValue();
  scaleLogo(v);
  hideLogo_.update();
  return v == 0.0f;
}

bool MicrobesMenu::updateExitPress() {
  if (!exitPressed_) return false;
  clickExit_.update();
  if (clickExit_.isPlaying) {
    if (ofxInteractiveObject* exit = object("button_exit")) exit->jumpScale(clickExit_.getValue());
    return false;
  }
  // Cleared as the pulse ends, so a press yields true once and play takes presses again.
  exitPressed_ = false;
  return true;
}

MicrobesMenu::Action MicrobesMenu::press(int x, int y) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // Exit pressed first holds: play is not taken while its pulse runs, so
  // the menu never leaves for a game with an exit under way.
  ofxInteractiveObject* play = object("button_play");
  if (!exitPressed_ && play != nullptr && play->hitTest(fx, fy)) {
    playSound(object("sound_beginning1"));
    playSound(object("sound_button_pressed"));
    hideLogo_.play();
    return Action::Play;
  }
  ofxInteractiveObject* exit = object("button_exit");
  if (exit != nullptr && exit->hitTest(fx, fy)) {
    exitPressed_ = true;
    clickExit_.play();
    playSound(object("sound_button_pressed"));
    return Action::Exit;
  }
  ofxInteractiveObject* sound = object("button_sound");
  if (sound != nullptr && sound->hitTest(fx, fy)) {
    soundOn_ = !soundOn_;
    playSound(object("sound_button_pressed"));
    if (ofxInteractiveObject* sign = object("sound_disable")) {
      const float s = soundOn_ ? 0.0f : 1.0f;
      sign->setTargetScale(s, s, s);
    }
    scene_->setSoundEnabled(soundOn_);
    return Action::Sound;
  }
  return Action::None;
}

// Without this both sequences would still hold their last values, 1 and 0, and the next
// updateIntro or updateHide could report its end at once.
void MicrobesMenu::rewind() {
  for (AnimationSeq* seq : {&showLogo_, &hideLogo_}) {
    seq->pause();
    seq->restart();
  }
}

bool MicrobesMenu::signMoving() const {
  ofxInteractiveObject* sign = scene_ != nullptr ? scene_->findObject("menu", "sound_disable") : nullptr;
  // A hundredth short counts as arrived: shrinking to 0, a scale of 0.02 still moves and 0.005
  // rests.
  return sign != nullptr && std::fabs(sign->getScale().x - sign->getTargetScale().x) > 0.01f;
}

}  // namespace action::microbes
