// One balloon pump on the sample content and the stepped clock: counting to
// the number, bursting one pump too far, finishing after a second full, the
// pump's frames, and the place badge.

#include "games/action/balloons/BalloonPump.h"
#include "tests/games/action/balloons/BalloonsFixture.h"
#include "tests/support/SceneSuite.h"

using namespace action::balloons;

namespace {

class BalloonPumpTest : public test_support::SceneSuite<BalloonPumpTest> {
 public:
  static constexpr const char* kScene = "FunnyBalloonsGame\\game.xml";

 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    layer = scene_->getLayer("pump_blue");
    for (ofxInteractiveObject* o : layer->getObjects()) {
      o->setTargetScale(1, 1, 1, true);
      o->setTargetColor(o->getBaseColor(), true);
    }
    pump.setup(3, layer, scene_->getLayer("overlay"));
    ofxInteractiveObject* frame = layer->getObject("pump1");
    at = ofVec2f(frame->getPosition().x, frame->getPosition().y) + frame->getSize() * 0.5f;
  }
  void step(uint64_t millis = 11) {
    clock.advanceMillis(millis);
    pump.update();
  }
  float balloonTarget() const { return layer->getObject("balloon")->getTargetScale().x; }
  bool press() { return pump.pumpAt(BalloonTap::at(static_cast<int>(at.x), static_cast<int>(at.y))); }

  ofManualClock clock{1000};
  ofxInteractiveLayer* layer = nullptr;
  BalloonPump pump;
  ofVec2f at;
};

TEST_F(BalloonPumpTest, ThreePumpsFillTheBalloonAFourthWithinASecondBurstsIt) {
  const float scales[] = {0.4667f, 0.7333f, 1.0f};
  for (float s : scales) {
    ASSERT_TRUE(press());
    EXPECT_NEAR(balloonTarget(), s, 0.0005f);
    step(100);
  }
  EXPECT_EQ(pump.count(), 3);
  step(600);  // 900 ms full: not yet finished
  EXPECT_EQ(pump.state(), BalloonPumpState::Pumping);
  ASSERT_TRUE(press());
  EXPECT_EQ(pump.count(), 0);
  EXPECT_EQ(pump.state(), BalloonPumpState::Bursting);
  // The full stamp went with the burst: no place however long it waits.
  for (int i = 0; i < 200; ++i) step();
  EXPECT_EQ(pump.state(), BalloonPumpState::Pumping);
  EXPECT_EQ(layer->getObject("balloon")->getScale().x, 0.0f) << "back small after the burst";
  EXPECT_FLOAT_EQ(balloonTarget(), 0.2f);
}

TEST_F(BalloonPumpTest, AFullBalloonLeftAloneForASecondIsFinishedThenPlaced) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(press());
  step(999);
  EXPECT_EQ(pump.state(), BalloonPumpState::Pumping);
  step(1);
  EXPECT_EQ(pump.state(), BalloonPumpState::Finished);
  pump.assignPlace(2, true);
  EXPECT_EQ(pump.state(), BalloonPumpState::Placed);
  EXPECT_EQ(pump.place(), 2);
  ofxInteractiveObject* badge = scene_->getObject("overlay", "place2");
  EXPECT_EQ(badge->getPosition().x, layer->getObject("pump1")->getPosition().x);
  EXPECT_EQ(badge->getPosition().y, 900.0f);
  for (int i = 0; i < 100; ++i) step();
  EXPECT_NEAR(badge->getScale().x, 1.0f, 0.01f);
  // A placed pump takes no more presses.
  EXPECT_FALSE(press());
  EXPECT_EQ(pump.count(), 3);
}

TEST_F(BalloonPumpTest, PumpingDuringABurstCountsFromOneButTheBalloonStartsSmallAgain) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(press());
  ASSERT_EQ(pump.state(), BalloonPumpState::Bursting);
  step(50);
  ASSERT_TRUE(press());
  EXPECT_EQ(pump.count(), 1);
  for (int i = 0; i < 100 && pump.state() == BalloonPumpState::Bursting; ++i) step();
  EXPECT_EQ(pump.state(), BalloonPumpState::Pumping);
  EXPECT_EQ(pump.count(), 1);
  EXPECT_EQ(layer->getObject("balloon")->getScale().x, 0.0f);
  EXPECT_FLOAT_EQ(balloonTarget(), 0.2f);
}

TEST_F(BalloonPumpTest, OnePressPlaysTheFramesOneToSixAndBackToOneEverySixtyMs) {
  ASSERT_TRUE(press());
  std::vector<int> frames = {pump.frame()};
  for (int i = 0; i < 20 && pump.framesRunning(); ++i) {
    step(61);
    frames.push_back(pump.frame());
    // Exactly the frame shown is opaque.
    for (int f = 1; f <= 6; ++f) {
      EXPECT_EQ(layer->getObject("pump" + std::to_string(f))->getColor().a, f == pump.frame() ? 255 : 0) << f;
    }
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
  // 60 ms are not yet more than 60.
  ASSERT_TRUE(press());
  step(60);
  EXPECT_EQ(pump.frame(), 1);
  step(1);
  EXPECT_EQ(pump.frame(), 2);
}

TEST_F(BalloonPumpTest, APressBesideTheVisibleFrameChangesNothing) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  EXPECT_FALSE(pump.pumpAt(BalloonTap::at(x + 400, y)));
  EXPECT_FALSE(pump.pumpAt(BalloonTap::at(0, 0)));
  // A mouse pressed beside the pump and released on it, or the other way.
  EXPECT_FALSE(pump.pumpAt(BalloonTap{x, y, x + 400, y}));
  EXPECT_FALSE(pump.pumpAt(BalloonTap{x + 400, y, x, y}));
  EXPECT_EQ(pump.count(), 0);
  EXPECT_FALSE(pump.framesRunning());
}

}  // namespace
