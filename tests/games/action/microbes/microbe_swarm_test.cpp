// The microbe swarm on the sample content and a Box2D world of its own, on
// the stepped clock: filling up, where microbes may be born, when they may
// burst and what they cry, the clock, and the physics with Box2D as the
// oracle of the bodies' motion.

#include <algorithm>
#include <memory>
#include <vector>

#include "games/action/microbes/Microbe.h"
#include "games/action/microbes/MicrobeSettings.h"
#include "games/action/microbes/MicrobeSwarm.h"
#include "ofxBox2d.h"
#include "tests/games/action/microbes/MicrobesFixture.h"
#include "tests/support/SceneSuite.h"

using namespace action::microbes;

namespace {

// Drives a swarm directly, without the game screen. Each test gets a fresh walled world and a
// swarm set up in it; step() moves the manual clock and then updates the swarm, so time passes
// only when a test says so. Some tests fill the swarm through startGame(), others place microbes
// by hand in a swarm never started, and the two motion tests update the world alone. Body counts
// are held against the microbe list, so that no body is missing or left over.
class MicrobeSwarmTest : public test_support::SceneSuite<MicrobeSwarmTest> {
 public:
  static constexpr const char* kScene = "microbesGame\\game.xml";

 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    ofSeedRandom(11);
    world.init();
    world.setGravity(0, 0);
    world.createBounds(0, 0, 1920, 1080);
    world.setFPS(60);
    world.setIterations(40, 20);
    swarm = std::make_unique<MicrobeSwarm>();
    // Tests change `settings` after this call and expect the swarm to follow, so it has to go on
    // reading this object.
    swarm->setup(world, *scene_, settings);
  }
  // The swarm goes first, while the world that holds its bodies still stands.
  void TearDown() override { swarm.reset(); }

  // 11 ms is about one frame at the 90 a second set above.
  void step(uint64_t millis = 11) {
    clock.advanceMillis(millis);
    swarm->update();
  }
  // Fills the swarm up; the clock then runs.
  void fill() {
    swarm->startGame();
    // The bound, 110 s of stepped time, turns a swarm that never fills into a failure instead of a
    // hang.
    for (int i = 0; i < 10000 && swarm->state() != MicrobeSwarmState::Running; ++i) step();
    ASSERT_EQ(swarm->state(), MicrobeSwarmState::Running);
  }
  int bodies() const { return world.getBodyCount() - 1; }  // less the walls

  ofManualClock clock{1000};
  MicrobeSettings settings;
  ofxBox2d world;
  std::unique_ptr<MicrobeSwarm> swarm;
};

TEST_F(MicrobeSwarmTest, TheStartSwarmHasEightToFifteenMicrobesBornAbout150To199MsApart) {
  std::vector<int> sizes;
  int gaps = 0, longGaps = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    ofSeedRandom(seed);
    swarm->startGame();
    std::vector<uint64_t> births;
    std::size_t count = 0;
    for (int i = 0; i < 20000 && swarm->state() != MicrobeSwarmState::Running; ++i) {
      // Steps of 1 ms time the births exactly; at 11 ms a gap of 151 would read as 154.
      step(1);
      if (swarm->microbes().size() != count) {
        count = swarm->microbes().size();
        births.push_back(ofGetElapsedTimeMillis());
      }
    }
    ASSERT_EQ(swarm->state(), MicrobeSwarmState::Running);
    sizes.push_back(static_cast<int>(swarm->microbes().size()));
    EXPECT_EQ(static_cast<int>(swarm->microbes().size()), swarm->startCount());
    // A gap is one pause of 150 to 199 ms plus the millisecond that "later
    // than" needs; two pauses where a birth fell into the margin (rare: the
    // margin is a small share of the frame).
    for (std::size_t i = 1; i < births.size(); ++i) {
      const uint64_t gap = births[i] - births[i - 1];
      EXPECT_GE(gap, 151u);
      // Two of the longest pauses, each with its extra millisecond: 2 * (199 + 1) = 400. One pause
      // gives 200 at most, so a longer gap counts as a double one.
      EXPECT_LE(gap, 400u);
      ++gaps;
      if (gap > 200) ++longGaps;
    }
    EXPECT_EQ(bodies(), static_cast<int>(swarm->microbes().size()));
  }
  // Exact ends, not bounds: both 8 and 15 must turn up within the 30 seeds, so other seeds or
  // another order of random draws can fail this.
  EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), 8);
  EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), 15);
  EXPECT_LT(longGaps * 10, gaps);
}

TEST_F(MicrobeSwarmTest, NoBirthInTheTenPixelMarginNorBeyondTheSwarmCap) {
  struct Case {
    int x, y;
    bool born;
  };
  // The margin's edge itself is refused: 10 fails and 11 passes, and on the far sides 1920 - 10 =
  // 1910 and 1080 - 10 = 1070 fail.
  const Case cases[] = {{10, 540, false},   {11, 540, true},   {1910, 540, false}, {1909, 540, true},
                        {960, 10, false},   {960, 11, true},   {960, 1070, false}, {960, 1069, true},
                        {-300, 540, false}, {960, 5000, false}};
  for (const Case& c : cases) {
    const std::size_t before = swarm->microbes().size();
    swarm->addMicrobeAt(c.x, c.y);
    EXPECT_EQ(swarm->microbes().size() - before, c.born ? 1u : 0u) << c.x << ", " << c.y;
  }
  while (swarm->microbes().size() < 50) swarm->addMicrobeAt(960, 540);
  // Well inside the margin, so only the cap can refuse it.
  swarm->addMicrobeAt(500, 500);
  EXPECT_EQ(swarm->microbes().size(), 50u);
  EXPECT_EQ(bodies(), 50);
}

TEST_F(MicrobeSwarmTest, AStartCountAboveTheCapIsCutSoFillingEnds) {
  // Uncut, the swarm would wait for at least 40 microbes where 5 are allowed, and fill() would run
  // out of steps.
  settings.minNumStartMicrobies = 40;
  settings.maxNumStartMicrobies = 45;
  settings.maxMicrobiesInGame = 5;
  fill();
  EXPECT_EQ(swarm->microbes().size(), 5u);
}

TEST_F(MicrobeSwarmTest, AMicrobeBurstsOnlyAfterThirtyRunningUpdates) {
  fill();
  Microbe& first = *swarm->microbes().front();
  // Starts from the age reached during filling, whatever it is, and stops one update short of the
  // threshold.
  for (unsigned age = first.ageFrames(); age < 29; ++age) step();
  ASSERT_EQ(first.ageFrames(), 29u);
  swarm->burstAt(0);
  EXPECT_TRUE(first.alive()) << "29 updates old";
  EXPECT_TRUE(swarm->burstFlag()) << "the flag is set even when too young";
  step();
  swarm->burstAt(0);
  EXPECT_FALSE(first.alive()) << "30 updates old";
  // Found while it fades, burst no more; removed once its sequences ended.
  const ofVec2f at = first.centre();
  EXPECT_EQ(swarm->findMicrobeAt(at.x, at.y), 0);
  const std::size_t before = swarm->microbes().size();
  for (int i = 0; i < 200 && swarm->microbes().size() == before; ++i) step();
  EXPECT_EQ(swarm->microbes().size(), before - 1);
  EXPECT_EQ(bodies(), static_cast<int>(before - 1));
}

TEST_F(MicrobeSwarmTest, AboutThirtyOneInAHundredAndOneBurstsCryKindsOneAndSevenAlwaysTheFirstCry) {
  // With no age limit newborns burst without an update between, so the list keeps its order and
  // the indexes hold. The raised cap makes room for 100 a round.
  settings.liveTimeThreshold = 0;
  settings.maxMicrobiesInGame = 500;
  int bursts = 0, cries = 0, firstCries = 0, firstCriesOfOthers = 0;
  for (int round = 0; round < 20; ++round) {
    swarm->clear();
    // The grid spans 100 to 1630 by 100 to 910, clear of the margin, so all 100 are born; the
    // count of 2000 below relies on it.
    for (int i = 0; i < 100; ++i) swarm->addMicrobeAt(100 + (i % 10) * 170, 100 + (i / 10) * 90);
    for (std::size_t i = 0; i < swarm->microbes().size(); ++i) {
      swarm->burstAt(static_cast<int>(i));
      const Microbe& m = *swarm->microbes()[i];
      ++bursts;
      // A negative number means the microbe burst without a cry.
      if (m.agonySound() < 0) continue;
      ++cries;
      const bool special = m.kind() == 1 || m.kind() == 7;
      if (special) {
        EXPECT_EQ(m.agonySound(), 0) << "kind " << m.kind();
      }
      if (m.agonySound() == 0) ++firstCries;
      if (!special && m.agonySound() == 0) ++firstCriesOfOthers;
    }
  }
  ASSERT_EQ(bursts, 2000);
  const double share = static_cast<double>(cries) / bursts;
  // 31 / 101 is about 0.307; the tolerance is nearly four standard deviations for 2000 bursts.
  EXPECT_NEAR(share, 31.0 / 101.0, 0.04);
  EXPECT_GT(firstCries, 0);
  EXPECT_EQ(firstCriesOfOthers, 0);
}

TEST_F(MicrobeSwarmTest, TheClockReadsMinutesAndSecondsFromWhenTheSwarmRan) {
  fill();
  clock.advanceMillis(65000);
  swarm->tickClock();
  // 65000 ms is 1 minute and 5 seconds; the seconds get no leading zero.
  EXPECT_EQ(swarm->timeText(), "1:5");
  EXPECT_EQ(swarm->lastTime(), 65000);
}

TEST_F(MicrobeSwarmTest, AnAttractedMicrobeMovesTowardItsTarget) {
  swarm->addMicrobeAt(960, 540);
  Microbe& m = *swarm->microbes().front();
  const ofVec2f start = m.centre();
  const ofVec2f target = m.firstTarget();
  for (int i = 0; i < 20; ++i) world.update();
  const ofVec2f moved = m.centre() - start;
  // A direction means something only after real movement, so the distance is checked first; 0.99
  // then allows about 8 degrees off the target.
  ASSERT_GT(moved.length(), 0.5f);
  EXPECT_GT(moved.getNormalized().dot((target - start).getNormalized()), 0.99f);
}

TEST_F(MicrobeSwarmTest, AMicrobeDrivenIntoAWallReboundsAtAboutHalfItsSpeed) {
  swarm->addMicrobeAt(960, 540);
  Microbe& m = *swarm->microbes().front();
  m.body().setPosition(1600, 540);
  m.body().setVelocity(12, 0);  // metres per second, toward the right wall
  float before = 0;
  for (int i = 0; i < 200 && m.body().getVelocity().x > 0; ++i) {
    // Keeps the last speed before the bounce, since the speed may change on the way from the 12
    // set above.
    before = m.body().getVelocity().x;
    world.update();
  }
  const float after = -m.body().getVelocity().x;
  ASSERT_GT(after, 0) << "no rebound";
  EXPECT_NEAR(after / before, 0.53f, 0.05f);
}

TEST_F(MicrobeSwarmTest, StoppingRemovesEveryMicrobeAndBody) {
  fill();
  ASSERT_GT(bodies(), 0);
  swarm->stop();
  EXPECT_TRUE(swarm->microbes().empty());
  EXPECT_EQ(bodies(), 0);
  EXPECT_EQ(swarm->state(), MicrobeSwarmState::Idle);
}

}  // namespace
