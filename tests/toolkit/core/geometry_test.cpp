// Vectors, quaternions and matrices, checked against rotation matrices written
// out from sines and cosines and against the published GL matrix formulas.
#include "ofMatrix4x4.h"
#include "ofQuaternion.h"
#include "ofRandom.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "ofVec4f.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Kept in double so that the reference values are more precise than the float results they are
// compared with.
constexpr double kPi = 3.14159265358979323846;

// Column-vector 3x3 rotation matrices about the axes, angle in degrees.
struct M3 {
  double m[3][3];
  // The usual row-by-column product: for column vectors, a * b applies b first, the reverse of the
  // order the toolkit's matrices use. r starts at zero because the loops add into it.
  M3 operator*(const M3& o) const {
    M3 r{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
    return r;
  }
};
// The columns are the images of the axes: at 90 degrees the second column is (0, 0, 1), so y turns
// into z.
M3 rotX(double deg) {
  const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
  return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
M3 rotY(double deg) {
  const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
  return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
M3 rotZ(double deg) {
  const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
  return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

// Compares the upper 3x3 block by row and column, whatever the storage order. Translation and the
// bottom row are not checked.
void expectMatrixEquals(const ofMatrix4x4& mat, const M3& expected, double tol = 1e-5) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(mat.get(r, c), expected.m[r][c], tol) << "at " << r << "," << c;
}

void expectVecNear(const ofVec3f& a, const ofVec3f& b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

const ofVec3f X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

TEST(VectorTest, RotationsAreRightHandedInDegrees) {
  expectVecNear(ofVec3f(1, 0, 0).getRotated(90, Z), ofVec3f(0, 1, 0));
  expectVecNear(ofVec3f(0, 1, 0).getRotated(90, X), ofVec3f(0, 0, 1));
  expectVecNear(ofVec3f(0, 0, 1).getRotated(90, Y), ofVec3f(1, 0, 0));
  // About a pivot: (2, 1) turned 180 degrees about (1, 1) lands on (0, 1).
  expectVecNear(ofVec3f(2, 1, 0).getRotated(180, ofVec3f(1, 1, 0), Z), ofVec3f(0, 1, 0));
  // An axis of any length; a zero axis changes nothing.
  expectVecNear(ofVec3f(1, 0, 0).getRotated(90, ofVec3f(0, 0, 5)), ofVec3f(0, 1, 0));
  // Normalising a zero axis would divide by zero, so this input needs handling of its own.
  expectVecNear(ofVec3f(1, 2, 3).getRotated(45, ofVec3f()), ofVec3f(1, 2, 3));
  // Three angles: about x, then y, then z.
  expectVecNear(ofVec3f(0, 1, 0).getRotated(90, 90, 0), ofVec3f(1, 0, 0));
  // Relative to the pivot the point is (2, 0), which turns into (0, 2); adding the pivot back
  // gives (1, 3).
  ofVec2f p(3, 1);
  p.rotate(90, ofVec2f(1, 1));
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 3, 1e-5);
}

TEST(VectorTest, LengthsProductsAndLimits) {
  const ofVec3f v(3, 4, 12);
  // 9 + 16 + 144 = 169, whose root is exactly 13.
  EXPECT_FLOAT_EQ(v.length(), 13);
  EXPECT_FLOAT_EQ(v.lengthSquared(), 169);
  EXPECT_FLOAT_EQ(v.getNormalized().length(), 1);
  EXPECT_EQ(ofVec3f().getNormalized(), ofVec3f());  // zero stays zero
  EXPECT_FLOAT_EQ(v.getLimited(6.5f).length(), 6.5f);
  // The length of 13 is below the limit, so the vector comes back unchanged, not stretched to 20.
  EXPECT_EQ(v.getLimited(20), v);
  EXPECT_EQ(X.getCrossed(Y), Z);
  EXPECT_FLOAT_EQ(ofVec3f(1, 2, 3).dot(ofVec3f(4, -5, 6)), 12);
  EXPECT_FLOAT_EQ(ofVec3f(1, 1, 0).distance(ofVec3f(4, 5, 0)), 5);
  EXPECT_NEAR(X.angle(Y), 90, 1e-4);
  // The angle in the plane carries a sign: from +x to -y is a clockwise quarter turn, hence -90.
  EXPECT_NEAR(ofVec2f(1, 0).angle(ofVec2f(0, -1)), -90, 1e-4);
  EXPECT_EQ(ofVec3f(1, 2, 3) * 2.0f, ofVec3f(2, 4, 6));
  EXPECT_EQ(2.0f * ofVec2f(1, 2), ofVec2f(2, 4));
  EXPECT_EQ(ofVec3f(ofVec2f(1, 2)), ofVec3f(1, 2, 0));
  EXPECT_EQ(ofVec2f(ofVec3f(1, 2, 3)), ofVec2f(1, 2));
  ofPoint pt(1, 2);
  EXPECT_EQ(pt.z, 0);
}

TEST(QuaternionTest, AxisAngleAndProductOrder) {
  const ofQuaternion qz(90, Z), qx(90, X);
  expectVecNear(qz * X, Y);
  // a * b turns by a first, then by b.
  const ofVec3f v(0.3f, -1.2f, 2.0f);
  // Both orders are checked because a single one could pass by chance with a symmetric choice of
  // turns.
  expectVecNear((qz * qx) * v, qx * (qz * v));
  expectVecNear((qx * qz) * v, qz * (qx * v));
  float angle;
  ofVec3f axis;
  ofQuaternion(-120, ofVec3f(1, 1, 1)).getRotate(angle, axis);
  // The same turn as 120 degrees about the opposite axis.
  EXPECT_NEAR(angle, 120, 1e-3);
  expectVecNear(axis, -ofVec3f(1, 1, 1).getNormalized());
  ofQuaternion().getRotate(angle, axis);
  // A rotation by nothing has no particular axis, so the angle alone is compared.
  EXPECT_EQ(angle, 0);
  expectVecNear(qz.inverse() * (qz * v), v);
}

TEST(QuaternionTest, EulerAnglesAreTheProductOfTurnsAboutXThenYThenZ) {
  // A fixed seed makes the sequence repeatable, so a failure can be reproduced.
  ofSeedRandom(31);
  for (int i = 0; i < 200; ++i) {
    // The ranges avoid two ambiguities: at y = 90 degrees x and z can no longer be told apart, and
    // at 180 degrees x and z can change sign. Inside them the angles can be compared directly.
    const float ex = ofRandom(-179, 179), ey = ofRandom(-89, 89), ez = ofRandom(-179, 179);
    const ofQuaternion q(ex, X, ey, Y, ez, Z);
    // As a column-vector matrix: Rz * Ry * Rx.
    expectMatrixEquals(ofMatrix4x4(q), rotZ(ez) * rotY(ey) * rotX(ex));
    const ofVec3f back = q.getEuler();
    // The tolerance is wider than for the matrix because small float errors grow in the recovered
    // angles as y nears 90 degrees.
    EXPECT_NEAR(back.x, ex, 2e-3);
    EXPECT_NEAR(back.y, ey, 2e-3);
    EXPECT_NEAR(back.z, ez, 2e-3);
  }
}

TEST(QuaternionTest, EulerRoundTripThroughGimbalLockKeepsTheRotation) {
  // The first three hit y = 90 or -90, where different triples give one rotation: (30, 90, 40)
  // equals (0, 90, 10). In the last, y is beyond 90 and must come back in range, for example as
  // (-80, 80, -80).
  const float cases[][3] = {{30, 90, 40}, {-70, -90, 10}, {0, 90, 0}, {180, 0, 0}, {0, 0, 180}, {100, 100, 100}};
  for (const auto& c : cases) {
    const ofQuaternion q(c[0], X, c[1], Y, c[2], Z);
    const ofVec3f e = q.getEuler();
    EXPECT_GE(e.y, -90.0f);
    EXPECT_LE(e.y, 90.0f);
    const ofQuaternion back(e.x, X, e.y, Y, e.z, Z);
    // Compares the rotations and not the angles, since the recovered triple may rightly differ
    // from the input.
    EXPECT_TRUE(back.sameRotation(q, 1e-4f)) << c[0] << " " << c[1] << " " << c[2] << " -> " << e;
  }
}

TEST(QuaternionTest, SlerpFollowsTheShorterArc) {
  ofQuaternion half;
  // slerp writes its result into the object it is called on; the start and end are the two
  // arguments.
  half.slerp(0.5f, ofQuaternion(), ofQuaternion(90, Z));
  EXPECT_TRUE(half.sameRotation(ofQuaternion(45, Z)));
  // -q is the same rotation; the path must not go the long way round.
  half.slerp(0.5f, ofQuaternion(), -ofQuaternion(90, Z));
  // Blending straight towards the negated quaternion would take the 270-degree way and stop at
  // -135 degrees halfway.
  EXPECT_TRUE(half.sameRotation(ofQuaternion(45, Z)));
  ofQuaternion ends;
  ends.slerp(0, ofQuaternion(10, X), ofQuaternion(80, Y));
  EXPECT_TRUE(ends.sameRotation(ofQuaternion(10, X)));
  ends.slerp(1, ofQuaternion(10, X), ofQuaternion(80, Y));
  EXPECT_TRUE(ends.sameRotation(ofQuaternion(80, Y)));
}

TEST(QuaternionTest, ShortestTurnBetweenDirections) {
  // Includes the hard cases: opposite vectors have a zero cross product and so no unique axis, and
  // equal vectors need no turn. (1, 1, 1) shows that inputs need not have unit length.
  const ofVec3f pairs[][2] = {{X, Y}, {Y, ofVec3f(1, 1, 1)}, {Z, -Z}, {X, -X}, {X, X}};
  for (const auto& p : pairs) {
    ofQuaternion q;
    q.makeRotate(p[0], p[1]);
    expectVecNear(q * p[0], p[1].getNormalized());
  }
}

TEST(MatrixTest, StorageIsColumnMajorWithTranslationAt12) {
  const ofMatrix4x4 t = ofMatrix4x4::newTranslationMatrix(1, 2, 3);
  // An element sits at column * 4 + row, so the translation in column 3 fills 12 to 14, and index
  // 3 is the bottom row of the first column.
  const float* p = t.getPtr();
  EXPECT_EQ(p[12], 1);
  EXPECT_EQ(p[13], 2);
  EXPECT_EQ(p[14], 3);
  EXPECT_EQ(p[3], 0);
  // Rotation about z: first column is the image of x = (cos, sin, 0).
  const ofMatrix4x4 r = ofMatrix4x4::newRotationMatrix(30, Z);
  EXPECT_NEAR(r[0], std::cos(kPi / 6), 1e-6);
  EXPECT_NEAR(r[1], std::sin(kPi / 6), 1e-6);
  EXPECT_NEAR(r[4], -std::sin(kPi / 6), 1e-6);
  expectMatrixEquals(r, rotZ(30));
}

TEST(MatrixTest, ProductOrderAndInPlaceEdits) {
  const ofVec3f v(1, 0, 0);
  const ofMatrix4x4 rot = ofMatrix4x4::newRotationMatrix(90, Z);
  const ofMatrix4x4 move = ofMatrix4x4::newTranslationMatrix(10, 0, 0);
  // Traced: (1, 0, 0) turns into (0, 1, 0) and moves to (10, 1, 0). In the other order it moves to
  // (11, 0, 0) and turns into (0, 11, 0).
  expectVecNear((rot * move) * v, ofVec3f(10, 1, 0));  // turn, then move
  expectVecNear((move * rot) * v, ofVec3f(0, 11, 0));  // move, then turn
  // Writing the vector on the left gives the same result, not that of the transposed matrix.
  expectVecNear(v * (rot * move), (rot * move) * v);

  ofMatrix4x4 after = rot;
  after.translate(10, 0, 0);  // step after the current transform
  EXPECT_EQ(after, rot * move);
  ofMatrix4x4 before = rot;
  before.glTranslate(10, 0, 0);  // like glTranslatef on the GL stack
  EXPECT_EQ(before, move * rot);
  expectVecNear(before * v, rot * (v + ofVec3f(10, 0, 0)));

  ofMatrix4x4 scaled;
  scaled.glScale(2, 3, 4);
  expectVecNear(scaled * ofVec3f(1, 1, 1), ofVec3f(2, 3, 4));
  expectVecNear(move.transform3x3(v), v);  // directions ignore translation
}

TEST(MatrixTest, QuaternionConversionsAgree) {
  ofSeedRandom(8);
  for (int i = 0; i < 100; ++i) {
    // The axis is not normalised, so the quaternion and getRotated must each handle its length in
    // the same way.
    const ofVec3f axis(ofRandomf(), ofRandomf(), ofRandomf());
    const float angle = ofRandom(-360, 360);
    const ofQuaternion q(angle, axis);
    const ofMatrix4x4 m(q);
    const ofVec3f v(ofRandomf(), ofRandomf(), ofRandomf());
    expectVecNear(m * v, q * v);
    expectVecNear(m * v, v.getRotated(angle, axis), 1e-4f);
    EXPECT_TRUE(m.getRotate().sameRotation(q, 1e-4f));
    // Scale, then turn, then move is the order decompose can take apart. Uneven scaling after the
    // turn would in general shear the axes and leave no such three parts.
    ofMatrix4x4 trs = ofMatrix4x4::newScaleMatrix(2, 3, 0.5f) * m * ofMatrix4x4::newTranslationMatrix(4, 5, 6);
    ofVec3f t, s;
    ofQuaternion r;
    trs.decompose(t, r, s);
    expectVecNear(t, ofVec3f(4, 5, 6));
    expectVecNear(s, ofVec3f(2, 3, 0.5f), 1e-4f);
    EXPECT_TRUE(r.sameRotation(q, 1e-4f));
  }
}

TEST(MatrixTest, InverseUndoesAndSingularIsRefused) {
  ofMatrix4x4 m = ofMatrix4x4::newScaleMatrix(2, 4, 8) * ofMatrix4x4::newRotationMatrix(33, ofVec3f(1, 2, 3)) *
                  ofMatrix4x4::newTranslationMatrix(-3, 7, 1);
  const ofMatrix4x4 id = m * m.getInverse();
  // Indices 0, 5, 10 and 15 are the diagonal of a 4x4 matrix, hence the test for multiples of 5.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(id[i], (i % 5 == 0) ? 1 : 0, 1e-5);
  // A zero scale in y flattens space, so no inverse exists. On refusal the target must keep its
  // earlier value, which the last check confirms.
  ofMatrix4x4 singular = ofMatrix4x4::newScaleMatrix(1, 0, 1);
  ofMatrix4x4 target = ofMatrix4x4::newTranslationMatrix(1, 1, 1);
  EXPECT_FALSE(target.makeInvertOf(singular));
  EXPECT_EQ(target, ofMatrix4x4::newTranslationMatrix(1, 1, 1));
}

TEST(MatrixTest, ProjectionsMatchTheGlFormulas) {
  // gluPerspective(60, 1.5, 1, 100): f = cot(30 deg).
  const ofMatrix4x4 p = ofMatrix4x4::newPerspectiveMatrix(60, 1.5, 1, 100);
  // Half of the 60-degree field of view is 30 degrees, or pi / 6, giving f of about 1.732.
  const double f = 1.0 / std::tan(kPi / 6);
  EXPECT_NEAR(p.get(0, 0), f / 1.5, 1e-5);
  EXPECT_NEAR(p.get(1, 1), f, 1e-5);
  EXPECT_NEAR(p.get(2, 2), (100.0 + 1) / (1 - 100.0), 1e-5);
  EXPECT_NEAR(p.get(2, 3), 2 * 100.0 * 1 / (1 - 100.0), 1e-5);
  // This element puts -z into w, so dividing by w shrinks points with distance in front of the
  // camera.
  EXPECT_EQ(p.get(3, 2), -1);
  EXPECT_EQ(p.get(3, 3), 0);
  // glOrtho(0, 1920, 1080, 0, -1, 1) maps the screen corners to clip corners.
  const ofMatrix4x4 o = ofMatrix4x4::newOrthoMatrix(0, 1920, 1080, 0, -1, 1);
  // Top is 0 and bottom is 1080, so y is flipped: pixel (0, 0) goes to the upper left clip corner,
  // (-1, 1).
  expectVecNear(o * ofVec3f(0, 0, 0), ofVec3f(-1, 1, 0));
  expectVecNear(o * ofVec3f(1920, 1080, 0), ofVec3f(1, -1, 0));
  // A point on the near plane's corner lands on the clip cube's corner.
  expectVecNear(p * ofVec3f(float(1.5 / f), float(1 / f), -1), ofVec3f(1, 1, -1), 1e-4f);
}

TEST(MatrixTest, LookAtViewAndNodeMatrices) {
  const ofVec3f eye(5, 4, 10), center(1, 2, 3), up(0, 1, 0);
  ofMatrix4x4 view;
  view.makeLookAtViewMatrix(eye, center, up);
  expectVecNear(view * eye, ofVec3f(0, 0, 0), 1e-4f);
  const ofVec3f c = view * center;
  EXPECT_NEAR(c.x, 0, 1e-4);
  EXPECT_NEAR(c.y, 0, 1e-4);
  // The view looks along -z, so the centre lies at minus its distance from the eye: the offset
  // (-4, -2, -7) has length sqrt(69), about 8.31.
  EXPECT_NEAR(c.z, -(center - eye).length(), 1e-4);
  // The node matrix places an object at the eye facing the centre, so it must be the inverse of
  // the view matrix.
  const ofMatrix4x4 node = ofMatrix4x4::newLookAtMatrix(eye, center, up);
  const ofMatrix4x4 id = view * node;
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(id[i], (i % 5 == 0) ? 1 : 0, 1e-5);
  // Degenerate up (along the view direction) still gives a proper rotation.
  ofMatrix4x4 straightDown;
  straightDown.makeLookAtViewMatrix(ofVec3f(0, 10, 0), ofVec3f(0, 0, 0), ofVec3f(0, 1, 0));
  // With up parallel to the view their cross product is zero, and normalising that by division
  // would give NaN. The unit scale below shows that the x axis kept its length.
  EXPECT_FALSE(straightDown.isNaN());
  EXPECT_NEAR(straightDown.getScale().x, 1, 1e-5);
}

}  // namespace
