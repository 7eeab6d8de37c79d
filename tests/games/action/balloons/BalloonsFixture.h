#pragma once
// The balloon race headless on the stepped clock over the generated sample
// content ("funny_balloons_game"): a whole game screen fed through the
// touch tracker, and helpers that play races.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/action/balloons/FunnyBalloonsGame.h"
#include "scene/ofxInteractiveLayer.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/SampleContent.h"

namespace balloons_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("funny_balloons_game"));

class BalloonsGameTest : public test_support::GameScreenFixture<action::balloons::FunnyBalloonsGame> {
 protected:
  // Sounds play in real time beside the stepped clock: a wait that needs a
  // sound to end lets real time pass too.
  BalloonsGameTest() : GameScreenFixture(90, 20000) { realTimePause = true; }
  void SetUp() override {
    start(5);
    openScreen([](action::balloons::FunnyBalloonsGame& g) { g.windowResized(1920, 1080); });
    ASSERT_TRUE(toMenu());
  }

  bool toMenu() { return until([&] { return game->reportedRest() == "menu"; }); }
  // The players slider's pip dragged to the stop of `players`.
  void choosePlayers(int players) {
    ofxInteractiveObject* pip = object("menu", "pip");
    const ofVec2f from = centre(pip);
    const float toY = action::balloons::BalloonSlider::kStopPoints[players - 1].y + pip->getSize().y * 0.5f;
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
    ASSERT_EQ(game->state(), action::balloons::BalloonsGameState::MenuLeaving);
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
};

}  // namespace balloons_test
