#pragma once
// The construction set's game on the generated sample content, headless on
// the stepped clock: the game scene loaded by its loader thread, the game
// driven by frames, touches given in scene coordinates.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "games/pictures/construction_set/ConstructionSetCore.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

namespace construction_test {

inline ::testing::Environment* const kContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("construction_set"));

using namespace pictures::construction_set;

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    ofSeedRandom(11);
    scene = std::make_unique<ofxInteractive>();
    scene->load("ConstructionSet/game.xml");
    ASSERT_TRUE(test_support::loadFully(*scene, [&] { scene->update(); }));
    game = std::make_unique<ConstructionSetCore>();
    game->loadTemplates("ConstructionSet/animations.xml");
    game->begin(*scene);
  }

  void frame() {
    clock.stepFrame(60);
    scene->update();
    game->update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool until(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    return done();
  }
  // Frames until no animation of the screen's list runs.
  bool settle() { return until([&] { return game->animations().empty(); }); }

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return scene->getObject(layer, name);
  }
  ofxInteractiveLayer* layer(const std::string& name) { return scene->getLayer(name); }
  // The middle of an object as drawn in its layer (the layer's turn applied).
  ofVec2f middle(const std::string& layerName, const std::string& name) {
    ofxInteractiveObject* o = object(layerName, name);
    const ofVec3f p = o->getPosition() + o->getPivot();
    const ofVec3f pivot = layer(layerName)->getPivot();
    return ofVec2f(p.x, p.y).getRotated(layer(layerName)->getRotation().z, ofVec2f(pivot.x, pivot.y));
  }
  void tap(const ofVec2f& p, int id = 3) {
    game->onPress(p.x, p.y, id);
    game->onRelease(p.x, p.y, id, p);
  }
  void pressMenu(const std::string& name) { tap(middle("menu", name)); }

  // From the start menu into the game, with the barrel grown in.
  void play() {
    ASSERT_TRUE(until([&] { return game->menuActive(); }));
    pressMenu("play");
    ASSERT_TRUE(until([&] { return game->phase() == GamePhase::Playing; }));
    ASSERT_TRUE(settle());
  }
  // Presses the ring toggle and waits until the ring has opened or closed.
  void toggleRing() {
    tap(middle("barrel", "select_shape_top"));
    ASSERT_TRUE(settle());
  }
  int count(const std::string& sound) const {
    int n = 0;
    for (const std::string& s : game->soundsPlayed()) n += s == sound ? 1 : 0;
    return n;
  }

  ofManualClock clock{1000};
  std::unique_ptr<ofxInteractive> scene;
  std::unique_ptr<ConstructionSetCore> game;
};

}  // namespace construction_test
