#pragma once
// The smoothed value of a loading bar.
//
// Each step takes the loaded fraction. When it has risen, it becomes the new
// target and the time is noted; the value then moves toward the target by
// lerp(value, target, seconds since that time), so it arrives within a second
// of the last increase, and never passes it. The bar counts as done on the
// fourth consecutive step at 1.

struct LoadingProgress {
  float value = 0.0f;
  float target = 0.0f;
  float targetTime = 0.0f;  // seconds since the application started
  int framesAtOne = 0;
  bool done = false;

  // One step at time `now` (seconds); returns whether the bar has finished.
  bool step(float fraction, float now);
};
