#pragma once
// The water's grid cut into square blocks of texels, each drawn over a
// rectangle of whole surface pixels: the pixels whose centres lie in the
// block's share of the surface. A render reads, for a pixel of a block, only
// the block's texels and the ring of texels around it (the linear filter
// blends a pixel's two nearest texels across and down), so a block whose
// texels and ring are all flat enough shows the colour map as it is, and a
// block whose texels and ring kept their slopes shows the same pixels again.
//
// Slopes come as the water reads them back: x and y of each texel, rows as
// in the texture.

#include <vector>

#include "ofMesh.h"
#include "ofRectangle.h"

namespace effects {

class WaterBlocks {
 public:
  static constexpr int kBlock = 8;

  // The largest slope component of a still block: one that moves the
  // picture by at most `offset` pixels at `scale` pixels a full slope and
  // lights it by at most 1.5 levels at `reflect`; 0 for an offset of 0 or less.
  static float stillSlope(float offset, float scale, float reflect);

  void setup(int gridWidth, int gridHeight, int surfaceWidth, int surfaceHeight);
  int across() const { return across_; }
  int down() const { return down_; }
  // The block's surface pixels.
  ofRectangle pixels(int bx, int by) const;

  // still[b] (row by row) = 1 where no slope component of the block's
  // texels and their ring is larger than `limit` (so 0 asks for slopes of
  // exactly 0), else 0. Whether every block is still.
  bool findStill(const std::vector<float>& slopes, float limit, std::vector<char>& still) const;
  // The blocks whose pixels a render draws otherwise now than it did with
  // the slopes `then`: still then and not now or the other way round, or
  // drawn through the water both times with a texel of the block or its ring
  // changed. Blocks next to each other across are joined into one box.
  void changedBoxes(const std::vector<float>& now, const std::vector<float>& then, const std::vector<char>& stillNow,
                    const std::vector<char>& stillThen, std::vector<ofRectangle>& boxes) const;
  // Without blocks left out: the surface-pixel boxes around the texels
  // whose slope differs between `now` and `then` (each grown by the reach of
  // the render's linear filter, the texels of a block taken together, blocks
  // next to each other across joined).
  void changedTexelBoxes(const std::vector<float>& now, const std::vector<float>& then,
                         std::vector<ofRectangle>& boxes) const;
  // Two triangles per run across of blocks with still[b] == which; positions
  // and texture coordinates in surface pixels. Whether there is any.
  bool buildQuads(const std::vector<char>& still, char which, ofMesh& mesh) const;

 private:
  // The texels a block's pixels read: [from, to) across or down.
  void texelsOf(int b, int grid, int& from, int& to) const;
  int edgeX(int bx) const;
  int edgeY(int by) const;

  int gridWidth_ = 0, gridHeight_ = 0, surfaceWidth_ = 0, surfaceHeight_ = 0;
  int across_ = 0, down_ = 0;
};

}  // namespace effects
