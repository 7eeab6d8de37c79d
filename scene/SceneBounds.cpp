/*
 * Computes axis-aligned boxes for drawn content and merges them. An object's own box goes through
 * objectToLayer and the outcome can go through layerToScene; both rely on the same corner
 * rotation, and both answer false when no usable flat box exists. The union, grow and join helpers
 * then work on such boxes, with every empty box reduced to one that adds nothing.
 */
#include "scene/SceneBounds.h"

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

bool finite(const ofRectangle& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// The box of the four corners of `r` turned by `degrees` about (cx, cy).
ofRectangle turned(const ofRectangle& r, float cx, float cy, float degrees) {
  // Unturned boxes, the plain case, come back exactly, without a round trip through sine and
  // cosine.
  if (degrees == 0) return r;
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  const double xs[2] = {r.x, double(r.x) + r.width};
  const double ys[2] = {r.y, double(r.y) + r.height};
  for (double x : xs) {
    for (double y : ys) {
      const double dx = x - cx, dy = y - cy;
      // Turning the corner (10, 0) by 90 degrees about (0, 0) gives (0, 10).
      const double tx = cx + dx * c - dy * s, ty = cy + dx * s + dy * c;
      minX = std::min(minX, tx), maxX = std::max(maxX, tx);
      minY = std::min(minY, ty), maxY = std::max(maxY, ty);
    }
  }
  return ofRectangle(float(minX), float(minY), float(maxX - minX), float(maxY - minY));
}

}  // namespace

ofRectangle uniteBoxes(const ofRectangle& a, const ofRectangle& b) {
  // An empty box still has a position, which would stretch the union if it took part in the
  // minimum and maximum.
  if (isEmptyBox(a)) return isEmptyBox(b) ? emptyBox() : b;
  if (isEmptyBox(b)) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return ofRectangle(x0, y0, x1 - x0, y1 - y0);
}

ofRectangle growBox(const ofRectangle& box, float margin) {
  if (isEmptyBox(box)) return emptyBox();
  return ofRectangle(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin);
}

void joinNearBoxes(std::vector<ofRectangle>& boxes, float slackPixels) {
  // A joined box is larger and may now reach boxes already passed over, so the scan restarts after
  // each join. It ends because each join removes one box.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < boxes.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < boxes.size() && !joined; ++j) {
        const ofRectangle both = uniteBoxes(boxes[i], boxes[j]);
        // Two 10 by 10 boxes at x 0 and 12 have a union of 22 by 10: 220 against 200, so they join
        // from a slack of 20. Overlap counts twice in the sum, so a box inside another joins even
        // at slack 0.
        if (both.getArea() > boxes[i].getArea() + boxes[j].getArea() + slackPixels) continue;
        boxes[i] = both;
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

bool objectToLayer(const ofRectangle& own, const ofVec3f& position, const ofVec3f& pivot, const ofVec3f& scale,
                   const ofVec3f& rotation, ofRectangle& box) {
  // Scaling about a pivot with a depth moves the plane unless z keeps scale 1.
  if (rotation.x != 0 || rotation.y != 0 || position.z != 0 || (pivot.z != 0 && scale.z != 1)) return false;
  if (isEmptyBox(own)) {
    box = emptyBox();
    return true;
  }
  // Turned about the pivot, then scaled about it, then moved.
  ofRectangle r = turned(own, pivot.x, pivot.y, rotation.z);
  // With pivot 50 and scale 2, the span 0 to 100 becomes -50 to 150.
  float x0 = pivot.x + (r.x - pivot.x) * scale.x, x1 = pivot.x + (r.x + r.width - pivot.x) * scale.x;
  float y0 = pivot.y + (r.y - pivot.y) * scale.y, y1 = pivot.y + (r.y + r.height - pivot.y) * scale.y;
  // A negative scale mirrors the box and reverses its ends; swapping them keeps the width
  // positive.
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  box = ofRectangle(x0 + position.x, y0 + position.y, x1 - x0, y1 - y0);
  // Coordinates that overflow to infinity count as having no box.
  return finite(box);
}

bool layerToScene(const ofRectangle& inLayer, const ofVec3f& position, const ofVec3f& pivot, const ofVec3f& rotation,
                  ofRectangle& box) {
  if (rotation.x != 0 || rotation.y != 0 || position.z != 0) return false;
  if (isEmptyBox(inLayer)) {
    box = emptyBox();
    return true;
  }
  box = turned(inLayer, pivot.x, pivot.y, rotation.z);
  box.x += position.x;
  box.y += position.y;
  return finite(box);
}

}  // namespace scene
