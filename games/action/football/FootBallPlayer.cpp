/*
 * Drives a round physics body from a finger's movement. After setup has made the body, grab ties a
 * touch to the player and moveTouch only notes where the finger is; update then turns the distance
 * covered since the last update into velocity, place and heading. advanceFigure uses the moving
 * flag that update leaves behind. Without a body, active_ stays false and these calls do nothing.
 */
#include "games/action/football/FootBallPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ofxBox2d.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::football {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;
// A player whose figures are all missing still needs a body.
constexpr float kFallbackRadius = 55;

const char* figurePrefix(int team, bool goalkeeper) {
  if (team == 0) return goalkeeper ? "goalkeeperRed_" : "Red_";
  return goalkeeper ? "goalkeeperBlue_" : "Blue_";
}

}  // namespace

bool FootBallPlayer::setup(const FootBallPlayerEntry& entry, ofxInteractive& scene, ofxBox2d& world) {
  team_ = entry.team;
  goalkeeper_ = entry.goalkeeper;
  rotate_ = entry.rotate;
  home_ = base_ = touchPoint_ = prevTouchPoint_ = entry.home;
  range_ = entry.range;
  // Makes the height non-negative, which the std::clamp in update needs: its lower bound must not
  // exceed the upper one.
  range_.standardize();
  keeperPower_ = entry.keeperPower;
  strikePower_ = entry.strikePower;
  const double r = static_cast<double>(rotate_) * kDegreesToRadians;
  // A point 50 units behind the player: with rotate 0 it lies straight below home, so home -
  // facingRef_ points up the screen.
  facingRef_.set(static_cast<float>(home_.x - 50 * std::sin(r)), static_cast<float>(home_.y + 50 * std::cos(r)));
  if (team_ != 0 && team_ != 1) {
    std::printf("load players error\n");
    std::fflush(stdout);
    return false;
  }
  const int count = goalkeeper_ ? 3 : 5;
  for (int i = 1; i <= count; ++i) {
    if (ofxInteractiveObject* o = scene.getObject("players", figurePrefix(team_, goalkeeper_) + std::to_string(i))) {
      figures_.push_back(o);
    }
  }
  radius_ = kFallbackRadius;
  if (!figures_.empty()) {
    const ofVec2f size = figures_.front()->getSize();
    // Half the mean of width and height, plus 10 %: a 100 x 100 figure gives 200 x 0.25 x 1.1 =
    // 55.
    if (size.x + size.y > 0) radius_ = (size.x + size.y) * 0.25f * 1.1f;
  }
  // Set before setup, which builds the body with these values.
  body_.setPhysics(10, 0.05f, 0.01f);
  body_.setup(world, home_.x, home_.y, radius_);
  active_ = body_.isBody();
  return active_;
}

ofVec2f FootBallPlayer::position() const { return active_ ? body_.getPosition() : home_; }

ofxInteractiveObject* FootBallPlayer::currentFigure() const {
  if (figures_.empty()) return nullptr;
  // frame_ counts from 1. The early return above keeps the clamp's upper bound at 1 or more.
  const int index = std::clamp(frame_, 1, static_cast<int>(figures_.size())) - 1;
  return figures_[static_cast<std::size_t>(index)];
}

bool FootBallPlayer::grab(int touchId, ofVec2f point, uint64_t now) {
  if (!active_ || touchId_ != -1 || position().distance(point) >= kGrabReach) return false;
  touchId_ = touchId;
  lastTouchTime_ = now;
  return true;
}

void FootBallPlayer::moveTouch(int touchId, ofVec2f point, uint64_t now) {
  if (!active_ || touchId_ != touchId) return;
  touchPoint_ = point;
  lastTouchTime_ = now;
  // Measured from where the body last stood while held, not from home. A finger too far off loses
  // its hold but keeps its touch id, so coming back within reach restores it.
  held_ = base_.distance(point) < kHoldReach;
}

void FootBallPlayer::release(int touchId) {
  if (!active_ || touchId_ != touchId) return;
  step_.set(0, 0);
  // Leaves no distance for the next update to turn into velocity.
  prevTouchPoint_ = touchPoint_;
  touchId_ = -1;
  held_ = false;
  body_.setVelocity(0, 0);
}

void FootBallPlayer::reset() {
  if (!active_) return;
  touchId_ = -1;
  heading_ = lastHeading_ = 0;
  base_ = touchPoint_ = prevTouchPoint_ = home_;
  body_.setPosition(home_);
  held_ = false;
}

void FootBallPlayer::update() {
  if (!active_) return;
  step_ = touchPoint_ - prevTouchPoint_;
  moving_ = step_.length() > 0;
  if (goalkeeper_) direction_ = step_.y > 0 ? 1 : -1;
  if (held_) {
    const float a = headingAngle();
    // Compared with the last heading taken over, so small jitter is ignored while a slow turn adds
    // up until it passes 7 degrees.
    if (!goalkeeper_ && std::fabs(a - lastHeading_) > kHeadingThreshold) heading_ = lastHeading_ = a;
    if (!goalkeeper_) body_.setPosition(touchPoint_);
    body_.setVelocity(step_ * strikePower_);
    base_ = body_.getPosition();
  } else {
    body_.setVelocity(step_ * 0.5f);
  }
  if (goalkeeper_) {
    // Replaces the velocity set above. The x part pushes against whatever touches the body, while
    // setPosition below brings the keeper back to home x in each update.
    body_.setVelocity(team_ == 0 ? keeperPower_ : -keeperPower_, step_.y);
    touchPoint_.y = std::clamp(touchPoint_.y, range_.y, range_.y + range_.height);
    body_.setPosition(home_.x, touchPoint_.y);
  }
  prevTouchPoint_ = touchPoint_;
}

float FootBallPlayer::headingAngle() {
  const ofVec2f ref = home_ - facingRef_;
  const ofVec2f at = position();
  ofVec2f oldest = at;
  if (history_.empty()) {
    history_.push_back(at);
  } else {
    // Only places at least 3 units apart are kept, so a slow or resting player does not push its
    // recent path out of the history.
    if (at.distance(history_.back()) >= kHistoryStep) {
      if (history_.size() >= kHistorySize) history_.pop_front();
      history_.push_back(at);
    }
    oldest = history_.front();
  }
  const ofVec2f m = at - oldest;
  // The cross and dot products give the signed angle from ref to the travel m. With rotate 0, ref
  // is (0, -50): moving right by (10, 0) gives atan2(500, 0) = 90 degrees, moving up gives 0.
  return static_cast<float>(std::atan2(static_cast<double>(m.y) * ref.x - static_cast<double>(m.x) * ref.y,
                                       static_cast<double>(ref.x) * m.x + static_cast<double>(ref.y) * m.y) *
                            kRadiansToDegrees);
}

void FootBallPlayer::advanceFigure(uint64_t now) {
  const uint64_t interval = goalkeeper_ ? 60 : 30;
  if (!moving_ || now - lastFrameTime_ <= interval) return;
  const int count = static_cast<int>(figures_.size());
  if (count > 0) {
    if (goalkeeper_) {
      // +1 runs the frames backwards (1, n, n-1, ...), -1 forwards.
      frame_ = direction_ > 0 ? (frame_ <= 1 ? count : frame_ - 1) : (frame_ >= count ? 1 : frame_ + 1);
    } else {
      // Field players run to and fro: five figures give 1 2 3 4 5 4 3 2 1. With a single figure
      // both tests fire and the clamp holds frame 1.
      if (direction_ > 0 && frame_ >= count) direction_ = -1;
      if (direction_ < 0 && frame_ < 2) direction_ = 1;
      frame_ = std::clamp(frame_ + direction_, 1, count);
    }
  }
  lastFrameTime_ = now;
}

}  // namespace action::football
