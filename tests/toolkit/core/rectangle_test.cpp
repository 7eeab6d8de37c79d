/*
 * Checks rectangle containment, overlap, scaling into a target and the edge accessors. Containment
 * and overlap are strict: a shared edge or corner does not count. Negative widths and heights are
 * valid input and describe the area on the other side of the origin point, so the geometry has to
 * order the edges before comparing them.
 */
#include "ofRectangle.h"

#include <gtest/gtest.h>

namespace {

TEST(RectangleTest, InsideIsStrictOnAllFourEdges) {
  const ofRectangle r(10, 20, 100, 50);
  struct Case {
    float x, y;
    bool inside;
  } cases[] = {
      {50, 40, true},   {10.001f, 20.001f, true}, {109.99f, 69.99f, true}, {10, 40, false},
      {110, 40, false}, {50, 20, false},          {50, 70, false},  // edges
      {10, 20, false},  {110, 70, false},                           // corners
      {9, 40, false},   {111, 40, false},         {50, 19, false},         {50, 71, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(r.inside(c.x, c.y), c.inside) << c.x << "," << c.y;
    // The vector overload must agree with the one taking two floats.
    EXPECT_EQ(r.inside(ofVec3f(c.x, c.y)), c.inside);
  }
  // Negative sizes describe the same area.
  const ofRectangle flipped(110, 70, -100, -50);
  // Here x runs from 110 - 100 = 10 to 110 and y from 70 - 50 = 20 to 70, so the table above
  // applies unchanged.
  for (const Case& c : cases) EXPECT_EQ(flipped.inside(c.x, c.y), c.inside) << c.x << "," << c.y;
  EXPECT_FALSE(r.inside(r));  // its own border is not inside
  EXPECT_TRUE(r.inside(ofRectangle(11, 21, 98, 48)));
  // A rectangle without area has no interior, not even its own corner.
  EXPECT_FALSE(ofRectangle().inside(0, 0));
}

TEST(RectangleTest, IntersectsIsStrict) {
  const ofRectangle a(0, 0, 10, 10);
  EXPECT_TRUE(a.intersects(ofRectangle(5, 5, 10, 10)));
  EXPECT_TRUE(a.intersects(ofRectangle(2, 2, 1, 1)));     // contained
  EXPECT_FALSE(a.intersects(ofRectangle(10, 0, 5, 5)));   // touching right edge
  EXPECT_FALSE(a.intersects(ofRectangle(0, 10, 5, 5)));   // touching bottom edge
  EXPECT_FALSE(a.intersects(ofRectangle(10, 10, 5, 5)));  // touching corner
  EXPECT_FALSE(a.intersects(ofRectangle(20, 20, 5, 5)));
  // The negative size spans 5 to 15 on both axes, which overlaps 5 to 10.
  EXPECT_TRUE(a.intersects(ofRectangle(15, 15, -10, -10)));
  EXPECT_EQ(a.getIntersection(ofRectangle(5, 6, 10, 10)), ofRectangle(5, 6, 5, 4));
  // Touching rectangles give the default rectangle, not a strip of zero width at x = 10.
  EXPECT_EQ(a.getIntersection(ofRectangle(10, 0, 5, 5)), ofRectangle());
  // The union spans x from 0 to 25 and y from -5 to 10, hence a height of 15.
  EXPECT_EQ(a.getUnion(ofRectangle(20, -5, 5, 5)), ofRectangle(0, -5, 25, 15));
}

// One scaling case: source is placed into target under mode and must end up as expected.
struct FitCase {
  ofRectangle source, target;
  ofScaleMode mode;
  ofRectangle expected;
};

TEST(RectangleTest, ScaleToKeepsAspectAndCentres) {
  // Fit takes the smaller ratio. In the first case 1280 / 1920 = 2/3 beats 1024 / 1080, so the
  // height is 1080 * 2/3 = 720 and y is (1024 - 720) / 2 = 152. Fill takes the larger one: 100 /
  // 50 = 2 gives 200 x 100 at x = (100 - 200) / 2 = -50.
  const FitCase cases[] = {
      // 16:9 into 5:4: full width, letterboxed and centred vertically.
      {{0, 0, 1920, 1080}, {0, 0, 1280, 1024}, OF_SCALEMODE_FIT, {0, 152, 1280, 720}},
      // 16:9 into a wider screen: full height, centred horizontally.
      {{0, 0, 1920, 1080}, {0, 0, 2560, 1080}, OF_SCALEMODE_FIT, {320, 0, 1920, 1080}},
      // Same aspect: exactly the target; a 1x1 window too.
      {{5, 5, 192, 108}, {10, 20, 1920, 1080}, OF_SCALEMODE_FIT, {10, 20, 1920, 1080}},
      {{0, 0, 1920, 1080}, {0, 0, 1, 1}, OF_SCALEMODE_FIT, {0, 0.21875f, 1, 0.5625f}},
      // Fill covers the target and overflows symmetrically.
      {{0, 0, 100, 50}, {0, 0, 100, 100}, OF_SCALEMODE_FILL, {-50, 0, 200, 100}},
      {{0, 0, 30, 40}, {0, 0, 100, 100}, OF_SCALEMODE_CENTER, {35, 30, 30, 40}},
      {{0, 0, 30, 40}, {7, 8, 100, 60}, OF_SCALEMODE_STRETCH_TO_FILL, {7, 8, 100, 60}},
      // Degenerate sources: no division by zero.
      {{0, 0, 0, 0}, {0, 0, 100, 50}, OF_SCALEMODE_FIT, {50, 25, 0, 0}},
      {{0, 0, 0, 10}, {0, 0, 100, 50}, OF_SCALEMODE_FIT, {50, 0, 0, 50}},
  };
  for (const FitCase& c : cases) {
    // scaleTo changes the rectangle in place, so it works on a copy and the table stays intact for
    // the messages.
    ofRectangle r = c.source;
    r.scaleTo(c.target, c.mode);
    EXPECT_NEAR(r.x, c.expected.x, 1e-4) << c.source << " -> " << c.target;
    EXPECT_NEAR(r.y, c.expected.y, 1e-4) << c.source << " -> " << c.target;
    EXPECT_NEAR(r.width, c.expected.width, 1e-4) << c.source << " -> " << c.target;
    EXPECT_NEAR(r.height, c.expected.height, 1e-4) << c.source << " -> " << c.target;
  }
}

TEST(RectangleTest, Accessors) {
  ofRectangle r(10, 20, -4, 6);
  // With x = 10 and width -4 the left edge is 10 - 4 = 6 and the right edge is x itself.
  EXPECT_EQ(r.getLeft(), 6);
  EXPECT_EQ(r.getRight(), 10);
  EXPECT_EQ(r.getTop(), 20);
  EXPECT_EQ(r.getBottom(), 26);
  EXPECT_EQ(r.getCenter(), ofVec3f(8, 23, 0));
  // The area is positive although width times height is -24.
  EXPECT_EQ(r.getArea(), 24);
  EXPECT_EQ(r.getStandardized(), ofRectangle(6, 20, 4, 6));
  // From here each call works on the result of the one before, so the order matters.
  r.setFromCenter(0, 0, 10, 4);
  EXPECT_EQ(r, ofRectangle(-5, -2, 10, 4));
  r.scaleFromCenter(2);
  EXPECT_EQ(r, ofRectangle(-10, -4, 20, 8));
  r.growToInclude(15, 15);
  // The right edge moves from 10 to 15 and the bottom from 4 to 15; left and top stay.
  EXPECT_EQ(r, ofRectangle(-10, -4, 25, 19));
  EXPECT_EQ(ofRectangle(0, 0, 16, 9).getAspectRatio(), 16.0f / 9);
  // A zero height gives 0 instead of a division by zero.
  EXPECT_EQ(ofRectangle(0, 0, 16, 0).getAspectRatio(), 0);
}

}  // namespace
