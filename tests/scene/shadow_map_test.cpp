// The shadow map's matrix arithmetic, checked against matrices built by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/ShadowMap.h"
#include "scene/ShadowMapMath.h"

namespace {

GlMatrix translation(float x, float y, float z) {
  GlMatrix m = glIdentityMatrix();
  m[12] = x;
  m[13] = y;
  m[14] = z;
  return m;
}

GlMatrix rotationZ(float degrees) {
  float r = degrees * 3.14159265358979f / 180.0f;
  GlMatrix m = glIdentityMatrix();
  m[0] = std::cos(r);
  m[1] = std::sin(r);
  m[4] = -std::sin(r);
  m[5] = std::cos(r);
  return m;
}

void expectNear(const GlMatrix& a, const GlMatrix& b) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], b[i], 1e-5f) << "element " << i;
}

}  // namespace

TEST(ShadowMapMath, RigidInverseUndoesRotationAndTranslation) {
  GlMatrix view = glMultiply(translation(3, -4, 5), rotationZ(30));
  GlMatrix inverse = glRigidInverse(view);
  expectNear(glMultiply(inverse, view), glIdentityMatrix());
  expectNear(glMultiply(view, inverse), glIdentityMatrix());
  expectNear(glRigidInverse(glIdentityMatrix()), glIdentityMatrix());
  ofVec3f p = glTransformPoint(view, ofVec3f(1, 0, 0));
  EXPECT_NEAR(p.x, 3 + std::cos(0.5235988f), 1e-5f);
  EXPECT_NEAR(p.y, -4 + std::sin(0.5235988f), 1e-5f);
}

TEST(ShadowMapMath, LightMatrixMapsIntoTextureSpace) {
  GlMatrix projection = glIdentityMatrix();
  projection[0] = 2.0f;  // any projection
  projection[11] = -1.0f;
  projection[14] = 3.0f;
  projection[15] = 0.0f;
  GlMatrix lightView = translation(0, 0, -10);
  // With the camera's view the identity, the inverse is the identity and the
  // matrix is bias x projection x light view.
  GlMatrix bias = glIdentityMatrix();
  bias[0] = bias[5] = bias[10] = 0.5f;
  bias[12] = bias[13] = bias[14] = 0.5f;
  expectNear(shadowLightMatrix(projection, lightView, glRigidInverse(glIdentityMatrix())),
             glMultiply(glMultiply(bias, projection), lightView));
  // The bias maps clip coordinates -1..1 to texture coordinates 0..1.
  ofVec3f corner = glTransformPoint(bias, ofVec3f(-1, 1, 0));
  EXPECT_EQ(corner, ofVec3f(0, 1, 0.5f));
}

TEST(ShadowMapMath, LightDirectionIsNotNormalised) {
  ShadowMap shadow;
  shadow.setLightPosition(0, 10, 0);
  shadow.setLightTarget(0, 0, 0);
  EXPECT_EQ(shadow.getLightDirection(), ofVec3f(0, -10, 0));
}
