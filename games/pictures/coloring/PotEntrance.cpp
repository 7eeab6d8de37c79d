/*
 * Gives the pots' places pair by pair and picks the next pair to place.
 */
#include "games/pictures/coloring/PotEntrance.h"

namespace pictures::coloring {

const std::array<PotSlot, 6> kPotEntrance = {{
    {5, 10, 230, 30, 1520, 20},
    {1, 6, 40, 180, 1700, 180},
    {0, 11, 230, 270, 1540, 270},
    {2, 9, 40, 420, 1710, 400},
    {3, 8, 240, 550, 1500, 550},
    {4, 7, 20, 680, 1710, 670},
}};

int nextPotPair(float value, const std::array<bool, 6>& placed) {
  for (int k = 0; k < 6; ++k) {
    // The comparison is strict: 0 brings no pair, and 1.5 with pair 0 placed gives pair 1.
    if (value > static_cast<float>(k) && !placed[static_cast<std::size_t>(k)]) return k;
  }
  return -1;
}

}  // namespace pictures::coloring
