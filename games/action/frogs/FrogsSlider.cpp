/*
 * Moves a flower between its stops and turns the stop it heads for into a number. press() only
 * notes the touch; update() then either places the flower at the touch's height or forgets the
 * touch, sends the flower to the nearest stop and renews the value. While the flower is held the
 * value stays as it was.
 */
#include "games/action/frogs/FrogsSlider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

FrogsSlider::FrogsSlider(ofxInteractiveObject* flower, std::vector<ofVec2f> stops)
    : flower_(flower), stops_(std::move(stops)) {}

void FrogsSlider::press(int x, int y, int id) {
  if (flower_ != nullptr && flower_->hitTest(static_cast<float>(x), static_cast<float>(y))) grab_ = id;
}

std::size_t FrogsSlider::nearestStop(float y) const {
  std::size_t best = 0;
  int bestDistance = 0;
  for (std::size_t k = 0; k < stops_.size(); ++k) {
    // Whole pixels are compared: with stops at 100 and 201, a centre at 150.8 is 50 from both and
    // the first wins.
    const int d = static_cast<int>(std::fabs(y - stops_[k].y));
    if (k == 0 || d < bestDistance) {
      best = k;
      bestDistance = d;
    }
  }
  return best;
}

bool FrogsSlider::update(const FrogsTouches& touches) {
  if (flower_ == nullptr || stops_.empty()) return false;
  const bool wasHeld = grab_ != 0;
  const ofVec2f size = flower_->getSize();
  const auto touch = grab_ != 0 ? touches.find(grab_) : touches.end();
  if (touch != touches.end() && flower_->hitTest(touch->second.x, touch->second.y)) {
    // The stops must be sorted by rising y, or clamp's bounds are invalid.
    const float y = std::clamp(touch->second.y, stops_.front().y, stops_.back().y);
    const ofVec2f corner(stops_.front().x - size.x / 2, y - size.y / 2);
    flower_->setPosition(corner.x, corner.y, 0);
    flower_->setTargetPosition(corner.x, corner.y, 0, false);
    return false;
  }
  grab_ = 0;
  const std::size_t k = nearestStop(flower_->getPosition().y + size.y / 2);
  flower_->setTargetPosition(stops_[k].x - size.x / 2, stops_[k].y - size.y / 2, 0, false);
  value_ = static_cast<int>(k) + 1;
  return wasHeld;
}

}  // namespace action::frogs
