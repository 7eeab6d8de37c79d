/*
 * Computes a value on request from one segment's two ends, its curve and its completed fraction.
 */
#include "scene/ofxAnimatableFloat.h"

void ofxAnimatableFloat::animateFromTo(float from, float to) {
  originalValue_ = from;
  targetValue_ = to;
  percentDone_ = 0.0f;
}

void ofxAnimatableFloat::setPercentDone(float fraction) {
  if (!(fraction > 0.0f)) fraction = 0.0f;  // negative or NaN: the segment's start
  if (fraction > 1.0f) fraction = 1.0f;
  percentDone_ = fraction;
}

float ofxAnimatableFloat::getCurrentValue() const {
  // From 10 to 20, a curve value of 0.25 gives 12.5.
  return originalValue_ + (targetValue_ - originalValue_) * animationCurveValue(curve_, percentDone_);
}
