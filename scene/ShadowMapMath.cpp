/*
 * Builds the matrix that carries a point from camera eye space to shadow map coordinates, out of
 * small column-major helpers.
 */
#include "scene/ShadowMapMath.h"

GlMatrix glIdentityMatrix() {
  GlMatrix m{};
  m[0] = m[5] = m[10] = m[15] = 1.0f;
  return m;
}

GlMatrix glMultiply(const GlMatrix& a, const GlMatrix& b) {
  GlMatrix result{};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
      result[column * 4 + row] = sum;
    }
  }
  return result;
}

GlMatrix glRigidInverse(const GlMatrix& m) {
  GlMatrix result{};
  for (int row = 0; row < 3; ++row) {
    // Swapping the indices transposes the rotation, which inverts it because its axes are
    // perpendicular and of unit length.
    for (int column = 0; column < 3; ++column) result[column * 4 + row] = m[row * 4 + column];
  }
  // Reads the rotation just written to result, so it must run second. With no rotation, a
  // translation of (0, 0, -5) becomes (0, 0, 5).
  for (int row = 0; row < 3; ++row) {
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) sum += result[k * 4 + row] * m[12 + k];
    result[12 + row] = -sum;
  }
  result[15] = 1.0f;
  return result;
}

ofVec3f glTransformPoint(const GlMatrix& m, const ofVec3f& p) {
  return ofVec3f(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                 m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

GlMatrix shadowLightMatrix(const GlMatrix& lightProjection, const GlMatrix& lightModelview,
                           const GlMatrix& cameraViewInverse) {
  GlMatrix bias = glIdentityMatrix();  // T(0.5, 0.5, 0.5) x S(0.5, 0.5, 0.5)
  // Maps -1..1 to 0..1: -1 x 0.5 + 0.5 = 0 and 1 x 0.5 + 0.5 = 1. The offset is multiplied by w,
  // so this still holds after a later divide by w.
  bias[0] = bias[5] = bias[10] = 0.5f;
  bias[12] = bias[13] = bias[14] = 0.5f;
  return glMultiply(glMultiply(glMultiply(bias, lightProjection), lightModelview), cameraViewInverse);
}
