#pragma once
// A test over one scene of the sample content on the stepped clock: the
// scene loaded fully at 1920 x 1080 before each test (window and scene
// coordinates coincide), the clock at 60 frames per second, and helpers to
// step frames, find objects and their middles, and read the sounds layer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

namespace test_support {

class SteppedSceneFixture : public ::testing::Test {
 protected:
  struct Setting {
    std::string scenePath;
    unsigned seed;
    // Whether frame() updates the scene itself after the per-frame step.
    bool updateScene;
    // How many frames until() waits by default.
    int maxFrames;
  };
  explicit SteppedSceneFixture(Setting setting) : path(std::move(setting.scenePath)), setting_(setting) {}

  void SetUp() override {
    ofSeedRandom(setting_.seed);
    clock.fixFrameRate(60);
    scene = std::make_unique<ofxInteractive>();
    scene->load(path);
    scene->resize(1920, 1080);
    ASSERT_TRUE(loadFully(*scene, [this] { scene->update(); }));
  }

  // One frame at 60 fps: the clock moves on, then the given step runs (and
  // the scene's update where the setting asks for it).
  void frame() {
    clock.stepFrame(60);
    if (perFrame) perFrame();
    if (setting_.updateScene) scene->update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until the condition holds (checked before each frame).
  bool until(const std::function<bool()>& condition, int maxFrames = 0) {
    if (maxFrames <= 0) maxFrames = setting_.maxFrames;
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      frame();
    }
    return condition();
  }

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* found = scene->findObject(layer, name);
    EXPECT_NE(found, nullptr) << layer << ":" << name;
    return found;
  }
  // The middle of an object as placed now (layer offset included).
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
  void stopSounds() {
    for (ofxInteractiveObject* sound : scene->getLayer("sounds")->getObjects()) sound->stop();
  }

  std::string path;
  ofManualClock clock{1000};
  std::unique_ptr<ofxInteractive> scene;
  std::function<void()> perFrame;

 private:
  Setting setting_;
};

}  // namespace test_support
