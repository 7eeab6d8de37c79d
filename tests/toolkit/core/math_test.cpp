/*
 * Checks the scalar helpers for mapping, clamping, angles, distances and cyclic wrapping against
 * values worked out by hand. Tables hold the cases where reversed or empty ranges matter, and a
 * loop feeds them to the helper under test. The tests share no state, so their order is free.
 */
#include "ofMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

struct MapCase {
  float v, inMin, inMax, outMin, outMax;
  bool clamp;
  float expected;
};

TEST(MathTest, MapCases) {
  const MapCase cases[] = {
      {5, 0, 10, 0, 100, false, 50},
      {15, 0, 10, 0, 100, false, 150},  // unclamped extrapolates
      {15, 0, 10, 0, 100, true, 100},
      {-5, 0, 10, 0, 100, true, 0},
      {2, 0, 10, 100, 0, false, 80},   // reversed output
      {-5, 0, 10, 100, 0, true, 100},  // clamp with reversed output bounds
      {15, 0, 10, 100, 0, true, 0},
      {3, 10, 0, 0, 1, false, 0.7f},  // reversed input
      {5, 5, 5, 7, 9, false, 7},      // zero input range: the low output
      {100, 5, 5, 7, 9, true, 7},
      {1, 1, 1 + FLT_EPSILON / 2, -3, 3, false, -3},  // below epsilon counts as zero
      {1.5f, 1.33f, 1.77f, 1.1f, 0.785f, true, 0.9782955f},
  };
  // The case 3 in [10, 0] to [0, 1] gives (3 - 10) / (0 - 10) = 0.7, so the signs of a reversed
  // input cancel.
  for (const MapCase& c : cases) {
    EXPECT_NEAR(ofMap(c.v, c.inMin, c.inMax, c.outMin, c.outMax, c.clamp), c.expected, 1e-5)
        << c.v << " [" << c.inMin << "," << c.inMax << "] -> [" << c.outMin << "," << c.outMax << "] " << c.clamp;
  }
}

TEST(MathTest, LerpClampAndRanges) {
  EXPECT_FLOAT_EQ(ofLerp(10, 20, 0.25f), 12.5f);
  EXPECT_FLOAT_EQ(ofLerp(10, 20, 1.5f), 25);  // not clamped
  EXPECT_FLOAT_EQ(ofClamp(5, 0, 3), 3);
  EXPECT_FLOAT_EQ(ofClamp(-1, 0, 3), 0);
  EXPECT_FLOAT_EQ(ofClamp(2, 0, 3), 2);
  EXPECT_FLOAT_EQ(ofNormalize(15, 10, 20), 0.5f);
  // Unlike ofLerp above, ofNormalize clamps: 25 in [10, 20] would otherwise be 1.5.
  EXPECT_FLOAT_EQ(ofNormalize(25, 10, 20), 1);
  EXPECT_TRUE(ofInRange(3, 3, 4));
  EXPECT_TRUE(ofInRange(4, 3, 4));
  EXPECT_FALSE(ofInRange(4.01f, 3, 4));
  EXPECT_EQ(ofSign(-0.5f), -1);
  // Zero counts as positive, so the result can be used as a factor without wiping out a value.
  EXPECT_EQ(ofSign(0), 1);
  EXPECT_EQ(ofSign(2), 1);
  EXPECT_EQ(ofNextPow2(1), 1);
  EXPECT_EQ(ofNextPow2(513), 1024);
}

TEST(MathTest, AnglesAndDistances) {
  EXPECT_DOUBLE_EQ(RAD_TO_DEG, 57.29577951308232);
  EXPECT_DOUBLE_EQ(DEG_TO_RAD, 0.017453292519943295);
  EXPECT_FLOAT_EQ(ofDegToRad(180), float(PI));
  EXPECT_FLOAT_EQ(ofRadToDeg(float(HALF_PI)), 90);
  EXPECT_FLOAT_EQ(ofDist(0, 0, 3, 4), 5);
  // The differences are 3, 4 and 12, so the distance is the root of 169, which is 13.
  EXPECT_FLOAT_EQ(ofDist(1, 2, 3, 4, 6, 15), std::sqrt(9.0f + 16 + 144));
  EXPECT_FLOAT_EQ(ofDistSquared(0, 0, 3, 4), 25);
}

TEST(MathTest, WrapCases) {
  struct WrapCase {
    float v, from, to, expected;
  } cases[] = {
      {370, 0, 360, 10},      {-10, 0, 360, 350},      {360, 0, 360, 0},       {0, 0, 360, 0},
      {190, -180, 180, -170}, {-180, -180, 180, -180}, {180, -180, 180, -180}, {5, 10, 0, 5},  // bounds in either order
      {7, 3, 3, 3},                                                                            // empty cycle
  };
  // The upper bound wraps to the lower one, and 190 in [-180, 180) becomes 190 - 360 = -170.
  for (const auto& c : cases) EXPECT_NEAR(ofWrap(c.v, c.from, c.to), c.expected, 1e-4) << c.v;
  EXPECT_NEAR(ofAngleDifferenceDegrees(350, 10), 20, 1e-4);
  EXPECT_NEAR(ofAngleDifferenceDegrees(10, 350), -20, 1e-4);
  // The short way from 350 to 10 is +20, so halfway is 350 + 10 = 360; the result is not wrapped
  // back to 0.
  EXPECT_NEAR(ofLerpDegrees(350, 10, 0.5f), 360, 1e-4);
}

}  // namespace
