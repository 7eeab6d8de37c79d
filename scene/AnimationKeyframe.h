#pragma once
// One keyframe of a sequence: the value reached at a time after the start of a
// run, and the curve of the segment that ends here.

#include <string>

struct AnimationKeyframe {
  float value = 0.0f;
  int time = 0;   // milliseconds from the start of a run
  int curve = 0;  // curve of the segment ending here; unused on the first keyframe

  AnimationKeyframe() = default;
  // time in seconds, truncated toward zero to whole milliseconds; interp is a
  // curve name as animation files write it.
  AnimationKeyframe(float value, float seconds, const std::string& interp);

  // Seconds to whole milliseconds, truncated toward zero. Values beyond the
  // int range (or NaN) are clamped instead of overflowing.
  static int millisecondsFromSeconds(float seconds);
};
