/*
 * Provides easing steps for positions and colours, scaled by frame rate: the factor is 1 at 60
 * frames per second and 2 at 30.
 */
#include "scene/SceneEasing.h"

#include <cmath>

#include "ofLoopClock.h"

float sceneFrameFactor() { return 60.0f / ofGetFrameRate(); }

float sceneEasingAmount(float frameFactor, float lerpSpeed) {
  float t = frameFactor * lerpSpeed;
  // Between 1 and 2 a step overshoots but still closes in; from 2 on it would swing without
  // settling, so it lands on the target.
  if (t >= 2.0f) t = 1.0f;
  return t;
}

ofVec3f sceneEase(const ofVec3f& value, const ofVec3f& target, float t) {
  return ofVec3f(value.x + (target.x - value.x) * t, value.y + (target.y - value.y) * t,
                 value.z + (target.z - value.z) * t);
}

ofColor sceneEaseColor(const ofColor& value, const ofColor& target, float t) {
  const unsigned char from[4] = {value.r, value.g, value.b, value.a};
  const unsigned char to[4] = {target.r, target.g, target.b, target.a};
  unsigned char result[4];
  for (int i = 0; i < 4; ++i) {
    float a = from[i];
    float b = to[i];
    float v = a + (b - a) * t;
    // Rising from 10 to 11 at t 0.1 gives 10.1, which truncation would hold at 10 forever.
    if (from[i] < to[i]) v = std::ceil(v);
    long channel = static_cast<long>(v);  // truncation toward zero
    if (channel < 0) channel = 0;
    if (channel > 255) channel = 255;
    result[i] = static_cast<unsigned char>(channel);
  }
  return ofColor(result[0], result[1], result[2], result[3]);
}
