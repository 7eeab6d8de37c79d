#pragma once
// The players slider of the balloon race's menu: the pip ("pip" of the layer
// "menu") slides on a vertical track and rests on one of four stops, for 1,
// 2, 3 and 4 players; a stop is where the pip's top-left corner rests.
//
// While a pointer holds the pip, the pip follows its vertical moves (kept
// between the first and the last stop); when the pointer lets go, or leaves
// the pip, the pip snaps to the nearest stop (on a tie the earlier one) and
// that stop's number of players holds.

#include <optional>

#include "ofVec2f.h"

class ofxInteractiveObject;

namespace action::balloons {

class BalloonSlider {
 public:
  static constexpr int kStops = 4;
  static const ofVec2f kStopPoints[kStops];

  // The stop (0 to 3) nearest to a pip with its top-left corner at `corner`
  // and of size `size`.
  static int nearestStop(ofVec2f corner, ofVec2f size);
  // A pip y kept between the first and the last stop.
  static float clampY(float y);

  // A pointer at (x, y) of the native frame, held (released false) or let
  // go. `pip` may be null (nothing happens). Returns the players chosen when
  // the pip snapped, 0 otherwise.
  int drag(ofxInteractiveObject* pip, float x, float y, bool released);
  bool dragging() const { return anchor_.has_value(); }
  void drop() { anchor_.reset(); }

 private:
  int snap(ofxInteractiveObject* pip);

  std::optional<ofVec2f> anchor_;
};

}  // namespace action::balloons
