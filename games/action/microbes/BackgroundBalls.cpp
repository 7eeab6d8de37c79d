#include "games/action/microbes/BackgroundBalls.h"

#include <string>

#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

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
    b.kind = static_cast<int>(ofRandom(1, 7));
    balls_.push_back(b);
  }
}

void BackgroundBalls::update() {
  const float s = speed_ * 60.0f / ofGetFrameRate();
  for (BackgroundBall& b : balls_) {
    if (ofDist(b.x, b.y, b.targetX, b.targetY) < 2.0f) {
      b.targetX = ofRandom(0, width_);
      b.targetY = ofRandom(0, height_);
    }
    b.x = stepToward(b.x, b.targetX, s);
    b.y = stepToward(b.y, b.targetY, s);
  }
}

void BackgroundBalls::draw(ofxInteractive& scene) {
  for (const BackgroundBall& b : balls_) {
    ofxInteractiveObject* picture = scene.getObject("balls", "bgrBall" + std::to_string(b.kind));
    if (picture == nullptr) continue;
    picture->setTargetPosition(b.x - 100, b.y - 100, 0, true);
    picture->draw();
  }
}

}  // namespace action
