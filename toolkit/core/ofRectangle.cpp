/*
 * Computes the geometry of rectangles whose width or height may be negative. The queries go
 * through the min and max getters, so the sign of a size does not affect them, and the growing and
 * intersecting operations return or store a standardized result. Scaling about a centre and
 * scaleTo both finish in setFromCenter.
 */
#include "ofRectangle.h"

#include <algorithm>
#include <cmath>

void ofRectangle::set(const ofVec3f& p0, const ofVec3f& p1) {
  x = std::min(p0.x, p1.x);
  y = std::min(p0.y, p1.y);
  width = std::fabs(p1.x - p0.x);
  height = std::fabs(p1.y - p0.y);
}

// With x = 10 and width = -4 the bounds are 6 and 10.
float ofRectangle::getMinX() const { return std::min(x, x + width); }
float ofRectangle::getMaxX() const { return std::max(x, x + width); }
float ofRectangle::getMinY() const { return std::min(y, y + height); }
float ofRectangle::getMaxY() const { return std::max(y, y + height); }
float ofRectangle::getArea() const { return std::fabs(width) * std::fabs(height); }
float ofRectangle::getPerimeter() const { return 2 * (std::fabs(width) + std::fabs(height)); }
float ofRectangle::getAspectRatio() const { return height == 0 ? 0.0f : std::fabs(width) / std::fabs(height); }

void ofRectangle::standardize() { *this = getStandardized(); }

ofRectangle ofRectangle::getStandardized() const { return {getMinX(), getMinY(), std::fabs(width), std::fabs(height)}; }

bool ofRectangle::inside(float px, float py) const {
  return px > getMinX() && px < getMaxX() && py > getMinY() && py < getMaxY();
}

bool ofRectangle::inside(const ofRectangle& r) const {
  // Because the borders are excluded, a rectangle is not inside itself.
  return inside(r.getMinX(), r.getMinY()) && inside(r.getMaxX(), r.getMaxY());
}

bool ofRectangle::intersects(const ofRectangle& r) const {
  return getMinX() < r.getMaxX() && r.getMinX() < getMaxX() && getMinY() < r.getMaxY() && r.getMinY() < getMaxY();
}

ofRectangle ofRectangle::getIntersection(const ofRectangle& r) const {
  if (!intersects(r)) return {};
  const float x0 = std::max(getMinX(), r.getMinX()), x1 = std::min(getMaxX(), r.getMaxX());
  const float y0 = std::max(getMinY(), r.getMinY()), y1 = std::min(getMaxY(), r.getMaxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

ofRectangle ofRectangle::getUnion(const ofRectangle& r) const {
  // Works on a copy, so neither input changes.
  ofRectangle u = getStandardized();
  u.growToInclude(r);
  return u;
}

void ofRectangle::growToInclude(float px, float py) {
  // All four bounds are computed before set overwrites the fields they derive from. A default
  // rectangle counts as the point (0, 0): growing it to (5, 5) gives 0, 0, 5, 5.
  const float x0 = std::min(getMinX(), px), x1 = std::max(getMaxX(), px);
  const float y0 = std::min(getMinY(), py), y1 = std::max(getMaxY(), py);
  set(x0, y0, x1 - x0, y1 - y0);
}

void ofRectangle::growToInclude(const ofRectangle& r) {
  // Two opposite corners are enough to cover an axis-aligned rectangle.
  growToInclude(r.getMinX(), r.getMinY());
  growToInclude(r.getMaxX(), r.getMaxY());
}

void ofRectangle::scaleFromCenter(float sx, float sy) {
  // The centre must be read before the size changes, since it depends on it.
  const ofVec3f c = getCenter();
  width *= sx;
  height *= sy;
  setFromCenter(c, width, height);
}

void ofRectangle::scaleTo(const ofRectangle& target, ofScaleMode mode) {
  const float w = std::fabs(width), h = std::fabs(height);
  const float tw = std::fabs(target.width), th = std::fabs(target.height);
  // Starting from the present size is what OF_SCALEMODE_CENTER relies on.
  float newW = w, newH = h;
  switch (mode) {
    case OF_SCALEMODE_FIT:
    case OF_SCALEMODE_FILL: {
      if (w == 0 && h == 0) {
        newW = newH = 0;
        break;
      }
      // A zero side gives no constraint: scale by the other side alone.
      const float sx = w > 0 ? tw / w : -1.0f;
      // Real factors are not negative, so -1 can mark a side without one. For 4 x 2 into 10 x 10
      // the factors are 2.5 and 5: fit takes 2.5 and gives 10 x 5, fill takes 5 and gives 20 x 10.
      const float sy = h > 0 ? th / h : -1.0f;
      float s;
      if (sx < 0)
        s = sy;
      else if (sy < 0)
        s = sx;
      else
        s = mode == OF_SCALEMODE_FIT ? std::min(sx, sy) : std::max(sx, sy);
      newW = w * s;
      newH = h * s;
      break;
    }
    case OF_SCALEMODE_CENTER:
      break;
    case OF_SCALEMODE_STRETCH_TO_FILL:
      newW = tw;
      newH = th;
      break;
  }
  // The sizes come from absolute values, so a negative width or height ends up positive here.
  setFromCenter(target.getCenter(), newW, newH);
}

std::ostream& operator<<(std::ostream& os, const ofRectangle& r) {
  return os << r.x << ", " << r.y << ", " << r.width << ", " << r.height;
}
