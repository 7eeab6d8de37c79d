#include "games/pictures/coloring/Firefly.h"

#include <cmath>

#include "ofRandom.h"

namespace pictures::coloring {

const std::array<PotSlot, 6> kPotEntrance = {{
    {5, 10, 230, 30, 1520, 20},
    {1, 6, 40, 180, 1700, 180},
    {0, 11, 230, 270, 1540, 270},
    {2, 9, 40, 420, 1710, 400},
    {3, 8, 240, 550, 1500, 550},
    {4, 7, 20, 680, 1710, 670},
}};

Firefly Firefly::make(int index, ofxInteractiveObject* object) {
  Firefly f;
  const bool left = index % 2 == 0;
  const float y0 = ofRandom(850, 900);
  f.start = f.current = f.drawn = ofVec2f(left ? 150.0f : 1750.0f, y0);
  f.columnX = left ? 100.0f : 1700.0f;
  f.target = ofVec2f(left ? ofRandom(-50, 250) : ofRandom(1550, 1850), 0);
  f.speed = 0.5f;
  f.active = false;
  f.object = object;
  return f;
}

ofVec2f Firefly::step() {
  if (!active) return current;
  if (current.y < 3) {
    current = start;
    return current;
  }
  if (std::fabs(current.x - target.x) < 2) {
    target.x = ofRandom(columnX - 150, columnX + 150);
    target.y = 0;
  }
  const float dx = current.x < target.x ? speed : (current.x > target.x ? -speed : 0.0f);
  const float dy = target.y < current.y ? -speed : 0.0f;
  current += ofVec2f(dx, dy);
  return current;
}

int nextPotPair(float value, const std::array<bool, 6>& placed) {
  for (int k = 0; k < 6; ++k) {
    if (value > static_cast<float>(k) && !placed[static_cast<std::size_t>(k)]) return k;
  }
  return -1;
}

}  // namespace pictures::coloring
