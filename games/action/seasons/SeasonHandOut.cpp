/*
 * Deals the places out round-robin with one cursor that carries on from place to place, so the
 * kinds alternate until their limits are met.
 */
#include "games/action/seasons/SeasonHandOut.h"

namespace action::seasons {

std::vector<int> handOutPlaces(std::vector<SeasonObjectType>& kinds, std::size_t places) {
  std::vector<int> chosen;
  chosen.reserve(places);
  const std::size_t n = kinds.size();
  std::size_t t = 0;
  for (std::size_t place = 0; place < places; ++place) {
    int kind = -1;
    for (std::size_t tried = 0; tried < n; ++tried) {
      SeasonObjectType& k = kinds[t];
      if (k.maxNum > 0 && k.count < k.maxNum) {
        ++k.count;
        kind = static_cast<int>(t);
        break;
      }
      if (k.maxNum == 0) {
        kind = static_cast<int>(t);
        break;
      }
      t = (t + 1) % n;  // full (or a negative limit): the next kind tries
    }
    chosen.push_back(kind);
    // Limits 1 and 0 over four places give 0, 1, 1, 1. With no kinds, the test avoids a modulo by
    // zero.
    if (kind >= 0) t = (t + 1) % n;
  }
  return chosen;
}

}  // namespace action::seasons
