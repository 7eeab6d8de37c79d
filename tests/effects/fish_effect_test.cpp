// The fish pond headless on the stepped clock with the generated sample
// content: the load picture first, "show_pause" and the flock in the second
// update, the idle ripples' timing, touches gating mouse presses, drags
// always rippling, the sound choice and the "add" console line.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/input/blobTracker.h"
#include "effects/fish/FishEffect.h"
#include "ofDataPath.h"
#include "ofEvents.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/support/SampleContent.h"

using namespace effects;

namespace {

// The generated fish content (made once per build) copied into a temporary
// folder for the whole program.
class FishContent : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::filesystem::path shared = test_support::sharedSampleContent("fish");
    ASSERT_FALSE(shared.empty()) << "make-sample-content failed or is missing: " << test_support::generatorProgram();
    char pattern[] = "/tmp/tesmira-fish-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    folder = root_ + "/data/";
    std::filesystem::copy(shared, folder, std::filesystem::copy_options::recursive);
  }
  void TearDown() override {
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }
  static inline std::string folder;

 private:
  std::string root_;
};

::testing::Environment* const kFishContent = ::testing::AddGlobalTestEnvironment(new FishContent);

class CoutCapture {
 public:
  CoutCapture() : previous_(std::cout.rdbuf(buffer_.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(previous_); }
  std::string text() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* previous_;
};

class FishEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = ofGetDataPathRoot();
    ofSetDataPathRoot(FishContent::folder);
    clock.fixFrameRate(90);
    ofSeedRandom(29);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
    fish = std::make_unique<FishEffect>();
    fish->setTracker(&tracker);
    fish->loadSettings("Fish/settings.xml");
    loadedAt = ofGetElapsedTimeMillis();
  }
  void TearDown() override {
    fish.reset();
    ofInputState::get().releaseAll();
    ofSetDataPathRoot(previousRoot);
  }
  void frame() {
    clock.stepFrame(90);
    fish->updateInteraction();
    fish->update();
  }
  // Frames until the count of impulses changes; the time it happened.
  uint64_t untilImpulse(int limitMillis) {
    const int before = fish->getImpulseCount();
    const uint64_t start = ofGetElapsedTimeMillis();
    while (fish->getImpulseCount() == before && ofGetElapsedTimeMillis() - start < uint64_t(limitMillis)) frame();
    EXPECT_NE(fish->getImpulseCount(), before) << "no ripple within " << limitMillis << " ms";
    return ofGetElapsedTimeMillis();
  }

  ofManualClock clock{1000};
  std::string previousRoot;
  std::vector<std::string> sent;
  ofEventListener messages;
  blobTracker tracker;
  std::unique_ptr<FishEffect> fish;
  uint64_t loadedAt = 0;
};

TEST_F(FishEffectTest, LoadPictureFirstThenFlockAndPause) {
  EXPECT_EQ(fish->getFrameRect(), ofRectangle(0, 0, 1920, 1080));
  frame();
  EXPECT_EQ(fish->getFramesSeen(), 1);
  EXPECT_EQ(fish->getFlock(), nullptr);
  EXPECT_TRUE(sent.empty());
  frame();
  EXPECT_EQ(fish->getFramesSeen(), 2);
  ASSERT_NE(fish->getFlock(), nullptr);
  EXPECT_EQ(sent, std::vector<std::string>{"show_pause"});
  EXPECT_EQ(fish->getWater()->tracker, &tracker);
  BoidFlock& flock = *fish->getFlock();
  EXPECT_EQ(flock.boids.size(), 14u);
  ASSERT_EQ(flock.textures.size(), 2u);
  EXPECT_EQ(flock.textures[0]->frameCount, 6);
  EXPECT_EQ(flock.textures[1]->frameCount, 1);
  EXPECT_EQ(flock.areaWidth, 1440);
  EXPECT_EQ(flock.areaHeight, 810);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(FishEffectTest, IdleRipplesAtTheShoalsMiddle) {
  const int first = fish->getIdleInterval();
  EXPECT_GE(first, 3000);
  EXPECT_LT(first, 7000);
  const uint64_t at = untilImpulse(8000);
  EXPECT_GE(at - loadedAt, uint64_t(first));
  EXPECT_LT(at - loadedAt, uint64_t(first) + 20);
  // At the mean boid position, one eighth in.
  const BoidFlock& flock = *fish->getFlock();
  float sx = 0, sy = 0;
  for (const Boid& b : flock.boids) {
    sx += b.location.x + 240;
    sy += b.location.y + 135;
  }
  EXPECT_NEAR(fish->getLastImpulse().x, int(sx / flock.boids.size()), 30);  // the boids moved one frame since
  EXPECT_NEAR(fish->getLastImpulse().y, int(sy / flock.boids.size()), 30);
  EXPECT_EQ(fish->getWaterSoundsStarted(0) + fish->getWaterSoundsStarted(1), 1);

  const int next = fish->getIdleInterval();
  EXPECT_GE(next, 7000);
  EXPECT_LT(next, 12000);
  const uint64_t second = untilImpulse(13000);
  EXPECT_GE(second - at, uint64_t(next));
  EXPECT_LT(second - at, uint64_t(next) + 20);

  // A press ends idleness; after the release the next ripple is 5 to 10 s away.
  fish->mousePressed(960, 540, 0);
  frame();
  EXPECT_FALSE(fish->isIdle());
  fish->mouseReleased(960, 540, 0);
  frame();
  const uint64_t idleFrom = ofGetElapsedTimeMillis();
  const int afterPress = fish->getIdleInterval();
  EXPECT_GE(afterPress, 5000);
  EXPECT_LT(afterPress, 10000);
  const uint64_t third = untilImpulse(11000);
  EXPECT_GE(third - idleFrom, uint64_t(afterPress));
  EXPECT_LT(third - idleFrom, uint64_t(afterPress) + 20);
}

TEST_F(FishEffectTest, TouchesGatePressesDragsAlwaysRipple) {
  frame();
  frame();
  const int start = fish->getImpulseCount();
  fish->mousePressed(100, 200, 0);
  EXPECT_EQ(fish->getImpulseCount(), start + 1);
  EXPECT_EQ(fish->getLastImpulse(), ofVec2f(100, 200));

  tracker.touchDown(1, 500, 500);
  frame();
  EXPECT_TRUE(fish->hasSeenTouch());
  const int sounds = fish->getWaterSoundsStarted(0) + fish->getWaterSoundsStarted(1);
  fish->mousePressed(300, 300, 0);
  EXPECT_EQ(fish->getImpulseCount(), start + 1);
  EXPECT_EQ(fish->getWaterSoundsStarted(0) + fish->getWaterSoundsStarted(1), sounds);
  // The mouse events the window system makes of a touch would act twice.
  fish->mouseDragged(310, 320, 0);
  EXPECT_EQ(fish->getImpulseCount(), start + 1);
  tracker.touchUp(1, 500, 500);
  frame();
  EXPECT_FALSE(fish->hasSeenTouch());  // the lift of the last finger ends it, as a mouse release does
  fish->mouseReleased(300, 300, 0);
  EXPECT_FALSE(fish->hasSeenTouch());
  fish->mousePressed(400, 410, 0);
  EXPECT_EQ(fish->getImpulseCount(), start + 2);
  fish->mouseDragged(410, 420, 0);
  EXPECT_EQ(fish->getImpulseCount(), start + 3);
  EXPECT_EQ(fish->getLastImpulse(), ofVec2f(410, 420));
}

// A finger tapped on the pond and lifted, then the mouse clicked elsewhere:
// the mouse events the window system made of the finger are dropped as its
// doubles, so the finger's own lift ends the touch, and the click ripples.
// While another finger stays down, mouse presses stay without ripple.
TEST_F(FishEffectTest, TheFirstMouseClickAfterAFingerRipples) {
  frame();
  frame();
  struct Step {
    const char* what;
    std::vector<int> fingersDown, fingersUp;  // touch ids, the first down also pressing the mouse as it does
    bool clickRipples;
  };
  const Step steps[] = {
      {"one finger tapped", {1001}, {1001}, true},
      {"two fingers, the first lifted", {1001, 1002}, {1001}, false},
      {"the second lifted", {}, {1002}, true},
  };
  for (const Step& s : steps) {
    for (std::size_t i = 0; i < s.fingersDown.size(); ++i) {
      tracker.touchDown(s.fingersDown[i], 700, 700);
      if (i == 0) fish->mousePressed(700, 700, 0);
    }
    frame();
    for (std::size_t i = 0; i < s.fingersUp.size(); ++i) {
      tracker.touchUp(s.fingersUp[i], 700, 700);
      if (!s.fingersDown.empty() && s.fingersUp[i] == s.fingersDown[0]) fish->mouseReleased(700, 700, 0);
    }
    frame();
    frame();
    const int before = fish->getImpulseCount();
    fish->mousePressed(1200, 500, 0);
    fish->mouseReleased(1200, 500, 0);
    EXPECT_EQ(fish->getImpulseCount(), before + (s.clickRipples ? 1 : 0)) << s.what;
    if (s.clickRipples) {
      EXPECT_EQ(fish->getLastImpulse(), ofVec2f(1200, 500)) << s.what;
    }
    frame();
  }
}

TEST_F(FishEffectTest, SoundChoiceAndTheAddLine) {
  EXPECT_EQ(FishEffect::waterSoundFor(0.0f), 0);
  EXPECT_EQ(FishEffect::waterSoundFor(0.5499f), 0);
  EXPECT_EQ(FishEffect::waterSoundFor(0.55f), 1);
  EXPECT_EQ(FishEffect::waterSoundFor(0.99f), 1);
  frame();
  frame();
  CoutCapture out;
  tracker.touchDown(3, 10, 10);
  EXPECT_EQ(out.text(), "add " + std::to_string(ofGetFrameNum()) + "\n");
  EXPECT_EQ(fish->getWaterSoundsStarted(0) + fish->getWaterSoundsStarted(1), 1);
  // A sound still playing is not started again.
  ofSeedRandom(1);
  for (int i = 0; i < 6; ++i) fish->playWaterSound();
  EXPECT_LE(fish->getWaterSoundsStarted(0), 1);
  EXPECT_LE(fish->getWaterSoundsStarted(1), 1);
}

}  // namespace
