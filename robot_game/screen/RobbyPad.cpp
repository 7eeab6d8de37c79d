/*
 * Turns touches on the pad into commands in two stages. A press merely starts records in player_:
 * a scale pulse for the button and opacity flashes for the lamps. update then advances them, and
 * the player's events call back here: stepRecord hands each value to the scene's name rules, and
 * act, at a record's end, changes robots, panel or selection. Until setup has given a scene, press
 * returns without doing anything.
 */
#include "robot_game/screen/RobbyPad.h"

#include <map>

#include "robot_game/common/RobotSequences.h"
#include "robot_game/panel/RobbyBotQueueCommandMenu.h"
#include "robot_game/screen/RobbyFleet.h"
#include "scene/AnimationNameRules.h"
#include "scene/ClickPulses.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {

const std::map<std::string, RobbyBot::RobbyBotCommand>& padCommands() {
  static const std::map<std::string, RobbyBot::RobbyBotCommand> commands = {
      {"button_left", RobbyBot::TURN_LEFT},  {"button_right", RobbyBot::TURN_RIGHT},
      {"button_up", RobbyBot::STEP_FORWARD}, {"button_down", RobbyBot::STEP_BACKWARD},
      {"button_pause", RobbyBot::PAUSE},
  };
  return commands;
}

const char* const kSignals[] = {"signal1", "signal2", "signal3"};

}  // namespace

RobbyPad::RobbyPad(RobbyFleet& fleet, RobbyBotQueueCommandMenu& panel)
    : fleet_(fleet),
      panel_(panel),
      stepListener_(player_.updateEvent.newListener(this, &RobbyPad::stepRecord)),
      endListener_(player_.endEvent.newListener(this, &RobbyPad::act)) {}

void RobbyPad::setup(ofxInteractive* scene) {
  scene_ = scene;
  // Records still running would point at objects of the previous scene; clearing the list drops
  // them without an end event, so no button acts.
  player_.getAnimations().clear();
  clickSeq_ = RobotSequences::get("clickButton");
  for (int i = 0; i < 3; ++i) signalSeqs_[i] = RobotSequences::get(std::string(kSignals[i]) + "Anim");
}

void RobbyPad::playSound(const std::string& name) {
  if (ofxInteractiveObject* sound = scene_ ? scene_->getObject("sounds", name) : nullptr) sound->play();
}

void RobbyPad::press(int x, int y, int downX, int downY) {
  ofxInteractiveLayer* controller = scene_ ? scene_->getLayer("controller") : nullptr;
  if (!controller) return;
  std::vector<ofxInteractiveObject*> objects = controller->getObjects();
  for (ofxInteractiveObject* o : objects) {
    if (o->getType() != RESOURCE_OPACITY_BUTTON || !o->hitTest(x, y) || !o->hitTest(downX, downY)) continue;
    const std::string name = o->getName();
    // The "_scale" ending tells the name rules what the value drives and lets endClicks pick the
    // pulse out; act goes by the target's name instead.
    player_.add(name + "_scale", clickSeq_, o);
    if (name == "button_play") {
      playSound("controller_play_button_sound");
    } else if (name == "button_clear") {
      playSound("controller_clear_button_sound");
    } else {
      playSound("controller_button_sound");
    }
    for (int i = 0; i < 3; ++i) {
      player_.add(std::string(kSignals[i]) + "_opacity", signalSeqs_[i], scene_->getObject("controller", kSignals[i]));
    }
  }
}

void RobbyPad::update() { player_.update(); }

void RobbyPad::endClicks() {
  scene::endClickPulses(player_.getAnimations(),
                        [](const Animation& record) { return scene::isPulseOfTarget(record, "_scale"); });
}

void RobbyPad::stepRecord(Animation& record) { scene::applyNameRules(record, record.seq.getValue()); }

// Lamp records end here too, but their target names match no button, so nothing happens. A record
// without a target gets an empty name.
void RobbyPad::act(const Animation& record) {
  const std::string name = record.target ? record.target->getName() : std::string();
  const auto command = padCommands().find(name);
  const bool all = fleet_.allRobotsMode();
  for (RobbyBot* robot : fleet_.padTargets()) {
    if (name == "button_play") {
      robot->play(true);
    } else if (command != padCommands().end()) {
      robot->addCommand(command->second);
    } else if (name == "button_clear") {
      panel_.clear();
      // In the single-robot mode the clearing is left to the panel; the robot itself is not
      // touched here.
      if (all) {
        robot->clearProgram();
        robot->startPosition = robot->lastCell;
        robot->startAngle = robot->rotationTo;
      }
    }
  }
  // Outside the loop, so the selection can step even when the pad has no robot to program.
  if (name == "button_switch_right") {
    fleet_.switchSelection(true);
  } else if (name == "button_switch_left") {
    fleet_.switchSelection(false);
  }
}

}  // namespace robot_game
