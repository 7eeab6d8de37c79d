#pragma once
// The goodies game headless on the stepped clock over the generated sample
// content ("goodies_game"): a whole game screen fed through the touch
// tracker and the mouse, drawn in null mode every frame it asks for, with
// helpers that reach the menu, start a match and push pills into mouths as
// a child would.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/action/goodies/Goodies.h"
#include "scene/ofxInteractiveLayer.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/SampleContent.h"

namespace goodies_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("goodies_game"));

class GameFixture : public test_support::GameScreenFixture<action::goodies::Goodies> {
 protected:
  GameFixture() : GameScreenFixture(60, 5000) {}
  void SetUp() override {
    start(46);
    openScreen([](action::goodies::Goodies& g) { g.windowResized(1920, 1080); });
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }))
        << action::goodies::goodiesStates().name(match().state()) << " scene at rest " << game->gameScene()->isAtRest();
  }

  action::goodies::GoodiesMatch& match() { return game->match(); }
  // From the menu to play: the pills have landed and lie still.
  void play() {
    tap(centre(object("menu", "play")));
    ASSERT_TRUE(until([&] { return match().state() == action::goodies::GoodiesState::Play; }));
    ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
  }
  action::goodies::Glutton& gluttonOf(int colour) {
    for (const auto& g : match().gluttons()->gluttons()) {
      if (g->colour() == colour) return *g;
    }
    throw std::logic_error("no glutton of that colour");
  }
  bool gluttonsIdle() {
    for (const auto& g : match().gluttons()->gluttons()) {
      if (g->eating() || g->spitting()) return false;
    }
    return true;
  }
  // A finger on the pill, moved at most 15 pixels a frame to `to`, held
  // there until the pill has gone into a mouth or lies still, then lifted.
  void push(const action::goodies::Dainty& pill, ofVec2f to, int id = 1000) {
    const ofVec2f from = pill.modelPoint();
    tracker.touchDown(id, from.x, from.y);
    frame();
    const int steps = std::max(2, static_cast<int>(from.distance(to) / 15));
    for (int i = 1; i <= steps; ++i) {
      const ofVec2f p = from + (to - from) * (static_cast<float>(i) / steps);
      tracker.touchMoved(id, p.x, p.y);
      frame();
    }
    for (int i = 0; i < 30 && pill.holder == id; ++i) frame();
    tracker.touchUp(id, to.x, to.y);
    frame();
  }
  // Pushes pills into the mouths of their gluttons until every glutton has
  // gone; each of the first `wrong` pushes goes into the mouth of the next
  // glutton instead, which spits it back.
  void feedAll(int wrong = 0) {
    for (int round = 0; round < 200 && match().state() == action::goodies::GoodiesState::Play; ++round) {
      ASSERT_TRUE(until([&] { return gluttonsIdle() || match().state() != action::goodies::GoodiesState::Play; }));
      if (match().state() != action::goodies::GoodiesState::Play) break;
      const action::goodies::Dainty* next = nullptr;
      for (const auto& pill : match().pills()->pills()) {
        if (pill->state == action::goodies::DaintyState::OnTable) {
          next = pill.get();
          break;
        }
      }
      if (next == nullptr) {
        frame();
        continue;
      }
      const int colour = wrong > 0 ? (next->colour + 1) % 4 : next->colour;
      if (wrong > 0) --wrong;
      push(*next, gluttonOf(colour).place().mouth);
    }
  }
};

}  // namespace goodies_test
