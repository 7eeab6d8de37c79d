/*
 * Provides 3D vector arithmetic with the same pairing as ofVec2f: a form that changes the vector
 * and returns it for chaining, and a get... form that works on a copy. Rotations given in degrees,
 * about a pivot or by three axis angles are all reduced to one primitive, rotateRad about an axis
 * through the origin, which is declared here but not defined inline. 2D vectors convert implicitly
 * both ways, so mixed expressions compile and take the type of their left operand.
 */
#pragma once
// Three-component float vector; ofPoint is the same type. Angles are in degrees
// unless a name ends in Rad. Turns are right-handed: +90 degrees about +z takes
// +x to +y.

#include <cmath>
#include <ostream>

#include "ofVec2f.h"

class ofVec4f;

class ofVec3f {
 public:
  float x = 0, y = 0, z = 0;

  static constexpr int DIM = 3;

  ofVec3f() = default;
  explicit ofVec3f(float scalar) : x(scalar), y(scalar), z(scalar) {}
  // z may be omitted, so 2D positions can be written as ofVec3f(x, y) and lie in the z = 0 plane.
  ofVec3f(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, like the opposite conversion in ofVec2f, so operand order matters: ofVec3f(1, 2, 3)
  // + ofVec2f(1, 1) is (2, 3, 3), while the reverse order drops z and gives the 2D vector (2, 3).
  ofVec3f(const ofVec2f& v) : x(v.x), y(v.y), z(0) {}
  ofVec3f(const ofVec4f& v);  // drops w

  void set(float x_, float y_, float z_ = 0) {
    x = x_;
    y = y_;
    z = z_;
  }
  void set(float scalar) { x = y = z = scalar; }
  void set(const ofVec3f& v) { *this = v; }

  // Relies on x, y and z being declared in this order with nothing between them.
  float* getPtr() { return &x; }
  const float* getPtr() const { return &x; }
  // Any index other than 0 and 1 selects z; there is no range check.
  float& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }

  bool operator==(const ofVec3f& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const ofVec3f& v) const { return !(*this == v); }
  bool match(const ofVec3f& v, float tolerance = 0.0001f) const {
    return std::fabs(x - v.x) < tolerance && std::fabs(y - v.y) < tolerance && std::fabs(z - v.z) < tolerance;
  }
  // True when the two directions are (anti)parallel within tolerance degrees.
  bool isAligned(const ofVec3f& v, float toleranceDeg = 0.0001f) const {
    // angle() reports 0 when either vector is zero, so with a positive tolerance a zero vector
    // counts as aligned with everything.
    const float a = angle(v);
    return a < toleranceDeg || a > 180.0f - toleranceDeg;
  }

  ofVec3f operator+(const ofVec3f& v) const { return {x + v.x, y + v.y, z + v.z}; }
  ofVec3f operator-(const ofVec3f& v) const { return {x - v.x, y - v.y, z - v.z}; }
  // Component by component; dot() and getCrossed() are the vector products.
  ofVec3f operator*(const ofVec3f& v) const { return {x * v.x, y * v.y, z * v.z}; }
  ofVec3f operator/(const ofVec3f& v) const { return {x / v.x, y / v.y, z / v.z}; }
  ofVec3f& operator+=(const ofVec3f& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  ofVec3f& operator-=(const ofVec3f& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  ofVec3f& operator*=(const ofVec3f& v) {
    x *= v.x;
    y *= v.y;
    z *= v.z;
    return *this;
  }
  ofVec3f& operator/=(const ofVec3f& v) {
    x /= v.x;
    y /= v.y;
    z /= v.z;
    return *this;
  }
  ofVec3f operator+(float f) const { return {x + f, y + f, z + f}; }
  ofVec3f operator-(float f) const { return {x - f, y - f, z - f}; }
  ofVec3f operator*(float f) const { return {x * f, y * f, z * f}; }
  ofVec3f operator/(float f) const { return {x / f, y / f, z / f}; }
  ofVec3f& operator+=(float f) {
    x += f;
    y += f;
    z += f;
    return *this;
  }
  ofVec3f& operator-=(float f) {
    x -= f;
    y -= f;
    z -= f;
    return *this;
  }
  ofVec3f& operator*=(float f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
  }
  ofVec3f& operator/=(float f) {
    x /= f;
    y /= f;
    z /= f;
    return *this;
  }
  ofVec3f operator-() const { return {-x, -y, -z}; }

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  float lengthSquared() const { return x * x + y * y + z * z; }
  float distance(const ofVec3f& v) const { return (*this - v).length(); }
  float squareDistance(const ofVec3f& v) const { return (*this - v).lengthSquared(); }
  float dot(const ofVec3f& v) const { return x * v.x + y * v.y + z * v.z; }
  // The order of the operands sets the sign: (1, 0, 0) crossed with (0, 1, 0) is (0, 0, 1), and
  // swapping them gives (0, 0, -1).
  ofVec3f getCrossed(const ofVec3f& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
  // getCrossed builds the whole result before the assignment, so no component is overwritten while
  // still needed.
  ofVec3f& cross(const ofVec3f& v) { return *this = getCrossed(v); }
  // The unit normal of the plane of this vector and v (zero when parallel).
  ofVec3f getPerpendicular(const ofVec3f& v) const { return getCrossed(v).normalize(); }
  ofVec3f& perpendicular(const ofVec3f& v) { return *this = getPerpendicular(v); }

  // A zero vector stays zero.
  ofVec3f& normalize() {
    const float len = length();
    // Skips the division for a zero length, which would otherwise turn the components into NaN.
    if (len > 0) {
      x /= len;
      y /= len;
      z /= len;
    }
    return *this;
  }
  ofVec3f getNormalized() const { return ofVec3f(*this).normalize(); }
  ofVec3f& limit(float max) {
    const float len2 = lengthSquared();
    // Comparing squares saves the root for vectors already short enough. (0, 0, 10) limited to 5:
    // 100 > 25, the factor is 5 / 10, giving (0, 0, 5).
    if (len2 > max * max && len2 > 0) *this *= max / std::sqrt(len2);
    return *this;
  }
  ofVec3f getLimited(float max) const { return ofVec3f(*this).limit(max); }
  ofVec3f& scale(float len) {
    // Normalising first makes the multiplication set the length instead of scaling the old one:
    // (0, 3, 4) scaled to 10 becomes (0, 6, 8).
    normalize();
    return *this *= len;
  }
  ofVec3f getScaled(float len) const { return ofVec3f(*this).scale(len); }

  // Unsigned angle between the two vectors, 0..180 degrees (0 if either is zero).
  float angle(const ofVec3f& v) const { return angleRad(v) * 57.29577951308232f; }
  float angleRad(const ofVec3f& v) const {
    const float lens = length() * v.length();
    // Prevents a division by zero below when either vector has no length.
    if (lens <= 0) return 0;
    float c = dot(v) / lens;
    // Rounding can push the quotient slightly past 1 or -1 for parallel vectors, and acos would
    // then return NaN.
    c = c > 1 ? 1 : (c < -1 ? -1 : c);
    return std::acos(c);
  }

  // Turns by angle degrees about an axis through the origin (the axis need not
  // be unit length; a zero axis leaves the vector unchanged).
  ofVec3f& rotate(float angle, const ofVec3f& axis) { return rotateRad(angle * 0.017453292519943295f, axis); }
  // Turns by angle degrees about an axis through pivot.
  ofVec3f& rotate(float angle, const ofVec3f& pivot, const ofVec3f& axis) {
    *this -= pivot;
    // Works relative to the pivot: (3, 0, 0) turned 90 degrees about a z axis through (1, 0, 0)
    // becomes (2, 0, 0), then (0, 2, 0), then (1, 2, 0).
    rotate(angle, axis);
    return *this += pivot;
  }
  // Turns about x by ax, then about y by ay, then about z by az (fixed axes).
  ofVec3f& rotate(float ax, float ay, float az) {
    // The order of the three turns is part of the result. With angles (90, 0, 90), (0, 1, 0) goes
    // to (0, 0, 1) and stays there; turning about z first would end at (-1, 0, 0).
    rotate(ax, ofVec3f(1, 0, 0));
    rotate(ay, ofVec3f(0, 1, 0));
    return rotate(az, ofVec3f(0, 0, 1));
  }
  // The other rotation methods all end up here, so a change to its sign convention or its handling
  // of the axis affects every one of them.
  ofVec3f& rotateRad(float angle, const ofVec3f& axis);  // Rodrigues' formula
  ofVec3f& rotateRad(float angle, const ofVec3f& pivot, const ofVec3f& axis) {
    *this -= pivot;
    rotateRad(angle, axis);
    return *this += pivot;
  }
  ofVec3f getRotated(float angle, const ofVec3f& axis) const { return ofVec3f(*this).rotate(angle, axis); }
  ofVec3f getRotated(float angle, const ofVec3f& pivot, const ofVec3f& axis) const {
    return ofVec3f(*this).rotate(angle, pivot, axis);
  }
  ofVec3f getRotated(float ax, float ay, float az) const { return ofVec3f(*this).rotate(ax, ay, az); }
  ofVec3f getRotatedRad(float angle, const ofVec3f& axis) const { return ofVec3f(*this).rotateRad(angle, axis); }

  // Blends along a straight line without clamping t, and does not keep the length: halfway between
  // (1, 0, 0) and (0, 1, 0) is (0.5, 0.5, 0), about 0.71 long. Normalise the result when blending
  // directions.
  ofVec3f& interpolate(const ofVec3f& v, float t) { return *this = *this * (1 - t) + v * t; }
  ofVec3f getInterpolated(const ofVec3f& v, float t) const { return ofVec3f(*this).interpolate(v, t); }
  ofVec3f getMiddle(const ofVec3f& v) const { return (*this + v) * 0.5f; }
  ofVec3f& middle(const ofVec3f& v) { return *this = getMiddle(v); }

  static ofVec3f zero() { return {0, 0, 0}; }
  static ofVec3f one() { return {1, 1, 1}; }
};

// An alias, not a separate type, so a function cannot be overloaded on ofPoint and ofVec3f.
typedef ofVec3f ofPoint;

inline ofVec3f operator+(float f, const ofVec3f& v) { return v + f; }
// Written out, as is the division below, because the operands cannot be swapped as they are for +
// and *.
inline ofVec3f operator-(float f, const ofVec3f& v) { return {f - v.x, f - v.y, f - v.z}; }
inline ofVec3f operator*(float f, const ofVec3f& v) { return v * f; }
inline ofVec3f operator/(float f, const ofVec3f& v) { return {f / v.x, f / v.y, f / v.z}; }

// No brackets are written, so ofToString on a std::vector holding (1, 2, 3) and (4, 5, 6) gives
// "{1, 2, 3, 4, 5, 6}", with no visible border between the vectors.
inline std::ostream& operator<<(std::ostream& os, const ofVec3f& v) { return os << v.x << ", " << v.y << ", " << v.z; }
