#pragma once
// Axis-aligned rectangle: position (x, y) of one corner and a size.
//
// A negative width or height is allowed; the queries (getLeft, inside,
// intersects, ...) work on the standardized rectangle (min corner, positive
// size).
//
// inside() is STRICT on all four edges: a point on the border is outside.
// intersects() is strict too: rectangles that only touch do not intersect.

#include <ostream>

#include "ofVec2f.h"
#include "ofVec3f.h"

enum ofScaleMode {
  OF_SCALEMODE_FIT = 0,             // keep the aspect, fit inside the target, centred
  OF_SCALEMODE_FILL = 1,            // keep the aspect, cover the target, centred
  OF_SCALEMODE_CENTER = 2,          // keep the size, centred on the target
  OF_SCALEMODE_STRETCH_TO_FILL = 3  // take the target's size and position
};

class ofRectangle {
 public:
  float x = 0, y = 0, width = 0, height = 0;

  ofRectangle() = default;
  ofRectangle(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  ofRectangle(const ofVec3f& pos, float w, float h) : x(pos.x), y(pos.y), width(w), height(h) {}
  ofRectangle(const ofVec3f& p0, const ofVec3f& p1) { set(p0, p1); }

  void set(float x_, float y_, float w, float h) {
    x = x_;
    y = y_;
    width = w;
    height = h;
  }
  void set(const ofVec3f& pos, float w, float h) { set(pos.x, pos.y, w, h); }
  // The rectangle spanned by two corners in any order.
  void set(const ofVec3f& p0, const ofVec3f& p1);
  void setX(float v) { x = v; }
  void setY(float v) { y = v; }
  void setWidth(float v) { width = v; }
  void setHeight(float v) { height = v; }
  void setPosition(float px, float py) {
    x = px;
    y = py;
  }
  void setPosition(const ofVec3f& p) { setPosition(p.x, p.y); }
  void setSize(float w, float h) {
    width = w;
    height = h;
  }
  void setFromCenter(float cx, float cy, float w, float h) { set(cx - w / 2, cy - h / 2, w, h); }
  void setFromCenter(const ofVec3f& c, float w, float h) { setFromCenter(c.x, c.y, w, h); }

  float getX() const { return x; }
  float getY() const { return y; }
  float getWidth() const { return width; }
  float getHeight() const { return height; }
  ofVec3f getPosition() const { return {x, y, 0}; }
  ofVec3f getCenter() const { return {x + width / 2, y + height / 2, 0}; }
  float getMinX() const;
  float getMaxX() const;
  float getMinY() const;
  float getMaxY() const;
  float getLeft() const { return getMinX(); }
  float getRight() const { return getMaxX(); }
  float getTop() const { return getMinY(); }
  float getBottom() const { return getMaxY(); }
  ofVec3f getMin() const { return {getMinX(), getMinY(), 0}; }
  ofVec3f getMax() const { return {getMaxX(), getMaxY(), 0}; }
  ofVec3f getTopLeft() const { return getMin(); }
  ofVec3f getTopRight() const { return {getMaxX(), getMinY(), 0}; }
  ofVec3f getBottomLeft() const { return {getMinX(), getMaxY(), 0}; }
  ofVec3f getBottomRight() const { return getMax(); }
  float getArea() const;
  float getPerimeter() const;
  // width / height; 0 when the height is 0.
  float getAspectRatio() const;
  bool isEmpty() const { return width == 0 && height == 0; }
  bool isStandardized() const { return width >= 0 && height >= 0; }
  void standardize();
  ofRectangle getStandardized() const;

  // Strictly inside: left < px < right and top < py < bottom.
  bool inside(float px, float py) const;
  bool inside(const ofVec3f& p) const { return inside(p.x, p.y); }
  bool inside(const ofVec2f& p) const { return inside(p.x, p.y); }
  // Both corners of r strictly inside this rectangle.
  bool inside(const ofRectangle& r) const;
  // The two rectangles share an area of positive size (touching is not enough).
  bool intersects(const ofRectangle& r) const;
  // The common part; an empty rectangle at (0, 0) when they do not intersect.
  ofRectangle getIntersection(const ofRectangle& r) const;
  ofRectangle getUnion(const ofRectangle& r) const;
  void growToInclude(float px, float py);
  void growToInclude(const ofVec3f& p) { growToInclude(p.x, p.y); }
  void growToInclude(const ofRectangle& r);

  void translate(float dx, float dy) {
    x += dx;
    y += dy;
  }
  void translate(const ofVec3f& d) { translate(d.x, d.y); }
  void translateX(float dx) { x += dx; }
  void translateY(float dy) { y += dy; }
  // Scales the size; the position stays.
  void scale(float s) {
    width *= s;
    height *= s;
  }
  void scale(float sx, float sy) {
    width *= sx;
    height *= sy;
  }
  void scaleWidth(float s) { width *= s; }
  void scaleHeight(float s) { height *= s; }
  // Scales the size about the centre.
  void scaleFromCenter(float s) { scaleFromCenter(s, s); }
  void scaleFromCenter(float sx, float sy);
  // Fits this rectangle into target by mode (default: fit keeping the aspect,
  // centred). A rectangle of zero width and height ends as a point at the
  // target's centre.
  void scaleTo(const ofRectangle& target, ofScaleMode mode = OF_SCALEMODE_FIT);
  void alignToCenter(const ofRectangle& target) { setFromCenter(target.getCenter(), width, height); }

  bool operator==(const ofRectangle& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }
  bool operator!=(const ofRectangle& r) const { return !(*this == r); }
  ofRectangle operator+(const ofVec3f& p) const { return {x + p.x, y + p.y, width, height}; }
  ofRectangle operator-(const ofVec3f& p) const { return {x - p.x, y - p.y, width, height}; }
};

std::ostream& operator<<(std::ostream& os, const ofRectangle& r);
