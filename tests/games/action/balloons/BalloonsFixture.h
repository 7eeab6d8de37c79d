#pragma once
// The balloon race headless on the stepped clock over the generated sample
// content ("funny_balloons_game"): a whole game screen fed through the
// touch tracker, and helpers that play races.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "games/action/balloons/FunnyBalloonsGame.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

namespace balloons_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("funny_balloons_game"));

class BalloonsGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    ofSeedRandom(5);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
    game = std::make_unique<action::FunnyBalloonsGame>();
    game->windowResized(1920, 1080);
    game->setTracker(&tracker);
    // The scene's files are read by its loader thread in real time.
    for (int i = 0; i < 40000 && !game->isReady(); ++i) {
      frame();
      if (!game->isReady()) std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    ASSERT_TRUE(game->isReady());
    ASSERT_TRUE(toMenu());
  }
  void TearDown() override { game.reset(); }

  void frame() {
    clock.stepFrame(90);
    game->updateInteraction();
    game->update();
    if (game->needsDraw()) game->draw();
  }
  // Sounds play in real time beside the stepped clock: a wait that needs a
  // sound to end lets real time pass too.
  bool until(const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit && !done(); ++i) {
      frame();
      if (i % 16 == 15 && !done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  bool toMenu() { return until([&] { return game->reportedRest() == "menu"; }); }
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
  // The players slider's pip dragged to the stop of `players`.
  void choosePlayers(int players) {
    ofxInteractiveObject* pip = object("menu", "pip");
    const ofVec2f from = centre(pip);
    const float toY = action::BalloonSlider::kStopPoints[players - 1].y + pip->getSize().y * 0.5f;
    tracker.touchDown(900, from.x, from.y);
    frame();
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
      tracker.touchMoved(900, from.x, from.y + (toY - from.y) * i / steps);
      frame();
    }
    tracker.touchUp(900, from.x, toY);
    frame();
    ASSERT_EQ(game->menu().players(), players);
    ASSERT_TRUE(toMenu());
  }
  // From the menu to the race (the number shown, the pumps waiting).
  void startRace() {
    tap(centre(object("menu", "play")));
    ASSERT_EQ(game->state(), action::BalloonsGameState::MenuLeaving);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "race"; }));
  }
  ofVec2f pumpPoint(int player) {
    return centre(game->race().pumps()[static_cast<std::size_t>(player)].layer()->getObject("pump1"));
  }
  void pump(int player, int times) {
    for (int i = 0; i < times; ++i) tap(pumpPoint(player), 2000 + player);
  }
  // A whole race: every player pumps the number, then back to the menu.
  void playRace() {
    startRace();
    const int n = game->race().numberToPump();
    for (std::size_t p = 0; p < game->race().pumps().size(); ++p) pump(static_cast<int>(p), n);
    ASSERT_TRUE(toMenu());
  }

  ofManualClock clock{1000};
  blobTracker tracker;  // outlives the game, which unsubscribes from it
  std::unique_ptr<action::FunnyBalloonsGame> game;
  std::vector<std::string> sent;
  ofEventListener messages;
};

}  // namespace balloons_test
