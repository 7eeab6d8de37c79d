// The barrel and the ring under the fingers: zones, the one gesture of the
// screen, moving with its clamp and glide, turning and its sense, the barrel
// buttons and the ring toggle.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "games/pictures/construction_set/touchAngles.h"
#include "tests/games/pictures/construction_set/ConstructionFixture.h"

namespace construction_test {
namespace {

using Gesture = ConstructionSetCore::Gesture;

TEST(TurnAngles, ClockwiseOnTheScreenIsPositiveAndTheLargerTurnWinsTiesKeepTheLowerId) {
  const ofVec2f c(0, 0);
  struct Case {
    ofVec2f from, to;
    float angle;
  } cases[] = {
      {{100, 0}, {0, 100}, 90},    // right to down: clockwise with y down
      {{0, 100}, {100, 0}, -90},   // down to right
      {{100, 0}, {200, 0}, 0},     // along the radius
      {{100, 0}, {-100, 0}, 180},  // half a turn
      {{0, -50}, {50, -50}, 45},
  };
  for (const Case& t : cases) EXPECT_NEAR(turnAngle(t.from, t.to, c), t.angle, 1e-3);

  const TouchPoints before{{1, {100, 0}}, {2, {0, 100}}, {3, {-100, 0}}};
  struct Largest {
    TouchPoints now;
    float angle;
  } largest[] = {
      {{{1, ofVec2f(100, 0).getRotated(-10)}, {2, ofVec2f(0, 100).getRotated(10)}}, -10},  // a tie: id 1
      {{{1, ofVec2f(100, 0).getRotated(5)}, {2, ofVec2f(0, 100).getRotated(-12)}}, -12},
      {{{2, ofVec2f(0, 100).getRotated(7)}, {9, {5, 5}}}, 7},  // id 9 was not there before
      {{{9, {5, 5}}}, 0},
  };
  for (const Largest& l : largest)
    EXPECT_NEAR(largestTouchAngle(l.now, before, c), l.angle, 1e-3);
}

class GestureTest : public GameFixture {
 protected:
  // The point d below the barrel's centre (clear of the ring's shapes and
  // colour buttons).
  ofVec2f below(float d) const { return ofVec2f(game->centre().x, game->centre().y + d); }
  void press(const ofVec2f& p, int id) {
    game->onPress(p.x, p.y, id);
    pressedAt[id] = p;
  }
  void drag(const ofVec2f& p, int id) { game->onDrag(p.x, p.y, id); }
  void release(const ofVec2f& p, int id) { game->onRelease(p.x, p.y, id, pressedAt[id]); }
  // Frames until nothing glides or turns any more and no finger is in play.
  bool still() { return until([&] { return !game->busy(); }); }

  std::map<int, ofVec2f> pressedAt;
};

TEST_F(GestureTest, ZonesByDistanceFromTheCentre) {
  ASSERT_NO_FATAL_FAILURE(play());
  struct Case {
    float d;
    Gesture closed, open;
  } cases[] = {
      {199.9f, Gesture::Move, Gesture::Move},
      {200, Gesture::RotateBarrel, Gesture::RotateRing},
      {274.9f, Gesture::RotateBarrel, Gesture::RotateRing},
      {275, Gesture::RotateRing, Gesture::RotateRing},
      {399.9f, Gesture::RotateRing, Gesture::RotateRing},
      {400, Gesture::None, Gesture::None},
  };
  for (bool open : {false, true}) {
    if (open) {
      ASSERT_NO_FATAL_FAILURE(toggleRing());
    }
    ASSERT_EQ(game->ringShown(), open);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.d) + (open ? " open" : " closed"));
      press(below(c.d), 7);
      EXPECT_EQ(game->gesture(), open ? c.open : c.closed);
      EXPECT_EQ(game->gestureOwner(), 7);
      release(below(c.d), 7);
      EXPECT_EQ(game->gesture(), Gesture::None);
      ASSERT_TRUE(still());
    }
  }
}

TEST_F(GestureTest, OneGesturePerScreenMovedByItsOwnerAlone) {
  ASSERT_NO_FATAL_FAILURE(play());
  press(below(0), 1);
  press(below(330), 2);
  EXPECT_EQ(game->gesture(), Gesture::Move);
  EXPECT_EQ(game->gestureOwner(), 1);
  frame();
  // The second finger's motion does not move the barrel.
  drag(below(330) + ofVec2f(40, 0), 2);
  frame();
  EXPECT_EQ(game->centre(), ofVec3f(960, 540, 0));
  drag(below(0) + ofVec2f(12, -8), 1);
  frame();
  EXPECT_EQ(game->centre(), ofVec3f(972, 532, 0));
  // The barrel, the ring and the picture moved together.
  EXPECT_EQ(object("barrel", "barrel_body")->getPosition(), ofVec3f(960 - 275 + 12, 540 - 275 - 8, 0));
  EXPECT_EQ(object("shape_ring", "outer_ring")->getPosition(), ofVec3f(960 - 400 + 12, 540 - 400 - 8, 0));
  EXPECT_EQ(layer("pictures_easy")->getPivot(), ofVec3f(972, 532, 0));
  release(below(330), 2);
  EXPECT_EQ(game->gesture(), Gesture::Move);
  release(ofVec2f(972, 532), 1);
  EXPECT_EQ(game->gesture(), Gesture::None);
}

TEST_F(GestureTest, TheBarrelIsClampedToItsBoxAndGlidesOnByTwiceItsLastStep) {
  ASSERT_NO_FATAL_FAILURE(play());
  struct Case {
    const char* what;
    std::vector<ofVec2f> steps;  // the owner's moves from the centre, one frame each
    ofVec3f afterMove;
    ofVec3f afterGlide;  // x or y negative: only "within the box, past afterMove"
  } cases[] = {
      {"glides on", {{10, 0}, {10, 5}}, {980, 545, 0}, {1000, 555, 0}},
      {"clamped at the top left", {{-900, -500}}, {275, 275, 0}, {275, 275, 0}},
      {"clamped at the bottom right", {{900, 500}}, {1645, 805, 0}, {1645, 805, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ofVec2f finger(game->centre().x, game->centre().y);
    const ofVec3f start = game->centre();
    press(finger, 1);
    frame();
    for (const ofVec2f& step : c.steps) {
      finger += step;
      drag(finger, 1);
      frame();
    }
    EXPECT_EQ(game->centre(), c.afterMove - ofVec3f(960, 540, 0) + start);
    release(finger, 1);
    ASSERT_TRUE(still());
    EXPECT_NEAR(game->centre().x, c.afterGlide.x - 960 + start.x, 1e-3);
    EXPECT_NEAR(game->centre().y, c.afterGlide.y - 540 + start.y, 1e-3);
    // Back to the middle for the next case.
    game->handlesExit();
    ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(play());
  }

  // A glide that would leave the box stops at its edge.
  ofVec2f finger(960, 540);
  press(finger, 1);
  frame();
  for (int i = 0; i < 6; ++i) {
    finger += ofVec2f(100, 0);
    drag(finger, 1);
    frame();
  }
  EXPECT_EQ(game->centre().x, 1560);
  release(finger, 1);
  ASSERT_TRUE(still());
  EXPECT_GT(game->centre().x, 1560);
  EXPECT_LE(game->centre().x, 1645);
}

TEST_F(GestureTest, TheRimTurnsTheBarrelClockwiseAndTheTurnRunsOnThenStops) {
  ASSERT_NO_FATAL_FAILURE(play());
  // On the rim between the buttons: a release there presses none.
  const ofVec2f c(960, 540), top = ofVec2f(960, 300).getRotated(45, ofVec2f(960, 540));
  press(top, 1);
  EXPECT_EQ(game->gesture(), Gesture::RotateBarrel);
  frame();
  drag(top.getRotated(10, c), 1);
  frame();
  EXPECT_NEAR(game->barrelAngle(), 10, 1e-3);
  EXPECT_NEAR(layer("barrel")->getRotation().z, 10, 1e-3);
  EXPECT_NEAR(layer("pictures_easy")->getRotation().z, 10, 1e-3);
  EXPECT_EQ(layer("shape_ring")->getRotation().z, 0);
  drag(top.getRotated(16, c), 1);
  frame();
  EXPECT_NEAR(game->barrelAngle(), 16, 1e-3);
  release(top.getRotated(16, c), 1);
  ASSERT_TRUE(still());
  const float after = game->barrelAngle();
  EXPECT_GT(after, 16.5f) << "the turn runs on by its inertia";
  frames(30);
  EXPECT_EQ(game->barrelAngle(), after) << "and then stops";

  // With the ring open the rim turns the ring, not the barrel.
  ASSERT_NO_FATAL_FAILURE(toggleRing());
  ASSERT_TRUE(game->ringShown());
  const float ringBefore = layer("shape_ring")->getRotation().z;
  press(top, 2);
  EXPECT_EQ(game->gesture(), Gesture::RotateRing);
  frame();
  // The first drag puts the finger on the ring; the turn counts from there.
  drag(top.getRotated(-3, c), 2);
  frame();
  drag(top.getRotated(-8, c), 2);
  frame();
  EXPECT_EQ(game->barrelAngle(), after);
  EXPECT_NEAR(layer("shape_ring")->getRotation().z, ringBefore - 5, 1e-3);
  release(top.getRotated(-8, c), 2);
}

TEST_F(GestureTest, ATurnInertiaCutShortByAMoveRunsAgainFromItsStartWhenTheMoveEnds) {
  ASSERT_NO_FATAL_FAILURE(play());
  const ofVec2f c(960, 540), rim = ofVec2f(960, 300).getRotated(45, c);
  // A 6 degree turn let go: what its whole inertia adds.
  auto turnAndLetGo = [&](int id) {
    const ofVec2f from = rim.getRotated(game->barrelAngle(), c);
    press(from, id);
    frame();
    drag(from.getRotated(6, c), id);
    frame();
    release(from.getRotated(6, c), id);
    return game->barrelAngle();
  };
  float letGo = turnAndLetGo(1);
  ASSERT_TRUE(still());
  const float whole = game->barrelAngle() - letGo;
  EXPECT_GT(whole, 6);

  letGo = turnAndLetGo(1);
  frames(3);
  EXPECT_GT(game->barrelAngle(), letGo);
  // A move: the barrel does not turn while it lasts.
  press(c, 2);
  frame();
  const float held = game->barrelAngle();
  for (int i = 1; i <= 5; ++i) {
    drag(c + ofVec2f(2.0f * i, 0), 2);
    frame();
    EXPECT_EQ(game->barrelAngle(), held);
  }
  release(c + ofVec2f(10, 0), 2);
  ASSERT_TRUE(still());
  // Then the whole inertia once more, from its start.
  // (resumed instead, it would add only what the three frames left over)
  EXPECT_NEAR(game->barrelAngle() - held, whole, 0.5);
}

TEST_F(GestureTest, RightShowsThePreviousPictureLeftTheNextBothWrap) {
  ASSERT_NO_FATAL_FAILURE(play());
  auto& pictures = layer("pictures_easy")->getObjects();
  ASSERT_EQ(pictures.size(), 3u);
  int expected = game->pictureIndex();
  for (const char* button : {"change_picture_right", "change_picture_right", "change_picture_right",
                             "change_picture_right", "change_picture_left", "change_picture_left"}) {
    const bool right = std::string(button) == "change_picture_right";
    expected = right ? (expected + 2) % 3 : (expected + 1) % 3;
    tap(middle("barrel", button));
    // A second tap while the press animation runs is ignored.
    tap(middle("barrel", button));
    ASSERT_TRUE(settle());
    EXPECT_EQ(game->pictureIndex(), expected) << button;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->getColor().a, i == expected ? 255 : 0) << i;
  }
}

TEST_F(GestureTest, TheRingToggleIsRefusedWhileTheBarrelGrowsOrTheRingMoves) {
  ASSERT_TRUE(until([&] { return game->menuActive(); }));
  pressMenu("play");
  ASSERT_TRUE(until([&] { return game->phase() == GamePhase::Playing; }));
  ASSERT_TRUE(game->isAnimationRunning("show_barrel", false));
  tap(middle("barrel", "select_shape_top"));
  EXPECT_FALSE(game->isAnimationRunning("shape_ring_select_scale", false)) << "the barrel still grows";
  ASSERT_TRUE(settle());
  EXPECT_FLOAT_EQ(game->barrelScale(), 1);

  tap(middle("barrel", "select_shape_bottom"));
  EXPECT_TRUE(game->isAnimationRunning("shape_ring_select_scale", false));
  ASSERT_TRUE(until([&] { return game->isAnimationRunning("shape_ring_scale_show", false); }));
  tap(middle("barrel", "select_shape_top"));
  EXPECT_FALSE(game->isAnimationRunning("shape_ring_select_scale", false)) << "the ring is still opening";
  ASSERT_TRUE(settle());
  EXPECT_TRUE(game->ringShown());
  EXPECT_FLOAT_EQ(game->ringScale(), 1);
  EXPECT_EQ(count("barrel_show"), 1);

  ASSERT_NO_FATAL_FAILURE(toggleRing());
  EXPECT_FALSE(game->ringShown());
  EXPECT_FLOAT_EQ(game->ringScale(), 0);
  EXPECT_EQ(count("barrel_hide"), 1);
}

}  // namespace
}  // namespace construction_test
