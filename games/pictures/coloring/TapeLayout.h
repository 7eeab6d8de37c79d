#pragma once
// The arithmetic of the picture strip (TapeImages), apart from drawing:
// where each picture's slot lies, where each page sits, which way a release
// turns, how fast the strip eases, how a label is shortened and which part of
// the window the strip may draw into.
//
// The strip is the rectangle (233, 154, 1500, 730) of the 1920 x 1080 layout;
// its pages hold six slots of 455 x 256 in three columns 505 px apart and two
// rows (the second row's top at layout y 556).

#include <functional>
#include <string>

namespace pictures::coloring {

struct TapeStrip {
  static constexpr float kX = 233, kY = 154, kWidth = 1500, kHeight = 730;
  static constexpr float kCellWidth = 455, kCellHeight = 256;
  static constexpr float kColumnStep = kCellWidth + 50;  // 505
  static constexpr float kSecondRowY = 556 - kY;         // 402, relative to the strip
  static constexpr int kPerPage = 6;
  static constexpr float kLayoutWidth = 1920;
};

struct SlotPlace {
  int column = 0, row = 0;
  float x = 0, y = 0;  // the slot's top left, relative to the strip's origin
};

// Slot of picture i (0-based): page p = i / 6 and k = i mod 6 fill columns
// 3p..3p+2 of the first row, then of the second.
SlotPlace tapeSlot(int index);
// ceil(images / 6).
int tapePageCount(int images);
// The page kept within 0 .. pageCount - 1 (-1 when there are no pages).
int clampTapePage(int page, int pageCount);
// The scroll offset of a page: -1510 x page for pages above 0, -1480 x page
// otherwise (so +1480 for the page -1 of an empty strip).
float tapePageScroll(int page);

// A release dx pixels from its press: more than 100 px either way turns a
// page (to the right: the previous one). Whether it taps a picture is the
// strip's to tell (carousel_core::TapTravel).
enum class TapeTurn { None, Previous, Next };
TapeTurn tapeTurn(int dx);

// The easing amount per frame: clamp(60 / fps, 1, 6) x 0.1.
float tapeEasing(float framesPerSecond);

// The label for a file name under a picture `limit` pixels wide: while it is
// wider than the limit, the limit is above 0 and the label not empty, its
// last character goes and the rest followed by "..." is measured; "..." is
// appended when anything went.
std::wstring fitTapeLabel(std::wstring label, int limit, const std::function<float(const std::wstring&)>& width);

// The scissor box (window pixels, x y w h) that keeps the strip's band of
// the current box: x' = x + w x 233 / 1920, w' = w x 1500 / 1920, y and
// height as they are.
struct ScissorBox {
  int x = 0, y = 0, width = 0, height = 0;
};
ScissorBox tapeScissor(const ScissorBox& current);

}  // namespace pictures::coloring
