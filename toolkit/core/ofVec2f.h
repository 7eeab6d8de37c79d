/*
 * Provides 2D vector arithmetic on plain floats, entirely inline apart from the conversions from
 * the larger vector types. Most operations come in two forms: one changes the vector and returns a
 * reference for chaining, the other (usually named get...) works on a copy and leaves the original
 * alone. Degree versions convert and delegate to the Rad versions, so the trigonometry is written
 * once.
 */
#pragma once
// Two-component float vector. Angles are in degrees unless a name ends in Rad;
// a positive angle turns from +x towards +y.

#include <cmath>
#include <ostream>

// Declarations suffice for the converting constructors below. ofVec3f.h includes this header, so
// including it here would be circular.
class ofVec3f;
class ofVec4f;

class ofVec2f {
 public:
  float x = 0, y = 0;

  static constexpr int DIM = 2;

  ofVec2f() = default;
  // Explicit, so a lone float is not silently turned into a vector where one is expected.
  explicit ofVec2f(float scalar) : x(scalar), y(scalar) {}
  ofVec2f(float x_, float y_) : x(x_), y(y_) {}
  ofVec2f(const ofVec3f& v);  // drops z
  ofVec2f(const ofVec4f& v);  // drops z and w

  void set(float x_, float y_) {
    x = x_;
    y = y_;
  }
  void set(float scalar) { x = y = scalar; }
  void set(const ofVec2f& v) { *this = v; }

  // y is declared directly after x, so the pointer addresses the components in order. Reordering
  // the members or putting one between them would change what callers read.
  float* getPtr() { return &x; }
  const float* getPtr() const { return &x; }
  // There is no range check: any index other than 0 selects y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  // Exact comparison, so results that differ only by rounding are unequal; match() is meant for
  // those.
  bool operator==(const ofVec2f& v) const { return x == v.x && y == v.y; }
  bool operator!=(const ofVec2f& v) const { return !(*this == v); }
  // Equal within an absolute tolerance per component.
  bool match(const ofVec2f& v, float tolerance = 0.0001f) const {
    // The comparison is strict, so a tolerance of 0 matches nothing, not even equal vectors.
    return std::fabs(x - v.x) < tolerance && std::fabs(y - v.y) < tolerance;
  }

  ofVec2f operator+(const ofVec2f& v) const { return {x + v.x, y + v.y}; }
  ofVec2f operator-(const ofVec2f& v) const { return {x - v.x, y - v.y}; }
  // Multiplies component by component; the scalar product is dot().
  ofVec2f operator*(const ofVec2f& v) const { return {x * v.x, y * v.y}; }
  ofVec2f operator/(const ofVec2f& v) const { return {x / v.x, y / v.y}; }
  ofVec2f& operator+=(const ofVec2f& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  ofVec2f& operator-=(const ofVec2f& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  ofVec2f& operator*=(const ofVec2f& v) {
    x *= v.x;
    y *= v.y;
    return *this;
  }
  ofVec2f& operator/=(const ofVec2f& v) {
    x /= v.x;
    y /= v.y;
    return *this;
  }
  ofVec2f operator+(float f) const { return {x + f, y + f}; }
  ofVec2f operator-(float f) const { return {x - f, y - f}; }
  ofVec2f operator*(float f) const { return {x * f, y * f}; }
  ofVec2f operator/(float f) const { return {x / f, y / f}; }
  ofVec2f& operator+=(float f) {
    x += f;
    y += f;
    return *this;
  }
  ofVec2f& operator-=(float f) {
    x -= f;
    y -= f;
    return *this;
  }
  ofVec2f& operator*=(float f) {
    x *= f;
    y *= f;
    return *this;
  }
  ofVec2f& operator/=(float f) {
    x /= f;
    y /= f;
    return *this;
  }
  ofVec2f operator-() const { return {-x, -y}; }

  float length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, which is enough for comparing lengths, as limit() does.
  float lengthSquared() const { return x * x + y * y; }
  float distance(const ofVec2f& v) const { return (*this - v).length(); }
  float squareDistance(const ofVec2f& v) const { return (*this - v).lengthSquared(); }
  float dot(const ofVec2f& v) const { return x * v.x + y * v.y; }

  // A zero vector stays zero.
  ofVec2f& normalize() {
    const float len = length();
    if (len > 0) {
      x /= len;
      y /= len;
    }
    return *this;
  }
  ofVec2f getNormalized() const { return ofVec2f(*this).normalize(); }
  // Shortens the vector to at most max; shorter vectors stay as they are.
  ofVec2f& limit(float max) {
    const float len2 = lengthSquared();
    // For (3, 4) and max 2.5, 25 > 6.25, so the factor is 2.5 / 5 = 0.5 and the result (1.5, 2).
    // The root is taken only when shortening is needed.
    if (len2 > max * max && len2 > 0) *this *= max / std::sqrt(len2);
    return *this;
  }
  ofVec2f getLimited(float max) const { return ofVec2f(*this).limit(max); }
  // Sets the length, keeping the direction (a zero vector stays zero).
  ofVec2f& scale(float len) {
    normalize();
    // The vector now has length 1 or 0, so multiplying sets the length: (3, 4) scaled to 10
    // becomes (6, 8). A negative len reverses the direction.
    return *this *= len;
  }
  ofVec2f getScaled(float len) const { return ofVec2f(*this).scale(len); }

  // Turned by angle degrees about the origin or about a pivot.
  ofVec2f& rotate(float angle) { return rotateRad(angle * 0.017453292519943295f); }
  ofVec2f& rotate(float angle, const ofVec2f& pivot) { return rotateRad(angle * 0.017453292519943295f, pivot); }
  ofVec2f& rotateRad(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Kept in a temporary because the next line still needs the old x. (1, 0) turned by 90 degrees
    // gives nx = 0 and y = 1, up to rounding.
    const float nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
    return *this;
  }
  ofVec2f& rotateRad(float angle, const ofVec2f& pivot) {
    *this -= pivot;
    // Runs in coordinates relative to the pivot: (2, 1) about (1, 1) by 90 degrees goes to (1, 0),
    // then (0, 1), then back to (1, 2).
    rotateRad(angle);
    return *this += pivot;
  }
  ofVec2f getRotated(float angle) const { return ofVec2f(*this).rotate(angle); }
  ofVec2f getRotated(float angle, const ofVec2f& pivot) const { return ofVec2f(*this).rotate(angle, pivot); }
  ofVec2f getRotatedRad(float angle) const { return ofVec2f(*this).rotateRad(angle); }

  // Signed angle in degrees (-180..180] from this vector to v.
  float angle(const ofVec2f& v) const { return angleRad(v) * 57.29577951308232f; }
  // The arguments are the sine and cosine of the angle, both scaled by the two lengths, so neither
  // vector need be normalised. From (1, 0) to (0, 1) they are 1 and 0, which gives +90 degrees.
  float angleRad(const ofVec2f& v) const { return std::atan2(x * v.y - y * v.x, x * v.x + y * v.y); }

  // The unit vector at a right angle, turned +90 degrees: (-y, x) normalised.
  ofVec2f getPerpendicular() const { return ofVec2f(-y, x).normalize(); }
  ofVec2f& perpendicular() { return *this = getPerpendicular(); }

  // t is not clamped: 0 keeps this vector, 1 gives v, and values outside 0..1 extrapolate. From
  // (0, 0) to (4, 8), t = 0.25 gives (1, 2).
  ofVec2f& interpolate(const ofVec2f& v, float t) { return *this = *this * (1 - t) + v * t; }
  ofVec2f getInterpolated(const ofVec2f& v, float t) const { return ofVec2f(*this).interpolate(v, t); }
  ofVec2f getMiddle(const ofVec2f& v) const { return (*this + v) * 0.5f; }
  ofVec2f& middle(const ofVec2f& v) { return *this = getMiddle(v); }

  static ofVec2f zero() { return {0, 0}; }
  static ofVec2f one() { return {1, 1}; }
};

inline ofVec2f operator+(float f, const ofVec2f& v) { return v + f; }
// Subtraction does not commute, so this cannot forward to the member as + does: 10 - (3, 4) is (7,
// 6).
inline ofVec2f operator-(float f, const ofVec2f& v) { return {f - v.x, f - v.y}; }
inline ofVec2f operator*(float f, const ofVec2f& v) { return v * f; }
inline ofVec2f operator/(float f, const ofVec2f& v) { return {f / v.x, f / v.y}; }

// This output lets ofToString accept vectors. A field width applies only to the next item written,
// so a padded ofToString pads x alone, while a precision reaches both components.
inline std::ostream& operator<<(std::ostream& os, const ofVec2f& v) { return os << v.x << ", " << v.y; }
