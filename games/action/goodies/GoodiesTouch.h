#pragma once
// One finger (or the mouse, as blob 777) that is down on the goodies table:
// its blob id and its point in the scene's native frame.

#include <vector>

namespace action::goodies {

struct GoodiesTouch {
  int id = 0;
  float x = 0;
  float y = 0;
};

using GoodiesTouches = std::vector<GoodiesTouch>;

}  // namespace action::goodies
