// Spring inside the seasons game, headless: presses before the spring plays
// spare the flowers, a heap melts once and its flower grows below 10, ten
// grown flowers end the spring, the trail's "mouse" emitter lives only
// outside the lake while the spring plays, the duck stands still while it
// quacks and swims where its boid is with no frame drawn.

#include "effects/boids/BoidFlock.h"
#include "effects/particles/ofxParticlesSystem.h"
#include "tests/games/action/seasons/SeasonsFixture.h"

using namespace action::seasons;
using seasons_test::SeasonsGameTest;

namespace {

class SpringTest : public SeasonsGameTest {
 protected:
  void SetUp() override {
    SeasonsGameTest::SetUp();
    if (HasFatalFailure()) return;
    choose(SeasonsMenu::Spring);
    ASSERT_EQ(game->state(), SeasonsState::Spring);
    spring = game->spring();
  }
  bool hasMouseEmitter() {
    for (const auto& e : spring->particles().getEmitters()) {
      if (e.getId() == "mouse") return true;
    }
    return false;
  }
  SeasonGameSpring* spring = nullptr;
};

TEST_F(SpringTest, PressesBeforeTheSpringPlaysSpareTheFlowers) {
  ASSERT_TRUE(until([&] { return spring->getState() == SpringState::Waiting; }, 50));
  for (auto& f : spring->flowers()) spring->pressAt(f.x(), f.y());
  for (auto& f : spring->flowers()) EXPECT_FALSE(f.melting());
  ASSERT_TRUE(until([&] { return spring->getState() == SpringState::Playing; }));
  for (auto& f : spring->flowers()) EXPECT_FLOAT_EQ(f.snow(), 100);
}

// The zones of the flowers overlap in places; still no heap lies on
// another, whatever points the spring draws.
TEST_F(SpringTest, NoSnowHeapLiesOnAnother) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    open(seed);
    choose(SeasonsMenu::Spring);
    SeasonGameSpring& s = *game->spring();
    ASSERT_TRUE(until([&] { return s.getState() == SpringState::Playing; }));
    const auto& flowers = s.flowers();
    ASSERT_EQ(flowers.size(), static_cast<std::size_t>(SeasonGameSpring::kFlowerCount));
    for (std::size_t i = 0; i < flowers.size(); ++i) {
      const ofRectangle a = flowers[i].heapBox();
      ASSERT_GT(a.width, 0) << "the sample heap has a picture";
      const ofRectangle zone = SpringFlower::zone(static_cast<int>(i));
      EXPECT_TRUE(flowers[i].x() >= zone.x && flowers[i].x() <= zone.getRight() && flowers[i].y() >= zone.y &&
                  flowers[i].y() <= zone.getBottom())
          << "flower " << i << " stays in its zone";
      for (std::size_t j = i + 1; j < flowers.size(); ++j) {
        const ofRectangle b = flowers[j].heapBox();
        const bool apart = a.getRight() <= b.x || b.getRight() <= a.x || a.getBottom() <= b.y || b.getBottom() <= a.y;
        EXPECT_TRUE(apart) << "heaps " << i << " and " << j;
      }
    }
  }
}

TEST_F(SpringTest, AHeapMeltsOnceAndItsFlowerGrowsBelowTen) {
  ASSERT_TRUE(until([&] { return game->reportedRest() == "spring"; }));
  SpringFlower& flower = spring->flowers()[0];
  ofxInteractiveObject* melting = object("layer_spring_background", "melting_sound");
  flower.touch(flower.x(), flower.y());
  EXPECT_TRUE(flower.melting());
  EXPECT_FALSE(melting->isFinished());
  ASSERT_TRUE(until([&] { return melting->isFinished(); }));
  flower.touch(flower.x(), flower.y());
  EXPECT_TRUE(melting->isFinished()) << "a second touch plays no melting sound";
  // The flower waits while 10 or more snow is left and grows below it.
  ASSERT_TRUE(until([&] {
    if (flower.snow() >= 10) {
      EXPECT_TRUE(flower.waiting()) << flower.snow();
    }
    return !flower.waiting();
  }));
  EXPECT_LT(flower.snow(), 10);
  // The edge of the hit rectangle does not count.
  SpringFlower& other = spring->flowers()[1];
  other.touch(other.hitRect().x, other.y());
  EXPECT_FALSE(other.melting());
}

TEST_F(SpringTest, TenGrownFlowersEndTheSpringAndSummerFollows) {
  ASSERT_TRUE(until([&] { return spring->getState() == SpringState::Playing; }));
  for (int i = 0; i < 9; ++i) {
    SpringFlower& f = spring->flowers()[i];
    f.touch(f.x(), f.y());
  }
  ASSERT_TRUE(until([&] { return spring->countGrownFlowers() == 9; }));
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_EQ(spring->getState(), SpringState::Playing) << "nine flowers are not enough";
  SpringFlower& last = spring->flowers()[9];
  last.touch(last.x(), last.y());
  ASSERT_TRUE(until([&] { return spring->getState() == SpringState::Finished; }));
  ASSERT_TRUE(until([&] { return game->season() == Season::Summer; }));
  EXPECT_EQ(game->state(), SeasonsState::PictureIn);
  EXPECT_EQ(spring->getState(), SpringState::Waiting) << "rearmed for the next spring";
}

TEST_F(SpringTest, TheMouseTrailLivesOutsideTheLakeWhileTheSpringPlays) {
  ASSERT_TRUE(until([&] { return spring->getState() == SpringState::Waiting; }, 50));
  spring->mousePressed(100, 100, 0);
  EXPECT_FALSE(hasMouseEmitter()) << "not before the spring plays";
  ASSERT_TRUE(until([&] { return spring->getState() == SpringState::Playing; }));
  const ofRectangle lake = SeasonGameSpring::lakeRect();
  spring->mousePressed(static_cast<int>(lake.x + 100), static_cast<int>(lake.y + 100), 0);
  EXPECT_FALSE(hasMouseEmitter()) << "not inside the lake";
  spring->mousePressed(static_cast<int>(lake.x), static_cast<int>(lake.y), 0);
  EXPECT_TRUE(hasMouseEmitter()) << "the lake's edge is outside it";
  spring->mouseReleased(static_cast<int>(lake.x + 100), static_cast<int>(lake.y + 100), 0);
  EXPECT_TRUE(hasMouseEmitter()) << "a release inside the lake keeps it";
  spring->mouseReleased(100, 100, 0);
  EXPECT_FALSE(hasMouseEmitter());
}

TEST_F(SpringTest, TheDuckStandsStillWhileItQuacks) {
  ASSERT_TRUE(until([&] { return spring->getState() == SpringState::Playing; }));
  effects::Boid& duck = spring->ducks().boids.at(0);
  for (int i = 0; i < 20; ++i) frame();
  const ofVec2f centre = spring->duckCentre();
  spring->pressAt(centre.x + 89, centre.y);
  ofxInteractiveObject* quack = object("layer_spring_background", "duck_sound2");
  ASSERT_FALSE(quack->isFinished());
  const ofVec2f before = duck.location;
  for (int i = 0; i < 5 && !quack->isFinished(); ++i) {
    frame();
    if (!quack->isFinished()) {
      EXPECT_EQ(duck.location, before);
    }
  }
  ASSERT_TRUE(until([&] { return quack->isFinished(); }));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_NE(duck.location, before) << "it swims on after quacking";
  quack->stop();
  spring->pressAt(centre.x + 500, centre.y);
  EXPECT_TRUE(quack->isFinished()) << "far from the duck: no quack";
}

// The duck's place is the first boid's, in the boids' 200 x 200 area centred
// in the 1920 x 1080 frame: the updates alone put it there, so a frame drawn
// in part knows where it swims before drawing it.
TEST_F(SpringTest, TheDuckSwimsWhereItsBoidIsWithNoFrameDrawn) {
  ASSERT_TRUE(until([&] { return spring->getState() == SpringState::Playing; }));
  const effects::Boid& boid = spring->ducks().boids.at(0);
  const ofVec2f start = boid.location;
  for (int i = 0; i < 30; ++i) {
    undrawnFrame();
    const ofVec2f centre = spring->duckCentre();
    ASSERT_NEAR(centre.x, boid.location.x + 860, 0.01f) << "frame " << i;
    ASSERT_NEAR(centre.y, boid.location.y + 440, 0.01f) << "frame " << i;
  }
  EXPECT_NE(boid.location, start) << "the duck swam";
}

}  // namespace
