/*
 * Keeps the map as 1000 strings of 1000 characters, which load overwrites row by row and regionAt
 * reads back.
 */
#include "games/pictures/coloring/IndexMap.h"

#include <algorithm>
#include <fstream>

#include "ofDataPath.h"

namespace pictures::coloring {

void IndexMap::reset() { rows_.assign(kSize, std::string(kSize, kNone)); }

bool IndexMap::load(const std::string& path) {
  reset();
  std::ifstream in(ofToDataPath(path), std::ios::binary);
  if (!in) return false;
  std::string line;
  for (int r = 0; r < kSize && std::getline(in, line); ++r) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string& row = rows_[static_cast<std::size_t>(r)];
    // Replaces as many characters as it copies, so the row stays 1000 long and at() stays in
    // bounds.
    row.replace(0, std::min<std::size_t>(line.size(), kSize), line, 0, kSize);
  }
  return true;
}

int IndexMap::regionAt(int x, int y, int objectCount) const {
  if (x <= kLeft || x > kLeft + kSize - 1 || y <= kTop || y > kTop + kSize - 1) return -1;
  const char c = at(y - kTop, x - kLeft);
  if (c == kNone) return -1;
  // The unsigned cast keeps bytes above 127 from turning negative. '#' (35) gives index 2.
  const int index = static_cast<unsigned char>(c) - 33;
  return index >= 0 && index < objectCount ? index : -1;
}

}  // namespace pictures::coloring
