/*
 * Turns a curve number and a time fraction into an eased fraction. animationCurveValue settles the
 * two ends itself and passes what lies between to shapedValue, which picks the formula and builds
 * many curves from the small helpers above it. curveFromName is the separate way in for files,
 * giving the number that keyframes store. Nothing here keeps state apart from the constant name
 * table.
 */
#include "scene/AnimationCurves.h"

#include <cmath>
#include <unordered_map>

namespace {

constexpr double kPi = 3.14159265358979323846;

double easeInOut(double x) { return 0.5 - 0.5 * std::cos(kPi * x); }

// Linear rise from 0 to 1 between the two fractions, flat outside.
double ramp(double x, double from, double to) {
  if (x <= from) return 0.0;
  if (x >= to) return 1.0;
  return (x - from) / (to - from);
}

// 0 and 1 alternating over `phases` equal phases of [0, span), starting at 0.
double blink(double x, int phases, double span) {
  // With an even number of phases the last one is 1, which meets the curve's end value. For 6
  // phases over a span of 1, x = 0.25 gives 1.5, so phase 1 and the value 1.
  int phase = static_cast<int>(std::floor(x / span * phases));
  return (phase % 2 == 1) ? 1.0 : 0.0;
}

// Quadratic Bezier from (0,0) over the control point (a,b) to (1,1), as y of x.
double quadraticBezier(double x, double a, double b) {
  // x(s) = (1 - 2a) s^2 + 2a s, monotone for a in [0, 1].
  double quadratic = 1.0 - 2.0 * a;
  double s;
  // At a = 0.5 the square term vanishes and the root formula would divide by zero, so the
  // remaining linear equation x = 2a s is solved instead.
  if (std::fabs(quadratic) < 1e-9) {
    s = (a > 0.0) ? x / (2.0 * a) : x;
  } else {
    // This root runs from s = 0 at x = 0 to s = 1 at x = 1. With a = 0.25, b = 0.75 and x = 0.5, s
    // is about 0.618 and the result about 0.736.
    s = (-2.0 * a + std::sqrt(4.0 * a * a + 4.0 * quadratic * x)) / (2.0 * quadratic);
  }
  return 2.0 * (1.0 - s) * s * b + s * s;
}

double sigmoid(double v) { return 1.0 / (1.0 + std::exp(-v)); }

// A plain sigmoid never reaches 0 or 1, so its values at both ends are stretched onto them.
// Steepness 0.5 gives k = 12, and x = 0.25 then yields about 0.045.
double exponentialSigmoid(double x, double steepness) {
  double k = 2.0 + 20.0 * steepness;
  double low = sigmoid(-k * 0.5);
  double high = sigmoid(k * 0.5);
  return (sigmoid(k * (x - 0.5)) - low) / (high - low);
}

// Expects x strictly between 0 and 1; some shapes give a wrong value at the ends.
double shapedValue(int curve, double x, const AnimationCurveParameters& p) {
  switch (curve) {
    case EASE_IN_EASE_OUT:
      return easeInOut(x);
    case EASE_IN:
      return 1.0 - std::cos(kPi * 0.5 * x);
    case EASE_OUT:
      return std::sin(kPi * 0.5 * x);
    case EARLY_LINEAR:
      return ramp(x, 0.0, 0.5);
    case LATE_LINEAR:
      return ramp(x, 0.5, 1.0);
    case VERY_LATE_LINEAR:
      return ramp(x, 0.75, 1.0);
    case OBJECT_DROP: {
      // Falls with growing speed, lands at 3/4 of the time and rebounds once.
      const double landing = 0.75;
      // Both parts give 1 at the landing, so the curve has no jump there. x = 0.375 is half the
      // fall and gives 0.25; the rebound is furthest back at x = 0.875, with 0.95 for an amplitude
      // of 0.05.
      if (x < landing) {
        double f = x / landing;
        return f * f;
      }
      return 1.0 - p.dropBounceAmplitude * std::sin(kPi * (x - landing) / (1.0 - landing));
    }
    case TANH: {
      const double k = 3.0;
      // Dividing by tanh(k) makes the ends meet 0 and 1. The change is fastest in the middle,
      // whereas SINH below is slowest there: x = 0.75 gives about 0.955 here and about 0.606
      // there.
      return 0.5 + 0.5 * std::tanh(k * (2.0 * x - 1.0)) / std::tanh(k);
    }
    case SINH: {
      const double k = 3.0;
      return 0.5 + 0.5 * std::sinh(k * (2.0 * x - 1.0)) / std::sinh(k);
    }
    case EARLY_SQUARE:
      return x < 0.25 ? 0.0 : 1.0;
    case SQUARE:
      return x < 0.5 ? 0.0 : 1.0;
    case LATE_SQUARE:
      return x < 0.75 ? 0.0 : 1.0;
    case BLINK_5:
      return blink(x, 10, 1.0);
    case BLINK_3:
      return blink(x, 6, 1.0);
    case BLINK_2:
      return blink(x, 4, 1.0);
    case BLINK_AND_FADE_1:
    case BLINK_AND_FADE_2:
    case BLINK_AND_FADE_3: {
      // Blinks during the first half, then fades in over the second.
      int blinks = curve - BLINK_AND_FADE_1 + 1;
      // The blink count relies on the three curve numbers being consecutive. BLINK_AND_FADE_2 has
      // 4 phases in the first half, so x = 0.2 falls in phase 1 and gives 1; at 0.5 the value
      // drops to 0 for the fade.
      if (x < 0.5) return blink(x, 2 * blinks, 0.5);
      return ramp(x, 0.5, 1.0);
    }
    case LATE_EASE_IN_EASE_OUT:
      return x < 0.5 ? 0.0 : easeInOut(ramp(x, 0.5, 1.0));
    case VERY_LATE_EASE_IN_EASE_OUT:
      return x < 0.75 ? 0.0 : easeInOut(ramp(x, 0.75, 1.0));
    case QUADRATIC_EASE_IN:
      return x * x;
    case QUADRATIC_EASE_OUT:
      return 1.0 - (1.0 - x) * (1.0 - x);
    case EARLY_QUADRATIC_EASE_OUT: {
      if (x >= 0.5) return 1.0;
      // The whole ease-out is squeezed into the first half: x = 0.25 gives f = 0.5 and the value
      // 0.75.
      double f = 1.0 - 2.0 * x;
      return 1.0 - f * f;
    }
    case QUADRATIC_BEZIER_PARAM:
      return quadraticBezier(x, p.bezierA, p.bezierB);
    case EXPONENTIAL_SIGMOID_PARAM:
      return exponentialSigmoid(x, p.sigmoidSteepness);
    case LINEAR:
    case NUM_ANIM_CURVES:
    default:
      return x;
  }
}

}  // namespace

int curveFromName(const std::string& name) {
  // Built once, on the first call. A new curve cannot be chosen from a file until its name is
  // listed here.
  static const std::unordered_map<std::string, int> kNames = {
      {"EASE_IN_EASE_OUT", EASE_IN_EASE_OUT},
      {"EASE_IN", EASE_IN},
      {"EASE_OUT", EASE_OUT},
      {"LINEAR", LINEAR},
      {"EARLY_LINEAR", EARLY_LINEAR},
      {"LATE_LINEAR", LATE_LINEAR},
      {"VERY_LATE_LINEAR", VERY_LATE_LINEAR},
      {"OBJECT_DROP", OBJECT_DROP},
      {"TANH", TANH},
      {"SINH", SINH},
      {"EARLY_SQUARE", EARLY_SQUARE},
      {"SQUARE", SQUARE},
      {"LATE_SQUARE", LATE_SQUARE},
      {"BLINK_5", BLINK_5},
      {"BLINK_3", BLINK_3},
      {"BLINK_2", BLINK_2},
      {"BLINK_AND_FADE_1", BLINK_AND_FADE_1},
      {"BLINK_AND_FADE_2", BLINK_AND_FADE_2},
      {"BLINK_AND_FADE_3", BLINK_AND_FADE_3},
      {"LATE_EASE_IN_EASE_OUT", LATE_EASE_IN_EASE_OUT},
      {"VERY_LATE_EASE_IN_EASE_OUT", VERY_LATE_EASE_IN_EASE_OUT},
      {"QUADRATIC_EASE_IN", QUADRATIC_EASE_IN},
      {"QUADRATIC_EASE_OUT", QUADRATIC_EASE_OUT},
      {"EARLY_QUADRATIC_EASE_OUT", EARLY_QUADRATIC_EASE_OUT},
      {"QUADRATIC_BEZIER_PARAM", QUADRATIC_BEZIER_PARAM},
      {"EXPONENTIAL_SIGMOID_PARAM", EXPONENTIAL_SIGMOID_PARAM},
      {"NUM_ANIM_CURVES", NUM_ANIM_CURVES},
  };
  auto found = kNames.find(name);
  return found == kNames.end() ? EASE_IN_EASE_OUT : found->second;
}

float animationCurveValue(int curve, float x, const AnimationCurveParameters& parameters) {
  // The end points are exact for every curve, whatever rounding the shapes have.
  if (!(x > 0.0f)) return 0.0f;  // also catches NaN
  // The blink curves need this as well: at x = 1, BLINK_5 would compute phase 10, an even one, and
  // end on 0.
  if (x >= 1.0f) return 1.0f;
  return static_cast<float>(shapedValue(curve, x, parameters));
}
