#pragma once
// The aiming guide of a pond zone: a ring of dots around where the child
// points and a dotted line from the frog to the ring.
//
// The ring's radius eases toward 100 over a leaf, 50 over open water and 0
// when not aiming, when the guide's end also slides back to the frog: one
// easing step per frame in which the guide shows (ease, run by the zone's
// update); drawing only lays out and draws the dots. A guide whose end sits
// on the frog draws no line.

#include <vector>

#include "games/action/frogs/FrogsPicture.h"
#include "ofVec2f.h"

namespace action::frogs {

enum class FrogAimMode { None = 0, Free = 1, OnLeaf = 2 };

class FrogAim {
 public:
  static constexpr float kDotRadius = 4.0f;
  static constexpr float kDotSpacing = 16.0f;

  void set(float endX, float endY, float startX, float startY, FrogAimMode mode);

  // Eases the radius (and, when not aiming, the end) one frame; delta
  // keeps end - start as it was before the step.
  void ease();
  // The centres of the dots to draw now: ring first, then the line.
  std::vector<ofVec2f> dots() const;
  // ease(), then dots().
  std::vector<ofVec2f> layout();
  // dots(), drawn as filled circles (the ring in the colour set before, the
  // line in white); nothing listed or drawn without dots.
  void draw(FrogsPicture& picture) const;

  ofVec2f start, end;
  FrogAimMode mode = FrogAimMode::None;
  float radius = 0;
  ofVec2f delta;
  // The guide has eased to where its mode takes it (radius within half a
  // unit of its goal; back on the frog when not aiming).
  bool settled() const;
  // How many of the last dots() belong to the ring.
  mutable std::size_t ringDots = 0;
};

}  // namespace action::frogs
