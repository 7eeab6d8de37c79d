#pragma once
// One quad for a shader pass over a rectangle texture: it covers (0, 0) to
// (width, height) in the bound buffer's pixels and its texture coordinates
// equal those pixel coordinates, so a shader samples a buffer of the same
// size texel for texel (and a scaled one through its own factor).

#include "ofMesh.h"

namespace effects {

class PixelQuad {
 public:
  // Draws the quad (nothing in null mode); the mesh is rebuilt only when the
  // size changes.
  void draw(float width, float height);

 private:
  ofMesh mesh_;
  float width_ = -1, height_ = -1;
};

}  // namespace effects
