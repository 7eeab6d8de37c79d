// The control pad of the robot game screen: the buttons and lamps of layer
// "controller". A button acts when its click pulse ends; repeated taps stack.

#include <algorithm>
#include <map>
#include <vector>

#include "robot_game/common/RunningAnimations.h"
#include "robot_game/screen/Robby.h"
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

}  // namespace

void Robby::pressControllerButton(int x, int y) {
  ofxInteractiveLayer* controller = gameScene.getLayer("controller");
  if (!controller) return;
  std::vector<ofxInteractiveObject*> objects = controller->getObjects();
  for (ofxInteractiveObject* o : objects) {
    if (o->getType() != RESOURCE_OPACITY_BUTTON || !o->hitTest(x, y)) continue;
    const std::string name = o->getName();
    buttonAnimations.emplace_back(name + "_scale", clickButtonSeq, o);
    if (name == "button_play") {
      playSceneSound("controller_play_button_sound");
    } else if (name == "button_clear") {
      playSceneSound("controller_clear_button_sound");
    } else {
      playSceneSound("controller_button_sound");
    }
    buttonAnimations.emplace_back("signal1_opacity", signal1Seq, gameScene.getObject("controller", "signal1"));
    buttonAnimations.emplace_back("signal2_opacity", signal2Seq, gameScene.getObject("controller", "signal2"));
    buttonAnimations.emplace_back("signal3_opacity", signal3Seq, gameScene.getObject("controller", "signal3"));
  }
}

void Robby::updateButtonAnimations() {
  updateRunningAnimations(buttonAnimations, {}, [this](const Animation& record) { onControllerButton(record); });
}

void Robby::onControllerButton(const Animation& record) {
  const std::string name = record.target ? record.target->getName() : std::string();
  const auto command = padCommands().find(name);
  if (selectedRobot) {
    if (allRobotsMode) {
      for (auto& robot : robots) {
        if (robot->number == -1) continue;
        if (name == "button_play") {
          robot->play(true);
        } else if (command != padCommands().end()) {
          robot->addCommand(command->second);
        } else if (name == "button_clear") {
          queuePanel.clear();
          robot->clearProgram();
          robot->startPosition = robot->lastCell;
          robot->startAngle = robot->rotationTo;
        }
      }
    } else if (findRobot(selectedRobot)) {
      if (name == "button_play") {
        selectedRobot->play(true);
      } else if (command != padCommands().end()) {
        selectedRobot->addCommand(command->second);
      } else if (name == "button_clear") {
        queuePanel.clear();
      }
    }
  }
  if (name == "button_switch_right") {
    selectRobot(true);
  } else if (name == "button_switch_left") {
    selectRobot(false);
  }
}

void Robby::selectRobot(bool next) {
  if (!selectedRobot) {
    RobbyBot* found = nullptr;
    int best = next ? -1 : 1410065408;
    for (auto& robot : robots) {
      if (robot->number == -1) continue;
      if ((next && robot->number > best) || (!next && robot->number < best)) {
        best = robot->number;
        found = robot.get();
      }
    }
    if (!found) return;
    allRobotsMode = false;
    selectedRobot = found;
    found->selected = true;
    if (queuePanel.getRobot() != found) queuePanel.pathAlpha = 0;
    queuePanel.setRobbyBot(found);
    return;
  }
  std::vector<int> numbers;
  for (auto& robot : robots) {
    if ((robot->state == RobbyBot::STATE_IDLE || robot->state == RobbyBot::STATE_RUNNING) && robot->number != -1) {
      numbers.push_back(robot->number);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  if (numbers.empty()) return;
  const int count = static_cast<int>(numbers.size());
  const int p = static_cast<int>(std::find(numbers.begin(), numbers.end(), selectedRobot->number) - numbers.begin());
  int candidate;
  if (allRobotsMode) {
    candidate = next ? 0 : count - 1;
  } else {
    candidate = next ? p + 1 : p - 1;
  }
  if (count == 1) candidate = 0;
  if (candidate >= 0 && candidate < count) {
    allRobotsMode = false;
    pickRobot(numbers[static_cast<size_t>(candidate)], -1, -1);
    for (auto& robot : robots) robot->selected = false;
    selectedRobot = robots.back().get();
    selectedRobot->selected = true;
  } else if (count >= 2) {
    allRobotsMode = true;
  }
}

void Robby::pickRobot(int id, int x, int y) {
  const bool withPoint = x != -1 && y != -1;
  for (size_t i = robots.size(); i-- > 0;) {
    RobbyBot* robot = robots[i].get();
    const bool found = withPoint ? robot->onTouch(x, y, id, false) : robot->number == id;
    if (!found) continue;
    queuePanel.setRobbyBot(robot);
    std::unique_ptr<RobbyBot> raised = std::move(robots[i]);
    robots.erase(robots.begin() + static_cast<std::ptrdiff_t>(i));
    robots.push_back(std::move(raised));
    return;
  }
}

}  // namespace robot_game
