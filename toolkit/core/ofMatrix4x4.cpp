/*
 * Builds, combines, inverts and takes apart 4x4 transforms stored column by column, with element
 * (row, c) at m_[c * 4 + row] and the translation in m_[12] to m_[14]. Points are treated as
 * column vectors, yet operator* swaps its operands so that a product reads left to right in the
 * order the transforms apply. The make methods overwrite the whole matrix, and the static new
 * functions wrap them to return a fresh one. Products, inverses and vector transforms are summed
 * in double and rounded to float at the end.
 */
#include "ofMatrix4x4.h"

#include <cmath>
#include <cstring>

namespace {

// Column-vector product L.R of two column-major matrices.
void mathMultiply(const float* l, const float* r, float* out) {
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += double(l[k * 4 + row]) * r[c * 4 + k];
      out[c * 4 + row] = float(s);
    }
  }
}

}  // namespace

ofMatrix4x4::ofMatrix4x4(float a00, float a01, float a02, float a03, float a10, float a11, float a12, float a13,
                         float a20, float a21, float a22, float a23, float a30, float a31, float a32, float a33) {
  const float v[16] = {a00, a01, a02, a03, a10, a11, a12, a13, a20, a21, a22, a23, a30, a31, a32, a33};
  set(v);
}

// Expects 16 readable floats in column order, outside this matrix, since memcpy does not allow
// overlap.
void ofMatrix4x4::set(const float* ptr16) { std::memcpy(m_, ptr16, sizeof(m_)); }

// Compares exactly, with no tolerance: a matrix that went through rounding may differ from its
// source, and one holding a NaN is not even equal to itself.
bool ofMatrix4x4::operator==(const ofMatrix4x4& o) const {
  for (int i = 0; i < 16; ++i)
    if (m_[i] != o.m_[i]) return false;
  return true;
}

bool ofMatrix4x4::isIdentity() const { return *this == ofMatrix4x4(); }

bool ofMatrix4x4::isNaN() const {
  for (float v : m_)
    if (std::isnan(v)) return true;
  return false;
}

void ofMatrix4x4::makeIdentityMatrix() {
  std::memset(m_, 0, sizeof(m_));
  m_[0] = m_[5] = m_[10] = m_[15] = 1;
}

void ofMatrix4x4::makeScaleMatrix(float sx, float sy, float sz) {
  makeIdentityMatrix();
  m_[0] = sx;
  m_[5] = sy;
  m_[10] = sz;
}

void ofMatrix4x4::makeTranslationMatrix(float tx, float ty, float tz) {
  makeIdentityMatrix();
  m_[12] = tx;
  m_[13] = ty;
  m_[14] = tz;
}

void ofMatrix4x4::makeRotationMatrix(const ofQuaternion& q0) {
  // Normalizes a copy, because the formula below yields a pure rotation only for a unit
  // quaternion. A quarter turn about z has z = w = 0.7071, so element (0, 1) is -1 and (1, 0) is
  // 1: +x turns to +y.
  ofQuaternion q(q0);
  q.normalize();
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  makeIdentityMatrix();
  setElement(0, 0, float(1 - 2 * (y * y + z * z)));
  setElement(0, 1, float(2 * (x * y - z * w)));
  setElement(0, 2, float(2 * (x * z + y * w)));
  setElement(1, 0, float(2 * (x * y + z * w)));
  setElement(1, 1, float(1 - 2 * (x * x + z * z)));
  setElement(1, 2, float(2 * (y * z - x * w)));
  setElement(2, 0, float(2 * (x * z - y * w)));
  setElement(2, 1, float(2 * (y * z + x * w)));
  setElement(2, 2, float(1 - 2 * (x * x + y * y)));
}

void ofMatrix4x4::makeRotationMatrix(const ofVec3f& from, const ofVec3f& to) {
  ofQuaternion q;
  q.makeRotate(from, to);
  makeRotationMatrix(q);
}

// Maps the box to -1..1 on each axis, with the viewer looking down -z: z = -n goes to -1 and z =
// -f to 1. With l = 0 and r = 800, x is scaled by 0.0025 and shifted by -1. Each pair of bounds
// must differ, or the divisions give infinities or NaN.
void ofMatrix4x4::makeOrthoMatrix(double l, double r, double b, double t, double n, double f) {
  makeIdentityMatrix();
  setElement(0, 0, float(2.0 / (r - l)));
  setElement(1, 1, float(2.0 / (t - b)));
  setElement(2, 2, float(-2.0 / (f - n)));
  setElement(0, 3, float(-(r + l) / (r - l)));
  setElement(1, 3, float(-(t + b) / (t - b)));
  setElement(2, 3, float(-(f + n) / (f - n)));
}

void ofMatrix4x4::makeFrustumMatrix(double l, double r, double b, double t, double n, double f) {
  // Starts from zeros, not identity, because element (3, 3) must stay 0 for w to depend on depth
  // alone.
  std::memset(m_, 0, sizeof(m_));
  setElement(0, 0, float(2.0 * n / (r - l)));
  setElement(0, 2, float((r + l) / (r - l)));
  setElement(1, 1, float(2.0 * n / (t - b)));
  setElement(1, 2, float((t + b) / (t - b)));
  setElement(2, 2, float(-(f + n) / (f - n)));
  setElement(2, 3, float(-2.0 * f * n / (f - n)));
  // Makes the resulting w equal to -z, so the later division by w shrinks distant points. The
  // bounds l, r, b and t are measured on the near plane: x = r at z = -n gives x = w = n, which
  // divides to 1.
  setElement(3, 2, -1.0f);
}

void ofMatrix4x4::makePerspectiveMatrix(double fovy, double aspect, double n, double f) {
  // fovy is the full vertical angle in degrees, hence the half. At 90 degrees and n = 1, top is 1,
  // and an aspect of 2 makes right 2.
  const double top = n * std::tan(fovy * 0.017453292519943295 * 0.5);
  const double right = top * aspect;
  makeFrustumMatrix(-right, right, -top, top, n, f);
}

namespace {

// The unit axes of a look-at frame; a degenerate up is replaced by another axis.
void lookAtAxes(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up, ofVec3f& s, ofVec3f& u, ofVec3f& f) {
  f = (center - eye).getNormalized();
  // An eye placed on the center gives no direction, so the view falls back to -z.
  if (f.lengthSquared() == 0) f.set(0, 0, -1);
  s = f.getCrossed(up).getNormalized();
  // A zero cross product means up is zero or parallel to f. The y axis is tried next, then x,
  // which works when f itself runs along y.
  if (s.lengthSquared() == 0) {
    s = f.getCrossed(ofVec3f(0, 1, 0)).getNormalized();
    if (s.lengthSquared() == 0) s = f.getCrossed(ofVec3f(1, 0, 0)).getNormalized();
  }
  // s and f are perpendicular unit vectors, so u has length 1 without normalizing.
  u = s.getCrossed(f);
}

}  // namespace

// World to eye: the axes form the rows, and the last column moves the eye to the origin. f is
// negated so that the center lies on -z.
void ofMatrix4x4::makeLookAtViewMatrix(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up) {
  ofVec3f s, u, f;
  lookAtAxes(eye, center, up, s, u, f);
  makeIdentityMatrix();
  for (int c = 0; c < 3; ++c) {
    setElement(0, c, s[c]);
    setElement(1, c, u[c]);
    setElement(2, c, -f[c]);
  }
  setElement(0, 3, -s.dot(eye));
  setElement(1, 3, -u.dot(eye));
  // The sign is plus because this row holds -f. With the eye at (0, 0, 5) looking at the origin,
  // f.eye is -5, so the origin lands at z = -5.
  setElement(2, 3, f.dot(eye));
}

// Eye to world, the inverse of the view matrix: the same axes form the columns and the eye is the
// translation. Use it to place an object at eye with its -z side facing center.
void ofMatrix4x4::makeLookAtMatrix(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up) {
  ofVec3f s, u, f;
  lookAtAxes(eye, center, up, s, u, f);
  makeIdentityMatrix();
  for (int r = 0; r < 3; ++r) {
    setElement(r, 0, s[r]);
    setElement(r, 1, u[r]);
    setElement(r, 2, -f[r]);
    setElement(r, 3, eye[r]);
  }
}

bool ofMatrix4x4::makeInvertOf(const ofMatrix4x4& mat) {
  // Cofactor expansion in double precision.
  double a[16];
  // All input is copied before m_ is written, so a matrix may be inverted in place.
  for (int i = 0; i < 16; ++i) a[i] = mat.m_[i];
  double inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Reuses four cofactors already computed, multiplied by the first stored column.
  const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // Tests for exactly 0 because a small determinant can be valid: a uniform scale of 0.001 has
  // 1e-9 and still inverts. On failure m_ is left as it was.
  if (det == 0 || !std::isfinite(det)) return false;
  for (int i = 0; i < 16; ++i) m_[i] = float(inv[i] / det);
  return true;
}

ofMatrix4x4 ofMatrix4x4::getInverse() const {
  ofMatrix4x4 r;
  // A singular matrix comes back unchanged with no signal; call makeInvertOf when the caller has
  // to know.
  if (!r.makeInvertOf(*this)) r = *this;
  return r;
}

ofMatrix4x4 ofMatrix4x4::getTransposed() const {
  ofMatrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.m_[row * 4 + c] = m_[c * 4 + row];
  return r;
}

// Lengths of the first three columns, so the results are not negative: a scale of -2 reads as 2.
ofVec3f ofMatrix4x4::getScale() const {
  return {ofVec3f(m_[0], m_[1], m_[2]).length(), ofVec3f(m_[4], m_[5], m_[6]).length(),
          ofVec3f(m_[8], m_[9], m_[10]).length()};
}

ofQuaternion ofMatrix4x4::getRotate() const {
  const ofVec3f s = getScale();
  double r[3][3];  // r[row][col]
  for (int c = 0; c < 3; ++c) {
    // Dividing each column by its length leaves only the rotation. A column of length 0 stays 0
    // instead of dividing by zero.
    const double k = s[c] != 0 ? 1.0 / s[c] : 0.0;
    for (int row = 0; row < 3; ++row) r[row][c] = m_[c * 4 + row] * k;
  }
  // Shepperd's method: pick the largest diagonal term for stability.
  const double trace = r[0][0] + r[1][1] + r[2][2];
  double qx, qy, qz, qw;
  if (trace > 0) {
    // For a rotation, trace + 1 is 4w^2, so t is 4w. A quarter turn about z has trace 1 and t =
    // 2.828, giving qw = qz = 0.7071.
    const double t = std::sqrt(trace + 1.0) * 2;
    qw = 0.25 * t;
    qx = (r[2][1] - r[1][2]) / t;
    qy = (r[0][2] - r[2][0]) / t;
    qz = (r[1][0] - r[0][1]) / t;
  } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
    // Here t is 4x. A half turn about x has the diagonal 1, -1, -1 and trace -1, where the first
    // branch would divide by 0; this one gets t = 4, qx = 1 and qw = 0.
    const double t = std::sqrt(1.0 + r[0][0] - r[1][1] - r[2][2]) * 2;
    qw = (r[2][1] - r[1][2]) / t;
    qx = 0.25 * t;
    qy = (r[0][1] + r[1][0]) / t;
    qz = (r[0][2] + r[2][0]) / t;
  } else if (r[1][1] > r[2][2]) {
    const double t = std::sqrt(1.0 + r[1][1] - r[0][0] - r[2][2]) * 2;
    qw = (r[0][2] - r[2][0]) / t;
    qx = (r[0][1] + r[1][0]) / t;
    qy = 0.25 * t;
    qz = (r[1][2] + r[2][1]) / t;
  } else {
    // Reached when the z term is the largest or ties for it, so t is 4z.
    const double t = std::sqrt(1.0 + r[2][2] - r[0][0] - r[1][1]) * 2;
    qw = (r[1][0] - r[0][1]) / t;
    qx = (r[0][2] + r[2][0]) / t;
    qy = (r[1][2] + r[2][1]) / t;
    qz = 0.25 * t;
  }
  ofQuaternion q{float(qx), float(qy), float(qz), float(qw)};
  // Removes the leftover length error that rounding or a sheared input brings in.
  q.normalize();
  return q;
}

// Scale, then rotation, then translation rebuilds the matrix only if it has no shear, mirroring or
// projection, as none of the three outputs can hold those.
void ofMatrix4x4::decompose(ofVec3f& translation, ofQuaternion& rotation, ofVec3f& scaleOut) const {
  translation = getTranslation();
  scaleOut = getScale();
  rotation = getRotate();
}

ofMatrix4x4 ofMatrix4x4::operator*(const ofMatrix4x4& b) const {
  ofMatrix4x4 r;
  // The operands are swapped, so a * b applies a first and then b: scaling by 2 times translating
  // by 5 takes x = 1 to 7. The result goes to a separate matrix, which keeps m = m * b correct.
  mathMultiply(b.m_, m_, r.m_);
  return r;
}

ofVec4f ofMatrix4x4::transform(const ofVec4f& v) const {
  ofVec4f r;
  for (int row = 0; row < 4; ++row) {
    r[row] = float(double(m_[row]) * v.x + double(m_[4 + row]) * v.y + double(m_[8 + row]) * v.z +
                   double(m_[12 + row]) * v.w);
  }
  return r;
}

ofVec3f ofMatrix4x4::transformPoint(const ofVec3f& v) const {
  const ofVec4f r = transform(ofVec4f(v, 1.0f));
  // Divides only when a projection has changed w. A w of 0 has no finite point, so x, y and z are
  // returned undivided.
  if (r.w != 0 && r.w != 1) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return {r.x, r.y, r.z};
}

ofVec3f ofMatrix4x4::transform3x3(const ofVec3f& v) const {
  // A w of 0 cancels the translation, which suits directions; there is no division by w.
  const ofVec4f r = transform(ofVec4f(v, 0.0f));
  return {r.x, r.y, r.z};
}

ofMatrix4x4 ofMatrix4x4::newScaleMatrix(const ofVec3f& s) {
  ofMatrix4x4 m;
  m.makeScaleMatrix(s);
  return m;
}

ofMatrix4x4 ofMatrix4x4::newTranslationMatrix(const ofVec3f& t) {
  ofMatrix4x4 m;
  m.makeTranslationMatrix(t);
  return m;
}

ofMatrix4x4 ofMatrix4x4::newRotationMatrix(float angle, const ofVec3f& axis) {
  ofMatrix4x4 m;
  m.makeRotationMatrix(angle, axis);
  return m;
}

ofMatrix4x4 ofMatrix4x4::newOrthoMatrix(double l, double r, double b, double t, double n, double f) {
  ofMatrix4x4 m;
  m.makeOrthoMatrix(l, r, b, t, n, f);
  return m;
}

ofMatrix4x4 ofMatrix4x4::newFrustumMatrix(double l, double r, double b, double t, double n, double f) {
  ofMatrix4x4 m;
  m.makeFrustumMatrix(l, r, b, t, n, f);
  return m;
}

ofMatrix4x4 ofMatrix4x4::newPerspectiveMatrix(double fovy, double aspect, double zNear, double zFar) {
  ofMatrix4x4 m;
  m.makePerspectiveMatrix(fovy, aspect, zNear, zFar);
  return m;
}

// Returns the placement matrix of makeLookAtMatrix, not the view matrix; a camera needs
// makeLookAtViewMatrix.
ofMatrix4x4 ofMatrix4x4::newLookAtMatrix(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up) {
  ofMatrix4x4 m;
  m.makeLookAtMatrix(eye, center, up);
  return m;
}

std::ostream& operator<<(std::ostream& os, const ofMatrix4x4& m) {
  // Row by row in column-vector notation.
  for (int r = 0; r < 4; ++r) {
    os << m.get(r, 0) << ", " << m.get(r, 1) << ", " << m.get(r, 2) << ", " << m.get(r, 3);
    // Newlines go between rows only, so the caller ends the last line. A translation shows up as
    // the last number of the first three rows.
    if (r < 3) os << '\n';
  }
  return os;
}
