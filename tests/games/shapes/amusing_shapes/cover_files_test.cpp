// The eye file and the cover offsets: defaults, duplicates, empty names,
// missing files.

#include <gtest/gtest.h>

#include "games/shapes/amusing_shapes/CoverFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using shapes::amusing_shapes::EyeOffsets;

// Writes small XML files to a temporary folder and reads them back through the eye file loader and
// the cover offset reader. The two settle repeated names in opposite ways: the loader keeps the
// first element, the offset reader the last. In both, a missing coordinate counts as zero and a
// missing file gives no entries.
TEST(EyesFile, OffsetsDefaultToZeroAndOnlyTheFirstElementOfANameCounts) {
  TempFolder folder;
  const std::string path = folder.write("eyes.xml",
                                        "<?xml version=\"1.0\"?>\n"
                                        "<circle_cat left_x=\"20\" left_y=\"30\" right_x=\"60\" right_y=\"31\"/>\n"
                                        "<star_dog left_x=\"12\" left_y=\"14\"/>\n"
                                        "<circle_cat left_x=\"1\" left_y=\"1\"/>\n");
  shapes::amusing_shapes::EyesFile eyes;
  eyes.load(path);
  EyeOffsets e;
  ASSERT_TRUE(eyes.find("circle_cat", e));
  EXPECT_EQ(e.left, ofVec3f(20, 30, 0));
  EXPECT_EQ(e.right, ofVec3f(60, 31, 0));
  ASSERT_TRUE(eyes.find("star_dog", e));
  EXPECT_EQ(e.left, ofVec3f(12, 14, 0));
  // The same struct still held (60, 31) from circle_cat, so find must overwrite the right eye even
  // when the element has no right coordinates.
  EXPECT_EQ(e.right, ofVec3f(0, 0, 0)) << "the right eye sits at the cover's own corner";
  EXPECT_FALSE(eyes.find("square_fish", e));
  // A fresh loader, so entries read from the first file cannot answer for the missing one.
  shapes::amusing_shapes::EyesFile missing;
  missing.load(folder.file("none.xml"));
  EXPECT_FALSE(missing.find("circle_cat", e));
}

TEST(CoverOffsets, LaterDuplicatesWinAndEmptyNamesAreSkippedButCounted) {
  TempFolder folder;
  const std::string path = folder.write("offsets.xml",
                                        "<cover x=\"10\" y=\"5\">circle_cat</cover>\n"
                                        "<cover x=\"3\">  </cover>\n"
                                        "<cover x=\"4\" y=\"4\"></cover>\n"
                                        "<cover y=\"7\">dog1</cover>\n"
                                        "<cover x=\"40\" y=\"50\">circle_cat</cover>\n");
  const auto offsets = shapes::amusing_shapes::readCoverOffsets(path);
  ASSERT_EQ(offsets.count("circle_cat"), 1u);
  // The first circle_cat element gave (10, 5); the last one replaces it whole.
  EXPECT_EQ(offsets.at("circle_cat"), ofVec3f(40, 50, 0));
  ASSERT_EQ(offsets.count("dog1"), 1u);
  EXPECT_EQ(offsets.at("dog1"), ofVec3f(0, 7, 0));
  // Neither the element without text nor the one holding only spaces may leave an entry under the
  // empty name.
  EXPECT_EQ(offsets.count(""), 0u);
  EXPECT_TRUE(shapes::amusing_shapes::readCoverOffsets(folder.file("none.xml")).empty());
  // A readable file whose elements are not named cover also gives an empty map.
  EXPECT_TRUE(shapes::amusing_shapes::readCoverOffsets(folder.write("other.xml", "<offset x=\"1\">a</offset>\n")).empty());
}

}  // namespace
