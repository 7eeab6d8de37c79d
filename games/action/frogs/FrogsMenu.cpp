/*
 * Animates the menu by playing sequences and laying their values on scene objects as scales and
 * alphas. The start methods set sequences going; the matching update must then run once a frame
 * until it answers true. A press on a button just starts its click, and updateMenu reports the
 * action once the click has ended. Hiding and returning share one sequence, read as it is for the
 * first and inverted for the second.
 */
#include "games/action/frogs/FrogsMenu.h"

#include "games/action/frogs/FrogsFiles.h"
#include "games/action/frogs/frogsSounds.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

namespace {

// The objects the menu fades while it hides and returns.
const char* const kFaded[] = {"background",    "nenupharFlower",          "menu_players",         "menu_parity",
                              "menu_sequence", "nenupharFlower_sequence", "nenupharFlower_parity"};

}  // namespace

FrogsMenu::FrogsMenu() {
  // The order must match the constants that index seq_. clickButton is loaded three times so that
  // the three buttons keep separate progress.
  const char* names[kSequenceCount] = {"showLogo",    "showSound",   "showPlay",     "showExit",
                                       "showPlayers", "showParity",  "showSequence", "clickButton",
                                       "clickButton", "clickButton", "offOnSound",   "hideMenu"};
  for (int i = 0; i < kSequenceCount; ++i) seq_[i].loadFromXml(kFrogsAnimations, names[i]);
}

void FrogsMenu::attach(ofxInteractive& scene) {
  // Must be set before the sliders are made: object() answers null without it.
  scene_ = &scene;
  players_ =
      FrogsSlider(object("nenupharFlower"), {{100.5f, 535.5f}, {100.5f, 628.5f}, {100.5f, 721.5f}, {100.5f, 814.5f}});
  sequence_ = FrogsSlider(object("nenupharFlower_sequence"), {{1495, 296}, {1495, 388}, {1495, 480}, {1495, 573}});
  parity_ = FrogsSlider(object("nenupharFlower_parity"), {{1495, 730}, {1495, 826}, {1495, 915}});
  ofxInteractiveLayer* sounds = scene.getLayer("sounds");
  splashes_ = {scene::getObject(sounds, "splash1"), scene::getObject(sounds, "splash2")};
}

ofxInteractiveObject* FrogsMenu::object(const char* name) const {
  return scene_ != nullptr ? scene_->getObject("menu", name) : nullptr;
}

void FrogsMenu::scale(const char* name, float v) {
  if (ofxInteractiveObject* o = object(name)) o->setTargetScale(v, v, v, true);
}

void FrogsMenu::fade(const char* name, float v) {
  if (ofxInteractiveObject* o = object(name)) o->setTargetColor(scene::whiteWithAlpha(v * 255.0f), true);
}

void FrogsMenu::playRandomSplash() { action::frogs::playRandomSplash(splashes_); }

bool FrogsMenu::moving() const {
  for (const AnimationSeq& seq : seq_) {
    if (seq.isPlaying) return true;
  }
  return players_.grab() != 0 || parity_.grab() != 0 || sequence_.grab() != 0;
}

void FrogsMenu::startAppear() {
  for (int i = kShowLogo; i <= kShowSequence; ++i) seq_[i].play();
}

bool FrogsMenu::updateAppear() {
  for (int i = kShowLogo; i <= kShowSequence; ++i) seq_[i].update();
  scale("logo", seq_[kShowLogo].getValue());
  scale("sound", seq_[kShowSound].getValue());
  scale("play", seq_[kShowPlay].getValue());
  scale("exit", seq_[kShowExit].getValue());
  scale("nenupharFlower", seq_[kShowPlayers].getValue());
  scale("nenupharFlower_sequence", seq_[kShowSequence].getValue());
  scale("nenupharFlower_parity", seq_[kShowParity].getValue());
  return !seq_[kShowSequence].isPlaying && !seq_[kShowLogo].isPlaying && !seq_[kShowSound].isPlaying &&
         !seq_[kShowPlay].isPlaying && !seq_[kShowExit].isPlaying;
}

void FrogsMenu::finishAppear() {
  for (int i = kShowLogo; i <= kShowSequence; ++i) {
    // Moving a sequence to its end does not touch the objects; updateAppear below lays the end
    // values on them.
    seq_[i].jumpToEnd();
    seq_[i].isPlaying = false;
  }
  updateAppear();
}

void FrogsMenu::scaleButtons() {
  scale("play", seq_[kClickPlay].getValue());
  scale("sound", seq_[kClickSound].getValue());
  scale("exit", seq_[kClickExit].getValue());
  const float off = seq_[kOffOnSound].getValue();
  // updateMenu flips soundOn_ and rewinds the sequence together, so the picture need not jump: if
  // the value runs from 0 to 1, it ends at 1 with the sound on, and after the flip 1 - 0 is again
  // 1.
  scale("sound_off", soundOn_ ? off : 1.0f - off);
}

// No updateMenu follows once the menu is left, so a click still running would leave its button at
// a partial size.
void FrogsMenu::endClicks() {
  for (int i : {kClickPlay, kClickSound, kClickExit, kOffOnSound}) {
    seq_[i].pause();
    seq_[i].restart();
  }
  scaleButtons();
}

FrogsMenu::Action FrogsMenu::updateMenu(const FrogsTouches& touches) {
  // Noted before the update, so that a click's end shows as playing before and stopped after, and
  // is acted on in that one frame.
  const bool playWas = seq_[kClickPlay].isPlaying;
  const bool soundWas = seq_[kClickSound].isPlaying;
  const bool exitWas = seq_[kClickExit].isPlaying;
  for (int i : {kClickPlay, kClickSound, kClickExit, kOffOnSound}) seq_[i].update();
  scaleButtons();

  Action action = Action::None;
  if (playWas && !seq_[kClickPlay].isPlaying) action = Action::Play;
  if (soundWas && !seq_[kClickSound].isPlaying) {
    seq_[kOffOnSound].restart();
    soundOn_ = !soundOn_;
    if (scene_ != nullptr) scene_->setSoundEnabled(soundOn_);
  }
  if (exitWas && !seq_[kClickExit].isPlaying) {
    ofLogNotice("Frogs") << "isPlayedBtnEx";
    // Play wins when both clicks end in the same frame.
    if (action == Action::None) action = Action::Exit;
  }

  for (FrogsSlider* slider : {&players_, &sequence_, &parity_}) {
    if (slider->update(touches)) playRandomSplash();
  }
  if (action != Action::None) endClicks();
  return action;
}

void FrogsMenu::dropFlowers() {
  players_.drop();
  parity_.drop();
  sequence_.drop();
}

void FrogsMenu::press(int x, int y, int id) {
  players_.press(x, y, id);
  parity_.press(x, y, id);
  sequence_.press(x, y, id);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // The buttons are tested independently of each other and of the sliders, so one press can start
  // several clicks where objects overlap.
  ofxInteractiveObject* play = object("play");
  if (play != nullptr && play->hitTest(fx, fy)) {
    seq_[kClickPlay].play();
    playRandomSplash();
  }
  ofxInteractiveObject* exit = object("exit");
  if (exit != nullptr && exit->hitTest(fx, fy)) {
    seq_[kClickExit].play();
    playRandomSplash();
  }
  ofxInteractiveObject* sound = object("sound");
  if (sound != nullptr && sound->hitTest(fx, fy)) {
    seq_[kClickSound].play();
    seq_[kOffOnSound].play();
    playRandomSplash();
  }
}

void FrogsMenu::startHide() { seq_[kHideMenu].play(); }

void FrogsMenu::showHidden(float v) {
  scale("play", v);
  scale("exit", v);
  scale("sound", v);
  // Left alone while the sound is on, or the returning menu would bring sound_off into view.
  if (!soundOn_) scale("sound_off", v);
  scale("logo", v);
  for (const char* name : kFaded) fade(name, v);
}

bool FrogsMenu::updateHide() {
  seq_[kHideMenu].update();
  showHidden(seq_[kHideMenu].getValue());
  return !seq_[kHideMenu].isPlaying;
}

bool FrogsMenu::updateReturn() {
  seq_[kHideMenu].update();
  // Inverted, so a value of 0.25 shows the menu at 0.75 here and at 0.25 in updateHide.
  showHidden(1.0f - seq_[kHideMenu].getValue());
  return !seq_[kHideMenu].isPlaying;
}

}  // namespace action::frogs
