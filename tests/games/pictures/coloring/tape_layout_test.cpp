// The picture strip's arithmetic: slots and pages, releases, easing, label
// fitting and the scissor band.

#include <gtest/gtest.h>

#include "games/pictures/coloring/TapeLayout.h"

namespace {

using namespace pictures::coloring;

TEST(TapeLayout, SlotsFillThreeColumnsOfTwoRowsPerPage) {
  struct Case {
    int index, column, row;
    float x, y;
  };
  // Columns run on across pages while rows restart: each page takes six indices, three per row.
  // Index 6 opens the second page at column 3, row 0, so x is 3 * 505 = 1515.
  const Case cases[] = {{0, 0, 0, 0, 0},      {2, 2, 0, 1010, 0}, {3, 0, 1, 0, 402},
                        {5, 2, 1, 1010, 402}, {6, 3, 0, 1515, 0}, {9, 3, 1, 1515, 402}};
  for (const Case& c : cases) {
    const SlotPlace s = tapeSlot(c.index);
    EXPECT_EQ(s.column, c.column) << c.index;
    EXPECT_EQ(s.row, c.row) << c.index;
    EXPECT_FLOAT_EQ(s.x, c.x) << c.index;
    EXPECT_FLOAT_EQ(s.y, c.y) << c.index;
  }
  // The count rounds up, so a seventh picture opens a second page, and an empty strip has no
  // pages.
  EXPECT_EQ(tapePageCount(0), 0);
  EXPECT_EQ(tapePageCount(6), 1);
  EXPECT_EQ(tapePageCount(7), 2);
}

TEST(TapeLayout, PagesClampAndScroll) {
  // The last page is count - 1. With no pages that bound is -1, and it wins over the lower bound
  // of 0.
  EXPECT_EQ(clampTapePage(-1, 2), 0);
  EXPECT_EQ(clampTapePage(5, 2), 1);
  EXPECT_EQ(clampTapePage(0, 0), -1) << "no pages";
  // From page 0 on the offset is -1510 per page, but page -1 gives 1480, not 1510.
  EXPECT_FLOAT_EQ(tapePageScroll(-1), 1480);
  EXPECT_FLOAT_EQ(tapePageScroll(0), 0);
  EXPECT_FLOAT_EQ(tapePageScroll(1), -1510);
  EXPECT_FLOAT_EQ(tapePageScroll(3), -4530);
}

TEST(TapeLayout, ReleasesTurnOnlyPastOneHundredPixels) {
  struct Case {
    int dx;
    TapeTurn turn;
  };
  // The threshold is strict: exactly 100 either way stays put. A positive dx goes to the previous
  // page, a negative one to the next.
  const Case cases[] = {{0, TapeTurn::None},    {1, TapeTurn::None},        {-1, TapeTurn::None},
                        {100, TapeTurn::None},  {-100, TapeTurn::None},     {101, TapeTurn::Previous},
                        {-101, TapeTurn::Next}};
  for (const Case& c : cases) EXPECT_EQ(tapeTurn(c.dx), c.turn) << c.dx;
}

TEST(TapeLayout, EasingByFrameRate) {
  struct Case {
    float fps, amount;
  };
  // The amounts match 6 / fps held between 0.1 and 0.6: 20 fps gives 0.3, 120 would give 0.05 and
  // is raised to 0.1. A rate of 0 must yield the upper bound.
  const Case cases[] = {{120, 0.1f}, {90, 0.1f}, {60, 0.1f}, {30, 0.2f}, {20, 0.3f}, {10, 0.6f}, {5, 0.6f}, {0, 0.6f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(tapeEasing(c.fps), c.amount) << c.fps;
}

// A font where every character is 10 px wide.
float tenEach(const std::wstring& text) { return 10.0f * static_cast<float>(text.size()); }

TEST(TapeLayout, LabelsShortenWithDotsToTheirPicture) {
  struct Case {
    const wchar_t* label;
    int limit;
    const wchar_t* fitted;
  };
  const Case cases[] = {
      {L"ball.png", 80, L"ball.png"},  // fits exactly
      {L"ball.png", 200, L"ball.png"},
      {L"butterfly.png", 80, L"butte..."},  // 8 characters of 10 px
      {L"butterfly.png", 79, L"butt..."},
      {L"abc", 20, L"..."},  // narrower than "..." with a character: all go
      {L"abc", 0, L"abc"},   // a picture of width 0 keeps its label
      {L"", 10, L""},
  };
  for (const Case& c : cases) {
    const std::wstring fitted = fitTapeLabel(c.label, c.limit, tenEach);
    EXPECT_EQ(fitted, c.fitted) << c.limit;
    // The dots alone are 30 px wide, so below that limit a shortened label may exceed its picture.
    if (fitted != c.label && c.limit >= 30) {
      EXPECT_LE(tenEach(fitted), static_cast<float>(c.limit));
    }
  }
}

TEST(TapeLayout, ScissorKeepsTheStripsBandOfTheBox) {
  const ScissorBox full = tapeScissor(ScissorBox{0, 0, 1920, 1080});
  EXPECT_EQ(full.x, 233);
  EXPECT_EQ(full.width, 1500);
  EXPECT_EQ(full.y, 0);
  EXPECT_EQ(full.height, 1080);
  // A box 960 wide halves the band: 233 becomes 116.5, kept as 116, then shifted by the box's own
  // x.
  const ScissorBox half = tapeScissor(ScissorBox{100, 60, 960, 540});
  EXPECT_EQ(half.x, 100 + 116);
  EXPECT_EQ(half.width, 750);
  EXPECT_EQ(half.y, 60);
  EXPECT_EQ(half.height, 540);
}

}  // namespace
