#pragma once
// How a season's places are shared among its kinds of objects.
//
// The places (already shuffled) are handed out in turn: the kinds take them
// one after the other, starting with the first, a kind with a limit
// ("max_num" above 0) only until it has that many, a kind with no limit
// ("max_num" 0) always. A kind with a negative limit counts as full. A place
// that no kind takes after one round of all kinds is dropped (the content
// has more places than its limits allow), and with no kinds at all every
// place is dropped: the hand-out always ends.

#include <string>
#include <vector>

namespace action::seasons {

struct SeasonObjectType {
  std::string type;
  int maxNum = 0;
  int count = 0;  // objects of the kind made so far
};

// The kind index for each place in order, -1 for a dropped place; counts
// the kinds' objects in `kinds`.
std::vector<int> handOutPlaces(std::vector<SeasonObjectType>& kinds, std::size_t places);

}  // namespace action::seasons
