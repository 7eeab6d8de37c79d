#pragma once
// What a clipped draw can leave out: boxes that cannot touch a pixel inside
// the clip box.
//
// A screen that redraws only the changed part of its picture clips drawing
// to that part (the GL scissor). Clipped away, a draw call still costs: a
// software renderer sets up and bins every triangle it is handed, so a part
// drawn through every object of a full-screen scene costs much of what the
// whole frame costs. A DrawClip, read from the GL where drawing happens,
// tells which boxes lie wholly outside the scissor box, so that the scene
// leaves their objects out (ofxInteractiveLayer::draw) and a part costs in
// proportion to what it holds.
//
// The test is made in the GL's own terms: the box's four corners in the
// plane z = 0 of the model-view frame current when the clip was read go
// through the model-view and projection matrices and the viewport into the
// target's pixels (rows as the target's rows run, like the scissor box).
// Everything drawn inside a rectangle lands inside the bounding box of its
// corners' images, whatever the transforms (a game's own scaling, the
// window's flip, the perspective screen set-up), as long as no corner lies
// behind the eye; a box with such a corner counts as inside. A margin of
// kMargin pixels is kept on every side against rounding.
//
// Without a GL context, or with the scissor off, nothing is outside.

#include "ofRectangle.h"

namespace scene {

class DrawClip {
 public:
  static constexpr float kMargin = 2.0f;

  // The clip as the GL has it now: scissor, viewport, projection and
  // model-view matrices.
  static DrawClip current();

  // Whether anything can lie outside: the scissor test is on.
  bool clips() const { return clips_; }
  // Whether a box in the plane z = 0 of the model-view frame read by
  // current() lies wholly outside the clip box. An empty box covers no
  // pixel and lies outside whenever the clip is on.
  bool outside(const ofRectangle& box) const;

 private:
  bool clips_ = false;
  float matrix_[16] = {};  // projection times model-view, column-major
  float viewport_[4] = {};
  float scissor_[4] = {};  // x0, y0, x1, y1 in the target's pixels
};

}  // namespace scene
