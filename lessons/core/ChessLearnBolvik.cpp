/*
 * Runs the mascot on the scene layer "bolvik": its hovering, signal lights, eyes, talking pose,
 * buttons, and its appearing and leaving. Methods start named animations; the player then reports
 * running values to onAnimationUpdate and ends to onAnimationEnd, which both pick their action
 * from the animation's name, so renaming one changes what it does. setup has to run first, because
 * it finds the layer and loads the animations, and update must keep being called for anything to
 * move. Listeners of `tutorEvent` hear when the repeat button's click or the hiding has finished.
 */
#include "lessons/core/ChessLearnBolvik.h"

#include "lessons/core/LessonScene.h"
#include "ofMath.h"
#include "scene/ClickPulses.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace lessons {

namespace {

const char* const kAnimationFile = "Chess/learns/animations_bolvik.xml";
constexpr float kTalkingScale = 1.1f;
// Clamped before the cast, since converting a float outside 0..255 to unsigned char is undefined;
// 300 gives 255.
ofColor white(float alpha) { return ofColor(255, 255, 255, static_cast<unsigned char>(ofClamp(alpha, 0, 255))); }

}  // namespace

// The listeners are bound to this object's address and to `player`, so `player` must be
// constructed before them and the object must stay where it is in memory.
ChessLearnBolvik::ChessLearnBolvik()
    : updateListener(player.updateEvent.newListener(this, &ChessLearnBolvik::onAnimationUpdate)),
      endListener(player.endEvent.newListener(this, &ChessLearnBolvik::onAnimationEnd)) {}

ofxInteractiveObject* ChessLearnBolvik::part(const std::string& name) const { return layerObject(layer, name); }

void ChessLearnBolvik::setup(ofxInteractive* lessonScene) {
  scene = lessonScene;
  layer = sceneLayer(scene, "bolvik");
  player.load(kAnimationFile);
  startSignals();
  eyes.start(part("eyeLeft"), part("eyeRight"));
  talking = false;
  shown = false;
  player.play("offset_y_repeat", "offsetYRepeat");
  if (layer != nullptr) {
    for (ofxInteractiveObject* object : layer->getObjects()) object->setTargetPosition(object->getBasePosition(), true);
  }
}

// Starts one round of the three lights. The end of "signal3_opacity" calls this again, which keeps
// them looping, and the "_opacity" in the names makes the update handler write each value to the
// light's alpha.
void ChessLearnBolvik::startSignals() {
  player.play("signal1_opacity", "fire2Anim", part("fire_2"));
  player.play("signal2_opacity", "fire1Anim", part("fire_1"));
  player.play("signal3_opacity", "fire0Anim", part("fire_0"));
}

void ChessLearnBolvik::update() {
  player.update();
  eyes.update(player, part("eyeLeft"), part("eyeRight"), shown, talking);
}

void ChessLearnBolvik::draw() {
  if (layer != nullptr) layer->draw();
}

void ChessLearnBolvik::lookAt(float x, float y) {
  eyes.lookAt(x, y);
  aimEyes();
}

void ChessLearnBolvik::aimEyes() { eyes.aim(part("eyeLeft"), part("eyeRight")); }

void ChessLearnBolvik::talk() {
  if (talking) return;
  talking = true;
  // Leaning forward, the eyes come together and up.
  const ofVec3f& left = eyes.leftRest();
  const ofVec3f& right = eyes.rightRest();
  // Offsets are taken from the rest positions, not the current ones, so repeated talking never
  // adds up.
  if (ofxInteractiveObject* eye = part("eyeLeft")) eye->setTargetPosition(left.x - 2, left.y - 5, 0);
  if (ofxInteractiveObject* eye = part("eyeRight")) eye->setTargetPosition(right.x + 2, right.y - 5, 0);
  if (layer != nullptr) {
    for (ofxInteractiveObject* object : layer->getObjects()) {
      object->setTargetScale(kTalkingScale, kTalkingScale, kTalkingScale);
      const std::string name = object->getName();
      if (nameContains(name, "fire_")) object->setTargetPosition(object->getBasePosition() + ofVec3f(0, 20, 0));
      if (nameContains(name, "repeat_task_btn"))
        object->setTargetPosition(object->getBasePosition() + ofVec3f(0, 5, 0));
    }
  }
  player.play("mouth_opacity", "mouthAnim", part("mouth"));
}

void ChessLearnBolvik::stopTalking() {
  if (!talking) return;
  talking = false;
  if (layer != nullptr) {
    for (ofxInteractiveObject* object : layer->getObjects()) {
      object->setTargetScale(1, 1, 1);
      const std::string name = object->getName();
      if (nameContains(name, "fire_") || nameContains(name, "repeat_task_btn")) {
        object->setTargetPosition(object->getBasePosition());
      }
    }
  }
  eyes.lookAhead();
  aimEyes();
  // Stopped before the alpha is set to 0, because a further update of this animation would make
  // the mouth visible again.
  player.stop("mouth_opacity");
  if (ofxInteractiveObject* mouth = part("mouth")) mouth->setTargetColor(white(0));
}

void ChessLearnBolvik::show() {
  // `shown` turns true only when "show_robot" ends, so until then hide() returns without doing
  // anything.
  if (shown) return;
  player.play("show_robot", "showRobot");
  // The eyes are faded in by colour here because the show animation's scaling skips every object
  // with "eye" in its name.
  for (const char* name : {"eyeLeft", "eyeRight"}) {
    if (ofxInteractiveObject* eye = part(name)) eye->setTargetColor(white(255));
  }
}

void ChessLearnBolvik::hide() {
  if (!shown) return;
  player.play("hide_robot", "hideRobot");
  for (const char* name : {"eyeLeft", "eyeRight"}) {
    if (ofxInteractiveObject* eye = part(name)) {
      eye->setTargetScale(1, 0, 1, true);
      eye->setTargetColor(white(0));
    }
  }
}

void ChessLearnBolvik::setHoverOffset(float y) {
  if (layer == nullptr) return;
  // Target and current position both get the value, so the layer follows the animation directly
  // and is not drawn back to an older target.
  layer->setTargetPosition(0, y, 0);
  layer->setPosition(0, y, 0);
}

void ChessLearnBolvik::keyPressed(int key) {
  if (key == '5') talk();
  if (key == '6') stopTalking();
}

void ChessLearnBolvik::mousePressed(int x, int y, int button) {
  (void)button;
  if (!talking) lookAt(static_cast<float>(x), static_cast<float>(y));
}

void ChessLearnBolvik::mouseReleased(int x, int y, int button, int downX, int downY) {
  (void)button;
  if (layer == nullptr) return;
  for (ofxInteractiveObject* object : layer->getObjects()) {
    if (!hitsObject(*object, layer, static_cast<float>(x), static_cast<float>(y))) continue;
    // A click needs press and release on the same object, so sliding onto or off a button does
    // nothing.
    if (!hitsObject(*object, layer, static_cast<float>(downX), static_cast<float>(downY))) continue;
    if (object->getType() != RESOURCE_OPACITY_BUTTON || !(object->getScale().x > 0)) continue;
    const std::string click = object->getName() + "_click";
    // Ignores a button whose pulse is still running, and all buttons while talking.
    // "repeat_task_btn" plays as "repeat_task_btn_click", and listeners are told only when that
    // pulse ends.
    if (player.isPlaying(click) || talking) continue;
    player.play(click, "clickButton", object);
    playSound(scene, "click");
  }
}

void ChessLearnBolvik::endClicks() { scene::endClickPulses(player, "_click"); }

void ChessLearnBolvik::notify(const std::string& text) {
  // ofNotifyEvent takes its argument by non-const reference, so the text is copied first.
  std::string message = text;
  ofNotifyEvent(tutorEvent, message);
}

void ChessLearnBolvik::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  float v = animation.seq.getValue();
  ofxInteractiveObject* target = animation.target;
  if (name == "offset_y_repeat") setHoverOffset(v);
  if (nameContains(name, "_click") && target != nullptr) jumpScaleOf(target, v);
  if (nameContains(name, "_opacity") && target != nullptr) target->setTargetColor(white(v));
  if ((name == "show_robot" || name == "hide_robot") && layer != nullptr) {
    for (ofxInteractiveObject* object : layer->getObjects()) {
      if (!nameContains(object->getName(), "eye")) jumpScaleOf(object, v);
    }
  }
  // "_yscale" does not contain "_scale", so a lid animation such as "eyeLeft_yscale" skips this
  // line and changes only the height below.
  if (nameContains(name, "_scale") && target != nullptr) jumpScaleOf(target, v);
  if (nameContains(name, "_yscale") && target != nullptr) {
    ofVec3f s = target->getScale();
    target->setTargetScale(s.x, scene::MascotEyes::lidScale(v, talking), s.z, true);
  }
}

void ChessLearnBolvik::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "signal3_opacity") startSignals();
  if (name == "repeat_task_btn_click") notify("repeat_task_btn_click");
  if (name == "show_robot") {
    shown = true;
    eyes.appeared();
    aimEyes();
  }
  if (name == "hide_robot") {
    shown = false;
    notify("hidedRobot");
  }
}

}  // namespace lessons
