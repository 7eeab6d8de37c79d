#pragma once
// The control pad of the robot game (layer "controller"): arrows, pause,
// play, clear and the two switch buttons, with three signal lamps.
//
// A tap on a button starts its click pulse ("clickButton"), plays its sound
// and flashes the lamps; the button acts when its pulse ends, so repeated taps
// stack. Arrows and pause append a command to the robots the pad programs
// (RobbyFleet::padTargets), play runs their programs from their start poses,
// clear empties the panel (and, for all robots at once, every program, whose
// next run then starts where each robot stands); the switch buttons step
// the selection. Missing objects are logged once by the scene and skipped.

#include <string>
#include <vector>

#include "ofEvent.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;

namespace robot_game {

class RobbyBotQueueCommandMenu;
class RobbyFleet;

class RobbyPad {
 public:
  RobbyPad(RobbyFleet& fleet, RobbyBotQueueCommandMenu& panel);

  void setup(ofxInteractive* scene);
  // A tap at a native point: every pad button under it pulses (a tap made in
  // place); one by a touch that went down at (downX, downY): every button
  // under both points, so a robot or a stroke dropped on the pad presses
  // nothing.
  void press(int x, int y) { press(x, y, x, y); }
  void press(int x, int y, int downX, int downY);
  // Ends the buttons' pulses under way at their size at rest, without their
  // action (the board gave way to a menu or the tape).
  void endClicks();
  // Advances the pulses and lamps; the buttons whose pulse ended act.
  void update();
  // Pulses and lamp flashes running (a button still to act among them).
  size_t runningCount() const { return player_.getAnimations().size(); }
  bool isAtRest() const { return player_.getAnimations().empty(); }

 private:
  void stepRecord(Animation& record);
  void act(const Animation& record);
  void playSound(const std::string& name);

  RobbyFleet& fleet_;
  RobbyBotQueueCommandMenu& panel_;
  ofxInteractive* scene_ = nullptr;
  AnimationPlayer player_;
  AnimationSeq clickSeq_, signalSeqs_[3];
  // After the player: the subscriptions end before it goes.
  ofEventListener stepListener_, endListener_;
};

}  // namespace robot_game
