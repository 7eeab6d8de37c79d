/*
 * Draws one quad from a kept mesh of two triangles; the stored size starts at -1, so a first draw
 * of size 0 or more builds it.
 */
#include "effects/passes/PixelQuad.h"

namespace effects {

void PixelQuad::draw(float width, float height) {
  if (width != width_ || height != height_) {
    mesh_.clear();
    mesh_.setMode(OF_PRIMITIVE_TRIANGLES);
    const float xs[6] = {0, width, width, 0, width, 0};
    const float ys[6] = {0, 0, height, 0, height, height};
    for (int i = 0; i < 6; ++i) {
      mesh_.addTexCoord(xs[i], ys[i]);
      mesh_.addVertex(ofVec3f(xs[i], ys[i], 0));
    }
    width_ = width;
    height_ = height;
  }
  mesh_.draw();
}

}  // namespace effects
