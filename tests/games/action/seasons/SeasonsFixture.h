#pragma once
// The seasons game headless on the stepped clock over the generated sample
// content ("seasons_game"): a whole game screen, fed through a touch
// tracker like the program feeds it, with helpers that play a season as a
// child would (tap every good thing, melt every heap).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "effects/flee/ofxFleeParticles.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

namespace seasons_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("seasons_game"));

class SeasonsGameTest : public ::testing::Test {
 protected:
  void SetUp() override { open(45); }
  void TearDown() override { game.reset(); }

  void open(unsigned seed) {
    game.reset();
    clock.fixFrameRate(90);
    ofSeedRandom(seed);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
    game = std::make_unique<action::SeasonsGame>();
    game->setTracker(&tracker);
    // No graphics card here: the snow is as thin as the test says.
    game->setSnowReader([this](int, int) { return snowAlpha; });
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
  bool until(const std::function<bool()>& done, int limit = 6000) {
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
  bool playing(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* o = object(layer, name);
    return o != nullptr && !o->isFinished();
  }
  void choose(action::SeasonsMenu::Button button) {
    ASSERT_EQ(game->reportedRest(), "menu");
    tap(centre(game->menu().button(button)));
  }
  bool sentMessage(const std::string& m) const { return std::count(sent.begin(), sent.end(), m) > 0; }

  // Waits for the season's play, then takes every thing (autumn: with the
  // leaves blown away; winter: the snow rubbed thin) and waits until the
  // season has handed over. Summer's bad things need no tap (they grow among
  // the good ones); autumn's and winter's lie until taken, then are declined.
  void collect(action::Season season) {
    ASSERT_TRUE(until([&] { return game->state() == action::SeasonsState::Collect; })) << int(game->state());
    ASSERT_EQ(game->season(), season);
    seasonsSeen.push_back(season);
    const auto& items = season == action::Season::Summer ? game->pickedItems() : game->lyingItems();
    for (int guard = 0; guard < 40; ++guard) {
      const action::SeasonItem* next = nullptr;
      for (const auto& item : items) {
        if (item->itemState == 0 && (item->getType() != "bad" || season != action::Season::Summer)) next = item.get();
      }
      if (next == nullptr) break;
      if (season == action::Season::Autumn) game->leaves().particles.clear();
      const ofVec3f c = next->centre();
      tap(ofVec2f(c.x, c.y));
    }
    ASSERT_TRUE(until([&] { return game->state() != action::SeasonsState::Collect; }));
    ASSERT_TRUE(until([&] { return game->season() != season || game->state() == action::SeasonsState::Menu; }));
  }
  // Melts every heap once the spring plays and waits for its end.
  void playSpring() {
    ASSERT_TRUE(until([&] { return game->season() == action::Season::Spring; }));
    seasonsSeen.push_back(action::Season::Spring);
    action::SeasonGameSpring& spring = *game->spring();
    ASSERT_TRUE(until([&] { return spring.getState() == 2; }));
    for (auto& flower : spring.flowers()) tap(ofVec2f(flower.x(), flower.y()));
    ASSERT_TRUE(until([&] { return game->season() != action::Season::Spring; }));
  }

  ofManualClock clock{1000};
  blobTracker tracker;
  std::unique_ptr<action::SeasonsGame> game;
  std::vector<std::string> sent;
  ofEventListener messages;
  int snowAlpha = 0;
  std::vector<action::Season> seasonsSeen;
};

}  // namespace seasons_test
