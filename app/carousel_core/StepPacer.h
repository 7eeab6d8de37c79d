#pragma once
// How many steps a carousel takes in one update of the main loop.
//
// A carousel moves by a fixed share per step: the glide toward its target
// (a tenth of the way), the settling on a tile boundary, the coasting after
// a flick, the tiles following each other, the titles fading. Its motions
// are made for one step per update at the loop's target rate (90 a second).
// When frames are slow (a software renderer drawing the moving strip, other
// work on the same cores) the loop updates less often, and one step per
// update would stretch a glide of about a second to five.
//
// So an update takes as many steps as the last frame's time holds at the
// target rate: at least one (a loop at or above its target rate steps as
// before), and for a frame of at most kMaxFrameSeconds (a hitch, a long
// load, makes the strip jump no further than that). The part of a step left
// over is carried to the next update, so frames of 1.5 steps take 1, 2, 1,
// 2, ... With no target rate (0: as fast as the loop goes) every update is
// one step.
//
// The carousels take one step per update while a finger holds the strip:
// it follows the finger's moves, which arrive once per frame.

#include <cstdint>

namespace carousel_core {

class StepPacer {
 public:
  static constexpr double kMaxFrameSeconds = 0.25;

  // The steps for an update after a frame of `frameSeconds`, at `rate`
  // steps a second.
  int stepsFor(double frameSeconds, float rate);
  // The same by the loop clock: its last frame's time and its target rate.
  int stepsNow();
  // Milliseconds from one step to the next at the loop's target rate (at
  // least 1; 0 with no target rate): how long a screen whose carousel still
  // settles out of sight may wait for its next update.
  static uint64_t millisPerStep();
  // Forgets the part of a step carried over.
  void reset() { carried_ = 0; }

 private:
  double carried_ = 0;
};

}  // namespace carousel_core
