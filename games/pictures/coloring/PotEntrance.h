#pragma once
// The entrance of the paint pots: they come in six pairs, one pair per frame
// at most, pair k once the entrance value passes k.

#include <array>

namespace pictures::coloring {

struct PotSlot {
  int left, right;
  float leftX, leftY, rightX, rightY;
};
extern const std::array<PotSlot, 6> kPotEntrance;
// The first pair k (in order) with value > k that is not placed yet; -1 when
// none.
int nextPotPair(float value, const std::array<bool, 6>& placed);

}  // namespace pictures::coloring
