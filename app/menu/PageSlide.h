#pragma once
// The horizontal slide between the menu's two pages.
//
// `offset` is how far the page content is moved (0 on the main page, -1920
// scene pixels on the information page); `settle` is a second, slower value
// whose only use is to tell when a page change has come to rest: the menu's
// buttons react only while it equals its target. Both ease toward their
// targets by a lerp plus a constant step and snap once close enough.

class PageSlide {
 public:
  // The targets for a slide position: 0 main page, 0.5 information page
  // (values outside come from dragging and are not clamped).
  void setSlideTarget(float s);
  // Clamps the page to 0..1 and aims the slide at it.
  void slideToPage(int p);
  // One frame's easing with k = 60 / frame rate.
  void step(float k);
  bool atRest() const { return settle == settleTarget; }

  // One easing step: snaps when closer than `snap`; otherwise lerps by 0.04 k
  // and adds a constant `step` x k toward the target. A step that would carry
  // the value past the target lands on it: at low frame rates the constant
  // step is larger than the snap distance and the value would otherwise swing
  // around the target for ever, so the buttons would never react.
  static float easeToward(float value, float target, float snap, float step, float k);

  int page = 0;
  float slide = 0;
  float settle = 0, settleTarget = 0;
  float offset = 0, offsetTarget = 0;
};
