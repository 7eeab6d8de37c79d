/*
 * Gives a menu its touch and tap bookkeeping on top of an animation player. The constructor
 * subscribes to the player's two events: steps pass through stepRecord to the menu's own hook, and
 * ends go straight to onAnimationEnd. playSound and clickButtonAt do nothing while scene or layer
 * is null, so bind comes first.
 */
#include "robot_game/menus/RobbyMenuBase.h"

#include "scene/AnimationNameRules.h"
#include "scene/ClickPulses.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

RobbyMenuBase::RobbyMenuBase()
    : stepListener_(player.updateEvent.newListener(this, &RobbyMenuBase::stepRecord)),
      endListener_(player.endEvent.newListener(this, &RobbyMenuBase::endRecord)) {}

RobbyMenuBase::~RobbyMenuBase() = default;

void RobbyMenuBase::stepRecord(Animation& record) {
  // Read once, so the name rules and the menu's own step work with the same value.
  const float value = record.seq.getValue();
  scene::applyNameRules(record, value);
  onAnimationStep(record, value);
}

void RobbyMenuBase::bind(ofxInteractive* gameScene, const std::string& layerName) {
  scene = gameScene;
  layer = scene ? scene->getLayer(layerName) : nullptr;
}

ofxInteractiveObject* RobbyMenuBase::object(const std::string& name) const { return scene::getObject(layer, name); }

void RobbyMenuBase::start(const std::string& name, const AnimationSeq& seq, ofxInteractiveObject* target) {
  player.add(name, seq, target);
}

bool RobbyMenuBase::isRunning(const std::string& name) const { return player.isPlaying(name); }

void RobbyMenuBase::playSound(const std::string& name) const {
  if (!scene) return;
  if (ofxInteractiveObject* sound = scene->getObject("sounds", name)) sound->play();
}

bool RobbyMenuBase::holdTouch(int x, int y, int id) {
  // A second finger is refused until releaseTouch or letGo empties the map, so this method never
  // leaves more than one entry.
  if (!touches.empty()) return false;
  touches[id] = ofVec2f(x, y);
  return true;
}

bool RobbyMenuBase::releaseTouch(int id, ofVec2f* down) {
  auto held = touches.find(id);
  if (held == touches.end()) return false;
  if (down) *down = held->second;
  touches.erase(held);
  return true;
}

void RobbyMenuBase::endClicks() {
  scene::endClickPulses(player.getAnimations(),
                        [](const Animation& record) { return scene::isPulseOfTarget(record, "_scale"); });
}

std::vector<ofxInteractiveObject*> RobbyMenuBase::clickButtonAt(
    int x, int y, const ofVec2f& down, const std::function<bool(ofxInteractiveObject*)>& accept) {
  std::vector<ofxInteractiveObject*> started;
  if (!layer) return started;
  // The loop runs over a local copy, so it does not depend on the layer's list staying unchanged
  // while accept runs.
  std::vector<ofxInteractiveObject*> objects = layer->getObjects();
  for (ofxInteractiveObject* o : objects) {
    if (o->getType() != RESOURCE_OPACITY_BUTTON || o->getColor().a <= 99) continue;
    if (accept && !accept(o)) continue;
    if (!o->hitTest(x, y) || !o->hitTest(down.x, down.y)) continue;
    // The record's name doubles as the lock: a button "play" is blocked for as long as
    // "play_scale" runs.
    const std::string pulse = o->getName() + "_scale";
    if (isRunning(pulse)) continue;
    start(pulse, clickButtonSeq, o);
    started.push_back(o);
  }
  return started;
}

}  // namespace robot_game
