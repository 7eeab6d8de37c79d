/*
 * Stateless arithmetic for a paged strip of pictures. Slot places and page offsets are worked out
 * separately from the same constants, so a change to the strip's measures reaches both.
 */
#include "games/pictures/coloring/TapeLayout.h"

#include <algorithm>
#include <cstdlib>

namespace pictures::coloring {

SlotPlace tapeSlot(int index) {
  SlotPlace s;
  // Index 10 gives page 1 and k 4, so row 1, column 4, x 2020 and y 402.
  const int page = index / TapeStrip::kPerPage, k = index % TapeStrip::kPerPage;
  s.row = k < 3 ? 0 : 1;
  s.column = 3 * page + (k < 3 ? k : k - 3);
  s.x = static_cast<float>(s.column) * TapeStrip::kColumnStep;
  s.y = s.row == 0 ? 0.0f : TapeStrip::kSecondRowY;
  return s;
}

int tapePageCount(int images) { return images <= 0 ? 0 : (images + TapeStrip::kPerPage - 1) / TapeStrip::kPerPage; }

int clampTapePage(int page, int pageCount) {
  if (page < 0) page = 0;
  if (page >= pageCount) page = pageCount - 1;
  return page;
}

float tapePageScroll(int page) {
  float target = -(TapeStrip::kWidth - 20) * static_cast<float>(page);
  if (page > 0) target -= 30.0f * static_cast<float>(page);
  return target;
}

TapeTurn tapeTurn(int dx) {
  if (std::abs(dx) <= 100) return TapeTurn::None;
  return dx > 0 ? TapeTurn::Previous : TapeTurn::Next;
}

float tapeEasing(float framesPerSecond) {
  // 30 fps gives 0.2; 90 fps gives a ratio of 0.67, raised to 1, so 0.1. A rate of 0 or less gives
  // 0.6 without dividing.
  const float ratio = framesPerSecond > 0 ? 60.0f / framesPerSecond : 6.0f;
  return std::clamp(ratio, 1.0f, 6.0f) * 0.1f;
}

std::wstring fitTapeLabel(std::wstring label, int limit, const std::function<float(const std::wstring&)>& width) {
  bool cut = false;
  float w = width(label);
  // The first width is taken without dots, so a label that fits stays whole.
  while (w > static_cast<float>(limit) && limit > 0 && !label.empty()) {
    label.pop_back();
    cut = true;
    w = width(label + L"...");
  }
  if (cut) label += L"...";
  return label;
}

ScissorBox tapeScissor(const ScissorBox& current) {
  ScissorBox box = current;
  // The casts drop fractions: a box 1280 wide shifts x by 155 (from 155.33).
  box.x = current.x + static_cast<int>(static_cast<float>(current.width) * TapeStrip::kX / TapeStrip::kLayoutWidth);
  box.width = static_cast<int>(static_cast<float>(current.width) * TapeStrip::kWidth / TapeStrip::kLayoutWidth);
  return box;
}

}  // namespace pictures::coloring
