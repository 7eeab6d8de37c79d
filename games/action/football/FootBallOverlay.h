#pragma once
// The big score after a goal: its scale, opacity and vertical offset, each
// easing toward a target by 5 % x frame factor per frame.

namespace action::football {

struct FootBallOverlay {
  float scale = 3, alpha = 0, offset = 0;
  float targetScale = 3, targetAlpha = 0, targetOffset = 0;

  void reset(float s, float a, float o) {
    scale = targetScale = s;
    alpha = targetAlpha = a;
    offset = targetOffset = o;
  }
  void step(float frameFactor) {
    scale += (targetScale - scale) * 0.05f * frameFactor;
    alpha += (targetAlpha - alpha) * 0.05f * frameFactor;
    offset += (targetOffset - offset) * 0.05f * frameFactor;
  }
};

}  // namespace action::football
