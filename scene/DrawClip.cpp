/*
 * Takes a snapshot of the GL's clip state and then tests boxes against it by arithmetic alone,
 * with no further GL queries. current() stores the combined matrix, the viewport and the scissor
 * edges; outside() projects a box with them and compares its pixel bounds. A snapshot does not
 * follow later changes of matrix or scissor, so it has to be read again after them.
 */
#include "scene/DrawClip.h"

#include <algorithm>

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "scene/SceneBounds.h"

namespace scene {

DrawClip DrawClip::current() {
  DrawClip clip;
  if (!ofIsGLReady() || !glIsEnabled(GL_SCISSOR_TEST)) return clip;
  GLint scissor[4] = {0, 0, 0, 0}, viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_SCISSOR_BOX, scissor);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLfloat projection[16], modelView[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
  // Column-major: (P.M)[c][r] = sum_k P[k][r] * M[c][k].
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += projection[k * 4 + r] * modelView[c * 4 + k];
      clip.matrix_[c * 4 + r] = sum;
    }
  }
  for (int i = 0; i < 4; ++i) clip.viewport_[i] = static_cast<float>(viewport[i]);
  clip.scissor_[0] = static_cast<float>(scissor[0]);
  clip.scissor_[1] = static_cast<float>(scissor[1]);
  // GL gives origin and size, while the test needs edges: x 100 with width 200 is stored as 100
  // and 300.
  clip.scissor_[2] = static_cast<float>(scissor[0] + scissor[2]);
  clip.scissor_[3] = static_cast<float>(scissor[1] + scissor[3]);
  clip.clips_ = true;
  return clip;
}

bool DrawClip::outside(const ofRectangle& box) const {
  if (!clips_) return false;
  if (isEmptyBox(box)) return true;
  const float* m = matrix_;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const float xs[2] = {box.x, box.x + box.width}, ys[2] = {box.y, box.y + box.height};
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the x edge and bit 1 the y edge, so 0..3 visits all four corners.
    const float x = xs[i & 1], y = ys[i >> 1];
    const float cx = m[0] * x + m[4] * y + m[12];
    const float cy = m[1] * x + m[5] * y + m[13];
    const float cw = m[3] * x + m[7] * y + m[15];
    // Behind the eye (or at it): the corners no longer bound the picture.
    if (!(cw > 1e-6f)) return false;
    // Normalised device coordinates through the viewport into pixels.
    const float px = viewport_[0] + (cx / cw + 1.0f) * 0.5f * viewport_[2];
    // For a viewport at 0 of height 1080, cy / cw = 0.5 lands at 1.5 * 0.5 * 1080 = 810.
    const float py = viewport_[1] + (cy / cw + 1.0f) * 0.5f * viewport_[3];
    if (i == 0) {
      x0 = x1 = px;
      y0 = y1 = py;
    } else {
      x0 = std::min(x0, px), x1 = std::max(x1, px);
      y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
  }
  // NaN compares false everywhere: such a box counts as inside.
  const bool apart = x1 + kMargin < scissor_[0] || x0 - kMargin > scissor_[2] || y1 + kMargin < scissor_[1] ||
                     y0 - kMargin > scissor_[3];
  return apart;
}

}  // namespace scene
