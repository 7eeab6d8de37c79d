#pragma once
// The microbes game headless on the stepped clock over the generated sample
// content ("germs_game"): a whole game screen fed through the touch
// tracker, and helpers that play it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "games/action/microbes/MicrobesGame.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

namespace microbes_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("germs_game"));

class MicrobesGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    ofSeedRandom(7);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
    open();
  }
  void TearDown() override { game.reset(); }

  void open() {
    game.reset();
    game = std::make_unique<action::MicrobesGame>();
    game->windowResized(1920, 1080);
    game->setTracker(&tracker);
    // The scene's files are read by its loader thread in real time.
    for (int i = 0; i < 40000 && !game->isReady(); ++i) {
      frame();
      if (!game->isReady()) std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    ASSERT_TRUE(game->isReady());
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }

  void frame() {
    clock.stepFrame(90);
    game->updateInteraction();
    game->update();
    if (game->needsDraw()) game->draw();
  }
  bool until(const std::function<bool()>& done, int limit = 5000) {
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
  // Play from the menu until the swarm has filled up and the clock runs.
  void play() {
    tap(centre(object("menu", "button_play")));
    ASSERT_EQ(game->state(), action::MicrobesGameState::MenuOut);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "game"; }));
  }
  // Lets every microbe grow old enough to burst.
  void ageSwarm() {
    for (int i = 0; i < game->settings().liveTimeThreshold; ++i) frame();
  }
  // Bursts the microbes one by one by pressing on them, as the game gets a
  // tap, until none is left; false when some would not go.
  bool burstAll() {
    for (int round = 0; round < 400 && !game->swarm().microbes().empty(); ++round) {
      for (const auto& m : game->swarm().microbes()) {
        if (m->alive()) {
          const ofVec2f at = m->centre();
          game->handlePress(static_cast<int>(at.x), static_cast<int>(at.y), false, true);
          break;
        }
      }
      frame();
    }
    return game->swarm().microbes().empty();
  }

  ofManualClock clock{1000};
  blobTracker tracker;  // outlives the game, which unsubscribes from it
  std::unique_ptr<action::MicrobesGame> game;
  std::vector<std::string> sent;
  ofEventListener messages;
};

}  // namespace microbes_test
