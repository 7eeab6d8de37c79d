#pragma once
// One finger or the mouse's left button held on a game screen by a headless
// test: for the tests of a press that outlives its screen, the same gestures
// with either kind of pointer. A finger goes down, moves and lifts through
// the touch tracker under its own id; the mouse through the screen's mouse
// slots.
//
//   HeldPointer held{PointerKind::Finger, tracker, [&]() -> InteractiveEffect& { return *game; }};
//   held.press(at); frame(); ... held.move(to); frame(); held.lift(to); frame();
//
// A second finger at once is a second HeldPointer with its own id (the
// mouse has one pointer: the same calls go to it).
//
// Or, mixed into a fixture that gives `tracker`, `game` (a pointer to the
// screen) and `frame()`, with a frame run after each event:
//
//   class MyTest : public test_support::WithHeldPointer<MyGameFixture>,
//                  public ::testing::WithParamInterface<test_support::PointerKind> {
//    protected:
//     void SetUp() override {
//       pointerKind = GetParam();
//       WithHeldPointer::SetUp();
//     }
//   };
//   ...
//   press(at); moveTo(next); release(next);

#include <functional>
#include <string>

#include "app/effects/InteractiveEffect.h"
#include "app/input/blobTracker.h"
#include "ofVec2f.h"

namespace test_support {

enum class PointerKind { Finger, Mouse };

inline std::string pointerKindName(PointerKind kind) { return kind == PointerKind::Finger ? "Finger" : "Mouse"; }

struct HeldPointer {
  using Kind = PointerKind;
  static constexpr int kFingerId = 2001;

  Kind kind;
  blobTracker& tracker;
  std::function<InteractiveEffect&()> screen;
  // The finger's touch id (a test with several fingers gives each its own).
  int fingerId = kFingerId;

  const char* name() const { return kind == Kind::Finger ? "a finger" : "the mouse"; }
  void press(ofVec2f at) {
    if (kind == Kind::Finger) {
      tracker.touchDown(fingerId, at.x, at.y);
    } else {
      screen().mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
  void move(ofVec2f to) {
    if (kind == Kind::Finger) {
      tracker.touchMoved(fingerId, to.x, to.y);
    } else {
      screen().mouseDragged(static_cast<int>(to.x), static_cast<int>(to.y), 0);
    }
  }
  void lift(ofVec2f at) {
    if (kind == Kind::Finger) {
      tracker.touchUp(fingerId, at.x, at.y);
    } else {
      screen().mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
};

template <class Fixture>
class WithHeldPointer : public Fixture {
 protected:
  void press(ofVec2f at) {
    held().press(at);
    this->frame();
  }
  void moveTo(ofVec2f at) {
    held().move(at);
    this->frame();
  }
  void release(ofVec2f at) {
    held().lift(at);
    this->frame();
  }
  // In `steps` moves from `from` to `to`.
  void slide(ofVec2f from, ofVec2f to, int steps = 20) {
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }

  PointerKind pointerKind = PointerKind::Finger;

 private:
  HeldPointer held() {
    return HeldPointer{pointerKind, this->tracker, [this]() -> InteractiveEffect& { return *this->game; }};
  }
};

}  // namespace test_support
