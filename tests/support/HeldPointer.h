#pragma once
// One finger or the mouse's left button held on a game screen by a headless
// test, a frame run after each of its events: for the tests that hold a
// pointer down while the game goes from one of its screens to another.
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
//
// The fixture gives `tracker`, `game` (a pointer to the screen) and
// `frame()`. A finger goes down, moves and lifts through the touch tracker
// under its own id; the mouse through the screen's mouse slots.

#include <string>

#include "ofVec2f.h"

namespace test_support {

enum class PointerKind { Finger, Mouse };

inline std::string pointerKindName(PointerKind kind) { return kind == PointerKind::Finger ? "Finger" : "Mouse"; }

template <class Fixture>
class WithHeldPointer : public Fixture {
 protected:
  static constexpr int kFingerId = 77;

  void press(ofVec2f at) {
    if (pointerKind == PointerKind::Finger) {
      this->tracker.touchDown(kFingerId, at.x, at.y);
    } else {
      this->game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    this->frame();
  }
  void moveTo(ofVec2f at) {
    if (pointerKind == PointerKind::Finger) {
      this->tracker.touchMoved(kFingerId, at.x, at.y);
    } else {
      this->game->mouseDragged(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    this->frame();
  }
  void release(ofVec2f at) {
    if (pointerKind == PointerKind::Finger) {
      this->tracker.touchUp(kFingerId, at.x, at.y);
    } else {
      this->game->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
    this->frame();
  }
  // In `steps` moves from `from` to `to`.
  void slide(ofVec2f from, ofVec2f to, int steps = 20) {
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }

  PointerKind pointerKind = PointerKind::Finger;
};

}  // namespace test_support
