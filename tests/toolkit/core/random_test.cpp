/*
 * Checks the float generator, the 15-bit integer generator and the shuffle for bounds,
 * repeatability and even spread. Most tests seed first, so a statistical check sees the same draws
 * on each run. ofSeedRandom sets both generators, while ofSeedRand15 is enough to repeat the
 * integers and the shuffles.
 */
#include "ofRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace {

TEST(RandomTest, BoundsAreHalfOpenWhateverTheOrder) {
  ofSeedRandom(12345);
  struct Range {
    float a, b;
  };
  // Near 1e6 neighbouring floats are 0.0625 apart, so scaling a draw can round up onto the
  // excluded bound; the last range exercises that.
  const Range ranges[] = {{0, 1}, {1, 0}, {-5, 5}, {5, -5}, {100, 100.5f}, {-3, -7}, {0, 1e-6f}, {1e6f, 1e6f + 100}};
  for (const Range& r : ranges) {
    const float lo = std::min(r.a, r.b), hi = std::max(r.a, r.b);
    float seenMin = hi, seenMax = lo;
    for (int i = 0; i < 20000; ++i) {
      const float v = ofRandom(r.a, r.b);
      ASSERT_GE(v, lo) << r.a << " " << r.b;
      ASSERT_LT(v, hi) << r.a << " " << r.b;
      seenMin = std::min(seenMin, v);
      seenMax = std::max(seenMax, v);
    }
    // The draws spread over the range, not one end of it.
    EXPECT_LE(seenMin, lo + (hi - lo) * 0.01f);
    // With 20000 even draws, missing the top hundredth of the range has a chance of about 0.99 to
    // the power 20000, practically nil.
    EXPECT_GE(seenMax, hi - (hi - lo) * 0.01f);
  }
}

TEST(RandomTest, EqualBoundsReturnThatValue) {
  EXPECT_EQ(ofRandom(3.5f, 3.5f), 3.5f);
  EXPECT_EQ(ofRandom(0.0f), 0.0f);
  EXPECT_EQ(ofRandom(-2.0f, -2.0f), -2.0f);
}

TEST(RandomTest, RangeOfOneFloatStepNeverReturnsTheUpperBound) {
  // No float lies between these two bounds, so excluding the upper one leaves lo as the sole valid
  // result.
  const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ofRandom(lo, hi), lo);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ofRandom(hi, lo), lo);
}

TEST(RandomTest, SingleBoundAndUnitForms) {
  ofSeedRandom(7);
  for (int i = 0; i < 5000; ++i) {
    const float a = ofRandom(10.0f), b = ofRandom(-10.0f), f = ofRandomf(), u = ofRandomuf();
    ASSERT_TRUE(a >= 0 && a < 10);
    // A single negative bound mirrors the range: -10 itself is excluded and 0 is allowed, whereas
    // the two-bound form excludes its higher end.
    ASSERT_TRUE(b > -10 && b <= 0);
    ASSERT_TRUE(f >= -1 && f < 1);
    ASSERT_TRUE(u >= 0 && u < 1);
  }
}

TEST(RandomTest, SeedMakesTheFloatSequenceReproducible) {
  ofSeedRandom(99);
  std::vector<float> first;
  for (int i = 0; i < 10; ++i) first.push_back(ofRandom(0, 100));
  ofSeedRandom(99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ofRandom(0, 100), first[i]);
  ofSeedRandom(100);
  int same = 0;
  for (int i = 0; i < 10; ++i) same += ofRandom(0, 100) == first[i];
  // Single coincidences are tolerated; the check fails just when all ten values repeat under the
  // other seed.
  EXPECT_LT(same, 10);
}

TEST(RandomTest, MeanOfUniformDrawsIsCentred) {
  ofSeedRandom(2024);
  double sum = 0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) sum += ofRandom(-1.0f, 3.0f);
  // The centre is (-1 + 3) / 2 = 1. The mean of 100000 draws has a standard error near 0.004, so
  // 0.02 leaves about five of them.
  EXPECT_NEAR(sum / n, 1.0, 0.02);
}

TEST(Rand15Test, MatchesTheClassicRandSequence) {
  // The well-known first values of the classic C library generator after srand(1).
  ofSeedRand15(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int e : expected) EXPECT_EQ(ofRand15(), e);
}

TEST(Rand15Test, StaysInFifteenBitsAndCoversTheRange) {
  ofSeedRand15(4242);
  int lo = OF_RAND15_MAX, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const int v = ofRand15();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, OF_RAND15_MAX);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // About six draws fall on each of the 32768 values, so both ends can be expected, and the fixed
  // seed keeps the outcome repeatable.
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 32767);
}

TEST(Rand15Test, SeedingIsReproducibleAndOfSeedRandomSeedsIt) {
  ofSeedRand15(77);
  std::vector<int> a;
  for (int i = 0; i < 20; ++i) a.push_back(ofRand15());
  ofSeedRandom(77);
  // The integers must match those after ofSeedRand15(77), so both seeding calls have to leave this
  // generator in the same state.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ofRand15(), a[i]);
}

TEST(Rand15Test, BelowStaysBelowForSmallAndLargeRanges) {
  ofSeedRand15(5);
  // An empty range has no valid index; the answer is 0, so callers must check for emptiness before
  // using it as one.
  EXPECT_EQ(ofRand15Below(0), 0u);
  EXPECT_EQ(ofRand15Below(1), 0u);
  std::size_t maxSeen = 0;
  for (int i = 0; i < 100000; ++i) {
    const std::size_t v = ofRand15Below(100000);
    ASSERT_LT(v, 100000u);
    maxSeen = std::max(maxSeen, v);
  }
  EXPECT_GT(maxSeen, 90000u);  // reaches beyond what one 15-bit draw can
}

TEST(ShuffleTest, PermutesReproduciblyAndEvenly) {
  std::vector<int> v(50);
  std::iota(v.begin(), v.end(), 0);
  ofSeedRand15(3);
  std::vector<int> a = v;
  ofShuffle(a.begin(), a.end());
  ofSeedRand15(3);
  std::vector<int> b = v;
  ofShuffle(b.begin(), b.end());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, v);
  // Sorting back to the start sequence shows that no item was lost or duplicated.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, v);

  // All six orders of three items, each about a sixth of the time.
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 60000; ++i) {
    std::vector<int> three = {1, 2, 3};
    ofShuffle(three.begin(), three.end());
    ++counts[three];
  }
  ASSERT_EQ(counts.size(), 6u);
  // The expected count is 60000 / 6 = 10000 with a standard deviation near 91, so 500 is generous
  // for an even shuffle yet catches a biased one. The draws continue from the state left above, so
  // an added shuffle changes the counts.
  for (const auto& [order, n] : counts) EXPECT_NEAR(n, 10000, 500);

  std::vector<int> empty, one = {9};
  ofShuffle(empty.begin(), empty.end());
  ofShuffle(one.begin(), one.end());
  EXPECT_EQ(one, std::vector<int>{9});
}

}  // namespace
