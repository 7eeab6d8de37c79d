#pragma once
// A finger held still on a control as a real finger is held: for three
// seconds at 60 frames a second it moves by a pixel, and back, every 6 to 18
// frames (0.1 to 0.3 s). The test presses before and lifts after:
//
//   held.press(at);
//   test_support::holdTrembling(at, [&] { frame(); }, [&](ofVec2f p) { held.move(p); });
//   held.lift(at + ofVec2f(1, 0));

#include "ofVec2f.h"

namespace test_support {

template <class Frame, class Move>
void holdTrembling(const ofVec2f& at, Frame frame, Move move) {
  const int gaps[] = {6, 18, 9, 12, 15, 6, 18, 12, 9, 15, 6, 18, 12, 9, 15, 6, 18, 12};  // 216 frames
  const ofVec2f tremble[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {0, 0}};
  int moves = 0;
  for (int gap : gaps) {
    for (int i = 0; i < gap; ++i) frame();
    move(at + tremble[moves++ % 6]);
  }
  frame();
}

}  // namespace test_support
