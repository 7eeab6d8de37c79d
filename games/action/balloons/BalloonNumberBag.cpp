/*
 * Hands out shuffled numbers from the front of a vector, refilling it only when a draw finds it
 * empty.
 */
#include "games/action/balloons/BalloonNumberBag.h"

#include "ofRandom.h"

namespace action::balloons {

int BalloonNumberBag::draw() {
  if (bag_.empty()) {
    for (int n = 1; n <= kHighest; ++n) bag_.push_back(n);
    ofShuffle(bag_.begin(), bag_.end());
  }
  const int n = bag_.front();
  bag_.erase(bag_.begin());
  return n;
}

}  // namespace action::balloons
