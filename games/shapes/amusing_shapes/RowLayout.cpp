/*
 * Turns object widths into left edges across the frame; rowLefts() and itemsTopLefts() differ only
 * in the divisor they pass to withGapDivisor().
 */
#include "games/shapes/amusing_shapes/RowLayout.h"

namespace shapes::amusing_shapes {

namespace {

std::vector<float> withGapDivisor(const std::vector<float>& widths, int divisor) {
  int sum = 0;
  for (float w : widths) sum = static_cast<int>(static_cast<float>(sum) + w);
  // Three widths of 300 with divisor 4 give (1920 - 900) / 4 = 255, so the left edges are 255, 810
  // and 1365.
  const int gap = (kFrameWidth - sum) / divisor;
  std::vector<float> lefts;
  int x = 0;
  for (float w : widths) {
    x += gap;
    lefts.push_back(static_cast<float>(x));
    x = static_cast<int>(static_cast<float>(x) + w);
  }
  return lefts;
}

}  // namespace

std::vector<float> rowLefts(const std::vector<float>& widths) {
  return withGapDivisor(widths, static_cast<int>(widths.size()) + 1);
}

std::vector<float> itemsTopLefts(const std::vector<float>& widths) { return withGapDivisor(widths, 7); }

std::vector<float> itemsBottomLefts(const std::vector<float>& widths, int totalCovers) {
  std::vector<float> lefts;
  if (totalCovers <= 6) return lefts;
  // Eight covers give 1920 / 3 = 640, so the two bottom ones are centred at 640 and 1280.
  const int step = kFrameWidth / (totalCovers - 5);
  int x = 0;
  for (float w : widths) {
    x += step;
    lefts.push_back(static_cast<float>(x) - w / 2);
  }
  return lefts;
}

}  // namespace shapes::amusing_shapes
