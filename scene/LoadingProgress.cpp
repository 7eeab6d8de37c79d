/*
 * Eases a bar's value toward the highest fraction received so far.
 */
#include "scene/LoadingProgress.h"

bool LoadingProgress::step(float fraction, float now) {
  if (fraction > target) {
    target = fraction;
    targetTime = now;
  }
  value = value + (target - value) * (now - targetTime);
  // Over a second after the last increase the factor exceeds 1 and would overshoot.
  if (value > target) value = target;
  if (value >= 1.0f) {
    value = 1.0f;
    if (framesAtOne >= 3) {
      done = true;
    } else {
      ++framesAtOne;
    }
  } else {
    done = false;
    framesAtOne = 0;
  }
  return value >= 1.0f && done;
}
