// Shapes placed on the screen: one finger moves them inside the bounds, two
// pinch and twist within their limits, the handles scale and turn them, the
// selection runs out, hit tests follow the turn and the scale. The shape's
// picture is the sample ring's "square" (76 x 76, opaque to its edges), the
// handles its 40 px discs.

#include <cmath>
#include <vector>

#include "games/pictures/construction_set/PlacedShape.h"
#include "tests/games/pictures/construction_set/ConstructionFixture.h"


namespace construction_test {
namespace {

class PlacedShapeTest : public GameFixture {
 protected:
  // A shape of the sample square at (x, y) with this scale and turn.
  PlacedShape make(float x, float y, float scale = 1, float turn = 0) {
    ofxInteractiveObject* square = object("shape_ring", "square");
    const ofVec3f keptScale = square->getScale();
    square->setTargetScale(scale, scale, scale, true);
    PlacedShape shape;
    shape.init(square, x, y, turn, object("shape_ring", "rotate_button"), object("shape_ring", "scale_button"));
    square->setTargetScale(keptScale, true);
    return shape;
  }
  // Fingers to points, one update.
  static void touch(PlacedShape& shape, const std::vector<std::pair<int, ofVec2f>>& fingers) {
    for (const auto& [id, p] : fingers) shape.handleTouch(p.x, p.y, id, false);
    shape.update();
  }
};

TEST_F(PlacedShapeTest, OneFingerMovesTheShapeOnlyWhileInsideTheBoundsAndNeverCatchesUp) {
  struct Case {
    const char* what;
    std::vector<ofVec2f> path;  // the finger's points, one update each (the first is the press)
    ofVec2f expected;
  } cases[] = {
      {"follows", {{500, 500}, {510, 505}, {530, 480}}, {530, 480}},
      {"outside on the left", {{500, 500}, {20, 500}}, {500, 500}},
      {"outside at the bottom", {{500, 500}, {500, 1060}}, {500, 500}},
      {"back inside: only the step from the edge", {{500, 500}, {10, 500}, {40, 500}}, {530, 500}},
      {"just inside all round", {{500, 500}, {21, 1059}, {1899, 21}}, {1899, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedShape shape = make(500, 500);
    for (const ofVec2f& p : c.path) touch(shape, {{4, p}});
    EXPECT_NEAR(shape.position().x, c.expected.x, 1e-3);
    EXPECT_NEAR(shape.position().y, c.expected.y, 1e-3);
  }
}

TEST_F(PlacedShapeTest, TwoFingersPinchAndTwistWithinTheirLimitsThreeMoveNothing) {
  struct Case {
    const char* what;
    float scale;
    float spread;  // each finger moves this far from the centre
    float twist;   // each finger turns this many degrees about the centre
    float expectedScale, expectedTurn;
  } cases[] = {
      {"20 px apart", 0.5f, 10, 0, 0.53f, 0},
      {"40 px apart (not clamped by the mapping)", 0.5f, 20, 0, 0.56f, 0},
      {"together shrinks", 0.5f, -10, 0, 0.47f, 0},
      {"stops at 1", 0.98f, 20, 0, 1.0f, 0},
      {"stops at 0.05", 0.07f, -20, 0, 0.05f, 0},
      {"a 10 degree twist", 0.5f, 0, 10, 0.5f, 10},
      {"a 30 degree twist turns 15", 0.5f, 0, 30, 0.5f, 15},
      {"backwards -30 turns -15", 0.5f, 0, -30, 0.5f, -15},
  };
  const ofVec2f centre(800, 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedShape shape = make(centre.x, centre.y, c.scale);
    const ofVec2f a = centre + ofVec2f(-100, 0), b = centre + ofVec2f(100, 0);
    touch(shape, {{1, a}, {2, b}});
    const ofVec2f a2 = centre + (a - centre).getNormalized() * (100 + c.spread);
    const ofVec2f b2 = centre + (b - centre).getNormalized() * (100 + c.spread);
    touch(shape, {{1, a2.getRotated(c.twist, centre)}, {2, b2.getRotated(c.twist, centre)}});
    EXPECT_NEAR(shape.scale(), c.expectedScale, 1e-4);
    EXPECT_NEAR(shape.rotation(), c.expectedTurn, 1e-3);
    EXPECT_EQ(shape.position(), ofVec3f(centre.x, centre.y, 0));
  }

  PlacedShape three = make(centre.x, centre.y, 0.5f);
  touch(three, {{1, {760, 500}}, {2, {840, 500}}, {3, {800, 460}}});
  touch(three, {{1, {700, 520}}, {2, {900, 520}}, {3, {800, 420}}});
  EXPECT_EQ(three.position(), ofVec3f(centre.x, centre.y, 0));
  EXPECT_EQ(three.scale(), 0.5f);
  EXPECT_EQ(three.rotation(), 0.0f);
}

TEST_F(PlacedShapeTest, TheHandlesScaleAndTurnAndTheScaleHandleWinsATie) {
  // Unselected: the corner hits the body and the scale handle; the scale
  // handle takes it although no handle is drawn.
  PlacedShape shape = make(600, 600, 0.5f);
  ASSERT_FALSE(shape.selected());
  EXPECT_TRUE(shape.hitBody(618, 618));
  EXPECT_TRUE(shape.hitScaleHandle(618, 618));
  touch(shape, {{1, {618, 618}}});
  EXPECT_EQ(shape.handle(), PlacedShape::Handle::Scale);
  // Dragged toward the centre it shrinks, by the distance gained or lost.
  touch(shape, {{1, {611, 611}}});
  EXPECT_NEAR(shape.scale(), 0.5f - 0.03f * (std::sqrt(2.f) * 7) / 20, 1e-4);
  EXPECT_EQ(shape.position(), ofVec3f(600, 600, 0));
  shape.handleTouch(611, 611, 1, true);
  EXPECT_EQ(shape.handle(), PlacedShape::Handle::None);

  // The turn handle sits 40 px above the top edge (at 0.5: 19 px half size).
  PlacedShape turned = make(600, 600, 0.5f);
  const ofVec2f knob(600, 600 - 19 - 40);
  EXPECT_TRUE(turned.hitRotateHandle(knob.x, knob.y));
  EXPECT_FALSE(turned.hitBody(knob.x, knob.y));
  touch(turned, {{2, knob}});
  EXPECT_EQ(turned.handle(), PlacedShape::Handle::Rotate);
  touch(turned, {{2, knob.getRotated(12, ofVec2f(600, 600))}});
  EXPECT_NEAR(turned.rotation(), 12, 1e-3);
  touch(turned, {{2, knob.getRotated(50, ofVec2f(600, 600))}});
  EXPECT_NEAR(turned.rotation(), 27, 1e-3);  // 38 degrees asked, 15 per frame at most
  // Another finger on the shape moves nothing while the handle is held.
  touch(turned, {{5, {600, 600}}});
  touch(turned, {{5, {640, 600}}});
  EXPECT_EQ(turned.position(), ofVec3f(600, 600, 0));
}

TEST_F(PlacedShapeTest, HitTestsFollowTheShapesTurnAndScale) {
  // The square at scale 0.5 is 38 px wide; turned by 45 degrees it stands on
  // a corner.
  PlacedShape shape = make(900, 500, 0.5f, 45);
  struct Case {
    float dx, dy;
    bool body;
  } cases[] = {
      {0, 0, true},     {25, 0, true},   {0, -25, true},  {-25, 0, true},
      {18, 18, false},  {-18, 18, false}, {30, 0, false},  {0, 30, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shape.hitBody(900 + c.dx, 500 + c.dy), c.body) << c.dx << ", " << c.dy;
  }
  // The object itself is back where the scene has it.
  EXPECT_EQ(object("shape_ring", "square")->getPosition(), object("shape_ring", "square")->getTargetPosition());
  // The scale handle turns with the shape: the lower-right corner is now
  // straight below the centre, 19 * sqrt(2) away.
  EXPECT_TRUE(shape.hitScaleHandle(900, 500 + 19 * std::sqrt(2.f)));
  EXPECT_FALSE(shape.hitScaleHandle(925, 525));
}

TEST_F(PlacedShapeTest, StaysSelectedFor2000MillisecondsAfterTheLastFingerLeaves) {
  PlacedShape shape = make(400, 400);
  touch(shape, {{1, {400, 400}}, {2, {410, 400}}});
  EXPECT_TRUE(shape.selected());
  shape.handleTouch(410, 400, 2, true);
  clock.advanceMillis(5000);
  shape.update();
  EXPECT_TRUE(shape.selected()) << "one finger is still down";
  shape.handleTouch(400, 400, 1, true);
  clock.advanceMillis(2000);
  shape.update();
  EXPECT_TRUE(shape.selected());
  clock.advanceMillis(1);
  shape.update();
  EXPECT_FALSE(shape.selected());
  // A release of a finger the shape never held starts no timer.
  PlacedShape other = make(400, 400);
  other.handleTouch(0, 0, 9, true);
  other.update();
  EXPECT_FALSE(other.changing());
  EXPECT_FALSE(other.selected());
}

}  // namespace
}  // namespace construction_test
