/*
 * Gives four floats componentwise arithmetic, comparison, length and blending, with plain value
 * semantics and no allocation. The compound operators are built on the binary ones, and scaling
 * and limiting on the length functions. Methods returning a reference change the object and can be
 * chained, while their get... counterparts run the same step on a copy. The w component counts
 * like the others in lengths, dot products and comparisons, so nothing here divides by w or treats
 * it as special.
 */
#pragma once
// Four-component float vector (homogeneous points, colours as floats).

#include <cmath>
#include <ostream>

#include "ofVec3f.h"

class ofVec4f {
 public:
  // Declared in index order: getPtr() hands out the address of x as the start of the four.
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr int DIM = 4;

  ofVec4f() = default;
  explicit ofVec4f(float scalar) : x(scalar), y(scalar), z(scalar), w(scalar) {}
  ofVec4f(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // z and w keep their member defaults of 0.
  ofVec4f(const ofVec2f& v) : x(v.x), y(v.y) {}
  // w is 0 unless given, so a homogeneous point needs w_ = 1 passed explicitly.
  ofVec4f(const ofVec3f& v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}

  void set(float x_, float y_, float z_, float w_) {
    x = x_;
    y = y_;
    z = z_;
    w = w_;
  }
  void set(float scalar) { x = y = z = w = scalar; }

  float* getPtr() { return &x; }
  const float* getPtr() const { return &x; }
  // The index is not checked: anything other than 0, 1 or 2 yields w.
  float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }

  bool operator==(const ofVec4f& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
  bool operator!=(const ofVec4f& v) const { return !(*this == v); }
  // Each component is compared on its own with a strict "less than", so a tolerance of 0 matches
  // nothing, not even equal vectors.
  bool match(const ofVec4f& v, float tolerance = 0.0001f) const {
    return std::fabs(x - v.x) < tolerance && std::fabs(y - v.y) < tolerance && std::fabs(z - v.z) < tolerance &&
           std::fabs(w - v.w) < tolerance;
  }

  ofVec4f operator+(const ofVec4f& v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
  ofVec4f operator-(const ofVec4f& v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
  ofVec4f operator*(const ofVec4f& v) const { return {x * v.x, y * v.y, z * v.z, w * v.w}; }
  ofVec4f operator/(const ofVec4f& v) const { return {x / v.x, y / v.y, z / v.z, w / v.w}; }
  // The compound forms compute a whole temporary before assigning, so v may be this same object.
  ofVec4f& operator+=(const ofVec4f& v) { return *this = *this + v; }
  ofVec4f& operator-=(const ofVec4f& v) { return *this = *this - v; }
  ofVec4f& operator*=(const ofVec4f& v) { return *this = *this * v; }
  ofVec4f& operator/=(const ofVec4f& v) { return *this = *this / v; }
  ofVec4f operator+(float f) const { return {x + f, y + f, z + f, w + f}; }
  ofVec4f operator-(float f) const { return {x - f, y - f, z - f, w - f}; }
  ofVec4f operator*(float f) const { return {x * f, y * f, z * f, w * f}; }
  ofVec4f operator/(float f) const { return {x / f, y / f, z / f, w / f}; }
  ofVec4f& operator+=(float f) { return *this = *this + f; }
  ofVec4f& operator-=(float f) { return *this = *this - f; }
  ofVec4f& operator*=(float f) { return *this = *this * f; }
  ofVec4f& operator/=(float f) { return *this = *this / f; }
  ofVec4f operator-() const { return {-x, -y, -z, -w}; }

  float length() const { return std::sqrt(lengthSquared()); }
  float lengthSquared() const { return x * x + y * y + z * z + w * w; }
  float distance(const ofVec4f& v) const { return (*this - v).length(); }
  float squareDistance(const ofVec4f& v) const { return (*this - v).lengthSquared(); }
  float dot(const ofVec4f& v) const { return x * v.x + y * v.y + z * v.z + w * v.w; }
  ofVec4f& normalize() {
    const float len = length();
    // A zero vector stays zero instead of becoming NaN.
    if (len > 0) *this /= len;
    return *this;
  }
  ofVec4f getNormalized() const { return ofVec4f(*this).normalize(); }
  ofVec4f& limit(float max) {
    const float len2 = lengthSquared();
    // Comparing squares avoids a square root for vectors already short enough. With (3, 0, 4, 0)
    // and max 2, 25 > 4 gives the factor 2 / 5, hence (1.2, 0, 1.6, 0).
    if (len2 > max * max && len2 > 0) *this *= max / std::sqrt(len2);
    return *this;
  }
  // A zero vector has no direction to stretch and stays zero whatever len is.
  ofVec4f& scale(float len) {
    normalize();
    return *this *= len;
  }
  ofVec4f getScaled(float len) const { return ofVec4f(*this).scale(len); }
  // t is not clamped: from 0 to 8, t = 0.25 gives 2 and t = 2 extrapolates to 16.
  ofVec4f& interpolate(const ofVec4f& v, float t) { return *this = *this * (1 - t) + v * t; }
  ofVec4f getInterpolated(const ofVec4f& v, float t) const { return ofVec4f(*this).interpolate(v, t); }
  ofVec4f getMiddle(const ofVec4f& v) const { return (*this + v) * 0.5f; }

  static ofVec4f zero() { return {0, 0, 0, 0}; }
  static ofVec4f one() { return {1, 1, 1, 1}; }
};

inline ofVec4f operator*(float f, const ofVec4f& v) { return v * f; }

inline std::ostream& operator<<(std::ostream& os, const ofVec4f& v) {
  return os << v.x << ", " << v.y << ", " << v.z << ", " << v.w;
}
