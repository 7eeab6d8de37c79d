#pragma once
// The panels' per-frame fade factor: 9 / frame rate, at most 1 (below 9 fps
// a larger factor would overshoot the target).

#include "ofLoopClock.h"

#include <algorithm>

namespace boardgames {

inline float hudFadeFactor() {
  const float fps = ofGetFrameRate();
  return fps > 0 ? std::clamp(9.0f / fps, 0.0f, 1.0f) : 1.0f;
}

}  // namespace boardgames
