// A pond zone built from small task and layout files and played headless:
// leaves and decor from the content, the intro, aiming, releasing, the
// wrong-leaf sound, the finish, drift and the mended faults.

#include <cmath>
#include <algorithm>
#include <set>

#include "tests/games/action/frogs/FrogsFixture.h"
#include "ofSoundPlayer.h"
#include "tests/support/LogRecorder.h"

using namespace action::frogs;
using frogs_test::layout;
using frogs_test::task;

namespace {

// Builds small pond zones through the fixture and checks what they hold and how they answer a
// finger. A test and its zone share the touches map: a place stored under an id is a finger on the
// table, and erasing the id lifts it, which the zone acts on when a later frame runs its update. A
// finger must first take hold of the frog with touchDown(); after that the map alone steers the
// guide. Leaf indices hold only until a jump completes, because the leaf left behind is then
// erased from the front of the list.
class FrogsZoneTest : public frogs_test::SceneFixture {
 protected:
  // A zone of `steps` steps on `points` points, played to the start leaf.
  std::unique_ptr<FrogsZone> ready(int steps, int points) {
    // A new zone starts in its intro with no current leaf, so it is settled here before a test may
    // aim or read the frog's place.
    auto z = zone(task(11, steps), layout("single", points));
    settle(*z);
    return z;
  }
  static float distance(const ofVec2f& a, const ofVec2f& b) { return a.distance(b); }
  // The leaf the frog leaves fades for two seconds, longer than any jump here.
  static void slowFade(Nenuphar& leaf) { leaf.hide.setKeyframes({{1, 0, "LINEAR"}, {0, 2, "LINEAR"}}, false, false); }
};

TEST_F(FrogsZoneTest, LeavesTakeTheStepsInOrderOnDistinctPointsUpToPointsPlusOne) {
  // The last kept step takes the finish and the others need a point each, so leaves = 1 +
  // min(steps, points + 1). With 2 points and 6 steps, three steps are kept and the start leaf
  // makes four. Flowers get only what remains: 5 points and 4 steps use three points and leave
  // two.
  struct Case {
    int points, steps;
    std::size_t leaves;
    int decorAtMost;
  } cases[] = {{5, 4, 5, 2}, {2, 6, 4, 0}, {3, 0, 1, 2}, {4, 1, 2, 2}};
  for (const Case& c : cases) {
    auto z = zone(task(11, c.steps), layout("single", c.points));
    const auto& leaves = z->leaves();
    ASSERT_EQ(leaves.size(), c.leaves) << c.points << " points, " << c.steps << " steps";
    EXPECT_EQ(leaves[0].label, L"");
    EXPECT_EQ(leaves[0].home, ofVec2f(200, 500));
    EXPECT_FLOAT_EQ(leaves[0].angle, 30);
    EXPECT_FLOAT_EQ(z->frog().turn(), 30);
    EXPECT_EQ(z->frog().point(), ofVec2f(100, 700));
    std::set<std::pair<float, float>> used;
    // Starts at 1 because leaf 0 is the start leaf, which has an empty label and does not stand on
    // one of the layout's points.
    for (std::size_t i = 1; i < leaves.size(); ++i) {
      EXPECT_EQ(leaves[i].label, std::to_wstring(i));
      // Two leaves on the same point would collapse into one entry, so the size check below finds
      // duplicates.
      used.insert({leaves[i].home.x, leaves[i].home.y});
    }
    EXPECT_EQ(used.size(), leaves.size() - 1) << "every step on a point of its own";
    // With a single leaf, the last leaf is also the start leaf, so the finish's place and its
    // absent image can be asked for only when a step exists.
    if (leaves.size() > 1) {
      EXPECT_EQ(leaves.back().home, ofVec2f(1800, 200)) << "the last kept step is the finish";
      EXPECT_EQ(leaves.back().image, nullptr);
    } else {
      EXPECT_NE(leaves[0].image, nullptr) << "a task without steps keeps its start leaf's image";
    }
    EXPECT_LE(static_cast<int>(z->decor().size()), c.decorAtMost);
    for (const FloatingItem& flower : z->decor()) {
      // The flower's position lies 35 pixels left of and above its centre. The lookup compares
      // floats exactly, so this offset has to follow any change in how flowers are placed, or no
      // flower could ever match a leaf's point.
      const ofVec2f centre = flower.position + ofVec2f(35, 35);
      EXPECT_EQ(used.count({centre.x, centre.y}), 0u) << "a flower on a leaf's point";
    }
  }
}

// Every phase of the zone's frog turns about the middle of its picture, a
// third of the way down, which sits on the frog's point.
TEST_F(FrogsZoneTest, TheFrogTurnsAboutAPivotAThirdDownItsPicture) {
  auto z = zone(task(11, 2), layout("single", 3));
  // Goes over every picture in the frog's layer, not just the one on show. A picture of 90 by 120
  // would need its pivot at (45, 40).
  for (ofxInteractiveObject* phase : scene().getLayer("frog0_Green")->getObjects()) {
    const ofVec2f size = phase->getSize();
    EXPECT_EQ(phase->getPivot(), ofVec3f(size.x * 0.5f, size.y / 3.0f, 0)) << phase->getName();
  }
  // One frame runs first so that the current phase has been put at the frog's point before its
  // position is read.
  frame(*z);
  ofxInteractiveObject* drawn = z->frog().phaseObject();
  ASSERT_NE(drawn, nullptr);
  const ofVec3f corner = drawn->getPosition() + drawn->getPivot();
  EXPECT_EQ(ofVec2f(corner.x, corner.y), z->frog().point());
}

TEST_F(FrogsZoneTest, DecorCountFollowsMinAndMaxLimitedByFreePoints) {
  // A larger max is itself not reached: 1 and 3 give one or two flowers, while equal bounds give
  // exactly that number. Of the two steps one takes a point and the other the finish, so 3 points
  // leave two free and a wish for four is cut to two. Negative bounds give none.
  struct Case {
    int min, max, points;
    std::set<std::size_t> counts;
  } cases[] = {{2, 2, 8, {2}},
               {1, 3, 8, {1, 2}},
               {4, 4, 3, {2}},
               {0, 0, 8, {0}},
               // Bounds from a damaged file: kept within what the points allow.
               {2147483647, 2147483647, 3, {2}},
               {-2147483647, -5, 8, {0}}};
  for (const Case& c : cases) {
    // The count is drawn at random, so several fixed seeds are tried. Each result must be an
    // allowed one, but the seeds need not produce every allowed count.
    for (int seed = 1; seed <= 6; ++seed) {
      ofSeedRandom(seed);
      const std::string bounds = "<otherObjects><single min=\"" + std::to_string(c.min) + "\" max=\"" +
                                 std::to_string(c.max) + "\"/></otherObjects>";
      auto z = zone(task(11, 2, bounds), layout("single", c.points));
      EXPECT_EQ(c.counts.count(z->decor().size()), 1u) << c.min << ".." << c.max << " gave " << z->decor().size();
    }
  }
}

// The tasks file stays inside its task when the task has no "otherObjects":
// the next zone still reads its steps (the bounds come from the task's level).
TEST_F(FrogsZoneTest, ATaskWithoutOtherObjectsStaysEnteredForTheNextZone) {
  LogRecorder log;
  auto first = zone(task(11, 3, ""), layout("single", 6));
  EXPECT_TRUE((log.count("TAG <otherObjects> NOT FOUND") > 0));
  EXPECT_EQ(first->leaves().size(), 4u);
  // Tags are counted at the level the reader stands on, so finding the task's three steps shows
  // that it is still inside the task.
  EXPECT_EQ(tasks.getNumTags("step"), 3) << "the reader left the task";
}

TEST_F(FrogsZoneTest, UpsideDownLabelsOnlyAtTheFarSideOfTheTable) {
  const FrogsZoneKind kinds[] = {FrogsZoneKind::Single,   FrogsZoneKind::Left,    FrogsZoneKind::Right,
                                 FrogsZoneKind::LeftUp,   FrogsZoneKind::RightUp, FrogsZoneKind::LeftDown,
                                 FrogsZoneKind::RightDown};
  for (FrogsZoneKind kind : kinds) {
    // The layout is written under the kind's own name, since a zone looks up its points in the
    // element of that name.
    auto z = zone(task(11, 2), layout(zoneKindName(kind), 4), kind);
    const bool far = kind == FrogsZoneKind::LeftUp || kind == FrogsZoneKind::RightUp;
    for (const Nenuphar& leaf : z->leaves()) EXPECT_EQ(leaf.upsideDown, far) << zoneKindName(kind);
  }
}

TEST_F(FrogsZoneTest, IntroBringsUpTheLeavesThenTheFrogLandsOnTheStartLeaf) {
  auto z = zone(task(11, 3), layout("single", 4));
  EXPECT_EQ(z->state(), FrogsZoneState::Intro);
  EXPECT_EQ(z->currentLeaf(), -1);
  settle(*z);
  EXPECT_EQ(z->currentLeaf(), 0);
  EXPECT_LT(distance(z->frog().point(), z->leaves()[0].home), 15) << "rides the start leaf's drift";
  for (const Nenuphar& leaf : z->leaves()) EXPECT_EQ(leaf.state, FloatingItemState::Shown);
  for (const FloatingItem& flower : z->decor()) EXPECT_EQ(flower.state, FloatingItemState::Shown);
}

TEST_F(FrogsZoneTest, ReleaseWithinEightyOfTheNextLeafJumpsAndTheLeftLeafGoes) {
  // The release accepts a distance of exactly 80, whereas the guide snaps only below 80. At 80 the
  // frog therefore jumps although the guide was still free.
  for (float offset : {80.0f, 79.0f}) {
    auto z = ready(3, 4);
    const ofVec2f next = z->leaves()[1].home;
    const std::wstring label = z->leaves()[1].label;
    drag(*z, next + ofVec2f(0, offset));
    EXPECT_EQ(z->frog().state(), FrogState::Jumping) << offset;
    // Waits for the whole move, including the departure of the left leaf. Only then has the target
    // shifted from index 1 to index 0, which the checks below rely on.
    ASSERT_TRUE(until(*z, [&] { return !z->busy(); }));
    ASSERT_EQ(z->leaves().size(), 3u);
    EXPECT_EQ(z->leaves()[0].label, label);
    EXPECT_EQ(z->currentLeaf(), 0);
    EXPECT_LT(distance(z->frog().point(), next), 15);
  }
}

// Dropped on another leaf (the guide snapped onto it) the frog stays and
// plays "wrong"; dropped in open water it stays silently.
TEST_F(FrogsZoneTest, ReleasesThatMissTheNextLeaf) {
  auto z = ready(3, 4);
  LogRecorder log;
  // A copy, so that the cases and the comparisons inside the callback keep the places and the
  // count from before any drop.
  const auto leaves = z->leaves();
  ofSoundPlayer* wrong = object("sounds", "wrong")->getSoundPlayer();
  ASSERT_NE(wrong, nullptr);
  struct Case {
    ofVec2f at;
    bool snapped;
  } cases[] = {
      {leaves[2].home + ofVec2f(10, 10), true},  // another leaf: "wrong"
      {leaves[0].home, true},                    // the frog's own leaf: "wrong"
      {leaves[1].home + ofVec2f(81, 0), false},  // open water beside the next leaf
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drop at " << c.at.x << "," << c.at.y);
    // Silences the sound of the case before; otherwise it could still be playing when the
    // open-water case expects silence.
    wrong->stop();
    drag(*z, c.at, 1000, [&] {
      EXPECT_EQ(z->aim().mode, c.snapped ? FrogAimMode::OnLeaf : FrogAimMode::Free);
      if (c.snapped) {
        const bool onALeaf =
            std::any_of(leaves.begin(), leaves.end(), [&](const Nenuphar& l) { return l.home == z->aim().end; });
        EXPECT_TRUE(onALeaf) << "the guide's end sits on a leaf's centre";
      } else {
        EXPECT_EQ(z->aim().end, c.at);
      }
    });
    EXPECT_EQ(wrong->isPlaying(), c.snapped) << "the wrong sound";
    EXPECT_EQ(z->frog().state(), FrogState::Idle);
    EXPECT_EQ(z->leaves().size(), leaves.size());
    EXPECT_EQ(z->touchId(), 0);
  }
  EXPECT_FALSE((log.count("Frog::startJump") > 0));
}

TEST_F(FrogsZoneTest, SnappingNeedsLessThanEightyAndTheLaterTouchAims) {
  auto z = ready(3, 4);
  const ofVec2f frog = z->frog().point();
  const ofVec2f next = z->leaves()[1].home;
  z->touchDown(static_cast<int>(frog.x), static_cast<int>(frog.y), 1000);
  z->touchDown(static_cast<int>(frog.x) + 5, static_cast<int>(frog.y), 1001);
  EXPECT_EQ(z->touchId(), 1001);
  touches[1000] = next;
  // Exactly 80 pixels from the leaf's centre, the first distance that does not snap; 79 further
  // down is inside the limit. The earlier touch lies right on the leaf meanwhile, so a guide that
  // still followed it would snap and fail the check.
  touches[1001] = next + ofVec2f(80, 0);
  frame(*z);
  EXPECT_EQ(z->aim().mode, FrogAimMode::Free) << "80 away does not snap";
  EXPECT_EQ(z->aim().end, next + ofVec2f(80, 0));
  touches[1001] = next + ofVec2f(79, 0);
  frame(*z);
  EXPECT_EQ(z->aim().mode, FrogAimMode::OnLeaf);
  EXPECT_EQ(z->aim().end, next);
  touches.erase(1000);
  frame(*z);
  EXPECT_EQ(z->frog().state(), FrogState::Idle) << "the earlier touch no longer aims";
  touches.erase(1001);
  frame(*z);
  EXPECT_EQ(z->frog().state(), FrogState::Jumping);
}

TEST_F(FrogsZoneTest, TouchesFarFromTheFrogOrWithIdZeroNeverAim) {
  auto z = ready(3, 4);
  const ofVec2f frog = z->frog().point();
  z->touchDown(static_cast<int>(frog.x) + 81, static_cast<int>(frog.y), 1000);
  EXPECT_EQ(z->touchId(), 0);
  z->touchDown(static_cast<int>(frog.x), static_cast<int>(frog.y), 0);
  // Id 0 also stands for "no touch" in touchId(). The finger is taken to the next leaf and lifted
  // all the same, so a zone that accepted the id would make the frog jump.
  touches[0] = z->leaves()[1].home;
  frame(*z);
  touches.erase(0);
  frame(*z);
  EXPECT_EQ(z->touchId(), 0);
  EXPECT_EQ(z->frog().state(), FrogState::Idle);
  EXPECT_EQ(z->leaves().size(), 4u);
}

// A release during the left leaf's fade is carried out once it is gone.
TEST_F(FrogsZoneTest, AReleaseWhileTheLeftLeafFadesWaitsForItToGo) {
  auto z = ready(4, 5);
  slowFade(z->leaves()[0]);
  drag(*z, z->leaves()[1].home);
  // The frog is idle again while jumped() still holds, because the slowed fade keeps the left leaf
  // in the list. That is why the following leaf is at index 2 here and at index 1 once the release
  // has been carried out.
  ASSERT_TRUE(until(*z, [&] { return z->frog().state() == FrogState::Idle; }));
  ASSERT_TRUE(z->jumped());
  const ofVec2f frog = z->frog().point();
  const ofVec2f following = z->leaves()[2].home;
  z->touchDown(static_cast<int>(frog.x), static_cast<int>(frog.y), 1000);
  touches[1000] = following;
  frame(*z);
  touches.erase(1000);
  frame(*z);
  EXPECT_TRUE(z->jumped());
  EXPECT_EQ(z->touchId(), 1000) << "the release waits";
  EXPECT_EQ(z->frog().state(), FrogState::Idle);
  ASSERT_TRUE(until(
      *z, [&] { return z->frog().state() == FrogState::Jumping; }, 400));
  EXPECT_EQ(z->leaves().size(), 4u) << "the left leaf went first";
  EXPECT_EQ(z->leaves()[1].home, following);
  EXPECT_EQ(z->touchId(), 0);
}

TEST_F(FrogsZoneTest, HintWavesPlayAfterACorrectJumpOnlyWithMoreThanTwoLeavesLeft) {
  struct Case {
    int steps;
    bool hint;
  } cases[] = {{3, true}, {1, false}};
  for (const Case& c : cases) {
    auto z = ready(c.steps, 4);
    // The slow fade keeps the left leaf at index 0 after the landing, so index 1 is still the leaf
    // jumped to when its wave and pulse are read. Three steps make four leaves and one step makes
    // two, one case on each side of the limit.
    slowFade(z->leaves()[0]);
    drag(*z, z->leaves()[1].home);
    ASSERT_TRUE(until(*z, [&] { return z->frog().state() == FrogState::Idle; }));
    frame(*z);
    if (z->leaves().size() > 1) {
      EXPECT_EQ(z->leaves()[1].wave.isPlaying, c.hint) << c.steps;
      EXPECT_EQ(z->leaves()[1].pulse.isPlaying, c.hint) << c.steps;
    } else {
      EXPECT_FALSE(c.hint);
    }
  }
}

TEST_F(FrogsZoneTest, OneStepFinishesAfterOneJumpAndNoStepsAfterLanding) {
  {
    auto z = ready(1, 3);
    drag(*z, z->leaves()[1].home);
    ASSERT_TRUE(until(*z, [&] { return z->frog().state() == FrogState::Finished; }));
    EXPECT_EQ(z->leaves().size(), 1u);
    EXPECT_EQ(z->leaves()[0].home, ofVec2f(1800, 200));
  }
  {
    // Taken straight from zone() without settling, so the wait covers the intro and the landing,
    // after which the frog finishes with no jump at all.
    auto z = zone(task(11, 0), layout("single", 3));
    ASSERT_TRUE(until(*z, [&] { return z->frog().state() == FrogState::Finished; }));
    EXPECT_EQ(z->currentLeaf(), 0);
  }
}

// Drift steps per frame: a flower's 2, a leaf's 6, the leaf under
// the frog one more from the zone's update.
TEST_F(FrogsZoneTest, DriftAdvancesTwoStepsPerFlowerSixPerLeafSevenUnderTheFrog) {
  // Three steps occupy two of the eight points, which leaves room for the flowers this test needs.
  auto z = ready(3, 8);
  ASSERT_FALSE(z->decor().empty());
  // Makes every drift step exactly one pixel along x: the speed is 1, the target is 1000 pixels
  // away at the same height and the bounds are too wide to interfere. The change in x over one
  // frame is then the number of steps taken.
  auto far = [](WanderingPoint& d) {
    d.speed = 1;
    d.halfWidth = d.halfHeight = 5000;
    d.targetX = d.x + 1000;
    d.targetY = d.y;
  };
  FloatingItem& flower = z->decor()[0];
  Nenuphar& under = z->leaves()[0];
  Nenuphar& other = z->leaves()[1];
  for (WanderingPoint* d : {&flower.drift, &under.drift, &other.drift}) far(*d);
  const float before[] = {flower.drift.x, under.drift.x, other.drift.x};
  frame(*z);
  EXPECT_FLOAT_EQ(flower.drift.x - before[0], 2);
  EXPECT_FLOAT_EQ(under.drift.x - before[1], 7);
  EXPECT_FLOAT_EQ(other.drift.x - before[2], 6);
}

// The leaves and flowers show their drift in whole pixels, renewed only in
// the frames that show it; the frog shows riding its leaf's shown drift.
TEST_F(FrogsZoneTest, DriftShowsInWholePixelsOnlyInTheFramesThatShowIt) {
  auto z = ready(3, 8);
  ASSERT_FALSE(z->decor().empty());
  FloatingItem& flower = z->decor()[0];
  Nenuphar& under = z->leaves()[0];
  // Slow, yet enough to see: in ten frames a flower takes 20 steps of 0.3, a path of 6 pixels, and
  // the leaf under the frog 70 steps, a path of 21.
  for (WanderingPoint* d : {&flower.drift, &under.drift}) d->speed = 0.3f;
  const ofVec2f shown[] = {flower.shownOffset(), under.shownOffset()};
  const ofVec2f frogShown = z->shownFrogPoint();
  const ofVec2f at[] = {{flower.drift.x, flower.drift.y}, {under.drift.x, under.drift.y}};
  // The frame is spelled out here so that animate() can be told false: the drift moves on in
  // update() while the shown offsets must stay as they were.
  for (int i = 0; i < 10; ++i) {
    clock.stepFrame(60);
    scene().update();
    z->update(touches);
    z->animate(false);
  }
  EXPECT_GT(distance({flower.drift.x, flower.drift.y}, at[0]), 2) << "the flower drifts";
  EXPECT_GT(distance({under.drift.x, under.drift.y}, at[1]), 2) << "the leaf drifts";
  EXPECT_EQ(flower.shownOffset(), shown[0]);
  EXPECT_EQ(under.shownOffset(), shown[1]);
  EXPECT_EQ(z->shownFrogPoint(), frogShown);
  z->animate(true);
  for (const FloatingItem* item : {&flower, static_cast<FloatingItem*>(&under)}) {
    const WanderingPoint& d = item->drift;
    // The shown offset is the drift measured from its centre and rounded on each axis: 103.6
    // around a centre of 100 shows as 4.
    EXPECT_EQ(item->shownOffset(), ofVec2f(std::round(d.x - d.centerX), std::round(d.y - d.centerY)));
  }
  EXPECT_NE(under.shownOffset(), shown[1]);
  EXPECT_EQ(z->shownFrogPoint(), under.home + under.shownOffset());
}

}  // namespace
