/*
 * Steps the start menu frame by frame: the update methods advance animation sequences, copy their
 * values onto scene objects as scales and report when a step is over. Progress lives in the
 * sequences and flags, so the caller repeats one step until it answers true or gives an action.
 * Presses only raise flags, which updateMenu() works off in later frames.
 */
#include "games/action/goodies/GoodiesMenu.h"

#include "games/action/goodies/GoodiesAnimations.h"
#include "ofColor.h"
#include "ofLight.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::goodies {

GoodiesMenu::GoodiesMenu() {
  const std::pair<AnimationSeq*, const char*> sequences[] = {
      {&title_, "showMenuTitle"}, {&play_, "showMenuPlay"},       {&sound_, "showMenuSound"},
      {&exit_, "showMenuExit"},   {&press_, "buttonPress"},       {&hide_, "hideMenu"},
      {&soundOffShow_, "soundOffShow"}, {&soundOffHide_, "soundOffHide"}};
  for (const auto& [seq, name] : sequences) *seq = goodiesSequence(name);
}

void GoodiesMenu::attach(ofxInteractive* scene, GoodiesSounds* sounds) {
  scene_ = scene;
  sounds_ = sounds;
}

// play() is called again on every frame, so a step needs no separate start; this relies on play()
// leaving a running sequence where it stands.
void GoodiesMenu::run(AnimationSeq& seq) {
  seq.play();
  seq.update();
}

void GoodiesMenu::scale(const std::string& name, const AnimationSeq& seq) {
  if (scene_ == nullptr) return;
  const float v = seq.getValue();
  if (ofxInteractiveObject* o = scene_->getObject("menu", name)) o->setTargetScale(v, v, v, true);
}

// A missing cover counts as faded, so the game can go on without it. An alpha above 240 starts the
// fade; from 10 upwards the answer stays false, and at 9 or less the cover is set to 0 at once.
bool GoodiesMenu::updateFadeIn() {
  ofxInteractiveObject* cover = scene_ != nullptr ? scene_->getObject("background", "opacity") : nullptr;
  if (cover == nullptr) return true;
  if (cover->getColor().a > 240) cover->setTargetColor(ofColor(255, 255, 255, 0));
  if (cover->getColor().a > 9) return false;
  cover->setTargetColor(ofColor(255, 255, 255, 0), true);
  return true;
}

// The exit sequence stands for all four: they start together when it is idle, and the step ends
// when it stops. A longer sequence would be left short of its last value, and a call after the
// true answer would start the show again.
bool GoodiesMenu::updateShow() {
  if (!exit_.isPlaying) {
    for (AnimationSeq* seq : {&title_, &sound_, &play_, &exit_}) seq->play();
    if (sounds_ != nullptr) sounds_->play("startGame");
  }
  for (AnimationSeq* seq : {&title_, &sound_, &play_, &exit_}) seq->update();
  scale("menu", title_);
  scale("sound", sound_);
  scale("play", play_);
  scale("exit", exit_);
  if (!soundOn_) scale("soundOff", sound_);
  if (exit_.isPlaying) return false;
  if (sounds_ != nullptr) sounds_->playIfIdle("fon");
  return true;
}

// The scale is set before the end is tested, so the button also gets the sequence's last value.
bool GoodiesMenu::stepPress(const char* name, bool& pressed) {
  run(press_);
  scale(name, press_);
  if (press_.isPlaying) return false;
  if (sounds_ != nullptr) sounds_->play("button");
  pressed = false;
  return true;
}

GoodiesMenu::Action GoodiesMenu::updateMenu() {
  Action action = Action::None;
  if (playPressed_ && stepPress("play", playPressed_)) action = Action::Play;
  if (exitPressed_ && stepPress("exit", exitPressed_) && action == Action::None) action = Action::Exit;
  if (soundPressed_) {
    // The sequence is chosen by soundOn_, which flips only after that sequence has stopped;
    // flipping earlier would jump to the other one halfway.
    AnimationSeq& seq = soundOn_ ? soundOffShow_ : soundOffHide_;
    run(seq);
    scale("soundOff", seq);
    if (!seq.isPlaying) {
      if (sounds_ != nullptr) sounds_->play("button");
      soundOn_ = !soundOn_;
      soundPressed_ = false;
      if (scene_ != nullptr) scene_->setSoundEnabled(soundOn_);
    }
  }
  if (action != Action::None) endSoundPress();
  return action;
}

void GoodiesMenu::endSoundPress() {
  if (!soundPressed_) return;
  soundPressed_ = false;
  // Both are rewound, whichever was running, so the next press of the button starts from the
  // beginning.
  for (AnimationSeq* seq : {&soundOffShow_, &soundOffHide_}) {
    seq->pause();
    seq->restart();
  }
  const float rest = soundOn_ ? 0.0f : 1.0f;
  if (ofxInteractiveObject* cross = scene_ != nullptr ? scene_->getObject("menu", "soundOff") : nullptr) {
    cross->setTargetScale(rest, rest, rest, true);
  }
}

bool GoodiesMenu::updateHide() {
  run(hide_);
  for (const char* name : {"menu", "sound", "play", "exit"}) scale(name, hide_);
  if (!soundOn_) scale("soundOff", hide_);
  return !hide_.isPlaying;
}

void GoodiesMenu::press(float x, float y) {
  if (scene_ == nullptr) return;
  const std::pair<const char*, bool*> buttons[] = {
      {"sound", &soundPressed_}, {"play", &playPressed_}, {"exit", &exitPressed_}};
  for (const auto& [name, flag] : buttons) {
    // The flags are read afresh for each button, so if one point hit both play and exit, play
    // would win by coming first in the list.
    if ((flag == &playPressed_ && exitPressed_) || (flag == &exitPressed_ && playPressed_)) continue;
    ofxInteractiveObject* o = scene_->getObject("menu", name);
    if (o != nullptr && o->hitTest(x, y)) *flag = true;
  }
}

void GoodiesMenu::draw() {
  if (scene_ == nullptr) return;
  // Lighting is switched on again at the end whatever it was before, so a caller that wants it off
  // must do that after this call.
  ofDisableLighting();
  if (ofxInteractiveObject* cover = scene_->getObject("background", "opacity")) {
    if (cover->getColor().a > 0) cover->draw();
  }
  if (ofxInteractiveLayer* menu = scene_->getLayer("menu")) menu->draw();
  ofEnableLighting();
}

}  // namespace action::goodies
