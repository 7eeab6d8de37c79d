/*
 * Builds rotations from angles, axes or directions, chains and blends them, and reads them back as
 * axis and angle or as Euler angles. Trigonometry runs in double and is rounded to float when
 * stored. Products of rotations go through the one Hamilton helper, and the three-turn and
 * opposite-direction cases reuse the angle-and-axis makeRotate. Turning a vector and slerp take
 * unit length for granted, whereas getRotate and getEuler normalise working values of their own
 * and leave the object unchanged.
 */
#include "ofQuaternion.h"

#include <algorithm>

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// Hamilton product p(x)q: turning by q first, then by p.
ofQuaternion hamilton(const ofQuaternion& p, const ofQuaternion& q) {
  return {p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y, p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
          p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w, p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z};
}

}  // namespace

void ofQuaternion::makeRotate(float angle, const ofVec3f& axis) {
  const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
  // A near-zero axis has no direction and would make the division below blow up, so it becomes the
  // identity.
  if (len < 1e-12) {
    set(0, 0, 0, 1);
    return;
  }
  const double half = 0.5 * angle * kDegToRad;
  // Dividing by len here normalises the axis in the same step. For 90 degrees about (0, 0, 2),
  // half is 45 degrees and s = 0.7071 / 2, so z and w both come out as 0.7071.
  const double s = std::sin(half) / len;
  set(float(axis.x * s), float(axis.y * s), float(axis.z * s), float(std::cos(half)));
}

void ofQuaternion::makeRotate(float angle1, const ofVec3f& axis1, float angle2, const ofVec3f& axis2, float angle3,
                              const ofVec3f& axis3) {
  ofQuaternion q1, q2, q3;
  q1.makeRotate(angle1, axis1);
  q2.makeRotate(angle2, axis2);
  q3.makeRotate(angle3, axis3);
  *this = q1 * q2 * q3;
}

void ofQuaternion::makeRotate(const ofVec3f& from, const ofVec3f& to) {
  const ofVec3f a = from.getNormalized(), b = to.getNormalized();
  if (a.lengthSquared() == 0 || b.lengthSquared() == 0) {
    set(0, 0, 0, 1);
    return;
  }
  const float d = a.dot(b);
  if (d >= 1.0f - 1e-7f) {
    set(0, 0, 0, 1);
    return;
  }
  // Near half a turn both the cross product and 1 + d shrink to zero, so the general formula below
  // would lose the axis.
  if (d <= -1.0f + 1e-7f) {
    // Opposite directions: half a turn about any axis at a right angle to a.
    ofVec3f axis = ofVec3f(1, 0, 0).getCrossed(a);
    // X crossed with a vanishes when a lies along X; Y is then certain to be at a right angle. The
    // axis need not be unit length, as makeRotate normalises it.
    if (axis.lengthSquared() < 1e-6f) axis = ofVec3f(0, 1, 0).getCrossed(a);
    makeRotate(180.0f, axis);
    return;
  }
  // The cross product has length sin(angle) and 1 + d is 2cos²(angle/2), so after normalising, the
  // parts are the sine and cosine of the half angle. From X to Y: (0, 0, 1, 1) becomes (0, 0,
  // 0.7071, 0.7071), 90 degrees about Z.
  const ofVec3f c = a.getCrossed(b);
  set(c.x, c.y, c.z, 1.0f + d);
  normalize();
}

void ofQuaternion::getRotate(float& angle, ofVec3f& axis) const {
  ofQuaternion q(*this);
  q.normalize();
  const double sinHalf = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
  if (sinHalf < 1e-9) {
    angle = 0;
    axis.set(0, 0, 1);
    return;
  }
  // sinHalf is positive, so a negative w gives an angle above 180: sinHalf 0.7071 with w -0.7071
  // yields 270.
  angle = float(2.0 * std::atan2(sinHalf, double(q.w)) * kRadToDeg);
  axis.set(float(q.x / sinHalf), float(q.y / sinHalf), float(q.z / sinHalf));
}

void ofQuaternion::getRotate(float& angle, float& ax, float& ay, float& az) const {
  ofVec3f axis;
  getRotate(angle, axis);
  ax = axis.x;
  ay = axis.y;
  az = axis.z;
}

ofVec3f ofQuaternion::getEuler() const {
  // Column-vector rotation matrix R = Rz(ez) * Ry(ey) * Rx(ex):
  //   R20 = -sin ey, R21 = cos ey sin ex, R22 = cos ey cos ex,
  //   R10 = sin ez cos ey, R00 = cos ez cos ey.
  double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  // An all-zero quaternion then yields the identity matrix and zero angles instead of NaN.
  if (n == 0) n = 1;
  const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  const double r00 = 1 - 2 * (qy * qy + qz * qz);
  const double r10 = 2 * (qx * qy + qz * qw);
  const double r20 = 2 * (qx * qz - qy * qw);
  const double r21 = 2 * (qy * qz + qx * qw);
  const double r22 = 1 - 2 * (qx * qx + qy * qy);
  const double r11 = 1 - 2 * (qx * qx + qz * qz);
  const double r12 = 2 * (qy * qz - qx * qw);
  double ex, ey, ez;
  // Also keeps asin within its domain: an r20 that rounding pushed past 1 takes the other branch.
  if (std::fabs(r20) < 1.0 - 1e-9) {
    ey = std::asin(-r20);
    ex = std::atan2(r21, r22);
    ez = std::atan2(r10, r00);
  } else {
    // Gimbal lock: only ex +- ez is defined; put it all in ex.
    ey = r20 < 0 ? 1.5707963267948966 : -1.5707963267948966;
    // With ez = 0 the matrix is Ry * Rx, where r12 = -sin ex and r11 = cos ex.
    ex = std::atan2(-r12, r11);
    ez = 0;
  }
  auto deg = [](double r) {
    double d = r * kRadToDeg;
    if (d <= -180.0) d += 360.0;
    return float(d);
  };
  return {deg(ex), deg(ey), deg(ez)};
}

ofQuaternion& ofQuaternion::normalize() {
  const float len = length();
  if (len > 0) {
    x /= len;
    y /= len;
    z /= len;
    w /= len;
  }
  return *this;
}

ofQuaternion ofQuaternion::inverse() const {
  const float l2 = length2();
  if (l2 == 0) return {0, 0, 0, 1};
  // Dividing by the squared length makes this correct for non-unit quaternions too; for unit ones
  // it equals conj().
  return conj() / l2;
}

void ofQuaternion::slerp(float t, const ofQuaternion& from, const ofQuaternion& to) {
  double cosom = double(from.x) * to.x + double(from.y) * to.y + double(from.z) * to.z + double(from.w) * to.w;
  ofQuaternion target = to;
  // q and -q are the same turn, so flipping the target picks the shorter arc: a dot product of
  // -0.5 becomes 0.5, an omega of 60 degrees instead of 120.
  if (cosom < 0) {
    cosom = -cosom;
    target = -to;
  }
  double s0, s1;
  // For nearly equal inputs sinom approaches zero, so plain linear weights replace the division.
  if (1.0 - cosom > 1e-6) {
    const double omega = std::acos(std::min(cosom, 1.0));
    const double sinom = std::sin(omega);
    s0 = std::sin((1.0 - t) * omega) / sinom;
    s1 = std::sin(t * omega) / sinom;
  } else {
    s0 = 1.0 - t;
    s1 = t;
  }
  set(float(s0 * from.x + s1 * target.x), float(s0 * from.y + s1 * target.y), float(s0 * from.z + s1 * target.z),
      float(s0 * from.w + s1 * target.w));
}

// The operands are swapped so that the left one acts first: 90 degrees about X times 90 about Z
// takes Y to Z, while the reverse order takes Y to -X.
ofQuaternion ofQuaternion::operator*(const ofQuaternion& b) const { return hamilton(b, *this); }

ofVec3f ofQuaternion::operator*(const ofVec3f& v) const {
  // v' = v + 2w (u x v) + 2 u x (u x v), u the vector part (unit quaternion).
  const ofVec3f u(x, y, z);
  const ofVec3f t = u.getCrossed(v) * 2.0f;
  return v + t * w + u.getCrossed(t);
}

bool ofQuaternion::sameRotation(const ofQuaternion& q, float tolerance) const {
  const ofVec4f a = asVec4(), b = q.asVec4();
  return a.match(b, tolerance) || a.match(-b, tolerance);
}
