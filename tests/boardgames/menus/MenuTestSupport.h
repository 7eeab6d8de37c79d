#pragma once
// The menu tests' common ground: the generated chess and checkers content,
// "Chess/game.xml" loaded fully at 1920 x 1080 (window and design frame
// coincide), the stepped clock at 60 frames per second, taps at object
// centres and a recorder of the words a menu raises.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boardgames/menus/MenuCore.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

namespace menu_test {

inline ::testing::Environment* const kSampleContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers"));

// Collects the words of a menu's actionEvent.
struct Words {
  explicit Words(ofEvent<std::string>& event) : event(event) { ofAddListener(event, this, &Words::on); }
  ~Words() { ofRemoveListener(event, this, &Words::on); }
  void on(std::string& word) { heard.push_back(word); }
  ofEvent<std::string>& event;
  std::vector<std::string> heard;
};

// Collects application messages ("exit").
struct Messages {
  Messages() { ofAddListener(ofEvents().messageEvent, this, &Messages::on); }
  ~Messages() { ofRemoveListener(ofEvents().messageEvent, this, &Messages::on); }
  void on(ofMessage& m) { heard.push_back(m.message); }
  std::vector<std::string> heard;
};

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ofSeedRandom(23);
    clock.fixFrameRate(60);
    scene = std::make_unique<ofxInteractive>();
    scene->load("Chess/game.xml");
    scene->resize(1920, 1080);
    ASSERT_TRUE(test_support::loadFully(*scene, [this] { scene->update(); }));
  }

  void frame() {
    clock.stepFrame(60);
    if (perFrame) perFrame();
    scene->update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool until(const std::function<bool()>& condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      frame();
    }
    return condition();
  }
  // Lets every running lerp (colours, positions) settle.
  void settle() { frames(90); }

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
  bool soundPlaying(const std::string& name) {
    ofxInteractiveObject* sound = object("sounds", name);
    return sound != nullptr && !sound->isFinished();
  }
  void stopSounds() {
    for (ofxInteractiveObject* sound : scene->getLayer("sounds")->getObjects()) sound->stop();
  }

  ofManualClock clock{1000};
  std::unique_ptr<ofxInteractive> scene;
  std::function<void()> perFrame;
};

}  // namespace menu_test
