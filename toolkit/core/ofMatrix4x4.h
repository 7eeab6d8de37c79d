#pragma once
// 4x4 float transform matrix.
//
// Storage: float[16] in OpenGL's column-major order, ready for glLoadMatrixf
// and glUniformMatrix4fv(..., GL_FALSE, getPtr()). In the usual column-vector
// notation element (row r, column c) is ptr[c * 4 + r]; the translation sits in
// ptr[12], ptr[13], ptr[14].
//
// Order: like ofQuaternion, the product A * B means "transform by A, then by
// B" (as a column-vector matrix product it is B.A). M * v and v * M both
// return the point v transformed by M (with w = 1 and the perspective divide).
//
// In-place edits come in two flavours:
//   translate/rotate/scale (= postMult...): the new step comes AFTER the
//     current transform:  M = M * T.
//   glTranslate/glRotate/glScale (= preMult...): the new step comes BEFORE it,
//     which is what the GL matrix stack does:  M = T * M.

#include <ostream>

#include "ofQuaternion.h"
#include "ofVec3f.h"
#include "ofVec4f.h"

class ofMatrix4x4 {
 public:
  ofMatrix4x4() { makeIdentityMatrix(); }
  explicit ofMatrix4x4(const float* ptr16) { set(ptr16); }  // column-major, as getPtr
  explicit ofMatrix4x4(const ofQuaternion& q) { makeRotationMatrix(q); }
  // The 16 values in memory order (column-major).
  ofMatrix4x4(float a00, float a01, float a02, float a03, float a10, float a11, float a12, float a13, float a20,
              float a21, float a22, float a23, float a30, float a31, float a32, float a33);

  void set(const float* ptr16);
  float* getPtr() { return m_; }
  const float* getPtr() const { return m_; }
  float& operator[](int i) { return m_[i]; }
  float operator[](int i) const { return m_[i]; }
  // Element in column-vector notation (row, column).
  float get(int row, int col) const { return m_[col * 4 + row]; }
  void setElement(int row, int col, float v) { m_[col * 4 + row] = v; }

  bool operator==(const ofMatrix4x4& o) const;
  bool operator!=(const ofMatrix4x4& o) const { return !(*this == o); }
  bool isIdentity() const;
  bool isNaN() const;
  bool isValid() const { return !isNaN(); }

  void makeIdentityMatrix();
  void makeScaleMatrix(const ofVec3f& s) { makeScaleMatrix(s.x, s.y, s.z); }
  void makeScaleMatrix(float sx, float sy, float sz);
  void makeTranslationMatrix(const ofVec3f& t) { makeTranslationMatrix(t.x, t.y, t.z); }
  void makeTranslationMatrix(float tx, float ty, float tz);
  void makeRotationMatrix(float angle, const ofVec3f& axis) { makeRotationMatrix(ofQuaternion(angle, axis)); }
  void makeRotationMatrix(float angle, float ax, float ay, float az) { makeRotationMatrix(angle, ofVec3f(ax, ay, az)); }
  void makeRotationMatrix(const ofQuaternion& q);
  void makeRotationMatrix(const ofVec3f& from, const ofVec3f& to);
  void makeRotationMatrix(float angle1, const ofVec3f& axis1, float angle2, const ofVec3f& axis2, float angle3,
                          const ofVec3f& axis3) {
    makeRotationMatrix(ofQuaternion(angle1, axis1, angle2, axis2, angle3, axis3));
  }

  // Same as glOrtho / gluOrtho2D / glFrustum / gluPerspective (fovy in degrees).
  void makeOrthoMatrix(double left, double right, double bottom, double top, double zNear, double zFar);
  void makeOrtho2DMatrix(double left, double right, double bottom, double top) {
    makeOrthoMatrix(left, right, bottom, top, -1, 1);
  }
  void makeFrustumMatrix(double left, double right, double bottom, double top, double zNear, double zFar);
  void makePerspectiveMatrix(double fovy, double aspectRatio, double zNear, double zFar);
  // The view matrix of gluLookAt: world to eye coordinates.
  void makeLookAtViewMatrix(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up);
  // Its inverse: places an object at eye with its -z axis towards center and
  // its +y axis towards up (a camera node's own transform).
  void makeLookAtMatrix(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up);

  // Sets this to the inverse of m; false (and this unchanged) when m is singular.
  bool makeInvertOf(const ofMatrix4x4& m);
  ofMatrix4x4 getInverse() const;
  ofMatrix4x4 getTransposed() const;
  void transpose() { *this = getTransposed(); }

  ofVec3f getTranslation() const { return {m_[12], m_[13], m_[14]}; }
  void setTranslation(const ofVec3f& t) {
    m_[12] = t.x;
    m_[13] = t.y;
    m_[14] = t.z;
  }
  ofVec3f getScale() const;
  ofQuaternion getRotate() const;  // of the upper 3x3 with the scale taken out
  // Splits an affine matrix into translation, rotation and scale (no shear).
  void decompose(ofVec3f& translation, ofQuaternion& rotation, ofVec3f& scale) const;

  // "A then B": this * b.
  ofMatrix4x4 operator*(const ofMatrix4x4& b) const;
  ofMatrix4x4& operator*=(const ofMatrix4x4& b) { return *this = *this * b; }
  void preMult(const ofMatrix4x4& other) { *this = other * *this; }
  void postMult(const ofMatrix4x4& other) { *this = *this * other; }

  void translate(const ofVec3f& t) { postMult(newTranslationMatrix(t)); }
  void translate(float tx, float ty, float tz) { translate(ofVec3f(tx, ty, tz)); }
  void rotate(float angle, const ofVec3f& axis) { postMult(newRotationMatrix(angle, axis)); }
  void rotate(float angle, float ax, float ay, float az) { rotate(angle, ofVec3f(ax, ay, az)); }
  void rotate(const ofQuaternion& q) { postMult(newRotationMatrix(q)); }
  void scale(const ofVec3f& s) { postMult(newScaleMatrix(s)); }
  void scale(float sx, float sy, float sz) { scale(ofVec3f(sx, sy, sz)); }
  void glTranslate(const ofVec3f& t) { preMult(newTranslationMatrix(t)); }
  void glTranslate(float tx, float ty, float tz) { glTranslate(ofVec3f(tx, ty, tz)); }
  void glRotate(float angle, const ofVec3f& axis) { preMult(newRotationMatrix(angle, axis)); }
  void glRotate(float angle, float ax, float ay, float az) { glRotate(angle, ofVec3f(ax, ay, az)); }
  void glRotate(const ofQuaternion& q) { preMult(newRotationMatrix(q)); }
  void glScale(const ofVec3f& s) { preMult(newScaleMatrix(s)); }
  void glScale(float sx, float sy, float sz) { glScale(ofVec3f(sx, sy, sz)); }
  void postMultTranslate(const ofVec3f& t) { translate(t); }
  void postMultRotate(const ofQuaternion& q) { rotate(q); }
  void postMultScale(const ofVec3f& s) { scale(s); }
  void preMultTranslate(const ofVec3f& t) { glTranslate(t); }
  void preMultRotate(const ofQuaternion& q) { glRotate(q); }
  void preMultScale(const ofVec3f& s) { glScale(s); }

  // The point v (w = 1) transformed, divided by the resulting w when it is not 0 or 1.
  ofVec3f transformPoint(const ofVec3f& v) const;
  // The direction v transformed by the upper 3x3 only (no translation).
  ofVec3f transform3x3(const ofVec3f& v) const;
  ofVec4f transform(const ofVec4f& v) const;
  ofVec3f operator*(const ofVec3f& v) const { return transformPoint(v); }
  ofVec4f operator*(const ofVec4f& v) const { return transform(v); }

  static ofMatrix4x4 newIdentityMatrix() { return ofMatrix4x4(); }
  static ofMatrix4x4 newScaleMatrix(const ofVec3f& s);
  static ofMatrix4x4 newScaleMatrix(float sx, float sy, float sz) { return newScaleMatrix(ofVec3f(sx, sy, sz)); }
  static ofMatrix4x4 newTranslationMatrix(const ofVec3f& t);
  static ofMatrix4x4 newTranslationMatrix(float tx, float ty, float tz) {
    return newTranslationMatrix(ofVec3f(tx, ty, tz));
  }
  static ofMatrix4x4 newRotationMatrix(float angle, const ofVec3f& axis);
  static ofMatrix4x4 newRotationMatrix(float angle, float ax, float ay, float az) {
    return newRotationMatrix(angle, ofVec3f(ax, ay, az));
  }
  static ofMatrix4x4 newRotationMatrix(const ofQuaternion& q) { return ofMatrix4x4(q); }
  static ofMatrix4x4 newOrthoMatrix(double l, double r, double b, double t, double n, double f);
  static ofMatrix4x4 newFrustumMatrix(double l, double r, double b, double t, double n, double f);
  static ofMatrix4x4 newPerspectiveMatrix(double fovy, double aspect, double zNear, double zFar);
  static ofMatrix4x4 newLookAtMatrix(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up);
  static ofMatrix4x4 getInverseOf(const ofMatrix4x4& m) { return m.getInverse(); }
  static ofMatrix4x4 getTransposedOf(const ofMatrix4x4& m) { return m.getTransposed(); }

 private:
  float m_[16];
};

inline ofVec3f operator*(const ofVec3f& v, const ofMatrix4x4& m) { return m.transformPoint(v); }
inline ofVec4f operator*(const ofVec4f& v, const ofMatrix4x4& m) { return m.transform(v); }

std::ostream& operator<<(std::ostream& os, const ofMatrix4x4& m);
