#pragma once
// Matrix arithmetic of the shadow map, on 4x4 matrices as GL stores them:
// 16 floats, column-major (element of row r, column c at index c * 4 + r),
// acting on column vectors.

#include <array>

#include "ofVec3f.h"

using GlMatrix = std::array<float, 16>;

GlMatrix glIdentityMatrix();
// a x b (apply b first).
GlMatrix glMultiply(const GlMatrix& a, const GlMatrix& b);
// Inverse of a rigid transform (rotation and translation only): the
// transposed rotation and the translation -(R^T t), bottom row 0 0 0 1.
GlMatrix glRigidInverse(const GlMatrix& m);
// The point (p, 1) transformed, divided by nothing (w is dropped).
ofVec3f glTransformPoint(const GlMatrix& m, const ofVec3f& p);

// From the camera's eye space into the depth map's texture space:
// T(0.5) x S(0.5) x lightProjection x lightModelview x cameraViewInverse.
GlMatrix shadowLightMatrix(const GlMatrix& lightProjection, const GlMatrix& lightModelview,
                           const GlMatrix& cameraViewInverse);
