/*
 * Runs the robot through named keyframe animations. Each update steps the player, whose update and
 * end events come back into two listeners here: one applies the current value to parts chosen by
 * the animation's name, the other does what follows an ending. Talking, clicks and the appearance
 * take this path, so starting one means playing a name the listeners recognise. setup must come
 * first, because it loads the animations and finds the layer; with a null layer the layer-wide
 * steps are skipped.
 */
#include "app/menu/BolvikZR.h"

#include "ofMath.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>

namespace {

const char* const kAnimationFile = "mainMenuZR/animations_bolvik.xml";
// The scale at which the robot ends its appearance.
constexpr float kShownScale = 1.1f;

}  // namespace

BolvikZR::BolvikZR()
    : updateListener(player.updateEvent.newListener(this, &BolvikZR::onAnimationUpdate)),
      endListener(player.endEvent.newListener(this, &BolvikZR::onAnimationEnd)) {}

BolvikZR::~BolvikZR() = default;

ofxInteractiveObject* BolvikZR::part(const std::string& name) const { return scene::getObject(layer, name); }

void BolvikZR::setup(ofxInteractive* menuScene) {
  scene = menuScene;
  layer = scene == nullptr ? nullptr : scene->getLayer("bolvik");
  player.load(kAnimationFile);
  startSignals();

  eyes.start(part("eyeLeft"), part("eyeRight"));
  talking = false;
  shown = false;

  player.play("offset_y_repeat", "offsetYRepeat");
  player.play("light_flickering", "lightFlickering");

  if (layer != nullptr) {
    for (ofxInteractiveObject* object : layer->getObjects()) object->setTargetPosition(object->getBasePosition(), true);
  }
  light = part("light");
}

void BolvikZR::startSignals() {
  // Only the end of signal3_opacity calls this again, so the three fires repeat as one set.
  player.play("signal1_opacity", "fire2Anim", part("fire_2"));
  player.play("signal2_opacity", "fire1Anim", part("fire_1"));
  player.play("signal3_opacity", "fire0Anim", part("fire_0"));
}

void BolvikZR::update() {
  player.update();
  eyes.update(player, part("eyeLeft"), part("eyeRight"), shown, talking);
}

void BolvikZR::lookAt(float x, float y) {
  eyes.lookAt(x, y);
  aimEyes();
}

void BolvikZR::aimEyes() { eyes.aim(part("eyeLeft"), part("eyeRight")); }

void BolvikZR::talk() {
  if (talking) return;
  talking = true;
  eyes.lookAhead();
  aimEyes();
  player.play("mouth_opacity", "mouthAnim", part("mouth"));
}

void BolvikZR::stopTalking() {
  if (!talking) return;
  talking = false;
  eyes.lookAhead();
  aimEyes();
  // Stopped before the mouth is hidden, since another update of it would write its own alpha over
  // the zero.
  player.stop("mouth_opacity");
  if (ofxInteractiveObject* mouth = part("mouth")) mouth->setTargetColor(scene::whiteWithAlpha(0));
}

void BolvikZR::setHoverOffset(float y) {
  if (layer == nullptr) return;
  // Target and current position are set together, leaving nothing to ease between hover steps.
  layer->setTargetPosition(0, y, 0);
  layer->setPosition(0, y, 0);
}

void BolvikZR::show() {
  if (shown) return;
  if (ofxInteractiveObject* info = part("button_info")) info->setPivotAlignment(1, 1);
  player.play("show_robot", "showRobot");
  for (const char* name : {"eyeLeft", "eyeRight"}) {
    if (ofxInteractiveObject* eye = part(name)) eye->setTargetColor(scene::whiteWithAlpha(255));
  }
}

void BolvikZR::mousePressed(int x, int y, int button) {
  (void)button;
  pressedParts_ = partsAt(static_cast<float>(x), static_cast<float>(y));
  if (!talking) lookAt(static_cast<float>(x), static_cast<float>(y));
}

std::vector<ofxInteractiveObject*> BolvikZR::partsAt(float x, float y) const {
  std::vector<ofxInteractiveObject*> found;
  if (layer == nullptr) return found;
  for (ofxInteractiveObject* object : layer->getObjects()) {
    if (object->hitTestInLayer(layer, x, y)) found.push_back(object);
  }
  return found;
}

void BolvikZR::mouseReleased(int x, int y, int button) {
  (void)button;
  std::vector<ofxInteractiveObject*> pressed;
  // Taking the list away before the early return means a release with no new press matches no
  // part.
  pressed.swap(pressedParts_);
  if (layer == nullptr) return;
  float px = static_cast<float>(x), py = static_cast<float>(y);
  for (ofxInteractiveObject* object : partsAt(px, py)) {
    if (std::find(pressed.begin(), pressed.end(), object) == pressed.end()) continue;
    // Only opacity buttons with a positive scale react, so a part that placeEyesOnShow has at
    // scale 0 cannot be tapped.
    if (object->getType() != RESOURCE_OPACITY_BUTTON || !(object->getScale().x > 0)) continue;
    const std::string name = object->getName();
    if (name != "body") {
      // For button_info this plays button_info_click: the "_click" in it makes onAnimationUpdate
      // scale the button, and the full name makes onAnimationEnd raise infoEvent.
      if (player.isPlaying(name + "_click") || talking) continue;
      player.play(name + "_click", "clickButton", object);
      if (!ofIsStringInString(name, "eye")) playClickSound();
      continue;
    }
    // A sound the content lacks has nothing left to play.
    ofxInteractiveObject* voice = part("show_bolvik");
    bool voiceFinished = voice == nullptr || voice->isFinished();
    ofxInteractiveObject* info = part("button_info");
    // The button and the body can lie under the same point, and such a tap must not also start
    // speech.
    bool onInfo = info != nullptr && info->hitTestInLayer(layer, px, py);
    if (voiceFinished && !onInfo && !talking) {
      if (voice != nullptr) voice->play();
      talk();
      // The end of this animation calls stopTalking, so its length decides how long the mouth
      // moves unless stopTalking is called earlier.
      player.play("talking", "talkingRobot");
    }
  }
}

void BolvikZR::playClickSound() {
  if (scene == nullptr) return;
  if (ofxInteractiveObject* sound = scene->getObject("buttons", "sound_click_button")) sound->play();
}

void BolvikZR::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  float v = animation.seq.getValue();
  ofxInteractiveObject* target = animation.target;
  // These tests are independent substring matches, not exclusive cases. "_yscale" does not contain
  // "_scale", so an eyelid animation changes the height alone.
  if (name == "light_flickering" && light != nullptr) light->setTargetColor(scene::whiteWithAlpha(v), true);
  if (name == "offset_y_repeat") setHoverOffset(v);
  if (ofIsStringInString(name, "_click") && target != nullptr) target->jumpScale(v);
  if (ofIsStringInString(name, "_opacity") && target != nullptr) target->setTargetColor(scene::whiteWithAlpha(v));
  if (name == "show_robot") placeEyesOnShow(v);
  if (ofIsStringInString(name, "_scale") && target != nullptr) target->jumpScale(v);
  if (ofIsStringInString(name, "_yscale") && target != nullptr) {
    ofVec3f s = target->getScale();
    target->setTargetScale(s.x, scene::MascotEyes::lidScale(v, talking), s.z, true);
  }
}

// The robot grows from nothing to slightly over full size; the eyes come out
// of the body's centre toward their own places as it grows.
void BolvikZR::placeEyesOnShow(float v) {
  if (layer == nullptr) return;
  for (ofxInteractiveObject* object : layer->getObjects()) object->jumpScale(v);
  ofxInteractiveObject* body = part("body");
  if (body == nullptr) return;
  ofVec3f bodyCentre = body->getBasePosition() + ofVec3f(body->getSize().x / 2, body->getSize().y / 2, 0);
  for (ofxInteractiveObject* object : layer->getObjects()) {
    if (!ofIsStringInString(object->getName(), "eye")) continue;
    ofVec2f half = object->getSize() / 2;
    ofVec3f base = object->getBasePosition();
    ofVec3f centre = base + ofVec3f(half.x, half.y, 0);
    // Subtracting half the size times v turns the wanted centre into the corner of the scaled eye.
    // With body centre x 500, eye centre x 400 and half width 50, v = 0.55 gives 450 - 27.5 - 11 =
    // 411.5, and v = 1.1 gives 400 - 55 - 11 = 334.
    ofVec3f place(ofMap(v, 0, kShownScale, bodyCentre.x, centre.x) - half.x * v - 11,
                  ofMap(v, 0, kShownScale, bodyCentre.y, centre.y) - half.y * v - 11, base.z);
    object->setTargetPosition(place, true);
  }
}

void BolvikZR::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "signal3_opacity") startSignals();
  if (name == "button_info_click") {
    std::string text = "button_info_click";
    ofNotifyEvent(infoEvent, text);
  }
  if (name == "show_robot") {
    // Set at the end and not in show(), so eyes.update receives false while placeEyesOnShow is
    // still placing the eyes.
    shown = true;
    eyes.appeared();
    aimEyes();
  }
  if (name == "talking") stopTalking();
}
