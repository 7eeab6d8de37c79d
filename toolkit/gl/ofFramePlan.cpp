/*
 * Turns the areas an app reports as changed into a plan for the frame: nothing, the whole window
 * or a few separate parts. Areas become whole-pixel boxes clipped to the window, near boxes are
 * united, and the cheapest pairs are joined while there are too many. All of this runs in drawing
 * rows, y down; the boxes are flipped to GL's rows only as the plan is filled in.
 */
#include "ofFramePlan.h"

#include <algorithm>
#include <cmath>

namespace {

// A box of whole window pixels in drawing rows (y down): x0 <= x < x1.
struct PixelBox {
  int x0, y0, x1, y1;
  long pixels() const { return static_cast<long>(x1 - x0) * (y1 - y0); }
};

bool isFiniteBox(const ofRectangle& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Whole pixels that cover the area, inside the window; false when none.
bool coverInWindow(const ofRectangle& area, int windowWidth, int windowHeight, PixelBox& box) {
  if (!(area.width > 0 && area.height > 0)) return false;
  // Clamped while still float, since a huge coordinate would not fit an int. An area from x = 10.4
  // with width 5.2 ends at 15.6 and covers pixels 10 to 15, so x0 = 10 and x1 = 16.
  const float x0 = std::max(0.0f, std::floor(area.x));
  const float y0 = std::max(0.0f, std::floor(area.y));
  const float x1 = std::min(static_cast<float>(windowWidth), std::ceil(area.x + area.width));
  const float y1 = std::min(static_cast<float>(windowHeight), std::ceil(area.y + area.height));
  if (!(x1 > x0 && y1 > y0)) return false;
  box = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
  return true;
}

// True when fewer than gap pixels separate the boxes on both axes. With gap 32, a box ending at x1
// = 100 is near one starting at 131 but not at 132. With gap 0 only real overlap counts, not
// touching edges.
bool near(const PixelBox& a, const PixelBox& b, int gap) {
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Unites boxes that overlap or lie near each other until none do.
void mergeNear(std::vector<PixelBox>& boxes, int gap) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        if (!near(boxes[i], boxes[j], gap)) continue;
        boxes[i] = unite(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<long>(j));
        // The grown box may now reach one already passed over, so the scan starts again from the
        // first pair.
        merged = true;
        break;
      }
    }
  }
}

// Past `most` boxes, unites the pair whose box around both adds the fewest
// pixels, until `most` remain.
void mergeCheapest(std::vector<PixelBox>& boxes, size_t most) {
  while (boxes.size() > most) {
    size_t bestI = 0, bestJ = 1;
    long bestCost = -1;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        // Pixels the joint box would draw that neither box needs. The boxes do not overlap here,
        // so this is never negative and -1 can mean that no pair has been tried.
        const long cost = unite(boxes[i], boxes[j]).pixels() - boxes[i].pixels() - boxes[j].pixels();
        if (bestCost < 0 || cost < bestCost) {
          bestCost = cost;
          bestI = i;
          bestJ = j;
        }
      }
    }
    boxes[bestI] = unite(boxes[bestI], boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<long>(bestJ));
    // The united box may now overlap or lie near others.
    mergeNear(boxes, 0);
  }
}

// The box's bottom edge becomes its y: in a window 1080 high, rows 100 to 150 give y = 930 and
// height 50.
ofFramePlan::Box inWindowRows(const PixelBox& b, int windowHeight) {
  return {b.x0, windowHeight - b.y1, b.x1 - b.x0, b.y1 - b.y0};
}

}  // namespace

ofFramePlan ofFramePlanner::plan(int windowWidth, int windowHeight, bool appKnows, const ofRectangle& area) {
  return plan(windowWidth, windowHeight, appKnows, std::vector<ofRectangle>{area});
}

ofFramePlan ofFramePlanner::plan(int windowWidth, int windowHeight, bool appKnows,
                                 const std::vector<ofRectangle>& areas) {
  // Reads and clears the request in one step, so one made by another thread after this point stays
  // for the next plan.
  const bool wholeRequested = wholeRequested_.exchange(false);
  ofFramePlan whole;
  if (wholeRequested || !appKnows || windowWidth <= 0 || windowHeight <= 0) return whole;
  if (!std::all_of(areas.begin(), areas.end(), isFiniteBox)) return whole;
  std::vector<PixelBox> boxes;
  for (const ofRectangle& area : areas) {
    PixelBox box{};
    if (coverInWindow(area, windowWidth, windowHeight, box)) boxes.push_back(box);
  }
  if (boxes.empty()) {
    ofFramePlan nothing;
    nothing.kind = ofFramePlan::kNothing;
    return nothing;
  }
  if (!partialPresent_ || !enabled_) return whole;
  mergeNear(boxes, kNearPixels);
  PixelBox around = boxes.front();
  for (const PixelBox& b : boxes) around = unite(around, b);
  mergeCheapest(boxes, static_cast<size_t>(kMostParts));
  // The boxes no longer overlap, so no pixel is counted twice. Two 1000 x 250 strips in a 1000 x
  // 1000 window give exactly 0.5, which is still drawn in parts.
  long pixels = 0;
  for (const PixelBox& b : boxes) pixels += b.pixels();
  const float share = static_cast<float>(pixels) / (static_cast<float>(windowWidth) * static_cast<float>(windowHeight));
  if (share > kMostOfWindow) return whole;
  ofFramePlan part;
  part.kind = ofFramePlan::kPart;
  const ofFramePlan::Box all = inWindowRows(around, windowHeight);
  part.x = all.x;
  part.y = all.y;
  part.width = all.width;
  part.height = all.height;
  for (const PixelBox& b : boxes) part.parts.push_back(inWindowRows(b, windowHeight));
  return part;
}
