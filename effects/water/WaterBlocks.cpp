/*
 * Sorts the blocks of a water grid into still and moving ones and turns them into meshes or
 * changed boxes in surface pixels. setup() fixes the grid, the surface and the block counts that
 * the other methods index by, so it comes first. findStill() writes one flag per block, and
 * buildQuads() and changedBoxes() take those flags back from the caller. Nothing of the slopes or
 * flags is kept here, so the caller has to pass ones that belong to the same grid.
 */
#include "effects/water/WaterBlocks.h"

#include <algorithm>
#include <cmath>

namespace effects {

// Rounds the block counts up, so a grid that is no multiple of kBlock ends in a narrower block: 20
// texels give (20 + 7) / 8 = 3 blocks, the last of 4 texels. Negative sizes become 0 and give no
// blocks.
void WaterBlocks::setup(int gridWidth, int gridHeight, int surfaceWidth, int surfaceHeight) {
  gridWidth_ = std::max(0, gridWidth);
  gridHeight_ = std::max(0, gridHeight);
  surfaceWidth_ = std::max(0, surfaceWidth);
  surfaceHeight_ = std::max(0, surfaceHeight);
  across_ = (gridWidth_ + kBlock - 1) / kBlock;
  down_ = (gridHeight_ + kBlock - 1) / kBlock;
}

// Block b's share of the surface starts at the pixel nearest to where its
// first texel starts, so its pixel centres fall within its texels: a centre
// at grid position g reads the texels floor(g - 1/2) and the one after.
float WaterBlocks::stillSlope(float offset, float scale, float reflect) {
  if (offset <= 0) return 0;
  // The render blends a pixel's slope from texels whose x and y are each at
  // most m: the picture moves by at most |scale| m sqrt(2), and a slope s
  // lights it by at most |reflect| (s + s^2).
  constexpr float kRoot2 = 1.41421356f;
  // With scale and reflect both 0 the limit stays at 1. An offset of 0.5 at scale 10 lowers it to
  // 0.5 / 14.14, about 0.035.
  float m = 1.0f;
  if (scale != 0) m = std::min(m, offset / (std::fabs(scale) * kRoot2));
  if (reflect != 0) {
    // Solves s + s^2 = c for its positive root, then divides by sqrt(2) to get from a slope's
    // length to one component. For reflect 1, c is 0.00588, s about 0.00585 and the limit about
    // 0.0041.
    const float c = 1.5f / 255.0f / std::fabs(reflect);
    m = std::min(m, (std::sqrt(1.0f + 4.0f * c) - 1.0f) / 2.0f / kRoot2);
  }
  return m;
}

// Neighbouring blocks share this edge, so their pixels neither overlap nor leave a gap. 20 texels
// over 100 pixels give edges 0, 40, 80 and 100. The early return pins the last edge to the surface
// and also keeps a grid of width 0 from reaching the division.
int WaterBlocks::edgeX(int bx) const {
  if (bx >= across_) return surfaceWidth_;
  return static_cast<int>(std::lround(static_cast<double>(bx) * kBlock * surfaceWidth_ / gridWidth_));
}

int WaterBlocks::edgeY(int by) const {
  if (by >= down_) return surfaceHeight_;
  return static_cast<int>(std::lround(static_cast<double>(by) * kBlock * surfaceHeight_ / gridHeight_));
}

ofRectangle WaterBlocks::pixels(int bx, int by) const {
  const int x0 = edgeX(bx), x1 = edgeX(bx + 1), y0 = edgeY(by), y1 = edgeY(by + 1);
  return ofRectangle(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                     static_cast<float>(y1 - y0));
}

// Widens the block by one texel on both sides and cuts it at the grid: with 20 texels, block 0
// gives [0, 9), block 1 [7, 17) and block 2 [15, 20).
void WaterBlocks::texelsOf(int b, int grid, int& from, int& to) const {
  from = std::max(0, b * kBlock - 1);
  to = std::min(grid, (b + 1) * kBlock + 1);
}

bool WaterBlocks::findStill(const std::vector<float>& slopes, float limit, std::vector<char>& still) const {
  // Every flag is set to 0 before the size check, so slopes of another size leave all blocks
  // marked as moving.
  still.assign(static_cast<std::size_t>(across_) * static_cast<std::size_t>(down_), 0);
  const std::size_t texels = static_cast<std::size_t>(gridWidth_) * static_cast<std::size_t>(gridHeight_);
  if (slopes.size() != 2 * texels) return false;
  // The steepest texel of each row of each block column first, then the
  // blocks: a texel is looked at about once.
  bool all = true;
  std::vector<float> steepest(static_cast<std::size_t>(across_));
  // Holds one maximum per grid row and block column. The rings overlap, so blocks above one
  // another reuse these rows instead of scanning their texels again.
  std::vector<float> rowSteepest(static_cast<std::size_t>(across_) * static_cast<std::size_t>(gridHeight_));
  for (int y = 0; y < gridHeight_; ++y) {
    const float* row = slopes.data() + 2 * static_cast<std::size_t>(y) * static_cast<std::size_t>(gridWidth_);
    for (int bx = 0; bx < across_; ++bx) {
      int from, to;
      texelsOf(bx, gridWidth_, from, to);
      float m = 0;
      for (int x = from; x < to; ++x) m = std::max(m, std::max(std::fabs(row[2 * x]), std::fabs(row[2 * x + 1])));
      rowSteepest[static_cast<std::size_t>(y) * static_cast<std::size_t>(across_) + static_cast<std::size_t>(bx)] = m;
    }
  }
  for (int by = 0; by < down_; ++by) {
    int from, to;
    texelsOf(by, gridHeight_, from, to);
    std::fill(steepest.begin(), steepest.end(), 0.0f);
    for (int y = from; y < to; ++y) {
      for (int bx = 0; bx < across_; ++bx) {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(across_) + static_cast<std::size_t>(bx);
        steepest[static_cast<std::size_t>(bx)] = std::max(steepest[static_cast<std::size_t>(bx)], rowSteepest[i]);
      }
    }
    for (int bx = 0; bx < across_; ++bx) {
      // The limit itself still counts as still; with a limit of 0 this lets slopes of exactly 0
      // pass.
      const bool isStill = steepest[static_cast<std::size_t>(bx)] <= limit;
      still[static_cast<std::size_t>(by) * static_cast<std::size_t>(across_) + static_cast<std::size_t>(bx)] = isStill;
      all = all && isStill;
    }
  }
  return all;
}

// Appends to boxes without clearing it, and adds nothing when the sizes disagree. Both slope
// arrays need two floats per grid texel, since texels are indexed from the grid's size.
void WaterBlocks::changedBoxes(const std::vector<float>& now, const std::vector<float>& then,
                               const std::vector<char>& stillNow, const std::vector<char>& stillThen,
                               std::vector<ofRectangle>& boxes) const {
  const std::size_t blocks = static_cast<std::size_t>(across_) * static_cast<std::size_t>(down_);
  if (now.size() != then.size() || stillNow.size() != blocks || stillThen.size() != blocks) return;
  auto changed = [&](int bx, int by) {
    const std::size_t b = static_cast<std::size_t>(by) * static_cast<std::size_t>(across_) + static_cast<std::size_t>(bx);
    if (stillNow[b] != stillThen[b]) return true;
    // A block still both times shows the plain colour map both times, so slope changes below the
    // limit don't matter.
    if (stillNow[b]) return false;
    int x0, x1, y0, y1;
    texelsOf(bx, gridWidth_, x0, x1);
    texelsOf(by, gridHeight_, y0, y1);
    for (int y = y0; y < y1; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(gridWidth_);
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = 2 * (row + static_cast<std::size_t>(x));
        if (now[i] != then[i] || now[i + 1] != then[i + 1]) return true;
      }
    }
    return false;
  };
  for (int by = 0; by < down_; ++by) {
    int runFrom = -1;
    // Runs one step past the last block, where moved is false, so a run that reaches the right
    // edge is closed too.
    for (int bx = 0; bx <= across_; ++bx) {
      const bool moved = bx < across_ && changed(bx, by);
      if (moved && runFrom < 0) runFrom = bx;
      if (!moved && runFrom >= 0) {
        const ofRectangle first = pixels(runFrom, by), last = pixels(bx - 1, by);
        if (last.getRight() > first.x && first.height > 0) {
          boxes.emplace_back(first.x, first.y, last.getRight() - first.x, first.height);
        }
        runFrom = -1;
      }
    }
  }
}

void WaterBlocks::changedTexelBoxes(const std::vector<float>& now, const std::vector<float>& then,
                                    std::vector<ofRectangle>& boxes) const {
  if (now.size() != then.size() || gridWidth_ <= 0 || gridHeight_ <= 0) return;
  const int gw = gridWidth_, gh = gridHeight_;
  const float w = static_cast<float>(surfaceWidth_), h = static_cast<float>(surfaceHeight_);
  const float perX = static_cast<float>(gw) / w, perY = static_cast<float>(gh) / h;
  // Texels [from, to) reach the pixels whose centre samples one of them:
  // centres (x + 0.5) * per within half a texel beyond their centres, and
  // a pixel more on each side for the rounding.
  auto reach = [](int from, int to, float per, float size, float& lo, float& hi) {
    // For 64 texels over 640 pixels per is 0.1, and texels [8, 16) give floor(74.5) - 1 = 73 up to
    // ceil(164.5) + 1 = 166, cut to the surface.
    lo = std::max(0.0f, std::floor((static_cast<float>(from) - 0.5f) / per - 0.5f) - 1.0f);
    hi = std::min(size, std::ceil((static_cast<float>(to) + 0.5f) / per - 0.5f) + 1.0f);
  };
  for (int by = 0; by < gh; by += kBlock) {
    const int yEnd = std::min(gh, by + kBlock);
    int runFrom = -1;
    for (int bx = 0;; bx += kBlock) {
      bool moved = false;
      for (int y = by; y < yEnd && bx < gw && !moved; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(gw);
        // Looks at the block's own texels without the ring, because reach() already widens the box
        // by what the filter touches.
        for (int x = bx; x < std::min(gw, bx + kBlock); ++x) {
          const std::size_t i = 2 * (row + static_cast<std::size_t>(x));
          if (now[i] != then[i] || now[i + 1] != then[i + 1]) {
            moved = true;
            break;
          }
        }
      }
      if (moved && runFrom < 0) runFrom = bx;
      if (!moved && runFrom >= 0) {
        float x0, x1, y0, y1;
        reach(runFrom, std::min(gw, bx), perX, w, x0, x1);
        reach(by, yEnd, perY, h, y0, y1);
        if (x1 > x0 && y1 > y0) boxes.emplace_back(x0, y0, x1 - x0, y1 - y0);
        runFrom = -1;
      }
      // The break comes after the run is closed: at bx >= gw no texel is compared, moved stays
      // false and an open run ends at the grid's edge.
      if (bx >= gw) break;
    }
  }
}

// On flags of another size the mesh is left empty and the result is false, so old triangles are
// never drawn with new flags.
bool WaterBlocks::buildQuads(const std::vector<char>& still, char which, ofMesh& mesh) const {
  mesh.clear();
  mesh.setMode(OF_PRIMITIVE_TRIANGLES);
  if (still.size() != static_cast<std::size_t>(across_) * static_cast<std::size_t>(down_)) return false;
  for (int by = 0; by < down_; ++by) {
    int runFrom = -1;
    for (int bx = 0; bx <= across_; ++bx) {
      const bool in =
          bx < across_ && still[static_cast<std::size_t>(by) * static_cast<std::size_t>(across_) +
                                static_cast<std::size_t>(bx)] == which;
      if (in && runFrom < 0) runFrom = bx;
      // Goes on while a run grows or none is open; past this point a run has just ended at block
      // bx - 1.
      if (in || runFrom < 0) continue;
      const ofRectangle first = pixels(runFrom, by), last = pixels(bx - 1, by);
      const float x0 = first.x, x1 = last.getRight(), y0 = first.y, y1 = first.getBottom();
      runFrom = -1;
      // On a surface with fewer pixels than blocks, two edges can round to the same pixel; such a
      // run has no area and gets no triangles.
      if (x1 <= x0 || y1 <= y0) continue;
      const float xs[6] = {x0, x1, x1, x0, x1, x0};
      const float ys[6] = {y0, y0, y1, y0, y1, y1};
      for (int i = 0; i < 6; ++i) {
        mesh.addTexCoord(xs[i], ys[i]);
        mesh.addVertex(ofVec3f(xs[i], ys[i], 0));
      }
    }
  }
  return mesh.getNumVertices() > 0;
}

}  // namespace effects
