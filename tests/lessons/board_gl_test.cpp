// The lesson board's marked cells as GL draws them, read back as pixels:
// stripes in the cell's colour inside the cell and nowhere else.

#include "lessons/core/LearnBoard.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"

#include <gtest/gtest.h>

namespace {

struct Count {
  int inside = 0, outside = 0;
};

// Pixels of exactly that colour inside and outside the rectangle.
Count countColour(const ofPixels& px, ofColor colour, float x0, float y0, float x1, float y1) {
  Count count;
  for (int y = 0; y < static_cast<int>(px.getHeight()); ++y) {
    for (int x = 0; x < static_cast<int>(px.getWidth()); ++x) {
      ofColor c = px.getColor(x, y);
      if (c.r != colour.r || c.g != colour.g || c.b != colour.b) continue;
      bool in = x + 0.5f >= x0 && x + 0.5f <= x1 && y + 0.5f >= y0 && y + 0.5f <= y1;
      (in ? count.inside : count.outside)++;
    }
  }
  return count;
}

}  // namespace

TEST(LearnBoardDrawing, MarkedCellsShowStripesOfTheirColourInsideTheCell) {
  std::string why;
  if (!ofOffscreenContext::make(&why)) GTEST_SKIP() << why;
  ofManualClock clock(250);  // phase a quarter of the way
  // A board of 8 x 8 cells of 40 pixels at (20, 20).
  lessons::LearnBoard board(320, 320, 20, 20, nullptr);
  board.markCell(0, 0, true);  // light
  board.markCell(3, 0, true);  // dark
  board.markAlertCell(5, 6);   // red
  ofPixels px = ofRenderToPixels(360, 360, [&] { board.draw(); });
  ASSERT_TRUE(px.isAllocated());
  struct {
    ofColor colour;
    int column, row;
  } cases[] = {{ofColor(240, 222, 21), 0, 0}, {ofColor(249, 232, 152), 3, 0}, {ofColor(255, 0, 0), 5, 6}};
  for (const auto& c : cases) {
    float x0 = 20 + c.column * 40.0f, y0 = 20 + c.row * 40.0f;
    Count count = countColour(px, c.colour, x0, y0, x0 + 40, y0 + 40);
    EXPECT_GT(count.inside, 40 * 40 / 5) << c.column << "," << c.row;  // a good part of the cell is striped
    EXPECT_LT(count.inside, 40 * 40) << "the stripes leave gaps";
    EXPECT_EQ(count.outside, 0) << c.column << "," << c.row;
  }
}
