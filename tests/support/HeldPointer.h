#pragma once
// One pointer of a headless game screen test: a finger of the tracker or the
// mouse, pressed, moved and lifted in window pixels. For tests of a press
// that outlives its screen: the same gestures with either kind of pointer.
//
//   HeldPointer held{HeldPointer::Kind::Finger, tracker, [&]() -> InteractiveEffect& { return *game; }};
//   held.press(at); frame(); ... held.move(to); frame(); held.lift(to); frame();

#include <functional>

#include "app/effects/InteractiveEffect.h"
#include "app/input/blobTracker.h"
#include "ofVec2f.h"

namespace test_support {

struct HeldPointer {
  enum class Kind { Finger, Mouse };
  static constexpr int kFingerId = 2001;

  Kind kind;
  blobTracker& tracker;
  std::function<InteractiveEffect&()> screen;

  const char* name() const { return kind == Kind::Finger ? "a finger" : "the mouse"; }
  void press(ofVec2f at) {
    if (kind == Kind::Finger) {
      tracker.touchDown(kFingerId, at.x, at.y);
    } else {
      screen().mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
  void move(ofVec2f to) {
    if (kind == Kind::Finger) {
      tracker.touchMoved(kFingerId, to.x, to.y);
    } else {
      screen().mouseDragged(static_cast<int>(to.x), static_cast<int>(to.y), 0);
    }
  }
  void lift(ofVec2f at) {
    if (kind == Kind::Finger) {
      tracker.touchUp(kFingerId, at.x, at.y);
    } else {
      screen().mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
};

}  // namespace test_support
