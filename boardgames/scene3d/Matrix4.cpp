/*
 * Builds and combines the transforms of the 3D scene: products, projection, view, translation,
 * rotation, transpose and inverse. Arguments are read only and results come back as new values, so
 * calls can be chained freely. A default Matrix4 is the identity, so lookAtMatrix and rotateMatrix
 * write just the elements that may differ from it, while perspectiveMatrix starts from zero().
 * translateMatrix and rotateMatrix put the new transform to the right of m, so the one added last
 * acts on a point first.
 */
#include "boardgames/scene3d/Matrix4.h"

#include <cmath>

namespace boardgames {

Matrix4 Matrix4::zero() {
  // A new matrix holds the identity, so its diagonal has to be cleared too.
  Matrix4 z;
  for (float& v : z.m) v = 0;
  return z;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
  Matrix4 out = zero();
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      // Row r of this matrix meets column c of other. The sums go to a separate matrix, so a = a *
      // b still reads intact operands.
      for (int k = 0; k < 4; ++k) sum += at(k, r) * other.at(c, k);
      out.at(c, r) = sum;
    }
  }
  return out;
}

ofVec4f Matrix4::operator*(const ofVec4f& v) const {
  const float in[4] = {v.x, v.y, v.z, v.w};
  float out[4] = {0, 0, 0, 0};
  for (int r = 0; r < 4; ++r) {
    for (int k = 0; k < 4; ++k) out[r] += at(k, r) * in[k];
  }
  return ofVec4f(out[0], out[1], out[2], out[3]);
}

ofVec3f Matrix4::transformPoint(const ofVec3f& v) const {
  // With w = 1 column 3 counts once: a translation by (5, 0, 0) takes (1, 2, 3) to (6, 2, 3).
  const ofVec4f p = *this * ofVec4f(v.x, v.y, v.z, 1.0f);
  return {p.x, p.y, p.z};
}

Matrix4 perspectiveMatrix(float fovY, float aspect, float nearDistance, float farDistance) {
  Matrix4 p = Matrix4::zero();
  // The cotangent of half the angle: a fovY of pi / 2 gives f = 1, and an aspect of 2 then halves
  // the x scale to 0.5.
  const float f = 1.0f / std::tan(fovY / 2.0f);
  p.at(0, 0) = f / aspect;
  p.at(1, 1) = f;
  // Together with (3, 2) this maps depth to -1..1 after the divide by w. With near 1 and far 3 the
  // two are -2 and -3: z = -1 gives (2 - 3) / 1 = -1, and z = -3 gives (6 - 3) / 3 = 1. The two
  // distances must differ, or the divisor is zero.
  p.at(2, 2) = -(farDistance + nearDistance) / (farDistance - nearDistance);
  // Makes w equal to -z, the distance in front of the eye. Element (3, 3) has to stay 0 for that,
  // which an identity start would spoil.
  p.at(2, 3) = -1.0f;
  p.at(3, 2) = -(2.0f * farDistance * nearDistance) / (farDistance - nearDistance);
  return p;
}

namespace {
ofVec3f normalised(const ofVec3f& v) {
  const float len = v.length();
  // A zero vector is returned as it is, which avoids NaN components from 0 / 0.
  return len > 0 ? v / len : v;
}
ofVec3f cross(const ofVec3f& a, const ofVec3f& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
}  // namespace

Matrix4 lookAtMatrix(const ofVec3f& eye, const ofVec3f& centre, const ofVec3f& up) {
  const ofVec3f f = normalised(centre - eye);
  const ofVec3f s = normalised(cross(f, up));
  // s and f are perpendicular unit vectors, so u needs no normalising. This relies on up not being
  // parallel to the view direction, where s and u would both be zero.
  const ofVec3f u = cross(s, f);
  Matrix4 v;
  // Rows s, u, -f.
  v.at(0, 0) = s.x, v.at(1, 0) = s.y, v.at(2, 0) = s.z;
  v.at(0, 1) = u.x, v.at(1, 1) = u.y, v.at(2, 1) = u.z;
  v.at(0, 2) = -f.x, v.at(1, 2) = -f.y, v.at(2, 2) = -f.z;
  // Column 3 moves the eye to the origin after the turn. For an eye at (0, 0, 5) looking at the
  // origin, f is (0, 0, -1) and f.dot(eye) is -5, so the centre lands at z = -5, in front of the
  // eye.
  v.at(3, 0) = -s.dot(eye);
  v.at(3, 1) = -u.dot(eye);
  v.at(3, 2) = f.dot(eye);
  return v;
}

Matrix4 translateMatrix(const Matrix4& m, const ofVec3f& v) {
  Matrix4 out = m;
  // Row 3 is computed too, so the result equals the full product even when m is a projection.
  for (int r = 0; r < 4; ++r) out.at(3, r) = m.at(0, r) * v.x + m.at(1, r) * v.y + m.at(2, r) * v.z + m.at(3, r);
  return out;
}

Matrix4 translationMatrix(const ofVec3f& v) { return translateMatrix(Matrix4::identity(), v); }

Matrix4 rotateMatrix(const Matrix4& m, float radians, const ofVec3f& axis) {
  if (axis.length() == 0) return m;
  const ofVec3f a = normalised(axis);
  const float c = std::cos(radians), s = std::sin(radians), t = 1.0f - c;
  // Row 3 and column 3 keep their identity values; the 3x3 part is the axis-angle formula. A
  // quarter turn about z has c = 0 and s = 1, so (0, 1) becomes 1 and (1, 0) becomes -1: the x
  // axis turns onto y.
  Matrix4 r;
  r.at(0, 0) = c + t * a.x * a.x;
  r.at(0, 1) = t * a.x * a.y + s * a.z;
  r.at(0, 2) = t * a.x * a.z - s * a.y;
  r.at(1, 0) = t * a.x * a.y - s * a.z;
  r.at(1, 1) = c + t * a.y * a.y;
  r.at(1, 2) = t * a.y * a.z + s * a.x;
  r.at(2, 0) = t * a.x * a.z + s * a.y;
  r.at(2, 1) = t * a.y * a.z - s * a.x;
  r.at(2, 2) = c + t * a.z * a.z;
  return m * r;
}

Matrix4 transposeMatrix(const Matrix4& m) {
  Matrix4 t;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) t.at(c, r) = m.at(r, c);
  return t;
}

Matrix4 inverseMatrix(const Matrix4& mat) {
  // Cofactor expansion (the classic closed form for 4x4).
  const float* m = mat.m;
  // Receives the cofactors already transposed, so dividing by the determinant is all that remains.
  // Each entry reads m alone, so their order is free.
  float inv[16];
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] -
           m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] +
           m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] -
           m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] +
            m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
            m[8] * m[2] * m[5];
  // Expands along m[0] to m[3], reusing the cofactors above. For a diagonal of 2, 2, 2, 1, inv[0]
  // is 4 and det is 8, giving 0.5. Only an exact zero counts as singular; a tiny determinant still
  // divides and gives very large elements.
  const double det = double(m[0]) * inv[0] + double(m[1]) * inv[4] + double(m[2]) * inv[8] + double(m[3]) * inv[12];
  if (det == 0) return Matrix4::zero();
  Matrix4 out;
  for (int i = 0; i < 16; ++i) out.m[i] = float(inv[i] / det);
  return out;
}

}  // namespace boardgames
