#include "app/helpers/WanderingPoint.h"

#include "ofLoopClock.h"
#include "ofRandom.h"

#include <algorithm>
#include <cmath>

WanderingPoint WanderingPoint::around(const ofVec2f& centre, float half, float speed) {
  WanderingPoint p;
  p.centerX = p.x = centre.x;
  p.centerY = p.y = centre.y;
  p.halfWidth = p.halfHeight = half;
  p.speed = speed;
  const ofVec2f target = p.randomTarget();
  p.targetX = target.x;
  p.targetY = target.y;
  return p;
}

ofVec2f WanderingPoint::randomTarget() const {
  return ofVec2f(ofRandom(centerX - halfWidth, centerX + halfWidth),
                 ofRandom(centerY - halfHeight, centerY + halfHeight));
}

bool WanderingPoint::needsTarget() const { return std::hypot(targetX - x, targetY - y) < 2; }

void WanderingPoint::step(float stepPixels) {
  auto move = [stepPixels](float& v, float target) {
    if (target > v)
      v += stepPixels;
    else if (target < v)
      v -= stepPixels;
  };
  move(x, targetX);
  move(y, targetY);
}

ofVec2f WanderingPoint::update() {
  const float rate = ofGetFrameRate();
  const uint64_t now = ofGetElapsedTimeMicros();
  const double frameMicros = 1e6 / rate;
  int steps = 1;
  uint64_t reached = now;
  if (updatedOnce && now > updatedAtMicros) {
    const long frames = std::lround(double(now - updatedAtMicros) / frameMicros);
    steps = static_cast<int>(std::clamp(frames, 1L, long(kMostCatchUpSteps)));
    // Rounded afresh from each call's own time, calls a few frames and a
    // fraction apart would gain or lose up to half a step each.
    if (frames == steps) reached = updatedAtMicros + static_cast<uint64_t>(std::llround(double(steps) * frameMicros));
  }
  updatedOnce = true;
  updatedAtMicros = reached;
  const float stepPixels = 60.f / rate * speed;
  for (int i = 0; i < steps; ++i) {
    if (needsTarget()) {
      ofVec2f t = randomTarget();
      targetX = t.x;
      targetY = t.y;
    }
    step(stepPixels);
  }
  return ofVec2f(x, y);
}

ofVec2f WanderingPoint::shown() const {
  return ofVec2f(centerX + std::round(x - centerX), centerY + std::round(y - centerY));
}

uint64_t WanderingPoint::millisUntilShownMoves() const {
  if (speed <= 0) return UINT64_MAX;
  const float rate = ofGetFrameRate();
  const float stepPixels = 60.f / rate * speed;
  const ofVec2f shownNow = shown();
  // The steps ahead, without the random targets: the first one that takes a
  // target or moves the shown place ends the look.
  WanderingPoint ahead = *this;
  int steps = 0;
  while (steps < kMostCatchUpSteps) {
    if (ahead.needsTarget()) break;
    ahead.step(stepPixels);
    ++steps;
    if (ahead.shown() != shownNow) break;
  }
  // An update that long after the time the steps so far stand for takes
  // those steps at once.
  const double now = double(ofGetElapsedTimeMicros());
  const double due = (updatedOnce ? double(updatedAtMicros) : now) + double(steps) * 1e6 / rate;
  return due > now ? static_cast<uint64_t>((due - now) / 1000.0) : 0;
}
