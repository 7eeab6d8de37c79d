#pragma once
// The numbers of the races: 1 to 10, shuffled, each drawn once before any
// repeats; an empty bag is filled and shuffled again. The shuffle is the
// toolkit's seeded one, so a test repeats a series of races exactly.

#include <vector>

namespace action::balloons {

class BalloonNumberBag {
 public:
  static constexpr int kHighest = 10;

  int draw();
  const std::vector<int>& left() const { return bag_; }

 private:
  std::vector<int> bag_;
};

}  // namespace action::balloons
