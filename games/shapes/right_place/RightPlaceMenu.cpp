/*
 * Grows the menu, then turns touches into a level, a sound setting and a play or exit action.
 * release() only marks a button as pressed and starts the click; updateWaiting(), called each
 * frame, reports the action once the click has ended. The switch is tracked apart, by touch id,
 * and its snap point's index is the level. attach() must come before the growing and the presses,
 * which need its sequences and sounds.
 */
#include "games/shapes/right_place/RightPlaceMenu.h"

#include <algorithm>

#include "games/shapes/SortingSounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::right_place {

namespace {

void scaleTo(ofxInteractiveObject* o, float v) {
  if (o != nullptr) o->setTargetScale(v, v, v, true);
}

}  // namespace

// The index is the level. The upper point must stay first: updateSwitch() clamps between the first
// y and the last, and std::clamp needs its bounds in that order.
const std::vector<ofVec2f>& RightPlaceMenu::snapPoints() {
  static const std::vector<ofVec2f> points = {{1447, 342}, {1447, 567}};
  return points;
}

void RightPlaceMenu::attach(ofxInteractive* scene, SortingSounds* sounds) {
  scene_ = scene;
  sounds_ = sounds;
  showLogo_.loadFromXml(kAnimationsFile, "showLogo");
  showSound_.loadFromXml(kAnimationsFile, "showSound");
  showPlay_.loadFromXml(kAnimationsFile, "showPlay");
  showExit_.loadFromXml(kAnimationsFile, "showExit");
  showPip_.loadFromXml(kAnimationsFile, "showPip");
  click_.loadFromXml(kAnimationsFile, "clickButton");
}

ofxInteractiveObject* RightPlaceMenu::object(const std::string& name) const {
  return scene_ != nullptr ? scene_->getObject("menu", name) : nullptr;
}

void RightPlaceMenu::startLogo() { showLogo_.play(); }

bool RightPlaceMenu::updateLogo() {
  showLogo_.update();
  if (showLogo_.isPlaying) {
    scaleTo(object("logo"), showLogo_.getValue());
    return false;
  }
  for (AnimationSeq* seq : {&showPlay_, &showSound_, &showExit_, &showPip_}) seq->play();
  return true;
}

bool RightPlaceMenu::updateButtons() {
  for (AnimationSeq* seq : {&showPlay_, &showSound_, &showExit_, &showPip_}) seq->update();
  const std::pair<AnimationSeq*, bool*> selects[] = {
      {&showPlay_, &playSelect_}, {&showExit_, &exitSelect_}, {&showSound_, &soundSelect_}};
  // A value above 0.8 lasts for many frames, so the flag limits each button to one sound per
  // growth. The pip is not in the list and grows without one.
  for (const auto& [seq, played] : selects) {
    if (!*played && seq->getValue() > 0.8f) {
      *played = true;
      sounds_->play("select");
    }
  }
  if (showPlay_.isPlaying || showSound_.isPlaying || showExit_.isPlaying || showPip_.isPlaying) {
    scaleTo(object("exit"), showExit_.getValue());
    scaleTo(object("sound"), showSound_.getValue());
    scaleTo(object("play"), showPlay_.getValue());
    scaleTo(object("pip"), showPip_.getValue());
    return false;
  }
  for (AnimationSeq* seq : {&showPlay_, &showSound_, &showExit_, &showPip_}) seq->restart();
  // Made ready for the next growth, as the menu returns after each level.
  playSelect_ = soundSelect_ = exitSelect_ = false;
  if (scene_ != nullptr) {
    scaleTo(scene_->getObject("well_done", "well_done"), 0);
    scaleTo(scene_->getObject("well_done", "rays"), 0);
  }
  return true;
}

RightPlaceMenu::Action RightPlaceMenu::updateWaiting() {
  Action action = Action::None;
  const std::pair<bool*, const char*> buttons[] = {
      {&playPressed_, "play"}, {&exitPressed_, "exit"}, {&soundPressed_, "sound"}};
  for (const auto& [pressed, name] : buttons) {
    if (!*pressed) continue;
    click_.update();
    if (click_.isPlaying) {
      scaleTo(object(name), click_.getValue());
      continue;
    }
    *pressed = false;
    if (pressed == &playPressed_) action = Action::Play;
    // When the click has ended by play's turn, play wins over an exit pressed with it. When it
    // ends only on exit's turn, exit acts and the loop below drops play.
    if (pressed == &exitPressed_ && action == Action::None) action = Action::Exit;
  }
  if (action == Action::None) return action;
  // The menu gives way: a button pressed with the one that acted acts never,
  // and stands at the size its click ends on.
  for (const auto& [pressed, name] : buttons) {
    if (*pressed) scaleTo(object(name), click_.getValue());
    *pressed = false;
  }
  return action;
}

void RightPlaceMenu::press(bool& pressed) {
  pressed = true;
  click_.play();
  sounds_->play("select");
}

void RightPlaceMenu::release(int x, int y, int id, const ofVec2f& pressedAt) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // Both ends of the touch must lie on the button. The pressed flags below make a second tap
  // during the click count for nothing.
  const auto tapped = [&](ofxInteractiveObject* button) {
    return button != nullptr && button->hitTest(fx, fy) && button->hitTest(pressedAt.x, pressedAt.y);
  };
  ofxInteractiveObject* play = object("play");
  if (tapped(play) && !playPressed_) press(playPressed_);
  ofxInteractiveObject* exit = object("exit");
  if (tapped(exit) && !exitPressed_) press(exitPressed_);
  ofxInteractiveObject* sound = object("sound");
  if (tapped(sound) && !soundPressed_) {
    // Sound switches at the release, without waiting for the click to end; updateWaiting() has no
    // action for it.
    soundOn_ = !soundOn_;
    press(soundPressed_);
    if (ofxInteractiveObject* off = object("sound_off")) {
      const float s = soundOn_ ? 0.f : 1.f;
      off->setTargetScale(s, s, s);
    }
    if (scene_ != nullptr) scene_->setSoundEnabled(soundOn_);
  }
  updateSwitch(x, y, id, true);
}

void RightPlaceMenu::updateSwitch(int x, int y, int id, bool released) {
  ofxInteractiveObject* pip = object("pip");
  if (pip == nullptr) return;
  const ofVec2f point(static_cast<float>(x), static_cast<float>(y));
  const std::vector<ofVec2f>& snaps = snapPoints();
  if (!released) {
    auto held = switchTouches_.find(id);
    // A touch not yet known takes hold only if it lies on the pip, and moves nothing yet. As drags
    // come here too, a finger sliding onto the pip also picks it up.
    if (held == switchTouches_.end()) {
      if (pip->hitTest(point.x, point.y)) switchTouches_[id] = point;
      return;
    }
    const ofVec3f at = pip->getPosition();
    // Moves by the finger's step, not to the finger: with the pip at 342, a step of 60 gives 402,
    // and a step of 300 stops at 567.
    const float newY = std::clamp(at.y + (point.y - held->second.y), snaps.front().y, snaps.back().y);
    pip->setPosition(at.x, newY, at.z);
    // The target is set with the position, or the scene's easing would draw the pip back to its
    // old target.
    pip->setTargetPosition(at.x, newY, at.z);
    held->second = point;
    return;
  }
  if (switchTouches_.empty()) return;
  switchTouches_.erase(id);
  const ofVec2f half = pip->getSize() * 0.5f;
  const ofVec2f centre = ofVec2f(pip->getPosition().x, pip->getPosition().y) + half;
  float best = 1000000;
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < snaps.size(); ++i) {
    // Half the size is added on both sides, so this equals the distance between corners. A pip let
    // go at y 440 is 98 from the upper point and 127 from the lower, giving level 0; at 460 it is
    // 118 and 107, giving level 1. A tie keeps the upper one.
    const float d = centre.distance(snaps[i] + half);
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  pip->setTargetPosition(snaps[chosen].x, snaps[chosen].y, 0);
  level_ = static_cast<int>(chosen);
  sounds_->play("select");
}

void RightPlaceMenu::shrink() {
  ofxInteractiveLayer* layer = scene_ != nullptr ? scene_->getLayer("menu") : nullptr;
  if (layer == nullptr) return;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    if (o->getType() != RESOURCE_SOUND && o->getType() != RESOURCE_MUSIC) o->setTargetScale(0, 0, 0);
  }
}

void RightPlaceMenu::letGo(int id) {
  // Nothing happens for a touch that did not hold the switch, or while another finger still does.
  // Unlike a release, this leaves level_ as it was and plays no sound.
  if (switchTouches_.erase(id) == 0 || !switchTouches_.empty()) return;
  if (ofxInteractiveObject* pip = object("pip")) {
    const ofVec2f& snap = snapPoints()[static_cast<std::size_t>(level_)];
    pip->setTargetPosition(snap.x, snap.y, 0);
  }
}

void RightPlaceMenu::forgetPresses() {
  playPressed_ = exitPressed_ = soundPressed_ = false;
  switchTouches_.clear();
}

}  // namespace shapes::right_place
