/*
 * Moves the background balls. create() replaces the list with balls at random places, and update()
 * steps each one's exact position every call, while the shown position follows only in the ball's
 * turn.
 */
#include "games/action/microbes/BackgroundBalls.h"

#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofRandom.h"

namespace action::microbes {

namespace {

// One axis one step toward its target.
float stepToward(float at, float target, float step) {
  if (at < target) return at + step;
  if (at > target) return at - step;
  return at;
}

}  // namespace

void BackgroundBalls::create(float width, float height, int count, float speed) {
  width_ = width;
  height_ = height;
  speed_ = speed;
  balls_.clear();
  for (int i = 0; i < count; ++i) {
    BackgroundBall b;
    b.targetX = ofRandom(0, width);
    b.targetY = ofRandom(0, height);
    b.x = ofRandom(0, width);
    b.y = ofRandom(0, height);
    // The cast drops the fraction, so draws from 1 up to 7 give kinds 1 to 6.
    b.kind = static_cast<int>(ofRandom(1, 7));
    b.shown.place(ofVec2f(b.x, b.y));
    balls_.push_back(b);
  }
}

void BackgroundBalls::update(int shownGroup) {
  // Scaled by frame rate to keep the pace: speed 0.1 gives 0.2 pixels a step at 30 frames a
  // second.
  const float s = speed_ * 60.0f / ofGetFrameRate();
  for (std::size_t i = 0; i < balls_.size(); ++i) {
    BackgroundBall& b = balls_[i];
    if (ofDist(b.x, b.y, b.targetX, b.targetY) < 2.0f) {
      b.targetX = ofRandom(0, width_);
      b.targetY = ofRandom(0, height_);
    }
    b.x = stepToward(b.x, b.targetX, s);
    b.y = stepToward(b.y, b.targetY, s);
    if (static_cast<int>(i % kGroups) == shownGroup) b.shown.follow(ofVec2f(b.x, b.y), PixelDrift::kAtOnce);
  }
}

}  // namespace action::microbes
