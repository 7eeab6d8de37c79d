#pragma once
// The easy/hard slider of the start menu: a knob ("level" of layer "menu")
// that slides between two stops, (1530, 510) for "easy" and (1530, 670) for
// "hard".
//
// A finger that holds the knob moves it up and down with its own steps (the
// knob's y stays in 510 ... 670). When the finger lifts, or slides off the
// knob, the knob glides to the nearer stop; measured from the knob's centre
// to the stops' centres, so a knob released exactly halfway goes to "hard".
// A second finger on the knob only moves it: a release snaps only when it
// was the knob's one finger.

#include <string>

#include "games/pictures/construction_set/touchAngles.h"

class ofxInteractiveObject;

namespace pictures::construction_set {

class LevelSlider {
 public:
  static constexpr float kStopX = 1530;
  static constexpr float kEasyY = 510;
  static constexpr float kHardY = 670;

  // A press or move (released false) or a release of a finger. The knob may
  // be null (nothing happens). True when the level changed (the caller
  // clicks).
  bool handle(ofxInteractiveObject* knob, float x, float y, int id, bool released);

  // The finger stops being the menu's: when it was the knob's last, the
  // knob goes back to the stop of its level, as if its drag had not been.
  void letGo(ofxInteractiveObject* knob, int id);
  const std::string& level() const { return level_; }
  void setLevel(const std::string& level) { level_ = level; }

 private:
  bool snap(ofxInteractiveObject& knob);

  std::string level_ = "easy";
  TouchPoints touches_;
};

}  // namespace pictures::construction_set
