// The scene's 4x4 matrices against GLM (an outside implementation of the
// same column-major GL conventions) on random inputs.

#include "boardgames/scene3d/Matrix4.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <random>

using namespace boardgames;

namespace {

::testing::AssertionResult same(const Matrix4& ours, const glm::mat4& theirs, float tolerance) {
  const float* t = glm::value_ptr(theirs);
  for (int i = 0; i < 16; ++i) {
    // The tolerance is relative for elements above 1 in size and absolute below: at 1e-4 an
    // element of 500 may be off by 0.05, one of 0.01 by 1e-4. Without the scale, float rounding in
    // large translations would fail the test.
    const float scale = std::max(1.0f, std::fabs(t[i]));
    if (std::fabs(ours.m[i] - t[i]) > tolerance * scale) {
      return ::testing::AssertionFailure() << "element " << i << " (column " << i / 4 << ", row " << i % 4
                                           << "): " << ours.m[i] << " vs GLM " << t[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// Copies the elements in storage order, which is right only while both types are column-major. It
// lets one random matrix feed both sides of a comparison.
Matrix4 fromGlm(const glm::mat4& g) {
  Matrix4 m;
  const float* p = glm::value_ptr(g);
  for (int i = 0; i < 16; ++i) m.m[i] = p[i];
  return m;
}

class MatrixAgainstGlm : public ::testing::Test {
 protected:
  // The fixed seed repeats the same draws on each run, and GoogleTest builds a new fixture per
  // test, so no test depends on how many numbers another one drew.
  std::mt19937 rng{20261214};
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  glm::vec3 vec(float range) {
    return glm::vec3(uniform(-range, range), uniform(-range, range), uniform(-range, range));
  }
  static ofVec3f of(const glm::vec3& v) { return ofVec3f(v.x, v.y, v.z); }
  // Scale factors between 0.5 and 2 keep the determinant between 0.125 and 8, so the result can
  // always be inverted.
  glm::mat4 randomAffine() {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), vec(500));
    // The small shift keeps the axis away from zero length, which normalize would divide by.
    m = glm::rotate(m, uniform(-3.1f, 3.1f), glm::normalize(vec(1) + glm::vec3(0.01f)));
    return glm::scale(m, glm::vec3(uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)));
  }
};

}  // namespace

TEST_F(MatrixAgainstGlm, PerspectiveMatchesOnRandomInputs) {
  for (int i = 0; i < 200; ++i) {
    // The far plane lies at least 10 beyond the near one, so their difference, a divisor in the
    // projection, cannot reach zero.
    const float fov = uniform(0.2f, 2.5f), aspect = uniform(0.5f, 3), nearD = uniform(0.1f, 50),
                farD = nearD + uniform(10, 20000);
    EXPECT_TRUE(same(perspectiveMatrix(fov, aspect, nearD, farD), glm::perspective(fov, aspect, nearD, farD), 1e-5f));
  }
  // The elements named for gluPerspective, at the scene's own values.
  const Matrix4 p = perspectiveMatrix(0.785f, 16.0f / 9.0f, 10, 10000);
  // The first index is the column: this -1 copies minus the eye-space z into w for the perspective
  // divide.
  EXPECT_FLOAT_EQ(p.at(2, 3), -1.0f);
  EXPECT_FLOAT_EQ(p.at(3, 3), 0.0f);
  EXPECT_FLOAT_EQ(p.at(1, 1), 1.0f / std::tan(0.785f / 2));
}

TEST_F(MatrixAgainstGlm, LookAtMatchesOnRandomInputs) {
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 eye = vec(1000), centre = vec(100);
    // Alternate rounds turn the up vector over, so an upside-down camera is compared too.
    const glm::vec3 up = i % 2 ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0);
    EXPECT_TRUE(same(lookAtMatrix(of(eye), of(centre), of(up)), glm::lookAt(eye, centre, up), 1e-4f));
  }
}

TEST_F(MatrixAgainstGlm, RotateTranslateMultiplyMatchOnRandomInputs) {
  for (int i = 0; i < 200; ++i) {
    const glm::mat4 base = randomAffine();
    const float angle = uniform(-7, 7);
    const glm::vec3 axis = vec(3) + glm::vec3(0.01f, 0, 0);
    // The axis is passed unnormalised, because glm::rotate normalises it and rotateMatrix has to
    // do the same. Angles are radians and go past a full turn (7 > 6.28).
    EXPECT_TRUE(same(rotateMatrix(fromGlm(base), angle, of(axis)), glm::rotate(base, angle, axis), 1e-4f));
    const glm::vec3 move = vec(300);
    // Both sides multiply the move on the right of the base, so it runs along the base's rotated
    // and scaled axes.
    EXPECT_TRUE(same(translateMatrix(fromGlm(base), of(move)), glm::translate(base, move), 1e-4f));
    const glm::mat4 other = randomAffine();
    EXPECT_TRUE(same(fromGlm(base) * fromGlm(other), base * other, 1e-4f));
    const glm::vec4 v(vec(100), 1.0f);
    const ofVec4f r = fromGlm(base) * ofVec4f(v.x, v.y, v.z, v.w);
    const glm::vec4 g = base * v;
    EXPECT_NEAR(r.x, g.x, 1e-2f);
    EXPECT_NEAR(r.y, g.y, 1e-2f);
    EXPECT_NEAR(r.z, g.z, 1e-2f);
    // An affine matrix has the bottom row 0 0 0 1, so w stays 1 and gets a tighter bound than
    // coordinates that reach hundreds.
    EXPECT_NEAR(r.w, g.w, 1e-5f);
  }
}

TEST_F(MatrixAgainstGlm, InverseAndTransposeMatchOnRandomInputs) {
  for (int i = 0; i < 200; ++i) {
    glm::mat4 m = randomAffine();
    // Every third matrix gets a projection in front, so its bottom row is no longer 0 0 0 1. An
    // inverse that took a shortcut for affine matrices would fail here.
    if (i % 3 == 0) m = glm::perspective(uniform(0.3f, 2), uniform(0.5f, 2), 10.0f, 10000.0f) * m;
    EXPECT_TRUE(same(inverseMatrix(fromGlm(m)), glm::inverse(m), 1e-3f));
    // Transposing only moves elements, hence the zero tolerance.
    EXPECT_TRUE(same(transposeMatrix(fromGlm(m)), glm::transpose(m), 0));
  }
  // The expected zeros are written out, since glm::inverse would divide by the zero determinant.
  EXPECT_TRUE(same(inverseMatrix(Matrix4::zero()), glm::mat4(0.0f), 0)) << "a singular matrix gives zero";
}
