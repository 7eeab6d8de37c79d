#pragma once
// Two controls of one screen tapped together, as children do, for the
// headless tests of a game screen: two fingers, the second going down a
// few frames (about 30 ms) after the first while the first is still down,
// or the mouse clicking one and then the other as quickly.
//
//   const TapPair& pair = GetParam();            // a row of the test's table
//   TapTogether{pair.input, tracker, [&]() -> InteractiveEffect& { return *game; }, [&] { frame(); }}
//       .tap(centre(first), centre(second));
//
// A row of such a table names the pointer and the two controls (by the
// names the test looks them up by) and prints as its name.

#include <functional>
#include <ostream>

#include "app/effects/InteractiveEffect.h"
#include "app/input/blobTracker.h"
#include "ofVec2f.h"
#include "tests/support/HeldPointer.h"

namespace test_support {

struct TapPair {
  const char* name;
  PointerKind input;
  const char* first;
  const char* second;
};

inline void PrintTo(const TapPair& pair, std::ostream* out) { *out << pair.name; }

struct TapTogether {
  static constexpr int kFirstFinger = 1000;

  PointerKind kind;
  blobTracker& tracker;
  std::function<InteractiveEffect&()> screen;
  std::function<void()> frame;
  // Frames from the first press to the second (at least 2 for the mouse,
  // whose first click takes two).
  int gapFrames = 2;
  // Each finger also reaches the screen as the mouse press (with this
  // button) that the application hands some games for every touch; 0: not.
  int touchPressButton = 0;

  void tap(ofVec2f first, ofVec2f second) {
    if (kind == PointerKind::Finger) {
      down(kFirstFinger, first);
      for (int i = 0; i < gapFrames; ++i) frame();
      down(kFirstFinger + 1, second);
      frame();
      tracker.touchUp(kFirstFinger, first.x, first.y);
      frame();
      tracker.touchUp(kFirstFinger + 1, second.x, second.y);
      frame();
    } else {
      click(first);
      for (int i = 2; i < gapFrames; ++i) frame();
      click(second);
    }
  }

 private:
  void down(int id, ofVec2f at) {
    tracker.touchDown(id, at.x, at.y);
    if (touchPressButton != 0) screen().mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), touchPressButton);
  }
  void click(ofVec2f at) {
    screen().mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    frame();
    screen().mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    frame();
  }
};

}  // namespace test_support
