#pragma once
// A float that moves from a start value to an end value along a named curve.
//
// Keyframe sequences use it purely as an interpolator of their current
// segment: they set the end values, the curve and the completed fraction
// themselves, so it never advances on its own and holds no clock.

#include "scene/AnimationCurves.h"

enum AnimRepeat { PLAY_ONCE = 0 };

class ofxAnimatableFloat {
 public:
  // Starts a new segment at completed fraction 0.
  void animateFromTo(float from, float to);
  void setCurve(int curve) { curve_ = curve; }
  void setRepeatType(AnimRepeat repeat) { repeat_ = repeat; }
  void setDuration(float seconds) { duration_ = seconds; }
  // Fraction 0..1 of the segment that has passed; values outside are clamped.
  void setPercentDone(float fraction);

  float getCurrentValue() const;
  float getPercentDone() const { return percentDone_; }
  int getCurve() const { return curve_; }
  float getDuration() const { return duration_; }
  float getOriginalValue() const { return originalValue_; }
  float getTargetValue() const { return targetValue_; }
  AnimRepeat getRepeatType() const { return repeat_; }

 private:
  float originalValue_ = 0.0f;
  float targetValue_ = 0.0f;
  float percentDone_ = 0.0f;
  float duration_ = 1.0f;
  int curve_ = EASE_IN_EASE_OUT;
  AnimRepeat repeat_ = PLAY_ONCE;
};
