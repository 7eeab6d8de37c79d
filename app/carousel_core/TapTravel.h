#pragma once
// Whether one pointer's press on a row of pictures is a tap: the pointer went
// down there and stayed within kTapSlop of that point until it lifted.
//
// A finger held still on a picture trembles by a pixel or two, and the mouse
// does not move at all: both tap. A swipe that slows down before it lifts, or
// a stroke that began elsewhere and ends on the row, is no tap, however still
// its last moves were.

#include <algorithm>

#include "ofVec2f.h"

namespace carousel_core {

class TapTravel {
 public:
  // Pixels of the row's frame (layout pixels): far above a held finger's
  // tremble, far below a swipe.
  static constexpr float kTapSlop = 4;

  void press(const ofVec2f& at) {
    held_ = true;
    pressedAt_ = at;
    farthest_ = 0;
  }
  void move(const ofVec2f& to) {
    if (held_) farthest_ = std::max(farthest_, to.distance(pressedAt_));
  }
  // The press ends, as a tap or not.
  void clear() { held_ = false; }

  bool held() const { return held_; }
  const ofVec2f& pressedAt() const { return pressedAt_; }
  // A release at `at` ends a tap: the pointer went down here and never
  // strayed farther than the slop, the release included.
  bool isTap(const ofVec2f& at) const {
    return held_ && std::max(farthest_, at.distance(pressedAt_)) <= kTapSlop;
  }

 private:
  bool held_ = false;
  ofVec2f pressedAt_;
  float farthest_ = 0;
};

}  // namespace carousel_core
