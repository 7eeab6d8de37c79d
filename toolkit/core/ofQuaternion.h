#pragma once
// Rotation quaternion (x, y, z: vector part; w: scalar part). Angles in degrees.
//
// Order of turns: the product a * b means "turn by a, then by b", the same
// order as ofMatrix4x4's product. So q1 * q2 * q3 applies q1 first. (In
// Hamilton's notation a * b here is b(x)a.) `q * v` turns the vector v by q.
//
// Euler angles (one convention for the whole toolkit): the three angles
// (ex, ey, ez) stand for the product of the turns about X by ex, Y by ey and Z
// by ez,
//     makeRotate(ex, X, ey, Y, ez, Z)  ==  turn(ex, X) * turn(ey, Y) * turn(ez, Z),
// i.e. first about the fixed X axis, then about the fixed Y axis, then about
// the fixed Z axis (as a column-vector matrix: Rz * Ry * Rx). getEuler returns
// angles in that convention with ey in [-90, 90] and ex, ez in (-180, 180]; at
// ey = +-90 (gimbal lock) it returns ez = 0.

#include <cmath>
#include <ostream>

#include "ofVec3f.h"
#include "ofVec4f.h"

class ofQuaternion {
 public:
  float x = 0, y = 0, z = 0, w = 1;

  ofQuaternion() = default;  // no rotation
  ofQuaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  explicit ofQuaternion(const ofVec4f& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
  ofQuaternion(float angle, const ofVec3f& axis) { makeRotate(angle, axis); }
  ofQuaternion(float angle1, const ofVec3f& axis1, float angle2, const ofVec3f& axis2, float angle3,
               const ofVec3f& axis3) {
    makeRotate(angle1, axis1, angle2, axis2, angle3, axis3);
  }

  void set(float x_, float y_, float z_, float w_) {
    x = x_;
    y = y_;
    z = z_;
    w = w_;
  }
  void set(const ofVec4f& v) { set(v.x, v.y, v.z, v.w); }
  ofVec4f asVec4() const { return {x, y, z, w}; }
  ofVec3f asVec3() const { return {x, y, z}; }
  float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }

  bool operator==(const ofQuaternion& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
  bool operator!=(const ofQuaternion& q) const { return !(*this == q); }
  bool zeroRotation() const { return x == 0 && y == 0 && z == 0 && w == 1; }

  // Turn by angle degrees about axis (normalised here; a zero axis gives no turn).
  void makeRotate(float angle, const ofVec3f& axis);
  void makeRotate(float angle, float ax, float ay, float az) { makeRotate(angle, ofVec3f(ax, ay, az)); }
  // Turn 1, then turn 2, then turn 3 (see the Euler convention above).
  void makeRotate(float angle1, const ofVec3f& axis1, float angle2, const ofVec3f& axis2, float angle3,
                  const ofVec3f& axis3);
  // The shortest turn that takes direction `from` to direction `to`.
  void makeRotate(const ofVec3f& from, const ofVec3f& to);

  // Angle in degrees [0, 360] and unit axis; no rotation gives 0 about (0, 0, 1).
  void getRotate(float& angle, ofVec3f& axis) const;
  void getRotate(float& angle, float& ax, float& ay, float& az) const;
  // Euler angles in degrees in the convention above.
  ofVec3f getEuler() const;

  float length() const { return std::sqrt(length2()); }
  float length2() const { return x * x + y * y + z * z + w * w; }
  ofQuaternion& normalize();
  ofQuaternion conj() const { return {-x, -y, -z, w}; }
  ofQuaternion inverse() const;

  // Spherical interpolation along the shorter arc: t = 0 gives from, 1 gives to.
  void slerp(float t, const ofQuaternion& from, const ofQuaternion& to);

  // Turn a first, then b.
  ofQuaternion operator*(const ofQuaternion& b) const;
  ofQuaternion& operator*=(const ofQuaternion& b) { return *this = *this * b; }
  ofQuaternion operator*(float f) const { return {x * f, y * f, z * f, w * f}; }
  ofQuaternion operator/(float f) const { return {x / f, y / f, z / f, w / f}; }
  ofQuaternion operator+(const ofQuaternion& q) const { return {x + q.x, y + q.y, z + q.z, w + q.w}; }
  ofQuaternion operator-(const ofQuaternion& q) const { return {x - q.x, y - q.y, z - q.z, w - q.w}; }
  ofQuaternion operator-() const { return {-x, -y, -z, -w}; }
  // The vector v turned by this rotation.
  ofVec3f operator*(const ofVec3f& v) const;

  // True when both stand for the same rotation (q and -q are the same turn).
  bool sameRotation(const ofQuaternion& q, float tolerance = 1e-5f) const;
};

inline std::ostream& operator<<(std::ostream& os, const ofQuaternion& q) {
  return os << q.x << ", " << q.y << ", " << q.z << ", " << q.w;
}
