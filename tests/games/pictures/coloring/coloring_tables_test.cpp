// The colouring game's fixed tables and pure rules: the picture list, the
// paints, the index map and its lookup, the score and the results text, the
// fireflies and the pots' entrance.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "games/pictures/coloring/ColoringPictures.h"
#include "games/pictures/coloring/ColoringScore.h"
#include "games/pictures/coloring/ColoringState.h"
#include "games/pictures/coloring/Firefly.h"
#include "games/pictures/coloring/IndexMap.h"
#include "games/pictures/coloring/PotEntrance.h"
#include "ofDataPath.h"
#include "ofRandom.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace pictures::coloring;

// Ranges are half-open, first index to one past the last: 9, 7 and 7 pictures give (0, 9), (9, 16)
// and (16, 23), so index 9 is the first picture of level 1 and index 22 the last of level 2.
TEST(ColoringPictureList, LevelsCountsAndRanges) {
  PictureList list;
  EXPECT_EQ(list.countPictures(0), 9);
  EXPECT_EQ(list.countPictures(1), 7);
  EXPECT_EQ(list.countPictures(2), 7);
  // 3 counts the whole list, 9 + 7 + 7 = 23.
  EXPECT_EQ(list.countPictures(3), 23);
  EXPECT_EQ(list.findLevelRange(0), std::make_pair(0, 9));
  EXPECT_EQ(list.findLevelRange(1), std::make_pair(9, 16));
  EXPECT_EQ(list.findLevelRange(2), std::make_pair(16, 23));
  // A level outside the table gives the pair (-1, -1) and, below, an empty list.
  EXPECT_EQ(list.findLevelRange(4), std::make_pair(-1, -1));
  EXPECT_EQ(list.all()[9].name, "house");
  EXPECT_EQ(list.all()[22].name, "tree");
  EXPECT_TRUE(list.openPictures(5).empty());
}

// Seven picks use up level 1, which holds exactly seven pictures.
TEST(ColoringPictureList, PickingSkipsDonePicturesAndGivesNoneWhenAllAreDone) {
  ofSeedRandom(5);
  PictureList list;
  std::set<std::string> picked;
  for (int i = 0; i < 7; ++i) {
    ColoringPicture* p = list.pickPicture(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->level, 1);
    EXPECT_FALSE(p->done);
    // The caller marks a picture done. Without this the same one could be picked again and the set
    // below would hold fewer than seven names.
    p->done = true;
    picked.insert(p->name);
  }
  EXPECT_EQ(picked.size(), 7u);
  EXPECT_EQ(list.pickPicture(1), nullptr);
  // Running out is per level: level 0 still has open pictures.
  EXPECT_NE(list.pickPicture(0), nullptr);
  list.clearDone();
  EXPECT_EQ(list.openPictures(1).size(), 7u);
}

// Paints are numbered from 1, so 0 can stand for "no paint".
TEST(ColoringPaints, TableByNameNumberAndPot) {
  struct Case {
    int n;
    const char* name;
    ofColor colour;
  };
  const Case cases[] = {
      {1, "black", {0, 0, 0, 255}},      {2, "blue", {0, 0, 255, 255}},      {3, "green", {0, 100, 0, 255}},
      {4, "red", {255, 0, 0, 255}},      {5, "white", {255, 255, 255, 255}}, {6, "yellow", {255, 255, 0, 255}},
      {7, "purple", {128, 0, 128, 255}}, {8, "orange", {255, 165, 0, 255}},  {9, "lime", {0, 255, 0, 255}},
      {10, "pink", {233, 87, 167, 255}}, {11, "ocean", {7, 193, 255, 255}},  {12, "brown", {183, 116, 0, 255}}};
  for (const Case& c : cases) {
    EXPECT_EQ(paintName(c.n), c.name);
    EXPECT_EQ(paintColour(c.name), c.colour) << c.name;
    // A pot's object is named after its paint with "_paint" added, and that name leads back to the
    // paint's number.
    EXPECT_EQ(paintOfPot(std::string(c.name) + "_paint"), c.n);
  }
  // An unknown name is told by alpha 0, since each real paint, black included, has alpha 255. The
  // lookup is case-sensitive and takes the bare name, not the pot's.
  for (const char* unknown : {"", "Red", "gray", "red_paint"}) {
    EXPECT_EQ(paintColour(unknown).a, 0) << unknown;
  }
  EXPECT_EQ(paintName(0), "");
  EXPECT_EQ(paintName(13), "");
  EXPECT_EQ(paintOfPot("red"), 0);
  // Alpha is left out of the comparison, while a difference of one in a single channel is enough
  // to tell two colours apart.
  EXPECT_TRUE(sameRgb(ofColor(211, 211, 211, 0), kUnpainted));
  EXPECT_FALSE(sameRgb(ofColor(211, 211, 210, 255), kUnpainted));
}

// A 1000 x 1000 map: the top-left cell '!', the last column of row 5 '"',
// row 999 all '#', everything else '}'.
std::string mapText(const std::string& lineEnd) {
  std::string text;
  for (int r = 0; r < 1000; ++r) {
    std::string row(1000, '}');
    if (r == 0) row[0] = '!';
    if (r == 5) row[999] = '"';
    if (r == 999) row = std::string(1000, '#');
    text += row + lineEnd;
  }
  return text;
}

// The same map is written with LF and with CRLF ends. Cells beside a line end, such as (5, 999)
// and (6, 0), are where a stray CR would shift the reading.
TEST(ColoringIndexMap, LineEndsOfBothKindsReadAlike) {
  TempFolder folder;
  for (const char* end : {"\n", "\r\n"}) {
    folder.write("map.txt", mapText(end));
    IndexMap map;
    ASSERT_TRUE(map.load(folder.file("map.txt")));
    EXPECT_EQ(map.at(0, 0), '!');
    EXPECT_EQ(map.at(5, 999), '"');
    EXPECT_EQ(map.at(6, 0), '}') << "a CR was read as the next row's first character";
    EXPECT_EQ(map.at(999, 500), '#');
    EXPECT_EQ(map.at(998, 999), '}');
  }
}

// The column is x - 470 and the row y - 10, and both must lie in 1..999. The region is the
// character's distance from '!': (1469, 15) reads row 5, column 999, finds '"' and gives 1. An
// index not below the layer's object count gives -1.
TEST(ColoringIndexMap, LookupEdges) {
  TempFolder folder;
  folder.write("map.txt", mapText("\n"));
  IndexMap map;
  ASSERT_TRUE(map.load(folder.file("map.txt")));
  struct Case {
    int x, y, objects, region;
  };
  const Case cases[] = {
      {470, 10, 5, -1},    // the first column and row are never looked up
      {471, 10, 5, -1},    // y = 10
      {470, 11, 5, -1},    // x = 470
      {1469, 15, 5, 1},    // x = 1469 reads column 999 (row 5)
      {1470, 15, 5, -1},   // past the map
      {471, 1009, 5, 2},   // row 999
      {471, 1010, 5, -1},  // past the map
      {471, 1009, 2, -1},  // index 2 past a layer of two objects
      {700, 500, 5, -1},   // '}'
  };
  for (const Case& c : cases) EXPECT_EQ(map.regionAt(c.x, c.y, c.objects), c.region) << c.x << "," << c.y;
}

TEST(ColoringIndexMap, MissingShortAndLongFilesLeaveNoRegionWhereCharactersLack) {
  TempFolder folder;
  IndexMap map;
  // A failed load still leaves a map that can be asked: it answers '}', which stands for no
  // region.
  EXPECT_FALSE(map.load(folder.file("none.txt")));
  EXPECT_EQ(map.at(0, 0), '}');
  // Row 0 is 10 characters long and is filled up with '}'. Row 1 has 1200, of which the first 1000
  // are kept; the other 200 must not spill into row 2.
  folder.write("short.txt", std::string(10, '!') + "\n" + std::string(1200, '"') + "\n");
  ASSERT_TRUE(map.load(folder.file("short.txt")));
  EXPECT_EQ(map.at(0, 9), '!');
  EXPECT_EQ(map.at(0, 10), '}');
  EXPECT_EQ(map.at(1, 999), '"');
  EXPECT_EQ(map.at(2, 0), '}');
  // A map read earlier does not show through a later, shorter one.
  folder.write("empty.txt", "");
  // An empty file that exists counts as loaded, unlike a missing one.
  ASSERT_TRUE(map.load(folder.file("empty.txt")));
  EXPECT_EQ(map.at(1, 999), '}');
}

// A region is worth 1 / regions, cut by a third for each wrong tap up to two: with four regions
// 0.25, then 0.1667, then 0.0833 and no lower. A region found late therefore still earns
// something.
TEST(ColoringScore, SharesAndSeries) {
  EXPECT_FLOAT_EQ(tapShare(0, 4), 0.25f);
  EXPECT_FLOAT_EQ(tapShare(1, 4), 0.25f * 2 / 3);
  EXPECT_FLOAT_EQ(tapShare(2, 4), 0.25f / 3);
  EXPECT_FLOAT_EQ(tapShare(3, 4), 0.25f / 3) << "three wrong taps count as two";
  EXPECT_FLOAT_EQ(tapShare(0, 0), 0);
  float sum = 0;
  // Seven regions without a mistake add up to a full picture, within float rounding.
  for (int i = 0; i < 7; ++i) sum += tapShare(0, 7);
  EXPECT_NEAR(sum, 1.0f, 1e-6);
  EXPECT_FLOAT_EQ(seriesSuccess(1.5f, 3), 0.5f);
  EXPECT_FLOAT_EQ(seriesSuccess(0.4f, 0), 0.4f) << "no pictures done: nothing to divide by";
  EXPECT_FLOAT_EQ(progressOf(3, 4), 0.75f);
  EXPECT_FLOAT_EQ(progressOf(0, 0), 0.0f);
}

// The limits are not exact thirds: 0.67 is above 2/3 and still ranks second. The percentage is
// cut, not rounded, so 0.999 shows 99% and 100% is kept for a full score.
TEST(ColoringScore, RanksAndText) {
  struct Case {
    float success;
    const char* rank;
    const wchar_t* text;
  };
  const Case cases[] = {{1.0f, "first_place", L"Успешность 100%"},  {0.68f, "first_place", L"Успешность 68%"},
                        {0.67f, "second_place", L"Успешность 67%"}, {0.34f, "second_place", L"Успешность 34%"},
                        {0.33f, "third_place", L"Успешность 33%"},  {0.0f, "third_place", L"Успешность 0%"},
                        {0.999f, "first_place", L"Успешность 99%"}};
  for (const Case& c : cases) {
    EXPECT_EQ(rankObject(c.success), c.rank) << c.success;
    EXPECT_EQ(successText(c.success), c.text) << c.success;
  }
}

// The screen's moves between menu, strip and painting are played through in
// coloring_play_test.cpp and coloring_controls_test.cpp.
TEST(ColoringSeries, PicturesInASeries) {
  // The lengths equal the picture counts of levels 0 and 2, so a series can run through its level
  // without repeating a picture.
  EXPECT_EQ(seriesLength(ColoringMode::Easy), 9);
  EXPECT_EQ(seriesLength(ColoringMode::Hard), 7);
}

// Even indices start on the left, odd ones on the right. Targets stay within 150 px of the
// firefly's column: 1700 gives 1550..1850, and 100 gives -50..250.
TEST(ColoringFirefly, StepRisesDriftsAndRestartsAtTheSameStart) {
  ofSeedRandom(3);
  Firefly left = Firefly::make(0, nullptr), right = Firefly::make(1, nullptr), third = Firefly::make(2, nullptr);
  EXPECT_FLOAT_EQ(left.start.x, 150);
  EXPECT_FLOAT_EQ(right.start.x, 1750);
  EXPECT_FLOAT_EQ(third.start.x, 150) << "an odd count puts the extra one on the left";
  EXPECT_GE(left.start.y, 850);
  EXPECT_LE(left.start.y, 900);
  EXPECT_FLOAT_EQ(left.columnX, 100);
  EXPECT_FLOAT_EQ(right.columnX, 1700);
  EXPECT_GE(right.target.x, 1550);
  EXPECT_LE(right.target.x, 1850);

  const ofVec2f before = left.current;
  EXPECT_EQ(left.step(), before) << "an inactive firefly stays";
  left.active = true;
  // Position and target are set by hand so that the random start plays no part. One step moves
  // half a pixel towards the target's x and half a pixel up.
  left.current.set(100, 500);
  left.target.set(200, 0);
  EXPECT_EQ(left.step(), ofVec2f(100.5f, 499.5f));
  // x is now 100.5, one pixel from this target, so the step has to choose another.
  left.target.set(101.5f, 0);
  left.step();  // within 2 px of its target x: a new target near its column
  EXPECT_GE(left.target.x, -50);
  EXPECT_LE(left.target.x, 250);
  // Close to the top the flight ends and the step returns the start point itself.
  left.current.set(120, 2.9f);
  EXPECT_EQ(left.step(), left.start);
  left.current.set(120, 2.9f);
  EXPECT_EQ(left.step(), left.start) << "always the same start, not a new height";
}

// Pair k is due once the value is above k, and the lowest due pair not yet placed is returned, or
// -1 if there is none. At value 0 not even pair 0 is due.
TEST(ColoringPots, EntrancePairsOnePerFrameWhenTheValueJumps) {
  std::array<bool, 6> placed{};
  EXPECT_EQ(nextPotPair(0, placed), -1);
  std::vector<int> order;
  // The value 6 makes all six pairs due at once, yet each call gives one. Eight frames leave two
  // spare calls, which must return -1.
  for (int frame = 0; frame < 8; ++frame) {
    const int k = nextPotPair(6, placed);
    if (k >= 0) {
      // The caller records the placing; otherwise pair 0 would be returned every frame.
      placed[static_cast<std::size_t>(k)] = true;
      order.push_back(k);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  placed.fill(false);
  EXPECT_EQ(nextPotPair(2.5f, placed), 0);
  placed[0] = placed[1] = placed[2] = true;
  EXPECT_EQ(nextPotPair(2.5f, placed), -1) << "pair 3 waits for a value above 3";
  EXPECT_EQ(kPotEntrance[0].left, 5);
  EXPECT_EQ(kPotEntrance[0].right, 10);
  EXPECT_FLOAT_EQ(kPotEntrance[5].rightX, 1710);
}

}  // namespace
