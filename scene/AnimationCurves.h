#pragma once
// The named easing curves of keyframe segments.
//
// A curve maps the completed fraction of a segment (0..1) to the fraction of
// the way from the segment's start value to its end value. Every curve maps 0
// to 0 and 1 to 1, so a segment always starts at its start value and ends
// exactly at its end value. Curves whose name promises easing rise
// monotonically; the blink curves jump between 0 and 1 the number of times
// their name says; a few (the drop, the blink-and-fade) deliberately leave the
// range in between.
//
// The numbers are stored in keyframes and animation files refer to curves by
// name, so both the numbering and the names are fixed.

#include <string>

enum AnimationCurve {
  EASE_IN_EASE_OUT = 0,
  EASE_IN = 1,
  EASE_OUT = 2,
  LINEAR = 3,
  EARLY_LINEAR = 4,
  LATE_LINEAR = 5,
  VERY_LATE_LINEAR = 6,
  // 7 has no name: files cannot select it; it evaluates as the linear default.
  OBJECT_DROP = 8,
  TANH = 9,
  SINH = 10,
  EARLY_SQUARE = 11,
  SQUARE = 12,
  LATE_SQUARE = 13,
  BLINK_5 = 14,
  BLINK_3 = 15,
  BLINK_2 = 16,
  BLINK_AND_FADE_1 = 17,
  BLINK_AND_FADE_2 = 18,
  BLINK_AND_FADE_3 = 19,
  LATE_EASE_IN_EASE_OUT = 20,
  VERY_LATE_EASE_IN_EASE_OUT = 21,
  QUADRATIC_EASE_IN = 22,
  QUADRATIC_EASE_OUT = 23,
  EARLY_QUADRATIC_EASE_OUT = 24,
  QUADRATIC_BEZIER_PARAM = 25,
  EXPONENTIAL_SIGMOID_PARAM = 26,
  NUM_ANIM_CURVES = 27  // also a valid name in files; evaluates as linear
};

// Shape parameters of the parametric curves. Files cannot change them; the
// defaults below are what every sequence uses.
struct AnimationCurveParameters {
  float dropBounceAmplitude = 0.05f;  // OBJECT_DROP: height of the rebound
  float bezierA = 0.25f;              // QUADRATIC_BEZIER_PARAM: control point x
  float bezierB = 0.75f;              // QUADRATIC_BEZIER_PARAM: control point y
  float sigmoidSteepness = 0.5f;      // EXPONENTIAL_SIGMOID_PARAM: 0 flat .. 1 steep
};

// Curve number for the "interp" text of a keyframe. The comparison is exact
// (case included); an empty, absent or unknown name selects EASE_IN_EASE_OUT.
int curveFromName(const std::string& name);

// The curve's value at fraction x. x is clamped to 0..1 first. Unknown curve
// numbers (7, 27 and anything outside the table) give x itself.
float animationCurveValue(int curve, float x, const AnimationCurveParameters& parameters = AnimationCurveParameters());
