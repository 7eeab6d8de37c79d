// The level series of the amusing shapes game, from name lists alone: the
// subset walk, the suffix rule, the level index pattern and the three
// generators, including content too short for a whole series.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/shapes/amusing_shapes/ShapesLevel.h"
#include "ofRandom.h"

namespace {

using shapes::ShapesLevel;
using shapes::SeriesNames;

long long binomial(int n, int k) {
  long long c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

std::vector<std::string> numbered(const std::string& stem, int count, const std::string& tail = "") {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i) + tail);
  return names;
}

// Six items, four covers each ("v<variant>_item<k>"): the admissible 6-sets
// are exactly one cover per item.
std::vector<std::string> itemCovers() {
  std::vector<std::string> names;
  for (int item = 0; item < 6; ++item) {
    for (int v = 0; v < 4; ++v) names.push_back("v" + std::to_string(v) + "_item" + std::string(1, char('A' + item)));
  }
  return names;
}

TEST(SubsetWalk, VisitsTheMasksOfTheStandardNextPermutationInOrder) {
  const struct {
    int n, k;
  } cases[] = {{4, 3}, {5, 2}, {6, 6}, {6, 0}, {7, 1}, {9, 4}};
  for (const auto& c : cases) {
    std::vector<std::vector<int>> seen;
    shapes::forEachSubset(c.n, c.k, [&](const std::vector<int>& p) { seen.push_back(p); });
    std::vector<std::vector<int>> expected;
    std::vector<bool> mask(c.n, false);
    std::fill(mask.end() - c.k, mask.end(), true);
    do {
      std::vector<int> p;
      for (int i = 0; i < c.n; ++i) {
        if (mask[i]) p.push_back(i);
      }
      expected.push_back(p);
    } while (std::next_permutation(mask.begin(), mask.end()));
    EXPECT_EQ(seen, expected) << c.n << " choose " << c.k;
    EXPECT_EQ(static_cast<long long>(seen.size()), binomial(c.n, c.k)) << c.n << " choose " << c.k;
  }
  std::vector<std::vector<int>> four;
  shapes::forEachSubset(4, 3, [&](const std::vector<int>& p) { four.push_back(p); });
  EXPECT_EQ(four, (std::vector<std::vector<int>>{{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}));
  int none = 0;
  shapes::forEachSubset(3, 4, [&](const std::vector<int>&) { ++none; });
  EXPECT_EQ(none, 0);
}

TEST(SubsetWalk, CountsEveryMaskOfTwentyFourChooseSix) {
  long long masks = 0;
  shapes::forEachSubset(24, 6, [&](const std::vector<int>&) { ++masks; });
  EXPECT_EQ(masks, 134596);
}

TEST(ItemSets, TheSuffixOfALaterNameMustNotOccurInAnEarlierOne) {
  struct Case {
    std::vector<std::string> candidates;
    int k;
    std::vector<std::string> result;
  };
  const Case cases[] = {
      // "b_cat" comes second; its suffix "cat" is in "a_cat": nothing.
      {{"a_cat", "b_cat"}, 2, {}},
      // The suffix is searched in the whole earlier name, prefix included.
      {{"dog_x", "a_dog"}, 2, {}},
      // An earlier name's suffix in a later name does not matter.
      {{"a_x", "xb_y"}, 2, {"a_x", "xb_y"}},
      {{"a_cat", "b_dog", "c_cat"}, 2, {"b_dog", "c_cat", "a_cat", "b_dog"}},
      {{"a_s", "b_s", "c_s", "d_s"}, 2, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> result = {"kept"};
    shapes::collectItemSets(result, c.candidates, c.k);
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), c.result.begin(), c.result.end());
    EXPECT_EQ(result, expected) << c.candidates.front();
  }
  EXPECT_EQ(shapes::admissibleSets(itemCovers(), 6).size(), 4096u * 6u);
}

TEST(LevelPattern, TakesFirstLastSecondAndSoOnAndNothingOutside) {
  // Four triples (twelve names): levels 0 to 5 take triples 1, 4, 2, 3, 3, 2.
  const long expected[] = {0, 9, 3, 6, 6, 3};
  for (int level = 0; level < 6; ++level) EXPECT_EQ(shapes::groupStart(12, 3, level), expected[level]) << level;
  EXPECT_EQ(shapes::groupStart(6, 6, 0), 0);
  EXPECT_EQ(shapes::groupStart(6, 6, 1), 0);
  EXPECT_EQ(shapes::groupStart(6, 6, 2), -1);
  EXPECT_EQ(shapes::groupStart(5, 6, 0), -1);
  EXPECT_EQ(shapes::groupStart(0, 3, 1), -1);
}

TEST(ShapeLevels, FourBoxesGiveTheTriplesInPatternOrderAndSixCoversEach) {
  ofSeedRandom(3);
  SeriesNames names{{"circle", "square", "star", "moon"}, itemCovers()};
  names.covers.push_back("plain");
  const std::vector<ShapesLevel> levels = shapes::makeShapeLevels(names);
  ASSERT_EQ(levels.size(), 6u);
  // Each triple leaves one box out; levels 2 and 5, 3 and 4 share theirs,
  // levels 0, 1, 2, 3 all differ.
  auto missing = [&](const ShapesLevel& l) {
    for (const std::string& b : names.boxes) {
      if (std::find(l.boxNames.begin(), l.boxNames.end(), b) == l.boxNames.end()) return b;
    }
    return std::string();
  };
  EXPECT_EQ(levels[2].boxNames, levels[5].boxNames);
  EXPECT_EQ(levels[3].boxNames, levels[4].boxNames);
  const std::set<std::string> left = {missing(levels[0]), missing(levels[1]), missing(levels[2]), missing(levels[3])};
  EXPECT_EQ(left.size(), 4u);
  for (const ShapesLevel& l : levels) {
    ASSERT_EQ(l.boxNames.size(), 3u);
    ASSERT_EQ(l.itemNames.size(), 6u);
    std::set<std::string> suffixes;
    for (const std::string& n : l.itemNames) suffixes.insert(shapes::suffixOf(n));
    EXPECT_EQ(suffixes.size(), 6u) << "one cover per item";
  }
}

TEST(ColorLevels, SixLevelsOfFourBoxesPlayedFromTheFirstWithEveryUnderscoredCover) {
  ofSeedRandom(4);
  SeriesNames names{numbered("c", 12), {"a_x", "plain", "b_y"}};
  const std::vector<ShapesLevel> levels = shapes::makeColorLevels(names);
  ASSERT_EQ(levels.size(), 6u);
  // Reversed: the last element is the first made, {B0..B3}; the one before
  // it {B4..B7}, then {B8..B11}: twelve different boxes between them.
  std::set<std::string> firstThree;
  for (int i = 5; i >= 3; --i) firstThree.insert(levels[i].boxNames.begin(), levels[i].boxNames.end());
  EXPECT_EQ(firstThree.size(), 12u);
  // {B0, B2, B4, B6}: B0 and B2 from the first level, B4 and B6 from the second.
  const auto& b = levels[5].boxNames;
  const auto& b2 = levels[4].boxNames;
  EXPECT_EQ(levels[2].boxNames, (std::vector<std::string>{b[0], b[2], b2[0], b2[2]}));
  for (const ShapesLevel& l : levels) EXPECT_EQ(l.itemNames, (std::vector<std::string>{"a_x", "b_y"}));
}

TEST(ItemsLevels, SixUnderscoredThenThePlainPicksOfEachLevel) {
  ofSeedRandom(5);
  SeriesNames names{{"itemA", "itemB"}, itemCovers()};
  for (const std::string& p : numbered("p", 24)) names.covers.push_back(p);
  const std::vector<ShapesLevel> levels = shapes::makeItemsLevels(names);
  ASSERT_EQ(levels.size(), 5u);
  // Plain picks per group of four, level 0 to 3 (level 4: all 24).
  const std::size_t plainCounts[] = {6, 12, 12, 18, 24};
  for (int level = 0; level < 5; ++level) {
    const ShapesLevel& l = levels[4 - level];
    EXPECT_EQ(l.boxNames, names.boxes);
    ASSERT_EQ(l.itemNames.size(), 6 + plainCounts[level]) << level;
    for (int i = 0; i < 6; ++i) EXPECT_NE(l.itemNames[i].find('_'), std::string::npos);
    // Each group of four gives its picks in turn: the plain name's group is
    // its number / 4.
    const std::size_t perGroup = plainCounts[level] / 6;
    for (std::size_t j = 6; j < l.itemNames.size(); ++j) {
      const int number = std::stoi(l.itemNames[j].substr(1));
      EXPECT_EQ(static_cast<std::size_t>(number / 4), (j - 6) / perGroup) << level << " " << l.itemNames[j];
    }
  }
  // Level 1 takes two different covers of each group, level 3 three.
  for (int level : {1, 3}) {
    const ShapesLevel& l = levels[4 - level];
    EXPECT_EQ(std::set<std::string>(l.itemNames.begin() + 6, l.itemNames.end()).size(), l.itemNames.size() - 6);
  }
  std::vector<std::string> all(levels[0].itemNames.begin() + 6, levels[0].itemNames.end());
  std::sort(all.begin(), all.end());
  std::vector<std::string> plain = numbered("p", 24);
  std::sort(plain.begin(), plain.end());
  EXPECT_EQ(all, plain);
}

TEST(Series, ShortContentMakesOnlyTheLevelsThatFitAndAnUnknownModeNone) {
  ofSeedRandom(6);
  // Three boxes: a single triple, which only levels 0 and 1 reach.
  EXPECT_EQ(shapes::makeShapeLevels({{"a", "b", "c"}, itemCovers()}).size(), 2u);
  EXPECT_TRUE(shapes::makeShapeLevels({{"a", "b"}, itemCovers()}).empty());
  // Five underscored covers: no 6-set at all.
  EXPECT_TRUE(shapes::makeShapeLevels({{"a", "b", "c", "d"}, numbered("x_", 5)}).empty());
  // Eight colour boxes: only the levels within B0..B7 ({0..3}, {4..7},
  // {0, 2, 4, 6}).
  EXPECT_EQ(shapes::makeColorLevels({numbered("c", 8), {"a_x"}}).size(), 3u);
  // Twenty plain covers: only level 4 (all of them) is made.
  SeriesNames few{{"itemA"}, itemCovers()};
  for (const std::string& p : numbered("p", 20)) few.covers.push_back(p);
  const std::vector<ShapesLevel> items = shapes::makeItemsLevels(few);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].itemNames.size(), 26u);
  EXPECT_TRUE(shapes::makeLevels("colour", {numbered("c", 12), itemCovers()}).empty());
  EXPECT_EQ(shapes::makeLevels("color", {numbered("c", 12), itemCovers()}).size(), 6u);
}

}  // namespace
