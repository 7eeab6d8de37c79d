#pragma once
// Where the boxes and covers of a level stand across the 1920-wide frame.
//
// Row rule: the widths are summed into an integer, truncating after each
// addition; the gap is (1920 - sum) / (count + 1), a signed integer division
// (negative when the row is wider than the frame, so the row then overlaps
// itself and starts left of the frame). A running integer x starts at 0; for
// each object x grows by the gap, the object's left edge is x, and x then
// becomes x + width truncated.
//
// The bottom row of an items level spaces the covers' centres evenly: step
// = 1920 / (count of covers - 5) (integer division) for the covers after the
// first six; cover j's centre is at step x (j + 1), its left edge half its
// width before. With six covers or fewer there is no bottom row (nothing is
// divided by zero or a negative count).

#include <vector>

namespace shapes::amusing_shapes {

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;

// The left edges of a row of objects of these widths.
std::vector<float> rowLefts(const std::vector<float>& widths);
// The top row of an items level: the gap is (1920 - sum) / 7 whatever the
// number of covers in it.
std::vector<float> itemsTopLefts(const std::vector<float>& widths);
// The left edges of the items bottom row; `totalCovers` counts both rows.
std::vector<float> itemsBottomLefts(const std::vector<float>& widths, int totalCovers);

}  // namespace shapes::amusing_shapes
