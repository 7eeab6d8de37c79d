#pragma once
// The part of a tile carousel that the robot maps' carousel and the picture
// puzzles' image carousel share: the strip's scroll position and where it
// settles, the first visible tile, the arrow steps, the view rectangle and
// the tiles by id, and the pace of its steps (StepPacer: as many steps per
// update as the last frame's time holds at the loop's target rate).
//
// Geometry: tiles are 350 px wide and follow each other every 392 px; four
// fill the view. scroll is 0 with the first tile at the left edge and grows
// negative as the strip moves on. A released strip settles on the tile
// boundary next to it toward the start (updateVisibleIndex); the forward
// arrow step overshoots by 21 px (413 instead of 392) so that settling lands
// on the next boundary.
//
// Each carousel derives from CarouselCore<ItsTile> and keeps the rest (input
// limits, drag thresholds, where the strip goes when it leaves) itself.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "app/carousel_core/StepPacer.h"
#include "ofRectangle.h"

namespace carousel_core {

template <class Tile>
class CarouselCore {
 public:
  static constexpr int kTileStep = 392;
  static constexpr int kNextStep = 413;
  static constexpr int kVisibleTiles = 4;

  virtual ~CarouselCore() = default;

  int tileCount() const { return static_cast<int>(tiles.size()); }

  // The boundary the strip settles on; recomputed from scroll when the
  // layout is dirty.
  float updateVisibleIndex() {
    if (layoutDirty) {
      const int c = static_cast<int>(std::ceil(scroll));
      firstVisible = std::abs(c) / kTileStep;
      snappedScroll = static_cast<int>(scroll + static_cast<float>(std::abs(c) % kTileStep));
      layoutDirty = false;
    }
    return static_cast<float>(snappedScroll);
  }

  // The right arrow: one tile on, while a tile is left beyond the view.
  void scrollNext() {
    if (tileCount() < kVisibleTiles || firstVisible >= tileCount() - kVisibleTiles) return;
    targetScroll = static_cast<int>(scroll - kNextStep);
    firstVisible += 1;
    layoutDirty = false;
    animatingToTarget = true;
  }

  // The left arrow: one tile back, unless the first tile is at the edge.
  void scrollPrevious() {
    if (tileCount() < kVisibleTiles || firstVisible < 1) return;
    targetScroll = static_cast<int>(scroll + kTileStep);
    firstVisible -= 1;
    layoutDirty = false;
    animatingToTarget = true;
  }

  void setRect(ofRectangle rect) { viewRect = rect; }

  // How many steps this update takes: one while a finger holds the strip
  // (`held`), else what the last frame's time holds (StepPacer).
  int stepsThisUpdate(bool held) {
    const int steps = pacer.stepsNow();
    return held ? 1 : steps;
  }

  // What motionInSight needs to know of a tile: whether it moves, the tile
  // it follows (null for the head), and the scene x of its leftmost drawn
  // pixel where it is and where it is heading.
  struct TileMotion {
    bool moving = false;
    const Tile* leader = nullptr;
    float leftNow = 0, leftAtTarget = 0;
  };

  // Whether a tile moves where the view shows it. A tile that moves wholly
  // right of the view, now and at its target, behind a leader that rests or
  // moves out of sight too, shows nothing: the view clips it wherever it
  // passes (the tail of a long row still spreading out after a glide). The
  // head and any tile in or left of the view count wherever they are.
  // `describe(tile)` gives a TileMotion.
  template <class Describe>
  bool motionInSight(Describe describe) const {
    std::set<const Tile*> unseen;
    for (const auto& [id, tile] : tiles) {
      const TileMotion m = describe(*tile);
      if (!m.moving) continue;
      if (m.leader == nullptr || viewRect.width == -1) return true;
      if (describe(*m.leader).moving && unseen.count(m.leader) == 0) return true;
      if (std::min(m.leftNow, m.leftAtTarget) < viewRect.getRight()) return true;
      unseen.insert(tile.get());
    }
    return false;
  }

  // The tile with that id; null when there is none.
  Tile* findTile(int id) const {
    auto it = tiles.find(id);
    return it == tiles.end() ? nullptr : it->second.get();
  }

  float scroll = 0;
  int snappedScroll = 0;
  int targetScroll = 0;
  int firstVisible = 0;
  bool layoutDirty = false;
  bool animatingToTarget = false;
  ofRectangle viewRect{-1, -1, -1, -1};
  std::map<int, std::unique_ptr<Tile>> tiles;  // ids 1, 2, 3, ...
  StepPacer pacer;
};

}  // namespace carousel_core
