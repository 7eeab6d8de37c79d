/*
 * Translates between screen, viewport and board: pickPixel finds the pixel to read for a pointer
 * position, and decodePickValue turns a pick value into a mesh index or a cell.
 */
#include "boardgames/scene3d/BoardPick.h"

#include <algorithm>
#include <cmath>

namespace boardgames {

PickResult decodePickValue(int value) {
  PickResult result;
  result.value = value;
  if (value > 163) return result;  // no such cell: nothing was hit
  if (value >= 100) {
    const int cell = value - 100;
    result.isCell = true;
    result.column = cell % 8;
    // Cells count from the bottom row: 100 is row 7, column 0, and 163 is row 0, column 7.
    result.row = 7 - cell / 8;
  } else {
    result.meshIndex = value;
  }
  return result;
}

PickPixel pickPixel(float x, float y, int screenWidth, int screenHeight, int viewportWidth, int viewportHeight) {
  const float sx = screenWidth > 0 ? float(viewportWidth) / float(screenWidth) : 1.0f;
  const float sy = screenHeight > 0 ? float(viewportHeight) / float(screenHeight) : 1.0f;
  PickPixel pixel;
  pixel.x = std::clamp(int(std::floor(x * sx)), 0, std::max(0, viewportWidth - 1));
  // The y axis is flipped: with both heights 600, y = 0 gives pixel 599.
  pixel.y = std::clamp(viewportHeight - 1 - int(std::floor(y * sy)), 0, std::max(0, viewportHeight - 1));
  return pixel;
}

}  // namespace boardgames
