#pragma once
// The start menu's vertical knob with three slots that chooses the mode:
// (1505, 440) "shape", (1505, 540) "color", (1505, 640) "items" (the knob's
// top-left corner).
//
// A finger that holds the knob moves it up and down by its own steps, the
// knob's y kept within 440 ... 640; every finger on the knob is kept by id
// with its last point. A finger sliding off the knob lets it go, and so
// does any finger lifted while one holds it: the knob then glides to the
// slot whose centre is nearest its own (the earlier slot on a tie), which
// sets the mode.

#include <map>
#include <string>

#include "ofVec2f.h"

class ofxInteractiveObject;

namespace shapes::amusing_shapes {

class ModeKnob {
 public:
  static constexpr float kSlotX = 1505;
  static constexpr float kTopY = 440;
  static constexpr float kBottomY = 640;
  static constexpr int kSlots = 3;

  // The slot's y and its mode text.
  static float slotY(int slot) { return kTopY + 100.0f * static_cast<float>(slot); }
  static const char* slotMode(int slot);

  // A press or move (released false) or a release at (x, y) of touch id,
  // on the knob object (null: nothing happens). True when the knob snapped
  // (the caller plays its click); mode() then holds the slot's mode.
  bool handle(ofxInteractiveObject* knob, float x, float y, int id, bool released);

  // The touch stops being the menu's: when it was the last on the knob,
  // the knob goes back to the slot of its mode, as if its drag had not been.
  void letGo(ofxInteractiveObject* knob, int id);
  const std::string& mode() const { return mode_; }
  bool held() const { return !touches_.empty(); }

 private:
  void snap(ofxInteractiveObject& knob, int id);

  std::string mode_ = "shape";
  std::map<int, ofVec2f> touches_;
};

}  // namespace shapes::amusing_shapes
