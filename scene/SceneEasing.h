#pragma once
// The per-frame easing step shared by scene objects and layers.
//
// Every frame each eased value moves by lerp(value, target, t) with
// t = (60 / frame rate) x "speedLerpAnimation" / 1000, so the easing looks the
// same at any frame rate. t is deliberately not limited to 1: values between 1
// and 2 overshoot the target and settle back. From 2 on a step could never
// settle (it mirrors or grows the distance every frame), which happens only at
// low frame rates; such a step jumps to the target instead.

#include "ofColor.h"
#include "ofVec3f.h"

// 60 / the application's frame rate (which is never 0).
float sceneFrameFactor();

// t for a lerp speed (speedLerpAnimation / 1000) at a frame factor.
float sceneEasingAmount(float frameFactor, float lerpSpeed);

// a + (b - a) * t per axis, in single precision.
ofVec3f sceneEase(const ofVec3f& value, const ofVec3f& target, float t);

// Per channel: v = lerp(value, target, t), rounded up on the way up and
// truncated on the way down, so every channel reaches its target exactly for
// 0 < t <= 1. Overshoot past 0 or 255 saturates instead of wrapping around.
ofColor sceneEaseColor(const ofColor& value, const ofColor& target, float t);
