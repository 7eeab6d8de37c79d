// Where the boxes and covers of a level stand across the frame.

#include <gtest/gtest.h>

#include <vector>

#include "games/shapes/amusing_shapes/RowLayout.h"

namespace {

TEST(RowLayout, GapsTruncateAndMayGoNegative) {
  struct Case {
    std::vector<float> widths;
    std::vector<float> lefts;
  };
  const Case cases[] = {
      // A single cover sits in the middle: (1920 - w) / 2.
      {{201}, {859}},
      // Widths summed with truncation after each step: 100.7 + 100.7 -> 200,
      // gap (1920 - 200) / 3 = 573; x = 573, then 573 + 100.7 -> 673, + 573.
      {{100.7f, 100.7f}, {573, 1246}},
      // Wider than the frame: gap (1920 - 2100) / 4 = -45 (toward zero).
      {{700, 700, 700}, {-45, 610, 1265}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(shapes::amusing_shapes::rowLefts(c.widths), c.lefts);
  // Three covers in rows: two on top, one below, centred.
  const std::vector<float> bottom = shapes::amusing_shapes::rowLefts({110});
  EXPECT_EQ(bottom[0], (1920 - 110) / 2);
}

TEST(RowLayout, ItemsRowsSpaceTheBottomCentresEvenlyAndNeedMoreThanSixCovers) {
  // Top row: gap (1920 - 6 x 110) / 7 = 180.
  EXPECT_EQ(shapes::amusing_shapes::itemsTopLefts(std::vector<float>(6, 110)),
            (std::vector<float>{180, 470, 760, 1050, 1340, 1630}));
  // Twelve covers: six below, step 1920 / 7 = 274; left edges 274k - 55.
  EXPECT_EQ(shapes::amusing_shapes::itemsBottomLefts(std::vector<float>(6, 110), 12),
            (std::vector<float>{219, 493, 767, 1041, 1315, 1589}));
  // Six or fewer covers: no bottom row, nothing divided by n - 5 <= 1.
  for (int total : {6, 5, 3, 0}) EXPECT_TRUE(shapes::amusing_shapes::itemsBottomLefts({110}, total).empty()) << total;
}

}  // namespace
