#pragma once
// A point that drifts at random inside a small rectangle around its centre;
// it makes buttons and fireflies wobble.

#include "ofVec2f.h"

#include <cstdint>

struct WanderingPoint {
  float centerX = 0, centerY = 0;  // rest position
  float x = 0, y = 0;              // current point
  float targetX = 0, targetY = 0;  // where it is heading
  float halfWidth = 0, halfHeight = 0;
  float speed = 0;  // pixels per frame at 60 frames per second
  // Whether update() ran, and the time on the loop clock, in microseconds,
  // that the steps taken so far stand for: the last update's time, less or
  // more the part of a frame its rounding to whole steps left over.
  bool updatedOnce = false;
  uint64_t updatedAtMicros = 0;

  // Frames at most that one update() catches up (a point left without
  // updates for long goes on from where it was).
  static constexpr int kMostCatchUpSteps = 120;

  // A point resting at `centre` that wanders within `half` pixels of it on
  // each axis, already heading for its first random target.
  static WanderingPoint around(const ofVec2f& centre, float half, float speed);

  // A random point inside the rectangle.
  ofVec2f randomTarget() const;
  // Steps toward the target on each axis separately, at a fixed step of
  // speed x 60 / frame rate; a new target first when within 2 pixels. One
  // step for every frame at the loop clock's frame rate that passed since
  // the last call (so a loop that slept between updates keeps the speed),
  // and at least one: at the frame rate, every call is one step. What is
  // left of a frame, ahead or behind, counts in the next call, so calls a
  // few frames and a fraction apart keep the pace too.
  ofVec2f update();
  // Where the point is shown: its centre, moved by the point's offset from
  // it rounded to whole pixels (the picture changes only by whole pixels,
  // not each frame by a tenth of one).
  ofVec2f shown() const;
  // Milliseconds of the loop clock until an update could next change
  // shown() or take a new target: the frames that many steps take at the
  // frame rate, rounded down (0 when it takes a target at once); never for
  // a point that does not move (UINT64_MAX).
  uint64_t millisUntilShownMoves() const;

 private:
  void step(float stepPixels);
  bool needsTarget() const;
};
