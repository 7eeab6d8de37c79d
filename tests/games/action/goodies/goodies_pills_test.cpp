// The pills of the goodies game on the real physics world and the generated
// models: sets of four, the scatter and the staggered fall, the landing
// sound, dragging with fingers, parking, and the clash sounds of play.

#include <box2d/box2d.h>

#include "tests/games/action/goodies/GoodiesFixture.h"

using namespace action::goodies;

namespace {

// Builds pill sets on a walled world without gravity, with no game around them. The managers made
// by the tests are handed the fixture's world and sounds; as locals of a test body they are
// destroyed before those members.
class PillSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    // A fixed seed repeats the same scatter on each run.
    ofSeedRandom(7);
    world.init();
    world.setGravity(0, 0);
    world.createBounds(-1, -1, 1921, 1081);
    world.setFPS(60);
  }
  std::unique_ptr<DaintyManager> make(int sets) {
    return std::make_unique<DaintyManager>(sets, ofVec3f(960, 540, 70), world, nullptr, &sounds, settings);
  }
  ofManualClock clock{1000};
  ofxBox2d world;
  GoodiesSounds sounds;
  GoodiesSettings settings;
};

TEST_F(PillSetTest, SetsOfFourInColourOrderWithTheirBodies) {
  for (const int sets : {0, 1, 3}) {
    auto pills = make(sets);
    // Asking for no sets still gives one: 0 becomes max(1, 0) = 1, so 4 pills, while 3 gives 12.
    const std::size_t count = 4 * static_cast<std::size_t>(std::max(1, sets));
    ASSERT_EQ(pills->pills().size(), count) << sets;
    for (std::size_t i = 0; i < count; ++i) {
      const Dainty& pill = *pills->pills()[i];
      EXPECT_EQ(pill.colour, static_cast<int>(i % 4));
      EXPECT_EQ(pill.state, DaintyState::Created);
      EXPECT_TRUE(pill.model.isLoaded());
      // With three sets, pill 9 is compared with pill 1; the first four are compared with
      // themselves.
      EXPECT_TRUE(pill.model.sharesDataWith(pills->pills()[i % 4]->model)) << "a copy of its colour's template";
      const b2Fixture* fixture = pill.body.getBody()->GetFixtureList();
      ASSERT_NE(fixture, nullptr);
      EXPECT_FLOAT_EQ(fixture->GetDensity(), 30);
      EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.53f);
      EXPECT_FLOAT_EQ(fixture->GetFriction(), 10.3f);
      // The shape's radius is in world units of 30 pixels, so 65 pixels are stored as about 2.17.
      EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius * 30, 65);
    }
  }
}

TEST_F(PillSetTest, TheFallScattersThePillsAndStartsOneEvery170MillisecondsOfFileTime) {
  auto pills = make(3);
  pills->setState(DaintySetState::Falling);
  testing::internal::CaptureStdout();
  // This first update scatters the pills before any clock step; output is captured for this call
  // alone.
  pills->updateFall(true);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("locateGoodies END"), std::string::npos);
  const std::size_t count = pills->pills().size();
  for (const auto& pill : pills->pills()) {
    EXPECT_LT(pill->position().distance(ofVec2f(960, 540)), 400.5f);
    EXPECT_EQ(pill->state, DaintyState::Falling);
  }
  // Holds the fall time the previous pill had when this one started, not a time on the clock; -1
  // means not started. The first pill has no predecessor, so it gets 0.
  std::vector<int> startedAt(count, -1);
  startedAt[0] = 0;
  std::vector<int> landedInFrame(count, -1);
  for (int f = 1; f < 600 && pills->state() != DaintySetState::Landed; ++f) {
    std::vector<int> before(count);
    // Read before the step, because a pill starts on the fall time its predecessor had reached in
    // the frame before. At 1000 / 60 a frame that is about 167 after ten frames, too early, and
    // about 183 after eleven, which lies between 170 and 187.
    for (std::size_t i = 0; i < count; ++i) before[i] = pills->fallTime(i);
    const int landingsBefore = sounds.playCount("daintyFall_1");
    clock.stepFrame(60);
    pills->updateFall(true);
    for (std::size_t i = 1; i < count; ++i) {
      if (startedAt[i] < 0 && pills->falling(i)) startedAt[i] = before[i - 1];
    }
    // Each landing sound plays in the frame its pill's fall time passes 630.
    int passed = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // True in one frame per pill: the 38th of its fall, where its time goes from about 617 to
      // 633.
      if (before[i] <= 630 && pills->fallTime(i) > 630) ++passed;
    }
    // The frame that lands the set also rewinds the fall times to 0, so a crossing could not be
    // seen in it; the total below still covers every pill.
    if (pills->state() != DaintySetState::Landed) {
      EXPECT_EQ(sounds.playCount("daintyFall_1") - landingsBefore, passed) << "frame " << f;
    }
  }
  ASSERT_EQ(pills->state(), DaintySetState::Landed);
  EXPECT_EQ(sounds.playCount("daintyFall_1"), static_cast<int>(count));
  for (std::size_t i = 1; i < count; ++i) {
    // Started as soon as the previous pill's fall time had passed 170 (it
    // advances 1000 / 60 a frame).
    EXPECT_GT(startedAt[i], DaintyManager::kStaggerMs) << i;
    EXPECT_LE(startedAt[i], DaintyManager::kStaggerMs + 17) << i;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Dainty& pill = *pills->pills()[i];
    EXPECT_EQ(pill.state, DaintyState::OnTable);
    EXPECT_FALSE(pill.landingSoundPlayed);
    EXPECT_FLOAT_EQ(pill.opacity, 1);
    EXPECT_NEAR(pill.body.getRadius(), 65, 0.01);
    EXPECT_EQ(pills->fallTime(i), 0) << "rewound for the next match";
  }
}

TEST_F(PillSetTest, WithTheSoundOffNoPillSoundsItsLanding) {
  auto pills = make(1);
  pills->setState(DaintySetState::Falling);
  bool flagged = false;
  for (int f = 0; f < 600 && pills->state() != DaintySetState::Landed; ++f) {
    clock.stepFrame(60);
    pills->updateFall(false);
    // Gathered frame by frame, since the flag is down again once the set has landed and a look at
    // the end alone would miss it.
    for (const auto& pill : pills->pills()) flagged = flagged || pill->landingSoundPlayed;
  }
  EXPECT_EQ(pills->state(), DaintySetState::Landed);
  EXPECT_EQ(sounds.playCount("daintyFall_1"), 0);
  EXPECT_FALSE(flagged);
}

TEST_F(PillSetTest, AFingerDragsAtTwiceItsMoveAndANewFingerTakesThePillOver) {
  auto pills = make(1);
  GoodiesTouches touches;
  pills->setTouches(&touches);
  Dainty& pill = *pills->pills()[1];
  pill.body.setPosition(700, 500);
  pill.syncModel();
  for (std::size_t i = 0; i < pills->pills().size(); ++i) {
    // The other pills go to x = 1500 and beyond, far out of reach of both fingers.
    if (i != 1) pills->pills()[i]->body.setPosition(1500 + 150 * i, 900);
  }
  touches.push_back({1, 720, 510});
  pills->take(1, ofVec2f(720, 510));
  EXPECT_EQ(pill.holder, 1);
  EXPECT_EQ(pills->pills()[0]->holder, -1) << "out of reach";
  // Same finger, moved by (6, -4); the drag turns that into a velocity of (12, -8).
  touches[0] = {1, 726, 506};
  pills->updateDrag();
  EXPECT_NEAR(pill.body.getVelocity().x, 12, 1e-4);
  EXPECT_NEAR(pill.body.getVelocity().y, -8, 1e-4);
  touches.push_back({2, 690, 480});
  // The world is never stepped here, so despite its velocity the pill still lies at (700, 500),
  // about 22 pixels from this finger.
  pills->take(2, ofVec2f(690, 480));  // within 65 of the pill
  EXPECT_EQ(pill.holder, 2);
  pills->release(1);
  EXPECT_EQ(pill.holder, 2) << "the first finger no longer holds it";
  pills->release(2);
  EXPECT_EQ(pill.holder, -1);
  // Let go, it keeps the velocity of its last move.
  const ofVec2f last = pill.body.getVelocity();
  // Both touches are still in the list; with no holder the pill must ignore them.
  pills->updateDrag();
  EXPECT_EQ(pill.body.getVelocity(), last);
}

TEST_F(PillSetTest, HidingParksEveryPillStopsTheFallAndLetsGo) {
  auto pills = make(2);
  pills->setState(DaintySetState::Falling);
  // Twenty frames are about 333 ms of fall: past the 170 that starts the second pill, short of the
  // 630 of the first landing, so hiding cuts into a fall under way.
  for (int f = 0; f < 20; ++f) {
    clock.stepFrame(60);
    pills->updateFall(true);
  }
  ASSERT_TRUE(pills->falling(0));
  pills->pills()[0]->holder = 3;
  pills->hideAll();
  for (std::size_t i = 0; i < pills->pills().size(); ++i) {
    const Dainty& pill = *pills->pills()[i];
    EXPECT_EQ(pill.state, DaintyState::Eaten);
    EXPECT_EQ(pill.holder, -1);
    EXPECT_LT(pill.position().distance(ofVec2f(-1000, -1000)), 0.01f);
    // No update runs after hideAll, so it must move the model itself along with the body.
    EXPECT_LT(pill.modelPoint().distance(ofVec2f(-1000, -1000)), 0.01f);
    EXPECT_FALSE(pills->falling(i));
    EXPECT_EQ(pills->fallTime(i), 0);
  }
}

// Runs the pills inside the whole game, whose frames step the world and sound the clashes.
class PillPlayTest : public goodies_test::GameFixture {};

TEST_F(PillPlayTest, TheWorldStepsTwiceAFrameWhileThePillsFall) {
  tap(centre(object("menu", "play")));
  // Once the second pill falls, the scatter is done and will not move the first pill during the
  // measurement.
  ASSERT_TRUE(until([&] { return match().pills()->falling(1); }));
  const Dainty& pill = *match().pills()->pills()[0];
  const_cast<Dainty&>(pill).body.setVelocity(3, 0);
  const float x = pill.position().x;
  frame();
  // Two steps give 3 pixels; a single one would give 1.5, well outside the tolerance.
  EXPECT_NEAR(pill.position().x - x, 2 * 3 * 30 / 60.0f, 0.05f) << "two steps of 1/60 s at 3 m/s";
}

TEST_F(PillPlayTest, ClashesSoundOnlyInPlayInsideTheFrameAndNotTooOften) {
  // A clash may play any of three sounds, so their counts are summed.
  const auto clashes = [&] {
    return match().sounds().playCount("dainty1") + match().sounds().playCount("dainty2") +
           match().sounds().playCount("dainty3");
  };
  const auto& pills = match().pills()->pills();
  // Two pills driven into each other, at `x` and x + 200 on row `y`.
  const auto collide = [&](float x, float y) {
    pills[0]->body.setPosition(x, y);
    pills[1]->body.setPosition(x + 200, y);
    pills[0]->body.setVelocity(10, 0);
    pills[1]->body.setVelocity(-10, 0);
    // The rims start 200 - 130 = 70 pixels apart and close at 600 pixels a second, so in play they
    // meet after about 7 of these 20 frames.
    for (int f = 0; f < 20; ++f) frame();
  };
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return match().pills()->state() == DaintySetState::Falling && match().pills()->falling(1); }));
  collide(800, 540);
  EXPECT_EQ(clashes(), 0) << "not while the pills fall";
  ASSERT_TRUE(until([&] { return match().state() == GoodiesState::Play; }));
  for (std::size_t i = 0; i < pills.size(); ++i) {
    // Spacing of 150 exceeds the pills' 130 diameter, so none touch, and row 150 leaves the middle
    // of the table clear.
    pills[i]->body.setPosition(500 + 150 * i, 150);
    pills[i]->body.setVelocity(0, 0);
  }
  for (int f = 0; f < 10; ++f) frame();
  // Counted only now, so that clashes since play began do not matter.
  int before = clashes();
  collide(-800, -600);
  EXPECT_EQ(clashes(), before) << "parked bodies outside the frame never sound";
  collide(800, 540);
  EXPECT_EQ(clashes(), before + 1);
  // A second clash within "clashDelay" is silent, one later sounds.
  before = clashes();
  // Both rims start 236 pixels from their walls, at x = -1 and 1921, and move at 600 pixels a
  // second, so both hit after about 24 frames.
  pills[0]->body.setPosition(300, 540);
  pills[1]->body.setPosition(1620, 540);
  pills[0]->body.setVelocity(-20, 0);  // into the left wall...
  pills[1]->body.setVelocity(20, 0);   // ...and the right one, in the same frames
  // A positive velocity shows the left pill has bounced; by symmetry the right one has too.
  ASSERT_TRUE(until([&] { return pills[0]->body.getVelocity().x > 0; }, 200))
      << pills[0]->position() << " " << pills[0]->body.getVelocity() << " " << pills[1]->position();
  EXPECT_EQ(clashes(), before + 1) << "two walls hit within " << match().settings().clashDelay << " ms";
}

}  // namespace
