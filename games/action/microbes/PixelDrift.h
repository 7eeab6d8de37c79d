#pragma once
// A drifting point as the screen shows it: in whole pixels, renewed only at
// the game's drift steps.
//
// The drifting things of the microbes game (the menu, the backdrop, the
// background balls) move a tenth of a pixel a frame. Shown where they are,
// each would be drawn anew every frame, each time filtered a little
// differently, and a frame would change wherever anything drifts. Shown in
// whole pixels, a few times a second and all in the same frames, they
// change in a few small boxes now and then.
//
// An axis follows only once the point lies a whole pixel or more from what
// is shown, so a point that hovers about the edge between two pixels does
// not make its picture flicker between them.

#include "ofVec2f.h"

namespace action::microbes {

class PixelDrift {
 public:
  // No limit to a step: the shown point catches up with the point at once.
  static constexpr float kAtOnce = 1e6f;

  // Shows `at` at once, rounded to whole pixels.
  void place(ofVec2f at);
  // One drift step toward `at`: on each axis that lies a pixel or more away,
  // to its rounded value, but at most `most` pixels. True when it moved.
  bool follow(ofVec2f at, float most);
  ofVec2f shown() const { return shown_; }

 private:
  ofVec2f shown_;
};

}  // namespace action::microbes
