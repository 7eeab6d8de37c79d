#pragma once
// Scalar helpers: mapping, interpolation, clamping, angles and distances.

#include "ofMathConstants.h"

// Maps value from [inputMin, inputMax] to [outputMin, outputMax] linearly. A
// zero input range (|inputMax - inputMin| < FLT_EPSILON) returns outputMin.
// With clamp the result is kept between the two output bounds (in either order).
float ofMap(float value, float inputMin, float inputMax, float outputMin, float outputMax, bool clamp = false);

// start + (stop - start) * amount, in float (amount is not clamped).
float ofLerp(float start, float stop, float amount);
// value < min ? min : (value > max ? max : value).
float ofClamp(float value, float min, float max);
// (value - min) / (max - min), clamped to [0, 1]; 0 for an empty range.
float ofNormalize(float value, float min, float max);

float ofDegToRad(float degrees);
float ofRadToDeg(float radians);

float ofDist(float x1, float y1, float x2, float y2);
float ofDist(float x1, float y1, float z1, float x2, float y2, float z2);
float ofDistSquared(float x1, float y1, float x2, float y2);
float ofDistSquared(float x1, float y1, float z1, float x2, float y2, float z2);

// -1 for negative numbers, 1 otherwise (0 counts as positive).
int ofSign(float n);
// min <= t <= max.
bool ofInRange(float t, float min, float max);
// The value wrapped into [from, to) (to and from may come in either order).
float ofWrap(float value, float from, float to);
// Into [-180, 180) degrees and [-PI, PI) radians.
float ofWrapDegrees(float angle, float from = -180, float to = 180);
float ofWrapRadians(float angle, float from = -float(PI), float to = float(PI));
// Shortest signed difference target - current, in [-180, 180).
float ofAngleDifferenceDegrees(float currentAngle, float targetAngle);
float ofAngleDifferenceRadians(float currentAngle, float targetAngle);
// Lerp of angles along the shorter way round.
float ofLerpDegrees(float currentAngle, float targetAngle, float pct);
float ofLerpRadians(float currentAngle, float targetAngle, float pct);
// The smallest power of two >= a (1 for a <= 1).
int ofNextPow2(int a);
bool ofIsFloatEqual(float a, float b);
