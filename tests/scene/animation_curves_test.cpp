/*
 * Checks the curve functions, which turn the fraction of a segment already passed into an eased
 * fraction, and the tween that applies them between two values. Curves go in as plain integers, so
 * the tests can also pass numbers that have no named curve. The first tests fix what holds across
 * the curves: the mapping from name to number, the exact end values and the clamping. The later
 * ones sample single curves for rise, jumps, rebound and blink count. Nothing here needs a clock
 * or files.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene/AnimationCurves.h"
#include "scene/ofxAnimatableFloat.h"

namespace {

struct NamedCurve {
  const char* name;
  int number;
};

// The numbers are written out instead of taken from the enum, so renumbering a curve fails the
// test. There is no row for 7, and the count NUM_ANIM_CURVES is itself accepted as a name.
const NamedCurve kNamedCurves[] = {
    {"EASE_IN_EASE_OUT", 0},
    {"EASE_IN", 1},
    {"EASE_OUT", 2},
    {"LINEAR", 3},
    {"EARLY_LINEAR", 4},
    {"LATE_LINEAR", 5},
    {"VERY_LATE_LINEAR", 6},
    {"OBJECT_DROP", 8},
    {"TANH", 9},
    {"SINH", 10},
    {"EARLY_SQUARE", 11},
    {"SQUARE", 12},
    {"LATE_SQUARE", 13},
    {"BLINK_5", 14},
    {"BLINK_3", 15},
    {"BLINK_2", 16},
    {"BLINK_AND_FADE_1", 17},
    {"BLINK_AND_FADE_2", 18},
    {"BLINK_AND_FADE_3", 19},
    {"LATE_EASE_IN_EASE_OUT", 20},
    {"VERY_LATE_EASE_IN_EASE_OUT", 21},
    {"QUADRATIC_EASE_IN", 22},
    {"QUADRATIC_EASE_OUT", 23},
    {"EARLY_QUADRATIC_EASE_OUT", 24},
    {"QUADRATIC_BEZIER_PARAM", 25},
    {"EXPONENTIAL_SIGMOID_PARAM", 26},
    {"NUM_ANIM_CURVES", 27},
};

}  // namespace

TEST(AnimationCurves, NamesMapToTheirNumbersExactly) {
  for (const NamedCurve& c : kNamedCurves) EXPECT_EQ(curveFromName(c.name), c.number) << c.name;
  // Anything else, letter case included, and the absent name: ease in and out.
  for (const char* other : {"", "linear", "Linear", "LINEAR ", "BOUNCE", "7"}) {
    // The fallback is number 0, the same result as for the real name EASE_IN_EASE_OUT, so a caller
    // cannot tell an unknown name from that curve.
    EXPECT_EQ(curveFromName(other), EASE_IN_EASE_OUT) << '"' << other << '"';
  }
}

TEST(AnimationCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The range takes in the gap at 7 and the count at 27. The comparisons are exact, so a curve
  // computed by a formula must still land on 0 and 1 without a rounding error.
  for (int curve = 0; curve <= 27; ++curve) {
    EXPECT_EQ(animationCurveValue(curve, 0.0f), 0.0f) << curve;
    EXPECT_EQ(animationCurveValue(curve, 1.0f), 1.0f) << curve;
    // Outside the segment the fraction is clamped.
    EXPECT_EQ(animationCurveValue(curve, -0.5f), 0.0f) << curve;
    EXPECT_EQ(animationCurveValue(curve, 1.5f), 1.0f) << curve;
    // NaN fails every ordered comparison, so a clamp made only of "below 0" and "above 1" would
    // let it through; the start value is expected instead.
    EXPECT_EQ(animationCurveValue(curve, NAN), 0.0f) << curve;
  }
}

TEST(AnimationCurves, LinearAndUnnamedNumbersAreTheIdentity) {
  // 7 is the gap in the numbering, 27 the count, and 99 and -1 lie outside it. All of them must
  // act like LINEAR and not fail.
  for (int curve : {int(LINEAR), 7, int(NUM_ANIM_CURVES), 99, -1}) {
    for (float x : {0.1f, 0.25f, 0.5f, 0.9f}) EXPECT_FLOAT_EQ(animationCurveValue(curve, x), x) << curve;
  }
}

TEST(AnimationCurves, EasingCurvesRiseMonotonically) {
  // The drop and the blinking curves are left out because they fall back on their way to 1.
  const int rising[] = {EASE_IN_EASE_OUT,
                        EASE_IN,
                        EASE_OUT,
                        EARLY_LINEAR,
                        LATE_LINEAR,
                        VERY_LATE_LINEAR,
                        TANH,
                        SINH,
                        EARLY_SQUARE,
                        SQUARE,
                        LATE_SQUARE,
                        LATE_EASE_IN_EASE_OUT,
                        VERY_LATE_EASE_IN_EASE_OUT,
                        QUADRATIC_EASE_IN,
                        QUADRATIC_EASE_OUT,
                        EARLY_QUADRATIC_EASE_OUT,
                        QUADRATIC_BEZIER_PARAM,
                        EXPONENTIAL_SIGMOID_PARAM};
  for (int curve : rising) {
    float previous = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
      float value = animationCurveValue(curve, i / 1000.0f);
      // The margin of 1e-6 forgives float rounding between neighbouring samples. ASSERT stops at
      // the first bad sample, which keeps one broken curve from reporting hundreds of failures.
      ASSERT_GE(value, previous - 1e-6f) << "curve " << curve << " at " << i / 1000.0f;
      ASSERT_LE(value, 1.0f + 1e-6f) << curve;
      previous = value;
    }
  }
}

TEST(AnimationCurves, ShapesMatchTheirNames) {
  // Ease in starts slowly, ease out quickly; both in the middle of the road.
  EXPECT_LT(animationCurveValue(EASE_IN, 0.25f), 0.25f);
  EXPECT_GT(animationCurveValue(EASE_OUT, 0.25f), 0.25f);
  EXPECT_NEAR(animationCurveValue(EASE_IN_EASE_OUT, 0.5f), 0.5f, 1e-6f);
  // 0.5 squared is 0.25, and the ease out is its mirror image, 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(animationCurveValue(QUADRATIC_EASE_IN, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(animationCurveValue(QUADRATIC_EASE_OUT, 0.5f), 0.75f);
  // Early curves are done early, late ones have not started yet.
  EXPECT_EQ(animationCurveValue(EARLY_LINEAR, 0.6f), 1.0f);
  EXPECT_EQ(animationCurveValue(EARLY_QUADRATIC_EASE_OUT, 0.6f), 1.0f);
  EXPECT_EQ(animationCurveValue(LATE_LINEAR, 0.4f), 0.0f);
  EXPECT_EQ(animationCurveValue(VERY_LATE_LINEAR, 0.7f), 0.0f);
  EXPECT_EQ(animationCurveValue(LATE_EASE_IN_EASE_OUT, 0.4f), 0.0f);
  EXPECT_EQ(animationCurveValue(VERY_LATE_EASE_IN_EASE_OUT, 0.7f), 0.0f);
  // Square curves jump, at a quarter, a half and three quarters.
  EXPECT_EQ(animationCurveValue(EARLY_SQUARE, 0.2f), 0.0f);
  EXPECT_EQ(animationCurveValue(EARLY_SQUARE, 0.3f), 1.0f);
  EXPECT_EQ(animationCurveValue(SQUARE, 0.45f), 0.0f);
  EXPECT_EQ(animationCurveValue(SQUARE, 0.55f), 1.0f);
  EXPECT_EQ(animationCurveValue(LATE_SQUARE, 0.7f), 0.0f);
  EXPECT_EQ(animationCurveValue(LATE_SQUARE, 0.8f), 1.0f);
  // The drop overshoots into a small rebound before it settles.
  float lowest = 1.0f;
  // The scan starts at 0.76 to look at the rebound alone; taken from the start, the minimum would
  // be the 0 at which the curve begins.
  for (int i = 760; i < 1000; ++i) lowest = std::min(lowest, animationCurveValue(OBJECT_DROP, i / 1000.0f));
  EXPECT_NEAR(lowest, 0.95f, 0.01f);
}

TEST(AnimationCurves, BlinkCurvesBlinkTheirNumberOfTimes) {
  struct Blink {
    int curve;
    int blinks;
    float span;  // part of the segment that blinks
  };
  for (Blink b :
       {Blink{BLINK_5, 5, 1.0f}, Blink{BLINK_3, 3, 1.0f}, Blink{BLINK_2, 2, 1.0f}, Blink{BLINK_AND_FADE_1, 1, 0.5f},
        Blink{BLINK_AND_FADE_2, 2, 0.5f}, Blink{BLINK_AND_FADE_3, 3, 0.5f}}) {
    int risingEdges = 0;
    float previous = 0.0f;
    // The end x = 1 is left out: the value there is 1 for every curve, so one that is off just
    // before it would show an extra rising edge.
    for (int i = 1; i < 10000; ++i) {
      float x = i / 10000.0f;
      // Past its span a fading curve takes values between 0 and 1, which the check for pure on and
      // off below would reject.
      if (x >= b.span) break;
      float value = animationCurveValue(b.curve, x);
      ASSERT_TRUE(value == 0.0f || value == 1.0f) << b.curve << " at " << x;
      if (previous == 0.0f && value == 1.0f) ++risingEdges;
      previous = value;
    }
    EXPECT_EQ(risingEdges, b.blinks) << b.curve;
  }
  // The fading ones fade in over their second half.
  EXPECT_NEAR(animationCurveValue(BLINK_AND_FADE_2, 0.75f), 0.5f, 1e-6f);
}

TEST(AnimatableFloat, InterpolatesAlongItsCurveAndClampsTheFraction) {
  ofxAnimatableFloat tween;
  tween.setCurve(QUADRATIC_EASE_IN);
  tween.animateFromTo(10.0f, 30.0f);
  EXPECT_FLOAT_EQ(tween.getCurrentValue(), 10.0f);
  // The argument is a fraction, not a percentage: 0.5 is half way. The curve turns it into 0.25,
  // and 10 + 20 * 0.25 gives 15.
  tween.setPercentDone(0.5f);
  EXPECT_FLOAT_EQ(tween.getCurrentValue(), 15.0f);
  tween.setPercentDone(-3.0f);
  EXPECT_FLOAT_EQ(tween.getCurrentValue(), 10.0f);
  tween.setPercentDone(7.0f);
  EXPECT_FLOAT_EQ(tween.getCurrentValue(), 30.0f);
}
