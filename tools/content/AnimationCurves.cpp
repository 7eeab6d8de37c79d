/*
 * Each helper lists key points as value, time in seconds and sometimes an easing name.
 */
#include "tools/content/AnimationCurves.h"

AnimationDesc growAnimation(const std::string& name, float delay, float length) {
  // The second 0 holds the value until delay; delay 0.5 and length 0.3 reach 1 at 0.8.
  return AnimationDesc(name, {KeyPoint(0, 0), KeyPoint(0, delay), KeyPoint(1, delay + length, "EASE_OUT")});
}

AnimationDesc shrinkAnimation(const std::string& name, float length) {
  return AnimationDesc(name, {KeyPoint(1, 0), KeyPoint(0, length, "EASE_IN")});
}

AnimationDesc popAnimation(const std::string& name, float delay) {
  return AnimationDesc(name, {{0, 0}, {0, delay}, {1.1f, delay + 0.25f, "EASE_OUT"}, {1, delay + 0.35f, "EASE_IN"}});
}

AnimationDesc timerAnimation(const std::string& name, float length) {
  return AnimationDesc(name, {KeyPoint(0, 0), KeyPoint(0, length)});
}
