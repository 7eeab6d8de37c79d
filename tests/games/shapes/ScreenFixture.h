#pragma once
// A whole game screen of this folder headless on the stepped clock over the
// folder's sample content, driven through the touch tracker as the
// application drives it, with the messages it sends recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/games/shapes/ShapesContent.h"

namespace shapes_test {

template <class Screen>
class ScreenFixture : public ::testing::Test {
 protected:
  ScreenFixture(int frameRate, unsigned seed) : rate(frameRate), seed_(seed) {}

  void SetUp() override {
    clock.fixFrameRate(static_cast<float>(rate));
    ofSeedRandom(seed_);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
    game = std::make_unique<Screen>();
    game->setTracker(&tracker);
    // The scene's files are read by its loader thread in real time, which
    // on a loaded machine may take long: the bound is generous.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!game->isReady() && std::chrono::steady_clock::now() < deadline) {
      frame();
      if (!game->isReady()) std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    ASSERT_TRUE(game->isReady());
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
  void TearDown() override { game.reset(); }

  void frame() {
    clock.stepFrame(static_cast<float>(rate));
    game->updateInteraction();
    game->update();
    if (game->needsDraw()) game->draw();
  }
  bool until(const std::function<bool()>& done, int limit = 4000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return game->gameScene()->getObject(layer, name);
  }
  static ofVec2f centre(ofxInteractiveObject* o) {
    return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() * 0.5f;
  }
  void tap(ofVec2f at, int id = 1000) {
    tracker.touchDown(id, at.x, at.y);
    frame();
    tracker.touchUp(id, at.x, at.y);
    frame();
  }
  // A finger from `from` to `to`, at most 20 pixels a frame.
  void drag(ofVec2f from, ofVec2f to, int id = 1000) {
    tracker.touchDown(id, from.x, from.y);
    frame();
    const int steps = std::max(4, static_cast<int>(from.distance(to) / 20));
    for (int i = 1; i <= steps; ++i) {
      const ofVec2f p = from + (to - from) * (static_cast<float>(i) / steps);
      tracker.touchMoved(id, p.x, p.y);
      frame();
    }
    tracker.touchUp(id, to.x, to.y);
    frame();
  }
  void play() {
    tap(centre(object("menu", "play")));
    ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
  }
  int count(const std::string& message) const { return static_cast<int>(std::count(sent.begin(), sent.end(), message)); }

  int rate;
  ofManualClock clock{1000};
  blobTracker tracker;
  std::unique_ptr<Screen> game;
  std::vector<std::string> sent;
  ofEventListener messages;

 private:
  unsigned seed_;
};

}  // namespace shapes_test
