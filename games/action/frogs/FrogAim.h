#pragma once
// The aiming guide of a pond zone: a ring of dots around where the child
// points and a dotted line from the frog to the ring.
//
// The ring's radius eases toward 100 over a leaf, 50 over open water and 0
// when not aiming, when the guide's end also slides back to the frog. The
// easing happens as the guide is laid out for drawing, so it runs only
// while the guide is drawn. A guide whose end sits on the frog draws no line.

#include <vector>

#include "ofVec2f.h"

namespace action {

enum class FrogAimMode { None = 0, Free = 1, OnLeaf = 2 };

class FrogAim {
 public:
  static constexpr float kDotRadius = 4.0f;
  static constexpr float kDotSpacing = 16.0f;

  void set(float endX, float endY, float startX, float startY, FrogAimMode mode);

  // Eases the radius (and, when not aiming, the end) one frame and returns
  // the centres of the dots to draw: ring first, then the line.
  std::vector<ofVec2f> layout();
  // layout(), drawn as filled circles (the ring in the colour set before,
  // the line in white).
  void draw();

  ofVec2f start, end;
  FrogAimMode mode = FrogAimMode::None;
  float radius = 0;
  ofVec2f delta;
  // The guide has eased to where its mode takes it (radius within half a
  // unit of its goal; back on the frog when not aiming).
  bool settled() const;
  // How many of the last layout's dots belong to the ring.
  std::size_t ringDots = 0;
};

}  // namespace action
