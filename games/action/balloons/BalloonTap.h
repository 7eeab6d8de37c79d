#pragma once
// A tap on the balloon race's screen, in whole pixels of the native frame:
// where it lifted (x, y) and where it went down (fromX, fromY). A finger
// taps where it goes down (both the same); the mouse taps where it is
// released, and a control takes that tap only when it was pressed there
// too: a stroke begun elsewhere presses nothing where it lifts.

#include "scene/ofxInteractiveObject.h"

namespace action::balloons {

struct BalloonTap {
  int x = 0, y = 0;
  int fromX = 0, fromY = 0;

  // A tap that went down and lifted at (x, y).
  static BalloonTap at(int x, int y) { return BalloonTap{x, y, x, y}; }
  // Whether the object (may be null: no) is hit where the tap lifted and
  // where it went down.
  bool hits(ofxInteractiveObject* o) const {
    return o != nullptr && o->hitTest(static_cast<float>(x), static_cast<float>(y)) &&
           o->hitTest(static_cast<float>(fromX), static_cast<float>(fromY));
  }
};

}  // namespace action::balloons
