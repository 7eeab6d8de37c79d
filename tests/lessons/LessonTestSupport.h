#pragma once
// The lesson tests' common ground: the sample content written once per test
// program, one game scene loaded fully, the stepped clock at 60 frames per
// second and helpers to tap scene objects. The screen is 1920 x 1080
// headless, so window and scene coordinates coincide.

#include "StubLesson.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

#include <functional>
#include <memory>
#include <string>

namespace lesson_test {

// The generated content of the two board games (their scenes carry the
// lessons' layers), copied for this test program.
inline ::testing::Environment* const kSampleContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers"));

class SceneFixture : public ::testing::Test {
 protected:
  // The scene of "Chess/game.xml" (or the path given), loaded before each test.
  explicit SceneFixture(std::string scenePath = "Chess/game.xml") : path(std::move(scenePath)) {}

  void SetUp() override {
    ofSeedRandom(17);
    clock.fixFrameRate(60);
    scene = std::make_unique<ofxInteractive>();
    scene->load(path);
    scene->resize(1920, 1080);
    ASSERT_TRUE(test_support::loadFully(*scene, [this] { scene->update(); }));
  }

  // One frame at 60 fps: the clock moves on, then the given step runs.
  void frame() {
    clock.stepFrame(60);
    if (perFrame) perFrame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until the condition holds (checked before each frame).
  bool until(const std::function<bool()>& condition, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      frame();
    }
    return condition();
  }

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* found = scene->getObject(layer, name);
    EXPECT_NE(found, nullptr) << layer << ":" << name;
    return found;
  }
  // The middle of an object's picture as drawn (scale and layer offset included).
  ofVec2f centre(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* found = object(layer, name);
    if (found == nullptr) return ofVec2f(-1, -1);
    ofVec3f p = found->getPosition() + scene->getLayer(layer)->getPosition();
    return ofVec2f(p.x + found->getSize().x / 2, p.y + found->getSize().y / 2);
  }
  // Whether the sound object is playing now (sounds follow the stepped clock).
  bool soundPlaying(const std::string& name) {
    ofxInteractiveObject* sound = object("sounds", name);
    return sound != nullptr && !sound->isFinished();
  }
  void stopAllSounds() {
    for (ofxInteractiveObject* sound : scene->getLayer("sounds")->getObjects()) sound->stop();
  }

  std::string path;
  ofManualClock clock{1000};
  std::unique_ptr<ofxInteractive> scene;
  std::function<void()> perFrame;
};

}  // namespace lesson_test
