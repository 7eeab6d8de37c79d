// The Box2D wrapper: pixel units, contact events and their shape kinds,
// outlines cut into convex pieces, open walls, parking and lifetimes.

#include "ofxBox2d.h"
#include "ofxBox2dCircle.h"
#include "ofxBox2dOutline.h"
#include "ofxBox2dPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Shapes are placed in pixels, given velocities in metres per second at 30 pixels to the metre,
// and the world is advanced by a fixed number of updates. Contacts raised during those updates are
// copied into a recorder, and the tests then compare positions, velocities and recorded pairs with
// what simple motion predicts. The fixture initialises the world and attaches the recorder before
// any shape is made. Lifetime tests build their own worlds to control which side is destroyed
// first. The outline tests need no world and check the cutting into convex pieces by comparing
// areas.
struct ContactRecorder {
  // The entries refer to fixtures inside the world, so read them while the shapes they name still
  // have their bodies.
  std::vector<ofxBox2dContactArgs> starts;
  void onStart(ofxBox2dContactArgs& args) { starts.push_back(args); }
};

// The world is declared before the recorder and is therefore destroyed after it. Shapes local to a
// test body are gone before either of them.
class Box2dTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.init();
    // No gravity, so a shape that touches nothing keeps its velocity and its path can be worked
    // out by hand.
    world.setGravity(0, 0);
    // One update is 1/60 s, so step(60) is one second.
    world.setFPS(60);
    ofAddListener(world.contactStartEvents, &recorder, &ContactRecorder::onStart);
  }
  // The world outlives the recorder, so the listener is taken off while the recorder still exists.
  void TearDown() override { ofRemoveListener(world.contactStartEvents, &recorder, &ContactRecorder::onStart); }

  void step(int n) {
    for (int i = 0; i < n; ++i) world.update();
  }

  ofxBox2d world;
  ContactRecorder recorder;
};

TEST_F(Box2dTest, TwoCirclesMeetingRaiseOneContactStart) {
  ofxBox2dCircle left, right;
  left.setPhysics(1, 0.5f, 0.1f);
  right.setPhysics(1, 0.5f, 0.1f);
  left.setup(world, 100, 300, 20);
  right.setup(world, 300, 300, 20);
  left.setVelocity(5, 0);  // metres per second: 150 px/s toward each other
  right.setVelocity(-5, 0);
  // The rims start 200 - 20 - 20 = 160 px apart and close at 300 px/s, so they meet after about 32
  // of the 60 steps. The rest lets them bounce apart.
  step(60);
  ASSERT_EQ(recorder.starts.size(), 1u);
  const ofxBox2dContactArgs& c = recorder.starts[0];
  EXPECT_EQ(c.aType, b2Shape::e_circle);
  EXPECT_EQ(c.bType, b2Shape::e_circle);
  // Both circles have the same shape kind, so the test accepts them in either order.
  std::vector<ofxBox2dBaseShape*> shapes = {c.shapeA(), c.shapeB()};
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), &left), shapes.end());
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), &right), shapes.end());
  // They bounced apart.
  EXPECT_LT(left.getVelocity().x, 0);
  EXPECT_GT(right.getVelocity().x, 0);
}

TEST_F(Box2dTest, PixelUnitsCrossTheWrapper) {
  ofxBox2dCircle ball;
  ball.setPhysics(2, 0, 0);
  ball.setup(world, 90, 60, 15);
  EXPECT_FLOAT_EQ(ball.getPosition().x, 90);
  EXPECT_FLOAT_EQ(ball.getPosition().y, 60);
  EXPECT_FLOAT_EQ(ball.getRadius(), 15);
  EXPECT_FLOAT_EQ(ball.getBody()->GetFixtureList()->GetShape()->m_radius, 0.5f);  // 15 px / 30
  // One metre per second for one second of steps is 30 pixels.
  ball.setVelocity(1, 0);
  step(60);
  // The sum of 60 small float steps is not exactly 30 px, hence the tolerance.
  EXPECT_NEAR(ball.getPosition().x, 120, 0.01);
  EXPECT_NEAR(ball.getVelocity().x, 1, 1e-5);
  ball.setRotation(90);
  EXPECT_NEAR(ball.getRotation(), 90, 1e-4);
  // The wrapper takes degrees while the Box2D body holds radians.
  EXPECT_NEAR(ball.getBody()->GetAngle(), b2_pi / 2, 1e-6);
}

TEST_F(Box2dTest, FixedStepPerUpdateFollowsSetFPS) {
  // Replaces the 60 set by the fixture. With the old step the ball would move only 1.5 px and the
  // check for 3 would fail.
  world.setFPS(30);
  ofxBox2dCircle ball;
  ball.setPhysics(1, 0, 0);
  ball.setup(world, 0, 0, 10);
  ball.setVelocity(3, 0);  // 90 px/s; one update is 1/30 s
  step(1);
  EXPECT_NEAR(ball.getPosition().x, 3, 1e-3);
}

TEST_F(Box2dTest, BoundsWallsReportPolygonFirst) {
  // The rectangle puts the right wall at -1 + 401 = 400. The ball's rim starts at 220 and moves at
  // 300 px/s, so it gets there after 0.6 s, or 36 steps.
  world.createBounds(ofRectangle(-1, -1, 401, 301));
  ofxBox2dCircle ball;
  ball.setPhysics(1, 1, 0);
  ball.setup(world, 200, 150, 20);
  ball.setVelocity(10, 0);
  step(60);
  ASSERT_GE(recorder.starts.size(), 1u);
  const ofxBox2dContactArgs& c = recorder.starts[0];
  EXPECT_EQ(c.aType, b2Shape::e_polygon);
  EXPECT_EQ(c.bType, b2Shape::e_circle);
  EXPECT_EQ(c.a->GetBody(), world.getBounds());
  EXPECT_EQ(c.shapeB(), &ball);
  // The walls belong to the world's own body and have no wrapper shape, so a contact listener must
  // expect null here.
  EXPECT_EQ(c.shapeA(), nullptr);
  EXPECT_LT(ball.getVelocity().x, 0);  // bounced back inside
  EXPECT_LT(ball.getPosition().x, 400);
}

TEST_F(Box2dTest, OpenEdgeStopsBallsFromBothSides) {
  ofxBox2dPolygon wall;
  // An open outline becomes a chain of edges, one fewer than its points: four vertices give the
  // three fixtures checked below. Nothing joins the last point to the first.
  wall.setClosed(false);
  // An open four-point run across x = 200 (like a corner wall).
  wall.addVertex(200, 0);
  wall.addVertex(210, 100);
  wall.addVertex(200, 200);
  wall.addVertex(210, 300);
  wall.setPhysics(0, 0.5f, 10);
  ASSERT_TRUE(wall.create(world));
  EXPECT_EQ(wall.getFixtureCount(), 3);
  EXPECT_EQ(wall.getBody()->GetType(), b2_staticBody);

  ofxBox2dCircle fromLeft, fromRight;
  fromLeft.setPhysics(1, 0.5f, 0);
  fromRight.setPhysics(1, 0.5f, 0);
  fromLeft.setup(world, 100, 50, 10);
  fromRight.setup(world, 320, 250, 10);
  fromLeft.setVelocity(8, 0);
  fromRight.setVelocity(-8, 0);
  step(90);
  // At y = 50 and y = 250 the wall passes through x = 205, halfway along a 200 to 210 stretch.
  // Each ball must end on the side it came from.
  EXPECT_LT(fromLeft.getPosition().x, 205);
  EXPECT_GT(fromRight.getPosition().x, 205);
  ASSERT_EQ(recorder.starts.size(), 2u);
  for (const ofxBox2dContactArgs& c : recorder.starts) {
    EXPECT_EQ(c.aType, b2Shape::e_polygon);  // an edge counts as a polygon
    // aType folds edges into polygons, while the fixture still gives Box2D's own kind. Code that
    // compares the two must not expect them to match.
    EXPECT_EQ(c.a->GetType(), b2Shape::e_edge);
    EXPECT_EQ(c.bType, b2Shape::e_circle);
    EXPECT_EQ(c.shapeA(), &wall);
  }
}

TEST_F(Box2dTest, ParkedShapesStopColliding) {
  ofxBox2dPolygon plug;
  plug.addVertex(180, 100);
  plug.addVertex(220, 100);
  plug.addVertex(220, 200);
  plug.addVertex(180, 200);
  plug.setPhysics(0, 0.5f, 10);
  ASSERT_TRUE(plug.create(world));
  EXPECT_FLOAT_EQ(plug.getPosition().x, 0);  // absolute vertices, origin at 0

  // The position is an offset added to the absolute vertices, so the plug now spans x from -820 to
  // -780, far from the ball's path.
  plug.setPosition(-1000, -1000);
  ofxBox2dCircle ball;
  ball.setPhysics(1, 0, 0);
  ball.setup(world, 100, 150, 10);
  ball.setVelocity(10, 0);
  // Half a second at 300 px/s takes the ball from 100 to 250, right through the place the plug has
  // left.
  step(30);
  EXPECT_TRUE(recorder.starts.empty());
  EXPECT_GT(ball.getPosition().x, 220);

  plug.setPosition(0, 0);  // back in place
  ball.setPosition(100, 150);
  ball.setVelocity(10, 0);
  step(30);
  // The first pass recorded nothing, so this single contact comes from the plug after its return.
  ASSERT_EQ(recorder.starts.size(), 1u);
  EXPECT_EQ(recorder.starts[0].a->GetType(), b2Shape::e_polygon);
  EXPECT_LT(ball.getPosition().x, 180);
}

TEST_F(Box2dTest, AttractionPullsTowardThePoint) {
  ofxBox2dCircle ball;
  ball.setPhysics(1, 0, 0);
  ball.setup(world, 300, 300, 15);
  for (int i = 0; i < 10; ++i) {
    // Applied before every update, because the pull acts on the coming step only.
    ball.addAttractionPoint(ofVec2f(600, 0), 5);
    world.update();
  }
  ofVec2f v = ball.getVelocity();
  EXPECT_GT(v.x, 0);
  EXPECT_LT(v.y, 0);
  // The target lies 300 px right and 300 px up, so both components grow alike. The allowed
  // difference is 5 percent.
  EXPECT_NEAR(v.x, -v.y, 0.05f * std::fabs(v.x));  // along the diagonal
  // A farther target pulls harder.
  ofxBox2dCircle near, far;
  near.setPhysics(1, 0, 0);
  far.setPhysics(1, 0, 0);
  near.setup(world, 0, 1000, 15);
  far.setup(world, 0, 2000, 15);
  near.addAttractionPoint(300, 1000, 5);
  far.addAttractionPoint(600, 2000, 5);
  world.update();
  // The distances are 300 and 600 px, and the pull grows in proportion, so after one update the
  // speeds are 1 to 2. The different rows keep the balls from touching.
  EXPECT_NEAR(far.getVelocity().x, 2 * near.getVelocity().x, 1e-4);
}

TEST_F(Box2dTest, RadiusChangeResizesTheBody) {
  ofxBox2dCircle a, b;
  a.setPhysics(1, 0, 0);
  b.setPhysics(1, 0, 0);
  a.setup(world, 100, 100, 10);
  b.setup(world, 135, 100, 10);  // 15 px apart at the rims
  step(1);
  EXPECT_TRUE(recorder.starts.empty());
  float massBefore = a.getBody()->GetMass();
  // The rim moves from 110 to 130 while the other ball's rim begins at 125. The overlap must be
  // reported by the next step although neither ball moved.
  a.setRadius(30);
  // Mass follows the area: three times the radius gives nine times the mass, and the factor 8
  // leaves room for rounding.
  EXPECT_GT(a.getBody()->GetMass(), massBefore * 8);
  step(1);
  EXPECT_EQ(recorder.starts.size(), 1u);
}

TEST_F(Box2dTest, DensityZeroIsStaticAndDestroyRemovesTheBody) {
  ofxBox2dCircle pin, ball;
  pin.setPhysics(0, 0, 0);
  pin.setup(world, 50, 50, 5);
  ball.setPhysics(3, 0.53f, 10.3f);
  ball.setup(world, 80, 50, 5);
  EXPECT_EQ(pin.getBody()->GetType(), b2_staticBody);
  EXPECT_EQ(ball.getBody()->GetType(), b2_dynamicBody);
  EXPECT_FLOAT_EQ(ball.getBody()->GetFixtureList()->GetRestitution(), 0.53f);
  EXPECT_FLOAT_EQ(ball.getBody()->GetFixtureList()->GetFriction(), 10.3f);
  // No bounds were created, so the count covers just the two shapes.
  EXPECT_EQ(world.getBodyCount(), 2);
  ball.destroy();
  EXPECT_FALSE(ball.isBody());
  EXPECT_EQ(world.getBodyCount(), 1);
  ball.destroy();  // twice is harmless
  // Without a body the setter has no effect and the position reads as zero.
  ball.setVelocity(1, 1);
  EXPECT_EQ(ball.getPosition(), ofVec2f());
}

TEST_F(Box2dTest, ShapesDestroyedFromAContactListenerGoAfterTheStep) {
  ofxBox2dCircle ball, target;
  ball.setPhysics(1, 0, 0);
  target.setPhysics(1, 0, 0);
  ball.setup(world, 100, 100, 10);
  target.setup(world, 140, 100, 10);
  ball.setVelocity(10, 0);
  struct Eater {
    ofxBox2dCircle* victim;
    int calls = 0;
    // Runs inside world.update(), while Box2D has its world locked and does not allow bodies to be
    // destroyed. The wrapper has to hold the removal back until the step is over.
    void onStart(ofxBox2dContactArgs&) {
      ++calls;
      victim->destroy();
    }
  } eater{&target};
  ofAddListener(world.contactStartEvents, &eater, &Eater::onStart);
  step(30);
  // The listener is local to this test and the world is not, so it must be detached before it goes
  // out of scope.
  ofRemoveListener(world.contactStartEvents, &eater, &Eater::onStart);
  EXPECT_EQ(eater.calls, 1);
  EXPECT_FALSE(target.isBody());
  EXPECT_EQ(world.getBodyCount(), 1);
  EXPECT_GT(ball.getPosition().x, 150);  // nothing left in its way
}

TEST(Box2dLifetime, ShapesSurviveTheirWorld) {
  ofxBox2dCircle ball;
  {
    // The inner scope ends the world first. The shape must learn that its body is gone, or the
    // calls after the scope would reach freed memory.
    ofxBox2d world;
    world.init();
    ball.setPhysics(1, 0, 0);
    ball.setup(world, 10, 10, 5);
    EXPECT_TRUE(ball.isBody());
  }
  EXPECT_FALSE(ball.isBody());
  ball.setPosition(1, 1);
  ball.destroy();
}

TEST(Box2dLifetime, MovedShapesKeepTheirBodyAndCopiesGetNone) {
  ofxBox2d world;
  world.init();
  std::vector<ofxBox2dCircle> balls;
  // A growing vector moves its elements only if their move constructor is noexcept; otherwise it
  // copies them. Copies get no body, so losing that noexcept would make the checks below fail.
  for (int i = 0; i < 5; ++i) {  // growth moves the shapes
    balls.emplace_back();
    balls.back().setPhysics(2, 0.5f, 1);
    balls.back().setup(world, 10.0f * i, 0, 3);
  }
  EXPECT_EQ(world.getBodyCount(), 5);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(balls[i].isBody());
    EXPECT_FLOAT_EQ(balls[i].getPosition().x, 10.0f * i);
    // The way back from fixture to shape must be updated on each move, or contacts would name the
    // shape's old address.
    EXPECT_EQ(ofxBox2dContactArgs::shapeOf(balls[i].getBody()->GetFixtureList()), &balls[i]);
  }
  ofxBox2dCircle copy = balls[0];
  EXPECT_FALSE(copy.isBody());
  EXPECT_FLOAT_EQ(copy.getDensity(), 2);
  balls.clear();
  // Each shape takes its body along when destroyed. Zero also shows that the copy, still alive
  // here, never added one.
  EXPECT_EQ(world.getBodyCount(), 0);
}

// --- outlines ---------------------------------------------------------------

struct OutlineCase {
  const char* name;
  std::vector<b2Vec2> points;
  // A value of 0 means that the area is computed from the points themselves.
  double area;  // shoelace area of the outline
};

// The outline function returns twice the signed area, positive for counter-clockwise order.
double pieceArea(const ofxBox2dOutline& p) { return std::fabs(ofxBox2dOutlineArea2(p)) / 2; }

std::vector<b2Vec2> regularPolygon(int n, float r) {
  std::vector<b2Vec2> pts;
  for (int i = 0; i < n; ++i) {
    // The product is a float before the division by n, so i / n is never an integer division.
    float a = 2 * b2_pi * i / n;
    pts.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return pts;
}

std::vector<b2Vec2> star(int spikes, float outer, float inner) {
  std::vector<b2Vec2> pts;
  for (int i = 0; i < 2 * spikes; ++i) {
    float a = b2_pi * i / spikes;
    // Even points are tips and odd points are notches. Five spikes give ten points, 36 degrees
    // apart.
    float r = i % 2 == 0 ? outer : inner;
    pts.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return pts;
}

TEST(Box2dOutline, ConvexPiecesCoverTheOutlineExactly) {
  // Works out to 24 * sin(30°) = 12.
  const double twelveGon = 6 * 4.0 * std::sin(2 * M_PI / 12);  // n/2 r² sin(2π/n), r = 2
  const double starArea = 5 * 3.0 * 1.2 * std::sin(M_PI / 5);  // 2n triangles of r_o r_i sin(π/n) / 2
  const std::vector<OutlineCase> cases = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
      {"square clockwise", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4},
      {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5},
      {"twelve-gon", regularPolygon(12, 2), twelveGon},
      {"five-point star", star(5, 3, 1.2f), starArea},
      {"goal post", {{0, 7.1667f}, {2.7667f, 6.9f}, {4.2f, 7.6f}, {4.0667f, 7.9333f}, {0, 7.6f}}, 0},
      {"repeated and straight points", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ofxBox2dOutline> pieces = ofxBox2dConvexPieces(c.points);
    // Matching total area alone would not rule out bad pieces, so each one is also checked for
    // size, convexity and direction. The clockwise square shows that the pieces are turned
    // counter-clockwise whatever the input order.
    ASSERT_FALSE(pieces.empty());
    double total = 0;
    for (const ofxBox2dOutline& p : pieces) {
      EXPECT_GE(p.size(), 3u);
      EXPECT_LE(int(p.size()), b2_maxPolygonVertices);
      EXPECT_TRUE(ofxBox2dIsConvex(p));
      EXPECT_GT(ofxBox2dOutlineArea2(p), 0);  // counter-clockwise
      total += pieceArea(p);
    }
    double expected = c.area > 0 ? c.area : std::fabs(ofxBox2dOutlineArea2(c.points)) / 2;
    // The tolerance is relative, because the pieces are in float and the cases differ in size.
    EXPECT_NEAR(total, expected, 1e-4 * expected);
  }
  EXPECT_EQ(ofxBox2dConvexPieces(regularPolygon(6, 1)).size(), 1u);   // convex and short: kept whole
  EXPECT_GE(ofxBox2dConvexPieces(regularPolygon(12, 2)).size(), 2u);  // over the vertex limit
}

// Three outlines without usable area: points on one line, only two points, and a triangle with
// legs of a thousandth of a unit.
TEST(Box2dOutline, FlatOrTinyOutlinesGiveNoPieces) {
  EXPECT_TRUE(ofxBox2dConvexPieces({{0, 0}, {1, 0}, {2, 0}}).empty());
  EXPECT_TRUE(ofxBox2dConvexPieces({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(ofxBox2dConvexPieces({{0, 0}, {0.001f, 0}, {0, 0.001f}}).empty());
}

TEST_F(Box2dTest, ConcavePolygonLeavesItsNotchEmpty) {
  ofxBox2dPolygon l;
  // An L of 90 px arms: the notch (60..90, 30..90 in pixels) is outside.
  for (auto p : std::vector<ofVec2f>{{0, 0}, {90, 0}, {90, 30}, {30, 30}, {30, 90}, {0, 90}}) l.addVertex(p);
  l.setPhysics(0, 0, 0);
  ASSERT_TRUE(l.create(world));
  EXPECT_GE(l.getFixtureCount(), 2);
  auto solidAt = [&](float x, float y) {
    for (b2Fixture* f = l.getBody()->GetFixtureList(); f; f = f->GetNext()) {
      // The body is solid where any one of its pieces contains the point. TestPoint works in world
      // units, so the pixels are converted first.
      if (f->TestPoint(ofxBox2dToWorld(x, y))) return true;
    }
    return false;
  };
  EXPECT_TRUE(solidAt(10, 10));
  EXPECT_TRUE(solidAt(80, 20));
  EXPECT_TRUE(solidAt(15, 80));
  EXPECT_FALSE(solidAt(60, 60));
  EXPECT_FALSE(solidAt(85, 85));
}

TEST_F(Box2dTest, TooFewPointsMakeNoBody) {
  ofxBox2dPolygon p;
  p.addVertex(5, 5);
  EXPECT_FALSE(p.create(world));
  EXPECT_FALSE(p.isBody());
  // Repeated points count once, so even an open outline still has no edge to build.
  p.addVertex(5, 5);  // the same point again
  p.setClosed(false);
  EXPECT_FALSE(p.create(world));
  p.addVertex(50, 5);
  // Two distinct points are enough for one edge when the outline is open. The earlier failures
  // leave the shape usable, so create can be tried again after adding points.
  EXPECT_TRUE(p.create(world));
  EXPECT_EQ(p.getFixtureCount(), 1);
}

}  // namespace
