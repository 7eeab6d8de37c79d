// The level series of the amusing shapes game, from name lists alone: the
// subset walk, the suffix rule, the level index pattern and the three
// generators, including content too short for a whole series.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/shapes/amusing_shapes/ShapesLevel.h"
#include "ofRandom.h"

namespace {

using shapes::amusing_shapes::ShapesLevel;
using shapes::amusing_shapes::SeriesNames;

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
    shapes::amusing_shapes::forEachSubset(c.n, c.k, [&](const std::vector<int>& p) { seen.push_back(p); });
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
  shapes::amusing_shapes::forEachSubset(4, 3, [&](const std::vector<int>& p) { four.push_back(p); });
  EXPECT_EQ(four, (std::vector<std::vector<int>>{{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}));
  int none = 0;
  shapes::amusing_shapes::forEachSubset(3, 4, [&](const std::vector<int>&) { ++none; });
  EXPECT_EQ(none, 0);
}

TEST(SubsetWalk, CountsEveryMaskOfTwentyFourChooseSix) {
  long long masks = 0;
  shapes::amusing_shapes::forEachSubset(24, 6, [&](const std::vector<int>&) { ++masks; });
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
    shapes::amusing_shapes::collectItemSets(result, c.candidates, c.k);
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), c.result.begin(), c.result.end());
    EXPECT_EQ(result, expected) << c.candidates.front();
  }
  EXPECT_EQ(shapes::amusing_shapes::admissibleSets(itemCovers(), 6).size(), 4096u * 6u);
}

// One cover name per variant of each item ("v<variant>_item<k>"): the
// admissible 6-sets of six items are one cover per item, as many as the
// product of the counts.
std::vector<std::string> variantCovers(const std::vector<int>& variants) {
  std::vector<std::string> names;
  for (std::size_t item = 0; item < variants.size(); ++item) {
    for (int v = 0; v < variants[item]; ++v) {
      names.push_back("v" + std::to_string(v) + "_item" + std::string(1, char('A' + item)));
    }
  }
  return names;
}

// Names whose suffixes are short tokens that occur in one another and in
// the prefixes ("ab" holds "a" and "b"): clashes of every kind.
std::vector<std::string> tangledCovers(int count, unsigned seed) {
  static const char* const kTokens[] = {"a", "b", "ab", "ba", "c", "ca", "d", "bd", "e"};
  std::mt19937 draw(seed);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back(std::string(kTokens[draw() % 9]) + std::to_string(i) + "_" + kTokens[draw() % 9]);
  }
  return names;
}

// Whether a set (positions, increasing) keeps the suffix rule.
bool keepsSuffixRule(const std::vector<std::string>& names, const std::vector<int>& set) {
  for (std::size_t later = 1; later < set.size(); ++later) {
    const std::string suffix = shapes::amusing_shapes::suffixOf(names[static_cast<std::size_t>(set[later])]);
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      if (names[static_cast<std::size_t>(set[earlier])].find(suffix) != std::string::npos) return false;
    }
  }
  return std::is_sorted(set.begin(), set.end());
}

TEST(ItemSets, ContentOfTheUsualSizeGetsEveryLevelsSetOfTheFullWalk) {
  std::vector<std::vector<std::string>> contents;
  // 0, 1, 2, 3, 4, 5 and 4096 admissible sets, as listed and shuffled.
  const std::vector<std::vector<int>> variantTable = {{1, 1, 1, 1, 1},    {1, 1, 1, 1, 1, 1},   {2, 1, 1, 1, 1, 1},
                                                      {3, 1, 1, 1, 1, 1}, {2, 2, 1, 1, 1, 1},   {5, 1, 1, 1, 1, 1},
                                                      {4, 4, 4, 4, 4, 4}, {3, 2, 4, 1, 2, 3, 2}};
  std::mt19937 shuffle(41);
  for (const std::vector<int>& variants : variantTable) {
    contents.push_back(variantCovers(variants));
    for (int again = 0; again < 2; ++again) {
      std::vector<std::string> mixed = variantCovers(variants);
      std::shuffle(mixed.begin(), mixed.end(), shuffle);
      contents.push_back(mixed);
    }
  }
  for (unsigned seed = 1; seed <= 12; ++seed) contents.push_back(tangledCovers(12 + static_cast<int>(seed), seed));
  std::set<std::size_t> counts;
  for (const std::vector<std::string>& names : contents) {
    const std::vector<int> flat = shapes::amusing_shapes::admissibleSets(names, 6);
    counts.insert(std::min<std::size_t>(flat.size() / 6, 6));
    const shapes::amusing_shapes::PatternSets picked = shapes::amusing_shapes::patternSets(names, 6);
    EXPECT_FALSE(picked.sampled) << names.front();
    EXPECT_LE(picked.sets.size(), 6u);
    for (int level = 0; level < 6; ++level) {
      const long full = shapes::amusing_shapes::groupStart(flat.size(), 6, level);
      const long ours = shapes::amusing_shapes::groupStart(picked.sets.size(), 1, level);
      ASSERT_EQ(full < 0, ours < 0) << names.front() << " level " << level;
      if (full < 0) continue;
      EXPECT_EQ(picked.sets[static_cast<std::size_t>(ours)],
                std::vector<int>(flat.begin() + full, flat.begin() + full + 6))
          << names.front() << " level " << level << " of " << flat.size() / 6 << " sets";
    }
  }
  EXPECT_EQ(counts, (std::set<std::size_t>{0, 1, 2, 3, 4, 5, 6})) << "every count of sets met";
}

TEST(ItemSets, LargeCoverListsAreSearchedInBoundedWorkAndKeepAtMostSixSets) {
  // Item covers with four-digit items, so no suffix holds another.
  const auto manyItems = [](int items) {
    std::vector<std::string> names;
    for (int item = 0; item < items; ++item) {
      char tag[16];
      std::snprintf(tag, sizeof tag, "item%04d", item);
      for (int v = 0; v < 4; ++v) names.push_back("v" + std::to_string(v) + "_" + tag);
    }
    return names;
  };
  // Five covers with suffixes of their own, then a thousand that all clash:
  // a set is those five and one more, rare among the masks.
  std::vector<std::string> crowded = {"d0_p0", "d1_p1", "d2_p2", "d3_p3", "d4_p4"};
  for (int i = 0; i < 995; ++i) crowded.push_back("c" + std::to_string(i) + "_s");
  struct Case {
    const char* what;
    std::vector<std::string> names;
    bool sampled;
  };
  const Case cases[] = {
      {"64 covers", manyItems(16), false},
      {"65 covers", manyItems(17), false},
      {"5000 covers", manyItems(1250), false},
      {"rare sets", crowded, true},
  };
  for (const Case& c : cases) {
    const shapes::amusing_shapes::PatternSets picked = shapes::amusing_shapes::patternSets(c.names, 6);
    EXPECT_EQ(picked.sampled, c.sampled) << c.what;
    EXPECT_LE(picked.examined, 2 * shapes::amusing_shapes::kSearchBudget + shapes::amusing_shapes::kDrawBudget) << c.what;
    if (!c.sampled) {
      EXPECT_LT(picked.examined, 100000u) << c.what << ": the sets between the ends are not walked";
    }
    ASSERT_EQ(picked.sets.size(), 6u) << c.what;
    for (const std::vector<int>& set : picked.sets) {
      EXPECT_EQ(set.size(), 6u) << c.what;
      EXPECT_TRUE(keepsSuffixRule(c.names, set)) << c.what;
    }
    if (c.sampled) {
      EXPECT_EQ(std::set<std::vector<int>>(picked.sets.begin(), picked.sets.end()).size(), 6u) << c.what;
    }
  }
  // A whole series out of them, and out of three hundred boxes.
  ofSeedRandom(7);
  const std::vector<ShapesLevel> levels = shapes::amusing_shapes::makeShapeLevels({numbered("b", 300), manyItems(1250)});
  ASSERT_EQ(levels.size(), 6u);
  for (const ShapesLevel& l : levels) {
    EXPECT_EQ(std::set<std::string>(l.boxNames.begin(), l.boxNames.end()).size(), 3u);
    EXPECT_EQ(l.itemNames.size(), 6u);
  }
  EXPECT_EQ(shapes::amusing_shapes::makeItemsLevels({{"itemA"}, crowded}).size(), 1u) << "no plain covers: the last level only";
}

TEST(LevelPattern, TakesFirstLastSecondAndSoOnAndNothingOutside) {
  // Four triples (twelve names): levels 0 to 5 take triples 1, 4, 2, 3, 3, 2.
  const long expected[] = {0, 9, 3, 6, 6, 3};
  for (int level = 0; level < 6; ++level) EXPECT_EQ(shapes::amusing_shapes::groupStart(12, 3, level), expected[level]) << level;
  EXPECT_EQ(shapes::amusing_shapes::groupStart(6, 6, 0), 0);
  EXPECT_EQ(shapes::amusing_shapes::groupStart(6, 6, 1), 0);
  EXPECT_EQ(shapes::amusing_shapes::groupStart(6, 6, 2), -1);
  EXPECT_EQ(shapes::amusing_shapes::groupStart(5, 6, 0), -1);
  EXPECT_EQ(shapes::amusing_shapes::groupStart(0, 3, 1), -1);
}

TEST(ShapeLevels, FourBoxesGiveTheTriplesInPatternOrderAndSixCoversEach) {
  ofSeedRandom(3);
  SeriesNames names{{"circle", "square", "star", "moon"}, itemCovers()};
  names.covers.push_back("plain");
  const std::vector<ShapesLevel> levels = shapes::amusing_shapes::makeShapeLevels(names);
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
    for (const std::string& n : l.itemNames) suffixes.insert(shapes::amusing_shapes::suffixOf(n));
    EXPECT_EQ(suffixes.size(), 6u) << "one cover per item";
  }
}

// With one cover of each item to choose, the last set in mask order holds
// each item's first cover in the shuffled list; the set before it moves the
// item whose first cover comes last to its second cover, the one before
// that to its third. The odd levels take these sets in turn.
TEST(Series, TheOddLevelsTakeTheLastSetsInMaskOrder) {
  struct Case {
    const char* mode;
    int level;       // counted in making order
    int occurrence;  // which cover of the item met last
  };
  const Case cases[] = {
      {"shape", 1, 0}, {"shape", 3, 1}, {"shape", 5, 2}, {"items", 1, 0}, {"items", 3, 1},
  };
  for (const Case& c : cases) {
    for (unsigned seed : {3u, 11u, 29u}) {
      const bool shape = std::string(c.mode) == "shape";
      SeriesNames names{
          shape ? std::vector<std::string>{"circle", "square", "star", "moon"} : std::vector<std::string>{"itemA"},
          itemCovers()};
      if (!shape) {
        for (const std::string& p : numbered("p", 24)) names.covers.push_back(p);
      }
      ofSeedRandom(seed);
      const std::vector<ShapesLevel> levels = shapes::amusing_shapes::makeLevels(c.mode, names);
      ASSERT_EQ(levels.size(), shape ? 6u : 5u);
      const ShapesLevel& level =
          shape ? levels[static_cast<std::size_t>(c.level)] : levels[4 - static_cast<std::size_t>(c.level)];
      // The covers in the order the generator shuffled them into (a shape
      // series shuffles its boxes first).
      ofSeedRandom(seed);
      std::vector<std::string> boxes = names.boxes;
      if (shape) ofShuffle(boxes.begin(), boxes.end());
      std::vector<std::string> covers = itemCovers();
      ofShuffle(covers.begin(), covers.end());
      std::map<std::string, std::vector<std::size_t>> places;  // item -> its covers' places
      for (std::size_t i = 0; i < covers.size(); ++i) places[shapes::amusing_shapes::suffixOf(covers[i])].push_back(i);
      std::string lastMet;
      for (const auto& [item, at] : places) {
        if (lastMet.empty() || at.front() > places[lastMet].front()) lastMet = item;
      }
      std::vector<std::size_t> chosen;
      for (const auto& [item, at] : places) {
        chosen.push_back(item == lastMet ? at[static_cast<std::size_t>(c.occurrence)] : at.front());
      }
      std::sort(chosen.begin(), chosen.end());
      std::vector<std::string> expected;
      for (std::size_t i : chosen) expected.push_back(covers[i]);
      EXPECT_EQ(std::vector<std::string>(level.itemNames.begin(), level.itemNames.begin() + 6), expected)
          << c.mode << " level " << c.level << " seed " << seed;
    }
  }
}

// The boxes of a shape series against the full list of triples: every
// level's three as the pattern takes them.
TEST(ShapeLevels, EachLevelsBoxesAreTheTripleThePatternTakesFromEveryTriple) {
  for (int count = 4; count <= 9; ++count) {
    ofSeedRandom(static_cast<unsigned>(50 + count));
    const std::vector<ShapesLevel> levels = shapes::amusing_shapes::makeShapeLevels({numbered("b", count), itemCovers()});
    ofSeedRandom(static_cast<unsigned>(50 + count));
    std::vector<std::string> boxes = numbered("b", count);
    ofShuffle(boxes.begin(), boxes.end());
    std::vector<std::string> triples;
    shapes::amusing_shapes::forEachSubset(count, 3, [&](const std::vector<int>& p) {
      for (int i : p) triples.push_back(boxes[static_cast<std::size_t>(i)]);
    });
    ASSERT_EQ(levels.size(), 6u) << count;
    for (int level = 0; level < 6; ++level) {
      const long start = shapes::amusing_shapes::groupStart(triples.size(), 3, level);
      ASSERT_GE(start, 0);
      EXPECT_EQ(levels[static_cast<std::size_t>(level)].boxNames,
                std::vector<std::string>(triples.begin() + start, triples.begin() + start + 3))
          << count << " boxes, level " << level;
    }
  }
}

TEST(ColorLevels, SixLevelsOfFourBoxesPlayedFromTheFirstWithEveryUnderscoredCover) {
  ofSeedRandom(4);
  SeriesNames names{numbered("c", 12), {"a_x", "plain", "b_y"}};
  const std::vector<ShapesLevel> levels = shapes::amusing_shapes::makeColorLevels(names);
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
  const std::vector<ShapesLevel> levels = shapes::amusing_shapes::makeItemsLevels(names);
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
  EXPECT_EQ(shapes::amusing_shapes::makeShapeLevels({{"a", "b", "c"}, itemCovers()}).size(), 2u);
  EXPECT_TRUE(shapes::amusing_shapes::makeShapeLevels({{"a", "b"}, itemCovers()}).empty());
  // Five underscored covers: no 6-set at all.
  EXPECT_TRUE(shapes::amusing_shapes::makeShapeLevels({{"a", "b", "c", "d"}, numbered("x_", 5)}).empty());
  // Eight colour boxes: only the levels within B0..B7 ({0..3}, {4..7},
  // {0, 2, 4, 6}).
  EXPECT_EQ(shapes::amusing_shapes::makeColorLevels({numbered("c", 8), {"a_x"}}).size(), 3u);
  // Twenty plain covers: only level 4 (all of them) is made.
  SeriesNames few{{"itemA"}, itemCovers()};
  for (const std::string& p : numbered("p", 20)) few.covers.push_back(p);
  const std::vector<ShapesLevel> items = shapes::amusing_shapes::makeItemsLevels(few);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].itemNames.size(), 26u);
  EXPECT_TRUE(shapes::amusing_shapes::makeLevels("colour", {numbered("c", 12), itemCovers()}).empty());
  EXPECT_EQ(shapes::amusing_shapes::makeLevels("color", {numbered("c", 12), itemCovers()}).size(), 6u);
}

}  // namespace
