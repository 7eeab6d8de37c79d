#pragma once
// The 4x4 single-precision matrices of the 3D board scene: column-major, as
// OpenGL takes them (element [c][r] is column c, row r; column 3 holds the
// translation). Every operation takes and returns values and keeps nothing,
// so the scene maths run without a GL context.

#include "ofVec3f.h"
#include "ofVec4f.h"

namespace boardgames {

struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // identity

  static Matrix4 identity() { return Matrix4(); }
  static Matrix4 zero();

  float& at(int column, int row) { return m[column * 4 + row]; }
  float at(int column, int row) const { return m[column * 4 + row]; }
  const float* data() const { return m; }

  // The product this x other (other is applied first to a vector).
  Matrix4 operator*(const Matrix4& other) const;
  ofVec4f operator*(const ofVec4f& v) const;
  // The point (v, 1) through the matrix, without the perspective divide.
  ofVec3f transformPoint(const ofVec3f& v) const;
  ofVec3f translationPart() const { return {at(3, 0), at(3, 1), at(3, 2)}; }
};

// The symmetric projection of gluPerspective: vertical field of view in
// radians, width / height, near and far distances (both positive).
Matrix4 perspectiveMatrix(float fovY, float aspect, float nearDistance, float farDistance);
// The view matrix of gluLookAt: the eye looks at the centre, up roughly up.
Matrix4 lookAtMatrix(const ofVec3f& eye, const ofVec3f& centre, const ofVec3f& up);
// m with column 3 replaced by m0 v.x + m1 v.y + m2 v.z + m3, that is m x T(v).
Matrix4 translateMatrix(const Matrix4& m, const ofVec3f& v);
// T(v) alone.
Matrix4 translationMatrix(const ofVec3f& v);
// m x R, where R turns by `radians` about the axis (right-handed); the axis
// is normalised here, a zero axis leaves m unchanged.
Matrix4 rotateMatrix(const Matrix4& m, float radians, const ofVec3f& axis);
Matrix4 transposeMatrix(const Matrix4& m);
// The inverse; the zero matrix when m is singular.
Matrix4 inverseMatrix(const Matrix4& m);

}  // namespace boardgames
